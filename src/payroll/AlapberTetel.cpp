#include "payroll/AlapberTetel.h"

#include "payroll/MinJaralap.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/TavolletiNapok.h"
#include "payroll/Tetelfelvitel.h"

#include <algorithm>

namespace payroll {

namespace {

// `tavollet`: the absences of the base wage item, whose hours given alone it loses; none for the paid
// holiday item.
void NapiTetel(const Kornyezet& k, const TetelLista& l, Tetel& t, std::string_view kod, int napok,
               const TavolletiNapok& tavollet) {
    const Rekord& jc = k.JogcimKell(kod);
    // Filled on a copy, so that an error of the formula leaves the item as it was.
    Tetel uj = t;
    TetelFejBeallit(k, uj);
    uj.SF_NAP = napok;
    uj.SF_ORA = AlapTetelOrai(k, napok, tavollet);
    JogcimAdatok(uj, jc);
    const double osszeg = OsszegSzamitas(k, l, uj);
    uj.SF_OSSZEG = osszeg;
    uj.SF_ADOALAP = osszeg;
    uj.SF_JARALAP = osszeg;
    t = std::move(uj);
}

} // namespace

void AlapberTetel(const Kornyezet& k, const TetelLista& l, Tetel& t, std::string_view kod) {
    const TavolletiNapok tavollet = TavolletiNapokOsszesen(k, l);
    NapiTetel(k, l, t, kod, AlapTetelNapjai(k, true, tavollet), tavollet);
}

void UnnepnapTetel(const Kornyezet& k, const TetelLista& l, Tetel& t, std::string_view kod) {
    NapiTetel(k, l, t, kod, AlapTetelNapjai(k, false, TavolletiNapokOsszesen(k, l)), {});
}

std::vector<FelulirtAdat> AlapTetelUjNapokkal(const Kornyezet& k, const TetelLista& l, Tetel& t, int napok) {
    // The figures the clerk typed, by their marks; every other one follows the rule.
    const bool oraBeirt = Beirt(t, BeirtMezo::Ora);
    const bool osszegBeirt = Beirt(t, BeirtMezo::Osszeg);
    Tetel uj = t;
    const std::optional<AlapKodok> kodok = AlapTetelKodok(k);
    NapiTetel(k, l, uj, t.SF_JCKOD, napok,
              kodok && t.SF_JCKOD == kodok->alapber ? TavolletiNapokOsszesen(k, l) : TavolletiNapok{});
    std::vector<FelulirtAdat> megtartott;
    if (oraBeirt) {
        if (!SzamEgyezik(t.SF_ORA, uj.SF_ORA))
            megtartott.push_back({"Óra", t.SF_ORA, uj.SF_ORA});
        uj.SF_ORA = t.SF_ORA;
        uj.SF_OSSZEG = OsszegSzamitas(k, l, uj); // an hourly wage follows the hours it keeps
        uj.SF_ADOALAP = uj.SF_OSSZEG;
        uj.SF_JARALAP = uj.SF_OSSZEG;
    }
    if (osszegBeirt) {
        if (!SzamEgyezik(t.SF_OSSZEG, uj.SF_OSSZEG))
            megtartott.push_back({"Összeg", t.SF_OSSZEG, uj.SF_OSSZEG});
        uj.SF_OSSZEG = t.SF_OSSZEG;
        uj.SF_ADOALAP = t.SF_ADOALAP;
        uj.SF_JARALAP = t.SF_JARALAP;
    } else {
        // A base typed beside a computed amount stays too.
        const auto alap = [&](SzamMezo mezo, BeirtMezo jel, const char* felirat) {
            if (!Beirt(t, jel))
                return;
            if (!SzamEgyezik(t.*mezo, uj.*mezo))
                megtartott.push_back({felirat, t.*mezo, uj.*mezo});
            uj.*mezo = t.*mezo;
        };
        alap(&Tetel::SF_ADOALAP, BeirtMezo::Adoalap, "Adóalap");
        alap(&Tetel::SF_JARALAP, BeirtMezo::Jaralap, "Járulék alap");
    }
    t = std::move(uj);
    return megtartott;
}

namespace {

// The base item codes of an employment kind (DG_ALKMIN) and pay form (DG_BERFORM).
std::optional<AlapKodok> AlapKodokSzerint(std::string_view alkmin, std::string_view berforma) {
    if (alkmin == "1" || alkmin == "2") {
        if (berforma == "1")
            return AlapKodok{"100", "102"};
        if (berforma == "2")
            return AlapKodok{"101", "102F"};
    } else if (alkmin == "5") {
        if (berforma == "1")
            return AlapKodok{"105", "107"};
        if (berforma == "2")
            return AlapKodok{"106", "107F"};
    }
    return std::nullopt;
}

} // namespace

std::optional<AlapKodok> AlapTetelKodok(const Kornyezet& k) {
    return AlapKodokSzerint(k.dolgozo.Szoveg("DG_ALKMIN"), k.dolgozo.Szoveg("DG_BERFORM"));
}

bool UnnepnapKod(std::string_view kod) {
    for (const char* alkmin : {"1", "5"})
        for (const char* berforma : {"1", "2"})
            if (AlapKodokSzerint(alkmin, berforma)->unnepnap == kod)
                return true;
    return false;
}

void AlapTetelek(const Kornyezet& k, TetelLista& l) {
    // A month without a day of employment pays no base wage.
    if (k.honapbanVolt || k.MunkaviszonyNapjai() == 0)
        return;
    const std::optional<AlapKodok> kodok = AlapTetelKodok(k);
    if (!kodok)
        return;
    Tetel alap = UjTetel(k, kodok->alapber);
    AlapberTetel(k, l, alap, kodok->alapber);
    l.Hozzaad(std::move(alap));
    if (k.MunkaviszonyFizUnnepSzam() != 0) {
        Tetel unnep = UjTetel(k, kodok->unnepnap);
        UnnepnapTetel(k, l, unnep, kodok->unnepnap);
        l.Hozzaad(std::move(unnep));
    }
}

std::string KifizetesNelkulOka(const Kornyezet& k, const TetelLista& l) {
    const auto kodNev = [&](std::string_view tipus, std::string_view mezo) {
        const std::string kod = k.dolgozo.Szoveg(mezo);
        const std::optional<std::string> nev = k.ceg.parameterek.KodNev(tipus, kod);
        return "\"" + kod + "\"" + (nev ? " (" + *nev + ")" : std::string());
    };
    // An entrepreneur member is paid no base wage in any payment: what he is paid is typed as items.
    if (VallalkozoTag(k))
        return k.MunkaviszonyNapjai() == 0 ? std::string(kMunkaviszonyNelkuliHonap)
                                           : "egyik tételének sincs kifizethető összege.";
    if (k.honapbanVolt)
        return "alapbért a hónap első kifizetése ad, és a hónapnak már van tárolt kifizetése; a további "
               "kifizetés tételeit jogcímként kell felvinni.";
    const std::optional<AlapKodok> kodok = AlapTetelKodok(k);
    if (!kodok)
        return "az alkalmazási minőség " + kodNev("2", "DG_ALKMIN") + " és a bérforma " +
               kodNev("1", "DG_BERFORM") +
               " mellé a program nem számfejt alapbért: a díjat, bért jogcímként kell felvinni.";
    if (k.MunkaviszonyNapjai() == 0)
        return kMunkaviszonyNelkuliHonap;
    if (k.dolgozo.Szam("DG_ALAPBER") == 0)
        return "az alapbére 0.";
    const Tetel* alap = l.Elso(kodok->alapber);
    if (alap && Szam(alap->SF_NAP) == 0 && TavolletiNapokOsszesen(k, l).munkanap > 0)
        return "a hónap minden munkanapjára távollét esik.";
    return "egyik tételének sincs kifizethető összege.";
}

} // namespace payroll
