#include "payroll/HaviOsszeg.h"

#include "common/Datum.h"
#include "common/SzamSzoveg.h"
#include "payroll/BeirtErtek.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/RJogcimFelvitel.h"
#include "payroll/Tetelfelvitel.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace payroll {

bool HaviOsszegu(const Kornyezet& k, const Rekord& rj) {
    if (!rj.SzamHaVan("RJ_OSSZEG") || !RJogcimHonapban(k, rj))
        return false;
    const Rekord* jc = k.Jogcim(rj.Szoveg("RJ_JCKOD"));
    if (!jc)
        return false;
    const int keplet = SzamitasiKeplet(*jc);
    return keplet == 0 || keplet == 8 || ((keplet == 6 || keplet == 7) && rj.Szam("RJ_SZAZ") == 0);
}

namespace {

// The employee's recurring item (code, serial) applying in the month, if there is one.
const Rekord* HonapIsmetlodoja(const Kornyezet& k, std::string_view kod, int sorszam) {
    const Rekord* rj = k.RJogcim(kod, sorszam);
    return rj && RJogcimHonapban(k, *rj) ? rj : nullptr;
}

// What rows of one payment carrying no recurring item of the month take of the code's month's amounts
// (`osszeg`, never below 0: a negative row takes nothing and gives nothing back), shared out over the
// code's items given as an amount: first over those of `elsok` (the items the clerk deleted from the
// payment, in whose place his rows came); else (none given, or one deleted since from the master data
// too and entered again under another serial) over those the payment carries no row of, then the
// others; in serial order, each up to its month's amount less what the payment carries of it; what is
// left over counts on the first.
void KodResztOszt(const Kornyezet& k, std::string_view kod, double osszeg, const std::set<int>& elsok,
                  IsmetlodoOsszegek& sajat) {
    struct Jelolt {
        IsmetlodoKulcs kulcs;
        double havi;
    };
    std::vector<Jelolt> toroltek, nincsSora, vanSora;
    size_t elsokMegvannak = 0;
    for (const Rekord& rj : k.rjogcimek) {
        if (rj.Szoveg("RJ_JCKOD") != kod)
            continue;
        const int sorszam = static_cast<int>(rj.Szam("RJ_SORSZAM"));
        elsokMegvannak += elsok.count(sorszam);
        if (!HaviOsszegu(k, rj))
            continue;
        IsmetlodoKulcs kulcs{std::string(kod), sorszam};
        (elsok.count(sorszam)      ? toroltek
         : sajat.count(kulcs) != 0 ? vanSora
                                   : nincsSora)
            .push_back({std::move(kulcs), rj.Szam("RJ_OSSZEG")});
    }
    // The rows in place of an item given as a percentage are the clerk's own.
    if (toroltek.empty() && !elsok.empty() && elsokMegvannak == elsok.size())
        return;
    std::vector<Jelolt>& jeloltek = toroltek.empty() ? nincsSora : toroltek;
    if (toroltek.empty())
        nincsSora.insert(nincsSora.end(), vanSora.begin(), vanSora.end());
    if (jeloltek.empty() || osszeg <= 0)
        return;
    double marad = osszeg;
    for (const Jelolt& j : jeloltek) {
        if (marad <= 0)
            break;
        double& ebben = sajat[j.kulcs];
        const double resz = std::min(marad, std::max(0.0, j.havi - ebben));
        ebben += resz;
        marad -= resz;
    }
    sajat[jeloltek.front().kulcs] += marad;
}

// What the clerk does of a month carrying more of a recurring item than its amount: the month's latest
// payment carrying some of it (this one, `ebben` being what it carries) recalculated keeps no more than
// the payments dated before it leave of the amount (HaviMaradek), or its row typed over.
std::string TobbletTeendo(const Kornyezet& k, const IsmetlodoKulcs& kulcs, double ebben) {
    const auto masik = k.osszesen.IsmetlodoUtolsoNap.find(kulcs);
    const bool ez =
        Kerek(ebben) > 0 && (masik == k.osszesen.IsmetlodoUtolsoNap.end() || masik->second < k.kifizDat.days);
    const std::string hol =
        ez || masik == k.osszesen.IsmetlodoUtolsoNap.end()
            ? std::string("ennél a kifizetésnél")
            : "a hónap " + common::FormatDate(engine::Date(masik->second)) + ". napi kifizetésénél";
    return "\rHa nem így kéri, " + hol +
           " számolja újra vagy írja át a tételt: újraszámolva a kifizetés a tételből legfeljebb annyit vesz "
           "fel, amennyit a havi összegből a hónap előtte kelt kifizetései meghagynak.";
}

} // namespace

