// The employer part of the return totalled from employee sheets filled by hand, inside the sample
// company's year: its employees are real, so the conditions on their settings are read from the
// register. Every figure below is worked out from the pages of the test.
#include "../support/MintaCeg.h"
#include "KeziLapok.h"

#include "data/BevallasCellak.h"
#include "monthlydecl/MunkaltatoiOsszegSorok.h"
#include "monthlydecl/MunkaltatoiOsszesites.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

using namespace testsupport::minta;
using keziLapok::Fej;
using keziLapok::Lap;
using monthlydecl::MunkaltatoiOsszesitesEredmeny;
using V = engine::Value;

// Not in the register: a page of his adds only to the sums that ask nothing of the employee.
const char* const kIsmeretlen = "99999999999";

class MunkaltatoiOsszesitesTest : public testsupport::MintaCegAdatTest {
  protected:
    void SetUp() override {
        MintaCegAdatTest::SetUp();
        keziLapok::BevallasTablak(*db_);
    }

    MunkaltatoiOsszesitesEredmeny Futtat(int honap = 3, const std::string& jelleg = "E") {
        return monthlydecl::MunkaltatoiOsszesites(*db_, {kCeg, honap, jelleg});
    }
    void Dolgozo(const std::string& torzsszam, const std::string& mezo, const V& ertek) {
        db_->Exec("UPDATE Dolgozo_001 SET " + mezo + " = ? WHERE DG_TORZSSZAM = ?", {ertek, V(torzsszam)});
    }
    // A cell of the employer part of the month and kind (its sheet from the catalogue), or a field of
    // its header.
    V Cella(const std::string& cella, int honap = 3, const std::string& jelleg = "E") {
        const data::BevallasCella* c = data::FindBevallasCella(cella);
        const std::string tabla = keziLapok::T(c ? c->tabla : "MABOSZ");
        engine::Statement st(*db_, "SELECT " + cella + " FROM " + tabla + " WHERE HONAP = ? AND JELLEG = ?");
        st.Bind(1, V(honap));
        st.Bind(2, V(jelleg));
        EXPECT_TRUE(st.Step()) << tabla;
        return st.Column(0);
    }
    // The cells expected, the number cells as whole numbers, the empty ones as NULL.
    void Vart(const std::vector<std::pair<const char*, V>>& vart, int honap = 3) {
        for (const auto& [c, v] : vart) {
            const V van = Cella(c, honap);
            if (v.IsNull())
                EXPECT_TRUE(van.IsNull()) << c << " = " << van.AsString();
            else
                EXPECT_EQ(van.AsString(), v.AsString()) << c;
        }
    }
    // Every row of the employer part of month 3, "E", as text.
    std::vector<std::string> Sorok() {
        std::vector<std::string> v;
        for (const char* t : {"MABOSZ", "MABOSZ01", "MABOSZ01b", "MABOSZ02", "MABOSZ02b", "MABOSZ02c"}) {
            engine::Statement st(*db_, "SELECT * FROM " + keziLapok::T(t));
            while (st.Step()) {
                std::string s = t;
                for (int i = 0; i < st.ColumnCount(); ++i)
                    s += "|" + st.ColumnName(i) + "=" +
                         (st.ColumnIsNull(i) ? "NULL" : st.Column(i).AsString());
                v.push_back(s);
            }
        }
        return v;
    }

    const Fej gabor{kGabor, "8111111111"};
    const Fej peter{kPeter, "8222222222"};
    const Fej nora{kNora, "8333333333"};
    const Fej ismeretlen{kIsmeretlen, "8999999999"};
};

// Each line names an employer cell of its sheet and a field that one employee sheet holds.
TEST(MunkaltatoiOsszegSorok, EveryLineNamesCellsOfTheForm) {
    const auto& sorok = monthlydecl::MunkaltatoiOsszegSorok();
    EXPECT_EQ(sorok.size(), 64u);
    for (const auto& s : sorok) {
        const data::BevallasCella* c = data::FindBevallasCella(s.lap, s.cella);
        ASSERT_NE(c, nullptr) << s.lap << " " << s.cella;
        EXPECT_EQ(c->fajta, data::CellaFajta::Szam) << s.cella;
        int lapok = 0;
        for (const data::BevallasLap& l : data::BevallasLapok())
            for (const engine::FieldDef& f : data::TablaDefinicio(l.tabla).fields)
                if (!l.munkaltatoi && f.name == s.forras)
                    ++lapok;
        EXPECT_EQ(lapok, 1) << s.forras;
    }
}

