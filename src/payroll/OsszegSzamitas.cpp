#include "payroll/OsszegSzamitas.h"

#include "common/Ev2015.h"
#include "common/SegedUnit.h"
#include "data/TableDefs.h"
#include "payroll/AlapberTetel.h"
#include "payroll/BeirtErtek.h"
#include "payroll/HaviOsszeg.h"
#include "payroll/TavolletiDij.h"
#include "payroll/TavolletiNapok.h"
#include "payroll/Tetelfelvitel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace payroll {

namespace {

// The base wage and holiday items of the base item step: the base of kind 5.
bool AlapberKod(std::string_view kod) {
    static constexpr std::string_view kodok[] = {"100", "101", "102", "102F", "105", "106", "107", "107F"};
    for (std::string_view k : kodok)
        if (kod == k)
            return true;
    return false;
}

// The amount the item's recurring item gives (`RJ_OSSZEG`), if it gives one.
std::optional<double> AdottOsszeg(const Kornyezet& k, const Tetel& t) {
    const Rekord* rj = k.RJogcim(t.SF_JCKOD, static_cast<int>(Szam(t.SF_RJSORSZAM)));
    return rj ? rj->SzamHaVan("RJ_OSSZEG") : std::nullopt;
}

} // namespace

double NettoElotte(const Kornyezet& k, const TetelLista& l, std::string_view kod, int sorszam) {
    // Of a recurring item's, kind 7 counts the same code's items of smaller serials as before it.
    const bool vanRj = k.RJogcim(kod, sorszam) != nullptr;
    double p = 0, le = 0, tag = 0, jar = 0;
    for (const Tetel& t : l) {
        const bool elotte =
            t.SF_JCKOD < kod || (vanRj && t.SF_JCKOD == kod && Szam(t.SF_RJSORSZAM) < sorszam);
        if (!elotte)
            continue;
        const Rekord* jc = k.Jogcim(t.SF_JCKOD);
        if (!jc || !jc->Igen("JC_KIFIZ"))
            continue;
        const double o = Szam(t.SF_OSSZEG);
        if (TipusEgyike(*jc, "12"))
            p += o;
        if (TipusEgyike(*jc, "34"))
            le += o;
        if (TipusEgyike(*jc, "FM"))
            tag += o;
        if (TipusEgyike(*jc, "689ABDEXY"))
            jar += o;
    }
    return static_cast<double>(common::Kerekit(static_cast<long double>(p) - le - tag - jar));
}

double HaviMaradek(const Kornyezet& k, const TetelLista& l, std::string_view kod, int rjSorszam,
                   double adott) {
    const std::pair<std::string, int> kulcs{std::string(kod), rjSorszam};
    const auto masok = k.osszesen.OsszIsmetlodo.find(kulcs);
    double resz = adott - (masok == k.osszesen.OsszIsmetlodo.end() ? 0.0 : masok->second) -
                  SajatSorokResze(k, l, kod, rjSorszam);
    if (k.ujraosztas) {
        // Lowered since, or the others' shares as stored: what this payment took stays.
        const auto sajat = k.ujraosztas->sajat.find(kulcs);
        if (sajat != k.ujraosztas->sajat.end())
            resz = std::max(resz, sajat->second);
    } else if (const auto tarolt = k.taroltReszek.find(kulcs); tarolt != k.taroltReszek.end()) {
        // A stored payment recalculated: a row the clerk entered on a payment dated after it since takes
        // nothing of what this one took. An amount lowered since is the month's in date order: this one
        // keeps no more than the payments dated before it leave of it, so that the recalculation of the
        // month's latest payment carrying it brings the month to the amount.
        const auto elotte = k.osszesen.OsszIsmetlodoElotte.find(kulcs);
        const double hagy = adott - (elotte == k.osszesen.OsszIsmetlodoElotte.end() ? 0.0 : elotte->second);
        resz = std::max(resz, std::min(tarolt->second, hagy));
    }
    return std::max(0.0, Kerek(resz));
}

