// The derived cells of the employee sheets of the monthly return, on headers and pages filled by hand
// in the sample company's year (as the placement of the payroll items leaves them), figures worked
// out by hand. Each case of a table runs in a transaction of its own that is rolled back afterwards.
#include "BevallasFajlFixture.h"

#include "data/TableDefs.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "monthlydecl/SzarmaztatottCellak.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using monthlydecl::MabFejKulcs;
using testsupport::minta::Datum;
using Mezok = std::vector<std::pair<std::string, engine::Value>>;

// A page of a sheet: its number (LAPSORSZ) and the cells the placement left on it.
struct Lap {
    std::string tabla;
    Mezok cellak;
    int lapsorsz = 1;
};

// A cell expected after the run, as text: "" for an empty cell (or a deleted page).
struct Vart {
    std::string tabla;
    std::string cella;
    std::string ertek;
    int lapsorsz = 1;
};

struct Eset {
    const char* nev;
    Mezok dolgozo; // the employee's fields changed for the case
    std::vector<Lap> lapok;
    std::vector<Vart> vart;
    size_t uzenetek = 0;          // notices expected
    const char* uzenet = nullptr; // the one notice's text, where the case reads it
};

class SzarmaztatottCellakTest : public testsupport::MintaCegAdatTest {
  protected:
    void SetUp() override {
        MintaCegAdatTest::SetUp();
        monthlydecltest::BevallasTablak(*db_, *dm_, testsupport::minta::kCeg);
    }

    static std::string T(const std::string& alap) {
        return data::CegTablaNev(alap, testsupport::minta::kCeg);
    }

    // The header of an employee's month (the whole month unless a period is given).
    MabFejKulcs Fej(const std::string& torzsszam, int honap, const std::string& tol = {},
                    const std::string& ig = {}) {
        MabFejKulcs f;
        f.torzsszam = torzsszam;
        f.honap = honap;
        f.jelleg = "E";
        const engine::Date elso = engine::Date::FromYmd(2015, honap, 1);
        const engine::Date utolso = honap == 12
                                        ? engine::Date::FromYmd(2015, 12, 31)
                                        : engine::Date(engine::Date::FromYmd(2015, honap + 1, 1).days - 1);
        f.tol = tol.empty() ? elso : Datum(tol);
        f.ig = ig.empty() ? utolso : Datum(ig);
        db_->Exec("INSERT INTO " + T("MAB00") +
                      " (TORZSSZAM, HONAP, JELLEG, TOL, IG, ADOSZAM) VALUES (?, ?, ?, ?, ?, ?)",
                  {engine::Value(f.torzsszam), engine::Value(f.honap), engine::Value(f.jelleg),
                   engine::Value(f.tol), engine::Value(f.ig), engine::Value("8123456789")});
        return f;
    }

    void LapBe(const MabFejKulcs& f, const Lap& l) {
        std::string mezok = "TORZSSZAM, HONAP, JELLEG, TOL, IG, ADOSZAM, LAPSORSZ";
        std::string helyek = "?, ?, ?, ?, ?, ?, ?";
        std::vector<engine::Value> ertekek = {engine::Value(f.torzsszam), engine::Value(f.honap),
                                              engine::Value(f.jelleg),    engine::Value(f.tol),
                                              engine::Value(f.ig),        engine::Value("8123456789"),
                                              engine::Value(l.lapsorsz)};
        for (const auto& [m, v] : l.cellak) {
            mezok += ", " + engine::QuoteIdentifier(m);
            helyek += ", ?";
            ertekek.push_back(v);
        }
        db_->Exec("INSERT INTO " + T(l.tabla) + " (" + mezok + ") VALUES (" + helyek + ")", ertekek);
    }

    void DolgozoBe(const std::string& torzsszam, const Mezok& mezok) {
        for (const auto& [m, v] : mezok)
            db_->Exec("UPDATE " + T("Dolgozo") + " SET " + engine::QuoteIdentifier(m) +
                          " = ? WHERE DG_TORZSSZAM = ?",
                      {v, engine::Value(torzsszam)});
    }

    // The cell as text ("" when empty or when the page is gone).
    std::string Cella(const MabFejKulcs& f, const std::string& tabla, const std::string& cella,
                      int lapsorsz = 1) {
        engine::Statement st(*db_, "SELECT " + engine::QuoteIdentifier(cella) + " FROM " + T(tabla) +
                                       " WHERE TORZSSZAM = ? AND HONAP = ? AND JELLEG = ? AND LAPSORSZ = ?");
        st.Bind(1, engine::Value(f.torzsszam));
        st.Bind(2, engine::Value(f.honap));
        st.Bind(3, engine::Value(f.jelleg));
        st.Bind(4, engine::Value(lapsorsz));
        if (!st.Step() || st.ColumnIsNull(0))
            return "";
        const std::string decl = st.ColumnDeclType(0);
        return decl == "DATE" ? st.Column(0, engine::FieldType::Date).AsString() : st.Column(0).AsString();
    }

    int64_t Lapok(const MabFejKulcs& f, const std::string& tabla) {
        return SqlSzam("SELECT COUNT(*) FROM " + T(tabla) + " WHERE TORZSSZAM = '" + f.torzsszam +
                       "' AND HONAP = " + std::to_string(f.honap));
    }

    std::vector<std::string> Szamol(const std::vector<MabFejKulcs>& fejek) {
        std::vector<std::string> uzenetek;
        monthlydecl::SzarmaztatottCellakSzamol(*dm_, fejek, uzenetek);
        return uzenetek;
    }

