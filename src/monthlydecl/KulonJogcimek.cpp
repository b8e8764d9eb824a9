#include "monthlydecl/KulonJogcimek.h"

#include "data/BevallasCellak.h"
#include "monthlydecl/AltalanosSzabaly.h"
#include "monthlydecl/JogviszonyKodok.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace monthlydecl {

namespace {

using K = SzabalyKornyezet;

std::string Cella(int sor, char oszlop) {
    return "S" + std::to_string(sor) + oszlop;
}

bool Kod(const K& k, std::initializer_list<const char*> kodok) {
    for (const char* kod : kodok)
        if (k.tetel.kod == kod)
            return true;
    return false;
}

bool Gyed(const K& k, std::initializer_list<const char*> ertekek) {
    for (const char* e : ertekek)
        if (k.dolgozo.gyedGyesMelletti == e)
            return true;
    return false;
}

void Hozzaad(K& k, const std::string& mezo, const engine::Value& v, bool szabadSor = false) {
    k.lapok.Novel(mezo, szabadSor, 1, Elojel::Hozzaad, ErtekFajta::Szam, v);
}

void Beir(K& k, const std::string& mezo, const engine::Value& v, bool szabadSor = false) {
    k.lapok.Novel(mezo, szabadSor, 1, Elojel::Csere, ErtekFajta::Szoveg, v);
}

// Rule 2: an item with a contribution code is a line of the insured periods (sheet 08); child care
// fee "205" and allowance "210" are such a line only when the employee does not work beside them.
bool BiztositasiSor(const K& k) {
    const std::string& kod = k.tetel.kod;
    return (k.tetel.jarulKod > "00" && kod != "205" && kod != "210") ||
           (kod == "205" && !Gyed(k, {"1", "3"})) || (kod == "210" && !Gyed(k, {"2", "3"}));
}

void BiztositasiSorIras(K& k) {
    const int r = BlokkSor(k.lapok, 526, 538, 'B');
    Beir(k, Cella(r, 'A'), engine::Value(k.tetel.jarulKod), true);
    Beir(k, Cella(r, 'B'), k.tetel.tol, true);
    Beir(k, Cella(r, 'C'), k.tetel.ig, true);
}

// Rule 11: a day of simplified employment is a line of sheet 13 with its period and its days.
void EfoSor(K& k) {
    const engine::Date tol = k.tetel.tol.AsDate();
    const engine::Date ig = k.tetel.ig.AsDate();
    if (tol > ig) {
        // A line with a negative day count would be refused by the authority: the clerk corrects
        // the item's dates and runs again.
        k.uzenetek.push_back("A \"" + k.dolgozo.torzsszam + "\" törzsszámú dolgozó " + k.tetel.kod +
                             " jogcímű tételének kezdete (" + k.tetel.tol.AsString() +
                             ") későbbi, mint a vége (" + k.tetel.ig.AsString() +
                             "), ezért nem került az 1508-13 lapra!");
        return;
    }
    const int r = BlokkSor(k.lapok, 700, 715, 'B');
    k.lapok.Novel(Cella(r, 'A'), true, 1, Elojel::Csere, ErtekFajta::Szoveg, k.dolgozo.fogljell);
    Beir(k, Cella(r, 'B'), k.tetel.tol, true);
    Beir(k, Cella(r, 'C'), k.tetel.ig, true);
    k.lapok.Novel(Cella(r, 'D'), true, 1, Elojel::Csere, ErtekFajta::Szam,
                  engine::Value(ig.days - tol.days + 1));
    Hozzaad(k, Cella(r, 'E'), k.tetel.osszeg, true);
}

} // namespace

int BlokkSor(const MabLapok& lapok, int elso, int utolso, char oszlop) {
    const data::BevallasCella* c = data::FindBevallasCella(Cella(elso, oszlop));
    if (!c)
        throw std::logic_error("A(z) " + Cella(elso, oszlop) + " nem a bevallás mezője.");
    int sor = elso;
    while (sor < utolso) {
        const engine::Value* v = lapok.ElsoLapon(c->tabla, Cella(sor, oszlop));
        if (!v || UresErtek(*v))
            break;
        ++sor;
    }
    return sor;
}

