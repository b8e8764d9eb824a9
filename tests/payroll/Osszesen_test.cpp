// The year-to-date totals: which stored rows count (earlier payments of the year, earlier payments of
// the month) and where each row's amounts go.
#include "SzamfejtesFixture.h"

#include "common/Errors.h"
#include "payroll/Hibak.h"
#include "payroll/Osszesen.h"

#include <gtest/gtest.h>

using payroll::Osszesenek;
using payroll::Tetel;

namespace {

class OsszesenTest : public payrolltest::SzamfejtesTest {
  protected:
    static constexpr const char* kId = "10000000004";

    // The totals of the employee's payment of March paid on 2015.03.20.
    Osszesenek Marcius(const char* id = kId) {
        payroll::Kornyezet k = K(id, 3, "2015.03.20");
        payroll::OsszesenSzamol(k);
        return k.osszesen;
    }
    void Tarol(int honap, const char* datum, const char* kod, double osszeg) {
        Rogzit({TaroltTetel(kId, honap, datum, kod, osszeg)});
    }
};

TEST_F(OsszesenTest, TheYearCountsEarlierPaymentsAndTheMonthsChargesEveryOtherPaymentOfIt) {
    struct Eset {
        int honap;
        const char* datum;
        // counts in selection A (the year), B (the month before), C (the month's other payments)
        bool a, b, c;
        const char* miert;
    };
    for (const Eset& e : {
             Eset{2, "2015.02.10", true, false, false, "an earlier month paid earlier"},
             Eset{3, "2015.03.05", true, true, true, "this month paid earlier"},
             Eset{3, "2015.03.25", false, true, true, "this month paid later"},
             Eset{3, "2015.03.20", false, false, false, "the same payment date"},
             Eset{2, "2015.03.20", false, false, false, "the same payment date, an earlier month"},
             Eset{4, "2015.03.05", false, false, false, "a later month paid earlier"},
             Eset{2, "2015.03.25", false, false, false, "an earlier month paid later"},
         }) {
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        Tetel szakkepzes = TaroltTetel(kId, e.honap, e.datum, "351", 1500);
        szakkepzes.SF_JARALAP = 100000;
        Tetel ber = TaroltTetel(kId, e.honap, e.datum, "100", 100000);
        ber.SF_JARALAP = 100000;
        Rogzit({TaroltTetel(kId, e.honap, e.datum, "108", 1000),
                TaroltTetel(kId, e.honap, e.datum, "313A", 50),
                TaroltTetel(kId, e.honap, e.datum, "342", 6930),
                TaroltTetel(kId, e.honap, e.datum, "327T", 700), szakkepzes, ber});
        const Osszesenek o = Marcius();
        EXPECT_EQ(o.Ossz108Osszeg, e.a ? 1000 : 0) << e.miert;
        EXPECT_EQ(o.Ossz313A, e.b ? 50 : 0) << e.miert;
        EXPECT_EQ(o.Ossz327T, e.b ? 700 : 0) << e.miert;
        EXPECT_EQ(o.Ossz342, e.c ? 6930 : 0) << e.miert;
        EXPECT_EQ(o.Ossz351Jaralap, e.c ? 100000 : 0) << e.miert;
        EXPECT_EQ(o.OsszSzakkepzesJaralap, e.c ? 100000 : 0) << e.miert;
        EXPECT_EQ(o.OsszSzakkepzesKedvezmeny, e.c ? 700 : 0) << e.miert;
    }
}

TEST_F(OsszesenTest, EachRowAddsToTheTotalsItsCodeQualifiesFor) {
    // 120 taxed apart, so that its tax base stays out of the month's regular tax base.
    JogcimMezo("120", "JC_ELKULADO", "I");
    Tetel ber = TaroltTetel(kId, 2, "2015.02.10", "100", 200000);
    ber.SF_JARALAP = 200000;
    ber.SF_ADOALAP = 200000;
    Tetel szab = TaroltTetel(kId, 2, "2015.02.10", "111", 30000);
    szab.SF_NAP = 3;
    Tetel beteg = TaroltTetel(kId, 2, "2015.02.10", "103", 9000);
    beteg.SF_NAP = 2;
    Tetel nyj = TaroltTetel(kId, 2, "2015.02.10", "700A", 20000);
    nyj.SF_JARALAP = 200000;
    Rogzit({ber, szab, beteg, nyj});

    Tetel marc = TaroltTetel(kId, 3, "2015.03.05", "100", 50000);
    marc.SF_JARALAP = 50000;
    marc.SF_ADOALAP = 50000;
    Tetel kulon = TaroltTetel(kId, 3, "2015.03.05", "120", 10000);
    kulon.SF_ADOALAP = 10000;
    Tetel marcSzab = TaroltTetel(kId, 3, "2015.03.05", "111", 1000);
    marcSzab.SF_NAP = 1;
    Rogzit({marc, kulon, marcSzab, TaroltTetel(kId, 3, "2015.03.05", "314A", 62500),
            TaroltTetel(kId, 3, "2015.03.05", "315", 5250), TaroltTetel(kId, 3, "2015.03.05", "327J", 130000),
            TaroltTetel(kId, 3, "2015.03.05", "3272", 900)});

    const Osszesenek o = Marcius();
    EXPECT_EQ(o.OsszSzabNap1, 4);
    EXPECT_EQ(o.OsszSzabNap2, 2);
    EXPECT_EQ(o.OsszNyjJaralap, 250000); // 100 (twice); 110/120 carry no contribution base here
    EXPECT_EQ(o.OsszNyjOsszeg, 200000 + 30000 + 9000 + 50000 + 10000 + 1000); // amounts of the liable items
    EXPECT_EQ(o.OsszMnypJaralap, 200000);
    EXPECT_EQ(o.OsszJovJaralap, 250000);
    EXPECT_EQ(o.OsszSzjaAdoalap, 50000); // this month's regular tax base only
    EXPECT_EQ(o.Ossz314A, 62500);
    EXPECT_EQ(o.Ossz315, 5250);
    EXPECT_EQ(o.Ossz327J, 130000);
    EXPECT_EQ(o.Ossz3272, 900);
    EXPECT_EQ(o.Ossz327K, 0);
}

TEST_F(OsszesenTest, InsuredDaysCountOnlyForInsuredPeriodCodesWithAWholePeriod) {
    auto tavol = [&](const char* kod, const char* tol, const char* ig, int honap = 2,
                     const char* datum = "2015.02.10") {
        Tetel t = TaroltTetel(kId, honap, datum, kod, 0);
        if (*tol)
            t.SF_TOL = Datum(tol);
        if (*ig)
            t.SF_IG = Datum(ig);
        return t;
    };
    // 200 (sick pay) has insured-period code "10"; 110 (leave) has "00".
    Rogzit({tavol("200", "2015.02.02", "2015.02.06"), tavol("111", "2015.02.09", "2015.02.13")});
    Rogzit({tavol("200", "2015.01.05", "", 1, "2015.01.20"), tavol("200", "", "2015.01.09", 1, "2015.01.20"),
            tavol("200", "2015.01.12", "2015.01.12", 1, "2015.01.20")});
    const Osszesenek o = Marcius();
    EXPECT_EQ(o.BiztNapHavi[2], 5);
    EXPECT_EQ(o.BiztNapHavi[1], 1) << "an open period adds no days";
    EXPECT_EQ(o.BiztNapHavi[3], 0);

    JogcimMezo("200", "JC_JARULKOD", "");
    EXPECT_EQ(Marcius().BiztNapHavi[2], 0) << "an empty insured-period code is not above \"00\"";
}

TEST_F(OsszesenTest, ARowOfADeletedCodeCountsNowhere) {
    Tarol(2, "2015.02.10", "108", 1000);
    db_->Exec("DELETE FROM " + Tabla("Jogcim") + " WHERE JC_KOD = '108'");
    Ujratolt();
    EXPECT_EQ(Marcius().Ossz108Osszeg, 0);
}

TEST_F(OsszesenTest, EveryRunStartsFromZero) {
    Tarol(2, "2015.02.10", "108", 1000);
    payroll::Kornyezet k = K(kId, 3, "2015.03.20");
    payroll::OsszesenSzamol(k);
    payroll::OsszesenSzamol(k);
    EXPECT_EQ(k.osszesen.Ossz108Osszeg, 1000);
    EXPECT_EQ(Marcius("10000000001").Ossz108Osszeg, 0) << "another employee's rows do not count";
    Osszesenek ures;
    EXPECT_EQ(Marcius("10000000001").BiztNapHavi, ures.BiztNapHavi);
}

TEST_F(OsszesenTest, ACountedRowWithAMonthOutsideTheYearIsNamed) {
    Tetel t = TaroltTetel(kId, 0, "2015.02.10", "200", 1000);
    t.SF_TOL = Datum("2015.02.02");
    t.SF_IG = Datum("2015.02.03");
    Rogzit({t});
    payroll::Kornyezet k = K(kId, 3, "2015.03.20");
    try {
        payroll::OsszesenSzamol(k);
        FAIL();
    } catch (const payroll::SzamfejtesHiba& e) {
        EXPECT_STREQ(e.what(), "Hibás hónap (0) a tárolt tételben: Szamfejt_001, törzsszám 10000000004, "
                               "kifizetés dátuma 2015.02.10, sorszám 1, jogcím 200.");
    }
}

TEST_F(OsszesenTest, LeaveDaysBeyondTheCounterAreARangeError) {
    Tetel t = TaroltTetel(kId, 2, "2015.02.10", "111", 0);
    t.SF_NAP = 30000;
    Rogzit({t, t});
    Tetel u = TaroltTetel(kId, 1, "2015.01.10", "111", 0);
    u.SF_NAP = 6000;
    Rogzit({u});
    payroll::Kornyezet k = K(kId, 3, "2015.03.20");
    EXPECT_THROW(payroll::OsszesenSzamol(k), common::RangeError);
}

} // namespace