    // Runs each case on a header of the employee in the month, and rolls it back.
    void Futtat(const std::vector<Eset>& esetek, const std::string& torzsszam = testsupport::minta::kGabor,
                int honap = 1) {
        for (const Eset& e : esetek) {
            SCOPED_TRACE(e.nev);
            engine::Database::Transaction tx(*db_);
            DolgozoBe(torzsszam, e.dolgozo);
            const MabFejKulcs f = Fej(torzsszam, honap);
            for (const Lap& l : e.lapok)
                LapBe(f, l);
            const std::vector<std::string> uzenetek = Szamol({f});
            EXPECT_EQ(uzenetek.size(), e.uzenetek);
            if (e.uzenet) {
                EXPECT_EQ(uzenetek, std::vector<std::string>{e.uzenet});
            }
            for (const Vart& v : e.vart)
                EXPECT_EQ(Cella(f, v.tabla, v.cella, v.lapsorsz), v.ertek) << v.tabla << " " << v.cella;
            tx.Rollback();
        }
    }
};

const engine::Value kUres;

// Sheet 04: the bases of the rows with a base, their codes, the total, the two allowances and the
// tax. Gábor, January: no children unless the case says so, no first-marriage amount.
TEST_F(SzarmaztatottCellakTest, TaxSheet) {
    const Mezok nincsGyerek = {{"DG_GYERMSZAM", 0}, {"DG_BESZAMGYERM", 0}};
    Futtat({
        {"an income without a base gets base 0 and code 2",
         {},
         {{"MAB04", {{"S361B", 200000}}}},
         {{"MAB04", "S361D", "0"},
          {"MAB04", "S361C", "200000"},
          {"MAB04", "S361A", "2"},
          {"MAB04", "S371D", "0"},
          {"MAB04", "S374D", ""},
          {"MAB04", "S400B", ""},
          {"MAB04", "S401B", ""}}},
        {"a base without an income is emptied",
         {},
         {{"MAB04", {{"S361B", 0}, {"S361D", 5000}, {"S360D", 1000}}}},
         {{"MAB04", "S361D", ""}, {"MAB04", "S361C", ""}, {"MAB04", "S371D", "1000"}}},
        {"366: a tenth of the income in C gives 1",
         {},
         {{"MAB04", {{"S366B", 100000}, {"S366D", 90050}}}},
         {{"MAB04", "S366C", "9950"}, {"MAB04", "S366A", "1"}, {"MAB04", "S371D", "90050"}}},
        {"366: 100 Ft off gives 2",
         {},
         {{"MAB04", {{"S366B", 100000}, {"S366D", 90100}}}},
         {{"MAB04", "S366C", "9900"}, {"MAB04", "S366A", "2"}}},
        {"362 and 365 codes",
         {},
         {{"MAB04", {{"S362B", 1000}, {"S365B", 2000}, {"S365D", 2000}}}},
         {{"MAB04", "S362A", "1"},
          {"MAB04", "S362C", "1000"},
          {"MAB04", "S365A", "2"},
          {"MAB04", "S365C", "0"}}},
        {"first marriage capped at the total, whole amount",
         {{"DG_ELSOHAZASOSSZ", 31250}},
         {{"MAB04", {{"S360D", 100000}, {"S372D", 150000}}}},
         {{"MAB04", "S371D", "100000"},
          {"MAB04", "S372D", "100000"},
          {"MAB04", "S373D", "0"},
          {"MAB04", "S374D", "0"},
          {"MAB04", "S372A", "1"},
          {"MAB04", "S375D", "100000"},
          {"MAB04", "S400B", "0"}}},
        {"first marriage shared",
         {{"DG_ELSOHAZASOSSZ", 20000}},
         {{"MAB04", {{"S360D", 100000}, {"S372D", 20000}}}},
         {{"MAB04", "S372A", "2"}, {"MAB04", "S374D", "80000"}, {"MAB04", "S400B", "12800"}}},
        {"first marriage above the monthly amount: no code, a notice",
         {{"DG_ELSOHAZASOSSZ", 33335}},
         {{"MAB04", {{"S360D", 100000}, {"S372D", 33335}}}},
         {{"MAB04", "S372A", ""}, {"MAB04", "S374D", "66665"}, {"MAB04", "S400B", "10666"}},
         1,
         // Each figure grouped, its "Ft" held to it: no box breaks them across lines.
         "A(z) \"10000000001\" törzsszámú dolgozó első házasok kedvezménye (33\u00A0335\u00A0Ft) több a "
         "havi 31\u00A0250\u00A0Ft-nál: az 1508-04 lap 372. sorának \"a\" oszlopát kézzel kell kitölteni!"},
        {"two children: 2 x 62 500 below the allowance taken gives 2",
         {{"DG_GYERMSZAM", 2}, {"DG_BESZAMGYERM", 0}},
         {{"MAB04", {{"S360D", 300000}, {"S373D", 130000}}}},
         {{"MAB04", "S373D", "130000"},
          {"MAB04", "S373A", "2"},
          {"MAB04", "S374D", "170000"},
          {"MAB04", "S400B", "27200"}}},
        {"two children: the whole 125 000 gives 1",
         {{"DG_GYERMSZAM", 2}, {"DG_BESZAMGYERM", 0}},
         {{"MAB04", {{"S360D", 300000}, {"S373D", 125000}}}},
         {{"MAB04", "S373A", "1"}, {"MAB04", "S374D", "175000"}}},
        {"one child of three counted: 1 x 206 250",
         {{"DG_GYERMSZAM", 1}, {"DG_BESZAMGYERM", 2}},
         {{"MAB04", {{"S360D", 300000}, {"S373D", 206250}}}},
         {{"MAB04", "S373A", "1"}, {"MAB04", "S374D", "93750"}, {"MAB04", "S400B", "15000"}}},
        {"family allowance capped at what the first marriage leaves",
         {{"DG_GYERMSZAM", 3}, {"DG_BESZAMGYERM", 0}, {"DG_ELSOHAZASOSSZ", 31250}},
         {{"MAB04", {{"S360D", 150000}, {"S372D", 31250}, {"S373D", 618750}}}},
         {{"MAB04", "S372A", "1"},
          {"MAB04", "S373D", "118750"},
          {"MAB04", "S373A", "1"},
          {"MAB04", "S374D", "0"},
          {"MAB04", "S400B", "0"}}},
        {"16 % of 100 001 is 16 000",
         nincsGyerek,
         {{"MAB04", {{"S360D", 100001}, {"S400B", 500}}}},
         {{"MAB04", "S374D", "100001"}, {"MAB04", "S400B", "16500"}}},
        {"no tax items: the tax lines stay empty; disability allowance",
         {{"DG_FOGYKEDV", "I"}},
         {{"MAB04", {{"S403A", kUres}}}},
         {{"MAB04", "S371D", "0"},
          {"MAB04", "S374D", ""},
          {"MAB04", "S400B", ""},
          {"MAB04", "S401B", ""},
          {"MAB04", "S403A", "X"}}},
        {"sheet 06 lowers and sheet 09 raises the wage",
         nincsGyerek,
         {{"MAB04", {{"S360D", 200000}}}, {"MAB06", {{"S451A", 10000}}}, {"MAB09", {{"S575C", 3000}}}},
         {{"MAB04", "S360D", "193000"}, {"MAB04", "S371D", "193000"}, {"MAB04", "S375D", "193000"}}},
        {"without pages on 06 and 09 the wage stays as placed",
         nincsGyerek,
         {{"MAB04", {{"S360D", 200000}}}},
         {{"MAB04", "S360D", "200000"}, {"MAB04", "S400B", "32000"}}},
        {"375: wage, 361-363 bases and the A cells of 369 and 370",
         nincsGyerek,
         {{"MAB04", {{"S360D", 1000}, {"S363D", 20}, {"S369A", 300}, {"S370A", 4000}, {"S364D", 50000}}}},
         {{"MAB04", "S371D", "51020"}, {"MAB04", "S375D", "5320"}}},
    });
}

