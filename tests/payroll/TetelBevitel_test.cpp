// The rules of the pay item entry dialog: the item filled from its code, the recomputations on leaving
// a field, the bases of the item, the entrepreneur member's minimum, and the closing rule of the dates.
#include "SzamfejtesFixture.h"

#include "payroll/Hibak.h"
#include "payroll/Osszesen.h"
#include "payroll/Szamf.h"
#include "payroll/TetelBevitel.h"
#include "payroll/Tetelfelvitel.h"

#include <gtest/gtest.h>

using payroll::Tetel;
using payroll::TetelBevitel;
using payroll::TetelLista;

namespace {

constexpr const char* kHavibe = "10000000002";     // monthly wage 300 000, employment kind "1"
constexpr const char* kOrabere = "10000000003";    // hourly wage 1 000
constexpr const char* kVallalkozo = "10000000008"; // entrepreneur member

class TetelBevitelTest : public payrolltest::SzamfejtesTest {
  protected:
    // An item of the code as the dialog fills it when the clerk enters the code, then with `osszeg`
    // typed into the amount and the field left.
    Tetel Osszeggel(const std::string& id, const std::string& kod, double osszeg, int honap = 3) {
        payroll::Kornyezet k = K(id, honap, "2015.04.10");
        TetelLista l;
        TetelBevitel b(k, l);
        b.KodKilepes(kod);
        b.tetel.SF_OSSZEG = osszeg;
        b.OsszegKilepes();
        return b.tetel;
    }
};

TEST_F(TetelBevitelTest, TheBasesFollowTheEmploymentKindAndTheCodesPercentage) {
    struct Eset {
        const char* alkmin;
        const char* kod;
        const char* szaz;
        const char* elkulado;
        std::optional<double> alap; // both bases; nullopt: left empty
        const char* miert;
    };
    JogcimMezo("130", "JC_SZAZ", "50"); // formula "08"
    for (const Eset& e : {
             Eset{"1", "130", "50", "N", 5001, "formula 08 below 100 %: R(5 000.5), halves away from zero"},
             Eset{"1", "120", "100", "N", 10001, "formula 08 at 100 %: the amount"},
             Eset{"1", "108", "50", "N", 10001, "formula 00: the amount, whatever the percentage"},
             Eset{"9", "108", "80", "N", 8001, "kind 9: R(8 000.8)"},
             Eset{"6", "120", "80", "N", std::nullopt, "kind 6, not taxed apart: untouched"},
             Eset{"6", "120", "80", "I", 8001, "kind 6, taxed apart: R(8 000.8)"},
         }) {
        DolgozoMezo(kHavibe, "DG_ALKMIN", e.alkmin);
        JogcimMezo(e.kod, "JC_SZAZ", e.szaz);
        JogcimMezo(e.kod, "JC_ELKULADO", e.elkulado);
        const Tetel t = Osszeggel(kHavibe, e.kod, 10001);
        EXPECT_EQ(t.SF_ADOALAP, e.alap) << e.miert;
        EXPECT_EQ(t.SF_JARALAP, e.alap) << e.miert;
    }
}

TEST_F(TetelBevitelTest, FromCode280OnlyAMembershipFeeGetsANegativeTaxBase) {
    const Tetel tagdij = Osszeggel(kHavibe, "280", 1500); // type "F"
    EXPECT_EQ(tagdij.SF_ADOALAP, -1500);
    EXPECT_EQ(tagdij.SF_JARALAP, std::nullopt);
    const Tetel levonas = Osszeggel(kHavibe, "410", 1500); // type "3"
    EXPECT_EQ(levonas.SF_ADOALAP, std::nullopt);
    EXPECT_EQ(levonas.SF_JARALAP, std::nullopt);
}

TEST_F(TetelBevitelTest, AnEmploymentKindThatIsNoNumberIsNamedInsteadOfConverted) {
    for (const char* alkmin : {"", "X"}) {
        DolgozoMezo(kHavibe, "DG_ALKMIN", alkmin);
        try {
            Osszeggel(kHavibe, "120", 1000);
            FAIL() << "\"" << alkmin << "\"";
        } catch (const payroll::SzamfejtesHiba& h) {
            EXPECT_NE(std::string(h.what()).find("DG_ALKMIN"), std::string::npos) << h.what();
            EXPECT_NE(std::string(h.what()).find(kHavibe), std::string::npos) << h.what();
        }
    }
    EXPECT_EQ(Osszeggel(kHavibe, "280", 1500).SF_ADOALAP, -1500) << "a code from 280 does not need it";
}

TEST_F(TetelBevitelTest, TheEntrepreneursContributionBaseReachesTheMonthsMinimum) {
    // Minimum of February: 100 000 (own minimum and minimum wage alike), nothing paid yet.
    DolgozoMezo(kVallalkozo, "DG_VALLALKMINBER", "100000");
    db_->Exec("UPDATE Ertekkeszlet_001 SET EK_ERTEKNUM = 100000 WHERE EK_TIPUS = '0' AND EK_ERTEK = '32'");
    Ujratolt();
    payroll::Kornyezet k = K(kVallalkozo, 2, "2015.03.10");
    TetelLista l;
    TetelBevitel b(k, l);
    ASSERT_NE(b.MinAlap(), nullptr);
    EXPECT_EQ(b.MinAlap()->minAlap, 100000);
    EXPECT_EQ(b.MinAlap()->hianyzoJaralap, 100000);

    b.KodKilepes("120"); // pension-liable
    EXPECT_EQ(b.tetel.SF_NAP, k.MunkanapSzam()) << "the month's workdays";
    EXPECT_EQ(b.tetel.SF_JARALAP, 100000) << "the missing base";
    EXPECT_EQ(b.tetel.SF_OSSZEG, std::nullopt) << "no formula for an entrepreneur's item";

    b.tetel.SF_OSSZEG = 60000;
    b.OsszegKilepes();
    EXPECT_EQ(b.tetel.SF_JARALAP, 100000) << "below the minimum: the minimum";
    EXPECT_EQ(b.tetel.SF_ADOALAP, 60000);
    b.tetel.SF_OSSZEG = 130000;
    b.OsszegKilepes();
    EXPECT_EQ(b.tetel.SF_JARALAP, 130000) << "above it: the amount";

    b.tetel.SF_ADOALAP = 1000;
    b.AdoalapKilepes();
    EXPECT_EQ(b.tetel.SF_JARALAP, 130000) << "an entrepreneur's tax base is not copied";

    // Modifying that item leaves it out of the sums; a new item counts it.
    l.Hozzaad(b.tetel);
    EXPECT_EQ(TetelBevitel(k, l).MinAlap()->eddigiNyjOsszeg, 130000);
    EXPECT_EQ(TetelBevitel(k, l, l[0]).MinAlap()->eddigiNyjOsszeg, 0);
    EXPECT_EQ(TetelBevitel(k, l, l[0]).MinAlap()->hianyzoJaralap, 100000);
}

// The month's minimum is brought once, whatever the order of its payments' dates: a payment of the
// month dated after this one that already brought it leaves nothing missing. Minimum 100 000; the
// other payment paid 60 000 on a base raised to 100 000.
TEST_F(TetelBevitelTest, TheEntrepreneursMinimumCountsTheMonthsPaymentsDatedLater) {
    DolgozoMezo(kVallalkozo, "DG_VALLALKMINBER", "100000");
    db_->Exec("UPDATE Ertekkeszlet_001 SET EK_ERTEKNUM = 100000 WHERE EK_TIPUS = '0' AND EK_ERTEK = '32'");
    Ujratolt();
    payroll::Tetel tarolt = TaroltTetel(kVallalkozo, 2, "2015.03.20", "120", 60000);
    tarolt.SF_JARALAP = 100000; // raised to the minimum when it was entered
    Rogzit({tarolt});
    for (const char* kifiz : {"2015.03.10", "2015.03.25"}) {
        SCOPED_TRACE(kifiz);
        payroll::Kornyezet k = K(kVallalkozo, 2, kifiz);
        payroll::OsszesenSzamol(k);
        TetelLista l;
        TetelBevitel b(k, l);
        ASSERT_NE(b.MinAlap(), nullptr);
        EXPECT_EQ(b.MinAlap()->minAlap, 100000);
        EXPECT_EQ(b.MinAlap()->hianyzoJaralap, 0);
        b.KodKilepes("120");
        // The month's 90 000 is under the minimum the other payment's base already brought: nothing
        // more; 110 000 is above it by 10 000.
        b.tetel.SF_OSSZEG = 30000;
        b.OsszegKilepes();
        EXPECT_EQ(b.tetel.SF_JARALAP, 0);
        b.tetel.SF_OSSZEG = 50000;
        b.OsszegKilepes();
        EXPECT_EQ(b.tetel.SF_JARALAP, 10000);
    }
}

TEST_F(TetelBevitelTest, AnEditedTaxBaseIsCopiedIntoTheContributionBaseOfATaxableCode) {
    payroll::Kornyezet k = K(kHavibe, 3, "2015.04.10");
    TetelLista l;
    TetelBevitel b(k, l);
    b.KodKilepes("120"); // liable to income tax
    b.tetel.SF_ADOALAP = 12345;
    b.AdoalapKilepes();
    EXPECT_EQ(b.tetel.SF_JARALAP, 12345);

    TetelBevitel gyes(k, l);
    gyes.KodKilepes("210"); // not liable
    gyes.tetel.SF_ADOALAP = 12345;
    gyes.AdoalapKilepes();
    EXPECT_EQ(gyes.tetel.SF_JARALAP, std::nullopt);
}

TEST_F(TetelBevitelTest, BaseWageAndHolidayEnteredByHandAreTheCalculationsItems) {
    // April 2015: Easter Monday is a paid holiday on a workday.
    payroll::Kornyezet szamf = K(kHavibe, 4, "2015.05.10");
    TetelLista szamitott;
    payroll::Szamf(szamf, szamitott);

    payroll::Kornyezet k = K(kHavibe, 4, "2015.05.10");
    for (const char* kod : {"100", "102"}) {
        TetelLista ures;
        TetelBevitel b(k, ures);
        b.KodKilepes(kod);
        ASSERT_NE(szamitott.Elso(kod), nullptr) << kod;
        Tetel vart = *szamitott.Elso(kod);
        vart.SF_SORSZAM.reset(); // the serial is given when the list is numbered
        EXPECT_EQ(b.tetel, vart) << kod;
    }
}

TEST_F(TetelBevitelTest, TheCodeFillsTheItemAndAnUnknownCodeChangesNothing) {
    JogcimMezo("120", "JC_EHOLEV", "I");
    DolgozoMezo(kHavibe, "DG_MUNKSZAM", "777");
    payroll::Kornyezet k = K(kHavibe, 3, "2015.04.10");
    TetelLista l;
    TetelBevitel b(k, l);
    EXPECT_FALSE(b.KodMegadva());
    EXPECT_THROW(b.KodKilepes("999"), payroll::IsmeretlenJogcim);
    EXPECT_FALSE(b.KodMegadva());
    EXPECT_EQ(b.tetel, Tetel{});

    b.KodKilepes("120");
    EXPECT_TRUE(b.KodMegadva());
    EXPECT_EQ(b.tetel.SF_JCKOD, "120");
    EXPECT_EQ(b.tetel.SF_JCNEV, "Prémium");
    EXPECT_EQ(b.tetel.SF_JCTIPUS, "1");
    EXPECT_EQ(b.tetel.SF_DGTORZSSZAM, kHavibe);
    EXPECT_EQ(b.tetel.SF_HONAP, 3);
    EXPECT_EQ(b.tetel.SF_KIFIZDAT, Datum("2015.04.10"));
    EXPECT_EQ(b.tetel.SF_MHKOD, "1");
    EXPECT_EQ(b.tetel.SF_MUNKSZAM, "777");
    EXPECT_EQ(b.tetel.SF_DGKHKOD, "01");
    EXPECT_EQ(b.tetel.SF_EHOSZAZLEV, k.Parameter("52"));
    EXPECT_EQ(b.tetel.SF_OSSZEG, 0) << "formula 08 of an empty amount";
    EXPECT_EQ(b.tetel.SF_ADOALAP, std::nullopt) << "the bases come with the amount";
}

TEST_F(TetelBevitelTest, LeavingDaysHoursOrPercentageRecomputesTheAmountAndItsBases) {
    payroll::Kornyezet k = K(kHavibe, 3, "2015.04.10");
    TetelLista l;
    TetelBevitel b(k, l);
    b.KodKilepes("100");
    const int napok = k.MunkanapSzam() + k.FizUnnepSzam();
    b.tetel.SF_NAP = 10;
    b.NapKilepes();
    EXPECT_EQ(b.tetel.SF_ORA, 80) << "10 days of 8 hours";
    const double osszeg = payroll::Kerek(300000.0L / napok * 10);
    EXPECT_EQ(b.tetel.SF_OSSZEG, osszeg);
    EXPECT_EQ(b.tetel.SF_ADOALAP, osszeg);
    EXPECT_EQ(b.tetel.SF_JARALAP, osszeg);

    // An item paid by the hour: empty days leave the hours as they were typed.
    payroll::Kornyezet ko = K(kOrabere, 3, "2015.04.10");
    TetelBevitel o(ko, l);
    o.KodKilepes("101");
    o.tetel.SF_NAP.reset();
    o.tetel.SF_ORA = 10;
    o.OraKilepes();
    EXPECT_EQ(o.tetel.SF_OSSZEG, 10000);
    o.NapKilepes();
    EXPECT_EQ(o.tetel.SF_ORA, 10);
    EXPECT_EQ(o.tetel.SF_OSSZEG, 10000);

    // A percentage of the base wage (formula 04).
    JogcimMezo("120", "JC_SZAMKEP", "04");
    payroll::Kornyezet k2 = K(kHavibe, 3, "2015.04.10");
    TetelBevitel p(k2, l);
    p.KodKilepes("120");
    p.tetel.SF_SZAZALEK = 10;
    p.SzazalekKilepes();
    EXPECT_EQ(p.tetel.SF_OSSZEG, 30000);
    EXPECT_EQ(p.tetel.SF_JARALAP, 30000);
}

TEST_F(TetelBevitelTest, TheDaysOfAnItemAreAtMostTheDaysOfTheMonth) {
    struct Eset {
        int honap;
        std::optional<int> nap;
        bool jo;
    };
    for (const Eset& e : {Eset{2, 28, true}, Eset{2, 29, false}, Eset{3, 31, true}, Eset{3, 32, false},
                          Eset{4, 30, true}, Eset{4, 31, false}, Eset{3, std::nullopt, true}}) {
        const payroll::Kornyezet k = K("10000000002", e.honap, "2015.05.10");
        const std::optional<std::string> hiba = payroll::NapSzamHiba(k, e.nap);
        EXPECT_EQ(!hiba, e.jo) << e.honap << " " << e.nap.value_or(-1);
        if (hiba) {
            EXPECT_EQ(*hiba, "A napok száma nem lehet több, mint a hónap napjainak száma (" +
                                 std::to_string(k.HonapHossza()) + ")!");
        }
    }
}

TEST(DatumSorrendHiba, ThePeriodClosesEmptyOrInOrder) {
    const auto d = [](const char* s) -> std::optional<engine::Date> {
        engine::Date x;
        if (!engine::Date::TryParse(s, x))
            return std::nullopt;
        return x;
    };
    EXPECT_EQ(payroll::DatumSorrendHiba(std::nullopt, std::nullopt), std::nullopt);
    EXPECT_EQ(payroll::DatumSorrendHiba(d("2015.03.01"), d("2015.03.10")), std::nullopt);
    EXPECT_EQ(payroll::DatumSorrendHiba(d("2015.03.10"), d("2015.03.10")), std::nullopt);
    for (auto [tol, ig] : {std::pair{d("2015.03.10"), d("2015.03.01")}, std::pair{d("2015.03.10"), d("")},
                           std::pair{d(""), d("2015.03.10")}})
        EXPECT_EQ(payroll::DatumSorrendHiba(tol, ig),
                  "A 'Tól' mezőnek kisebbnek kel lennie mint az 'Ig' mezőnek!");
}

} // namespace
