#include "payroll/NyugdijJarulek.h"

#include "common/Ev2015.h"
#include "common/SegedUnit.h"
#include "payroll/Jarulekok.h"
#include "payroll/MinJaralap.h"
#include "payroll/Tetelfelvitel.h"

namespace payroll {

void Jarulek700A(Kornyezet& k, TetelLista& l) {
    const Osszesenek& o = k.osszesen;
    // An entrepreneur member's base is the month's, on the floor (below): the year's would net the
    // floor that earlier months were charged on against this month's income.
    const bool vallalkozo = VallalkozoTag(k);
    double p = 0;
    double q = 0;
    if (k.dolgozo.Igen("DG_NYUGJAR")) {
        p = JelzoOsszeg(k, l, "JC_NYJKOT", &Tetel::SF_JARALAP);
        if (!vallalkozo) {
            p += o.OsszNyjJaralap;
            q = o.OsszMnypJaralap;
        }
    }
    // The base of the year so far that no earlier payment's pension item has carried: a payment
    // after one that carried more gets a negative base, and gives the difference back.
    p = Kerek(p) - Kerek(q);
    if (k.dolgozo.Igen("DG_EVA")) {
        if (const Tetel* eva = l.Elso("360")) {
            const std::string alkmin = k.dolgozo.Szoveg("DG_ALKMIN");
            p = 0;
            if (alkmin == "7")
                p = Pontosan(Szam(eva->SF_JARALAP), common::ev::kEvaAlap7Szorzo);
            else if (alkmin == "8")
                p = Pontosan(Szam(eva->SF_JARALAP), common::ev::kEvaAlap8Szorzo);
        }
    }
    const bool nyugjar = k.dolgozo.Igen("DG_NYUGJAR");
    p = HaviVallalkozoiAlap(k, l, p, nyugjar ? o.OsszHaviNyjJaralap : 0,
                            nyugjar ? TavolletiAlap(k, l, "JC_NYJKOT") + o.OsszHaviNyjTavollet : 0,
                            o.OsszHaviNyugdijJaralap, VallalkozoiPadlo::Nyugdij);
    // The month's charge is the rate of the month's base rounded once: this payment's share is that
    // less what the month's other payments charged.
    const double havi = o.OsszHaviNyugdijJaralap + p;
    if (!k.dolgozo.Szoveg("DG_MNYP").empty()) {
        l.TorolElso("700A");
        JogcimFelvitelVagyTorles(k, l, "701A", Szazaleka(havi, k.Parameter("17")) - o.Ossz701A, p);
    } else {
        JogcimFelvitelVagyTorles(k, l, "700A",
                                 Szazaleka(havi, k.Parameter("17") + k.Parameter("18")) - o.Ossz700A, p);
    }
}

void Levonas300A(Kornyezet& k, TetelLista& l) {
    const double s = KodOsszeg(l, "220A");
    JogcimFelvitelVagyTorles(k, l, "300A", Kulcsa(s, common::ev::k300AKulcs), s);
}

void Jarulek706A(Kornyezet& k, TetelLista& l) {
    const bool termeszetbeni = k.dolgozo.Igen("DG_EGBIZJARTERM");
    const bool penzbeli = k.dolgozo.Igen("DG_EGBIZJARPENZ");
    if (!termeszetbeni && !penzbeli)
        return NemJaro(l, {"706A", "707A"});
    const Osszesenek& o = k.osszesen;
    const double h = JelzoOsszeg(k, l, "JC_EBJKOT", &Tetel::SF_JARALAP);
    // Each on its own month: an entrepreneur member's other payments may have charged the two on
    // different bases (one of them not paid then).
    // The month's charge, the rate of the month's base rounded once, less the other payments' charges.
    const auto tetel = [&](std::string_view kod, bool fizeti, double terhelt, double terhelve,
                           std::string_view kulcs) {
        const double b = HaviVallalkozoiAlap(k, l, h, o.OsszHaviEbjJaralap,
                                             TavolletiAlap(k, l, "JC_EBJKOT") + o.OsszHaviEbjTavollet,
                                             terhelt, VallalkozoiPadlo::Egeszseg);
        JogcimFelvitelVagyTorles(
            k, l, kod, fizeti ? Szazaleka(terhelt + b, k.Parameter(kulcs)) - terhelve : 0, Kerek(b));
    };
    tetel("706A", termeszetbeni, o.Ossz706AJaralap, o.Ossz706A, "19");
    tetel("707A", penzbeli, o.Ossz707AJaralap, o.Ossz707A, "19p");
}

} // namespace payroll