void KifizetesHaviReszei(const Kornyezet& k, std::span<const HaviSor> sorok,
                         const std::set<TetelLista::IsmetlodoKulcs>& toroltek, IsmetlodoOsszegek& ide) {
    IsmetlodoOsszegek sajat;
    // By code: the rows of a recurring item no longer in the master data (entered again under another
    // serial), and the rows the clerk added by hand.
    struct KodSorai {
        std::string_view kod;
        double arva = 0, kezi = 0;
    };
    std::vector<KodSorai> kodonkent;
    for (const HaviSor& s : sorok) {
        if (const Rekord* rj = s.rjSorszam ? HonapIsmetlodoja(k, s.kod, *s.rjSorszam) : nullptr) {
            // A recurring percentage is each payment's own.
            if (HaviOsszegu(k, *rj))
                sajat[{std::string(s.kod), *s.rjSorszam}] += s.osszeg;
            continue;
        }
        if (s.szazalekos)
            continue;
        auto hely = std::find_if(kodonkent.begin(), kodonkent.end(),
                                 [&](const KodSorai& p) { return p.kod == s.kod; });
        if (hely == kodonkent.end())
            hely = kodonkent.insert(kodonkent.end(), {s.kod});
        (s.rjSorszam ? hely->arva : hely->kezi) += s.osszeg;
    }
    // A code without any recurring item needs nothing shared out: most rows of a payment are such.
    for (const KodSorai& ks : kodonkent) {
        if (std::none_of(k.rjogcimek.begin(), k.rjogcimek.end(),
                         [&](const Rekord& rj) { return rj.Szoveg("RJ_JCKOD") == ks.kod; }))
            continue;
        KodResztOszt(k, ks.kod, ks.arva, {}, sajat);
        // A row the clerk added is the month's taking only in place of a recurring row of the code he
        // deleted from the payment (his way of typing another figure for it); beside the item's row, or
        // in a payment the month's amount left none to, it is an item of his own, never a share of the
        // month's amount.
        std::set<int> helyett;
        for (const TetelLista::IsmetlodoKulcs& t : toroltek)
            if (t.kod == ks.kod)
                helyett.insert(t.sorszam);
        if (!helyett.empty())
            KodResztOszt(k, ks.kod, ks.kezi, helyett, sajat);
    }
    for (const auto& [kulcs, osszeg] : sajat)
        ide[kulcs] += osszeg;
}

IsmetlodoOsszegek KifizetesHaviReszei(const Kornyezet& k, const TetelLista& l) {
    std::vector<HaviSor> sorok;
    sorok.reserve(l.Meret());
    for (const Tetel& t : l)
        sorok.push_back({t.SF_JCKOD, t.SF_RJSORSZAM, Szam(t.SF_OSSZEG), Szam(t.SF_SZAZALEK) != 0});
    IsmetlodoOsszegek m;
    KifizetesHaviReszei(k, sorok, l.ToroltIsmetlodok(), m);
    return m;
}