// Sheets 05, 06 and 07, and what 05 and 06 change on sheet 04.
TEST_F(SzarmaztatottCellakTest, SeparatelyTaxedExitAndDifferenceSheets) {
    Futtat({
        {"05: 16 % of the separately taxed income, taken from the withheld tax",
         {{"DG_GYERMSZAM", 0}},
         {{"MAB04", {{"S360D", 125000}, {"S401B", 20000}}},
          {"MAB05", {{"S423B", 10000}, {"S423C", 10000}, {"S420B", 500}}}},
         {{"MAB05", "S423D", "1600"},
          {"MAB05", "S423E", "1600"},
          {"MAB05", "S424D", "0"},
          {"MAB05", "S428B", "10500"},
          {"MAB05", "S428C", "10000"},
          {"MAB05", "S428D", "1600"},
          {"MAB05", "S428E", "1600"},
          {"MAB04", "S400B", "20000"},
          {"MAB04", "S401B", "18400"},
          {"MAB04", "S402B", "1600"}}},
        {"06: exit in the month, 16 % of row 452 off the tax",
         {{"DG_GYERMSZAM", 0}, {"DG_KILEPDAT", Datum("2015.01.20")}},
         {{"MAB04", {{"S360D", 100000}, {"S401B", 16000}}}, {"MAB06", {{"S452A", 10001}, {"S454A", 1}}}},
         {{"MAB06", "S450A", "2015.01.20"},
          {"MAB06", "S453A", "1600"},
          {"MAB06", "S455A", "1"},
          {"MAB04", "S400B", "14400"},
          {"MAB04", "S401B", "14400"}}},
        {"06: an exit in a later month is not this month's",
         {{"DG_KILEPDAT", Datum("2015.03.31")}},
         {{"MAB06", {{"S452A", 100}}}},
         {{"MAB06", "S450A", ""}, {"MAB06", "S453A", "16"}, {"MAB06", "S455A", ""}}},
        {"07: a negative difference moves to row 494",
         {},
         {{"MAB07", {{"S493B", -5000}}}},
         {{"MAB07", "S494B", "5000"}, {"MAB07", "S493B", ""}, {"MAB07", "S499B", ""}}},
        {"07: a negative row 494 moves to row 493, which is carried to 499 and 500",
         {},
         {{"MAB07", {{"S494B", -3000}}}},
         {{"MAB07", "S493B", "3000"},
          {"MAB07", "S494B", ""},
          {"MAB07", "S499B", "3000"},
          {"MAB07", "S500A", "3000"}}},
    });
}

