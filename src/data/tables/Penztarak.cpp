// The in-memory tables of the pension funds' data services: the rows the windows collect, the clerk
// corrects in their grids and the files are written from. Nothing of them is stored; the fields are
// declared here so that a grid cell and the file writer read one rule.
#include "common/MezoSzabaly.h"
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

#include <cmath>
#include <limits>
#include <string>

namespace data::tables {

namespace {

// A figure of a fund's file: whole forints (or a count), never below nothing, as many digits as its
// place in the record holds. The files take no sign: a correction is made by the fund, not by a
// negative line.
F Osszeg(const char* nev, int jegyek, const char* felirat) {
    return F::Num(nev).Label(felirat).Range(common::ErtekHatar{0, std::pow(10.0, jegyek) - 1, true});
}

// A rate of the private fund's record: a percentage written with three decimals ("01.500").
F Szazalek(const char* nev, const char* felirat) {
    return F::Num(nev).Label(felirat).Range(0, 99.999);
}

// A text of digits, as many as its place holds. The employer's identifier ("adósz/adóazon") is a
// tax number, or a private employer's ten-digit tax identifier: the file writer checks it as the
// one its length says (dataservices/MnypRekordok.h).
F Jegyek(const char* nev, int jegyek, const char* felirat) {
    std::string maszk(static_cast<std::size_t>(jegyek), '9');
    maszk.append(";0; ");
    return F::Text(nev, jegyek).Label(felirat).Mask(maszk);
}

} // namespace

const engine::TableDef& OnypDef() {
    static const engine::TableDef def = [] {
        constexpr double kInt32 = std::numeric_limits<int32_t>::max();
        engine::TableDef t;
        t.name = "mdONYP";
        t.fields = {
            F::Text("ON_DGTORZSSZAM", 11).Label("Törzsszám"),
            F::Text("ON_DGNEV", 30).Label("Név"),
            F::Text("ON_ADOAZ", 11)
                .Label("Adóazonosító")
                .Mask("99999999999;0; ")
                .Check(engine::Azonosito::Adoazonosito),
            F::Int("ON_TAGDIJ").Label("Tagdíj").Range(0, kInt32),
            F::Int("ON_MUNKJ").Label("Munkáltatói hozzájárulás").Range(0, kInt32),
            // The fourth amount has no title of its own in the fund's layout: it is named by its
            // place in the file's line.
            F::Int("ON_04").Label("4. összeg").Range(0, kInt32),
            F::Int("ON_MUNKRTAM").Label("Munkáltatói rendsz. tám.").Range(0, kInt32),
        };
        return t;
    }();
    return def;
}

const engine::TableDef& MnypHaviForgDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "mdHaviForg";
        t.fields = {
            Jegyek("HF_TAJSZ", 9, "Tajszám").Check(engine::Azonosito::Taj),
            F::Text("HF_NEV", 40).Label("Név"),
            Jegyek("HF_AZONTIP", 1, "Azonosító típus"),
            Jegyek("HF_MUNKADOSZ", 11, "Munk. adósz/adóazon"),
            F::Text("HF_FORGKOD", 2).Label("Forgalom kód"),
            Jegyek("HF_BEVALLIDOSZ", 6, "Bevallási időszak"),
            Osszeg("HF_JARALAP", 8, "Járulékalap"),
            Osszeg("HF_TAGDIJ", 7, "Tagdíj"),
            Osszeg("HF_MUNKKIEG", 7, "Munkáltatói kieg."),
            Szazalek("HF_MUNKVALLKIEGSZAZ", "Munkváll. kieg. %"),
            Osszeg("HF_MUNKVALLKIEG", 7, "Munkváll. kieg."),
            Osszeg("HF_OSSZBEVALL", 7, "Össz. bevallás"),
            Jegyek("HF_ALKMINKEZD", 8, "Jogv. kezd."),
            Jegyek("HF_ALKMINVEG", 8, "Jogv. vége"),
            Jegyek("HF_ALKMINKOD", 2, "Jogv. kód"),
            Jegyek("HF_ASZOLGDAT", 8, "Adatsz. dátuma"),
            Jegyek("HF_PENZTARKOD", 4, "Pénztárkód"),
            F::Text("HF_UTLEVELSZ", 20).Label("Útlevélszám"),
            F::Text("HF_ELTEROADAT", 1).Label("Eltérő adat"),
            F::Text("HF_EKHO", 1).Label("EKHO"),
        };
        return t;
    }();
    return def;
}

