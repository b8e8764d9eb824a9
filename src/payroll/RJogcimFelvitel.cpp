#include "payroll/RJogcimFelvitel.h"

#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "masterdata/JogcimSzabalyok.h"
#include "payroll/BeirtErtek.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/Tetelfelvitel.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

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

namespace {

std::string Ft(double v) {
    return common::ForintSzoveg(static_cast<int64_t>(Kerek(v)));
}

// A payable deduction (types "3", "4", a transfer of kind 7 among them) whose amount is beyond the net
// before it: the net left to the employee, 0 when there is none. nullopt for any other item.
std::optional<double> NettoFelett(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    const Rekord* jc = k.Jogcim(t.SF_JCKOD);
    if (!jc || !jc->Igen("JC_KIFIZ") || Szam(t.SF_OSSZEG) <= 0)
        return std::nullopt;
    const std::string tipus = jc->Szoveg("JC_TIPUS");
    if (tipus != "3" && tipus != "4")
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
// where the rest can be left to the month's next payment: the rest is told, and the clerk may type the
// whole amount (the employee then owes what the net does not cover, told by LevonasNettoFelett).
std::optional<double> HaviResz(Kornyezet& k, const TetelLista& l, RJogcimMod mod, const Rekord& jc,
                               const Rekord& rj, const Tetel& uj) {
    const std::optional<double> osszeg = rj.SzamHaVan("RJ_OSSZEG");
    if (!osszeg || !SajatOsszegbol(k, jc, uj))
        return std::nullopt;
    const int sorszam = Szam(uj.SF_RJSORSZAM);
    double resz = HaviMaradek(k, uj.SF_JCKOD, sorszam, *osszeg);
    if (mod != RJogcimMod::Levonas || Beirt(uj, BeirtMezo::Osszeg) || resz <= 0)
        return resz;
    double fedezet = std::max(0.0, NettoElotte(k, l, uj.SF_JCKOD, sorszam));
    if (k.ujraosztas) {
        // What a stored payment took stays on it, covered or not.
        const auto sajat = k.ujraosztas->sajat.find({uj.SF_JCKOD, sorszam});
        if (sajat != k.ujraosztas->sajat.end())
            fedezet = std::max(fedezet, sajat->second);
    }
    if (resz <= fedezet)
        return resz;
    k.Figyelmeztet(
        "Figyelem!\rA(z) " + uj.SF_JCKOD + " jogcím (" + uj.SF_JCNEV + ") havi összegéből ebben " +
        "a kifizetésben " + Ft(resz) + " járna, de a dolgozó nettója e levonás előtt csak " + Ft(fedezet) +
        ": a program " + (fedezet > 0 ? Ft(fedezet) + "-ot von le" : "nem von le belőle") + ", a maradék " +
        Ft(resz - fedezet) +
        "-ot a hónap további kifizetése vonja le.\rHa ebben a kifizetésben kéri az egészet, írja át "
        "a tételt: a különbözettel a dolgozó tartozni fog.");
    return fedezet;
}

// The amount the clerk typed (its mark, BeirtErtek.h) over its formula's stays in `uj`, the item `t`
// refreshed, with the bases it stands beside. The notice when the formula gives another figure than
// the typed one and than the one last named beside it while the payment is open: "" otherwise.
std::string BeirtOsszegMarad(Kornyezet& k, const TetelLista& l, const Rekord& jc, const Tetel& t, Tetel& uj) {
    // A formula that takes the item's own amount keeps the typed one anyway (rounded, for kind 8).
    if (!Beirt(t, BeirtMezo::Osszeg) || SajatOsszegbol(k, jc, t))
        return {};
    const std::optional<double> szamitott = uj.SF_OSSZEG;
    uj.SF_OSSZEG = t.SF_OSSZEG;
    uj.SF_ADOALAP = t.SF_ADOALAP;
    uj.SF_JARALAP = t.SF_JARALAP;
    if (SzamEgyezik(szamitott, t.SF_OSSZEG))
        return {};
    // A typed deduction beyond the net is told once, with both figures, by the step after the net.
    if (NettoFelett(k, l, t))
        return {};
    const auto [hely, uj_] =
        k.beirtMellettNevezett.try_emplace({t.SF_JCKOD, Szam(t.SF_RJSORSZAM)}, Szam(szamitott));
    if (!uj_ && SzamEgyezik(hely->second, szamitott))
        return {};
    hely->second = Szam(szamitott);
    return MegtartottUzenet("A(z) " + t.SF_JCKOD + " jogcím ismétlődő tételének képlet szerinti összege " +
                                SzamIrasa(szamitott) + ".",
                            {{"Összeg", t.SF_OSSZEG, szamitott}});
}

} // namespace

void RJogcimFelvitel(Kornyezet& k, TetelLista& l, RJogcimMod mod, std::string_view kod) {
    for (const Rekord& rj : k.rjogcimek) {
        const std::string rjKod = rj.Szoveg("RJ_JCKOD");
        if (!RJogcimTartomanyban(mod, kod, rjKod) || !RJogcimHonapban(k, rj))
            continue;
        const int sorszam = static_cast<int>(rj.Szam("RJ_SORSZAM"));
        // One the clerk deleted from this payment stays deleted.
        if (l.IsmetlodoTorolve(rjKod, sorszam))
            continue;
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
        const std::optional<double> havi = HaviResz(k, l, mod, jc, rj, uj);
        if (!Beirt(uj, BeirtMezo::Osszeg))
            uj.SF_OSSZEG = havi ? havi : rj.SzamHaVan("RJ_OSSZEG");
        uj.SF_OSSZEG = OsszegSzamitas(k, l, uj);
        uj.SF_SZAMLA = rj.Szoveg("RJ_KEDVSZAMLASZ");
        RJogcimAlapok(k, uj, mod);
        if (t) {
            if (const std::string u = BeirtOsszegMarad(k, l, jc, *t, uj); !u.empty())
                k.Figyelmeztet(u);
        }
        // The month's amount its other payments carried whole: none here (one the clerk typed stays).
        const bool nincs = havi && *havi == 0 && !Beirt(uj, BeirtMezo::Osszeg);
        if (t && nincs)
            l.Torol(*t);
        else if (t)
            *t = std::move(uj);
        else if (!nincs)
            l.Hozzaad(std::move(uj));
    }
}

void LevonasNettoFelett(Kornyezet& k, const TetelLista& l) {
    for (const Tetel& t : l) {
        const std::optional<double> netto = NettoFelett(k, l, t);
        if (!netto)
            continue;
        const double osszeg = Kerek(Szam(t.SF_OSSZEG));
        // A typed figure is named beside the program's, in this one notice.
        std::string mi = "összege " + Ft(osszeg);
        if (Beirt(t, BeirtMezo::Osszeg))
            if (const double szamitott = OsszegSzamitas(k, l, t); Kerek(szamitott) != osszeg)
                mi = "kézzel beírt összege " + Ft(osszeg) + " (a program szerint " + Ft(szamitott) + ")";
        k.Figyelmeztet("Figyelem!\rA(z) " + t.SF_JCKOD + " jogcím (" + t.SF_JCNEV + ") " + mi +
                       ", a dolgozónak kifizethető nettó csak " + Ft(*netto) + ": a dolgozó " +
                       Ft(osszeg - *netto) +
                       "-tal tartozik, amit készpénzben kell visszakérni.\rHa nem így akarja, írja át a "
                       "tételt!");
    }
}

} // namespace payroll