namespace {

double Alap(const Kornyezet& k, const TetelLista& l, int keplet, std::string_view kod, int rjSorszam) {
    switch (keplet) {
    case 5: {
        double s = 0;
        for (const Tetel& t : l)
            if (AlapberKod(t.SF_JCKOD))
                s += Szam(t.SF_OSSZEG);
        return s;
    }
    case 6: {
        // An item both marked for the garnishment base and of a deducted type counts in both sums.
        double s = 0;
        for (const Tetel& t : l) {
            const Rekord* jc = k.Jogcim(t.SF_JCKOD);
            if (!jc)
                continue;
            if (jc->Igen("JC_LETILT"))
                s += Szam(t.SF_OSSZEG);
            if (TipusEgyike(*jc, "89ADE"))
                s -= Szam(t.SF_OSSZEG);
        }
        return s;
    }
    case 7:
        return NettoElotte(k, l, kod, rjSorszam);
    case 9:
        return JogcimOsszeg(
            k, l, [](const Rekord& jc) { return jc.Igen("JC_SZJAKOT") && jc.Szoveg("JC_ELKULADO") == "N"; },
            &Tetel::SF_ADOALAP);
    case 11:
        return JelzoOsszeg(k, l, "JC_ALAP1", &Tetel::SF_OSSZEG);
    case 12:
        return JelzoOsszeg(k, l, "JC_ALAP2", &Tetel::SF_OSSZEG);
    default:
        return 0;
    }
}

// The checked divisors of the wage formulas: a month without workdays and paid holidays in the
// employee's schedule, or daily hours of 0, is the employee's data to mend, not an amount.
long double HonapNapjai(const Kornyezet& k) {
    const int napok = k.MunkanapSzam() + k.FizUnnepSzam();
    if (napok == 0)
        throw SzamfejtesHiba("A(z) " + k.Torzsszam() + " törzsszámú dolgozó munkarendjében (" +
                             data::MezoFelirat("Dolgozo", "DG_MUNKAREND") + ": \"" +
                             k.dolgozo.Szoveg("DG_MUNKAREND") + "\") a(z) " + std::to_string(k.honap) +
                             ". hónapban nincs munkanap és fizetett ünnep: a bér napi része nem számítható!");
    return napok;
}

long double NapiOra(const Kornyezet& k) {
    const double ora = k.dolgozo.Szam("DG_NAPIKOTORA");
    if (ora == 0)
        throw SzamfejtesHiba("A(z) " + k.Torzsszam() + " törzsszámú dolgozó napi kötelező óraszáma (" +
                             data::MezoFelirat("Dolgozo", "DG_NAPIKOTORA") +
                             ") 0: az órabér nem számítható!");
    return ora;
}

// Kind 1: the wage for the item's days, else for its hours.
long double Ber(const Kornyezet& k, const Tetel& t) {
    const std::string berforma = k.dolgozo.Szoveg("DG_BERFORM");
    const long double alapber = k.dolgozo.Szam("DG_ALAPBER");
    if (berforma == "1") {
        long double s = Szam(t.SF_NAP) * (alapber / HonapNapjai(k));
        if (s != 0)
            return s;
        const std::string fix = k.ceg.ceg.Szoveg("CG_POTLSZAMFIX");
        long double haviOra;
        if (fix == "N")
            haviOra = HonapNapjai(k) * NapiOra(k);
        else if (fix == "I")
            // A fixed month of 174 hours for an 8-hour day, scaled to the employee's daily hours.
            haviOra = NapiOra(k) * common::ev::kHaviOra / common::ev::kNapiOra;
        else
            return 0;
        return Szam(t.SF_ORA) * (alapber / haviOra);
    }
    if (berforma == "2")
        return Szam(t.SF_ORA) * alapber;
    return 0;
}

// Kinds 2 and 10: the absence pay for the item's days, else for its whole hours.
long double TavolletiDij(const Kornyezet& k, const Tetel& t) {
    const std::string berforma = k.dolgozo.Szoveg("DG_BERFORM");
    const long double alapber = k.dolgozo.Szam("DG_ALAPBER");
    if (berforma == "1") {
        const long double napok = HonapNapjai(k);
        const long double napiOra = NapiOra(k);
        const long double napi = alapber / napok + TavolletiDijKorrekcio(k) * napiOra;
        if (Szam(t.SF_NAP) != 0)
            return Szam(t.SF_NAP) * napi;
        // Whole hours, halves to the even number (7.5 gives 8, 6.5 gives 6).
        return (napi / napiOra) * std::nearbyint(Szam(t.SF_ORA));
    }
    if (berforma == "2")
        return (alapber + TavolletiDijKorrekcio(k)) * Szam(t.SF_ORA);
    return 0;
}

// What a monthly wage's base item (AlapTetelKodok, AlapberTetel.h) of days loses for the absences of
// the list given in hours alone (their hours as they pay them, TavolletiNapok.h): each hour at the
// wage's hourly share, the share the absence's own pay holds (kinds 2, 10: the daily rate over the
// daily hours), never more than the item's wage, so the month pays each hour once. 0 for any other
// item and for a wage paid by the hour, whose base item's hours price it.
long double HaviberOraLevonas(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    if (Szam(t.SF_NAP) <= 0 || k.dolgozo.Szoveg("DG_BERFORM") != "1")
        return 0;
    const std::optional<AlapKodok> kodok = AlapTetelKodok(k);
    if (!kodok || t.SF_JCKOD != kodok->alapber)
        return 0;
    const double ora = TavolletiNapokOsszesen(k, l).ora;
    if (ora <= 0)
        return 0;
    const long double oraber = k.dolgozo.Szam("DG_ALAPBER") / (HonapNapjai(k) * NapiOra(k));
    return std::min(Ber(k, t), ora * oraber);
}

// Kind 3: the wage plus the daily average.
long double BerAtlaggal(const Kornyezet& k, const Tetel& t) {
    const std::string berforma = k.dolgozo.Szoveg("DG_BERFORM");
    const long double alapber = k.dolgozo.Szam("DG_ALAPBER");
    const long double atlag = k.dolgozo.Szam("DG_NAPIATL");
    if (berforma == "1")
        return Szam(t.SF_NAP) * (alapber / HonapNapjai(k)) + Szam(t.SF_NAP) * atlag;
    if (berforma == "2")
        return Szam(t.SF_ORA) * alapber + Szam(t.SF_ORA) * (atlag / NapiOra(k));
    return 0;
}

// Kind 7 hands the employee his net, or a share of it, another way than the cash (the transfer to his
// account, a postal order). A negative net is what he owes, never a transfer: a share of the net, or an
// amount given as such, is taken of a positive net only and never beyond it, so the rest stays in the
// cash line (750). The amount given is the recurring item's own (`RJ_OSSZEG`), not the payment's item,
// which holds what was sent last. The amount is the month's, as every amount given is: the month's
// payments together send it once (HaviMaradek), and one whose net fell short leaves the rest to the
// month's next payment; the next month sends the whole amount again. An amount the clerk typed over an
// item given neither a percentage nor an amount is his and stays as typed, beyond the net too (the employee
// then owes the rest, told by LevonasNettoFelett); only a negative one is none.
double NettoReszlet(const Kornyezet& k, const TetelLista& l, const Tetel& t, long double netto,
                    long double szazalek) {
    const std::optional<double> adott = szazalek == 0 ? AdottOsszeg(k, t) : std::nullopt;
    if (szazalek == 0 && !adott && Beirt(t, BeirtMezo::Osszeg))
        return std::max(0.0, Kerek(Szam(t.SF_OSSZEG)));
    if (netto <= 0)
        return 0;
    double resz = 0;
    if (szazalek != 0) {
        resz = Szazaleka(netto, static_cast<double>(szazalek));
    } else if (adott) {
        resz = HaviMaradek(k, l, t.SF_JCKOD, static_cast<int>(Szam(t.SF_RJSORSZAM)), *adott);
    } else {
        resz = Kerek(Szam(t.SF_OSSZEG));
    }
    return std::clamp(resz, 0.0, static_cast<double>(netto));
}

} // namespace

