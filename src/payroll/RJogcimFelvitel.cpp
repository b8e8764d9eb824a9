#include "payroll/RJogcimFelvitel.h"

#include "common/Datum.h"
#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "masterdata/JogcimSzabalyok.h"
#include "payroll/BeirtErtek.h"
#include "payroll/HaviOsszeg.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/Tetelfelvitel.h"
#include "payroll/Vegosszeg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace payroll {

bool RJogcimTartomanyban(RJogcimMod mod, std::string_view kod, std::string_view rjKod) {
    // The ranges of the pay item codes: "1000" is a payment, "300A" a deduction.
    switch (mod) {
    case RJogcimMod::Kifizetes:
        return masterdata::KifizetesKod(rjKod) && (kod.empty() || masterdata::KodKisebb(kod, rjKod));
    case RJogcimMod::Egyeb:
        return masterdata::EgyebJuttatasKod(rjKod);
    case RJogcimMod::Levonas:
        return masterdata::LevonasKod(rjKod);
    }
    return false;
}

bool RJogcimHonapban(const Kornyezet& k, const Rekord& rj) {
    // A garnishment paid off or a standing item that has ended must not be deducted or paid on.
    const std::optional<engine::Date> kezd = rj.Datum("RJ_KEZD");
    const std::optional<engine::Date> veg = rj.Datum("RJ_VEG");
    if (veg && *veg < k.HonapEleje())
        return false;
    if (kezd && *kezd > k.HonapVege())
        return false;
    return true;
}

void RJogcimAlapok(const Kornyezet& k, Tetel& t, RJogcimMod mod) {
    const Rekord& jc = k.JogcimKell(t.SF_JCKOD);
    if (jc.Igen("JC_SZJAKOT") || mod == RJogcimMod::Kifizetes) {
        t.SF_ADOALAP = t.SF_OSSZEG;
        t.SF_JARALAP = t.SF_OSSZEG;
    }
    if (jc.Igen("JC_EHOLEV"))
        t.SF_EHOSZAZLEV = k.Parameter("52");
    const long double szaz = jc.Szam("JC_SZAZ");
    if (jc.Szoveg("JC_SZAMKEP") == "08" && szaz < 100) {
        // Only that share of the amount is taxed and bears contributions.
        t.SF_SZAZALEK = 0;
        t.SF_ADOALAP = Szazaleka(Szam(t.SF_ADOALAP), szaz);
        t.SF_JARALAP = Szazaleka(Szam(t.SF_JARALAP), szaz);
    }
}

std::string IsmetlodoMegnevezes(const Kornyezet& k, std::string_view kod, int sorszam,
                                const std::string& nev) {
    std::string zarojel = nev;
    const Rekord* rj = nullptr;
    int kodon = 0;
    for (const Rekord& r : k.rjogcimek)
        if (r.Szoveg("RJ_JCKOD") == kod && RJogcimHonapban(k, r)) {
            ++kodon;
            if (static_cast<int>(r.Szam("RJ_SORSZAM")) == sorszam)
                rj = &r;
        }
    if (rj && kodon > 1) {
        const std::string kinek = common::Trim(rj->Szoveg("RJ_KEDVNEV"));
        zarojel += (zarojel.empty() ? "" : ", ") +
                   (kinek.empty() ? std::to_string(sorszam) + ". ismétlődő tétel" : kinek + " részére");
    }
    return std::string(kod) + " jogcím" + (zarojel.empty() ? "" : " (" + zarojel + ")");
}

std::string IsmetlodoMegnevezes(const Kornyezet& k, const Rekord& rj, const std::string& nev) {
    return IsmetlodoMegnevezes(k, rj.Szoveg("RJ_JCKOD"), static_cast<int>(rj.Szam("RJ_SORSZAM")), nev);
}