const std::vector<KulonSzabaly>& KulonSzabalyok() {
    // clang-format off
    static const std::vector<KulonSzabaly> v = {
        {"155, 155A",
         [](const K& k) { return Kod(k, {"155", "155A"}); },
         [](K& k) { Hozzaad(k, "S465A", k.tetel.adoalap); },
         Elhelyez::Igen},
        {"járulékkód > 00, 205, 210",
         BiztositasiSor,
         BiztositasiSorIras,
         Elhelyez::Mellek},
        {"205 GYED mellett",
         [](const K& k) { return Gyed(k, {"1", "3"}) && k.tetel.kod == "205"; },
         [](K& k) { Beir(k, "S544B", k.tetel.tol, true); Beir(k, "S544C", k.tetel.ig, true); },
         Elhelyez::Mellek},
        {"210 GYES mellett",
         [](const K& k) { return Gyed(k, {"2", "3"}) && k.tetel.kod == "210"; },
         [](K& k) { Beir(k, "S545B", k.tetel.tol, true); Beir(k, "S545C", k.tetel.ig, true); },
         Elhelyez::Mellek},
        {"136, 138",
         [](const K& k) { return Kod(k, {"136", "138"}); },
         [](K& k) {
             k.ujLap = true;
             for (const char* m : {"L08_BIZTOL", "L09_BIZTOL"})
                 Beir(k, m, k.tetel.tol, true);
             for (const char* m : {"L08_BIZIG", "L09_BIZIG"})
                 Beir(k, m, k.tetel.ig, true);
         },
         Elhelyez::Mellek},
        // The pension base of one who pays the contribution is the base the payroll charged it on:
        // the pension item's, beside its amount (AltalanosSzabaly.h). The liable items' own bases
        // would leave out what an entrepreneur member's floor added, and the EVA share.
        {"nyugdíjjárulék-köteles, járulékot nem fizető",
         [](const K& k) { return k.tetel.nyjKot == "I" && !k.dolgozo.nyugdijJarulekos; },
         [](K& k) { Hozzaad(k, "S574C", k.tetel.jaralap, k.ujLap); },
         Elhelyez::Mellek},
        {"147, 195 nulla összeggel",
         [](const K& k) {
             return Kod(k, {"147", "195"}) && NullasJarulekLap(k.dolgozo.alkminAdatsz) && k.tetel.osszeg.AsFloat() == 0;
         },
         [](K& k) { Beir(k, "L09_NEMURESLAP", engine::Value("I")); },
         Elhelyez::Mellek},
        {"334, 334A, 334B",
         [](const K& k) { return Kod(k, {"334", "334A", "334B"}); },
         [](K& k) {
             const std::string& kod = k.tetel.kod;
             Hozzaad(k, kod == "334" ? "L09_BERKIVJUT" : kod == "334A" ? "L09_BKJEHO" : "L09_BKJEHOKEDV",
                     k.tetel.osszeg);
         },
         Elhelyez::Igen},
        {"351",
         [](const K& k) { return k.tetel.kod == "351"; },
         [](K& k) {
             Hozzaad(k, "L09_SZAKKEPZESIALAP", k.tetel.jaralap);
             Hozzaad(k, "L09_SZAKKEPZESI", k.tetel.osszeg);
         },
         Elhelyez::Igen},
        {"327P",
         [](const K& k) { return k.tetel.kod == "327P"; },
         [](K& k) {
             if (k.tetel.osszeg.IsNull())
                 return;
             // Both taken as single-precision values, as the item's amount field holds them.
             const float osszeg = static_cast<float>(k.tetel.osszeg.AsFloat());
             const float plafon = static_cast<float>(k.p61());
             Hozzaad(k, "S662A", engine::Value(static_cast<double>(std::min(osszeg, plafon))));
         },
         Elhelyez::Igen},
        {"281A",
         [](const K& k) { return k.tetel.kod == "281A" && !k.tetel.tol.IsNull() && !k.tetel.ig.IsNull(); },
         EfoSor,
         Elhelyez::Igen},
        {"281B",
         [](const K& k) { return k.tetel.kod == "281B" && !k.tetel.osszeg.IsNull(); },
         [](K& k) { Hozzaad(k, Cella(BlokkSor(k.lapok, 700, 715, 'F'), 'F'), k.tetel.osszeg, true); },
         Elhelyez::Igen},
        {"315",
         [](const K& k) { return k.tetel.kod == "315"; },
         [](K& k) { k.lapok.Novel("S400B", false, 1, Elojel::Levon, ErtekFajta::Szam, k.tetel.osszeg); },
         Elhelyez::Igen},
    };
    // clang-format on
    return v;
}

bool KulonSzabalyokAlkalmazasa(SzabalyKornyezet& k) {
    bool elhelyezve = false;
    for (const KulonSzabaly& s : KulonSzabalyok())
        if (s.feltetel(k)) {
            const int64_t irasok = k.lapok.Irasok();
            s.hatas(k);
            elhelyezve |= s.elhelyez == Elhelyez::Igen && k.lapok.Irasok() != irasok;
        }
    return elhelyezve;
}

bool TetelElhelyezese(SzabalyKornyezet& k) {
    const bool kulon = KulonSzabalyokAlkalmazasa(k);
    const bool altalanos = AltalanosSzabaly(k.lapok, k.tetel, k.ujLap);
    return kulon || altalanos;
}

} // namespace monthlydecl