int SzamitasiKeplet(const Rekord& jc) {
    const std::string s = jc.Szoveg("JC_SZAMKEP");
    const std::string kod = jc.Szoveg("JC_KOD");
    if (s.empty())
        throw SzamfejtesHiba("A(z) " + kod + " jogcím számítási képlete (" +
                             data::MezoFelirat("Jogcim", "JC_SZAMKEP") + ") üres!");
    size_t i = 0, vege = s.size();
    while (i < vege && s[i] == ' ')
        ++i;
    while (vege > i && s[vege - 1] == ' ')
        --vege;
    bool negativ = false;
    if (i < vege && (s[i] == '-' || s[i] == '+'))
        negativ = s[i++] == '-';
    if (i == vege || vege - i > 9)
        throw SzamfejtesHiba("A(z) " + kod + " jogcím számítási képlete (" +
                             data::MezoFelirat("Jogcim", "JC_SZAMKEP") + ") hibás: \"" + s + "\"!");
    int n = 0;
    for (; i < vege; ++i) {
        if (s[i] < '0' || s[i] > '9')
            throw SzamfejtesHiba("A(z) " + kod + " jogcím számítási képlete (" +
                                 data::MezoFelirat("Jogcim", "JC_SZAMKEP") + ") hibás: \"" + s + "\"!");
        n = n * 10 + (s[i] - '0');
    }
    return negativ ? -n : n;
}