// Sheets 09a and 09: the family contribution allowance taken from the health contribution, the rest
// from the pension contribution; the bases of the kinds that always declare one; the career starter's
// split; the relation codes and the insured period.
TEST_F(SzarmaztatottCellakTest, ContributionSheets) {
    Futtat({
        {"the allowance: 10 % of 100 000, 5 500 from health, 4 500 from pension",
         {},
         {{"MAB09a", {{"S600C", 100000}}},
          {"MAB09",
           {{"S565C", 6000},
            {"S567C", 6000},
            {"S569C", 4500},
            {"S571C", 4500},
            {"S577C", 15000},
            {"S578C", 10500},
            {"S579C", 15000}}}},
         {{"MAB09a", "S603C", "10000"},
          {"MAB09a", "S604C", "5500"},
          {"MAB09a", "S605C", "4500"},
          {"MAB09a", "S599C", "5500"},
          {"MAB09a", "S598C", "34375"},
          {"MAB09a", "CSALJARKEDV", "I"},
          {"MAB09a", "BIZTOL", "2015.01.01"},
          {"MAB09a", "BIZIG", "2015.01.31"},
          {"MAB09", "S577C", "5000"},
          {"MAB09", "S578C", "5000"},
          {"MAB09", "S579C", "10500"},
          {"MAB09", "S561C", "-5500"},
          {"MAB09", "S560C", "-34375"},
          {"MAB09", "CSALJARKEDV", "N"},
          {"MAB09", "S574C", "0"},
          {"MAB09", "S567C", "6000"},
          {"MAB09", "S570C", ""}}},
        {"health contributions not fully withheld: 09a lowers the pension base",
         {},
         {{"MAB09a", {{"S600C", 20000}, {"S601C", 10000}}},
          {"MAB09",
           {{"S565C", 8000}, {"S567C", 5000}, {"S574C", 200000}, {"S577C", 20000}, {"S579C", 20000}}}},
         {{"MAB09a", "S603C", "3000"},
          {"MAB09a", "S604C", "0"},
          {"MAB09a", "S605C", "3000"},
          {"MAB09a", "CSALJARKEDV", "N"},
          {"MAB09", "S577C", "17000"},
          {"MAB09", "S579C", "17000"},
          {"MAB09", "S578C", "0"},
          {"MAB09", "S561C", "3000"},
          {"MAB09", "S566C", "3000"},
          {"MAB09", "S570C", "0"},
          {"MAB09", "S571C", "0"},
          {"MAB09", "S574C", "170000"},
          {"MAB09", "CSALJARKEDV", "I"}}},
        {"the withheld contributions equal those due: no allowance, zeros emptied",
         {},
         {{"MAB09",
           {{"S565C", 8000},
            {"S567C", 8000},
            {"S569C", 6000},
            {"S571C", 6000},
            {"S577C", 20000},
            {"S579C", 20000},
            {"S574C", 200000},
            {"S575C", 5000}}}},
         {{"MAB09", "S561C", "0"},
          {"MAB09", "S563C", "0"},
          {"MAB09", "CSALJARKEDV", "N"},
          {"MAB09", "S566C", ""},
          {"MAB09", "S578C", ""},
          {"MAB09", "S567C", "8000"},
          {"MAB09", "S574C", "195000"},
          {"MAB09", "S576C", ""}}},
        {"kind 30 without amounts: a page that carries none, kept",
         {{"DG_ALKMINADATSZ", "30"}},
         {{"MAB09", {}}},
         {{"MAB09", "S574C", "0"},
          {"MAB09", "S577C", "0"},
          {"MAB09", "S579C", "0"},
          {"MAB09", "L09_NEMURESLAP", "I"},
          {"MAB09", "CSALJARKEDV", "N"},
          {"MAB09", "ALKMIN2", "30"}}},
        {"kind 30: the pension base from the contribution, row 562 from sheet 04",
         {{"DG_ALKMINADATSZ", "30"}},
         {{"MAB04", {{"S364D", 7000}}}, {"MAB09", {{"S577C", 2000}, {"S579C", 1000}}}},
         {{"MAB09", "S574C", "20000"}, {"MAB09", "S561C", "1000"}, {"MAB09", "S562C", "7000"}}},
        {"another kind: row 562 emptied",
         {{"DG_ALKMINADATSZ", "20"}},
         {{"MAB04", {{"S364D", 7000}}}, {"MAB09", {{"S577C", 2000}, {"S579C", 1000}, {"S562C", 5}}}},
         {{"MAB09", "S574C", "0"}, {"MAB09", "S562C", ""}}},
        {"pensioner: base to row 576, code 2 in 569",
         {{"DG_NYUGDIJAS", "I"}, {"DG_NYUGALKMIN2", "3"}},
         {{"MAB09", {{"S574C", 100000}, {"S575C", 1000}}}},
         {{"MAB09", "S576C", "100000"},
          {"MAB09", "S574C", ""},
          {"MAB09", "S575C", ""},
          {"MAB09", "S569A", "2"},
          {"MAB09", "ALKMIN1", "3"}}},
        {"career starter 30 months after entry: half and half, each rounded up",
         {{"DG_ALKMINADATSZ", "17"}, {"DG_BELEPDAT", Datum("2012.07.01")}},
         {{"MAB09", {{"S555C", 100001}}}},
         {{"MAB09", "S555A", "50001"}, {"MAB09", "S555C", "50001"}}},
        {"career starter 11 months after entry: all in column A",
         {{"DG_ALKMINADATSZ", "17"}, {"DG_BELEPDAT", Datum("2014.02.01")}},
         {{"MAB09", {{"S555C", 1000}}}},
         {{"MAB09", "S555A", "1000"}, {"MAB09", "S555C", "0"}}},
        {"career starter 40 months after entry: a quarter in column A",
         {{"DG_ALKMINADATSZ", "17"}, {"DG_BELEPDAT", Datum("2011.09.01")}},
         {{"MAB09", {{"S555C", 1000}}}},
         {{"MAB09", "S555A", "250"}, {"MAB09", "S555C", "750"}}},
        {"career starter 48 months after entry: nothing in column A",
         {{"DG_ALKMINADATSZ", "17"}, {"DG_BELEPDAT", Datum("2011.01.01")}},
         {{"MAB09", {{"S555C", 1000}}}},
         {{"MAB09", "S555A", "0"}, {"MAB09", "S555C", "1000"}}},
        {"entry on the 10th: the insured period and the relation codes",
         {{"DG_BELEPDAT", Datum("2015.01.10")}, {"DG_JSORSZADATSZ", 2}, {"DG_ALKMINADATSZ", "20"}},
         {{"MAB09a", {{"S600C", 1}}}, {"MAB09", {{"S568C", 1}}}},
         {{"MAB09a", "BIZTOL", "2015.01.10"},
          {"MAB09", "BIZTOL", "2015.01.10"},
          {"MAB09", "BIZIG", "2015.01.31"},
          {"MAB09", "ALKMIN1", "0"},
          {"MAB09", "ALKMIN2", "20"},
          {"MAB09", "ALKMIN3", "150110"},
          {"MAB09", "ALKMIN4", "002"}}},
        {"the page's own insured period stands",
         {{"DG_BELEPDAT", Datum("2015.01.10")}},
         {{"MAB09", {{"S568C", 1}, {"L09_BIZTOL", Datum("2015.01.15")}, {"L09_BIZIG", Datum("2015.01.20")}}}},
         {{"MAB09", "BIZTOL", "2015.01.15"}, {"MAB09", "BIZIG", "2015.01.20"}}},
    });
}

