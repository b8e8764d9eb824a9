// The pension items 700A/701A over the year's base, the 15 % item 300A, and the health-insurance
// contributions 706A/707A.
#include "JarulekFixture.h"

#include "payroll/NyugdijJarulek.h"
#include "payroll/Osszesen.h"

#include <gtest/gtest.h>

using payroll::Tetel;
using payroll::TetelLista;
using payrolltest::I;

namespace {

constexpr const char* kAlkalmazott = "10000000004"; // no private pension fund
constexpr const char* kPenztarTag = "10000000002";  // member of the private pension fund "0001"
constexpr const char* kVallalkozo = "10000000008";  // pay form "0", employment kind "6", own minimum 105 000

class NyugdijJarulekTest : public payrolltest::JarulekTest {
  protected:
    // A stored payment of the employee: a wage item 100 with its contribution base and, when the
    // payment carried one, its 700A item.
    void Tarol(const char* id, int honap, const char* datum, double ber, double nyugdijAlap) {
        Tetel t = TaroltTetel(id, honap, datum, "100", ber);
        t.SF_JARALAP = ber;
        Tetel n = TaroltTetel(id, honap, datum, "700A", nyugdijAlap / 10);
        n.SF_JARALAP = nyugdijAlap;
        Rogzit({t, n});
    }
};

TEST_F(NyugdijJarulekTest, APaymentPaysOnTheLiableBaseOfTheYearThatNoEarlierPaymentCarried) {
    struct Eset {
        const char* miert;
        double korabbiBer, korabbiAlap; // an earlier payment of the month (0: none)
        double ber;                     // this payment's liable wage
        std::optional<double> osszeg, alap;
    };
    for (const Eset& e : {
             Eset{"the first payment of the year", 0, 0, 200000, 20000, 200000},
             Eset{"a second payment in the month", 200000, 200000, 50000, 5000, 50000},
             Eset{"an earlier payment that carried too little", 200000, 150000, 50000, 10000, 100000},
             Eset{"an earlier payment that carried too much", 200000, 260000, 50000, -1000, -10000},
             Eset{"nothing left to carry", 200000, 250000, 50000, std::nullopt, std::nullopt},
         }) {
        SCOPED_TRACE(e.miert);
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        if (e.korabbiBer)
            Tarol(kAlkalmazott, 4, "2015.04.10", e.korabbiBer, e.korabbiAlap);
        payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.04.25");
        payroll::OsszesenSzamol(k);
        TetelLista l;
        Tesz(k, l, "100", e.ber, e.ber, e.ber);
        Tesz(k, l, "700A", 1); // an item of an earlier run
        payroll::Jarulek700A(k, l);
        if (e.osszeg)
            EXPECT_EQ(Olvas(l, "700A"), I(e.osszeg, e.alap));
        else
            EXPECT_EQ(Olvas(l, "700A"), std::nullopt);
        EXPECT_EQ(Olvas(l, "701A"), std::nullopt);
    }
}

TEST_F(NyugdijJarulekTest, AFundMemberPays701AAtTheBaseRateAndNeverKeeps700A) {
    ParameterErtek("18", 2); // added only for an employee without a fund
    payroll::Kornyezet k = K(kPenztarTag, 4, "2015.05.10");
    TetelLista l;
    Tesz(k, l, "100", 300000, 300000, 300000);
    Tesz(k, l, "700A", 5);
    payroll::Jarulek700A(k, l);
    EXPECT_EQ(Olvas(l, "700A"), std::nullopt);
    EXPECT_EQ(Olvas(l, "701A"), I(30000, 300000));

    l.TorolElso("100");
    Tesz(k, l, "700A", 5);
    payroll::Jarulek700A(k, l);
    EXPECT_EQ(Olvas(l, "700A"), std::nullopt);
    EXPECT_EQ(Olvas(l, "701A"), std::nullopt) << "a base of 0";

    // Without a fund the added rate counts and 701A is left alone.
    payroll::Kornyezet a = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista m;
    Tesz(a, m, "100", 300000, 300000, 300000);
    Tesz(a, m, "701A", 7);
    payroll::Jarulek700A(a, m);
    EXPECT_EQ(Olvas(m, "700A"), I(36000, 300000));
    EXPECT_EQ(Olvas(m, "701A"), I(7));
}

TEST_F(NyugdijJarulekTest, WhoseBaseIsNotTheLiableWage) {
    // Not liable: no base (the earlier payment's base does not count either).
    Tarol(kAlkalmazott, 3, "2015.03.10", 200000, 100000);
    DolgozoMezo(kAlkalmazott, "DG_NYUGJAR", "N");
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    payroll::OsszesenSzamol(k);
    TetelLista l;
    Tesz(k, l, "100", 200000, 200000, 200000);
    Tesz(k, l, "700A", 1);
    payroll::Jarulek700A(k, l);
    EXPECT_EQ(Olvas(l, "700A"), std::nullopt);

    // An EVA subject with a 360 item pays on a share of the 360 base by employment kind, or nothing.
    DolgozoMezo(kAlkalmazott, "DG_NYUGJAR", "I");
    DolgozoMezo(kAlkalmazott, "DG_EVA", "I");
    for (const auto& [alkmin, osszeg, alap] :
         {std::tuple{"8", 3000.0, 30000.0}, std::tuple{"7", 1200.0, 12000.0}}) {
        DolgozoMezo(kAlkalmazott, "DG_ALKMIN", alkmin);
        payroll::Kornyezet e = K(kAlkalmazott, 4, "2015.05.10");
        TetelLista m;
        Tesz(e, m, "100", 200000, 200000, 200000);
        Tesz(e, m, "360", 111000, 300000);
        payroll::Jarulek700A(e, m);
        EXPECT_EQ(Olvas(m, "700A"), I(osszeg, alap)) << alkmin;
    }
    DolgozoMezo(kAlkalmazott, "DG_ALKMIN", "1");
    payroll::Kornyezet e = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista m;
    Tesz(e, m, "100", 200000, 200000, 200000);
    payroll::Jarulek700A(e, m);
    EXPECT_EQ(Olvas(m, "700A"), I(20000, 200000)) << "without a 360 item, the wage";
    Tesz(e, m, "360", 111000, 300000);
    payroll::Jarulek700A(e, m);
    EXPECT_EQ(Olvas(m, "700A"), std::nullopt) << "another kind under EVA pays none";
}

TEST_F(NyugdijJarulekTest, AnEntrepreneurPaysAtLeastOnTheMinimumWageOfTheContributionDays) {
    payroll::Kornyezet k = K(kVallalkozo, 4, "2015.05.10");
    TetelLista l;
    payroll::Jarulek700A(k, l);
    payroll::Jarulek706A(k, l);
    EXPECT_EQ(Olvas(l, "700A"), I(10500, 105000));
    EXPECT_EQ(Olvas(l, "706A"), I(6300, 157500));
    EXPECT_EQ(Olvas(l, "707A"), I(4725, 157500));

    Tesz(k, l, "200", 0).SF_NAP = 10; // 20 contribution days
    payroll::Jarulek700A(k, l);
    payroll::Jarulek706A(k, l);
    EXPECT_EQ(Olvas(l, "700A"), I(7000, 70000));
    EXPECT_EQ(Olvas(l, "706A"), I(4200, 105000));
}

TEST_F(NyugdijJarulekTest, Item300AIsFifteenPercentOfThe220AItems) {
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l;
    Tesz(k, l, "220A", 1000);
    Tesz(k, l, "220A", 2333);
    payroll::Levonas300A(k, l);
    EXPECT_EQ(Olvas(l, "300A"), I(500, 3333)); // 499.95

    l.TorolMind("220A");
    payroll::Levonas300A(k, l);
    EXPECT_EQ(Olvas(l, "300A"), std::nullopt);
}

TEST_F(NyugdijJarulekTest, HealthInsuranceContributionsInKindAndInCash) {
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l;
    Tesz(k, l, "100", 200000.4, 200000.4, 200000.4);
    Tesz(k, l, "200", 40000, 40000, 40000); // sick pay: not liable
    payroll::Jarulek706A(k, l);
    EXPECT_EQ(Olvas(l, "706A"), I(8000, 200000));
    EXPECT_EQ(Olvas(l, "707A"), I(6000, 200000));

    DolgozoMezo(kAlkalmazott, "DG_EGBIZJARPENZ", "N");
    payroll::Kornyezet t = K(kAlkalmazott, 4, "2015.05.10");
    payroll::Jarulek706A(t, l);
    EXPECT_EQ(Olvas(l, "706A"), I(8000, 200000));
    EXPECT_EQ(Olvas(l, "707A"), std::nullopt) << "in kind only: the cash item goes";

    DolgozoMezo(kAlkalmazott, "DG_EGBIZJARTERM", "N");
    payroll::Kornyezet n = K(kAlkalmazott, 4, "2015.05.10");
    Tesz(n, l, "707A", 3);
    payroll::Jarulek706A(n, l);
    EXPECT_EQ(Olvas(l, "706A"), std::nullopt) << "liable to neither: an earlier calculation's rows go";
    EXPECT_EQ(Olvas(l, "707A"), std::nullopt);
}

} // namespace