bool TipusEgyike(const Rekord& jc, std::string_view tipusok) {
    const std::string t = jc.Szoveg("JC_TIPUS");
    return t.size() == 1 && tipusok.find(t[0]) != std::string_view::npos;
}

bool SzazalekosKeplet(int keplet) {
    return keplet == 5 || keplet == 6 || keplet == 7 || keplet == 9 || keplet == 11 || keplet == 12;
}

bool SajatOsszegbol(const Kornyezet& k, const Rekord& jc, const Tetel& t) {
    const int keplet = SzamitasiKeplet(jc);
    if (keplet == 0 || keplet == 8)
        return true;
    if ((keplet != 6 && keplet != 7) || Szam(t.SF_SZAZALEK) != 0)
        return false;
    return keplet == 6 || !AdottOsszeg(k, t);
}

double SzazalekAlapSzamitas(const Kornyezet& k, const TetelLista& l, std::string_view kod, int rjSorszam) {
    const int keplet = SzamitasiKeplet(k.JogcimKell(kod));
    return SzazalekosKeplet(keplet) ? Alap(k, l, keplet, kod, rjSorszam) : 0;
}

double SzazalekAlapSzamitas(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    return SzazalekAlapSzamitas(k, l, t.SF_JCKOD, Szam(t.SF_RJSORSZAM));
}

double OsszegSzamitas(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    const Rekord& jc = k.JogcimKell(t.SF_JCKOD);
    const int keplet = SzamitasiKeplet(jc);
    const long double jcSzaz = jc.Szam("JC_SZAZ");
    const long double szazalek = Szam(t.SF_SZAZALEK);
    // The base of a percentage kind, summed now from this list: no base outlives its amount.
    const long double alap =
        SzazalekosKeplet(keplet) ? Alap(k, l, keplet, t.SF_JCKOD, Szam(t.SF_RJSORSZAM)) : 0;
    // A deduction never pays the employee: its percentage of a base below 0 (the garnishment base of a
    // correction that leaves the payment's net below 0) takes nothing, as a transfer of the net does.
    const auto szazaleka = [&](long double a, long double p) {
        const double o = Szazaleka(a, static_cast<double>(p));
        return o < 0 && TipusEgyike(jc, "34") ? 0.0 : o;
    };
    switch (keplet) {
    case 0:
        return Szam(t.SF_OSSZEG);
    case 1:
        return Szazaleka(Ber(k, t) - HaviberOraLevonas(k, l, t), jcSzaz);
    case 2:
    case 10:
        return Szazaleka(TavolletiDij(k, t), jcSzaz);
    case 3:
        return Szazaleka(BerAtlaggal(k, t), jcSzaz);
    case 4: {
        const std::string berforma = k.dolgozo.Szoveg("DG_BERFORM");
        const long double alapber = k.dolgozo.Szam("DG_ALAPBER");
        long double s = 0;
        if (berforma == "1")
            s = alapber;
        else if (berforma == "2")
            s = Szam(t.SF_ORA) * alapber;
        return Szazaleka(s, szazalek);
    }
    case 5:
    case 11:
    case 12:
        return szazaleka(alap, szazalek);
    case 7:
        if (!t.SF_RJSORSZAM)
            return 0;
        return NettoReszlet(k, l, t, alap, szazalek);
    case 6:
        if (szazalek != 0)
            return szazaleka(alap, szazalek);
        return Kerek(Szam(t.SF_OSSZEG));
    case 8:
        return Kerek(Szam(t.SF_OSSZEG));
    case 9:
        return szazaleka(alap, k.Parameter("46"));
    default:
        return 0;
    }
}

} // namespace payroll