// Sheet 08: a page for every page of sheet 09, the occupation and the weekly hours, the exit day and
// the proportional insured period.
TEST_F(SzarmaztatottCellakTest, InsuredPeriodSheet) {
    const MabFejKulcs f = Fej(testsupport::minta::kGabor, 1);
    LapBe(f, {"MAB08", {}});
    for (int i = 1; i <= 3; ++i)
        LapBe(f, {"MAB09", {{"S568C", 100000 * i}}, i});
    // A sheet the totalling keeps open sees the pages appended.
    dm_->TableMAB08.Open();
    ASSERT_EQ(dm_->TableMAB08.RecordCount(), 1);
    EXPECT_TRUE(Szamol({f}).empty());
    ASSERT_EQ(Lapok(f, "MAB08"), 3);
    EXPECT_EQ(dm_->TableMAB08.RecordCount(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Cella(f, "MAB08", "S520A", i), "2511");
        EXPECT_EQ(Cella(f, "MAB08", "S520B", i), "2015.01.01");
        EXPECT_EQ(Cella(f, "MAB08", "S520C", i), "2015.01.31");
        EXPECT_EQ(Cella(f, "MAB08", "S524A", i), "40");
        EXPECT_EQ(Cella(f, "MAB08", "S542B", i), "0"); // full time (kind "1")
        EXPECT_EQ(Cella(f, "MAB08", "ALKMIN4", i), "001");
    }
}

TEST_F(SzarmaztatottCellakTest, WeeklyHoursAndExit) {
    Futtat({
        {"20 hours, full-time kind: row 523",
         {{"DG_HETIKOTORA", 20}, {"DG_ALKMIN", "1"}},
         {{"MAB08", {}}},
         {{"MAB08", "S523A", "20"}, {"MAB08", "S523B", "2015.01.01"}, {"MAB08", "S524A", ""}}},
        {"40 hours, full-time kind: row 524",
         {{"DG_HETIKOTORA", 40}, {"DG_ALKMIN", "1"}},
         {{"MAB08", {}}},
         {{"MAB08", "S523A", ""}, {"MAB08", "S524A", "40"}, {"MAB08", "S524C", "2015.01.31"}}},
        {"40 hours, part-time kind: row 523",
         {{"DG_HETIKOTORA", 40}, {"DG_ALKMIN", "2"}},
         {{"MAB08", {}}},
         {{"MAB08", "S523A", "40"}, {"MAB08", "S524A", ""}}},
        {"no hours: neither",
         {{"DG_HETIKOTORA", 0}, {"DG_ALKMIN", "1"}},
         {{"MAB08", {}}},
         {{"MAB08", "S523A", ""}, {"MAB08", "S524A", ""}}},
        {"kind 9: no occupation, no hours",
         {{"DG_ALKMIN", "9"}},
         {{"MAB08", {{"S541B", "1"}}}},
         {{"MAB08", "S520A", ""}, {"MAB08", "S524A", ""}}},
        {"exit inside the month is written",
         {{"DG_KILEPDAT", Datum("2015.01.20")}},
         {{"MAB08", {}}},
         {{"MAB08", "S543B", "2015.01.20"},
          {"MAB08", "BIZIG", "2015.01.20"},
          {"MAB08", "S520C", "2015.01.20"}}},
        {"exit after the page's period is not",
         {{"DG_KILEPDAT", Datum("2015.03.31")}},
         {{"MAB08", {{"S543B", Datum("2015.03.31")}}}},
         {{"MAB08", "S543B", ""}, {"MAB08", "BIZIG", "2015.01.31"}}},
        {"exit after the page's own insured period is not",
         {{"DG_KILEPDAT", Datum("2015.01.20")}},
         {{"MAB08", {{"L08_BIZTOL", Datum("2015.01.01")}, {"L08_BIZIG", Datum("2015.01.10")}}}},
         {{"MAB08", "S543B", ""}, {"MAB08", "BIZIG", "2015.01.10"}}},
    });
}

// The proportional insured period of a part-time employee (kind "2"), April (30 days): the wage of
// row 568 against the minimum wage of 105 000 Ft over the days insured.
TEST_F(SzarmaztatottCellakTest, ProportionalInsuredPeriod) {
    const std::string reka = testsupport::minta::kReka;
    // Days absent from insurance come from the payroll items whose code stops the contributions.
    const auto tappenz = [&](int napok) {
        db_->Exec("INSERT INTO " + T("Szamfejt") +
                      " (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, SF_NAP) VALUES (?, 4, "
                      "?, 1, '200', ?)",
                  {engine::Value(reka), engine::Value(Datum("2015.05.10")), engine::Value(napok)});
    };
    struct {
        const char* nev;
        int kieso; // days of sick pay (code 200) in April
        engine::Value ber;
        std::string vart;
        size_t uzenetek;
    } esetek[] = {
        // 52 500 / (105 000 x 12 / 365 x 30) x 30 = 15.21: 15 days (adding a half first made 16).
        {"half the minimum wage", 0, 52500, "15", 0},
        // 5 days of sick pay: 52 500 / (105 000 x 12 / 365 x 25) x 30 = 18.25; at most 25.
        {"with days of sick pay", 5, 52500, "18", 0},
        // At least the minimum wage: all 30 days.
        {"the whole minimum wage", 0, 105000, "30", 0},
        {"no wage in row 568", 0, kUres, "0", 0},
        // Absent all the month: nothing to measure the wage against; a notice, 0 days.
        {"absent every day", 30, 52500, "0", 1},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        engine::Database::Transaction tx(*db_);
        DolgozoBe(reka, {{"DG_ALKMIN", "2"}});
        if (e.kieso)
            tappenz(e.kieso);
        const MabFejKulcs f = Fej(reka, 4);
        LapBe(f, {"MAB08", {}});
        LapBe(f, {"MAB09", {{"S568C", e.ber}, {"S567C", 1}}});
        const std::vector<std::string> uzenetek = Szamol({f});
        ASSERT_EQ(uzenetek.size(), e.uzenetek);
        if (e.uzenetek) {
            EXPECT_NE(uzenetek[0].find("HIBA történt az arányos szolgálati idő megállapításakor!"),
                      std::string::npos);
        }
        EXPECT_EQ(Cella(f, "MAB08", "S542B"), e.vart);
        tx.Rollback();
    }
    // A page shorter than the days found keeps at most its own days (here the 3 of row 541).
    const MabFejKulcs f = Fej(reka, 4);
    DolgozoBe(reka, {{"DG_ALKMIN", "2"}});
    LapBe(f, {"MAB08",
              {{"L08_BIZTOL", Datum("2015.04.01")}, {"L08_BIZIG", Datum("2015.04.10")}, {"S541B", "3"}}});
    LapBe(f, {"MAB09", {{"S568C", 105000}}});
    EXPECT_TRUE(Szamol({f}).empty());
    EXPECT_EQ(Cella(f, "MAB08", "S542B"), "3");
    // Full time gives 0 whatever the wage.
    DolgozoBe(reka, {{"DG_ALKMIN", "1"}});
    EXPECT_TRUE(Szamol({f}).empty());
    EXPECT_EQ(Cella(f, "MAB08", "S542B"), "0");
}

