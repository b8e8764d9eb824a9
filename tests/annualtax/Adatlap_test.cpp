// The data sheet's work table: each placement rule on one item, the derived cells, and the fill over
// the sample company with employees of its own added for the rules' edge cases, every expected cell
// worked out by hand.
#include "../support/MintaCeg.h"

#include "annualtax/Adatlap.h"
#include "common/Datum.h"
#include "engine/Table.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace annualtax;
using namespace testsupport::minta;

// The cells that are not 0.
std::map<std::string, int32_t> NemNulla(const AdatlapCellak& c) {
    std::map<std::string, int32_t> m;
    for (const auto& [n, v] : c.Ertekek())
        if (v != 0)
            m[n] = v;
    return m;
}

TEST(AdatlapMezok, TheSheetsFieldsInTheirOrderAndTheIncompleteMark) {
    const auto& m = AdatlapMezok();
    ASSERT_EQ(m.size(), 140u) << "the sheet's 139 fields and HIANYOS";
    EXPECT_EQ(m[0].name, "DOLGKOD");
    EXPECT_EQ(m[13].name, "S0");
    EXPECT_EQ(m[14].name, "S1D");
    EXPECT_EQ(m[15].name, "S2A");
    EXPECT_EQ(m[15].type, engine::FieldType::String);
    EXPECT_EQ(m[76].name, "S43A");
    EXPECT_EQ(m[77].name, "S43C");
    EXPECT_EQ(m[78].name, "S43B");
    EXPECT_EQ(m[83].name, "S900A");
    EXPECT_EQ(m[138].name, "S913D");
    EXPECT_EQ(m[139].name, "HIANYOS");
}

struct Eset {
    const char* nev;
    AdatlapTetel tetel;
    std::map<std::string, int32_t> cellak; // after the item, the cells not 0
    std::string hibasCella;                // "" and no reason: placed (or nothing to place)
};