const engine::TableDef& MnypFoglOsszDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "mdFoglOssz";
        t.fields = {
            Jegyek("FO_AZONTIP", 1, "Azon. típ."),
            Jegyek("FO_FOGLADOSZ", 11, "Fogl. adósz/adóazon"),
            Jegyek("FO_PENZFJELZ", 24, "Pénzforgalmi jelzőszám").Check(engine::Azonosito::Bankszamla),
            F::Text("FO_FOGLMEGN", 100).Label("Foglalkoztató megnevezése"),
            F::Text("FO_S05", 17).Label("Nem értelmezett"),
            F::Text("FO_TERMSZEM", 1).Label("Term. szem."),
            Jegyek("FO_IRSZ", 5, "IRSZ"),
            F::Text("FO_TELEPULES", 30).Label("Település"),
            F::Text("FO_CIM", 40).Label("Cím"),
            F::Text("FO_KAPCSSZEM", 30).Label("Kapcsolattartó"),
            F::Text("FO_KAPCSTEL", 20).Label("Kapcsolattartó tel."),
            F::Text("FO_PENZTARNEV", 100).Label("Pénztár neve"),
            Jegyek("FO_PENZTARKOD", 4, "Pénztárkód"),
            Jegyek("FO_PENZTARPENZFJ", 24, "Pénztár pénzforg. jelzősz.").Check(engine::Azonosito::Bankszamla),
            Osszeg("FO_TAGSZAM", 5, "Tagok száma"),
            F::Text("FO_S16", 10).Label("Nem értelmezett"),
            F::Text("FO_S17", 10).Label("Nem értelmezett"),
            Osszeg("FO_JARALAP", 10, "Járulékalap"),
            Osszeg("FO_TAGDIJ", 12, "Tagdíj"),
            Osszeg("FO_MUNKVALLKIEG", 10, "Munkváll. kieg."),
            Osszeg("FO_MUNKKIEG", 10, "Munkáltatói kieg."),
            Szazalek("FO_MUNKKIEGMERT", "Munk. kieg. mért."),
            Osszeg("FO_KESPOTL", 10, "Kés. pótl."),
            Osszeg("FO_BEFIZ", 10, "Befizetendő"),
            Osszeg("FO_VISSZATEROSSZ", 10, "Visszatérítési ig. össz."),
            Osszeg("FO_VISSZAIGOSSZ", 10, "Visszaigénylendő össz."),
            Jegyek("FO_BEVALLIDOSZ", 6, "Bevallási idősz."),
            Jegyek("FO_BEVALLDAT", 8, "Bevallás dátuma"),
            F::Text("FO_BEVALLTIP", 1).Label("Bevallás típusa"),
            F::Text("FO_HFAJLNEV", 12).Label("3. fájl neve"),
            Osszeg("FO_HFAJLREKORDSZ", 5, "3. fájl rekordsz."),
            F::Text("FO_S32", 12).Label("Nem értelmezett"),
            F::Text("FO_S33", 5).Label("Nem értelmezett"),
            Jegyek("FO_BEVALLHATIDO", 2, "Bevallás határidő"),
            F::Text("FO_KFAJLNEV", 12).Label("7. fájl neve"),
            F::Text("FO_BEVALLJELL", 1).Label("Bevallás jellege"),
            F::Text("FO_BEVALLFAJT", 1).Label("bevallás fajtája"),
            F::Text("FO_KULFMUNKNEV", 100).Label("Külf. munkáltató neve"),
            F::Text("FO_KULFMUNKORSZ", 2).Label("Külf. munkáltató orsz."),
            // A foreign postcode may hold letters ("SW1A 1AA").
            F::Text("FO_KULFMUNKIRSZ", 10).Label("Külf. munkáltató IRSZ"),
            F::Text("FO_KULFMUNKTELEP", 30).Label("Külf. munkáltató települése"),
            F::Text("FO_KULFMUNKCIM", 40).Label("Külf. munkáltató címe"),
            Jegyek("FO_BEVALLTELJADOSZ", 11, "Bevallás telj. adósz."),
        };
        return t;
    }();
    return def;
}

} // namespace data::tables