// Sheets 10 to 13.
TEST_F(SzarmaztatottCellakTest, AllowanceSheets) {
    Futtat({
        {"EKHO",
         {},
         {{"MAB10", {{"S621A", 100000}, {"S622C", 5000}, {"S624C", 2000}, {"S625C", 1000}, {"S626C", 500}}}},
         {{"MAB10", "EKHOERTHAT", "1"},
          {"MAB10", "S622A", "100000"},
          {"MAB10", "S623C", "3500"},
          {"MAB10", "S623A", "100000"},
          {"MAB10", "BIZTOL", "2015.01.01"}}},
        {"START card plus: 10 % and 20 % reliefs, 27 % of the rest",
         {{"DG_STARTPLUSZ", "I"}, {"DG_STARTKEZD", Datum("2015.01.05")}},
         {{"MAB05", {{"S445C", 150000}, {"S446C", 40500}}},
          {"MAB11", {{"S640A", 50000}, {"S640C", 5000}, {"S641A", 30000}, {"S641C", 6000}}}},
         {{"MAB11", "S635A", "2015.01.05"},
          {"MAB11", "S635C", "2015.01.31"},
          {"MAB11", "S638A", "150000"},
          {"MAB11", "S638C", "40500"},
          {"MAB11", "S642C", ""},
          {"MAB11", "S643A", "50000"},
          {"MAB11", "S643C", "5000"},
          {"MAB11", "S644A", "30000"},
          {"MAB11", "S644C", "6000"},
          {"MAB11", "S645A", "70000"},
          {"MAB11", "S645C", "18900"},
          {"MAB11", "KARTYATIPUS", "2"},
          // The bases are on the allowance sheet now; the contribution sheet's page is left empty.
          {"MAB05", "S445C", ""},
          {"MAB05", "S423D", ""}}},
        {"normal START card smaller than the career bridge: only the bridge stays",
         {{"DG_STARTNORMAL", "I"}},
         {{"MAB05", {{"S445C", 150000}, {"S446C", 40000}}},
          {"MAB11", {{"S640A", 50000}, {"S640C", 5000}, {"S652A", 100000}, {"S652C", 20000}}},
          {"MAB07", {}}},
         {{"MAB11", "S635A", ""},
          {"MAB11", "S640C", ""},
          {"MAB11", "S643C", ""},
          {"MAB11", "S645C", ""},
          {"MAB11", "S650A", "2015.01.01"},
          {"MAB11", "S651A", "150000"},
          {"MAB11", "S651C", "40000"},
          {"MAB11", "S653A", "100000"},
          {"MAB11", "S653C", "20000"},
          {"MAB11", "S654A", "50000"},
          {"MAB11", "S654C", "13500"},
          {"MAB11", "KARRIERHIDKEDV", "X"},
          {"MAB11", "KARTYATIPUS", ""},
          // An empty page of sheet 07 stays; sheet 05, emptied, goes.
          {"MAB07", "TORZSSZAM", testsupport::minta::kGabor},
          {"MAB05", "TORZSSZAM", ""}}},
        {"keeping of jobs from the monthly wage: 12.5 % to the limit, 27 % above",
         {{"DG_BERFORM", "1"}, {"DG_ALAPBER", 300000}},
         {{"MAB05", {{"S445C", 300000}, {"S446C", 81000}}}, {"MAB11", {{"S662A", 100000}, {"S664A", 1000}}}},
         {{"MAB11", "S660A", "2015.01.01"},
          {"MAB11", "S661A", "300000"},
          {"MAB11", "S659C", "300000"},
          {"MAB11", "S662C", "12500"},
          {"MAB11", "S663A", "200000"},
          {"MAB11", "S663C", "54000"},
          {"MAB11", "S665C", "80000"},
          {"MAB11", "ERTMEGORZADOKEDV", "X"}}},
        {"keeping of jobs with the amounts placed",
         {},
         {{"MAB05", {{"S445C", 300000}, {"S446C", 81000}}},
          {"MAB11", {{"S662A", 100000}, {"S662C", 12500}, {"S663C", -54000}}}},
         {{"MAB11", "S663C", "54000"}, {"MAB11", "S664C", "-41500"}, {"MAB11", "S665C", "122500"}}},
        {"reliefs of sheet 12: 12.5 % and 13.5 %",
         {{"DG_PKEZDO", "I"}, {"DG_IDOSKORU", "N"}},
         {{"MAB05", {{"S445C", 300000}, {"S446C", 81000}}},
          {"MAB12", {{"S675A", 100000}, {"S675C", 12500}, {"S676A", 100000}, {"S676C", 13500}}}},
         {{"MAB12", "ADOKEDVJOGC", "06"},
          {"MAB12", "S670A", "2015.01.01"},
          {"MAB12", "S673A", "300000"},
          {"MAB12", "S673C", "81000"},
          {"MAB12", "S679A", "100000"},
          {"MAB12", "S679C", "12500"},
          {"MAB12", "S680A", "100000"},
          {"MAB12", "S680C", "13500"},
          {"MAB12", "S682A", "100000"},
          {"MAB12", "S682C", "29000"},
          {"MAB05", "S446C", ""}}},
        {"row 674 gives 0 and row 677 20 %",
         {},
         {{"MAB12", {{"S674A", 1000}, {"S674C", 1}, {"S677A", 1000}}}},
         {{"MAB12", "S678A", "1000"},
          {"MAB12", "S678C", "0"},
          {"MAB12", "S681C", "200"},
          {"MAB12", "S682A", "-2000"},
          {"MAB12", "S682C", "-201"}}},
        {"under 25 by the year of birth: 07",
         {{"DG_IDOSKORU", "I"}, {"DG_SZULDAT", Datum("1985.12.31")}},
         {{"MAB12", {{"S674C", 1}}}},
         {{"MAB12", "ADOKEDVJOGC", "07"}}},
        {"over 55 by the year of birth: 08",
         {{"DG_IDOSKORU", "I"}, {"DG_SZULDAT", Datum("1960.01.01")}},
         {{"MAB12", {{"S674C", 1}}}},
         {{"MAB12", "ADOKEDVJOGC", "08"}}},
        {"elementary occupation: N on every row with an amount",
         {{"DG_FEOR", "9111"}},
         {{"MAB13", {{"S700E", 5000}, {"S700F", 3}, {"S701E", 2500}, {"S701F", 1}, {"S702F", 1}}}},
         {{"MAB13", "S700G", "N"},
          {"MAB13", "S701G", "N"},
          {"MAB13", "S702G", ""},
          {"MAB13", "S716E", "7500"},
          {"MAB13", "S716F", "5"},
          {"MAB13", "ALKMIN3", "000000"},
          {"MAB13", "ALKMIN4", "000"}}},
        {"other occupation: I",
         {{"DG_FEOR", "2511"}},
         {{"MAB13", {{"S700E", 5000}}}},
         {{"MAB13", "S700G", "I"}}},
    });
}