namespace {

std::string Ft(double v) {
    return common::ForintSzoveg(static_cast<int64_t>(Kerek(v)));
}

// A payable deduction (types "3", "4", a transfer of kind 7 among them) whose amount is beyond the net
// before it: the net left to the employee, 0 when there is none. nullopt for any other item.
std::optional<double> NettoFelett(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    // Run for every item of every payment: the cheap tests first.
    if (Szam(t.SF_OSSZEG) <= 0)
        return std::nullopt;
    const Rekord* jc = k.Jogcim(t.SF_JCKOD);
    if (!jc)
        return std::nullopt;
    if (const std::string tipus = jc->Szoveg("JC_TIPUS");
        (tipus != "3" && tipus != "4") || !jc->Igen("JC_KIFIZ"))
        return std::nullopt;
    const double netto = std::max(0.0, NettoElotte(k, l, t.SF_JCKOD, Szam(t.SF_RJSORSZAM)));
    if (Kerek(Szam(t.SF_OSSZEG)) <= netto)
        return std::nullopt;
    return netto;
}

// The part of a recurring item given as an amount that this payment carries: the amount is the month's,
// and the month's other payments, whatever their dates, carried what they carried of it (HaviMaradek).
// nullopt for an item not given so (a percentage, a formula over the wage, a transfer's share of the
// net), which is each payment's own. A deduction takes no more than the net before it (NettoElotte)
// where the rest can be left to the month's next payment; the clerk may type the whole amount (the
// employee then owes what the net does not cover, told by LevonasNettoFelett).
struct HaviReszek {
    double resz;    // what the month leaves to this payment
    double fedezet; // what the payment takes of it
};
std::optional<HaviReszek> HaviReszSzamitas(const Kornyezet& k, const TetelLista& l, RJogcimMod mod,
                                           const Rekord& jc, const Rekord& rj, const Tetel& uj) {
    const std::optional<double> osszeg = rj.SzamHaVan("RJ_OSSZEG");
    if (!osszeg || !SajatOsszegbol(k, jc, uj))
        return std::nullopt;
    const int sorszam = Szam(uj.SF_RJSORSZAM);
    const double resz = HaviMaradek(k, l, uj.SF_JCKOD, sorszam, *osszeg);
    if (mod != RJogcimMod::Levonas || Beirt(uj, BeirtMezo::Osszeg) || resz <= 0)
        return HaviReszek{resz, resz};
    double fedezet = std::max(0.0, NettoElotte(k, l, uj.SF_JCKOD, sorszam));
    if (k.ujraosztas) {
        // What a stored payment took stays on it, covered or not.
        const auto sajat = k.ujraosztas->sajat.find({uj.SF_JCKOD, sorszam});
        if (sajat != k.ujraosztas->sajat.end())
            fedezet = std::max(fedezet, sajat->second);
    }
    return HaviReszek{resz, std::min(resz, fedezet)};
}

// HaviReszSzamitas's part, the rest a deduction leaves told: the payment takes it as soon as its net
// bears it (an item the clerk adds to it raises the net, and the recalculation takes more), else the
// month's next payment does.
std::optional<double> HaviResz(Kornyezet& k, const TetelLista& l, RJogcimMod mod, const Rekord& jc,
                               const Rekord& rj, const Tetel& uj) {
    const std::optional<HaviReszek> h = HaviReszSzamitas(k, l, mod, jc, rj, uj);
    if (!h || h->fedezet >= h->resz)
        return h ? std::optional<double>(h->resz) : std::nullopt;
    const double fedezet = h->fedezet;
    const double resz = h->resz;
    k.Figyelmeztet(
        "Figyelem!\rA(z) " + IsmetlodoMegnevezes(k, rj, uj.SF_JCNEV) + " havi összegéből ebben " +
        "a kifizetésben " + Ft(resz) + " járna, de a dolgozó nettója e levonás előtt csak " + Ft(fedezet) +
        ": a program most " + (fedezet > 0 ? Ft(fedezet) + "-ot von le" : "nem von le belőle") +
        ". A maradék " + Ft(resz - fedezet) +
        "-ot levonja, amint a nettó fedezi: ebben a kifizetésben, ha további tétel emeli a nettóját, "
        "különben a hónap további kifizetésében.\rHa ebben a kifizetésben kéri az egészet, írja át "
        "a tételt: a különbözettel a dolgozó tartozni fog.");
    return fedezet;
}

// The month's share the program gives the item `uj` when the clerk typed no amount (HaviReszSzamitas).
std::optional<double> SzabalyHaviResz(const Kornyezet& k, const TetelLista& l, RJogcimMod mod,
                                      const Rekord& jc, const Rekord& rj, Tetel uj) {
    BeirtJelol(uj, BeirtMezo::Osszeg, false);
    const std::optional<HaviReszek> h = HaviReszSzamitas(k, l, mod, jc, rj, uj);
    return h ? std::optional<double>(h->fedezet) : std::nullopt;
}

// The percentage a recurring item gives its item: RJ_SZAZ, 0 for a code of formula kind "08" below a
// hundred percent (RJogcimAlapok).
std::optional<double> IsmetlodoSzazalek(const Rekord& jc, const Rekord& rj) {
    if (jc.Szoveg("JC_SZAMKEP") == "08" && jc.Szam("JC_SZAZ") < 100)
        return 0.0;
    return rj.SzamHaVan("RJ_SZAZ");
}

// The amount and the percentage the clerk typed (their marks, BeirtErtek.h) stay in `uj`, the item `t`
// refreshed: an amount of its own as its formula takes the typed one (rounded, for kind 8), with the
// bases it gives; another with the bases it stands beside. The notice when the recurring item gives
// another figure (for an amount of its own the month's share, `havi`) than the typed one and than the
// one last named beside it while the payment is open: "" otherwise.
std::string BeirtOsszegMarad(Kornyezet& k, const TetelLista& l, const Rekord& jc, const Rekord& rj,
                             const std::optional<double>& havi, const Tetel& t, Tetel& uj) {
    std::vector<FelulirtAdat> nevezett;
    std::string ok;
    if (Beirt(t, BeirtMezo::Szazalek)) {
        const std::optional<double> szazalek = IsmetlodoSzazalek(jc, rj);
        if (!SzamEgyezik(szazalek, t.SF_SZAZALEK) &&
            UjraNevezendo(k, t, BeirtMezo::Szazalek, Szam(szazalek))) {
            nevezett.push_back({"Százalék", t.SF_SZAZALEK, szazalek});
            ok = " százaléka " + SzamIrasa(szazalek);
        }
    }
    // A typed deduction beyond the net is told once, with both figures, by the step after the net.
    if (Beirt(t, BeirtMezo::Osszeg)) {
        std::optional<double> szamitott = uj.SF_OSSZEG;
        if (SajatOsszegbol(k, jc, uj)) {
            Tetel adott = uj;
            adott.SF_OSSZEG = havi ? havi : rj.SzamHaVan("RJ_OSSZEG");
            szamitott = OsszegSzamitas(k, l, adott);
        } else {
            uj.SF_OSSZEG = t.SF_OSSZEG;
            uj.SF_ADOALAP = t.SF_ADOALAP;
            uj.SF_JARALAP = t.SF_JARALAP;
        }
        if (!SzamEgyezik(szamitott, uj.SF_OSSZEG) && !NettoFelett(k, l, uj) &&
            UjraNevezendo(k, t, BeirtMezo::Osszeg, Szam(szamitott))) {
            nevezett.push_back({"Összeg", uj.SF_OSSZEG, szamitott});
            ok += (ok.empty() ? "" : ",") + std::string(" képlet szerinti összege ") + SzamIrasa(szamitott);
        }
    }
    if (nevezett.empty())
        return {};
    return MegtartottUzenet("A(z) " + IsmetlodoMegnevezes(k, rj, {}) + " ismétlődő tételének" + ok + ".",
                            nevezett);
}

// The figures the recurring item `rj` gives its item `uj` over the list, `havi` the month's share it
// carries (HaviReszSzamitas), its percentage set already: the amount where the clerk typed none, the
// beneficiary's account, the bases. True when it gives no item at all: the month's amount its other
// payments carried whole, or a transfer of the net (kind 7) of 0, the month's amount carried or no net
// to take it from (a transfer of nothing is no bank item, and no line of the payslip to be read as
// money); one the clerk typed stays.
bool IsmetlodoAdatai(const Kornyezet& k, const TetelLista& l, RJogcimMod mod, const Rekord& jc,
                     const Rekord& rj, const std::optional<double>& havi, Tetel& uj) {
    if (!Beirt(uj, BeirtMezo::Osszeg))
        uj.SF_OSSZEG = havi ? havi : rj.SzamHaVan("RJ_OSSZEG");
    uj.SF_OSSZEG = OsszegSzamitas(k, l, uj);
    uj.SF_SZAMLA = rj.Szoveg("RJ_KEDVSZAMLASZ");
    // A base the clerk typed is his (BeirtErtek.h) and stays; the item's amount gives the others.
    const std::optional<double> adoalap = uj.SF_ADOALAP, jaralap = uj.SF_JARALAP;
    RJogcimAlapok(k, uj, mod);
    if (Beirt(uj, BeirtMezo::Adoalap))
        uj.SF_ADOALAP = adoalap;
    if (Beirt(uj, BeirtMezo::Jaralap))
        uj.SF_JARALAP = jaralap;
    return !Beirt(uj, BeirtMezo::Osszeg) &&
           ((havi && *havi == 0) || (SzamitasiKeplet(jc) == 7 && Kerek(Szam(uj.SF_OSSZEG)) == 0));
}

// The figures of an item of a recurring item: its amount and percentage, both none when there is no item.
struct IsmetlodoAllas {
    double osszeg = 0;
    std::optional<double> szazalek;
    bool operator==(const IsmetlodoAllas& o) const {
        return Kerek(osszeg) == Kerek(o.osszeg) && SzamEgyezik(Szam(szazalek), Szam(o.szazalek));
    }
};
IsmetlodoAllas Allasa(const Tetel* t) {
    return t ? IsmetlodoAllas{Szam(t->SF_OSSZEG), t->SF_SZAZALEK} : IsmetlodoAllas{};
}

RJogcimMod Tartomanya(std::string_view kod) {
    if (masterdata::LevonasKod(kod))
        return RJogcimMod::Levonas;
    return masterdata::EgyebJuttatasKod(kod) ? RJogcimMod::Egyeb : RJogcimMod::Kifizetes;
}

// What the recurring item gives its item over the payment as it was stored (k.tarolt), the data as they
// stand.
IsmetlodoAllas TaroltraAdott(const Kornyezet& k, const Rekord& jc, const Rekord& rj) {
    const std::string kod = rj.Szoveg("RJ_JCKOD");
    const int sorszam = static_cast<int>(rj.Szam("RJ_SORSZAM"));
    const Tetel* tarolt = k.tarolt->Keres(kod, sorszam);
    Tetel p = tarolt ? *tarolt : UjTetel(k, kod);
    p.SF_RJSORSZAM = sorszam;
    if (!Beirt(p, BeirtMezo::Szazalek))
        p.SF_SZAZALEK = rj.SzamHaVan("RJ_SZAZ");
    const RJogcimMod mod = Tartomanya(kod);
    const std::optional<double> havi = SzabalyHaviResz(k, *k.tarolt, mod, jc, rj, p);
    if (IsmetlodoAdatai(k, *k.tarolt, mod, jc, rj, havi, p))
        return {};
    return Allasa(&p);
}

// The notice of the item `t` of a recurring item whose figures move from `volt` to `lett` because the
// data it follows moved since the payment was stored, `nyitas` at the stored payment's opening, before
// any recalculation gives them; once while the payment is open unless they move again ("" then).
std::string MozdulasUzenet(Kornyezet& k, const std::string& kod, int sorszam, const std::string& nev,
                           const IsmetlodoAllas& volt, const IsmetlodoAllas& lett, bool nyitas) {
    const std::pair<double, double> allas{Kerek(lett.osszeg), Szam(lett.szazalek)};
    const auto [hely, uj] = k.nevezettMozdulasok.try_emplace({kod, sorszam}, allas);
    if (!uj && hely->second == allas)
        return {};
    hely->second = allas;
    std::string s =
        "Figyelem!\rA(z) " + IsmetlodoMegnevezes(k, kod, sorszam, nev) +
        " ismétlődő tételének adatai a kifizetés tárolása óta megváltoztak (az ismétlődő tétel a "
        "törzsadatokban, vagy a hónap többi kifizetése): " +
        (!nyitas ? "a program a tételt a mostani adatokból számolta:"
         // A payment's recurring item is given again by the recalculation after a change of an item
         // of a code below it (UjraSzamol); a change of its own row leaves it as the dialog gave it back.
         : masterdata::KifizetesKod(kod)
             ? "a program a tételt a mostani adatokból számolja, amint a kifizetés egy nála kisebb kódú "
               "tételét felviszi, módosítja (F2, OK) vagy törli; a tétel saját sorának módosítása a tárolt "
               "értékét hagyja:"
             : "újraszámolva a program a tételt a mostani adatokból számolja:");
    const std::string tarolt = nyitas ? "a tárolt " : "";
    if (Kerek(volt.osszeg) != Kerek(lett.osszeg))
        s += "\n\"Összeg\": " + tarolt + Ft(volt.osszeg) + " helyett " + Ft(lett.osszeg) + " (" +
             Ft(std::abs(lett.osszeg - volt.osszeg)) + "-tal " +
             (lett.osszeg > volt.osszeg ? "több" : "kevesebb") + ")";
    // A percentage given up in the master data is the item's 0 %.
    if (!SzamEgyezik(Szam(volt.szazalek), Szam(lett.szazalek)))
        s += "\n\"Százalék\": " + tarolt + SzamIrasa(Szam(volt.szazalek)) + " % helyett " +
             SzamIrasa(Szam(lett.szazalek)) + " %";
    // The month's re-share moves a month's amount between its payments on purpose (a row or a payment
    // that took it deleted, an earlier-dated payment stored): typing the stored figure back would undo
    // the move its notice's bank lines tell how to settle, so none is asked.
    if (const Rekord* rj = k.RJogcim(kod, sorszam); !nyitas && k.ujraosztas && rj && HaviOsszegu(k, *rj))
        return s + "\rA tétel havi összegét a hónap kifizetései együtt egyszer veszik fel: ez a kifizetés a "
                   "hónap többi kifizetése után rá jutó részt vette fel.";
    return s + (nyitas ? "\rHa a tárolt értéket kéri, újraszámolás után írja át a tételt!"
                       : "\rHa a tárolt értéket kéri, írja át a tételt!");
}

// The notice of a stored payment's item of the recurring item that the recalculation moves from `elotte`
// (nullptr: the payment had none) to `uj` (`nincs`: none) because the data it follows moved since the
// payment was stored (the recurring item in the master data, the month's other payments): what the data
// as they stand give over the payment as stored is not what was stored, or an item before it in the run
// so moved (a transfer of the net after a deduction). A figure the clerk's change moved (the net a
// deduction is covered by, the base of a percentage) is his to see in the list; an amount he typed is
// named beside the program's figure instead (BeirtOsszegMarad), and the percentage beside it here when
// it is the program's. "" when nothing so moved.
std::string TaroltMozdulas(Kornyezet& k, const Rekord& jc, const Rekord& rj, const Tetel* elotte,
                           const Tetel& uj, bool nincs) {
    if (!k.tarolt)
        return {};
    const IsmetlodoAllas volt = Allasa(elotte);
    IsmetlodoAllas lett = Allasa(nincs ? nullptr : &uj);
    if (Beirt(uj, BeirtMezo::Osszeg))
        lett.osszeg = volt.osszeg;
    if (volt == lett)
        return {};
    const int sorszam = static_cast<int>(rj.Szam("RJ_SORSZAM"));
    if (!k.taroltMozdult && TaroltraAdott(k, jc, rj) == Allasa(k.tarolt->Keres(uj.SF_JCKOD, sorszam)))
        return {};
    k.taroltMozdult = true;
    return MozdulasUzenet(k, uj.SF_JCKOD, sorszam, uj.SF_JCNEV, volt, lett, false);
}

} // namespace

