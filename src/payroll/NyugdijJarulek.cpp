#include "payroll/NyugdijJarulek.h"

#include "common/Ev2015.h"
#include "common/SegedUnit.h"
#include "payroll/Jarulekok.h"
#include "payroll/Tetelfelvitel.h"

namespace payroll {

void Jarulek700A(Kornyezet& k, TetelLista& l) {
    double p = 0;
    double q = 0;
    if (k.dolgozo.Igen("DG_NYUGJAR")) {
        p = JelzoOsszeg(k, l, "JC_NYJKOT", &Tetel::SF_JARALAP) + k.osszesen.OsszNyjJaralap;
        q = k.osszesen.OsszMnypJaralap;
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
    p = VallalkozoiMinimumAlap(k, l, p, common::ev::kMinAlap700Szorzo);
    if (!k.dolgozo.Szoveg("DG_MNYP").empty()) {
        l.TorolElso("700A");
        JogcimFelvitelVagyTorles(k, l, "701A", Szazaleka(p, k.Parameter("17")), p);
    } else {
        JogcimFelvitelVagyTorles(k, l, "700A", Szazaleka(p, k.Parameter("17") + k.Parameter("18")), p);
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
        return;
    double h = JelzoOsszeg(k, l, "JC_EBJKOT", &Tetel::SF_JARALAP);
    h = VallalkozoiMinimumAlap(k, l, h, common::ev::kMinAlap304Szorzo);
    const double alap = Kerek(h);
    JogcimFelvitelVagyTorles(k, l, "706A", termeszetbeni ? Szazaleka(h, k.Parameter("19")) : 0, alap);
    JogcimFelvitelVagyTorles(k, l, "707A", penzbeli ? Szazaleka(h, k.Parameter("19p")) : 0, alap);
}

} // namespace payroll
