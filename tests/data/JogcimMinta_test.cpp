// The year's standard placement table JC2015 and the declaration's captions MAB as shipped: the
// placement table's structure is Jogcim's, every standard code has a row, every placement names a
// cell of its form; every row of the declaration has a caption.
#include "data/BevallasCellak.h"
#include "data/TableDefs.h"
#include "data/TemplateRows.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using data::TemplateTable;

namespace {

// A shipped template; the tests fail on a missing one before touching it.
const TemplateTable& Shipped(const char* table) {
    static const TemplateTable kUres;
    const TemplateTable* t = data::FindShippedTemplate(table);
    EXPECT_NE(t, nullptr) << table;
    return t ? *t : kUres;
}

std::string Cell(const TemplateTable& t, size_t row, const std::string& column) {
    const int i = t.ColumnIndex(column);
    return i < 0 ? std::string() : t.rows[row][static_cast<size_t>(i)].value_or("");
}

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The integer cells of the data sheet (row + column as the placement names them) and of the M30
// certificate, as the two forms lay them out; row 900 takes "900B" and "900D" only (computed and
// withheld contributions of the family contribution allowance).
std::set<std::string> CellSet(const std::vector<std::pair<std::vector<int>, std::string>>& rows) {
    std::set<std::string> out;
    for (const auto& [sorok, oszlopok] : rows)
        for (int r : sorok)
            for (char o : oszlopok)
                out.insert(std::to_string(r) + o);
    return out;
}

const std::set<std::string>& AdatlapCellak() {
    static const std::set<std::string> s = CellSet({
        {{1, 4, 5, 17, 55}, "D"},
        {{2, 3, 6, 7, 13, 15, 16}, "BCD"},
        {{165, 167, 168, 173, 175, 176}, "BCDE"},
        {{57}, "E"},
        {{610, 611, 43, 48, 50}, "B"},
        {{612, 49}, "AB"},
        {{900}, "BD"},
    });
    return s;
}

const std::set<std::string>& M30Cellak() {
    static const std::set<std::string> s = CellSet({
        {{1, 4, 5, 17, 55}, "D"},
        {{2, 3, 6, 7, 13, 15, 16}, "BCD"},
        {{165, 167, 168, 173, 175}, "BCDE"},
        {{176}, "C"},
        {{57}, "E"},
        {{21, 34, 41, 44, 650, 651, 652, 653, 654}, "B"},
        {{42}, "AB"},
    });
    return s;
}

TEST(JogcimMinta, IsAYearTableWithJogcimsFieldsInJogcimsOrder) {
    const data::TableInfo* info = data::FindTablaInfo("JC2015");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->scope, data::TableScope::Year);
    const engine::TableDef& minta = data::TablaDefinicio("JC2015");
    const engine::TableDef& jogcim = data::TablaDefinicio("Jogcim");
    EXPECT_EQ(minta.name, "JC2015");
    ASSERT_EQ(minta.fields.size(), jogcim.fields.size());
    for (size_t i = 0; i < jogcim.fields.size(); ++i) {
        EXPECT_EQ(minta.fields[i].name, jogcim.fields[i].name) << i;
        EXPECT_EQ(minta.fields[i].type, jogcim.fields[i].type) << jogcim.fields[i].name;
        EXPECT_EQ(minta.fields[i].size, jogcim.fields[i].size) << jogcim.fields[i].name;
    }
    EXPECT_EQ(minta.primaryKey, jogcim.primaryKey);
}

// One row per standard code both ways, and the columns the two files share hold the same values:
// the data sheet refresh copies the rows of "800" and above whole into a company.
TEST(JogcimMinta, HasEveryStandardCodeWithJogcimsValues) {
    const TemplateTable& minta = Shipped("JC2015");
    const TemplateTable& jogcim = Shipped("Jogcim");
    std::map<std::string, size_t> mintaSor;
    for (size_t r = 0; r < minta.rows.size(); ++r)
        EXPECT_TRUE(mintaSor.emplace(Cell(minta, r, "JC_KOD"), r).second) << Cell(minta, r, "JC_KOD");
    EXPECT_EQ(mintaSor.size(), jogcim.rows.size());
    for (size_t r = 0; r < jogcim.rows.size(); ++r) {
        const std::string kod = Cell(jogcim, r, "JC_KOD");
        const auto it = mintaSor.find(kod);
        ASSERT_NE(it, mintaSor.end()) << "JC2015 lacks the standard code " << kod;
        for (const std::string& oszlop : jogcim.columns)
            EXPECT_EQ(Cell(minta, it->second, oszlop), Cell(jogcim, r, oszlop)) << kod << " " << oszlop;
    }
}

