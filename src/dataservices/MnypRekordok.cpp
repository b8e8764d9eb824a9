#include "dataservices/MnypRekordok.h"

#include "common/Bankszamla.h"
#include "common/Szoveg.h"

#include <algorithm>
#include <cctype>

namespace dataservices {

namespace {

using files::Igazitas;
constexpr Igazitas B = Igazitas::Balra;
constexpr Igazitas J = Igazitas::Jobbra;

int Hossz(const std::vector<MnypMezo>& mezok) {
    int h = 0;
    for (const MnypMezo& m : mezok)
        h += m.szelesseg;
    return h;
}

bool CsakSzamjegy(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace

const std::vector<MnypMezo>& MnypHaviForgMezok() {
    static const std::vector<MnypMezo> m = {
        {"HF_TAJSZ", 9, "Tajszám", true, J, ' '},
        {"HF_NEV", 40, "Név", false, B, ' '},
        {"HF_AZONTIP", 1, "Azonosító típus", true, J, ' '},
        {"HF_MUNKADOSZ", 11, "Munk. adósz/adóazon", true, J, ' '},
        {"HF_FORGKOD", 2, "Forgalom kód", false, B, ' '},
        {"HF_BEVALLIDOSZ", 6, "Bevallási időszak", true, J, ' '},
        {"HF_JARALAP", 8, "Járulékalap", true, J, ' '},
        {"HF_TAGDIJ", 7, "Tagdíj", true, J, ' '},
        {"HF_MUNKKIEG", 7, "Munkáltatói kieg.", true, J, ' '},
        {"HF_MUNKVALLKIEGSZAZ", 6, "Munkváll. kieg. %", true, J, '0'},
        {"HF_MUNKVALLKIEG", 7, "Munkváll. kieg.", true, J, ' '},
        {"HF_OSSZBEVALL", 7, "Össz. bevallás", true, J, ' '},
        {"HF_ALKMINKEZD", 8, "Jogv. kezd.", true, J, ' '},
        {"HF_ALKMINVEG", 8, "Jogv. vége", true, J, ' '},
        {"HF_ALKMINKOD", 2, "Jogv. kód", true, J, ' '},
        {"HF_ASZOLGDAT", 8, "Adatsz. dátuma", true, J, ' '},
        {"HF_PENZTARKOD", 4, "Péztárkód", true, J, ' '},
        {"HF_UTLEVELSZ", 20, "Útlevélszám", false, B, ' '},
        {"HF_ELTEROADAT", 1, "Eltérő adat", false, B, ' '},
        {"HF_EKHO", 1, "EKHO", false, B, ' '},
    };
    return m;
}

const std::vector<MnypMezo>& MnypFoglOsszMezok() {
    static const std::vector<MnypMezo> m = {
        {"FO_AZONTIP", 1, "Azon. típ.", true, J, ' '},
        {"FO_FOGLADOSZ", 11, "Fogl. adósz/adóazon", true, J, ' '},
        {"FO_PENZFJELZ", 24, "Pénzforgalmi jelzőszám", true, J, ' ', true},
        {"FO_FOGLMEGN", 100, "Foglalkoztató megnevezése", false, B, ' '},
        {"FO_S05", 17, "Nem értelmezett", false, B, ' '},
        {"FO_TERMSZEM", 1, "Term. szem.", false, B, ' '},
        {"FO_IRSZ", 5, "IRSZ", true, J, ' '},
        {"FO_TELEPULES", 30, "Település", false, B, ' '},
        {"FO_CIM", 40, "Cím", false, B, ' '},
        {"FO_KAPCSSZEM", 30, "Kapcsolattartó", false, B, ' '},
        {"FO_KAPCSTEL", 20, "Kapcsolattartó tel.", false, B, ' '},
        {"FO_PENZTARNEV", 100, "Pénztár neve", false, B, ' '},
        {"FO_PENZTARKOD", 4, "Pénztárkód", true, J, ' '},
        {"FO_PENZTARPENZFJ", 24, "Pénztár pénzforg. jelzősz.", true, J, ' ', true},
        {"FO_TAGSZAM", 5, "Tagok száma", true, J, ' '},
        {"FO_S16", 10, "Nem értelmezett", false, B, ' '},
        {"FO_S17", 10, "Nem értelmezett", false, B, ' '},
        {"FO_JARALAP", 10, "Járulékalap", true, J, ' '},
        {"FO_TAGDIJ", 12, "Tagdíj", true, J, ' '},
        {"FO_MUNKVALLKIEG", 10, "Munkváll. kieg.", true, J, ' '},
        {"FO_MUNKKIEG", 10, "Munkáltatói kieg.", true, J, ' '},
        {"FO_MUNKKIEGMERT", 6, "Munk. kieg. mért.", true, J, '0'},
        {"FO_KESPOTL", 10, "Kés. pótl.", true, J, ' '},
        {"FO_BEFIZ", 10, "Befizetendő", true, J, ' '},
        {"FO_VISSZATEROSSZ", 10, "Visszatérítési ig. össz.", true, J, ' '},
        {"FO_VISSZAIGOSSZ", 10, "Visszaigénylendő össz.", true, J, ' '},
        {"FO_BEVALLIDOSZ", 6, "Bevallási idősz.", true, J, ' '},
        {"FO_BEVALLDAT", 8, "Bevallás dátuma", true, J, ' '},
        {"FO_BEVALLTIP", 1, "Bevallás típusa", false, B, ' '},
        {"FO_HFAJLNEV", 12, "3. fájl neve", false, B, ' '},
        {"FO_HFAJLREKORDSZ", 5, "3. fájl rekordsz.", true, J, ' '},
        {"FO_S32", 12, "Nem értelmezett", false, B, ' '},
        {"FO_S33", 5, "Nem értelmezett", false, B, ' '},
        {"FO_BEVALLHATIDO", 2, "Bevallás határidő", true, J, ' '},
        {"FO_KFAJLNEV", 12, "7. fájl neve", false, B, ' '},
        {"FO_BEVALLJELL", 1, "Bevallás jellege", false, B, ' '},
        {"FO_BEVALLFAJT", 1, "bevallás fajtája", false, B, ' '},
        {"FO_KULFMUNKNEV", 100, "Külf. munkáltató neve", false, B, ' '},
        {"FO_KULFMUNKORSZ", 2, "Külf. munkáltató orsz.", false, B, ' '},
        // A foreign postcode may hold letters ("SW1A 1AA"): text, right-aligned as the digits were.
        {"FO_KULFMUNKIRSZ", 10, "Külf. munkáltató IRSZ", false, J, ' '},
        {"FO_KULFMUNKTELEP", 30, "Külf. munkáltató települése", false, B, ' '},
        {"FO_KULFMUNKCIM", 40, "Külf. munkáltató címe", false, B, ' '},
        {"FO_BEVALLTELJADOSZ", 11, "Bevallás telj. adósz.", true, J, ' '},
    };
    return m;
}

std::vector<engine::FieldDef> MnypMezoDefek(const std::vector<MnypMezo>& mezok) {
    std::vector<engine::FieldDef> defek;
    for (const MnypMezo& m : mezok) {
        engine::FieldDef d;
        d.name = m.nev;
        d.type = engine::FieldType::String;
        d.size = m.szelesseg;
        d.displayLabel = m.felirat;
        if (m.szamjegyek)
            d.editMask = std::string(static_cast<std::size_t>(m.szelesseg), '9') + ";0; ";
        defek.push_back(std::move(d));
    }
    return defek;
}

std::string MnypRekord(const std::string& rekordNev, const std::vector<MnypMezo>& mezok,
                       const engine::DataSet& tabla, files::Ertesitesek& ertesitesek) {
    files::FixRekord r(rekordNev, ertesitesek);
    for (const MnypMezo& m : mezok) {
        const std::string ertek = common::Trim(tabla.FieldByName(m.nev).AsString());
        // The rate texts ("01.500") are the only digits-only fields with a point; they stand as text.
        if (m.szamjegyek && m.kitolto != '0') {
            if (!CsakSzamjegy(ertek))
                throw files::RekordHiba(rekordNev + ", " + m.felirat + ": a(z) \"" + ertek +
                                        "\" érték nem csak számjegyekből áll.");
            if (m.bankszamla)
                if (const std::string hiba = common::BankszamlaHiba(ertek); !hiba.empty())
                    throw files::RekordHiba(rekordNev + ", " + m.felirat + ": a(z) \"" + ertek +
                                            "\" bankszámlaszám nem létezik. " + hiba);
            r.Szam(m.felirat, ertek, m.szelesseg, m.kitolto);
        } else {
            r.Szoveg(m.felirat, ertek, m.szelesseg, m.igazitas, m.kitolto);
        }
    }
    return r.Sor(Hossz(mezok));
}

} // namespace dataservices
