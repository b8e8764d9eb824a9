#include "dataservices/PenztarValLista.h"
#include "data/MunkaTabla.h"

#include "common/CodePage.h"
#include "common/Szoveg.h"
#include "data/Feltetelek.h"
#include "data/TableDefs.h"
#include "dataservices/ListaToltes.h"
#include "dataservices/PenztarAdatok.h"
#include "engine/Names.h"
#include "engine/Query.h"
#include "engine/Table.h"

#include <cctype>
#include <utility>

namespace dataservices {

namespace {

struct Oszlop {
    const char* nev;
    int szelesseg;
};

const Oszlop kOszlopok[] = {
    {"DOLGOZO_KOD", 11},     {"01_CEGNEV", 60},       {"02_CEGADOAZON", 11}, {"03_CEGKSH", 20},
    {"04_CEGIRSZ", 4},       {"04_CEGTELEPULES", 30}, {"04_CEGUTCA", 30},    {"05_CEGADATSZNEV", 30},
    {"06_CEGADATSZTEL", 20}, {"07_ADATSZTIP", 1},     {"08_DOLGNEV", 30},    {"09_ANYJANEV", 30},
    {"10_TAJSZ", 9},         {"11_UTLEVELSZ", 20},    {"12_SZULDAT", 10},    {"13_SZULHELY", 20},
    {"14_NEME", 1},          {"15_ALLAMP", 1},        {"16_IRSZ", 4},        {"16_TELEPULES", 30},
    {"16_KOZTER", 30},       {"16_KOZTERJEL", 20},    {"16_HAZSZ", 10},      {"16_EPULET", 10},
    {"16_LEPCSOHAZ", 10},    {"16_EMELET", 10},       {"16_AJTO", 10},       {"17_MNYPBEDAT", 10},
    {"18_JOGCIMKOD", 2},     {"19_MNYPNEV", 40},      {"20_MNYP", 4},
};

} // namespace

std::unique_ptr<data::MunkaTabla> PenztarValTablaLetrehoz(engine::Database& db) {
    std::vector<engine::FieldDef> mezok;
    for (const Oszlop& o : kOszlopok)
        mezok.push_back(data::MunkaTablaSzoveg(o.nev, o.szelesseg));
    return data::MunkaTabla::Letrehoz(db, kPenztarValTabla, std::move(mezok), {"DOLGOZO_KOD"});
}

bool PenztarValFeltolt(engine::Database& db, const std::string& cegKod, const PenztarValFeltetelek& f,
                       const data::MunkaTabla& tabla, const std::function<void(int, int)>& folyamat) {
    ListaToltes toltes(db, tabla, folyamat);
    MnypSor ceg;
    data::Feltetelek v("v");
    const auto lekerdezes = [&](engine::Query& q) {
        ceg = MnypEgySor(db, "SELECT * FROM Cegek WHERE CG_KOD = ?", {engine::Value(cegKod)});
        v.Tartomany("d.DG_TORZSSZAM", f.dolgozoTol, f.dolgozoIg)
            .Tartomany("d.DG_MHKOD", f.munkahelyTol, f.munkahelyIg);
        q.SetSQL("SELECT d.*, n.NP_NEV AS PenztarNev FROM " +
                 engine::QuoteTableName(data::CegTablaNev("Dolgozo", cegKod)) +
                 " d LEFT JOIN NyugP n ON n.NP_KOD = d.DG_MNYP" + v.Where() +
                 " AND d.DG_MNYP IS NOT NULL AND TRIM(d.DG_MNYP) <> '' ORDER BY d.DG_TORZSSZAM");
        v.Kot(q);
    };
    return toltes.Futtat(lekerdezes, [&](engine::Query& q, engine::Table& w) {
        auto dg = [&](const char* mezo) {
            const engine::Field& m = q.FieldByName(mezo);
            return m.IsNull() ? std::string() : m.AsString();
        };
        for (q.First(); !q.Eof(); q.Next()) {
            std::string allamp = common::Trim(dg("DG_ALLAMP"));
            for (char& c : allamp)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const std::pair<const char*, std::string> ertekek[] = {
                {"DOLGOZO_KOD", dg("DG_TORZSSZAM")},
                {"01_CEGNEV", MnypSzoveg(ceg, "CG_NEV")},
                {"02_CEGADOAZON", MnypSzoveg(ceg, "CG_ADOSZAM")},
                {"03_CEGKSH", MnypSzoveg(ceg, "CG_KSH")},
                {"04_CEGIRSZ", MnypSzoveg(ceg, "CG_IRSZ")},
                {"04_CEGTELEPULES", MnypSzoveg(ceg, "CG_VAROS")},
                {"04_CEGUTCA", MnypCim(ceg, "CG_")},
                {"05_CEGADATSZNEV", MnypSzoveg(ceg, "CG_ASZOLG")},
                {"06_CEGADATSZTEL", MnypSzoveg(ceg, "CG_ASZOLGTEL")},
                {"07_ADATSZTIP", f.javito ? "X" : ""},
                {"08_DOLGNEV", dg("DG_NEV")},
                {"09_ANYJANEV", dg("DG_ANYJANEV")},
                {"10_TAJSZ", dg("DG_TAJSZ")},
                {"11_UTLEVELSZ", ""},
                {"12_SZULDAT", MnypDatumSzoveg(dg("DG_SZULDAT"))},
                {"13_SZULHELY", dg("DG_SZULHELY")},
                {"14_NEME", dg("DG_NEM")},
                {"15_ALLAMP", allamp.empty() || allamp == "HUN" ? "M" : "K"},
                {"16_IRSZ", dg("DG_IRSZ")},
                {"16_TELEPULES", dg("DG_VAROS")},
                {"16_KOZTER", dg("DG_KOZTER")},
                {"16_KOZTERJEL", dg("DG_KOZTERJEL")},
                {"16_HAZSZ", dg("DG_HAZSZ")},
                {"16_EPULET", dg("DG_EPULET")},
                {"16_LEPCSOHAZ", dg("DG_LEPCSOHAZ")},
                {"16_EMELET", dg("DG_EMELET")},
                {"16_AJTO", dg("DG_AJTO")},
                {"17_MNYPBEDAT", MnypDatumSzoveg(dg("DG_MNYPBEDAT"))},
                {"18_JOGCIMKOD", ""},
                {"19_MNYPNEV", dg("PenztarNev")},
                {"20_MNYP", dg("DG_MNYP")},
            };
            w.Append();
            for (size_t i = 0; i < std::size(kOszlopok); ++i)
                w.FieldByName(ertekek[i].first)
                    .SetAsString(
                        common::Utf8Left(ertekek[i].second, static_cast<size_t>(kOszlopok[i].szelesseg)));
            w.Post();
            toltes.Lepes();
        }
    });
}

} // namespace dataservices