bool UjraNevezendo(Kornyezet& k, const Tetel& t, BeirtMezo jel, double szamitott) {
    const auto [hely, uj] =
        k.beirtMellettNevezett.try_emplace({t.SF_JCKOD, Szam(t.SF_RJSORSZAM), jel}, szamitott);
    if (!uj && SzamEgyezik(hely->second, szamitott))
        return false;
    hely->second = szamitott;
    return true;
}

namespace {

// A deduction's recurring item of a negative amount (one that reached the master data past its window,
// an import) would pay the employee: its month's share is never below 0 (HaviMaradek), so its row takes
// nothing, and the clerk is told why, with the figure to mend. An amount the clerk typed is his.
void NegativLevonasNevezese(Kornyezet& k, const Rekord& jc, const Rekord& rj, const Tetel& uj) {
    const std::optional<double> osszeg = rj.SzamHaVan("RJ_OSSZEG");
    if (!osszeg || Kerek(*osszeg) >= 0 || !TipusEgyike(jc, "34") || Beirt(uj, BeirtMezo::Osszeg) ||
        !SajatOsszegbol(k, jc, uj))
        return;
    k.Figyelmeztet("Figyelem!\rA(z) " + uj.SF_JCKOD + " jogcím (" + uj.SF_JCNEV +
                   ") ismétlődő tételének összege (" + Ft(*osszeg) +
                   ") negatív: a levonás nem fizethet a dolgozónak, a program 0 Ft-ot von le.\rJavítsa a "
                   "dolgozó ismétlődő tételét a törzsadatokban!");
}

} // namespace

