#include "data/BevallasCellak.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace data {

namespace {

// A sheet as the printed form describes it, in a compact notation read once at start:
//   cells:    "rows:columns; rows:columns; ..."
//             rows    "360,363,400-402"
//             columns "A,B,C" or "A-G"; a column may carry its kind in brackets: (t2) text of 2,
//                     (d) date, (n) number, (f4) an occupation code (FEOR) of 4 digits, the rule
//                     its field declares (data/tables/FieldBuilder.h), followed by "/" and the offered
//                     values separated by "|" ("(t1/ |I|N)", "(n/-1|0|1)"); a bare column is a
//                     number
//   sections: "rows:letter; ..." the section letter of the cells' identifiers
//   zero:     the cells written even when 0
//   special:  "cell=code; ..." cells whose identifier ends in a special code
struct Leiras {
    const char* tabla;
    const char* felirat;
    bool munkaltatoi;
    const char* lapKod;
    const char* szakaszok;
    const char* cellak;
    const char* nullak;
    const char* kulonok;
};

const Leiras kLeirasok[] = {
    {"MAB04", "1508-04", false, "0B", "360-375:C; 400-403:D",
     "360,363,364,371,374,375:D; 361,362,365,366:A(t1),B,C,D; 367,368:B,C,D; 369,370:A,B,C,D; "
     "372,373:A(t1),D; 400-402:B; 403:A(t1)",
     "S361C S361D S362C S362D S365C S365D S366C S366D S369C S369D S370C S370D S374D S400B S401B", ""},
    {"MAB05", "1508-05", false, "0C", "420-428:C; 439-443:D; 445-446:E",
     "420-422:B; 423,426,427,428:B,C,D,E; 424,425:B,D,E; 439:A(t1); 440,441,442,445,446:C; 443:A,C", "", ""},
    {"MAB06", "1508-06", false, "0D", "450-465:C; 466-469:D; 471-474:E; 477-478:F; 479:G",
     "450:A(d); 451-454,456-460,462,463,465,477,478,479:A; 455:A-G(t1); 461:A,B; 464:A-K; 466-469:C; "
     "471,473,474:D; 472:A(t1),B,C,D",
     "", "S461B=50000A"},
    {"MAB07", "1508-07", false, "0E", "491-494:C; 495-498:D; 499-504:E",
     "491,492,495,496,500,503:A; 493,494,497,498,499,501,502,504:B", "", ""},
    {"MAB08", "1508-08", false, "0F", "520-545:D",
     "520:A(f4),B(d),C(d); 521,522:A(t4),B(d),C(d); 523-538:A(t2),B(d),C(d); 539,540:A(t5),B(d),C(d); "
     "541:B(t4); 542:B(t3); "
     "543:B(d); 544,545:B(d),C(d)",
     "", ""},
    {"MAB09", "1508-09", false, "0G", "555-579:D; 585-586:E",
     "555:A,C; 556,558-564,566-568,570-572,574-576,578,579,585,586:C; 557,565,569,573,577:A(t1),C",
     "S562C S567C S570C S571C S574C S577C S578C S579C", ""},
    {"MAB09a", "1508-09-01", false, "0H", "598-612:D", "598-602,604,605,612:C; 603:A(t1),C", "S605C", ""},
    {"MAB10", "1508-10", false, "0I", "620-626:D", "620-623:A,C; 624-626:C", "", ""},
    {"MAB11", "1508-11", false, "0J", "635-645:D; 650-654:E; 659-668:F",
     "635,650,660:A(d),C(d); 636,637,659,665,668:C; 638-645,651-654,661-664:A,C", "S642C S645A S645C S664A",
     ""},
    {"MAB12", "1508-12", false, "0K", "670-682:D", "670:A(d),C(d); 671,672:C; 673-682:A,C",
     "S678C S682A S682C", ""},
    {"MAB13", "1508-13", false, "0L", "700-716:D", "700-715:A(t2),B(d),C(d),D(t2),E,F,G(t1/ |I|N); 716:E,F",
     "", ""},
    {"MABOSZ01", "1508-01-01", true, "0B", "1-17:C; 20-21:D", "1-11,13-16:C; 12,17:A,C; 20:A(t1/|X); 21:B,C",
     "S21B", ""},
    {"MABOSZ01b", "1508-01-02", true, "0C", "30-42:C", "30:A(t1/|1|2); 31-35:C; 36-41:A,C; 42:C,D(n/-1|0|1)",
     "S34C S42C", "S40A=50000A; S40C=50001A"},
    {"MABOSZ02", "1508-02-01", true, "0D", "70-92:C", "70-75,80-92:C; 76,77:C,D,E(n/-1|0|1)", "S76D S77D",
     ""},
    {"MABOSZ02b", "1508-02-02", true, "0E", "93-123:C",
     "93-98,100,101,102,112,113,114,120,121,122:C; 99,103,104,105,111,115,123:C,D,E(n/-1|0|1)",
     "S99D S103D S104D S105D S111D S115D S123D", ""},
    {"MABOSZ02c", "1508-02-03", true, "0F", "124-130:C; 140-143:D",
     "124-127:C,D,E(n/-1|0|1); 128,129,130:C; 140,141,142:B; 143:B,C", "S124D S125D S126D S127D S143C", ""},
};

std::string Trimmed(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return {};
    size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        out.emplace_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos)
            return out;
        start = p + 1;
    }
}

