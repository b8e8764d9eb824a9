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

// The employee's own contributions of the month, due (700A, 701A, 706A, 707A) or withheld (300, 301,
// 306, 307).
struct HaviJarulekok {
    double nyugdij = 0;       // pension contribution (nyugdíjjárulék): 700A, withheld as 300
    double maganNyugdij = 0;  // the same of a member of a private pension fund: 701A, withheld as 301
    double termeszetbeni = 0; // health-insurance contribution in kind: 706A, withheld as 306
    double penzbeli = 0;      // health-insurance contribution in cash: 707A, withheld as 307
};

// The month's figures of the tax advance, none of them rounded.
struct HaviAdoeloleg {
    double adoalap = 0;                // the month's tax base, before any allowance
    double elsoHazasokKedvezmenye = 0; // first-marriage allowance used, off the tax base (313A)
    double szamitottAdoAlapja = 0;     // the tax base less the first-marriage allowance (309's base)
    double szemelyiKedvezmeny = 0;     // personal allowance of disabled persons used, off the tax (315)
    double szamitottAdo = 0;           // the tax on its base less the personal allowance (309)
    double csaladiKedvezmeny = 0;      // family allowance used, off the tax base (314A)
    double adoelolegAlapja = 0;        // the computed tax's base less the family allowance (320's base)
    double adoeloleg = 0;              // the tax on that base less the personal allowance (320)
    HaviJarulekok levontJarulekok;     // the contributions due less the family contribution allowance
};

// The family contribution allowance (családi járulékkedvezmény). The family allowance goes first against
// the tax base; the tax value of what the tax cannot take (the allowance's tax less the computed tax) is
// then set against the contributions due in their legal order: the health-insurance contribution in
// kind, then the one in cash, then the pension contribution (700A or 701A: an employee pays one of them,
// and the remainder reduces either). None goes below 0; what they cannot take is lost. `jarulekokra` is
// the allowance the contributions are measured against: the employee's whole allowance (not the part
// of it the tax base used, HaviAdoeloleg::csaladiKedvezmeny), or an entrepreneur's, what his base and
// its rates absorb.
HaviJarulekok CsaladiJarulekkedvezmeny(HaviJarulekok jarulekok, double jarulekokra, double szamitottAdo) {
    double maradek = std::max(0.0, Ado(jarulekokra) - szamitottAdo);
    for (double* jarulek : {&jarulekok.termeszetbeni, &jarulekok.penzbeli}) {
        if (maradek > 0) {
            const double esedekes = *jarulek;
            *jarulek = std::max(0.0, esedekes - maradek);
            maradek = std::max(0.0, maradek - esedekes);
        }
    }
    if (maradek > 0) {
        jarulekok.nyugdij = std::max(0.0, jarulekok.nyugdij - maradek);
        jarulekok.maganNyugdij = std::max(0.0, jarulekok.maganNyugdij - maradek);
    }
    return jarulekok;
}

// The family contribution allowance is open to employment kinds "6" and above only when the month's
// tax base, before any allowance, reaches the minimum wage for the month's contribution days.
bool MinimalbertEleri(const Kornyezet& k, const TetelLista& l, double adoalap) {
    return static_cast<double>(common::Kerekit(k.Parameter("32") / common::ev::kMinAlapNapok *
                                               JarulekNapok(k, l))) <= adoalap;
}