void RJogcimFelvitel(Kornyezet& k, TetelLista& l, RJogcimMod mod, std::string_view kod) {
    for (const Rekord& rj : k.rjogcimek) {
        const std::string rjKod = rj.Szoveg("RJ_JCKOD");
        if (!RJogcimTartomanyban(mod, kod, rjKod) || !RJogcimHonapban(k, rj))
            continue;
        const int sorszam = static_cast<int>(rj.Szam("RJ_SORSZAM"));
        // One the clerk deleted from this payment stays deleted; its month's amount is still the
        // month's, which a row he typed in its place may take beyond it.
        if (l.IsmetlodoTorolve(rjKod, sorszam)) {
            HaviTobbletNevezese(k, l, rj, {});
            continue;
        }
        const Rekord& jc = k.JogcimKell(rjKod);
        Tetel* t = l.Keres(rjKod, sorszam);
        // Refreshed on a copy: the formula runs over the item as it stands (the list included it all
        // along), and the item changes only once the amount is known. A figure the clerk did not type
        // is the recurring item's again.
        Tetel uj = t ? *t : UjTetel(k, rjKod);
        if (t)
            TetelFejBeallit(k, uj);
        uj.SF_RJSORSZAM = sorszam;
        if (t)
            JogcimAdatok(uj, jc);
        if (!Beirt(uj, BeirtMezo::Szazalek))
            uj.SF_SZAZALEK = rj.SzamHaVan("RJ_SZAZ");
        NegativLevonasNevezese(k, jc, rj, uj);
        const std::optional<double> havi = HaviResz(k, l, mod, jc, rj, uj);
        // A typed amount stands beside what the program would take with none typed.
        const std::optional<double> szabalyHavi =
            Beirt(uj, BeirtMezo::Osszeg) ? SzabalyHaviResz(k, l, mod, jc, rj, uj) : havi;
        const bool nincs = IsmetlodoAdatai(k, l, mod, jc, rj, havi, uj);
        if (t) {
            if (const std::string u = BeirtOsszegMarad(k, l, jc, rj, szabalyHavi, *t, uj); !u.empty())
                k.Figyelmeztet(u);
        }
        if (const std::string u = TaroltMozdulas(k, jc, rj, t, uj, nincs); !u.empty())
            k.Figyelmeztet(u);
        const bool beirt = Beirt(uj, BeirtMezo::Osszeg);
        const std::string nev = uj.SF_JCNEV;
        if (t && nincs)
            l.Torol(*t);
        else if (t)
            *t = std::move(uj);
        else if (!nincs)
            l.Hozzaad(std::move(uj));
        // The month carrying more than the amount gives now is named whichever of its payments is
        // calculated (a typed amount is named beside the program's figure instead).
        if (!beirt)
            HaviTobbletNevezese(k, l, rj, nev);
    }
}

