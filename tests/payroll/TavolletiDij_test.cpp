// The absence-pay correction: the months it averages, this year's stored payroll and the previous
// year's (a small database of last year beside the year's, holding company "007"'s payroll).
//
// In the fixture's pay item codes "130" counts in the amounts (JC_BESZAMOSSZEG) and "100" in the hours
// (JC_BESZAMIDOSZTO); "120" counts in neither.
#include "SzamfejtesFixture.h"

#include "payroll/Hibak.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/TavolletiDij.h"

#include <gtest/gtest.h>

#include <fstream>

using payroll::HonapTartomany;
using payroll::TavolletiDijKorrekcio;
using payroll::Tetel;

namespace {

constexpr const char* kId = "10000000002";

class TavolletiDijTest : public payrolltest::SzamfejtesTest {
  protected:
    std::string ElozoUtvonal() const { return (dir_ / "elozo" / engine::kDatabaseFileName).string(); }

    // An item of a month's payment with an amount and hours.
    static Tetel T(const std::string& id, int honap, const std::string& kod, double osszeg, double ora = 0) {
        Tetel t = TaroltTetel(id, honap,
                              "2015." + std::string(honap < 10 ? "0" : "") + std::to_string(honap) + ".28",
                              kod, osszeg);
        if (ora)
            t.SF_ORA = ora;
        return t;
    }
    // Stores one payment per month in `db`'s table (last year's holds no employees: the rows go in
    // as they are, numbered per payment).
    static void Tarol(engine::Database& db, const std::string& tabla, const std::vector<Tetel>& tetelek) {
        std::map<std::pair<std::string, int>, int> sorszam;
        std::vector<Tetel> sorok = tetelek;
        for (Tetel& t : sorok)
            t.SF_SORSZAM = ++sorszam[{t.SF_DGTORZSSZAM, t.SF_HONAP}];
        payroll::TetelekBeszurasa(db, tabla, sorok);
    }
    // Last year's database with the payroll of its company `kod`.
    void ElozoEv(const std::string& kod, const std::vector<Tetel>& tetelek) {
        std::filesystem::create_directories(dir_ / "elozo");
        engine::Database elozo(ElozoUtvonal());
        elozo.CreateTable(data::CegTablaDefinicio("Szamfejt", kod));
        if (!tetelek.empty())
            Tarol(elozo, data::CegTablaNev("Szamfejt", kod), tetelek);
    }
    // The company brought over from last year's company `elozoKod`.
    void Athozott(const std::string& elozoKod) {
        Frissit("Cegek", "CG_KOD", kCeg, "CG_NYITMOD", "E");
        Frissit("Cegek", "CG_KOD", kCeg, "CG_ELOZOEVIKOD", elozoKod);
    }
    // The correction of the employee in the month, with the previous year's database named.
    double Korrekcio(const std::string& id, int honap, const std::string& elozo = "") {
        payroll::CegAdatok ceg = payroll::CegAdatok::Betolt(*db_, kCeg);
        ceg.elozoEviAdatbazis = elozo.empty() ? ElozoUtvonal() : elozo;
        payroll::Kornyezet k = payroll::Kornyezet::Betolt(ceg, {2015, honap, Datum("2015.12.10")}, id);
        return TavolletiDijKorrekcio(k);
    }
    std::string Hiba(const std::string& id, int honap) {
        try {
            Korrekcio(id, honap);
        } catch (const payroll::SzamfejtesHiba& e) {
            return e.what();
        }
        return "no error";
    }
    std::vector<std::string> Csatolt() {
        std::vector<std::string> nevek;
        engine::Statement st(*db_, "PRAGMA database_list");
        while (st.Step())
            nevek.push_back(st.Column(1).AsString());
        return nevek;
    }
};

TEST(TavolletiDijHonapok, TheSixMonthsBeforeThePayrollMonthSplitBetweenTheYears) {
    using H = std::optional<HonapTartomany>;
    const std::pair<H, H> vart[12] = {
        {std::nullopt, HonapTartomany{7, 12}},          {HonapTartomany{1, 1}, HonapTartomany{8, 12}},
        {HonapTartomany{1, 2}, HonapTartomany{9, 12}},  {HonapTartomany{1, 3}, HonapTartomany{10, 12}},
        {HonapTartomany{1, 4}, HonapTartomany{11, 12}}, {HonapTartomany{1, 5}, HonapTartomany{12, 12}},
        {HonapTartomany{1, 6}, std::nullopt},           {HonapTartomany{2, 7}, std::nullopt},
        {HonapTartomany{3, 8}, std::nullopt},           {HonapTartomany{4, 9}, std::nullopt},
        {HonapTartomany{5, 10}, std::nullopt},          {HonapTartomany{6, 11}, std::nullopt},
    };
    for (int m = 1; m <= 12; ++m) {
        const payroll::TavolletiHonapok h = payroll::TavolletiDijHonapok(m);
        EXPECT_EQ(h.ezEv, vart[m - 1].first) << m;
        EXPECT_EQ(h.elozoEv, vart[m - 1].second) << m;
    }
}

TEST_F(TavolletiDijTest, TheEmployeesOwnCorrectionNeedsNoPayroll) {
    DolgozoMezo(kId, "DG_TAVDIJKORR", "250");
    Athozott("07"); // a previous-year code that would be an error if anything were read
    EXPECT_EQ(Korrekcio(kId, 3), 250);
}

TEST_F(TavolletiDijTest, ABroughtOverCompanyAveragesThisYearsAndLastYearsMonths) {
    Tarol(*db_, Tabla("Szamfejt"),
          {T(kId, 1, "130", 30000), T(kId, 1, "100", 300000, 80), T(kId, 2, "130", 30000),
           T(kId, 2, "100", 0, 80), T(kId, 2, "120", 77777, 40), // counts in neither sum
           T(kId, 3, "130", 99999, 99),                          // the payroll month itself
           T("10000000001", 1, "130", 55555, 55)});
    std::vector<Tetel> tavaly;
    for (int m = 8; m <= 12; ++m) {
        tavaly.push_back(T(kId, m, "130", m == 8 ? 1000000 : 15000));
        tavaly.push_back(T(kId, m, "100", 0, m == 8 ? 1000 : 80));
    }
    ElozoEv("007", tavaly);
    Athozott("007");
    // (30 000 + 30 000 + 4 x 15 000) / (80 + 80 + 4 x 80)
    EXPECT_EQ(Korrekcio(kId, 3), 250);
    // The attachment of last year's database is gone after the call.
    EXPECT_EQ(Csatolt(), (std::vector<std::string>{"main"}));

    // A company entered this year counts this year's months only.
    Frissit("Cegek", "CG_KOD", kCeg, "CG_NYITMOD", "M");
    EXPECT_EQ(Korrekcio(kId, 3), 375) << "60 000 / 160";
    // Month 7 of any company counts this year's 1 to 6 only; month 9 counts 3 to 8.
    Athozott("007");
    EXPECT_EQ(Korrekcio(kId, 7), (60000.0 + 99999) / (160 + 0));
    EXPECT_EQ(Korrekcio(kId, 9), 0) << "no counted hours";
    // A caller that attached last year's database itself keeps its attachment.
    db_->Attach(ElozoUtvonal(), "elozo");
    EXPECT_EQ(Korrekcio(kId, 3), 250);
    EXPECT_EQ(Csatolt(), (std::vector<std::string>{"main", "elozo"}));
    db_->Detach("elozo");
}

TEST_F(TavolletiDijTest, ASumIsReadAsAWholeNumberHalvesToEven) {
    Tarol(*db_, Tabla("Szamfejt"),
          {T(kId, 1, "130", 1000.5), T(kId, 1, "100", 0, 170.5), T("10000000001", 1, "130", 1001.5),
           T("10000000001", 1, "100", 0, 171.5)});
    EXPECT_EQ(Korrekcio(kId, 2), 1000.0 / 170);
    EXPECT_EQ(Korrekcio("10000000001", 2), 1002.0 / 172);
}

TEST_F(TavolletiDijTest, AMissingPreviousYearCountsAsNone) {
    Tarol(*db_, Tabla("Szamfejt"), {T(kId, 1, "130", 30000), T(kId, 1, "100", 0, 80)});
    Athozott("007");
    EXPECT_EQ(Korrekcio(kId, 1), 0) << "no previous year's database";
    EXPECT_EQ(Korrekcio(kId, 2), 375);
    ElozoEv("008", {T(kId, 12, "130", 50000), T(kId, 12, "100", 0, 20)});
    EXPECT_EQ(Korrekcio(kId, 2), 375) << "last year's database without the company's payroll";
    Frissit("Cegek", "CG_KOD", kCeg, "CG_ELOZOEVIKOD", "");
    EXPECT_EQ(Korrekcio(kId, 2), 375) << "no previous-year code";
}

TEST_F(TavolletiDijTest, AFailureStopsTheCalculationWithItsCause) {
    const std::string eleje = std::string(payroll::kTavolletiDijHiba) + "\r";
    ElozoEv("007", {});
    Athozott("07");
    EXPECT_EQ(Hiba(kId, 3), eleje + "A cég előző évi kódja nem három számjegy: \"07\"!");
    EXPECT_EQ(Hiba(kId, 9), "no error") << "no previous-year month is read in September";

    Athozott("007");
    std::filesystem::remove(ElozoUtvonal());
    std::ofstream(ElozoUtvonal()) << "this is no database, only some text that is long enough to be read";
    const std::string hiba = Hiba(kId, 3);
    EXPECT_EQ(hiba.rfind(eleje, 0), 0u) << hiba;
    // The file named once, by what it is to the clerk.
    EXPECT_EQ(hiba, eleje + "Az előző évi adatbázis sérült: " + ElozoUtvonal());

    // The amount formula stops with it: absence pay is never computed without its correction.
    payroll::CegAdatok ceg = payroll::CegAdatok::Betolt(*db_, kCeg);
    ceg.elozoEviAdatbazis = ElozoUtvonal();
    payroll::Kornyezet k = payroll::Kornyezet::Betolt(ceg, {2015, 3, Datum("2015.04.10")}, kId);
    EXPECT_THROW(payroll::OsszegSzamitas(k, {}, Tetel{.SF_JCKOD = "111", .SF_NAP = 2}),
                 payroll::SzamfejtesHiba);
}

} // namespace