double SajatSorokResze(const Kornyezet& k, const TetelLista& l, std::string_view kod, int rjSorszam) {
    if (l.Keres(kod, rjSorszam))
        return 0;
    // Only a row of the code other than the item's own can carry any of it.
    bool van = false;
    for (const Tetel& t : l)
        if (t.SF_JCKOD == kod) {
            van = true;
            break;
        }
    if (!van)
        return 0;
    const IsmetlodoOsszegek m = KifizetesHaviReszei(k, l);
    const auto hely = m.find({std::string(kod), rjSorszam});
    return hely == m.end() ? 0.0 : hely->second;
}

std::string HaviTobbletUzenet(Kornyezet& k, const TetelLista& l, const Rekord& rj, const std::string& nev) {
    const std::string kod = rj.Szoveg("RJ_JCKOD");
    const IsmetlodoKulcs kulcs{kod, static_cast<int>(rj.Szam("RJ_SORSZAM"))};
    const double havi = Kerek(rj.Szam("RJ_OSSZEG"));
    const auto masok = k.osszesen.OsszIsmetlodo.find(kulcs);
    double honapban = masok == k.osszesen.OsszIsmetlodo.end() ? 0.0 : masok->second;
    // This payment carries of it no more than its rows of the code: the rule is read only when those
    // could take the month beyond the amount.
    double kodSorai = 0;
    for (const Tetel& t : l)
        if (t.SF_JCKOD == kod)
            kodSorai += std::max(0.0, Szam(t.SF_OSSZEG));
    double ebben = 0;
    if (Kerek(honapban + kodSorai) > havi) {
        const IsmetlodoOsszegek m = KifizetesHaviReszei(k, l);
        if (const auto e = m.find(kulcs); e != m.end())
            ebben = e->second;
        honapban += ebben;
    }
    honapban = Kerek(honapban);
    if (honapban <= havi) {
        k.nevezettHaviTobblet.erase(kulcs);
        return {};
    }
    const auto [hely, uj] = k.nevezettHaviTobblet.try_emplace(kulcs, honapban);
    if (!uj && hely->second == honapban)
        return {};
    hely->second = honapban;
    const auto ft = [](double v) { return common::ForintSzoveg(static_cast<int64_t>(v)); };
    return "Figyelem!\rA(z) " + IsmetlodoMegnevezes(k, rj, nev) + " ismétlődő tételének havi összege most " +
           ft(havi) + ", a hónap kifizetéseiben viszont " + ft(honapban) +
           " van belőle: " + ft(honapban - havi) + "-tal több." + TobbletTeendo(k, kulcs, ebben);
}

void HaviTobbletNevezese(Kornyezet& k, const TetelLista& l, const Rekord& rj, const std::string& nev) {
    if (!HaviOsszegu(k, rj))
        return;
    // The code is the company's (HaviOsszegu): its name where the payment holds no item of it.
    const std::string neve = nev.empty() ? k.JogcimKell(rj.Szoveg("RJ_JCKOD")).Szoveg("JC_NEV") : nev;
    if (const std::string u = HaviTobbletUzenet(k, l, rj, neve); !u.empty())
        k.Figyelmeztet(u);
}

void HaviTobbletek(Kornyezet& k, const TetelLista& l) {
    for (const Rekord& rj : k.rjogcimek) {
        const std::string kod = rj.Szoveg("RJ_JCKOD");
        const int sorszam = static_cast<int>(rj.Szam("RJ_SORSZAM"));
        const Tetel* t = l.Keres(kod, sorszam);
        // A typed amount is named beside the program's figure by the recalculation instead, unless the
        // month's other payments carry some of the item too: the month beyond its amount is then not
        // the clerk's figure alone, and what the others carry is told here only.
        const auto masok = k.osszesen.OsszIsmetlodo.find({kod, sorszam});
        if (!t || !Beirt(*t, BeirtMezo::Osszeg) ||
            (masok != k.osszesen.OsszIsmetlodo.end() && Kerek(masok->second) > 0))
            HaviTobbletNevezese(k, l, rj, t ? t->SF_JCNEV : std::string());
    }
}

} // namespace payroll