void TaroltMozdulasok(Kornyezet& k) {
    if (!k.tarolt)
        return;
    for (const Rekord& rj : k.rjogcimek) {
        const std::string kod = rj.Szoveg("RJ_JCKOD");
        const int sorszam = static_cast<int>(rj.Szam("RJ_SORSZAM"));
        const Rekord* jc = k.Jogcim(kod);
        if (!jc || !RJogcimHonapban(k, rj) || k.tarolt->IsmetlodoTorolve(kod, sorszam))
            continue;
        const Tetel* t = k.tarolt->Keres(kod, sorszam);
        IsmetlodoAllas most;
        try {
            most = TaroltraAdott(k, *jc, rj);
        } catch (const std::exception&) {
            continue; // the recalculation names the formula that cannot be read
        }
        // A typed amount stays as typed, named beside the program's figure by the recalculation: only a
        // percentage of the program's beside it is named here.
        if (t && Beirt(*t, BeirtMezo::Osszeg))
            most.osszeg = Szam(t->SF_OSSZEG);
        if (most == Allasa(t))
            continue;
        if (const std::string u = MozdulasUzenet(k, kod, sorszam, t ? t->SF_JCNEV : jc->Szoveg("JC_NEV"),
                                                 Allasa(t), most, true);
            !u.empty())
            k.Figyelmeztet(u);
    }
}