// "360,363,400-402" -> 360, 363, 400, 401, 402
std::vector<int> Sorok(std::string_view s) {
    std::vector<int> out;
    for (const std::string& r : Split(s, ',')) {
        const std::string t = Trimmed(r);
        const size_t d = t.find('-');
        const int tol = std::stoi(t.substr(0, d));
        const int ig = d == std::string::npos ? tol : std::stoi(t.substr(d + 1));
        for (int i = tol; i <= ig; ++i)
            out.push_back(i);
    }
    return out;
}

struct Oszlop {
    char betu;
    CellaFajta fajta = CellaFajta::Szam;
    int szelesseg = 0;
    std::vector<std::string> ertekek;
    bool feor = false;
};

// "A-G(t1)" or "G(t1/ |I|N)" or "B" -> its columns with their kind
std::vector<Oszlop> Oszlopok(std::string_view s) {
    std::vector<Oszlop> out;
    // Split on commas outside brackets: a value list never holds a comma, but keep it robust.
    std::vector<std::string> elemek;
    std::string cur;
    int melyseg = 0;
    for (char c : s) {
        if (c == '(')
            ++melyseg;
        if (c == ')')
            --melyseg;
        if (c == ',' && melyseg == 0) {
            elemek.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    elemek.push_back(cur);
    for (const std::string& e0 : elemek) {
        const std::string e = Trimmed(e0);
        Oszlop minta{e.at(0)};
        const size_t zj = e.find('(');
        if (zj != std::string::npos) {
            std::string belul = e.substr(zj + 1, e.rfind(')') - zj - 1);
            const size_t per = belul.find('/');
            if (per != std::string::npos) {
                minta.ertekek = Split(std::string_view(belul).substr(per + 1), '|');
                belul.resize(per);
            }
            if (belul[0] == 'f') {
                minta.fajta = CellaFajta::Szoveg;
                minta.szelesseg = std::stoi(belul.substr(1));
                minta.feor = true;
            } else if (belul[0] == 't') {
                minta.fajta = CellaFajta::Szoveg;
                minta.szelesseg = std::stoi(belul.substr(1));
            } else if (belul[0] == 'd') {
                minta.fajta = CellaFajta::Datum;
            }
        }
        const char utolso = (e.size() >= 3 && e[1] == '-') ? e[2] : e[0];
        for (char c = e[0]; c <= utolso; ++c) {
            Oszlop o = minta;
            o.betu = c;
            out.push_back(o);
        }
    }
    return out;
}

char Szakasz(const Leiras& l, int sor) {
    for (const std::string& sz : Split(l.szakaszok, ';')) {
        const size_t k = sz.find(':');
        for (int r : Sorok(std::string_view(sz).substr(0, k)))
            if (r == sor)
                return Trimmed(std::string_view(sz).substr(k + 1)).at(0);
    }
    return 0;
}

std::vector<BevallasCella> Felepit() {
    std::vector<BevallasCella> all;
    for (const Leiras& l : kLeirasok) {
        std::vector<BevallasCella> lap;
        for (const std::string& csoport : Split(l.cellak, ';')) {
            const size_t k = csoport.find(':');
            const std::vector<Oszlop> oszlopok = Oszlopok(std::string_view(csoport).substr(k + 1));
            for (int sor : Sorok(std::string_view(csoport).substr(0, k)))
                for (const Oszlop& o : oszlopok) {
                    BevallasCella c;
                    c.tabla = l.tabla;
                    c.sor = sor;
                    c.oszlop = o.betu;
                    c.fajta = o.fajta;
                    c.szelesseg = o.szelesseg;
                    c.ertekek = o.ertekek;
                    c.feor = o.feor;
                    c.lapKod = l.lapKod;
                    c.szakasz = Szakasz(l, sor);
                    lap.push_back(std::move(c));
                }
        }
        std::sort(lap.begin(), lap.end(), [](const BevallasCella& a, const BevallasCella& b) {
            return a.sor != b.sor ? a.sor < b.sor : a.oszlop < b.oszlop;
        });
        auto keres = [&](const std::string& nev) -> BevallasCella& {
            for (BevallasCella& c : lap)
                if (c.Nev() == nev)
                    return c;
            throw std::logic_error("A bevallás cellakatalógusában nincs ilyen cella: " + nev);
        };
        for (const std::string& n : Split(l.nullak, ' '))
            if (!n.empty())
                keres(n).nullaIsIrando = true;
        for (const std::string& kk : Split(l.kulonok, ';')) {
            const std::string t = Trimmed(kk);
            if (t.empty())
                continue;
            const size_t e = t.find('=');
            keres(t.substr(0, e)).kulonKod = t.substr(e + 1);
        }
        for (BevallasCella& c : lap)
            all.push_back(std::move(c));
    }
    return all;
}

} // namespace

std::string BevallasCella::Nev() const {
    return "S" + std::to_string(sor) + oszlop;
}

const std::vector<BevallasLap>& BevallasLapok() {
    static const std::vector<BevallasLap> lapok = [] {
        std::vector<BevallasLap> v;
        for (const Leiras& l : kLeirasok)
            v.push_back({l.tabla, l.felirat, l.munkaltatoi, l.lapKod});
        return v;
    }();
    return lapok;
}

const BevallasLap* FindBevallasLap(std::string_view tabla) {
    for (const BevallasLap& l : BevallasLapok())
        if (l.tabla == tabla)
            return &l;
    return nullptr;
}

const std::vector<BevallasCella>& BevallasCellak() {
    static const std::vector<BevallasCella> cellak = Felepit();
    return cellak;
}

std::vector<const BevallasCella*> LapCellai(std::string_view tabla) {
    std::vector<const BevallasCella*> out;
    for (const BevallasCella& c : BevallasCellak())
        if (c.tabla == tabla)
            out.push_back(&c);
    return out;
}

const BevallasCella* FindBevallasCella(std::string_view tabla, std::string_view nev) {
    for (const BevallasCella& c : BevallasCellak())
        if (c.tabla == tabla && c.Nev() == nev)
            return &c;
    return nullptr;
}

const BevallasCella* FindBevallasCella(std::string_view nev) {
    for (const BevallasCella& c : BevallasCellak())
        if (c.Nev() == nev)
            return &c;
    return nullptr;
}

int CellaSor(std::string_view nev) {
    if (nev.empty())
        throw std::invalid_argument("Üres mezőnév!");
    if (nev[0] != 'S')
        throw std::invalid_argument("A mező neve nem \"S\" betűvel kezdődik!");
    const std::string_view kozep = nev.size() >= 2 ? nev.substr(1, nev.size() - 2) : std::string_view();
    if (kozep.empty() ||
        !std::all_of(kozep.begin(), kozep.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw std::invalid_argument("A mező nevében nem szám áll a sor helyén: " + std::string(nev));
    return std::stoi(std::string(kozep));
}

const std::vector<std::string>& BevallasJellegek() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> j = {"E", "O"};
        for (int i = 1; i <= 9; ++i)
            j.push_back("O" + std::to_string(i));
        j.push_back("H");
        for (int i = 1; i <= 9; ++i)
            j.push_back("H" + std::to_string(i));
        return j;
    }();
    return v;
}

} // namespace data