// The value-set parameters the cells read are checked before the totalling: a missing one or a 0
// refuses it, naming the parameter.
TEST_F(SzarmaztatottCellakTest, MissingOrZeroParameterRefusesTheRun) {
    EXPECT_EQ(monthlydecl::SzarmaztatottCellakParameterHiba(*dm_), std::nullopt);
    {
        engine::Database::Transaction tx(*db_);
        db_->Exec("DELETE FROM " + T("Ertekkeszlet") + " WHERE EK_TIPUS = '0' AND EK_ERTEK = '17'");
        const std::optional<std::string> hiba = monthlydecl::SzarmaztatottCellakParameterHiba(*dm_);
        ASSERT_TRUE(hiba);
        EXPECT_NE(hiba->find("\"0\"/\"17\""), std::string::npos) << *hiba;
        const MabFejKulcs f = Fej(testsupport::minta::kGabor, 1);
        LapBe(f, {"MAB04", {{"S360D", 1000}}});
        EXPECT_THROW(Szamol({f}), std::runtime_error);
        EXPECT_EQ(Cella(f, "MAB04", "S371D"), "");
        tx.Rollback();
    }
    db_->Exec("UPDATE " + T("Ertekkeszlet") +
              " SET EK_ERTEKNUM = 0 WHERE EK_TIPUS = '0' AND EK_ERTEK = '34'");
    const std::optional<std::string> hiba = monthlydecl::SzarmaztatottCellakParameterHiba(*dm_);
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("\"0\"/\"34\""), std::string::npos) << *hiba;
    EXPECT_EQ(hiba->find("\"17\""), std::string::npos) << *hiba;
}

TEST_F(SzarmaztatottCellakTest, HeaderOfAnUnknownEmployeeStopsTheRun) {
    const MabFejKulcs f = Fej("99999999999", 1);
    try {
        Szamol({f});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Az összesítésben szereplő dolgozó törzsszáma nem található!");
    }
}

// A cell that would leave 32 bits stops the run.
TEST_F(SzarmaztatottCellakTest, OverflowStopsTheRun) {
    const MabFejKulcs f = Fej(testsupport::minta::kGabor, 1);
    LapBe(f, {"MAB04", {{"S360D", 2147483647}, {"S361B", 10}, {"S361D", 10}}});
    EXPECT_ANY_THROW(Szamol({f}));
}