// The monthly placement names a cell of an employee sheet (an empty row and column together mean no
// placement); the data sheet and M30 placements name cells of those forms.
TEST(JogcimMinta, EveryPlacementNamesACellOfItsForm) {
    const TemplateTable& t = Shipped("JC2015");
    const engine::TableDef* m30 = data::FindTablaDefinicio("M30");
    int havi = 0, adatlap = 0, m30db = 0;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const std::string kod = Cell(t, r, "JC_KOD");
        const std::string sor = Cell(t, r, "JC_HAVIBEVSOR"), oszlop = Cell(t, r, "JC_HAVIBEVOSZL");
        if (!sor.empty() || !oszlop.empty()) {
            const data::BevallasCella* c = data::FindBevallasCella("S" + sor + Upper(oszlop));
            ASSERT_NE(c, nullptr) << kod << ": S" << sor << oszlop;
            EXPECT_NE(data::FindBevallasLap(c->tabla), nullptr);
            EXPECT_FALSE(data::FindBevallasLap(c->tabla)->munkaltatoi) << kod << " on " << c->tabla;
            EXPECT_EQ(c->fajta, data::CellaFajta::Szam) << kod;
            ++havi;
        }
        const std::string asor = Cell(t, r, "JC_ADATLSOR"), aoszlop = Cell(t, r, "JC_ADATLOSZL");
        if (!asor.empty() || !aoszlop.empty()) {
            EXPECT_TRUE(AdatlapCellak().count(asor + Upper(aoszlop))) << kod << ": " << asor << aoszlop;
            ++adatlap;
        }
        const std::string msor = Cell(t, r, "JC_ADOELSOR"), moszlop = Cell(t, r, "JC_ADOELOSZ");
        if (!msor.empty() || !moszlop.empty()) {
            const std::string cella = msor + Upper(moszlop);
            EXPECT_TRUE(M30Cellak().count(cella)) << kod << ": " << cella;
            if (m30) {
                bool van = false;
                for (const engine::FieldDef& f : m30->fields)
                    van = van || Upper(f.name) == "M30_S" + cella;
                EXPECT_TRUE(van) << kod << ": M30_S" << cella;
            }
            // Only the amount: no shipped code carries a cost part.
            EXPECT_EQ(Cell(t, r, "JC_ADOELKTG"), "") << kod;
            ++m30db;
        }
    }
    EXPECT_GT(havi, 0);
    EXPECT_GT(adatlap, 0);
    EXPECT_GT(m30db, 0);
}

// The monthly declaration refreshes a company's placement by itself whenever "313A" is unplaced: the
// standard placement must place it, or the refresh would run at every opening.
TEST(JogcimMinta, PlacesTheCodesTheFormsTestForARefresh) {
    const TemplateTable& t = Shipped("JC2015");
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const std::string kod = Cell(t, r, "JC_KOD");
        if (kod == "313A") {
            EXPECT_NE(Cell(t, r, "JC_HAVIBEVSOR"), "");
        }
        if (kod == "100") {
            EXPECT_NE(Cell(t, r, "JC_ADATLSOR"), ""); // the data sheet's refresh test
            EXPECT_NE(Cell(t, r, "JC_ADOELSOR"), ""); // the M30's
        }
    }
}

TEST(MabFeliratok, OneCaptionForEveryRowOfTheCellCatalogue) {
    const TemplateTable& t = Shipped("MAB");
    std::set<int> sorok;
    for (const data::BevallasCella& c : data::BevallasCellak())
        sorok.insert(c.sor);
    std::set<int> feliratos;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const int sor = std::stoi(Cell(t, r, "MAB_SOR"));
        EXPECT_TRUE(feliratos.insert(sor).second) << sor;
        EXPECT_FALSE(Cell(t, r, "MAB_SZOVEG").empty()) << sor;
    }
    for (int sor : sorok)
        EXPECT_TRUE(feliratos.count(sor)) << "no caption for row " << sor;
    for (int sor : feliratos)
        EXPECT_TRUE(sorok.count(sor)) << "caption for row " << sor << ", which has no cell";
}

} // namespace
