// The employer's assessment: the sixteen steps of a row's formulas as a table of cases, the
// recomputation and renumbering of the whole table, and the totalling from the annual certificates
// over the sample company (certificates entered by hand, figures worked out by hand).
#include "../support/MintaCeg.h"

#include "annualtax/M29Osszesites.h"
#include "annualtax/M29Sorok.h"
#include "common/Errors.h"
#include "data/DataModule1.h"
#include "data/tables/Tables.h"
#include "engine/Query.h"

#include <map>
#include <set>

namespace {

using namespace testsupport::minta;
using Cellak = std::map<std::string, int32_t>;

Cellak Szamol(Cellak be) {
    Cellak c = be;
    annualtax::M29SorokSzamol(
        [&](const std::string& n) {
            const auto it = c.find(n);
            return it == c.end() ? 0 : it->second;
        },
        [&](const std::string& n, int32_t v) { c[n] = v; });
    return c;
}

struct Eset {
    const char* mit;
    Cellak be;
    Cellak var; // the derived cells checked (others as computed)
};

TEST(M29SorokSzamol, TheSixteenSteps) {
    const std::vector<Eset> esetek = {
        {"1-2: revenue is cost + income; the base adds the eight incomes",
         {{"M29_S1D", 1000},
          {"M29_S2C", 10},
          {"M29_S2D", 20},
          {"M29_S3C", 1},
          {"M29_S3D", 2},
          {"M29_S4D", 3},
          {"M29_S5D", 4},
          {"M29_S6C", 5},
          {"M29_S6D", 6},
          {"M29_S7D", 7},
          {"M29_S13D", 8}},
         {{"M29_S2B", 30}, {"M29_S3B", 3}, {"M29_S6B", 11}, {"M29_S17D", 1050}}},
        {"3-4: the allowance above the income leaves no base and no tax",
         {{"M29_S1D", 100000}, {"M29_S21D", 150000}},
         {{"M29_S24D", 0}, {"M29_S25C", 0}, {"M29_S29C", 0}, {"M29_S38C", 0}}},
        {"4: 16 % rounded to the forint (3 125 009 * 0.16 = 500 001.44)",
         {{"M29_S1D", 3125009}},
         {{"M29_S24D", 3125009}, {"M29_S25C", 500001}, {"M29_S29C", 500001}}},
        {"4: 1 000 003 * 0.16 = 160 000.48", {{"M29_S1D", 1000003}}, {{"M29_S25C", 160000}}},
        {"5-6: each housing credit capped in its row, the two jointly in 33c",
         {{"M29_S1D", 2000000}, {"M29_S31A", 400000}, {"M29_S32A", 300000}},
         {{"M29_S31B", 120000}, {"M29_S32B", 90000}, {"M29_S33C", 120000}}},
        {"5-6: two credits below the cap that together exceed it",
         {{"M29_S1D", 2000000}, {"M29_S31A", 200000}, {"M29_S32A", 200000}},
         {{"M29_S31B", 80000}, {"M29_S32B", 60000}, {"M29_S33C", 120000}}},
        {"7: tuition credit capped at 100 000", {{"M29_S36A", 400000}}, {{"M29_S36C", 100000}}},
        {"7: a half rounds away from zero (5 * 0.3 = 1.5)", {{"M29_S36A", 5}}, {{"M29_S36C", 2}}},
        {"7: ... also below zero", {{"M29_S36A", -5}}, {{"M29_S36C", -2}}},
        {"8-10: dividend advance and the separately taxed rows",
         {{"M29_S42B", 100000}, {"M29_S165D", 1000}, {"M29_S167D", 2000}, {"M29_S173D", 3003}},
         {{"M29_S42A", 16000},
          {"M29_S165E", 160},
          {"M29_S167E", 320},
          {"M29_S173E", 480},
          {"M29_S178D", 6003},
          {"M29_S178E", 960},
          {"M29_S179D", 6003},
          {"M29_S51C", 960}}},
        {"11: the year's income only when a credit is claimed",
         {{"M29_S1D", 1000}, {"M29_S165D", 500}},
         {{"M29_S30C", 0}}},
        {"11: with a credit base it is 17d + 179d",
         {{"M29_S1D", 1000}, {"M29_S165D", 500}, {"M29_S36A", 10}},
         {{"M29_S30C", 1500}}},
        {"11: bases that sum to 0 or less leave it 0",
         {{"M29_S1D", 1000}, {"M29_S31A", 10}, {"M29_S32A", -10}},
         {{"M29_S30C", 0}}},
        {"12-13: credits above the tax make 38c negative",
         {{"M29_S1D", 100000}, {"M29_S31A", 100000}, {"M29_S34C", 5000}},
         {{"M29_S29C", 16000},
          {"M29_S33C", 40000},
          {"M29_S37C", 45000},
          {"M29_S38C", -29000},
          {"M29_S51C", -29000},
          {"M29_S69C", 0},
          {"M29_S70C", 29000}}},
        {"14-16: tax still payable",
         {{"M29_S1D", 1000000}, {"M29_S55B", 100000}, {"M29_S56B", 10000}, {"M29_S57B", 5000}},
         {{"M29_S51C", 160000}, {"M29_S66C", 115000}, {"M29_S69C", 45000}, {"M29_S70C", 0}}},
        {"16: tax to be refunded",
         {{"M29_S1D", 1000000}, {"M29_S55B", 170000}},
         {{"M29_S51C", 160000}, {"M29_S66C", 170000}, {"M29_S69C", 0}, {"M29_S70C", 10000}}},
        {"16: withheld equals the tax: neither",
         {{"M29_S1D", 1000000}, {"M29_S55B", 160000}},
         {{"M29_S69C", 0}, {"M29_S70C", 0}}},
        {"1: entered revenue is replaced by the formula",
         {{"M29_S2B", 999}, {"M29_S2C", 1}, {"M29_S2D", 2}},
         {{"M29_S2B", 3}}},
    };
    for (const Eset& e : esetek) {
        const Cellak ki = Szamol(e.be);
        for (const auto& [n, v] : e.var)
            EXPECT_EQ(ki.at(n), v) << e.mit << ": " << n;
        // Every derived cell is written, an empty row included.
        for (const std::string& n : annualtax::M29SzarmaztatottCellak())
            EXPECT_TRUE(ki.count(n)) << e.mit << ": " << n;
    }
}

// The cells the formulas write are the ones the table declares derived, which no editor lets the
// clerk type, and no other.
TEST(M29SorokSzamol, TheCellsItWritesAreTheOnesDeclaredDerived) {
    std::set<std::string> irt, szarmaztatott;
    for (const auto& [n, v] : Szamol({}))
        irt.insert(n);
    for (const engine::FieldDef& d : data::tables::M29Def().fields)
        if (!d.szabaly.gepelheto)
            szarmaztatott.insert(d.name);
    EXPECT_EQ(irt, szarmaztatott);
    EXPECT_EQ(irt.size(), 25u);
}

TEST(M29SorokSzamol, AnOverflowingSumIsRefused) {
    EXPECT_THROW(Szamol({{"M29_S1D", 2147483000}, {"M29_S4D", 1000}}), common::OverflowError);
    EXPECT_THROW(Szamol({{"M29_S55B", 2147483000}, {"M29_S57B", 1000}}), common::OverflowError);
}

class M29OsszesitesTest : public testsupport::MintaCegAdatTest {
  protected:
    void SetUp() override {
        MintaCegAdatTest::SetUp();
        for (const char* t : {"Nyilat", "M30", "M29"}) {
            db_->CopyTable(t, std::string(t) + "_001");
            dm_->FindTable("Table" + std::string(t))->SetTableName(std::string(t) + "_001");
        }
        // Tax ids of their own, except Nóra's second register number (Hugó) sharing hers.
        int i = 1;
        for (const char* t : {kGabor, kNora, kCsilla, kOdon, kReka, kBenedek, kKlara, kZsofia, kPeter, kEmese,
                              kKornel, kHugo, kAladar, kPal}) {
            const int n = i++;
            db_->Exec("UPDATE Dolgozo_001 SET DG_ADOAZ = ?, DG_MHKOD = '000001' WHERE DG_TORZSSZAM = ?",
                      {engine::Value("80000000" + std::string(n < 10 ? "0" : "") + std::to_string(n)),
                       engine::Value(std::string(t))});
        }
        db_->Exec("UPDATE Dolgozo_001 SET DG_ADOAZ = '8000000002' WHERE DG_TORZSSZAM = ?",
                  {engine::Value(std::string(kHugo))});
        db_->Exec("UPDATE Dolgozo_001 SET DG_MHKOD = '000002' WHERE DG_TORZSSZAM = ?",
                  {engine::Value(std::string(kCsilla))});
        Igazolas(kGabor, "N", "M30_S1D = 3000000, M30_S55D = 400000, M30_S21B = 1000000");
        Igazolas(kNora, "N", "M30_S1D = 1000000, M30_S55D = 150000, M30_S2C = 100, M30_S0A = 'I'");
        Igazolas(kHugo, "N", "M30_S1D = 500000, M30_S55D = 90000, M30_S2C = 50, M30_S57E = 7");
        Igazolas(kCsilla, "N", "M30_S1D = 1200000"); // other workplace
        Igazolas(kOdon, "I", "M30_S1D = 800000");    // files his own return
        Igazolas(kReka, "", "M30_S1D = 700000");     // certificate without declaration
        db_->Exec("DELETE FROM Nyilat_001 WHERE NY_DGTORZSSZAM = ?", {engine::Value(std::string(kReka))});
    }
    void Igazolas(const std::string& t, const std::string& onadozo, const std::string& cellak) {
        db_->Exec("INSERT INTO M30_001 (M30_DGTORZSSZAM) VALUES (?)", {engine::Value(t)});
        db_->Exec("UPDATE M30_001 SET " + cellak + " WHERE M30_DGTORZSSZAM = ?", {engine::Value(t)});
        db_->Exec("INSERT INTO Nyilat_001 (NY_DGTORZSSZAM, NY_ONADOZO) VALUES (?, ?)",
                  {engine::Value(t), onadozo.empty() ? engine::Value() : engine::Value(onadozo)});
    }
    void Kezi(const std::string& adoaz, const std::string& jelleg, int sorszam,
              const std::string& cellak = {}) {
        db_->Exec("INSERT INTO M29_001 (M29_DGADOAZ, M29_JELLEG, M29_DGTORZSSZAM, M29_SORSZAM) "
                  "VALUES (?, ?, '10000000001', ?)",
                  {engine::Value(adoaz), engine::Value(jelleg), engine::Value(sorszam)});
        if (!cellak.empty())
            db_->Exec("UPDATE M29_001 SET " + cellak + " WHERE M29_DGADOAZ = ? AND M29_JELLEG = ?",
                      {engine::Value(adoaz), engine::Value(jelleg)});
    }
    // "adoaz/jelleg" -> the named field, as text.
    std::map<std::string, std::string> Mezo(const std::string& mezo) {
        engine::Query q(db_.get());
        q.SetSQL("SELECT M29_DGADOAZ || '/' || M29_JELLEG AS k, " + mezo + " AS v FROM M29_001");
        q.Open();
        std::map<std::string, std::string> m;
        for (q.First(); !q.Eof(); q.Next())
            m[q.FieldByName("k").AsString()] = q.FieldByName("v").AsString();
        return m;
    }
    int Futtat(const std::string& mhIg = "000001") {
        return annualtax::M29Osszesites(*dm_, {"000001", mhIg, "8000000001", "8000000014"});
    }
};

TEST_F(M29OsszesitesTest, AddsTheCertificatesOfOneTaxIdIntoOneRow) {
    EXPECT_EQ(Futtat(), 2); // Gábor; Nóra with Hugó. Csilla's workplace, Ödön, Réka: none.
    const auto s1 = Mezo("M29_S1D");
    EXPECT_EQ(s1,
              (std::map<std::string, std::string>{{"8000000001/E", "3000000"}, {"8000000002/E", "1500000"}}));
    // The first certificate in the query's order gives the register number and the flag.
    EXPECT_EQ(Mezo("M29_DGTORZSSZAM").at("8000000002/E"), kNora);
    EXPECT_EQ(Mezo("M29_HOZOTTJOV").at("8000000002/E"), "I");
    EXPECT_EQ(Mezo("M29_HOZOTTJOV").at("8000000001/E"), "");
    // Added cells; revenue replaced by the formula (2b = 2c + 2d = 150); withholding tax from 57e.
    EXPECT_EQ(Mezo("M29_S55B").at("8000000002/E"), "240000");
    EXPECT_EQ(Mezo("M29_S2B").at("8000000002/E"), "150");
    EXPECT_EQ(Mezo("M29_S57B").at("8000000002/E"), "7");
    // Gábor: base 3 000 000 - 1 000 000 allowance, tax 320 000, withheld 400 000: 80 000 back.
    EXPECT_EQ(Mezo("M29_S21D").at("8000000001/E"), "1000000");
    EXPECT_EQ(Mezo("M29_S24D").at("8000000001/E"), "2000000");
    EXPECT_EQ(Mezo("M29_S29C").at("8000000001/E"), "320000");
    EXPECT_EQ(Mezo("M29_S70C").at("8000000001/E"), "80000");
    EXPECT_EQ(Mezo("M29_SORSZAM"),
              (std::map<std::string, std::string>{{"8000000001/E", "1"}, {"8000000002/E", "2"}}));
    // The workplace range widened: Csilla too, numbered in tax id order.
    EXPECT_EQ(Futtat("000002"), 3);
    EXPECT_EQ(Mezo("M29_SORSZAM").at("8000000003/E"), "3");
}

// Péter is disabled: his certificate takes the 58 800 allowance off the tax (16 % of 1 000 000 is
// 160 000, 101 200 withheld: nothing to pay). The assessment carries it into 34 c and owes nothing
// either; without it 58 800 would be payable.
TEST_F(M29OsszesitesTest, TheDisabledPersonsAllowanceComesFromTheCertificate) {
    Igazolas(kPeter, "N", "M30_S1D = 1000000, M30_S55D = 101200, M30_S34B = 58800");
    Futtat();
    EXPECT_EQ(Mezo("M29_S34C").at("8000000009/E"), "58800");
    EXPECT_EQ(Mezo("M29_S37C").at("8000000009/E"), "58800");
    EXPECT_EQ(Mezo("M29_S51C").at("8000000009/E"), "101200");
    EXPECT_EQ(Mezo("M29_S69C").at("8000000009/E"), "0");
    EXPECT_EQ(Mezo("M29_S70C").at("8000000009/E"), "0");
    // A run over a corrected row replaces it and takes its mark away; a mark outside the range stays.
    annualtax::M29KeziJavitasJelol(*dm_, "8000000009");
    annualtax::M29KeziJavitasJelol(*dm_, "9000000000");
    Kezi("9000000000", "E", 1);
    EXPECT_EQ(annualtax::M29KeziJavitottSorok(*dm_, {"000001", "000001", "8000000001", "8000000014"}), 1);
    EXPECT_EQ(annualtax::M29KeziJavitottSorok(*dm_, {"000001", "000001", "8000000001", "9999999999"}), 2);
    Futtat();
    EXPECT_EQ(annualtax::M29KeziJavitottSorok(*dm_, {"000001", "000001", "8000000001", "9999999999"}), 1);
}

TEST_F(M29OsszesitesTest, HandMadeRowsOfOtherKindsStayAndAreRenumbered) {
    Kezi("8000000001", "H", 7, "M29_S1D = 100000");
    Kezi("8000000005", "H", 9);
    Kezi("8000000004", "E", 5, "M29_S1D = 99"); // an old "E" row in the range: rebuilt away
    Kezi("9000000000", "E", 4, "M29_S1D = 10"); // outside the range: kept, recomputed
    Kezi("8000000006", "X", 42);                // not one of the twelve kinds: keeps its serial
    Futtat();
    const auto sz = Mezo("M29_SORSZAM");
    EXPECT_EQ(sz, (std::map<std::string, std::string>{{"8000000001/E", "1"},
                                                      {"8000000001/H", "1"},
                                                      {"8000000002/E", "2"},
                                                      {"8000000005/H", "2"},
                                                      {"8000000006/X", "42"},
                                                      {"9000000000/E", "3"}}));
    EXPECT_EQ(Mezo("M29_S25C").at("8000000001/H"), "16000");
    EXPECT_EQ(Mezo("M29_S17D").at("9000000000/E"), "10");
}

TEST_F(M29OsszesitesTest, AnOverflowLeavesTheTableAsItWas) {
    Kezi("8000000009", "P", 3, "M29_S1D = 2147483000, M29_S4D = 1000"); // its 17d does not fit
    Kezi("8000000001", "E", 8, "M29_S1D = 1");
    dm_->TableM29.Open();
    EXPECT_THROW(Futtat(), common::OverflowError);
    EXPECT_EQ(Mezo("M29_SORSZAM"),
              (std::map<std::string, std::string>{{"8000000001/E", "8"}, {"8000000009/P", "3"}}));
    EXPECT_EQ(Mezo("M29_S1D").at("8000000001/E"), "1");
    EXPECT_EQ(dm_->TableM29.RecordCount(), 2);
    // The certificates' own sums overflow too: nothing written.
    db_->Exec("DELETE FROM M29_001 WHERE M29_JELLEG = 'P'");
    db_->Exec("UPDATE M30_001 SET M30_S1D = 2147483000 WHERE M30_DGTORZSSZAM = ?",
              {engine::Value(std::string(kHugo))});
    EXPECT_THROW(Futtat(), common::OverflowError);
    EXPECT_EQ(Mezo("M29_S1D"), (std::map<std::string, std::string>{{"8000000001/E", "1"}}));
    dm_->TableM29.Close();
}

TEST_F(M29OsszesitesTest, RecomputingAloneRenumbersEveryKind) {
    Kezi("8000000003", "H1", 5);
    Kezi("8000000001", "H1", 5);
    Kezi("8000000002", "P", 0);
    Kezi("8000000001", "h2", 6); // lower case is not one of the kinds here
    annualtax::M29Atszamol(*dm_);
    EXPECT_EQ(
        Mezo("M29_SORSZAM"),
        (std::map<std::string, std::string>{
            {"8000000001/H1", "1"}, {"8000000001/h2", "6"}, {"8000000002/P", "1"}, {"8000000003/H1", "2"}}));
}

} // namespace
