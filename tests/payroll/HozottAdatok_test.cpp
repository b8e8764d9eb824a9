// Brought-forward data: the proposed recording date, the list of codes from "800", which amounts are
// stored, and the save (the optional delete and the new rows in one transaction, serials after the
// highest stored one).
#include "HozottSorok.h"
#include "SzamfejtesFixture.h"

#include "payroll/Hibak.h"
#include "payroll/HozottAdatok.h"

#include <gtest/gtest.h>

using payroll::Tetel;
using payroll::TetelKulcs;

namespace {

constexpr const char* kId = "10000000002"; // workplace "1" (payment place "01"), private fund "0001"

class HozottAdatokTest : public payrolltest::SzamfejtesTest {
  protected:
    void SetUp() override {
        SzamfejtesTest::SetUp();
        // Brought-forward codes of the test's own in place of the shipped ones (beside the shipped
        // "999X"), and two codes just below the range.
        db_->Exec("DELETE FROM " + Tabla("Jogcim") + " WHERE JC_KOD >= '800' AND JC_KOD < '999'");
        data::FillTable(*db_, Tabla("Jogcim"), {"JC_KOD", "JC_NEV", "JC_TIPUS"},
                        {{"800", "Hozott jövedelem", "1"},
                         {"801", "Hozott adóelőleg", "6"},
                         {"9", "Hozott egyéb", "2"},
                         {"80", "Nem hozott", "1"},
                         {"799", "Nem hozott", "1"}});
    }

    TetelKulcs Kulcs(int honap = 3, const char* datum = "2015.04.03") { return {kId, honap, Datum(datum)}; }

    payroll::HozottDolgozo Dolgozo() {
        auto d = payroll::HozottDolgozoOlvasas(*db_, Tabla("Dolgozo"), Tabla("MHely"), kId);
        EXPECT_TRUE(d.has_value());
        return d.value_or(payroll::HozottDolgozo{});
    }

    // The list of the payment with the amounts given by code.
    std::vector<Tetel> Lista(const std::vector<std::pair<std::string, double>>& osszegek,
                             const TetelKulcs& k) {
        std::vector<Tetel> l = payroll::HozottLista(*db_, Tabla("Jogcim"), Dolgozo(), k.honap, k.kifizDat);
        for (Tetel& t : l)
            for (const auto& [kod, osszeg] : osszegek)
                if (t.SF_JCKOD == kod)
                    t.SF_OSSZEG = osszeg;
        return l;
    }

    int Hozott(const std::vector<std::pair<std::string, double>>& osszegek, bool torles,
               const TetelKulcs& k) {
        return payroll::HozottAdatokRogzitese(*db_, Tabla("Szamfejt"), k, Lista(osszegek, k), torles);
    }
    int Hozott(const std::vector<std::pair<std::string, double>>& osszegek, bool torles) {
        return Hozott(osszegek, torles, Kulcs());
    }

    std::vector<std::string> Sorok(const TetelKulcs& k) {
        return payrolltest::TaroltSorok(*db_, Tabla("Szamfejt"), k);
    }
    std::vector<std::string> Sorok() { return Sorok(Kulcs()); }
};

using V = std::vector<std::string>;

TEST(HozottDatum, TheThirdOfTheNextMonthAndOfJanuaryNextYearForDecember) {
    struct Eset {
        int honap;
        const char* datum;
    };
    for (const Eset& e : {Eset{1, "2015.02.03"}, Eset{8, "2015.09.03"}, Eset{9, "2015.10.03"},
                          Eset{11, "2015.12.03"}, Eset{12, "2016.01.03"}}) {
        engine::Date d;
        ASSERT_TRUE(engine::Date::TryParse(e.datum, d));
        EXPECT_EQ(payroll::HozottDatumJavaslat(2015, e.honap), d) << e.honap;
    }
    // The year comes from the value sets' "04" when it holds a year, else it is the program year.
    EXPECT_EQ(payroll::HozottEv("2015", 2015), 2015);
    EXPECT_EQ(payroll::HozottEv("2016", 2015), 2016);
    for (const char* rossz : {"", "15", "20x5", " 2015", "0000"})
        EXPECT_EQ(payroll::HozottEv(rossz, 2015), 2015) << '"' << rossz << '"';
}

TEST_F(HozottAdatokTest, TheListHoldsEveryCodeFrom800WithTheEmployeeAndNoAmount) {
    const std::vector<Tetel> l =
        payroll::HozottLista(*db_, Tabla("Jogcim"), Dolgozo(), 3, Datum("2015.04.03"));
    V kodok;
    for (const Tetel& t : l)
        kodok.push_back(t.SF_JCKOD);
    EXPECT_EQ(kodok, (V{"800", "801", "9", "999X"}));
    const Tetel& t = l[1];
    EXPECT_EQ(t.SF_JCNEV, "Hozott adóelőleg");
    EXPECT_EQ(t.SF_JCTIPUS, "6");
    EXPECT_EQ(t.SF_OSSZEG, 0.0);
    EXPECT_EQ(t.SF_HONAP, 3);
    EXPECT_EQ(t.SF_KIFIZDAT, Datum("2015.04.03"));
    EXPECT_EQ(t.SF_DGTORZSSZAM, kId);
    EXPECT_EQ(t.SF_DGNEV, "Havibéres Henrik");
    EXPECT_EQ(t.SF_DGMHKOD, "1");
    EXPECT_EQ(t.SF_DGKHKOD, "01");
    EXPECT_EQ(t.SF_DGMNYP, "0001");
    EXPECT_FALSE(t.SF_SORSZAM.has_value());

    EXPECT_FALSE(payroll::HozottDolgozoOlvasas(*db_, Tabla("Dolgozo"), Tabla("MHely"), "99999999999"));
    // An employee of a workplace that does not exist has no payment place.
    auto e = payroll::HozottDolgozoOlvasas(*db_, Tabla("Dolgozo"), Tabla("MHely"), "10000000009");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->mhkod, "9");
    EXPECT_EQ(e->khkod, "");
}

