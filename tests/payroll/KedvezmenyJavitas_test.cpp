// The January allowance repair: the full-month test, which employees' relief items are recoded to
// "999X", the list lines, and the run as one transaction.
#include "SzamfejtesFixture.h"

#include "payroll/KedvezmenyJavitas.h"

#include <gtest/gtest.h>

using payroll::JavitottTetel;

namespace {

using V = std::vector<std::string>;

class KedvezmenyJavitasTest : public payrolltest::SzamfejtesTest {
  protected:
    // Employees of the repair cases, apart from the calculation's ones.
    void Dolgozo(const std::string& id, const std::string& nev, const std::string& belepes,
                 const std::string& kilepes = {}) {
        data::FillTable(*db_, Tabla("Dolgozo"),
                        {"DG_TORZSSZAM", "DG_NEV", "DG_MHKOD", "DG_BELEPDAT", "DG_KILEPDAT"},
                        {{id, nev, "1", belepes, kilepes.empty() ? std::nullopt : std::optional(kilepes)}});
    }
    void Tetel(const std::string& id, int honap, const char* kifiz, const std::string& kod, double osszeg) {
        payroll::Tetel t = TaroltTetel(id, honap, kifiz, kod, osszeg);
        t.SF_JCNEV = kod + " neve";
        t.SF_SORSZAM = ++sorszam_;
        payroll::TetelekBeszurasa(*db_, Tabla("Szamfejt"), {t});
    }
    std::vector<JavitottTetel> Javit(std::vector<std::pair<int, int>>* folyamat = nullptr) {
        return payroll::JanuariKedvezmenyJavitas(*db_, Tabla("Szamfejt"), Tabla("Dolgozo"), 2015,
                                                 [&](int kesz, int osszes) {
                                                     if (folyamat)
                                                         folyamat->emplace_back(kesz, osszes);
                                                 });
    }
    // The codes of an employee's stored items of a month, in key order.
    V Kodok(const std::string& id, int honap = 1) {
        engine::Statement st(
            *db_, "SELECT SF_JCKOD FROM " + Tabla("Szamfejt") +
                      " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 ORDER BY SF_KIFIZDAT, SF_SORSZAM");
        st.Bind(1, engine::Value(id));
        st.Bind(2, engine::Value(honap));
        V v;
        while (st.Step())
            v.push_back(st.Column(0).AsString());
        return v;
    }
    int sorszam_ = 0;
};

TEST(TeljesHonap, EmploymentCoversTheMonthByTheDatesThatFallInIt) {
    struct Eset {
        int ev, honap;
        const char* belepes;
        const char* kilepes;
        bool teljes;
    };
    const auto d = [](const char* s) -> std::optional<engine::Date> {
        engine::Date x;
        if (!*s || !engine::Date::TryParse(s, x))
            return std::nullopt;
        return x;
    };
    // clang-format off
    for (const Eset& e : {
             Eset{2015, 1, "2015.01.15", "",           false}, // entered mid-month
             Eset{2015, 1, "2015.01.01", "",           true},
             Eset{2015, 1, "2014.05.01", "2015.01.31", true},  // left on the last day
             Eset{2015, 1, "2014.05.01", "2015.01.30", false},
             Eset{2015, 1, "",           "",           true},  // no dates: nothing falls in the month
             Eset{2015, 1, "2015.02.10", "",           true},  // a date outside the month counts not
             Eset{2015, 1, "2014.05.01", "2014.12.31", true},
             Eset{2015, 1, "2015.01.20", "2015.01.10", true},  // exit before entry: full, as the rule goes
             Eset{2015, 1, "2015.01.02", "2015.01.02", false}, // one day
             Eset{2015, 2, "2014.05.01", "2015.02.28", true},  // 28 days in 2015
             Eset{2016, 2, "2014.05.01", "2016.02.28", false}, // 29 in 2016
         }) {
        // clang-format on
        EXPECT_EQ(payroll::FoglalkoztatasTeljesHonap(e.ev, e.honap, d(e.belepes), d(e.kilepes)), e.teljes)
            << e.ev << "." << e.honap << " " << e.belepes << " - " << e.kilepes;
    }
}

TEST_F(KedvezmenyJavitasTest, ReliefItemsOfAJanuaryThatWasNotFullAreRecoded) {
    Dolgozo("20000000001", "Januári Belépő", "2015.01.15");
    Tetel("20000000001", 1, "2015.02.10", "327L", 25000);
    Tetel("20000000001", 1, "2015.02.10", "328M", 3625.5);
    Tetel("20000000001", 2, "2015.03.10", "327L", 25000); // February is not repaired
    Dolgozo("20000000002", "Gyedes Gréta", "2010.01.01");
    Tetel("20000000002", 1, "2015.02.10", "205", 80000);
    Tetel("20000000002", 1, "2015.02.12", "327M", 1000); // the absence is under another payment date
    Dolgozo("20000000003", "Teljes Tamás", "2010.01.01");
    Tetel("20000000003", 1, "2015.02.10", "328L", 1000);
    Tetel("20000000003", 2, "2015.03.10", "205", 1000); // an absence in another month
    Dolgozo("20000000004", "Kilépő Kornélia", "2010.01.01", "2015.01.31");
    Tetel("20000000004", 1, "2015.02.10", "327L", 1000);
    Tetel("20000000005", 1, "2015.02.10", "327L", 1000); // not in the register

    std::vector<std::pair<int, int>> folyamat;
    const std::vector<JavitottTetel> j = Javit(&folyamat);

    EXPECT_EQ(Kodok("20000000001"), (V{"999X", "999X"}));
    EXPECT_EQ(Kodok("20000000001", 2), (V{"327L"}));
    EXPECT_EQ(Kodok("20000000002"), (V{"205", "999X"}));
    EXPECT_EQ(Kodok("20000000003"), (V{"328L"}));
    EXPECT_EQ(Kodok("20000000004"), (V{"327L"}));
    EXPECT_EQ(Kodok("20000000005"), (V{"327L"}));

    V sorok;
    for (const JavitottTetel& t : j)
        sorok.push_back(payroll::JavitasSor(t));
    EXPECT_EQ(sorok,
              (V{"Törzsszám: 20000000001 / Név: Januári Belépő / Hónap: 1 / Hibás kedvezmény: 327L neve / "
                 "Hibás kedvezmény összege: 25000",
                 "Törzsszám: 20000000001 / Név: Januári Belépő / Hónap: 1 / Hibás kedvezmény: 328M neve / "
                 "Hibás kedvezmény összege: 3625,5",
                 "Törzsszám: 20000000002 / Név: Gyedes Gréta / Hónap: 1 / Hibás kedvezmény: 327M neve / "
                 "Hibás kedvezmény összege: 1000"}));
    // One step per employee with January relief items, the one missing from the register included.
    EXPECT_EQ(folyamat, (std::vector<std::pair<int, int>>{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    // The codes changed are ones the lists' defaults read: their record of payments follows.
    KivonatIgaz(Tabla("Szamfejt"));
}

// A second item of a code waits for the next run: one run recodes the first in key order.
TEST_F(KedvezmenyJavitasTest, OneItemPerCodeAndEmployeeInARun) {
    Dolgozo("20000000001", "Januári Belépő", "2015.01.15");
    Tetel("20000000001", 1, "2015.02.10", "327L", 1);
    Tetel("20000000001", 1, "2015.01.20", "327L", 2);
    ASSERT_EQ(Javit().size(), 1u);
    EXPECT_EQ(Kodok("20000000001"), (V{"999X", "327L"})); // the earlier payment date first
    ASSERT_EQ(Javit().size(), 1u);
    EXPECT_EQ(Kodok("20000000001"), (V{"999X", "999X"}));
    EXPECT_TRUE(Javit().empty());
}

TEST_F(KedvezmenyJavitasTest, ACompanyWithoutJanuaryReliefItemsHasNothingToDo) {
    Tetel("10000000002", 1, "2015.02.10", "100", 300000);
    std::vector<std::pair<int, int>> folyamat;
    EXPECT_TRUE(Javit(&folyamat).empty());
    EXPECT_EQ(folyamat, (std::vector<std::pair<int, int>>{{0, 0}}));
}

// The run is one transaction: an error half way leaves every item as it was.
TEST_F(KedvezmenyJavitasTest, AnErrorHalfWayRecodesNothing) {
    Dolgozo("20000000001", "Januári Belépő", "2015.01.15");
    Tetel("20000000001", 1, "2015.02.10", "327L", 1);
    Dolgozo("20000000002", "Januári Belépő II", "2015.01.15");
    Tetel("20000000002", 1, "2015.02.10", "327L", 1);
    db_->Exec("CREATE TRIGGER hiba BEFORE UPDATE ON " + Tabla("Szamfejt") +
              " WHEN NEW.SF_DGTORZSSZAM = '20000000002' BEGIN SELECT RAISE(ABORT, 'a lemez megtelt'); END");
    EXPECT_THROW(Javit(), std::exception);
    EXPECT_EQ(Kodok("20000000001"), (V{"327L"}));
    EXPECT_EQ(Kodok("20000000002"), (V{"327L"}));
}

} // namespace