TEST(MunkaltatoiOsszegSorok, WhichPagesCount) {
    using monthlydecl::MunkaltatoiOsszegSor;
    using monthlydecl::OsszegFeltetel;
    const MunkaltatoiOsszegSor nemRehab{"MABOSZ01b", "S32C", "S674A", OsszegFeltetel::Dolgozo,
                                        "DG_REHAB",  false,  {"I"}};
    const MunkaltatoiOsszegSor kulon{"MABOSZ02b",       "S101C", "S605C",           OsszegFeltetel::Dolgozo,
                                     "DG_ALKMINADATSZ", true,    {"25", "42", "81"}};
    const MunkaltatoiOsszegSor jogcim{"MABOSZ02",    "S92C", "S679C", OsszegFeltetel::Lap,
                                      "ADOKEDVJOGC", true,   {"07"}};
    const MunkaltatoiOsszegSor mindig{"MABOSZ02", "S70C", "S401B"};
    struct Eset {
        const MunkaltatoiOsszegSor* sor;
        std::optional<std::string> ertek;
        bool szamit;
    } esetek[] = {
        {&nemRehab, "N", true},   {&nemRehab, "", true},
        {&nemRehab, " I", false}, {&nemRehab, std::nullopt, false},
        {&kulon, " 25", true},    {&kulon, "42", true},
        {&kulon, "20", false},    {&kulon, std::nullopt, false},
        {&jogcim, "07", true},    {&jogcim, "7 ", false},
        {&jogcim, "", false},     {&mindig, std::nullopt, true},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(monthlydecl::OldalSzamit(*e.sor, e.ertek), e.szamit)
            << e.sor->cella << " '" << e.ertek.value_or("-") << "'";
}

// The lines that ask nothing of the employee add every page of the month's headers, also the page of
// an employee missing from the register; the closing pass adds the totals and the thousands.
TEST_F(MunkaltatoiOsszesitesTest, UnconditionalLinesAddEveryPage) {
    for (const Fej& f : {gabor, ismeretlen})
        keziLapok::Fejlec(*db_, f);
    Lap(*db_, "MAB04", gabor, {{"S401B", V(100000)}});
    Lap(*db_, "MAB04", ismeretlen, {{"S401B", V(50000)}});
    Lap(*db_, "MAB05", gabor,
        {{"S428E", V(45000)}, {"S442C", V(1499)}, {"S443C", V(1000)}, {"S446C", V(1000)}});
    Lap(*db_, "MAB06", gabor,
        {{"S453A", V(18500)}, {"S460A", V(3000)}, {"S467C", V(700)}, {"S469C", V(300)}, {"S478A", V(20000)}});
    Lap(*db_, "MAB07", gabor,
        {{"S494B", V(2000)}, {"S498B", V(4500)}, {"S500A", V(7000)}, {"S503A", V(2000)}});
    Lap(*db_, "MAB09", gabor,
        {{"S555C", V(150000)},
         {"S557C", V(2500)},
         {"S559C", V(1000)},
         {"S566C", V(100)},
         {"S567C", V(4000)},
         {"S570C", V(200)},
         {"S571C", V(500)},
         {"S573C", V(1500)},
         {"S578C", V(300)},
         {"S585C", V(300)},
         {"S586C", V(700)}});
    Lap(*db_, "MAB09", ismeretlen, {{"S555C", V(50000)}});
    Lap(*db_, "MAB09a", gabor, {{"S604C", V(400)}});
    Lap(*db_, "MAB10", gabor,
        {{"S620C", V(1500)},
         {"S621C", V(2499)},
         {"S622C", V(499)},
         {"S623C", V(500)},
         {"S625C", V(10)},
         {"S626C", V(20)}});
    Lap(*db_, "MAB10", ismeretlen, {{"S620C", V(1000)}});
    Lap(*db_, "MAB11", gabor,
        {{"S645C", V(500)}, {"S653C", V(300)}, {"S654C", V(200)}, {"S665C", V(400)}, {"S668C", V(600)}});
    Lap(*db_, "MAB12", gabor, {{"S680C", V(800)}, {"S681C", V(700)}, {"S682C", V(100)}});
    Lap(*db_, "MAB13", gabor, {{"S716F", V(5)}});
    // A page of another kind and one of another month belong to other employer parts.
    for (const Fej& f :
         {Fej{kGabor, "8111111111", 3, "H"}, Fej{kGabor, "8111111111", 2, "E", "2015-02-01", "2015-02-28"}}) {
        keziLapok::Fejlec(*db_, f);
        Lap(*db_, "MAB04", f, {{"S401B", V(7)}});
    }

    ASSERT_EQ(Futtat(), MunkaltatoiOsszesitesEredmeny::Kesz);
    Vart({// 1508-02-01: 100 000 + 20 000 + 50 000; the total less S75C; 241.5 thousand is 242
          {"S70C", V(170000)},
          {"S71C", V(45000)},
          {"S72C", V(18500)},
          {"S73C", V(3000)},
          {"S74C", V(7000)},
          {"S75C", V(2000)},
          {"S76C", V(241500)},
          {"S76D", V(242)},
          {"S77C", V(1499)},
          {"S77D", V(1)},
          {"S80C", V(1800)},
          {"S86C", V(300)},
          {"S87C", V(400)},
          {"S88C", V(600)},
          {"S89C", V(700)},
          {"S90C", V(800)},
          {"S81C", V(0)},
          {"S92C", V(0)},
          // 1508-02-02: S99C = 1 800 + 300 + 400 + 600 + 700 + 800; S112C = 1 000 + 700 + 300 + 2 000 - 4 500
          {"S99C", V(4600)},
          {"S99D", V(5)},
          {"S103C", V(0)},
          {"S103D", V()},
          {"S104C", V(2500)},
          {"S104D", V(3)},
          {"S105C", V(1000)},
          {"S105D", V(1)},
          {"S111C", V(200000)},
          {"S111D", V(200)},
          {"S112C", V(-500)},
          {"S113C", V(300)},
          {"S114C", V(700)},
          {"S115C", V(500)},
          {"S115D", V(1)},
          {"S120C", V(4000)},
          {"S121C", V(500)},
          {"S122C", V(1500)},
          {"S123C", V(6000)},
          {"S123D", V(6)},
          // 1508-02-03: 499 Ft is 0 thousand, written since the amount is not 0
          {"S124C", V(2500)},
          {"S124D", V(3)},
          {"S125C", V(2499)},
          {"S125D", V(2)},
          {"S126C", V(499)},
          {"S126D", V(0)},
          {"S127C", V(500)},
          {"S127D", V(1)},
          {"S128C", V(10)},
          {"S129C", V(20)},
          {"S130C", V(5)},
          {"S140B", V(100)},
          {"S141B", V(200)},
          {"S142B", V(700)},
          {"S143B", V(1000)},
          {"S143C", V(1)}});
}

// The lines that ask of the employee count only the pages of employees with the setting (the page of
// one missing from the register never); those that ask of the page read the page's code as stored.
TEST_F(MunkaltatoiOsszesitesTest, ConditionalLinesAskTheEmployeeOrThePage) {
    for (const Fej& f : {gabor, peter, nora, ismeretlen})
        keziLapok::Fejlec(*db_, f);
    Dolgozo(kPeter, "DG_STARTNORMAL", V("I"));
    Dolgozo(kGabor, "DG_STARTPLUSZ", V("I"));
    Dolgozo(kNora, "DG_STARTEXTRA", V("I"));
    Dolgozo(kGabor, "DG_SZAKKEPZETLEN", V("I"));
    Dolgozo(kNora, "DG_GYESUTAN", V("I"));
    Dolgozo(kGabor, "DG_ALKMINADATSZ", V(" 25"));
    Dolgozo(kPeter, "DG_ALKMINADATSZ", V("92"));
    Dolgozo(kNora, "DG_ALKMINADATSZ", V("20"));
    Lap(*db_, "MAB11", peter, {{"S643C", V(1000)}, {"S644C", V(2000)}});
    Lap(*db_, "MAB11", gabor, {{"S643C", V(10000)}, {"S644C", V(20000)}});
    Lap(*db_, "MAB11", nora, {{"S643C", V(100000)}});
    Lap(*db_, "MAB11", ismeretlen, {{"S643C", V(1000000)}, {"S644C", V(3000000)}});
    Lap(*db_, "MAB12", gabor, {{"ADOKEDVJOGC", V("07")}, {"S679C", V(5000)}});
    Lap(*db_, "MAB12", peter, {{"ADOKEDVJOGC", V("08")}, {"S679C", V(6000)}});
    Lap(*db_, "MAB12", peter, {{"ADOKEDVJOGC", V("13")}, {"S679C", V(8000)}});
    Lap(*db_, "MAB12", nora, {{"ADOKEDVJOGC", V("11")}, {"S679C", V(7000)}});
    Lap(*db_, "MAB12", ismeretlen, {{"ADOKEDVJOGC", V("09")}, {"S679C", V(9000)}});
    Lap(*db_, "MAB12", ismeretlen, {{"ADOKEDVJOGC", V("7 ")}, {"S679C", V(1)}});
    Lap(*db_, "MAB09", gabor, {{"S579C", V(11)}});
    Lap(*db_, "MAB09", nora, {{"S579C", V(22)}});
    Lap(*db_, "MAB09", ismeretlen, {{"S579C", V(33)}});
    Lap(*db_, "MAB09a", gabor, {{"S605C", V(100)}});
    Lap(*db_, "MAB09a", peter, {{"S605C", V(200)}});
    Lap(*db_, "MAB09a", nora, {{"S605C", V(300)}});
    Lap(*db_, "MAB09a", ismeretlen, {{"S605C", V(400)}});

    ASSERT_EQ(Futtat(), MunkaltatoiOsszesitesEredmeny::Kesz);
    Vart({{"S81C", V(1000)},
          {"S82C", V(2000)},
          {"S83C", V(10000)},
          {"S84C", V(20000)},
          {"S85C", V(100000)},
          // Gábor's page: he is unskilled and it is "07"
          {"S91C", V(5000)},
          {"S92C", V(5000)},
          {"S93C", V(6000)},
          {"S94C", V(7000)},
          {"S95C", V(7000)},
          {"S96C", V(8000)},
          {"S97C", V(9000)},
          // Nóra's "20": 22 + 300; Gábor's " 25" is "25"
          {"S100C", V(322)},
          {"S101C", V(100)},
          {"S102C", V(200)},
          {"S103C", V(622)},
          {"S103D", V(1)},
          {"S99C", V(180000)},
          {"S99D", V(180)}});
}

// 1508-01: the amounts in thousands, empty where 0; the vocational training contribution's base
// leaves out the rehabilitation employees' pages (and one whose employee is missing) but not those
// with no setting; S33C is the difference of the two rounded amounts.
TEST_F(MunkaltatoiOsszesitesTest, TrainingContributionAndWageCostInThousands) {
    for (const Fej& f : {gabor, peter, ismeretlen})
        keziLapok::Fejlec(*db_, f);
    Dolgozo(kGabor, "DG_REHAB", V());
    Dolgozo(kPeter, "DG_REHAB", V("I"));
    Lap(*db_, "MAB09", gabor,
        {{"L09_BERKIVJUT", V(1234567.0)},
         {"L09_BKJEHO", V(20600.0)},
         {"L09_SZAKKEPZESIALAP", V(300800.0)},
         {"L09_SZAKKEPZESI", V(4512.0)}});
    Lap(*db_, "MAB12", gabor, {{"S674A", V(10600)}});
    Lap(*db_, "MAB12", peter, {{"S674A", V(50000)}});
    Lap(*db_, "MAB12", ismeretlen, {{"S674A", V(70000)}});

    ASSERT_EQ(Futtat(), MunkaltatoiOsszesitesEredmeny::Kesz);
    // 300 800 + 10 600 = 311 400: 311; 10 600: 11; 311 - 11 = 300 (not 301, the rounded 300 800)
    Vart({{"S30A", V("1")},
          {"S31C", V(311)},
          {"S32C", V(11)},
          {"S33C", V(300)},
          {"S34C", V(5)},
          {"S35C", V()},
          {"S42C", V(5)},
          {"S3C", V(1235)},
          {"S1C", V(1235)},
          {"S15C", V(21)},
          {"S14C", V()},
          {"S13C", V(21)},
          {"S2C", V()},
          {"S7C", V()},
          {"S20A", V()},
          {"S21B", V()}});
}

TEST_F(MunkaltatoiOsszesitesTest, AMonthWithoutAmountsLeavesTheFirstSheetEmpty) {
    keziLapok::Fejlec(*db_, gabor);
    Lap(*db_, "MAB09", gabor, {{"L09_BERKIVJUT", V(0.0)}, {"L09_BKJEHO", V(0.0)}});
    ASSERT_EQ(Futtat(), MunkaltatoiOsszesitesEredmeny::Kesz);
    for (const data::BevallasCella* c : data::LapCellai("MABOSZ01"))
        EXPECT_TRUE(Cella(c->Nev()).IsNull()) << c->Nev();
    Vart({{"S30A", V()}, {"S31C", V(0)}, {"S33C", V(0)}, {"S42C", V(0)}});
}

// December declares the whole year's contribution of the kind, in thousands, marked "2".
TEST_F(MunkaltatoiOsszesitesTest, DecemberDeclaresTheYearsTrainingContribution) {
    const Fej dec{kGabor, "8111111111", 12, "E", "2015-12-01", "2015-12-31"};
    keziLapok::Fejlec(*db_, dec);
    Dolgozo(kGabor, "DG_REHAB", V());
    Dolgozo(kPeter, "DG_REHAB", V("I"));
    Dolgozo(kNora, "DG_REHAB", V("N"));
    Lap(*db_, "MAB09", dec, {{"L09_SZAKKEPZESIALAP", V(200000.0)}, {"L09_SZAKKEPZESI", V(3000.0)}});
    Lap(*db_, "MAB09", gabor, {{"L09_SZAKKEPZESIALAP", V(100000.0)}, {"L09_SZAKKEPZESI", V(1500.0)}});
    Lap(*db_, "MAB09", Fej{kGabor, "8111111111", 3, "H"}, {{"L09_SZAKKEPZESIALAP", V(999999.0)}});
    Lap(*db_, "MAB12", dec, {{"S674A", V(10000)}});
    Lap(*db_, "MAB12", peter, {{"S674A", V(50000)}});
    Lap(*db_, "MAB12", nora, {{"S674A", V(5400)}});

    ASSERT_EQ(Futtat(12), MunkaltatoiOsszesitesEredmeny::Kesz);
    // 200 000 + 100 000 + 10 000 + 5 400 = 315 400; 15 400; 3 000 + 1 500 = 4 500
    Vart({{"S30A", V("2")},
          {"S31C", V(315)},
          {"S32C", V(15)},
          {"S33C", V(300)},
          {"S34C", V(5)},
          {"S42C", V(5)}},
         12);
}

// A year of 700 employees at 300 000 a month: the training base of 2 520 000 000 Ft passes 32 bits,
// the declared thousands do not. Each month's base is one page here (700 x 300 000 = 210 000 000).
TEST_F(MunkaltatoiOsszesitesTest, DecembersYearlySumsPassThirtyTwoBits) {
    const Fej dec{kGabor, "8111111111", 12, "E", "2015-12-01", "2015-12-31"};
    keziLapok::Fejlec(*db_, dec);
    for (int honap = 1; honap <= 12; ++honap)
        Lap(*db_, "MAB09", Fej{kGabor, "8111111111", honap, "E"},
            {{"L09_SZAKKEPZESIALAP", V(210000000.0)}, {"L09_SZAKKEPZESI", V(3150000.0)}});
    ASSERT_EQ(Futtat(12), MunkaltatoiOsszesitesEredmeny::Kesz);
    EXPECT_TRUE(Messages().empty());
    // 12 x 210 000 000 = 2 520 000 000 Ft; 12 x 3 150 000 = 37 800 000 Ft.
    Vart({{"S30A", V("2")},
          {"S31C", V(2520000)},
          {"S33C", V(2520000)},
          {"S34C", V(37800)},
          {"S42C", V(37800)}},
         12);
}

// A figure beyond its cell's 32 bits stops the run naming the cell; the earlier part stays whole.
TEST_F(MunkaltatoiOsszesitesTest, AFigureBeyondItsCellStopsTheRunAndKeepsTheEarlierPart) {
    for (const Fej& f : {gabor, peter})
        keziLapok::Fejlec(*db_, f);
    Lap(*db_, "MAB04", gabor, {{"S401B", V(2000000000)}});
    ASSERT_EQ(Futtat(), MunkaltatoiOsszesitesEredmeny::Kesz);
    const std::vector<std::string> elso = Sorok();
    Lap(*db_, "MAB04", peter, {{"S401B", V(2000000000)}});
    try {
        Futtat();
        ADD_FAILURE() << "the run went on";
    } catch (const std::overflow_error& e) {
        EXPECT_NE(std::string(e.what()).find("S70C"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Sorok(), elso);
}

// The header: the company, the persons (tax identifiers, not headers), those beside a pension, the
// period of the headers.
TEST_F(MunkaltatoiOsszesitesTest, TheHeaderCountsPersonsByTaxIdentifier) {
    db_->Exec("UPDATE Cegek SET CG_KIVA = 'I', CG_LEVIRSZ = '6701', CG_UGYINT = 'Kovács Anna' WHERE CG_KOD = "
              "'001'");
    const Fej g{kGabor, "8111111111", 3, "E", "2015-03-02", "2015-03-15"};
    const Fej p{kPeter, "8111111111", 3, "E", "2015-03-01", "2015-03-10"};
    const Fej n{kNora, "8333333333", 3, "E", "2015-03-05", "2015-03-31"};
    for (const Fej& f : {g, p, n})
        keziLapok::Fejlec(*db_, f);
    Lap(*db_, "MAB08", g, {{"ALKMIN1", V("7")}});
    Lap(*db_, "MAB13", p, {{"ALKMIN1", V("8")}});
    Lap(*db_, "MAB10", n, {{"ALKMIN1", V("17")}});
    Lap(*db_, "MAB09a", Fej{kNora, "8333333333", 4, "E", "2015-04-01", "2015-04-30"}, {{"ALKMIN1", V("7")}});

    EXPECT_EQ(monthlydecl::BevallottSzemelyek(*db_, {kCeg, 3, "E"}), 2);
    EXPECT_EQ(monthlydecl::NyugdijasDarab(*db_, {kCeg, 3, "E"}), 1);
    ASSERT_EQ(Futtat(), MunkaltatoiOsszesitesEredmeny::Kesz);
    Vart({{"BEVSZAM", V(2)},
          {"NYUGBEVSZAM", V(1)},
          {"TOL", V("2015-03-01")},
          {"IG", V("2015-03-31")},
          {"CEGNEV", V("Minta Kft.")},
          {"CEGADOSZAM", V("12345676213")},
          {"CEGVAROS", V("Szeged")},
          {"CEGKOZTERJEL", V("utca")},
          {"CEGLEVIRSZ", V("6701")},
          {"CEGUGYINT", V("Kovács Anna")},
          {"KIVA", V("X")},
          {"MAGNEV", V()}});
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(MunkaltatoiOsszesitesTest, ASelfEmployedEmployerIsDeclaredByName) {
    db_->Exec(
        "UPDATE Cegek SET CG_NEV = 'Minta Márton Péter', CG_EVADOAZ = '8444444444' WHERE CG_KOD = '001'");
    keziLapok::Fejlec(*db_, gabor);
    ASSERT_EQ(Futtat(), MunkaltatoiOsszesitesEredmeny::Kesz);
    Vart({{"MAGNEV", V("Minta")},
          {"MAGUTONEV", V("Márton Péter")},
          {"CEGNEV", V()},
          {"CEGADOAZ", V("8444444444")},
          {"KIVA", V()}});
}

TEST_F(MunkaltatoiOsszesitesTest, AnEmptyMonthChangesNothing) {
    keziLapok::Fejlec(*db_, gabor);
    keziLapok::Insert(*db_, keziLapok::T("MABOSZ"), {{"HONAP", V(4)}, {"JELLEG", V("E")}, {"BEVSZAM", V(9)}});
    EXPECT_EQ(Futtat(4), MunkaltatoiOsszesitesEredmeny::NincsAdat);
    EXPECT_EQ(Futtat(3, "H"), MunkaltatoiOsszesitesEredmeny::NincsAdat);
    EXPECT_EQ(Cella("BEVSZAM", 4).AsInteger(), 9);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM MABOSZ_001"), 1);
}

// A second run gives the same rows; the fields only a clerk fills in the header survive it after one
// question, a clerk's figure on a sheet does not; answered no, nothing changes.
TEST_F(MunkaltatoiOsszesitesTest, ASecondRunReplacesThePartAndKeepsTheClerksHeaderFields) {
    for (const Fej& f : {gabor, peter})
        keziLapok::Fejlec(*db_, f);
    Lap(*db_, "MAB04", gabor, {{"S401B", V(100000)}});
    Lap(*db_, "MAB09", peter, {{"L09_BERKIVJUT", V(250000.0)}});
    ASSERT_EQ(Futtat(), MunkaltatoiOsszesitesEredmeny::Kesz);
    const std::vector<std::string> elso = Sorok();
    ASSERT_EQ(elso.size(), 6u);
    ASSERT_EQ(Futtat(), MunkaltatoiOsszesitesEredmeny::Kesz);
    EXPECT_EQ(Sorok(), elso);
    EXPECT_TRUE(Messages().empty());

    db_->Exec("UPDATE MABOSZ_001 SET VONALKOD = '1234567890', TIPUS = 'X', ADOTANADONEV = 'Tanácsadó Teréz', "
              "TBJ56 = 'I'");
    db_->Exec("UPDATE MABOSZ01_001 SET S2C = 77");
    Answer({common::MsgButton::No});
    EXPECT_EQ(Futtat(), MunkaltatoiOsszesitesEredmeny::Elvetve);
    EXPECT_EQ(Cella("S2C").AsInteger(), 77);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("kézzel beírt adatok"), std::string::npos) << Messages()[0];

    Answer({common::MsgButton::Yes});
    ASSERT_EQ(Futtat(), MunkaltatoiOsszesitesEredmeny::Kesz);
    EXPECT_EQ(Messages().size(), 2u);
    Vart({{"VONALKOD", V("1234567890")},
          {"TIPUS", V("X")},
          {"ADOTANADONEV", V("Tanácsadó Teréz")},
          {"TBJ56", V()},
          {"S2C", V()},
          {"S3C", V(250)},
          {"S70C", V(100000)},
          {"BEVSZAM", V(2)}});
}

// A run that fails (a sum beyond the cells' 32 bits) leaves the earlier employer part as it was.
TEST_F(MunkaltatoiOsszesitesTest, AFailedRunLeavesTheEarlierPart) {
    for (const Fej& f : {gabor, peter})
        keziLapok::Fejlec(*db_, f);
    Lap(*db_, "MAB04", gabor, {{"S401B", V(2000000000)}});
    Lap(*db_, "MAB04", peter, {{"S401B", V(100)}});
    ASSERT_EQ(Futtat(), MunkaltatoiOsszesitesEredmeny::Kesz);
    const std::vector<std::string> elso = Sorok();
    db_->Exec("UPDATE MAB04_001 SET S401B = 2000000000");
    EXPECT_THROW(Futtat(), std::exception);
    EXPECT_EQ(Sorok(), elso);
    EXPECT_EQ(Cella("S70C").AsInteger(), 2000000100);
}

// The pension count and the yearly sum that fail say so and count 0: the run goes on without them.
TEST_F(MunkaltatoiOsszesitesTest, ThePensionCountAndTheYearlySumReportTheirFailure) {
    keziLapok::Fejlec(*db_, gabor);
    db_->DropTable(keziLapok::T("MAB13"));
    EXPECT_EQ(monthlydecl::NyugdijasDarab(*db_, {kCeg, 3, "E"}), 0);
    EXPECT_EQ(monthlydecl::EvesOsszeg(*db_, {kCeg, 12, "E"}, "MAB13", "S716F", false), 0);
    const auto m = Messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].rfind("HIBA történt a nyugdíj mellett foglalkoztatottak számának megállapításakor!\r", 0),
              0u);
    EXPECT_EQ(m[1].rfind("HIBA történt az éves összesítéskor!\rMAB13_001\rS716F\r", 0), 0u) << m[1];
}

} // namespace