TEST_F(HozottAdatokTest, OnlyAmountsThatRoundToAForintAreStoredAsTyped) {
    EXPECT_EQ(Hozott({{"800", 0.4}, {"801", 0.5}, {"9", -0.5}, {"999X", 0}}, false), 2);
    EXPECT_EQ(Sorok(), (V{"801:8001:0.5", "9:8002:-0.5"}));
    // Nothing else of the year was touched.
    EXPECT_EQ(Sorok(Kulcs(3, "2015.04.10")), V{});
}

// "No" keeps the stored rows: the new ones go on after the highest serial, so no key is taken twice.
TEST_F(HozottAdatokTest, KeepingTheStoredRowsNumbersTheNewOnesAfterThem) {
    ASSERT_EQ(Hozott({{"800", 100000}, {"9", 2500}}, false), 2);
    ASSERT_EQ(Hozott({{"800", 5000}, {"801", 700}}, false), 2);
    EXPECT_EQ(Sorok(), (V{"800:8001:100000", "9:8002:2500", "800:8003:5000", "801:8004:700"}));
    // A later month or date starts at 8001 again.
    ASSERT_EQ(Hozott({{"800", 1}}, false, Kulcs(4, "2015.05.03")), 1);
    EXPECT_EQ(Sorok(Kulcs(4, "2015.05.03")), (V{"800:8001:1"}));
}

// "Yes" deletes the stored brought-forward rows of the employee, month and date first, and only those.
TEST_F(HozottAdatokTest, DeletingFirstReplacesOnlyTheBroughtForwardRowsOfThePayment) {
    // A calculated payment of the same date (serials 1..n, codes below "800").
    Rogzit(
        {TaroltTetel(kId, 3, "2015.04.03", "100", 300000), TaroltTetel(kId, 3, "2015.04.03", "750", 200000)});
    ASSERT_EQ(Hozott({{"800", 100000}, {"9", 2500}}, false), 2);
    ASSERT_EQ(Hozott({{"800", 1}}, false, Kulcs(3, "2015.04.04")), 1);

    ASSERT_EQ(Hozott({{"801", 700}}, true), 1);
    EXPECT_EQ(Sorok(), (V{"100:1:300000", "750:2:200000", "801:8001:700"}));
    EXPECT_EQ(Sorok(Kulcs(3, "2015.04.04")), (V{"800:8001:1"}));
    // The record of payments the lists' defaults read follows the delete and the new rows.
    KivonatIgaz(Tabla("Szamfejt"));

    // With every amount 0 the employee is left without brought-forward items for the month and date.
    EXPECT_EQ(Hozott({}, true), 0);
    EXPECT_EQ(Sorok(), (V{"100:1:300000", "750:2:200000"}));
    KivonatIgaz(Tabla("Szamfejt"));
}

// The delete and the new rows are one transaction: a row that cannot be stored leaves the old ones.
TEST_F(HozottAdatokTest, ASaveThatFailsChangesNothing) {
    ASSERT_EQ(Hozott({{"800", 100000}}, false), 1);
    std::vector<Tetel> l = Lista({{"801", 700}, {"9", 10}}, Kulcs());
    l[2].SF_NAP = 40000; // no small integer: the second new row fails after the delete
    EXPECT_THROW(payroll::HozottAdatokRogzitese(*db_, Tabla("Szamfejt"), Kulcs(), l, true),
                 payroll::SzamfejtesHiba);
    EXPECT_EQ(Sorok(), (V{"800:8001:100000"}));

    // Rows of another payment or of another code are refused before anything is written.
    std::vector<Tetel> mas = Lista({{"800", 5}}, Kulcs(4, "2015.05.03"));
    EXPECT_THROW(payroll::HozottAdatokRogzitese(*db_, Tabla("Szamfejt"), Kulcs(), mas, true),
                 payroll::SzamfejtesHiba);
    std::vector<Tetel> kod = Lista({{"800", 5}}, Kulcs());
    kod[0].SF_JCKOD = "799";
    EXPECT_THROW(payroll::HozottAdatokRogzitese(*db_, Tabla("Szamfejt"), Kulcs(), kod, true),
                 payroll::SzamfejtesHiba);
    EXPECT_EQ(Sorok(), (V{"800:8001:100000"}));
}

} // namespace