std::optional<IsmetlodoErtekek> IsmetlodoSzerint(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    if (!t.SF_RJSORSZAM || l.IsmetlodoTorolve(t.SF_JCKOD, *t.SF_RJSORSZAM))
        return std::nullopt;
    const Rekord* rj = k.RJogcim(t.SF_JCKOD, *t.SF_RJSORSZAM);
    if (!rj || !RJogcimHonapban(k, *rj))
        return std::nullopt;
    const Rekord& jc = k.JogcimKell(t.SF_JCKOD);
    Tetel uj = t;
    const std::optional<double> havi = SzabalyHaviResz(k, l, Tartomanya(t.SF_JCKOD), jc, *rj, uj);
    uj.SF_OSSZEG = havi ? havi : rj->SzamHaVan("RJ_OSSZEG");
    return IsmetlodoErtekek{OsszegSzamitas(k, l, uj), IsmetlodoSzazalek(jc, *rj)};
}

namespace {

// A deduction's percentage (types "3", "4") that takes 0 because its base in the payment is below 0 (a
// correction left the net below 0): the base, nullopt for any other item.
std::optional<double> AlapNelkuliLevonas(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    // Run for every item of every payment: the cheap tests first.
    if (Szam(t.SF_SZAZALEK) <= 0 || Kerek(Szam(t.SF_OSSZEG)) != 0)
        return std::nullopt;
    const Rekord* jc = k.Jogcim(t.SF_JCKOD);
    if (!jc || !TipusEgyike(*jc, "34") || !SzazalekosKeplet(SzamitasiKeplet(*jc)))
        return std::nullopt;
    const double alap = SzazalekAlapSzamitas(k, l, t);
    return alap < 0 ? std::optional<double>(alap) : std::nullopt;
}

} // namespace

