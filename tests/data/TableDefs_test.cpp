#include "common/MezoSzabaly.h"
#include "data/TableDefs.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using engine::FieldType;

namespace {

const engine::FieldDef* FindField(const engine::TableDef& t, const std::string& name) {
    for (const auto& f : t.fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

} // namespace

TEST(TableDefs, FieldCountsMatchTheTableDescriptions) {
    // The payroll item's 52 with its two marks of year version 8 (SF_BEIRT, SF_TOROLTRJ).
    const std::pair<const char*, int> expected[] = {
        {"Cegek", 70},  {"Ertekkeszlet", 6}, {"KifHely", 7},   {"MHely", 10},
        {"Naptar", 14}, {"NyugP", 15},       {"Dolgozo", 201}, {"DolgRegi", 202},
        {"Jogcim", 82}, {"RJogcim", 39},     {"Szamfejt", 54}, {"FEOR", 2},
        {"Utal", 18},   {"FokFel", 4},       {"KonSP", 5},     {"Berminimum", 3},
    };
    for (const auto& [name, count] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(static_cast<int>(data::TablaDefinicio(name).fields.size()), count);
    }
}

// Structural faults a transcription slip would make: duplicate names, a key naming no field, a text
// without a size, a field of another table's prefix.
TEST(TableDefs, EveryDefinitionIsWellFormed) {
    for (const auto& info : data::TablaLista()) {
        if (!info.defined)
            continue;
        SCOPED_TRACE(info.base);
        const auto& t = data::TablaDefinicio(info.base);
        EXPECT_EQ(t.name, info.base);
        std::set<std::string> names;
        const std::string prefix = t.fields.front().name.substr(0, t.fields.front().name.find('_') + 1);
        for (const auto& f : t.fields) {
            EXPECT_TRUE(names.insert(f.name).second) << "duplicate " << f.name;
            EXPECT_EQ(f.name.rfind(prefix, 0), 0u) << f.name;
            if (f.type == FieldType::String)
                EXPECT_GT(f.size, 0) << f.name;
            else
                EXPECT_EQ(f.size, 0) << f.name;
        }
        for (const auto& k : t.primaryKey) {
            const auto* f = FindField(t, k);
            ASSERT_NE(f, nullptr) << "key field " << k;
        }
    }
}

TEST(TableDefs, KeysOfTheTables) {
    using K = std::vector<std::string>;
    EXPECT_EQ(data::TablaDefinicio("Cegek").primaryKey, K{"CG_KOD"});
    EXPECT_EQ(data::TablaDefinicio("Dolgozo").primaryKey, K{"DG_TORZSSZAM"});
    EXPECT_EQ(data::TablaDefinicio("DolgRegi").primaryKey, (K{"DG_SORSZAM", "DG_TORZSSZAM"}));
    EXPECT_EQ(data::TablaDefinicio("RJogcim").primaryKey, (K{"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM"}));
    EXPECT_EQ(data::TablaDefinicio("Ertekkeszlet").primaryKey, (K{"EK_TIPUS", "EK_ERTEK"}));
    EXPECT_EQ(data::TablaDefinicio("Naptar").primaryKey, K{"NT_DATUM"});
    EXPECT_EQ(data::TablaDefinicio("NyugP.DB").primaryKey, K{"NP_KOD"});
    EXPECT_TRUE(data::TablaDefinicio("Utal").primaryKey.empty());
    // A key field is never empty in the store.
    EXPECT_TRUE(FindField(data::TablaDefinicio("Szamfejt"), "SF_SORSZAM")->storageRequired);
    EXPECT_FALSE(FindField(data::TablaDefinicio("Szamfejt"), "SF_JCKOD")->storageRequired);
}

TEST(TableDefs, FieldDetailsAsDescribed) {
    struct Case {
        const char* table;
        const char* field;
        FieldType type;
        int size;
        bool required;
        const char* label;
        const char* mask;
    };
    const Case cases[] = {
        {"KifHely", "KH_KOD", FieldType::String, 6, true, "Kód", "999999;1;_"},
        {"KifHely", "KH_USERCREATETIME", FieldType::String, 8, false, "", ""},
        {"Cegek", "CG_ADOSZAM", FieldType::String, 11, true, "Adószám", "99999999-9-99;0;_"},
        {"Cegek", "CG_KULFMORSZAG", FieldType::String, 2, false, "Országa", "ll;0; "},
        {"Cegek", "CG_LEVIRSZ", FieldType::String, 4, false, "IRSZ", "9999;1;_"},
        {"Cegek", "CG_TDAT3", FieldType::Date, 0, false, "", ""},
        {"Dolgozo", "DG_BELEPDAT", FieldType::Date, 0, true, "Belépés dátuma", "9999/99/99/;1;_"},
        {"Dolgozo", "DG_MUNKAIDOKERHO", FieldType::SmallInt, 0, false, "Munkaidőker. hónap", ""},
        {"Dolgozo", "DG_NAPIATL", FieldType::Float, 0, true, "Napi átlag", ""},
        {"Dolgozo", "DG_PIACIERT", FieldType::Float, 0, false, "", ""},
        {"Dolgozo", "DG_TINT5", FieldType::Integer, 0, false, "", ""},
        {"DolgRegi", "DG_NAPIATL", FieldType::Float, 0, false, "Napi átlag", ""},
        {"DolgRegi", "DG_SORSZAM", FieldType::Integer, 0, false, "Sorszám", ""},
        {"Jogcim", "JC_SZAMKEP", FieldType::String, 2, true, "Számít. képl.", "99;_"},
        {"Jogcim", "JC_ADATLOSZL", FieldType::String, 1, false, "", "l;1;_"},
        {"Jogcim", "JC_SZAZ", FieldType::Float, 0, true, "Százalék", ""},
        {"RJogcim", "RJ_SORSZAM", FieldType::SmallInt, 0, true, "Sorszám", ""},
        {"Szamfejt", "SF_KIFIZDAT", FieldType::Date, 0, false, "Kifizetés dátuma", "9999/99/99;1;_"},
        {"Szamfejt", "SF_SORSZAM", FieldType::Integer, 0, false, "", ""},
        {"Naptar", "NT_MEGN", FieldType::String, 3, false, "", ""},
        {"NyugP", "NP_ANEM", FieldType::String, 3, false, "Adónem kód", "999;0;_"},
        {"Utal", "UT_JCKOD", FieldType::String, 4, false, "Jogcím kód", ">999a;1;_"},
        {"FEOR", "FE_NEV", FieldType::String, 60, false, "Név", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.field);
        const auto* f = FindField(data::TablaDefinicio(c.table), c.field);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->type, c.type);
        EXPECT_EQ(f->size, c.size);
        EXPECT_EQ(f->required, c.required);
        EXPECT_EQ(f->displayLabel, c.label);
        EXPECT_EQ(f->editMask, c.mask);
    }
}

// The employee history carries every employee field, same name, type, size and caption, in the same
// order, after its serial; nothing in it is required.
TEST(TableDefs, HistoryFollowsTheEmployeeTable) {
    const auto& dg = data::TablaDefinicio("Dolgozo");
    const auto& dr = data::TablaDefinicio("DolgRegi");
    ASSERT_EQ(dr.fields.size(), dg.fields.size() + 1);
    for (size_t i = 0; i < dg.fields.size(); ++i) {
        EXPECT_EQ(dr.fields[i + 1].name, dg.fields[i].name);
        EXPECT_EQ(dr.fields[i + 1].type, dg.fields[i].type);
        EXPECT_EQ(dr.fields[i + 1].size, dg.fields[i].size);
        EXPECT_EQ(dr.fields[i + 1].displayLabel, dg.fields[i].displayLabel);
        EXPECT_FALSE(dr.fields[i + 1].required);
    }
    // The data module marks twelve employee fields required.
    int required = 0;
    for (const auto& f : dg.fields)
        required += f.required;
    EXPECT_EQ(required, 12);
}

TEST(TableDefs, PayItemYesNoFields) {
    const char* yesNo[] = {
        "JC_KIFIZ",      "JC_SZJAKOT",     "JC_AANOV",        "JC_NYJKOT",       "JC_EBJKOT",
        "JC_VJAR",       "JC_SZAKSZKOT",   "JC_MPJDOLGKOT",   "JC_MADOJKOT",     "JC_SZHAKOT",
        "JC_BALJKOT",    "JC_EVAKOT",      "JC_EHOKIES",      "JC_EHOSZAZ",      "JC_LETILT",
        "JC_ALAP1",      "JC_ALAP2",       "JC_ALAP3",        "JC_ALAP4",        "JC_ALAP5",
        "JC_BKJ",        "JC_BKJEHO",      "JC_KEDVBKJEHO",   "JC_KEDVTERM",     "JC_KULONADOZO",
        "JC_SZAKKEPZES", "JC_EHOLEV",      "JC_RENDSZ",       "JC_BERJELL",      "JC_KERESET",
        "JC_ELKULADO",   "JC_BERKARTONRA", "JC_BESZAMOSSZEG", "JC_BESZAMIDOSZTO"};
    ASSERT_EQ(std::size(yesNo), 34u);
    const auto& jc = data::TablaDefinicio("Jogcim");
    for (const char* n : yesNo) {
        const auto* f = FindField(jc, n);
        ASSERT_NE(f, nullptr) << n;
        EXPECT_EQ(f->type, FieldType::String) << n;
        EXPECT_EQ(f->size, 1) << n;
    }
}

TEST(TableDefs, RegistryScopesAndCompanyNames) {
    using S = data::TableScope;
    EXPECT_EQ(data::FindTablaInfo("Cegek")->scope, S::Year);
    EXPECT_EQ(data::FindTablaInfo("NyugP.DB")->scope, S::Year);
    EXPECT_EQ(data::FindTablaInfo("Szamfejt")->scope, S::CompanyWithTemplate);
    EXPECT_EQ(data::FindTablaInfo("DolgRegi")->scope, S::CompanyFromDefinition);
    EXPECT_EQ(data::FindTablaInfo("MAB09a")->scope, S::CompanyOptional);
    EXPECT_EQ(data::FindTablaInfo("M29")->scope, S::CompanyOptional);
    EXPECT_EQ(data::FindTablaInfo("Nincs"), nullptr);
    EXPECT_EQ(data::FindTablaDefinicio("Nincs"), nullptr);
    EXPECT_THROW(data::TablaDefinicio("Nincs"), std::out_of_range);

    EXPECT_EQ(data::CegTablaNev("Szamfejt", "001"), "Szamfejt_001");
    const auto d = data::CegTablaDefinicio("Jogcim", "042");
    EXPECT_EQ(d.name, "Jogcim_042");
    EXPECT_EQ(d.fields.size(), 82u);
}

// Every field with a rule is known to the clerk by its caption, and every refusal of its rule names
// the field by that caption, never by the name it has in the tables ("DG_FEOR", "K30_S48A"): whatever
// a window, a grid, the import or the copy of last year's company tells, it tells in the clerk's words.
TEST(TableDefs, EveryFieldWithARuleHasACaptionAndEveryRefusalNamesIt) {
    const std::regex belsoNev("[A-Z][A-Z0-9]*_[A-Z0-9]");
    const char* const szovegek[] = {
        "",           "12a",  "abc",       "-1",   "0",          "3000000000",  "1e1",
        "0.500",      "0x10", "123456789", "12,5", "8123456789", "12345678208", "11773017-11111111",
        "2015.02.30", "XQ9",  "١٢"};
    int mezok = 0;
    for (const auto& info : data::TablaLista()) {
        if (!info.defined)
            continue;
        for (const engine::FieldDef& d : data::TablaDefinicio(info.base).fields) {
            const engine::MezoSzabaly& sz = d.szabaly;
            const bool szabaly = sz.hatarolt || sz.szamjegy || common::JogcimKodMezo(d) ||
                                 sz.azonosito != engine::Azonosito::Nincs || !sz.gepelheto || sz.nemUres;
            if (!szabaly)
                continue;
            ++mezok;
            SCOPED_TRACE(info.base + "." + d.name);
            // The employee's fields with no caption of their own (the window carries them hidden, or
            // shows one under another field's words; the history view lists the captioned ones), and
            // the mark of a certificate corrected by hand, which the save writes: told as "the field"
            // of the report's line.
            static const std::set<std::string> kFeliratNelkul = {
                "DG_NYUGDIJ",  "DG_KEDVJAR",      "DG_MASJOV",      "DG_EADOTERH",
                "DG_PIACIERT", "DG_VEGKIHOTVFEL", "DG_MNYPDOLKIEG", "DG_MNYPVALKIEG"};
            // And the certificates' cells the save works out: never typed, no editor opens on them.
            const bool rejtett = kFeliratNelkul.count(d.name) > 0 || d.name.ends_with("_TSTR1") ||
                                 (!sz.gepelheto && d.displayLabel.empty());
            EXPECT_NE(d.displayLabel.empty(), !rejtett) << "a field with a rule has a caption";
            const std::string nevvel = rejtett ? std::string("A mező") : "\"" + d.displayLabel + "\"";
            for (const char* szoveg : szovegek) {
                SCOPED_TRACE(std::string("\"") + szoveg + "\"");
                // The window's reading of the text; the import's and the copy's check of a value
                // brought in (a number out of every range, a text as it stands).
                const bool szam = d.type == FieldType::SmallInt || d.type == FieldType::Integer ||
                                  d.type == FieldType::Float;
                const std::string gepelt = common::MezoOlvasas(d, d.displayLabel, szoveg).hiba;
                const std::string fajlbol = common::ErtekHiba(
                    d, d.displayLabel, szam ? engine::Value(-1e18) : engine::Value(std::string(szoveg)));
                // An identifier's own message from a file is told after the caption of its field by
                // the report line that carries it; everything else names the field itself.
                const bool fajlAzonosito = fajlbol == common::AzonositoHiba(sz.azonosito, szoveg);
                for (const auto& [u, nevez] : {std::pair{gepelt, true}, std::pair{fajlbol, !fajlAzonosito}}) {
                    if (u.empty())
                        continue;
                    if (nevez) {
                        EXPECT_NE(u.find(nevvel), std::string::npos) << u;
                    }
                    EXPECT_FALSE(std::regex_search(u, belsoNev)) << u;
                }
            }
        }
    }
    EXPECT_GT(mezok, 100);
}
