#include "payroll/Kedvezmenyek.h"

#include "common/Datum.h"
#include "common/Ev2015.h"
#include "common/Kulcs.h"
#include "common/SegedUnit.h"
#include "masterdata/DolgozoSzabalyok.h"
#include "payroll/Jarulekok.h"
#include "payroll/Tetelfelvitel.h"

#include <algorithm>
#include <cmath>

namespace payroll {

namespace {

// How a phase's cap is set.
enum class Plafon {
    Minimalber, // parameter "32" times a factor
    Ora,        // the hour cap (OraPlafon)
    Fix,        // a fixed amount
};

// The months a phase covers.
enum class Idoszak {
    EgeszHonap,      // every month
    KezdettolValtas, // from the month of the start date to the month of the day before the change date
    ValtastolVege,   // from the month after the day before the change date to the month of the end date
    KezdettolVege,   // as KezdettolValtas with the end date in place of the change date; empty: no end
};

struct Szakasz {
    const char* alapKod;
    const char* kedvKod;
    double kulcs;
    Plafon plafon;
    double plafonErtek; // the minimum wage's factor, or the fixed amount
    Idoszak idoszak;
    const char* kezdMezo;           // the start date (first phase) or the change date (second phase)
    const char* vegMezo;            // the change date (first phase) or the end date (second phase)
    double Osszesenek::*hasznalt;   // the month's other payments' total of the base item
    double Osszesenek::*kedvezmeny; // and of the relief item
};

using O = Osszesenek;

// An empty end date of the rehabilitation relief: no end.
constexpr common::Ymd kNyitottVeg{2099, 12, 31};

engine::Date Datum(const common::Ymd& d) {
    return *common::DateFromYmd(d.year, d.month, d.day);
}

int HonapHossza(int ev, int honap) {
    int n = 31;
    while (!common::IsValidYmd(ev, honap, n))
        --n;
    return n;
}

engine::Date Elotte(engine::Date d) {
    return engine::Date(d.days - 1);
}

double Plafonja(const Kornyezet& k, const Szakasz& sz) {
    switch (sz.plafon) {
    case Plafon::Minimalber:
        return static_cast<double>(common::KulcsSzerintPontosan(k.Parameter("32"), sz.plafonErtek));
    case Plafon::Ora:
        return OraPlafon(k);
    case Plafon::Fix:
        break;
    }
    return sz.plafonErtek;
}

// The period s..e of a phase within the payroll month. nullopt, with a warning, when a date the
// phase needs is empty.
std::optional<std::pair<engine::Date, engine::Date>> Idoszaka(Kornyezet& k, const char* nev,
                                                              const Szakasz& sz) {
    const engine::Date eleje = k.HonapEleje();
    const engine::Date vege = k.HonapVege();
    if (sz.idoszak == Idoszak::EgeszHonap)
        return std::pair{eleje, vege};

    const std::optional<engine::Date> kezd = k.dolgozo.Datum(sz.kezdMezo);
    std::optional<engine::Date> veg = k.dolgozo.Datum(sz.vegMezo);
    std::vector<const char*> uresek;
    if (!kezd)
        uresek.push_back(sz.kezdMezo);
    if (sz.idoszak == Idoszak::KezdettolValtas) {
        // An empty change date ends the first phase before every month (the second phase warns).
        if (!veg)
            veg = engine::Date(0);
    } else if (sz.idoszak == Idoszak::KezdettolVege) {
        if (!veg)
            veg = Datum(kNyitottVeg);
    } else if (!veg) {
        uresek.push_back(sz.vegMezo);
    }
    if (!uresek.empty()) {
        std::string mezok;
        for (const char* m : uresek)
            mezok += (mezok.empty() ? "\"" : ", \"") + masterdata::DolgozoMezoFelirat(m) + "\"";
        k.Figyelmeztet("A(z) " + k.Torzsszam() + " törzsszámú dolgozó (" + k.dolgozo.Szoveg("DG_NEV") + ") " +
                       nev + " (" + sz.alapKod + "/" + sz.kedvKod + ") kimaradt, mert üres: " + mezok + "!");
        return std::nullopt;
    }

    if (sz.idoszak != Idoszak::ValtastolVege)
        return std::pair{common::KesobbiDatum(HonapElsoNapja(*kezd), eleje),
                         common::KorabbiDatum(HonapUtolsoNapja(Elotte(*veg)), vege)};
    return std::pair{common::KesobbiDatum(KovetkezoHonapElsoNapja(Elotte(*kezd)), eleje),
                     common::KorabbiDatum(HonapUtolsoNapja(*veg), vege)};
}

void SzakaszSzamitas(Kornyezet& k, TetelLista& l, const char* nev, const Szakasz& sz) {
    const auto idoszak = Idoszaka(k, nev, sz);
    if (!idoszak)
        return;
    const double K = Plafonja(k, sz);
    // The cap is monthly: the month's base is min(the month's wage, cap) over all its payments, whatever
    // their payment date, and this payment gets what the month's other payments left of it. A payment
    // that takes pay back may so leave the month below what the others were given: it gives the
    // difference back with a negative base and relief. The relief is the month's base's share less what
    // the others were given, so that the month's relief is one rounding of the month's base, whatever
    // the order in which its payments were made or recalculated.
    const Osszesenek& o = k.osszesen;
    const double honap = AranyosAlap(k, K, KedvezmenyAlap(k, l) + o.OsszKedvezmenyAlap,
                                     KodOsszeg(l, "270") + o.Ossz270, idoszak->first, idoszak->second);
    const double alap = static_cast<double>(common::Kerekit(honap)) - o.*sz.hasznalt;
    const double kedvezmeny = Kulcsa(honap, sz.kulcs) - o.*sz.kedvezmeny;
    if (alap != 0 || kedvezmeny != 0) {
        JogcimFelvitel(k, l, sz.alapKod, alap);
        JogcimFelvitel(k, l, sz.kedvKod, kedvezmeny);
    } else {
        l.TorolElso(sz.alapKod);
        l.TorolElso(sz.kedvKod);
    }
}

// One relief: its phases, the first one first, when the employee's flag is "I"; otherwise its items
// removed, so that a row of an earlier calculation (the flag set then) does not stay in the month.
void Kedvezmeny(Kornyezet& k, TetelLista& l, const char* jelzo, const char* nev,
                std::initializer_list<Szakasz> szakaszok) {
    if (!k.dolgozo.Igen(jelzo)) {
        for (const Szakasz& sz : szakaszok)
            NemJaro(l, {sz.alapKod, sz.kedvKod});
        return;
    }
    for (const Szakasz& sz : szakaszok)
        SzakaszSzamitas(k, l, nev, sz);
}

constexpr double kTeljes = common::ev::kKedvTeljesKulcs;
constexpr double kFel = common::ev::kKedvFelKulcs;
constexpr auto kEgesz = Idoszak::EgeszHonap;
constexpr auto kElso = Idoszak::KezdettolValtas;
constexpr auto kMasodik = Idoszak::ValtastolVege;

} // namespace

engine::Date HonapElsoNapja(engine::Date d) {
    const common::Ymd n = common::SplitDate(d);
    return Datum({n.year, n.month, 1});
}

engine::Date HonapUtolsoNapja(engine::Date d) {
    const common::Ymd n = common::SplitDate(d);
    return Datum({n.year, n.month, HonapHossza(n.year, n.month)});
}

engine::Date KovetkezoHonapElsoNapja(engine::Date d) {
    return engine::Date(HonapUtolsoNapja(d).days + 1);
}

double KedvezmenyAlap(const Kornyezet& k, const TetelLista& l) {
    return JelzoOsszeg(k, l, "JC_SZHAKOT", &Tetel::SF_JARALAP) -
           JogcimOsszeg(
               k, l, [](const Rekord& jc) { return jc.Szoveg("JC_SZABTIP") == "2"; }, &Tetel::SF_JARALAP);
}

bool ToredekHonap(const Kornyezet& k) {
    const int hossz = k.HonapHossza();
    const std::optional<engine::Date> belep = k.dolgozo.Datum("DG_BELEPDAT");
    const std::optional<engine::Date> kilep = k.dolgozo.Datum("DG_KILEPDAT");
    const int elso = k.HonapbaEsik(belep) ? common::SplitDate(*belep).day : 1;
    const int utolso = k.HonapbaEsik(kilep) ? common::SplitDate(*kilep).day : hossz;
    const int napok = utolso < elso ? hossz : utolso - elso + 1;
    return napok != hossz;
}

double OraPlafon(const Kornyezet& k) {
    const double ora = k.dolgozo.Szam("DG_NAPIKOTORA");
    if (ora == 0)
        return common::ev::kKedvOraPlafon;
    // The relief counts on at most 100 000 a month: more daily hours than a full day do not raise it.
    return common::ev::kKedvOraPlafon * std::min(ora, common::ev::kKedvOraPlafonNapiOra) /
           common::ev::kKedvOraPlafonNapiOra;
}

double AranyosAlap(const Kornyezet& k, double K, double G, double W, engine::Date s, engine::Date e) {
    const bool toredek = ToredekHonap(k);
    if (toredek)
        G = K;
    const double n = static_cast<double>(common::Kerekit(static_cast<long double>(e.days) - s.days + 1));
    const double D = k.HonapHossza();
    // The days' share of the month: multiplied first, so that a whole month gives min(G, K) exactly.
    double R = std::min(G, K) * n / D;
    R = std::min(G, R);
    if (toredek)
        R = std::min(W, R);
    return std::max(0.0, R);
}

void KozfoglalkoztatottKedvezmeny(Kornyezet& k, TetelLista& l) {
    Kedvezmeny(
        k, l, "DG_KOZFOGL", "közfoglalkoztatotti kedvezménye",
        {{"327J", "328J", common::ev::kKedvKozfoglKulcs, Plafon::Minimalber,
          common::ev::kKedvKozfoglPlafonSzorzo, kEgesz, nullptr, nullptr, &O::Ossz327J, &O::Ossz328J}});
}

void GyermekgondozasiKedvezmeny(Kornyezet& k, TetelLista& l) {
    Kedvezmeny(
        k, l, "DG_GYGONDKEDV", "gyermekgondozási kedvezménye",
        {{"327K", "328K", common::ev::kKedvGyermekgondKulcs, Plafon::Minimalber,
          common::ev::kKedvGyermekgondPlafonSzorzo, kEgesz, nullptr, nullptr, &O::Ossz327K, &O::Ossz328K}});
}

void RehabilitaciosKedvezmeny(Kornyezet& k, TetelLista& l) {
    Kedvezmeny(k, l, "DG_REHAB", "rehabilitációs kedvezménye",
               {{"327R", "328R", kTeljes, Plafon::Minimalber, common::ev::kKedvRehabPlafonSzorzo,
                 Idoszak::KezdettolVege, "DG_REHABKEZD", "DG_REHABVEG", &O::Ossz327R, &O::Ossz328R}});
}

void SzakkepzetlenKedvezmeny(Kornyezet& k, TetelLista& l) {
    Kedvezmeny(
        k, l, "DG_SZAKKEPZETLEN", "szakképzetlen munkavállalói kedvezménye",
        {{"327N", "328N", kFel, Plafon::Ora, 0, kEgesz, nullptr, nullptr, &O::Ossz327N, &O::Ossz328N}});
}

void PalyakezdoKedvezmeny(Kornyezet& k, TetelLista& l) {
    Kedvezmeny(k, l, "DG_PKEZDO", "pályakezdő kedvezménye",
               {{"327T", "328T", kTeljes, Plafon::Ora, 0, kElso, "DG_PKEZDOKEZD", "DG_PKEZDOVALT",
                 &O::Ossz327T, &O::Ossz328T},
                {"327U", "328U", kFel, Plafon::Ora, 0, kMasodik, "DG_PKEZDOVALT", "DG_PKEZDOVEG",
                 &O::Ossz327U, &O::Ossz328U}});
}

void IdoskoruKedvezmeny(Kornyezet& k, TetelLista& l) {
    Kedvezmeny(
        k, l, "DG_IDOSKORU", "55 év feletti / 25 év alatti kedvezménye",
        {{"327S", "328S", kFel, Plafon::Ora, 0, kEgesz, nullptr, nullptr, &O::Ossz327S, &O::Ossz328S}});
}

void AllaskeresoKedvezmeny(Kornyezet& k, TetelLista& l) {
    Kedvezmeny(k, l, "DG_ALLASKER", "álláskereső kedvezménye",
               {{"327V", "328V", kTeljes, Plafon::Ora, 0, kElso, "DG_ALLASKERKEZD", "DG_ALLASKERVALT",
                 &O::Ossz327V, &O::Ossz328V},
                {"327W", "328W", kFel, Plafon::Ora, 0, kMasodik, "DG_ALLASKERVALT", "DG_ALLASKERVEG",
                 &O::Ossz327W, &O::Ossz328W}});
}

void GyesUtaniKedvezmeny(Kornyezet& k, TetelLista& l) {
    Kedvezmeny(k, l, "DG_GYESUTAN", "GYES/GYED utáni kedvezménye",
               {{"327X", "328X", kTeljes, Plafon::Fix, common::ev::kKedvGyesUtanPlafon, kElso,
                 "DG_GYESUTANKEZD", "DG_GYESUTANVALT", &O::Ossz327X, &O::Ossz328X},
                {"327Y", "328Y", kFel, Plafon::Fix, common::ev::kKedvGyesUtanPlafon, kMasodik,
                 "DG_GYESUTANVALT", "DG_GYESUTANVEG", &O::Ossz327Y, &O::Ossz328Y}});
}

void SzabadVallalkozasiZonaKedvezmeny(Kornyezet& k, TetelLista& l) {
    Kedvezmeny(k, l, "DG_SZABADVALL", "szabad vállalkozási zóna kedvezménye",
               {{"3271", "3281", kTeljes, Plafon::Ora, 0, kElso, "DG_SZABADVALLKEZD", "DG_SZABADVALLVALT",
                 &O::Ossz3271, &O::Ossz3281},
                {"3272", "3282", kFel, Plafon::Ora, 0, kMasodik, "DG_SZABADVALLVALT", "DG_SZABADVALLVEG",
                 &O::Ossz3272, &O::Ossz3282}});
}

void Kedvezmenyek(Kornyezet& k, TetelLista& l) {
    KozfoglalkoztatottKedvezmeny(k, l);
    GyermekgondozasiKedvezmeny(k, l);
    RehabilitaciosKedvezmeny(k, l);
    SzakkepzetlenKedvezmeny(k, l);
    PalyakezdoKedvezmeny(k, l);
    IdoskoruKedvezmeny(k, l);
    AllaskeresoKedvezmeny(k, l);
    GyesUtaniKedvezmeny(k, l);
    SzabadVallalkozasiZonaKedvezmeny(k, l);
}

} // namespace payroll