// The month's figures: its allowances whole, its tax base and its contributions due over this payment
// and the month's other payments, worked as one payment of the month would be.
HaviAdoeloleg HonapAdoelolege(const Kornyezet& k, const TetelLista& l, const HaviJarulekok& esedekes) {
    const Rekord& d = k.dolgozo;
    const bool csaladiJarulekkedvezmeny = d.Igen("DG_CSJARKEDVERV");
    const std::string alkmin = d.Szoveg("DG_ALKMIN");
    const double szemelyiKerete = d.Igen("DG_FOGYKEDV") ? k.Parameter("31") : 0.0;
    const double csaladiKerete = d.Szam("DG_CSALKEDV");

    HaviAdoeloleg h;
    h.adoalap = JogcimOsszeg(
                    k, l, [](const Rekord& jc) { return jc.Igen("JC_SZJAKOT") && !jc.Igen("JC_ELKULADO"); },
                    &Tetel::SF_ADOALAP) +
                k.osszesen.OsszSzjaAdoalap;

    // First-marriage allowance, up to the last month of the entitlement (an empty end: none).
    h.szamitottAdoAlapja = h.adoalap;
    const std::optional<engine::Date> elsoHazasokVege = d.Datum("DG_ELSOHAZASVEGE");
    if (elsoHazasokVege && k.HonapVege() <= *elsoHazasokVege) {
        h.elsoHazasokKedvezmenye = std::max(0.0, std::min(h.adoalap, d.Szam("DG_ELSOHAZASOSSZ")));
        h.szamitottAdoAlapja = std::max(0.0, h.adoalap - h.elsoHazasokKedvezmenye);
    }

    // Personal allowance of disabled persons, off the tax: at least 0, so that a negative tax base (an
    // amount taken back) never turns into a tax, and at most the tax.
    const double adoja = Ado(h.szamitottAdoAlapja);
    h.szemelyiKedvezmeny = std::max(0.0, std::min(szemelyiKerete, adoja));
    h.szamitottAdo = std::max(0.0, adoja - h.szemelyiKedvezmeny);

    const bool jarulekkedvezmeny =
        csaladiJarulekkedvezmeny && (alkmin < "6" || MinimalbertEleri(k, l, h.adoalap));

    // Family allowance, as far as the tax (and, with the contribution allowance, the contributions)
    // can absorb it.
    const double elnyelheto = jarulekkedvezmeny ? h.szamitottAdo + esedekes.nyugdij + esedekes.maganNyugdij +
                                                      esedekes.termeszetbeni + esedekes.penzbeli
                                                : h.szamitottAdo;
    h.csaladiKedvezmeny = std::max(0.0, std::min(csaladiKerete, AdoAlapja(elnyelheto)));
    // What of the family allowance the contributions may take: the tax value of the employee's whole
    // allowance beyond the tax.
    double jarulekokra = csaladiKerete;
    if (csaladiJarulekkedvezmeny && alkmin == "6") {
        // The entrepreneur's contributions follow his base, not the items of the list; only the
        // allowance his base and their rates can absorb goes against them.
        const double kulcsok = k.Parameter("17") + k.Parameter("19") + k.Parameter("19p");
        const double alap = h.szamitottAdoAlapja;
        h.csaladiKedvezmeny = std::max(
            0.0, std::min(csaladiKerete,
                          alap + AdoAlapja(static_cast<double>(common::SzazalekPontosan(alap, kulcsok)))));
        jarulekokra = h.csaladiKedvezmeny;
    }
    h.adoelolegAlapja = std::max(0.0, h.szamitottAdoAlapja - h.csaladiKedvezmeny);
    h.adoeloleg = std::max(0.0, Ado(h.adoelolegAlapja) - h.szemelyiKedvezmeny);
    h.levontJarulekok =
        jarulekkedvezmeny ? CsaladiJarulekkedvezmeny(esedekes, jarulekokra, h.szamitottAdo) : esedekes;
    return h;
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

    // The contributions due, as the pension step charged them over the month: this payment's items
    // (their bases are this payment's, the bases of the withheld items) and the others' amounts.
    const Jarulek nyugdij = ElsoJarulek(l, "700A");
    const Jarulek maganNyugdij = ElsoJarulek(l, "701A");
    const Jarulek termeszetbeni = ElsoJarulek(l, "706A");
    const Jarulek penzbeli = ElsoJarulek(l, "707A");
    const HaviAdoeloleg h =
        HonapAdoelolege(k, l,
                        {nyugdij.osszeg + o.Ossz700A, maganNyugdij.osszeg + o.Ossz701A,
                         termeszetbeni.osszeg + o.Ossz706A, penzbeli.osszeg + o.Ossz707A});

    // The payment carries the month's figures less what the others carry, so that the month's split of
    // tax, allowances and contributions is the same however the month is paid; a payment that takes pay
    // back gives back what the others took beyond it. Its share: the month's figure, rounded once, less
    // what the month's other payments carry.
    const auto resz = [](double havi, double masok) { return Kerek(havi) - masok; };
    const HaviJarulekok& levont = h.levontJarulekok;
    const bool nyugdijJarulek = d.Igen("DG_NYUGJAR");
    const bool maganNyugdijpenztar = !d.Szoveg("DG_MNYP").empty();
    TetelVagyTorles(k, l, nyugdijJarulek && !maganNyugdijpenztar, "300", resz(levont.nyugdij, o.Ossz300),
                    nyugdij.alap);
    TetelVagyTorles(k, l, nyugdijJarulek && maganNyugdijpenztar, "301", resz(levont.maganNyugdij, o.Ossz301),
                    maganNyugdij.alap);
    TetelVagyTorles(k, l, d.Igen("DG_EGBIZJARTERM"), "306", resz(levont.termeszetbeni, o.Ossz306),
                    termeszetbeni.alap);
    TetelVagyTorles(k, l, d.Igen("DG_EGBIZJARPENZ"), "307", resz(levont.penzbeli, o.Ossz307), penzbeli.alap);
    TetelVagyTorles(k, l, d.Szam("DG_ELSOHAZASOSSZ") > 0, "313A", resz(h.elsoHazasokKedvezmenye, o.Ossz313A));
    TetelVagyTorles(k, l, d.Szam("DG_CSALKEDV") > 0, "314A", resz(h.csaladiKedvezmeny, o.Ossz314A));
    TetelVagyTorles(k, l, d.Igen("DG_FOGYKEDV"), "315", resz(h.szemelyiKedvezmeny, o.Ossz315));
    JogcimFelvitel(k, l, "309", resz(h.szamitottAdo, o.Ossz309), 0,
                   resz(h.szamitottAdoAlapja, o.Ossz309Adoalap));
    JogcimFelvitel(k, l, "320", resz(h.adoeloleg, o.Ossz320), 0, resz(h.adoelolegAlapja, o.Ossz320Adoalap));
}

} // namespace payroll
