#include "payroll/AdoelolegSzamitas.h"

#include "common/Ev2015.h"
#include "common/Kulcs.h"
#include "common/SegedUnit.h"
#include "payroll/JarulekNapok.h"
#include "payroll/Tetelfelvitel.h"

#include <algorithm>
#include <cmath>

namespace payroll {

namespace {

// The tax on a base, and the base that a tax amount stands for. Nothing is rounded until the items are
// written, so the tax is carried exactly (to a millionth of a forint) and worked back exactly: in
// binary, (0.32 + 2) / 0.16 comes out as 14.499999... and its item would round a half forint down.
double Ado(double alap) {
    return static_cast<double>(common::KulcsSzerintPontosan(alap, common::ev::kSzjaKulcs));
}
double AdoAlapja(double ado) {
    return static_cast<double>(common::KulcsbolAlapPontosan(ado, common::ev::kSzjaKulcs));
}

// A contribution due as the pension step wrote it: the first item of the code, 0 when there is none.
struct Jarulek {
    double osszeg = 0;
    double alap = 0;
};

Jarulek ElsoJarulek(const TetelLista& l, std::string_view kod) {
    if (const Tetel* t = l.Elso(kod))
        return {Szam(t->SF_OSSZEG), Szam(t->SF_JARALAP)};
    return {};
}

// The step's item of a code: written when its condition holds, otherwise removed, so that no item
// written under the employee's earlier data survives a recalculation.
void TetelVagyTorles(const Kornyezet& k, TetelLista& l, bool kell, std::string_view kod, double osszeg,
                     double jaralap = 0) {
    if (kell)
        JogcimFelvitel(k, l, kod, Kerek(osszeg), Kerek(jaralap));
    else
        l.TorolMind(kod);
}

} // namespace

void AdoelolegSzamitas(Kornyezet& k, TetelLista& l) {
    const Rekord& d = k.dolgozo;
    const Osszesenek& o = k.osszesen;
    const bool fogyatekos = d.Igen("DG_FOGYKEDV");
    const bool csaladiJarulek = d.Igen("DG_CSJARKEDVERV");
    const std::string alkmin = d.Szoveg("DG_ALKMIN");
    const double csaladi = d.Szam("DG_CSALKEDV");
    const double elsoHazas = d.Szam("DG_ELSOHAZASOSSZ");

    // Everything below is the month's: its allowances whole, its tax base and its contributions due
    // over this payment and the month's other payments, worked as one payment of the month would be.
    // The payment then carries the month's figures less what the others carry (the items written at
    // the end), so that the month's split of tax, allowances and contributions is the same however
    // the month is paid; a payment that takes pay back gives back what the others took beyond it.
    const double PA = fogyatekos ? k.Parameter("31") : 0.0;
    double FA = csaladi;
    const double EA = elsoHazas;

    double B = JogcimOsszeg(
                   k, l, [](const Rekord& jc) { return jc.Igen("JC_SZJAKOT") && !jc.Igen("JC_ELKULADO"); },
                   &Tetel::SF_ADOALAP) +
               o.OsszSzjaAdoalap;
    const double T = B;

    // The contributions due, as the pension step charged them over the month: this payment's items
    // (their bases are this payment's, the bases of the withheld items) and the others' amounts.
    const Jarulek c1 = ElsoJarulek(l, "700A");
    const Jarulek c2 = ElsoJarulek(l, "701A");
    const Jarulek c3 = ElsoJarulek(l, "706A");
    const Jarulek c4 = ElsoJarulek(l, "707A");
    const double m1 = c1.osszeg + o.Ossz700A;
    const double m2 = c2.osszeg + o.Ossz701A;
    const double m3 = c3.osszeg + o.Ossz706A;
    const double m4 = c4.osszeg + o.Ossz707A;

    // First-marriage allowance, up to the last month of the entitlement (an empty end: none).
    double EU = 0;
    const std::optional<engine::Date> elsoHazasVege = d.Datum("DG_ELSOHAZASVEGE");
    if (elsoHazasVege && k.HonapVege() <= *elsoHazasVege) {
        EU = std::max(0.0, std::min(B, EA));
        B = std::max(0.0, B - EU);
    }

    // Personal allowance of disabled persons, off the tax: at least 0, so that a negative tax base (an
    // amount taken back) never turns into a tax, and at most the tax.
    const double PU = std::max(0.0, std::min(PA, Ado(B)));
    const double X = std::max(0.0, Ado(B) - PU);

    // The family contribution allowance is open to employment kinds "6" and above only when the
    // month's tax base reaches the minimum wage for the month's contribution days.
    const bool minimalberTeszt =
        !csaladiJarulek || alkmin < "6" ||
        static_cast<double>(
            common::Kerekit(k.Parameter("32") / common::ev::kMinAlapNapok * JarulekNapok(k, l))) <= T;
    const bool jarulekkedvezmeny = csaladiJarulek && minimalberTeszt;

    // Family allowance, as far as the tax (and, with the contribution allowance, the contributions)
    // can absorb it.
    double FU = jarulekkedvezmeny ? std::max(0.0, std::min(FA, AdoAlapja(X + m1 + m2 + m3 + m4)))
                                  : std::max(0.0, std::min(FA, AdoAlapja(X)));
    if (csaladiJarulek && alkmin == "6") {
        // The entrepreneur's contributions follow the base, not the items of the list.
        const double kulcsok = k.Parameter("17") + k.Parameter("19") + k.Parameter("19p");
        FU = std::max(0.0,
                      std::min(FA, B + AdoAlapja(static_cast<double>(common::SzazalekPontosan(B, kulcsok)))));
        FA = FU;
    }
    const double U = std::max(0.0, B - FU);
    const double A = std::max(0.0, Ado(U) - PU);

    // Family contribution allowance: only the allowance's tax value the month's tax did not absorb
    // reduces health insurance in kind, then in cash, then the pension contribution; none goes below 0.
    double C1 = m1, C2 = m2, C3 = m3, C4 = m4;
    if (jarulekkedvezmeny) {
        const double R = std::max(0.0, Ado(FA) - X);
        double R1 = 0, R2 = 0;
        if (R > 0) {
            C3 = std::max(0.0, m3 - R);
            R1 = std::max(0.0, R - m3);
        }
        if (R1 > 0) {
            C4 = std::max(0.0, m4 - R1);
            R2 = std::max(0.0, R1 - m4);
        }
        if (R2 > 0) {
            C1 = std::max(0.0, m1 - R2);
            C2 = std::max(0.0, m2 - R2);
        }
    }

    // This payment's share: the month's figure, rounded once, less what the month's other payments
    // carry.
    const auto resz = [](double havi, double masok) { return Kerek(havi) - masok; };
    const bool nyugdijJarulek = d.Igen("DG_NYUGJAR");
    const bool maganNyugdijpenztar = !d.Szoveg("DG_MNYP").empty();
    TetelVagyTorles(k, l, nyugdijJarulek && !maganNyugdijpenztar, "300", resz(C1, o.Ossz300), c1.alap);
    TetelVagyTorles(k, l, nyugdijJarulek && maganNyugdijpenztar, "301", resz(C2, o.Ossz301), c2.alap);
    TetelVagyTorles(k, l, d.Igen("DG_EGBIZJARTERM"), "306", resz(C3, o.Ossz306), c3.alap);
    TetelVagyTorles(k, l, d.Igen("DG_EGBIZJARPENZ"), "307", resz(C4, o.Ossz307), c4.alap);
    TetelVagyTorles(k, l, elsoHazas > 0, "313A", resz(EU, o.Ossz313A));
    TetelVagyTorles(k, l, csaladi > 0, "314A", resz(FU, o.Ossz314A));
    TetelVagyTorles(k, l, fogyatekos, "315", resz(PU, o.Ossz315));
    JogcimFelvitel(k, l, "309", resz(X, o.Ossz309), 0, resz(B, o.Ossz309Adoalap));
    JogcimFelvitel(k, l, "320", resz(A, o.Ossz320), 0, resz(U, o.Ossz320Adoalap));
}

} // namespace payroll