// One item at a time into empty cells. O amount, T tax base, J contribution base: 1000, 400, 9000.
TEST(AdatlapElhelyezes, EachRuleOnOneItem) {
    const auto t = [](const char* kod, const char* sor, const char* oszlop, int honap = 1) {
        return AdatlapTetel{kod, sor, oszlop, honap, 1000, 400, 9000};
    };
    const std::vector<Eset> esetek = {
        {"a plain cell", t("100", "1", "D"), {{"S1D", 1000}}, ""},
        {"trimmed and upper-cased", t("100", " 4 ", "d"), {{"S4D", 1000}}, ""},
        {"2B takes the tax base into 2D", t("150", "2", "B"), {{"S2B", 1000}, {"S2D", 400}}, ""},
        {"16B too", t("150", "16", "B"), {{"S16B", 1000}, {"S16D", 400}}, ""},
        {"48B lowers 1D", t("280", "48", "B"), {{"S48B", 1000}, {"S1D", -1000}}, ""},
        // Codes compare as text: "1000" and "80" are below "800", "8000" and "900" are not.
        {"1000 is below 800", t("1000", "48", "B"), {{"S48B", 1000}, {"S1D", -1000}}, ""},
        {"80 is below 800", t("80", "48", "B"), {{"S48B", 1000}, {"S1D", -1000}}, ""},
        {"8000 is not", t("8000", "48", "B"), {{"S48B", 1000}}, ""},
        {"612A of a code below 800",
         t("612", "612", "A"),
         {{"S612A", 1000}, {"S7B", 1000}, {"S612B", 400}, {"S7D", 400}},
         ""},
        {"612A of 900", t("900", "612", "A"), {{"S612A", 1000}}, ""},
        {"612B below 800", t("613", "612", "B"), {{"S612B", 1000}, {"S7D", 1000}}, ""},
        {"612B of 806", t("806", "612", "B"), {{"S612B", 1000}}, ""},
        {"900B in month 12",
         t("700A", "900", "B", 12),
         {{"S900B", 1000}, {"S900C", 1000}, {"S912B", 1000}, {"S912C", 1000}},
         ""},
        {"900D of 300 in month 3 takes the contribution base",
         t("300", "900", "D", 3),
         {{"S900D", 1000},
          {"S900C", -1000},
          {"S900A", 9000},
          {"S903D", 1000},
          {"S903C", -1000},
          {"S903A", 9000}},
         ""},
        {"900D of another code",
         t("306", "900", "D", 3),
         {{"S900D", 1000}, {"S900C", -1000}, {"S903D", 1000}, {"S903C", -1000}},
         ""},
        {"no placement at all", t("309", "", ""), {}, ""},
        // What cannot be placed changes nothing and names its cell.
        {"only a row", t("151", "5", ""), {}, "-"},
        {"only a column", t("151", "", "D"), {}, "-"},
        {"row 99 column Z", t("152", "99", "Z"), {}, "S99Z"},
        {"a text cell", t("153", "2", "A"), {}, "S2A"},
        {"a date cell", t("153", "43", "A"), {}, "S43A"},
        {"row 900 column A", t("300", "900", "A"), {}, "S900A"},
        {"row 900 of month 13", t("300", "900", "D", 13), {}, "S900D"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        AdatlapCellak c;
        const auto hiba = TetelElhelyez(c, e.tetel);
        EXPECT_EQ(NemNulla(c), e.cellak);
        if (e.hibasCella.empty()) {
            EXPECT_FALSE(hiba);
        } else {
            ASSERT_TRUE(hiba);
            EXPECT_EQ(hiba->cella, e.hibasCella == "-" ? "" : e.hibasCella);
            EXPECT_FALSE(hiba->ok.empty());
        }
    }
}

TEST(AdatlapElhelyezes, AmountsAreRoundedHalvesAwayFromZeroAndASumBeyond32BitsDropsTheWholeItem) {
    AdatlapCellak c;
    EXPECT_FALSE(TetelElhelyez(c, {"100", "1", "D", 1, 100.5, 0, 0}));
    EXPECT_FALSE(TetelElhelyez(c, {"150", "2", "B", 1, -0.5, 2.5, 0}));
    EXPECT_EQ(c["S1D"], 101);
    EXPECT_EQ(c["S2B"], -1);
    EXPECT_EQ(c["S2D"], 3);

    c["S2D"] = std::numeric_limits<int32_t>::max() - 1;
    const auto hiba = TetelElhelyez(c, {"150", "2", "B", 1, 5, 5, 0});
    ASSERT_TRUE(hiba);
    EXPECT_EQ(hiba->cella, "S2B");
    EXPECT_NE(hiba->ok.find("HIBA történt a(z) S2B mező kitöltésekor!"), std::string::npos);
    EXPECT_EQ(c["S2B"], -1) << "the amount went nowhere either";
}

TEST(AdatlapSzarmaztatott, TheDependentCellsByHand) {
    AdatlapCellak c;
    c["S1D"] = 300000;
    c["S2B"] = 30000;
    c["S2D"] = 12000;
    c["S3B"] = 5000; // no tax base: C is B, A stays the employee's flag
    c["S13B"] = 8000;
    c["S13D"] = 3000;
    c["S7D"] = 100;
    c["S16D"] = 7;
    // The family allowance 125 000 less the used contribution allowance 7 500 / 16 % = 46 875.
    c["S610B"] = 125000;
    c["S900C"] = 7500;
    c["S611B"] = -200;
    c["S165B"] = 1001;  // 16 %: 160.16 -> 160
    c["S175B"] = 50003; // 8000.48 -> 8000
    c["S168B"] = 3;     // 0.48 -> 0
    c["S173B"] = 25;    // 4.0 -> 4
    c["S49B"] = 12345;  // 1975.2 -> 1975
    c["S901A"] = 110000;
    c["S903A"] = 120000;
    c["S903C"] = 7500;
    c["S912D"] = 11;
    std::map<std::string, std::string> szoveg = {{"S3A", "N"}};
    MezoertekSzamol(c, szoveg);
    EXPECT_EQ(c["S2C"], 18000);
    EXPECT_EQ(c["S3C"], 5000);
    EXPECT_EQ(c["S13C"], 5000);
    EXPECT_EQ(c["S17D"], 300000 + 12000 + 3000 + 100 + 7);
    EXPECT_EQ(c["S610B"], 78125);
    EXPECT_EQ(c["S611B"], 0);
    EXPECT_EQ(c["S165D"], 160);
    EXPECT_EQ(c["S165E"], 160);
    EXPECT_EQ(c["S165C"], 1001);
    EXPECT_EQ(c["S175D"], 8000);
    EXPECT_EQ(c["S168D"], 0);
    EXPECT_EQ(c["S173D"], 4);
    EXPECT_EQ(c["S176B"], 1001 + 50003 + 3 + 25);
    EXPECT_EQ(c["S176E"], 160 + 8000 + 0 + 4);
    EXPECT_EQ(c["S57E"], 8164);
    EXPECT_EQ(c["S49A"], 1975);
    EXPECT_EQ(c["S913A"], 230000);
    EXPECT_EQ(c["S913C"], 7500);
    EXPECT_EQ(c["S913D"], 11);
    EXPECT_EQ(szoveg,
              (std::map<std::string, std::string>{{"S2A", "1"}, {"S3A", "N"}, {"S7A", "1"}, {"S610A", "1"}}));

    // Used contribution allowance beyond the family allowance: row 610 prints 0 and no flag.
    AdatlapCellak k;
    k["S610B"] = 40000;
    k["S900C"] = 7500;
    std::map<std::string, std::string> sz;
    MezoertekSzamol(k, sz);
    EXPECT_EQ(k["S610B"], 0);
    EXPECT_EQ(sz.count("S610A"), 0u);
    // Exactly: 7 501 / 0.16 = 46 881.25 -> 46 881, 1 / 0.16 = 6.25 -> 6, 2 / 0.16 = 12.5 -> 13.
    for (const auto& [c900, vart] :
         std::vector<std::pair<int32_t, int32_t>>{{7501, 53119}, {1, 99994}, {2, 99987}}) {
        AdatlapCellak x;
        x["S610B"] = 100000;
        x["S900C"] = c900;
        MezoertekSzamol(x, sz);
        EXPECT_EQ(x["S610B"], vart) << c900;
    }
}

// The fill over the sample company with the edge cases' employees of the test's own.
class AdatlapTest : public testsupport::MintaCegAdatTest {
  protected:
    void SetUp() override {
        MintaCegAdatTest::SetUp();
        // Pay item codes of the test's own, by their data-sheet placement.
        Jc("150", "2", "B");
        Jc("1000", "48", "B");
        Jc("80", "48", "B");
        Jc("8000", "48", "B");
        Jc("900", "612", "A");
        Jc("151", "5", "");
        Jc("801", "", "D");
        Jc("152", "99", "Z");
        Jc("810", "", "");
    }
    void TearDown() override {
        tabla_.reset(); // before the database goes
        MintaCegAdatTest::TearDown();
    }
    void Jc(const std::string& kod, const std::string& sor, const std::string& oszlop) {
        db_->Exec("DELETE FROM Jogcim_001 WHERE JC_KOD = ?", {engine::Value(kod)});
        db_->Exec("INSERT INTO Jogcim_001 (JC_KOD, JC_NEV, JC_ADATLSOR, JC_ADATLOSZL) VALUES (?, ?, ?, ?)",
                  {engine::Value(kod), engine::Value("Teszt " + kod),
                   sor.empty() ? engine::Value() : engine::Value(std::stoi(sor)),
                   oszlop.empty() ? engine::Value() : engine::Value(oszlop)});
    }
    void Dolgozo(const std::string& id, const std::string& nev) {
        db_->Exec(
            "INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD, DG_BELEPDAT, DG_ADOAZ, DG_KTGNYIL, "
            "DG_IRSZ, DG_VAROS, DG_KOZTER, DG_KOZTERJEL, DG_HAZSZ, DG_KILEPDAT, DG_FOGYKEZD) VALUES "
            "(?, ?, '1', '2015-01-01', '8333333333', 'N', '6720', 'Szeged', 'Fő', 'tér', '2', "
            "'2015-03-31', '2014-06-01')",
            {engine::Value(id), engine::Value(nev)});
    }
    void Tetel(const std::string& id, const std::string& kod, int honap, double osszeg, double adoalap = 0,
               double jaralap = 0) {
        db_->Exec(
            "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, "
            "SF_OSSZEG, SF_ADOALAP, SF_JARALAP, SF_DGNEV) VALUES (?, ?, '2015-04-10', ?, ?, ?, ?, ?, ?)",
            {engine::Value(id), engine::Value(honap), engine::Value(++sorszam_), engine::Value(kod),
             engine::Value(osszeg), engine::Value(adoalap), engine::Value(jaralap),
             engine::Value("Név " + id)});
    }
    AdatlapFeltoltes Feltolt(const std::string& tol, const std::string& ig) {
        return TablaLetrehoz(*db_, kCeg, tol, ig, tabla_);
    }
    // The row of an employee: its fields as text, the zeros left out.
    std::map<std::string, std::string> Sor(const std::string& id) {
        engine::Table t(db_.get(), tabla_->Nev());
        t.Open();
        std::map<std::string, std::string> m;
        if (!t.Locate("DOLGKOD", {engine::Value(id)}))
            return m;
        for (const engine::FieldDef& f : AdatlapMezok()) {
            const engine::Field& fl = t.FieldByName(f.name);
            if (fl.IsNull() || (f.type == engine::FieldType::Integer && fl.AsInteger() == 0))
                continue;
            m[f.name] = f.type == engine::FieldType::Date ? common::FormatDate(fl.AsDate()) : fl.AsString();
        }
        return m;
    }
    std::unique_ptr<data::MunkaTabla> tabla_;
    int sorszam_ = 9000;
};

const std::map<std::string, std::string> kCeg3 = {
    {"CEGNEV", "Minta Kft."}, {"CEGADOSZ", "12345676213"}, {"CEGCIM", "6720 Szeged Fő utca 1"}};

std::map<std::string, std::string> Osszefuz(std::map<std::string, std::string> a,
                                            const std::map<std::string, std::string>& b) {
    for (const auto& [k, v] : b)
        a[k] = v;
    return a;
}

// The personal fields of the test's employees (Dolgozo above).
std::map<std::string, std::string> Szemely(const std::string& id, const std::string& nev) {
    return Osszefuz(kCeg3, {{"DOLGKOD", id},
                            {"DOLGNEV", nev},
                            {"DOLGADOAZON", "8333333333"},
                            {"DOLGCIM", "6720 Szeged Fő tér 2"},
                            {"DOLGKILEPDAT", "2015.03.31"},
                            {"S43A", "2014.06.01"},
                            {"S2A", "N"},
                            {"S3A", "N"},
                            {"S6A", "N"},
                            {"S7A", "N"},
                            {"HIANYOS", "N"}});
}

TEST_F(AdatlapTest, TheEdgeCasesEmployeesGetTheirCellsAndTheItemsLeftOutAreReportedOnce) {
    const std::string a = "20000000001", b = "20000000002", c = "20000000003", d = "20000000004",
                      e = "20000000005", f = "20000000006";
    // A: wage and a cost refund with its tax base.
    Dolgozo(a, "Költség Kata");
    Tetel(a, "100", 1, 200000);
    Tetel(a, "150", 1, 30000, 12000);
    // B: codes compared as text on 48B and 612A: 1000 and 80 lower 1D, 8000 and 900 do not and mark S0.
    Dolgozo(b, "Kódos Kálmán");
    Tetel(b, "100", 1, 100000);
    Tetel(b, "1000", 1, 5000);
    Tetel(b, "80", 2, 3000);
    Tetel(b, "8000", 2, 2000);
    Tetel(b, "900", 3, 10000, 6000);
    // C: half placements (a code of 800 and above still marks S0), a cell the sheet lacks, a code
    // missing from the pay item codes, twice.
    Dolgozo(c, "Hiányos Hilda");
    Tetel(c, "100", 1, 50000);
    Tetel(c, "151", 1, 1000);
    Tetel(c, "801", 1, 2000);
    Tetel(c, "152", 2, 3000);
    Tetel(c, "999Q", 2, 4000);
    Tetel(c, "999Q", 3, 4000);
    // D: no register row; S0 stays "N".
    Tetel(d, "100", 1, 50000);
    // E: family allowance with the contribution allowance of March: due 18 500, withheld 11 000, the
    // used 7 500 / 16 % = 46 875 off 125 000.
    Dolgozo(e, "Családos Cecília");
    Tetel(e, "100", 3, 110000);
    Tetel(e, "700A", 3, 18500);
    Tetel(e, "300", 3, 11000, 0, 110000);
    Tetel(e, "314A", 3, 125000);
    // F: the same contribution allowance beyond a family allowance of 40 000; a code without any
    // placement (810) marks S0 and is not reported.
    Dolgozo(f, "Kevés Ferenc");
    Tetel(f, "700A", 3, 18500);
    Tetel(f, "300", 3, 11000, 0, 110000);
    Tetel(f, "314A", 3, 40000);
    Tetel(f, "810", 3, 1);

    const AdatlapFeltoltes r = Feltolt("20000000001", "20000000006");
    ASSERT_TRUE(r.kitoltve) << LastMessage();

    EXPECT_EQ(Sor(a), Osszefuz(Szemely(a, "Költség Kata"), {{"S0", "N"},
                                                            {"S1D", "200000"},
                                                            {"S2A", "1"},
                                                            {"S2B", "30000"},
                                                            {"S2C", "18000"},
                                                            {"S2D", "12000"},
                                                            {"S17D", "212000"}}));
    EXPECT_EQ(
        Sor(b),
        Osszefuz(Szemely(b, "Kódos Kálmán"),
                 {{"S0", "I"}, {"S1D", "92000"}, {"S48B", "10000"}, {"S612A", "10000"}, {"S17D", "92000"}}));
    auto hilda = Osszefuz(Szemely(c, "Hiányos Hilda"), {{"S0", "I"}, {"S1D", "50000"}, {"S17D", "50000"}});
    hilda["HIANYOS"] = "I";
    EXPECT_EQ(Sor(c), hilda);
    EXPECT_EQ(Sor(d),
              Osszefuz(kCeg3,
                       {{"DOLGKOD", d}, {"S0", "N"}, {"S1D", "50000"}, {"S17D", "50000"}, {"HIANYOS", "N"}}));
    EXPECT_EQ(Sor(e), Osszefuz(Szemely(e, "Családos Cecília"), {{"S0", "N"},
                                                                {"S1D", "110000"},
                                                                {"S17D", "110000"},
                                                                {"S610A", "1"},
                                                                {"S610B", "78125"},
                                                                {"S900A", "110000"},
                                                                {"S900B", "18500"},
                                                                {"S900C", "7500"},
                                                                {"S900D", "11000"},
                                                                {"S903A", "110000"},
                                                                {"S903B", "18500"},
                                                                {"S903C", "7500"},
                                                                {"S903D", "11000"},
                                                                {"S913A", "110000"},
                                                                {"S913B", "18500"},
                                                                {"S913C", "7500"},
                                                                {"S913D", "11000"}}));
    const auto ferenc = Sor(f);
    EXPECT_EQ(ferenc.count("S610B"), 0u) << "printed as 0";
    EXPECT_EQ(ferenc.count("S610A"), 0u);
    EXPECT_EQ(ferenc.at("S0"), "I");
    EXPECT_EQ(ferenc.at("HIANYOS"), "N");

    // One message for the whole run, each code and reason of an employee once.
    ASSERT_EQ(r.kimaradt.size(), 4u);
    EXPECT_EQ(r.kimaradt[3].kod, "999Q");
    EXPECT_EQ(r.kimaradt[3].tetelek, 2);
    EXPECT_EQ(dialogs_->shown.size(), 1u);
    EXPECT_EQ(LastMessage(),
              "Az alábbi tételek nem kerültek az adatlapra, az adatlap hiányos:\n"
              "20000000003 Hiányos Hilda: 151 jogcím: a jogcímnek csak az adatlap sora vagy csak az oszlopa "
              "van megadva\n"
              "20000000003 Hiányos Hilda: 801 jogcím: a jogcímnek csak az adatlap sora vagy csak az oszlopa "
              "van megadva\n"
              "20000000003 Hiányos Hilda: 152 jogcím, S99Z: nincs ilyen mező az adatlapon\n"
              "20000000003 Hiányos Hilda: 999Q jogcím: a jogcím nem szerepel a jogcímek között (2 tétel)");
}

// The sample company's own payroll as the shipped placement puts it: Hugó's income from his earlier
// employer (800 wage into 1D, 802 advance into 55D, 803 without placement), Zsófia's union fee off
// her wage, Gábor's family allowance and contribution allowance by month. Nothing is left out.
TEST_F(AdatlapTest, TheSampleCompanysPayrollWithTheShippedPlacement) {
    const AdatlapFeltoltes r = Feltolt(kGabor, kPal);
    ASSERT_TRUE(r.kitoltve);
    EXPECT_TRUE(r.kimaradt.empty()) << LastMessage();
    engine::Statement n(*db_, "SELECT COUNT(*) FROM " + tabla_->Nev());
    n.Step();
    EXPECT_EQ(n.ColumnInt(0), 14);

    const auto hugo = Sor(kHugo);
    EXPECT_EQ(hugo.at("S0"), "I");
    const double berek = Osszeg(kHugo, "100") + Osszeg(kHugo, "800");
    EXPECT_EQ(hugo.at("S1D"), std::to_string(static_cast<int64_t>(berek)));
    EXPECT_EQ(hugo.at("S55D"), std::to_string(static_cast<int64_t>(Osszeg(kHugo, "320") + 72000)));
    EXPECT_EQ(Sor(kGabor).at("S0"), "N");

    const auto zsofia = Sor(kZsofia);
    const int64_t tagdij = static_cast<int64_t>(Osszeg(kZsofia, "280"));
    ASSERT_GT(tagdij, 0);
    EXPECT_EQ(zsofia.at("S48B"), std::to_string(tagdij));

    // Gábor: 300 000 a month; the pension contribution withheld 300 is 10 % of his base in each month.
    const auto gabor = Sor(kGabor);
    EXPECT_EQ(gabor.at("S1D"), "900000");
    for (int m = 1; m <= 3; ++m)
        EXPECT_EQ(gabor.at("S90" + std::to_string(m) + "A"), "300000") << m;
    EXPECT_EQ(gabor.at("S913A"), "900000");
    EXPECT_EQ(gabor.at("S900A"), "900000");
}

TEST_F(AdatlapTest, ARangeWithoutPayrollGivesAnEmptyTableAndARunAfterItStartsAfresh) {
    ASSERT_TRUE(Feltolt(kGabor, kNora).kitoltve);
    ASSERT_TRUE(Feltolt("30000000000", "30000000001").kitoltve);
    engine::Statement n(*db_, "SELECT COUNT(*) FROM " + tabla_->Nev());
    n.Step();
    EXPECT_EQ(n.ColumnInt(0), 0);
    EXPECT_TRUE(dialogs_->shown.empty());
}

TEST_F(AdatlapTest, AFailureOfTheFillIsShownAndGivesNoTable) {
    db_->Exec("DROP TABLE Jogcim_001");
    const AdatlapFeltoltes r = Feltolt(kGabor, kPal);
    EXPECT_FALSE(r.kitoltve);
    EXPECT_EQ(LastMessage().rfind("HIBA történt a lista táblájának feltöltésekor! \n", 0), 0u)
        << LastMessage();
}

} // namespace