// Five people of the sample company in March, their pages as the placement of their payroll items
// leaves them (the figures of their monthly pay: 16 % tax, 10 % pension, 4 % + 3 % health and 1.5 %
// labour-market contribution), worked in one run as the totalling does it. By hand:
// - Gábor, 300 000 Ft, two children: the family allowance of 2 x 62 500 = 125 000 Ft is taken whole
//   (code 1); tax (300 000 - 125 000) x 16 % = 28 000 Ft, as withheld; his insured-period page is made
//   from his contribution page: occupation 2511, 40 hours a week in row 524.
// - Réka, part time (kind 2), 20 hours, 60 000 Ft: row 523; 60 000 / (105 000 x 12 / 365 x 31) x 31 =
//   17.4, so 17 proportional days.
// - Klára, who left on 31 March: the exit day on sheets 06 and 08, the insured period ends with it.
// - Emese's EKHO page: its base to 622 A, the flag.
// - Péter, a career starter under 25: the relief of 12.5 % of 100 000 on sheet 12 with the social
//   contribution tax bases of sheet 05, which are then emptied there, so that sheet goes:
//   682 A = 150 000 - 100 000; 682 C = 40 500 - 27 000 - 12 500 = 1 000.
TEST_F(SzarmaztatottCellakTest, FivePeopleOfTheSampleCompanyInMarch) {
    namespace mc = testsupport::minta;
    DolgozoBe(mc::kGabor, {{"DG_GYERMSZAM", 2}, {"DG_BESZAMGYERM", 0}});
    DolgozoBe(mc::kReka, {{"DG_ALKMIN", "2"}});
    const auto jarulekok = [](int ber) {
        return Mezok{{"S564C", ber},      {"S565C", ber * 4 / 100},   {"S567C", ber * 4 / 100},
                     {"S568C", ber},      {"S569C", ber * 3 / 100},   {"S571C", ber * 3 / 100},
                     {"S572C", ber},      {"S573C", ber * 15 / 1000}, {"S574C", ber},
                     {"S577C", ber / 10}, {"S579C", ber / 10}};
    };
    struct Ember {
        const char* torzsszam;
        std::vector<Lap> lapok;
    };
    const std::vector<Ember> emberek = {
        {mc::kGabor,
         {{"MAB04", {{"S360D", 300000}, {"S373D", 125000}, {"S401B", 28000}}},
          {"MAB05", {}},
          {"MAB06", {}},
          {"MAB09", jarulekok(300000)}}},
        {mc::kReka,
         {{"MAB04", {{"S360D", 60000}, {"S401B", 9600}}},
          {"MAB05", {}},
          {"MAB06", {}},
          {"MAB09", jarulekok(60000)}}},
        {mc::kKlara,
         {{"MAB04", {{"S360D", 160000}, {"S401B", 25600}}},
          {"MAB05", {}},
          {"MAB06", {}},
          {"MAB09", jarulekok(160000)}}},
        {mc::kEmese,
         {{"MAB04", {{"S360D", 105000}, {"S401B", 16800}}},
          {"MAB05", {}},
          {"MAB06", {}},
          {"MAB09", jarulekok(105000)},
          {"MAB10", {{"S621A", 100000}, {"S622C", 9500}}}}},
        {mc::kPeter,
         {{"MAB04", {{"S360D", 150000}, {"S401B", 24000}}},
          {"MAB05", {{"S445C", 150000}, {"S446C", 40500}}},
          {"MAB06", {}},
          {"MAB09", jarulekok(150000)},
          {"MAB12", {{"S675A", 100000}, {"S675C", 27000}}}}},
    };
    std::vector<MabFejKulcs> fejek;
    for (const Ember& e : emberek) {
        fejek.push_back(Fej(e.torzsszam, 3));
        for (const Lap& l : e.lapok)
            LapBe(fejek.back(), l);
    }
    engine::Database::Transaction tx(*db_);
    EXPECT_TRUE(Szamol(fejek).empty());
    tx.Commit();
    const MabFejKulcs &gabor = fejek[0], &reka = fejek[1], &klara = fejek[2], &emese = fejek[3],
                      &peter = fejek[4];

    const std::vector<std::tuple<const MabFejKulcs*, const char*, const char*, const char*>> vart = {
        {&gabor, "MAB04", "S371D", "300000"},
        {&gabor, "MAB04", "S373D", "125000"},
        {&gabor, "MAB04", "S373A", "1"},
        {&gabor, "MAB04", "S374D", "175000"},
        {&gabor, "MAB04", "S375D", "300000"},
        {&gabor, "MAB04", "S400B", "28000"},
        {&gabor, "MAB04", "S401B", "28000"},
        {&gabor, "MAB04", "S402B", "0"},
        {&gabor, "MAB09", "S561C", "0"},
        {&gabor, "MAB09", "CSALJARKEDV", "N"},
        {&gabor, "MAB09", "S574C", "300000"},
        {&gabor, "MAB09", "BIZTOL", "2015.03.01"},
        {&gabor, "MAB08", "S520A", "2511"},
        {&gabor, "MAB08", "S524A", "40"},
        {&gabor, "MAB08", "S542B", "0"},
        {&gabor, "MAB08", "BIZIG", "2015.03.31"},
        {&gabor, "MAB08", "ALKMIN3", "100101"},
        {&gabor, "MAB08", "S543B", ""},
        {&reka, "MAB04", "S374D", "60000"},
        {&reka, "MAB04", "S400B", "9600"},
        {&reka, "MAB08", "S520A", "9111"},
        {&reka, "MAB08", "S523A", "20"},
        {&reka, "MAB08", "S524A", ""},
        {&reka, "MAB08", "S542B", "17"},
        {&klara, "MAB04", "S400B", "25600"},
        {&klara, "MAB06", "S450A", "2015.03.31"},
        {&klara, "MAB08", "S543B", "2015.03.31"},
        {&klara, "MAB08", "BIZIG", "2015.03.31"},
        {&klara, "MAB08", "ALKMIN3", "110601"},
        {&emese, "MAB04", "S400B", "16800"},
        {&emese, "MAB10", "S622A", "100000"},
        {&emese, "MAB10", "EKHOERTHAT", "1"},
        {&emese, "MAB10", "BIZTOL", "2015.03.01"},
        {&peter, "MAB04", "S400B", "24000"},
        {&peter, "MAB12", "ADOKEDVJOGC", "06"},
        {&peter, "MAB12", "S670A", "2015.03.01"},
        {&peter, "MAB12", "S673A", "150000"},
        {&peter, "MAB12", "S673C", "40500"},
        {&peter, "MAB12", "S679A", "100000"},
        {&peter, "MAB12", "S679C", "12500"},
        {&peter, "MAB12", "S682A", "50000"},
        {&peter, "MAB12", "S682C", "1000"},
        {&peter, "MAB08", "ALKMIN3", "150101"},
    };
    for (const auto& [f, tabla, cella, ertek] : vart)
        EXPECT_EQ(Cella(*f, tabla, cella), ertek) << f->torzsszam << " " << tabla << " " << cella;

    // Pages left: 04, 08 and 09 for everyone; 06 only for Klára (her exit day); 05 for nobody;
    // Emese's 10 and Péter's 12.
    for (const MabFejKulcs& f : fejek) {
        SCOPED_TRACE(f.torzsszam);
        EXPECT_EQ(Lapok(f, "MAB04"), 1);
        EXPECT_EQ(Lapok(f, "MAB05"), 0);
        EXPECT_EQ(Lapok(f, "MAB06"), &f == &klara ? 1 : 0);
        EXPECT_EQ(Lapok(f, "MAB08"), 1);
        EXPECT_EQ(Lapok(f, "MAB09"), 1);
    }
    EXPECT_EQ(Lapok(emese, "MAB10"), 1);
    EXPECT_EQ(Lapok(peter, "MAB12"), 1);
}

} // namespace
