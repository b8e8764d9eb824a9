// The contribution steps 304, 326, 330/390, 339, 351/394, 360, 334 and 342 on the fixture company
// with the shipped 2015 rates, and the entrepreneur's floor of their bases.
#include "JarulekFixture.h"

#include "payroll/BeirtErtek.h"
#include "payroll/Jarulekok.h"
#include "payroll/NyugdijJarulek.h"
#include "payroll/Osszesen.h"

#include <gtest/gtest.h>

#include <functional>

using payroll::TetelLista;
using payrolltest::I;

namespace {

constexpr const char* kAlkalmazott = "10000000004"; // a regular employee, every usual liability
constexpr const char* kVallalkozo = "10000000008";  // pay form "0", employment kind "6", own minimum 105 000

class JarulekokTest : public payrolltest::JarulekTest {
  protected:
    // The employee's April payment with a monthly wage item 100 of `ber` (amount and both bases).
    TetelLista Berrel(const payroll::Kornyezet& k, double ber) {
        TetelLista l;
        Tesz(k, l, "100", ber, ber, ber);
        return l;
    }
};

TEST_F(JarulekokTest, Item304IsTheRateOfTheLiableBasesAndGoesWhenTheyAreGone) {
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l = Berrel(k, 200000);
    Tesz(k, l, "200", 40000, 40000, 40000); // sick pay: not liable to 304
    payroll::Jarulek304(k, l);
    EXPECT_EQ(Olvas(l, "304"), I(3000, 200000));

    l.Elso("100")->SF_JARALAP = 100001;
    payroll::Jarulek304(k, l);
    EXPECT_EQ(l.Mind("304").size(), 1u) << "a rerun overwrites its item";
    EXPECT_EQ(Olvas(l, "304"), I(1500, 100001)) << "1500.015 rounds down";

    l.TorolElso("100");
    payroll::Jarulek304(k, l);
    EXPECT_EQ(Olvas(l, "304"), std::nullopt) << "a base of 0 removes the item";
}

TEST_F(JarulekokTest, AnEmployeeNotPayingAContributionHasNoItemOfIt) {
    // A row an earlier calculation wrote while the flag was set (a stored payment recalculated after the
    // master data cleared it) goes; an amount the clerk typed on it stays his.
    DolgozoMezo(kAlkalmazott, "DG_MPJDOLG", "N");
    DolgozoMezo(kAlkalmazott, "DG_SZHA", "N");
    DolgozoMezo(kAlkalmazott, "DG_EHOLEV", "N");
    DolgozoMezo(kAlkalmazott, "DG_BALJAR", "N");
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l = Berrel(k, 200000);
    for (const char* kod : {"304", "330", "339", "326", "360", "342"})
        Tesz(k, l, kod, 123);
    const auto lepesek = [&] {
        payroll::Jarulek304(k, l);
        payroll::Jarulek330(k, l);
        payroll::Jarulek339(k, l);
        payroll::Jarulek326(k, l);
        payroll::Jarulek360(k, l);
        payroll::Jarulek342(k, l);
    };
    lepesek();
    for (const char* kod : {"304", "330", "339", "326", "360", "342"})
        EXPECT_EQ(Olvas(l, kod), std::nullopt) << kod;
    payroll::BeirtJelol(Tesz(k, l, "342", 456), payroll::BeirtMezo::Osszeg, true);
    lepesek();
    EXPECT_EQ(Olvas(l, "342"), I(456)) << "typed by the clerk";
}

TEST_F(JarulekokTest, AnEntrepreneursBasesReachTheFloorOnTheContributionDays) {
    struct Eset {
        const char* miert;
        double sajatMinimum; // DG_VALLALKMINBER
        double vallalt;      // DG_PIACIERT, the base undertaken
        double ber;          // a liable wage item of the month
        int tavolNap;        // days of sick pay (insured-period code "10")
        double j304, alap304, j330, alap330;
    };
    for (const Eset& e : {
             // 1.5 and 1.125 times the greater of the own minimum and the minimum wage 105 000;
             // 157 500 x 1.5 % = 2 362.5, the half goes up
             Eset{"no pay, a whole month", 105000, 0, 0, 0, 2363, 157500, 31894, 118125},
             Eset{"an own minimum above the minimum wage", 120000, 0, 0, 0, 2700, 180000, 36450, 135000},
             Eset{"an own minimum below it", 90000, 0, 0, 0, 2363, 157500, 31894, 118125},
             Eset{"20 contribution days", 120000, 0, 0, 10, 1800, 120000, 24300, 90000},
             Eset{"a wage above the floor", 105000, 0, 300000, 0, 4500, 300000, 81000, 300000},
             Eset{"a wage between the two floors", 105000, 0, 140000, 0, 2363, 157500, 37800, 140000},
             // 163 841 x 1.5 = 245 761.5 (worked as / 30 x 30 in binary it was 245 761.4999...)
             Eset{"a floor of a half forint", 163841, 0, 0, 0, 3686, 245762, 49767, 184321},
             // A base undertaken is undertaken for the pension: these floors stay 1.5 and 1.125 x
             // the minimum wage.
             Eset{"a base undertaken", 105000, 140000, 0, 0, 2363, 157500, 31894, 118125},
             Eset{"a base undertaken, a wage between the floors", 105000, 140000, 120000, 0, 2363, 157500,
                  32400, 120000},
         }) {
        SCOPED_TRACE(e.miert);
        DolgozoMezo(kVallalkozo, "DG_VALLALKMINBER", std::to_string(e.sajatMinimum));
        DolgozoMezo(kVallalkozo, "DG_PIACIERT", std::to_string(e.vallalt));
        payroll::Kornyezet k = K(kVallalkozo, 4, "2015.05.10");
        TetelLista l;
        if (e.ber)
            Tesz(k, l, "100", e.ber, e.ber, e.ber);
        if (e.tavolNap)
            Tesz(k, l, "200", 0).SF_NAP = e.tavolNap;
        payroll::Jarulek304(k, l);
        payroll::Jarulek330(k, l);
        EXPECT_EQ(Olvas(l, "304"), I(e.j304, e.alap304));
        EXPECT_EQ(Olvas(l, "330"), I(e.j330, e.alap330));
    }

    // An employee of another pay form or kind has no floor.
    payroll::Kornyezet a = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista ures;
    EXPECT_DOUBLE_EQ(payroll::VallalkozoiMinimumAlap(a, ures, 0, payroll::VallalkozoiPadlo::Egeszseg), 0);
}

// An entrepreneur member's minimum bases are monthly: over the month's payments, in whatever order they
// are made or recalculated, each contribution is due once, on the higher of the month's income and the
// floor. The payment made first carries the floor, a later one only what the month's income brings
// above it. Own minimum 105 000: the floors are 105 000 (pension), 157 500 (health, labour market)
// and 118 125 (social contribution tax).
TEST_F(JarulekokTest, AnEntrepreneursMinimumBasesAreDueOnceAMonthOverAllItsPayments) {
    struct Fizetes {
        double nyugdij, eg, penzbeli, munkaerop, szocho; // 700A, 706A, 707A, 304, 330
        bool operator==(const Fizetes&) const = default;
    };
    // On the floors: 10 % of 105 000, 4 % and 3 % of 157 500, 1.5 % of 157 500 (2 362.5), 27 % of
    // 118 125 (31 893.75).
    const Fizetes minimum{10500, 6300, 4725, 2363, 31894};
    const Fizetes semmi{0, 0, 0, 0, 0};
    struct Eset {
        const char* miert;
        double elso, masodik;
        Fizetes utobb; // the payment made second
    };
    for (const Eset& e : {
             // 30 000 and 50 000: the month's 80 000 is under every floor.
             Eset{"income below the minimum", 30000, 50000, semmi},
             // 100 000 and 50 000: 150 000 is above the pension's and the tax's floor, under the
             // health floor; the second payment: 10 % of 45 000, 27 % of 31 875 (8 606.25).
             Eset{"income above the minimum", 100000, 50000, {4500, 0, 0, 0, 8606}},
         }) {
        SCOPED_TRACE(e.miert);
        const auto fizet = [&](const char* kifiz, double ber) {
            payroll::Kornyezet k = K(kVallalkozo, 4, kifiz);
            payroll::OsszesenSzamol(k);
            TetelLista l;
            Tesz(k, l, "100", ber, ber, ber);
            payroll::Jarulek304(k, l);
            payroll::Jarulek700A(k, l);
            payroll::Jarulek706A(k, l);
            payroll::Jarulek330(k, l);
            std::vector<payroll::Tetel> tetelek;
            for (const payroll::Tetel& t : l)
                tetelek.push_back(t);
            Rogzit(tetelek);
            const auto o = [&](const char* kod) { return Olvas(l, kod).value_or(I(0)).osszeg.value_or(0); };
            return Fizetes{o("700A"), o("706A"), o("707A"), o("304"), o("330")};
        };
        for (const bool forditva : {false, true}) {
            SCOPED_TRACE(forditva ? "the second paid first" : "in their order");
            db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
            const double elobb = forditva ? e.masodik : e.elso;
            const double utobb = forditva ? e.elso : e.masodik;
            // The later payment is dated before the earlier one when the order is turned.
            const char* elobbDatum = forditva ? "2015.05.20" : "2015.05.10";
            const char* utobbDatum = forditva ? "2015.05.10" : "2015.05.20";
            EXPECT_EQ(fizet(elobbDatum, elobb), minimum);
            EXPECT_EQ(fizet(utobbDatum, utobb), e.utobb);
            EXPECT_EQ(fizet(elobbDatum, elobb), minimum) << "the first recalculated";
            EXPECT_EQ(fizet(utobbDatum, utobb), e.utobb) << "the second recalculated";
        }
    }

    // Sick pay of 10 days on one payment leaves the month 20 contribution days, whichever payment
    // holds them: the pension's floor is 70 000 on both, and the other payment adds nothing to it.
    db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
    payroll::Kornyezet k = K(kVallalkozo, 4, "2015.05.10");
    payroll::OsszesenSzamol(k);
    TetelLista l;
    Tesz(k, l, "200", 0).SF_NAP = 10;
    payroll::Jarulek700A(k, l);
    EXPECT_EQ(Olvas(l, "700A"), I(7000, 70000));
    std::vector<payroll::Tetel> tetelek;
    for (const payroll::Tetel& t : l)
        tetelek.push_back(t);
    Rogzit(tetelek);
    payroll::Kornyezet k2 = K(kVallalkozo, 4, "2015.05.20");
    payroll::OsszesenSzamol(k2);
    TetelLista l2;
    payroll::Jarulek700A(k2, l2);
    EXPECT_EQ(Olvas(l2, "700A"), std::nullopt);
}

TEST_F(JarulekokTest, Item326TakesTheTaxBasesOfTheItemsThatCarryTheFourteenPercentDeduction) {
    JogcimMezo("120", "JC_EHOLEV", "I");
    JogcimMezo("130", "JC_EHOLEV", "I");
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l = Berrel(k, 200000);
    l.Elso("100")->SF_EHOSZAZLEV = 14; // its code does not carry the deduction
    Tesz(k, l, "120", 1, 1, 10000).SF_EHOSZAZLEV = 14;
    Tesz(k, l, "130", 1, 1, 5000).SF_EHOSZAZLEV = 13.6; // rounds to 14
    Tesz(k, l, "120", 1, 1, 7000).SF_EHOSZAZLEV = 27;   // another percent
    Tesz(k, l, "120", 1, 1, 9000);                      // no percent
    payroll::Jarulek326(k, l);
    EXPECT_EQ(Olvas(l, "326"), I(2100, 15000));
}

TEST_F(JarulekokTest, Item330AndTheYearsItem108) {
    Rogzit({TaroltTetel(kAlkalmazott, 2, "2015.02.10", "108", 20000)});
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    payroll::OsszesenSzamol(k);
    TetelLista l = Berrel(k, 200000);
    payroll::Jarulek330(k, l);
    payroll::Jarulek351(k, l);
    EXPECT_EQ(Olvas(l, "330"), I(54000, 200000));
    EXPECT_EQ(Olvas(l, "351"), I(3000, 200000));
    EXPECT_EQ(Olvas(l, "390"), std::nullopt) << "only a payment with a 108 item writes 390";
    EXPECT_EQ(Olvas(l, "394"), std::nullopt);

    // 108 is wage: in 330 and 351 like the base wage. 390 and 394 show what of them the treasury pays
    // back, over the year's 108 items so far.
    Tesz(k, l, "108", 10000, 10000, 10000);
    payroll::Jarulek330(k, l);
    payroll::Jarulek351(k, l);
    EXPECT_EQ(Olvas(l, "330"), I(56700, 210000));
    EXPECT_EQ(Olvas(l, "351"), I(3150, 210000));
    EXPECT_EQ(Olvas(l, "390"), I(8100, 30000));
    EXPECT_EQ(Olvas(l, "394"), I(450, 30000));

    // Written also when 0, and never removed.
    l.Elso("108")->SF_OSSZEG = -20000;
    payroll::Jarulek330(k, l);
    payroll::Jarulek351(k, l);
    EXPECT_EQ(Olvas(l, "390"), I(0));
    EXPECT_EQ(Olvas(l, "394"), I(0));
}

TEST_F(JarulekokTest, Item330OfEmploymentKind7AddsFourPercentOfTheEvaBase) {
    DolgozoMezo(kAlkalmazott, "DG_ALKMIN", "7");
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l = Berrel(k, 200000);
    payroll::Jarulek330(k, l);
    EXPECT_EQ(Olvas(l, "330"), I(54000, 200000)) << "no 360 item, nothing added";
    Tesz(k, l, "360", 37000, 100000);
    payroll::Jarulek330(k, l);
    EXPECT_EQ(Olvas(l, "330"), I(55080, 204000));
}

TEST_F(JarulekokTest, ACompanyPayingKivaHasNeitherSocialContributionTaxNorVocationalTraining) {
    CegMezo("CG_KIVA", "I");
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l = Berrel(k, 200000);
    Tesz(k, l, "108", 10000, 10000, 10000);
    for (const char* kod : {"330", "390", "351", "394"})
        Tesz(k, l, kod, 7);
    payroll::Jarulek330(k, l);
    payroll::Jarulek351(k, l);
    for (const char* kod : {"330", "390", "351", "394"})
        EXPECT_EQ(Olvas(l, kod), std::nullopt) << kod;
}

TEST_F(JarulekokTest, Item339IsForAnEarlyRetirementJobAndIsRemovedAtTheRateOf2015) {
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l = Berrel(k, 200000);
    Tesz(k, l, "339", 5);
    payroll::Jarulek339(k, l);
    EXPECT_EQ(Olvas(l, "339"), std::nullopt) << "no early-retirement job: an earlier calculation's row goes";

    DolgozoMezo(kAlkalmazott, "DG_KORKEDVMKORKOD", "1");
    payroll::Kornyezet k2 = K(kAlkalmazott, 4, "2015.05.10");
    payroll::Jarulek339(k2, l);
    EXPECT_EQ(Olvas(l, "339"), std::nullopt) << "the shipped rate \"55\" is 0 in 2015";

    ParameterErtek("55", 13);
    payroll::Kornyezet k3 = K(kAlkalmazott, 4, "2015.05.10");
    payroll::Jarulek339(k3, l);
    EXPECT_EQ(Olvas(l, "339"), I(26000, 200000));
}

TEST_F(JarulekokTest, Item351LeavesOutTheReliefBasesThatFreeTheWage) {
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l = Berrel(k, 200000);
    Tesz(k, l, "327T", 60000);
    Tesz(k, l, "327V", 30000);
    Tesz(k, l, "327X", 10000);
    Tesz(k, l, "3271", 5000);
    Tesz(k, l, "327J", 50000); // another relief: not left out
    payroll::Jarulek351(k, l);
    EXPECT_EQ(Olvas(l, "351"), I(1425, 95000));

    Tesz(k, l, "327T", 100000);
    payroll::Jarulek351(k, l);
    EXPECT_EQ(Olvas(l, "351"), std::nullopt) << "reliefs above the base leave 0, not a negative item";
}

TEST_F(JarulekokTest, AnEntrepreneursItem351HasAFloorOnlyWithDataServiceKind30) {
    payroll::Kornyezet k = K(kVallalkozo, 4, "2015.05.10");
    TetelLista l;
    payroll::Jarulek351(k, l);
    EXPECT_EQ(Olvas(l, "351"), std::nullopt);
    DolgozoMezo(kVallalkozo, "DG_ALKMINADATSZ", "30");
    payroll::Kornyezet k2 = K(kVallalkozo, 4, "2015.05.10");
    payroll::Jarulek351(k2, l);
    EXPECT_EQ(Olvas(l, "351"), I(1772, 118125)); // 1 771.875
}

TEST_F(JarulekokTest, Item360IsTheEvaRateOfTheLiableBases) {
    JogcimMezo("100", "JC_EVAKOT", "I");
    DolgozoMezo(kAlkalmazott, "DG_EVA", "I");
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l = Berrel(k, 200000);
    Tesz(k, l, "120", 50000, 50000, 50000); // not liable to EVA
    payroll::Jarulek360(k, l);
    EXPECT_EQ(Olvas(l, "360"), I(74000, 200000));
}

TEST_F(JarulekokTest, FringeBenefitsAreTaxedAt119PercentOfTheirAmount) {
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l = Berrel(k, 200000);
    Tesz(k, l, "334A", 99);
    Tesz(k, l, "272", 10000); // Erzsébet voucher: within the limits, 14 % EHO
    payroll::Jarulek334(k, l);
    EXPECT_EQ(Olvas(l, "334"), I(1904, 10000));
    EXPECT_EQ(Olvas(l, "334B"), I(1666, 10000));
    EXPECT_EQ(Olvas(l, "334A"), std::nullopt);

    Tesz(k, l, "274", 10000); // a specified benefit: 27 % EHO
    payroll::Jarulek334(k, l);
    EXPECT_EQ(Olvas(l, "334"), I(3808, 20000));
    EXPECT_EQ(Olvas(l, "334A"), I(3213, 10000));
    EXPECT_EQ(Olvas(l, "334B"), I(1666, 10000));

    l.TorolMind("272");
    l.TorolMind("274");
    payroll::Jarulek334(k, l);
    for (const char* kod : {"334", "334A", "334B"})
        EXPECT_EQ(Olvas(l, kod), std::nullopt) << kod;
}

TEST_F(JarulekokTest, Item342IsTheMonthlyAmountWhateverTheBase) {
    payroll::Kornyezet k0 = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l = Berrel(k0, 200000);
    payroll::Jarulek342(k0, l);
    EXPECT_EQ(Olvas(l, "342"), std::nullopt) << "an employee who does not pay it";

    JogcimMezo("100", "JC_BALJKOT", "I");
    DolgozoMezo(kAlkalmazott, "DG_BALJAR", "I");
    for (int honap : {1, 2, 4}) {
        payroll::Kornyezet k = K(kAlkalmazott, honap, "2015.05.10");
        TetelLista m = Berrel(k, 200000);
        payroll::Jarulek342(k, m);
        EXPECT_EQ(Olvas(m, "342"), I(6930, 200000)) << honap;
        TetelLista ures;
        payroll::Jarulek342(k, ures);
        EXPECT_EQ(Olvas(ures, "342"), I(6930)) << "no base";
    }

    DolgozoMezo(kAlkalmazott, "DG_ALKMIN", "8");
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    Tesz(k, l, "360", 1, 300000);
    payroll::Jarulek342(k, l);
    EXPECT_EQ(Olvas(l, "342"), I(6930, 230000)) << "10 % of the 360 base added";
}

} // namespace
