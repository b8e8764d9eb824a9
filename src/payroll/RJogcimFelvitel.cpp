#include "payroll/RJogcimFelvitel.h"

#include "common/SegedUnit.h"
#include "masterdata/JogcimSzabalyok.h"
#include "payroll/BeirtErtek.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/Tetelfelvitel.h"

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

// The amount the clerk typed over the one the item's formula gave stays in `uj`, the item `t` refreshed,
// with the bases it stands beside. It counts as typed when it differs from what the formula gave before
// the clerk's change, over the same item and the list as they were (`elozo`; without it, or for an item
// not there, nothing counts as typed). A negative amount of a transfer (kind 7) is no one's figure but
// an earlier build's, which handed a debt over as a transfer: the formula's replaces it. The notice when
// the formula now gives yet another figure: what it follows from has changed, and the clerk is told; ""
// otherwise.
std::string BeirtOsszegMarad(const Kornyezet& k, const Rekord& jc, const Tetel& t, Tetel& uj,
                             const TetelLista* elozo) {
    if (!elozo || SzamEgyezik(uj.SF_OSSZEG, t.SF_OSSZEG) || SajatOsszegbol(k, jc, t))
        return {};
    if (SzamitasiKeplet(jc) == 7 && Szam(t.SF_OSSZEG) < 0)
        return {};
    const Tetel* e = elozo->Keres(t.SF_JCKOD, t.SF_RJSORSZAM);
    if (!e)
        return {};
    const double elotte = OsszegSzamitas(k, *elozo, *e);
    if (SzamEgyezik(t.SF_OSSZEG, elotte))
        return {};
    const std::optional<double> szamitott = uj.SF_OSSZEG;
    uj.SF_OSSZEG = t.SF_OSSZEG;
    uj.SF_ADOALAP = t.SF_ADOALAP;
    uj.SF_JARALAP = t.SF_JARALAP;
    if (SzamEgyezik(szamitott, elotte))
        return {};
    return MegtartottUzenet("A(z) " + t.SF_JCKOD +
                                " jogcím ismétlődő tételének képlet szerinti összege megváltozott.",
                            {{"Összeg", t.SF_OSSZEG, szamitott}});
}

} // namespace

void RJogcimFelvitel(Kornyezet& k, TetelLista& l, RJogcimMod mod, std::string_view kod,
                     const TetelLista* elozo) {
    for (const Rekord& rj : k.rjogcimek) {
        const std::string rjKod = rj.Szoveg("RJ_JCKOD");
        if (!RJogcimTartomanyban(mod, kod, rjKod) || !RJogcimHonapban(k, rj))
            continue;
        const Rekord& jc = k.JogcimKell(rjKod);
        const int sorszam = static_cast<int>(rj.Szam("RJ_SORSZAM"));
        if (Tetel* t = l.Keres(rjKod, sorszam)) {
            // The formula runs over the item as it stands (the list included it all along); the
            // item changes only once the amount is known.
            Tetel uj = *t;
            TetelFejBeallit(k, uj);
            uj.SF_RJSORSZAM = sorszam;
            JogcimAdatok(uj, jc);
            uj.SF_OSSZEG = OsszegSzamitas(k, l, uj);
            uj.SF_SZAMLA = rj.Szoveg("RJ_KEDVSZAMLASZ");
            RJogcimAlapok(k, uj, mod);
            if (const std::string u = BeirtOsszegMarad(k, jc, *t, uj, elozo); !u.empty())
                k.Figyelmeztet(u);
            *t = std::move(uj);
        } else {
            Tetel uj = UjTetel(k, rjKod);
            uj.SF_RJSORSZAM = sorszam;
            uj.SF_SZAZALEK = rj.SzamHaVan("RJ_SZAZ");
            uj.SF_OSSZEG = rj.SzamHaVan("RJ_OSSZEG");
            uj.SF_OSSZEG = OsszegSzamitas(k, l, uj);
            uj.SF_SZAMLA = rj.Szoveg("RJ_KEDVSZAMLASZ");
            RJogcimAlapok(k, uj, mod);
            l.Hozzaad(std::move(uj));
        }
    }
}

} // namespace payroll