void LevonasNettoFelett(Kornyezet& k, const TetelLista& l) {
    for (const Tetel& t : l) {
        if (const std::optional<double> alap = AlapNelkuliLevonas(k, l, t))
            k.Figyelmeztet("Figyelem!\rA(z) " + t.SF_JCKOD + " jogcím (" + t.SF_JCNEV + ") " +
                           SzamIrasa(t.SF_SZAZALEK) +
                           " %-os levonása e kifizetésben 0 Ft: a levonás alapja " + Ft(*alap) +
                           ", a dolgozónak nincs kifizethető nettója, ezért a program nem von le belőle.");
        const std::optional<double> netto = NettoFelett(k, l, t);
        if (!netto)
            continue;
        const double osszeg = Kerek(Szam(t.SF_OSSZEG));
        // A typed figure is named beside the program's, in this one notice.
        std::string mi = "összege " + Ft(osszeg);
        if (Beirt(t, BeirtMezo::Osszeg)) {
            const std::optional<IsmetlodoErtekek> rj = IsmetlodoSzerint(k, l, t);
            if (const double szamitott = rj ? rj->osszeg : OsszegSzamitas(k, l, t);
                Kerek(szamitott) != osszeg)
                mi = "kézzel beírt összege " + Ft(osszeg) + " (a program szerint " + Ft(szamitott) + ")";
        }
        // The debt as the payment stores it: the net left, rounded as cash is paid out.
        const int64_t tartozas = -KifizetendoNettobol(static_cast<int64_t>(Kerek(*netto - osszeg)));
        const std::string nev = t.SF_RJSORSZAM
                                    ? IsmetlodoMegnevezes(k, t.SF_JCKOD, *t.SF_RJSORSZAM, t.SF_JCNEV)
                                    : t.SF_JCKOD + " jogcím (" + t.SF_JCNEV + ")";
        k.Figyelmeztet("Figyelem!\rA(z) " + nev + " " + mi + ", a dolgozónak kifizethető nettó csak " +
                       Ft(*netto) + ": a dolgozó " + common::ForintSzoveg(tartozas) +
                       "-tal tartozik, amit készpénzben kell visszakérni.\rHa nem így akarja, írja át a "
                       "tételt!");
    }
    HonapTartozasok(k, l);
}

void HonapTartozasok(Kornyezet& k, const TetelLista& l) {
    for (const auto& [nap, kifizetendo] : k.osszesen.HonapKifizetendo) {
        const double tartozas = -Kerek(kifizetendo);
        if (tartozas <= 0)
            continue;
        const auto [hely, uj] = k.nevezettTartozasok.try_emplace(nap, tartozas);
        if (!uj && SzamEgyezik(hely->second, tartozas))
            continue;
        hely->second = tartozas;
        k.Figyelmeztet("Figyelem!\rA hónap " + common::FormatDate(engine::Date(nap)) +
                       ". napi kifizetésében a dolgozó tartozása " + Ft(tartozas) +
                       ". Ez a kifizetés nem vonja le: a tartozást készpénzben kell visszakérni a "
                       "dolgozótól.");
    }
}

} // namespace payroll
