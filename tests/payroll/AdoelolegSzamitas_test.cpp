// The income-tax advance: the allowances in their order, the family contribution allowance, the
// minimum-wage test of the entrepreneur kinds, a second payment in the month, and the items written.
#include "SzamfejtesFixture.h"

#include "common/SegedUnit.h"
#include "data/EvParameterek.h"
#include "payroll/AdoelolegSzamitas.h"
#include "payroll/Osszesen.h"
#include "payroll/ParameterEllenorzes.h"
#include "payroll/Tetelfelvitel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using payroll::Kornyezet;
using payroll::TetelLista;

namespace {

// 10000000001 works the whole year from January, liable to every contribution, family contribution
// allowance claimed, no allowance amounts; 10000000006 enters on 10 March.
constexpr const char* kId = "10000000001";
constexpr const char* kBelepo = "10000000006";

class AdoelolegTest : public payrolltest::SzamfejtesTest {
  protected:
    static void Tetel(Kornyezet& k, TetelLista& l, const char* kod, std::optional<double> osszeg,
                      std::optional<double> jaralap = std::nullopt,
                      std::optional<double> adoalap = std::nullopt) {
        payroll::Tetel t = payroll::UjTetel(k, kod);
        t.SF_OSSZEG = osszeg;
        t.SF_JARALAP = jaralap;
        t.SF_ADOALAP = adoalap;
        l.Hozzaad(std::move(t));
    }
    // A payment of a monthly wage (item 100, liable to everything) with the contributions due that the
    // pension step writes for it.
    static TetelLista Ber(Kornyezet& k, double ber, double c700A, double c706A, double c707A) {
        TetelLista l;
        Tetel(k, l, "100", ber, ber, ber);
        if (c700A)
            Tetel(k, l, "700A", c700A, ber);
        if (c706A)
            Tetel(k, l, "706A", c706A, ber);
        if (c707A)
            Tetel(k, l, "707A", c707A, ber);
        return l;
    }
    // The usual 2015 contributions on a wage: 10 %, 4 %, 3 %.
    static TetelLista Ber(Kornyezet& k, double ber) {
        return Ber(k, ber, ber * 0.10, ber * 0.04, ber * 0.03);
    }

    // A wage paid on 5 March, calculated by the step and stored.
    TetelLista ElsoKifizetes(double ber) {
        Kornyezet k = K(kId, 3, "2015.03.05");
        payroll::OsszesenSzamol(k);
        TetelLista l = Ber(k, ber);
        payroll::AdoelolegSzamitas(k, l);
        std::vector<payroll::Tetel> v;
        for (const payroll::Tetel& t : l)
            v.push_back(t);
        Rogzit(v);
        return l;
    }
    // The month of March paid in two wages, on 5 and 20 March, each calculated by the step after the
    // one before it was stored; and the same month paid at once (April, with no payment stored).
    struct KetKifizetes {
        TetelLista elso, masodik, egyben;
    };
    KetKifizetes KetKifizetesben(double elso, double masodik) {
        KetKifizetes h;
        h.elso = ElsoKifizetes(elso);
        Kornyezet k = K(kId, 3, "2015.03.20");
        payroll::OsszesenSzamol(k);
        h.masodik = Ber(k, masodik);
        payroll::AdoelolegSzamitas(k, h.masodik);
        Kornyezet egyben = K(kId, 4, "2015.05.10");
        h.egyben = Ber(egyben, elso + masodik);
        payroll::AdoelolegSzamitas(egyben, h.egyben);
        return h;
    }
    // The two payments' items of each code sum to those of the month paid at once.
    static void HonapEgyben(const KetKifizetes& h) {
        for (const char* kod : {"300", "301", "306", "307", "309", "313A", "314A", "315", "320"}) {
            EXPECT_EQ(Osszeg(h.elso, kod).value_or(0) + Osszeg(h.masodik, kod).value_or(0),
                      Osszeg(h.egyben, kod).value_or(0))
                << kod;
            EXPECT_EQ(Adoalap(h.elso, kod).value_or(0) + Adoalap(h.masodik, kod).value_or(0),
                      Adoalap(h.egyben, kod).value_or(0))
                << kod;
        }
    }

    static std::optional<double> Osszeg(const TetelLista& l, const char* kod) {
        const payroll::Tetel* t = l.Elso(kod);
        return t ? t->SF_OSSZEG : std::nullopt;
    }
    static std::optional<double> Adoalap(const TetelLista& l, const char* kod) {
        const payroll::Tetel* t = l.Elso(kod);
        return t ? t->SF_ADOALAP : std::nullopt;
    }
    static std::optional<double> Jaralap(const TetelLista& l, const char* kod) {
        const payroll::Tetel* t = l.Elso(kod);
        return t ? t->SF_JARALAP : std::nullopt;
    }
};

TEST_F(AdoelolegTest, FamilyAllowanceBeyondTheTaxReducesHealthInKindThenInCash) {
    DolgozoMezo(kId, "DG_CSALKEDV", "266660");
    Kornyezet k = K(kId, 3, "2015.04.10");
    TetelLista l = Ber(k, 200000, 20000, 8000, 6000);
    payroll::AdoelolegSzamitas(k, l);

    EXPECT_EQ(Osszeg(l, "309"), 32000);
    EXPECT_EQ(Adoalap(l, "309"), 200000);
    EXPECT_EQ(Osszeg(l, "314A"), 266660);
    EXPECT_EQ(Osszeg(l, "320"), 0);
    EXPECT_EQ(Adoalap(l, "320"), std::nullopt) << "a tax base of 0 is left empty";
    // R = 266 660 x 16 % - 32 000 = 10 665.6: 306 takes 8 000 of it, 307 the remaining 2 665.6.
    EXPECT_EQ(Osszeg(l, "306"), 0);
    EXPECT_EQ(Osszeg(l, "307"), 3334);
    EXPECT_EQ(Osszeg(l, "300"), 20000);
    EXPECT_EQ(Jaralap(l, "300"), 200000);
    EXPECT_EQ(Jaralap(l, "306"), 200000);
    EXPECT_EQ(Jaralap(l, "307"), 200000);
    EXPECT_EQ(Osszeg(l, "301"), std::nullopt);
    EXPECT_EQ(Osszeg(l, "313A"), std::nullopt);
    EXPECT_EQ(Osszeg(l, "315"), std::nullopt);
}

TEST_F(AdoelolegTest, WithoutAllowancesTheAdvanceIsSixteenPercentOfTheBase) {
    for (const double ber : {105000.0, 123457.0, 300000.0}) {
        Kornyezet k = K(kId, 2, "2015.03.10");
        TetelLista l = Ber(k, ber);
        payroll::AdoelolegSzamitas(k, l);
        const double ado = static_cast<double>(common::Kerekit(ber * 0.16));
        EXPECT_EQ(Osszeg(l, "309"), ado) << ber;
        EXPECT_EQ(Osszeg(l, "320"), ado) << ber;
        EXPECT_EQ(Adoalap(l, "309"), ber) << ber;
        EXPECT_EQ(Adoalap(l, "320"), ber) << ber;
        EXPECT_EQ(Osszeg(l, "300"), common::Kerekit(ber * 0.10)) << ber;
        EXPECT_EQ(Osszeg(l, "306"), common::Kerekit(ber * 0.04)) << ber;
        EXPECT_EQ(Osszeg(l, "307"), common::Kerekit(ber * 0.03)) << ber;
        for (const char* kod : {"301", "313A", "314A", "315"})
            EXPECT_EQ(Osszeg(l, kod), std::nullopt) << kod;
    }
}

TEST_F(AdoelolegTest, OnlyItemsLiableToTaxAndNotTaxedApartMakeTheBase) {
    JogcimMezo("120", "JC_ELKULADO", "I");
    Kornyezet k = K(kId, 2, "2015.03.10");
    TetelLista l = Ber(k, 100000);
    Tetel(k, l, "120", 50000, std::nullopt, 50000); // a bonus taxed apart
    Tetel(k, l, "220A", 7000, std::nullopt, 7000);  // its code is not liable to szja
    payroll::AdoelolegSzamitas(k, l);
    EXPECT_EQ(Adoalap(l, "309"), 100000);
    EXPECT_EQ(Osszeg(l, "320"), 16000);
}

TEST_F(AdoelolegTest, FamilyAllowanceCasesOf2015) {
    struct Eset {
        double ber;
        const char* csalkedv; // 62 500 per child for one or two children, 206 250 for three or more
        const char* csjarkedv;
        double a320, a314A, a300, a306, a307;
    };
    for (const Eset& e : {
             // one child: the base falls by 62 500
             Eset{105000, "62500", "I", 6800, 62500, 10500, 4200, 3150},
             // two children on 200 000: 75 000 x 16 %
             Eset{200000, "125000", "I", 12000, 125000, 20000, 8000, 6000},
             // three children on 200 000: 618 750 x 16 % = 99 000 against a tax of 32 000; the 67 000
             // left clears all 34 000 of the contributions; the allowance used is (32 000 + 34 000) / 16 %
             Eset{200000, "618750", "I", 0, 412500, 0, 0, 0},
             // the same without the contribution allowance: the tax alone absorbs it
             Eset{200000, "618750", "N", 0, 200000, 20000, 8000, 6000},
         }) {
        DolgozoMezo(kId, "DG_CSALKEDV", e.csalkedv);
        DolgozoMezo(kId, "DG_CSJARKEDVERV", e.csjarkedv);
        Kornyezet k = K(kId, 5, "2015.06.10");
        TetelLista l = Ber(k, e.ber);
        payroll::AdoelolegSzamitas(k, l);
        const std::string eset = std::to_string(e.ber) + " / " + e.csalkedv + " / " + e.csjarkedv;
        EXPECT_EQ(Osszeg(l, "309"), e.ber * 0.16) << eset;
        EXPECT_EQ(Osszeg(l, "320"), e.a320) << eset;
        EXPECT_EQ(Osszeg(l, "314A"), e.a314A) << eset;
        EXPECT_EQ(Osszeg(l, "300"), e.a300) << eset;
        EXPECT_EQ(Osszeg(l, "306"), e.a306) << eset;
        EXPECT_EQ(Osszeg(l, "307"), e.a307) << eset;
    }
}

TEST_F(AdoelolegTest, ThePensionReductionFallsOnTheFundMembersItemToo) {
    // A fund member's pension contribution is 701A, withheld as 301; 300 is not written.
    DolgozoMezo(kId, "DG_MNYP", "0001");
    DolgozoMezo(kId, "DG_CSALKEDV", "618750");
    Kornyezet k = K(kId, 5, "2015.06.10");
    TetelLista l;
    Tetel(k, l, "100", 200000, 200000, 200000);
    Tetel(k, l, "701A", 20000, 200000);
    Tetel(k, l, "706A", 8000, 200000);
    Tetel(k, l, "707A", 6000, 200000);
    payroll::AdoelolegSzamitas(k, l);
    // R = 99 000 - 32 000 = 67 000; after 8 000 and 6 000, 53 000 is left for the 20 000.
    EXPECT_EQ(Osszeg(l, "301"), 0);
    EXPECT_EQ(Jaralap(l, "301"), 200000);
    EXPECT_EQ(Osszeg(l, "300"), std::nullopt);
}

TEST_F(AdoelolegTest, AllowancesApplyInTheirOrder) {
    // First-marriage 31 250 off the base, then the personal allowance 5 250 off the tax, then the family
    // allowance up to what the tax and the contributions can absorb.
    DolgozoMezo(kId, "DG_ELSOHAZASOSSZ", "31250");
    DolgozoMezo(kId, "DG_ELSOHAZASVEGE", "2016.12.31");
    DolgozoMezo(kId, "DG_FOGYKEDV", "I");
    DolgozoMezo(kId, "DG_CSALKEDV", "125000");
    Kornyezet k = K(kId, 3, "2015.04.10");
    TetelLista l = Ber(k, 100000);
    payroll::AdoelolegSzamitas(k, l);

    EXPECT_EQ(Osszeg(l, "313A"), 31250);
    EXPECT_EQ(Osszeg(l, "315"), 5250);
    // 68 750 x 16 % = 11 000, less 5 250.
    EXPECT_EQ(Osszeg(l, "309"), 5750);
    EXPECT_EQ(Adoalap(l, "309"), 68750);
    EXPECT_EQ(Osszeg(l, "314A"), 125000);
    EXPECT_EQ(Osszeg(l, "320"), 0);
    // R = 125 000 x 16 % - 5 750 = 14 250: 4 000 in kind, 3 000 in cash, 7 250 of the pension.
    EXPECT_EQ(Osszeg(l, "306"), 0);
    EXPECT_EQ(Osszeg(l, "307"), 0);
    EXPECT_EQ(Osszeg(l, "300"), 2750);
}

TEST_F(AdoelolegTest, TheFamilyAllowanceWorkedBackFromTheTaxKeepsItsHalfForint) {
    // Disabled (5 250 off the tax), one child, no family contribution allowance: the family allowance is
    // the base whose tax the personal allowance left, (B x 16 % - 5 250) / 16 % = B - 32 812.5, and the
    // base left for the tax is 32 812.5. Each is written rounded, halves away from zero; worked in
    // binary, 40 003 gave 7 190.4999... and an allowance of 7 190.
    DolgozoMezo(kId, "DG_FOGYKEDV", "I");
    DolgozoMezo(kId, "DG_CSALKEDV", "62500");
    DolgozoMezo(kId, "DG_CSJARKEDVERV", "N");
    for (const double ber : {32814.0, 40003.0, 60001.0, 60003.0, 90003.0}) {
        Kornyezet k = K(kId, 3, "2015.04.10");
        TetelLista l = Ber(k, ber);
        payroll::AdoelolegSzamitas(k, l);
        EXPECT_EQ(Osszeg(l, "315"), 5250) << ber;
        EXPECT_EQ(Osszeg(l, "314A"), ber - 32812) << ber;
        EXPECT_EQ(Adoalap(l, "320"), 32813) << ber;
        EXPECT_EQ(Osszeg(l, "320"), 0) << ber;
        EXPECT_EQ(Osszeg(l, "309"), common::Kerekit(ber * 16 / 100 - 5250)) << ber;
    }
}

TEST_F(AdoelolegTest, ASecondPaymentCarriesTheMonthsFiguresLessTheFirsts) {
    // 100 000 paid on 5 March and 100 000 on 20 March, with first-marriage 31 250, the personal
    // allowance 5 250 and a family allowance of 125 000.
    //   The first alone: base 68 750, tax 11 000 - 5 250 = 5 750, the family allowance whole
    //   ((5 750 + 17 000) / 16 % is more), its tax value 20 000 less 5 750 = 14 250 against the
    //   contributions: 306 and 307 0, 300 10 000 - 7 250 = 2 750; no advance.
    //   The month of 200 000: base 168 750, tax 27 000 - 5 250 = 21 750, which takes the allowance's
    //   20 000 whole: advance (168 750 - 125 000) x 16 % - 5 250 = 1 750 on 43 750, no contribution
    //   reduced. The second payment carries that less the first: 309 16 000 on 100 000, 320 1 750 on
    //   43 750, no allowance, and the contributions the first did not withhold: 300 17 250 (7 250
    //   given back), 306 8 000 and 307 6 000.
    DolgozoMezo(kId, "DG_ELSOHAZASOSSZ", "31250");
    DolgozoMezo(kId, "DG_ELSOHAZASVEGE", "2016.12.31");
    DolgozoMezo(kId, "DG_FOGYKEDV", "I");
    DolgozoMezo(kId, "DG_CSALKEDV", "125000");
    const KetKifizetes h = KetKifizetesben(100000, 100000);
    ASSERT_EQ(Osszeg(h.elso, "300"), 2750);
    ASSERT_EQ(Osszeg(h.elso, "320"), 0);
    const TetelLista& l = h.masodik;
    EXPECT_EQ(Osszeg(l, "313A"), 0) << "written, with nothing left";
    EXPECT_EQ(Osszeg(l, "315"), 0);
    EXPECT_EQ(Osszeg(l, "314A"), 0);
    EXPECT_EQ(Osszeg(l, "309"), 16000);
    EXPECT_EQ(Adoalap(l, "309"), 100000);
    EXPECT_EQ(Osszeg(l, "320"), 1750);
    EXPECT_EQ(Adoalap(l, "320"), 43750);
    EXPECT_EQ(Osszeg(l, "300"), 17250);
    EXPECT_EQ(Jaralap(l, "300"), 100000) << "the payment's own base";
    EXPECT_EQ(Osszeg(l, "306"), 8000) << "its own 4 000 and the first's";
    EXPECT_EQ(Osszeg(l, "307"), 6000);
    HonapEgyben(h);
}

TEST_F(AdoelolegTest, FirstMarriageAllowanceEndsWithTheMonthOfItsEndDate) {
    DolgozoMezo(kId, "DG_ELSOHAZASOSSZ", "31250");
    struct Eset {
        const char* vege;
        int honap;
        double a313A;
    };
    for (const Eset& e : {
             Eset{"2015.03.31", 3, 31250},
             Eset{"2015.03.30", 3, 0}, // the month's last day is later than the end
             Eset{"2015.02.28", 3, 0}, // the month after the end: 313A still written, with 0
             Eset{"2015.02.28", 2, 31250}, Eset{"", 3, 0}, // no end date: no allowance
         }) {
        DolgozoMezo(kId, "DG_ELSOHAZASVEGE", e.vege);
        Kornyezet k = K(kId, e.honap, "2015.04.10");
        TetelLista l = Ber(k, 200000);
        payroll::AdoelolegSzamitas(k, l);
        const std::string eset = std::string(e.vege) + " / " + std::to_string(e.honap);
        EXPECT_EQ(Osszeg(l, "313A"), e.a313A) << eset;
        EXPECT_EQ(Adoalap(l, "309"), 200000 - e.a313A) << eset;
        EXPECT_EQ(Osszeg(l, "320"), (200000 - e.a313A) * 0.16) << eset;
    }
}

TEST_F(AdoelolegTest, ThePersonalAllowanceAboveTheTaxLeavesNoTax) {
    DolgozoMezo(kId, "DG_FOGYKEDV", "I");
    Kornyezet k = K(kId, 3, "2015.04.10");
    TetelLista l = Ber(k, 20001);
    payroll::AdoelolegSzamitas(k, l);
    EXPECT_EQ(Osszeg(l, "315"), 3200); // 3 200.16
    EXPECT_EQ(Osszeg(l, "309"), 0);
    EXPECT_EQ(Adoalap(l, "309"), 20001);
    EXPECT_EQ(Osszeg(l, "320"), 0);

    // Below the allowance's amount of tax it is used only as far as the tax goes; above it in full.
    Kornyezet k2 = K(kId, 3, "2015.04.10");
    TetelLista l2 = Ber(k2, 100000);
    payroll::AdoelolegSzamitas(k2, l2);
    EXPECT_EQ(Osszeg(l2, "315"), 5250);
    EXPECT_EQ(Osszeg(l2, "320"), 10750);
}

TEST_F(AdoelolegTest, ABonusTakenBackInALaterPaymentGivesBackItsTaxAndNeverMore) {
    // March's first payment paid 105 000 (disabled: tax 16 800 - 5 250 = 11 550); the second takes
    // 50 000 of it back: the month's base is 55 000, its tax 8 800 - 5 250 = 3 550, so the second
    // gives back 8 000 of tax on a base of -50 000, and the personal allowance stays the first's.
    DolgozoMezo(kId, "DG_FOGYKEDV", "I");
    ASSERT_EQ(Osszeg(ElsoKifizetes(105000), "320"), 11550);
    Kornyezet k = K(kId, 3, "2015.03.20");
    payroll::OsszesenSzamol(k);
    TetelLista l;
    Tetel(k, l, "120", -50000, -50000, -50000);
    payroll::AdoelolegSzamitas(k, l);
    EXPECT_EQ(Osszeg(l, "315"), 0);
    EXPECT_EQ(Osszeg(l, "309"), -8000);
    EXPECT_EQ(Adoalap(l, "309"), -50000);
    EXPECT_EQ(Osszeg(l, "320"), -8000);
    EXPECT_EQ(Adoalap(l, "320"), -50000);

    // Taken back beyond the month's pay, the month pays no tax and uses no personal allowance: the
    // second gives back what the first withheld and used, and no more.
    TetelLista l2;
    Tetel(k, l2, "120", -150000, -150000, -150000);
    payroll::AdoelolegSzamitas(k, l2);
    EXPECT_EQ(Osszeg(l2, "320"), -11550);
    EXPECT_EQ(Osszeg(l2, "315"), -5250);

    // A month of its amount taken back alone pays no tax and uses no allowance: 0, never 8 000.
    DolgozoMezo("10000000002", "DG_FOGYKEDV", "I");
    Kornyezet k3 = K("10000000002", 3, "2015.03.20");
    TetelLista l3;
    Tetel(k3, l3, "120", -50000, -50000, -50000);
    payroll::AdoelolegSzamitas(k3, l3);
    EXPECT_EQ(Osszeg(l3, "315"), 0);
    EXPECT_EQ(Osszeg(l3, "320"), 0);
    EXPECT_EQ(Adoalap(l3, "320"), std::nullopt) << "a tax base of 0 is left empty";
}

TEST_F(AdoelolegTest, EntrepreneurKindsNeedTheMinimumWageForTheContributionAllowance) {
    // The month's tax base must reach the minimum wage (105 000) for the contribution days; otherwise
    // the family allowance goes only as far as the tax and the contributions stay whole.
    DolgozoMezo(kId, "DG_CSALKEDV", "618750");
    DolgozoMezo(kBelepo, "DG_CSALKEDV", "618750");
    struct Eset {
        const char* id;
        const char* alkmin;
        double ber;
        bool csokkent; // the contributions are reduced
    };
    for (const Eset& e : {
             Eset{kId, "7", 100000, false},
             Eset{kId, "7", 105000, true},
             Eset{kId, "9", 100000, false},
             Eset{kId, "1", 50000, true}, // employees below "6" always pass
             Eset{kId, "5", 50000, true},
             // entered on 10 March: 22 contribution days, 105 000 / 30 x 22 = 77 000
             Eset{kBelepo, "7", 77000, true},
             Eset{kBelepo, "7", 76999, false},
         }) {
        DolgozoMezo(e.id, "DG_ALKMIN", e.alkmin);
        Kornyezet k = K(e.id, 3, "2015.04.10");
        TetelLista l = Ber(k, e.ber);
        payroll::AdoelolegSzamitas(k, l);
        const std::string eset = std::string(e.id) + " / " + e.alkmin + " / " + std::to_string(e.ber);
        EXPECT_EQ(Osszeg(l, "320"), 0) << eset;
        EXPECT_EQ(Osszeg(l, "306"), e.csokkent ? 0 : common::Kerekit(e.ber * 0.04)) << eset;
        // Passing: the allowance goes as far as the tax and the contributions together, (16 % + 17 %) / 16 %
        // of the wage; failing: as far as the tax, the wage itself.
        EXPECT_EQ(Osszeg(l, "314A"), e.csokkent ? common::Kerekit(e.ber * 0.33 / 0.16) : e.ber) << eset;
    }
}

TEST_F(AdoelolegTest, EarlierPaymentsOfTheMonthCountTowardsTheMinimumWage) {
    // Kind "7", three children (618 750). 60 000 paid on 5 March is below the minimum wage: the
    // allowance goes as far as its tax, 60 000, and its contributions stay whole (6 000, 2 400, 1 800).
    // 50 000 on 20 March brings the month to 110 000, which reaches it: the month's allowance is then
    // (17 600 + 18 700) / 16 % = 226 875, its tax value 99 000 less the tax clears every contribution
    // of the month, so the second payment gives back the first's: the month's items are those of one
    // payment of 110 000.
    DolgozoMezo(kId, "DG_ALKMIN", "7");
    DolgozoMezo(kId, "DG_CSALKEDV", "618750");
    const KetKifizetes h = KetKifizetesben(60000, 50000);
    ASSERT_EQ(Osszeg(h.elso, "306"), 2400);
    ASSERT_EQ(Osszeg(h.elso, "314A"), 60000);
    EXPECT_EQ(Osszeg(h.masodik, "306"), -2400);
    EXPECT_EQ(Osszeg(h.masodik, "307"), -1800);
    EXPECT_EQ(Osszeg(h.masodik, "300"), -6000);
    EXPECT_EQ(Osszeg(h.masodik, "314A"), 166875);
    EXPECT_EQ(Osszeg(h.masodik, "320"), 0);
    HonapEgyben(h);
}

TEST_F(AdoelolegTest, TheMinimumWageIsReachedByTheTaxBaseBeforeTheFirstMarriageAllowance) {
    // Kind "7", three children (618 750), first-marriage 31 250: 110 000 reaches the minimum wage of
    // 105 000, though the 78 750 the first-marriage allowance leaves of it does not. So the contribution
    // allowance applies: the family allowance goes as far as the tax, 12 600, and the contributions,
    // 18 700, together, (12 600 + 18 700) / 16 % = 195 625, and its tax value 99 000 less the tax clears
    // every contribution.
    DolgozoMezo(kId, "DG_ALKMIN", "7");
    DolgozoMezo(kId, "DG_CSALKEDV", "618750");
    DolgozoMezo(kId, "DG_ELSOHAZASOSSZ", "31250");
    DolgozoMezo(kId, "DG_ELSOHAZASVEGE", "2016.12.31");
    Kornyezet k = K(kId, 3, "2015.04.10");
    TetelLista l = Ber(k, 110000);
    payroll::AdoelolegSzamitas(k, l);
    EXPECT_EQ(Osszeg(l, "313A"), 31250);
    EXPECT_EQ(Adoalap(l, "309"), 78750);
    EXPECT_EQ(Osszeg(l, "309"), 12600);
    EXPECT_EQ(Osszeg(l, "314A"), 195625);
    EXPECT_EQ(Osszeg(l, "320"), 0);
    for (const char* kod : {"300", "306", "307"})
        EXPECT_EQ(Osszeg(l, kod), 0) << kod;
}

TEST_F(AdoelolegTest, EntrepreneurFamilyAllowanceFollowsTheBaseAndTheRates) {
    // Kind "6": the allowance absorbable is B + B x (10 + 4 + 3) % / 16 %, whatever contribution items
    // the list holds.
    DolgozoMezo(kId, "DG_ALKMIN", "6");
    DolgozoMezo(kId, "DG_CSALKEDV", "618750");
    for (const bool jarulekokkal : {false, true}) {
        Kornyezet k = K(kId, 3, "2015.04.10");
        TetelLista l = jarulekokkal ? Ber(k, 160000) : Ber(k, 160000, 0, 0, 0);
        payroll::AdoelolegSzamitas(k, l);
        EXPECT_EQ(Osszeg(l, "314A"), 160000 + 170000) << jarulekokkal;
        EXPECT_EQ(Osszeg(l, "320"), 0) << jarulekokkal;
    }
    // The contribution allowance is then the allowance's tax value less the tax: 330 000 x 16 % -
    // 25 600 = 27 200, enough for the 6 400 + 4 800 + 16 000 of the contributions.
    Kornyezet k = K(kId, 3, "2015.04.10");
    TetelLista l = Ber(k, 160000);
    payroll::AdoelolegSzamitas(k, l);
    EXPECT_EQ(Osszeg(l, "306"), 0);
    EXPECT_EQ(Osszeg(l, "307"), 0);
    EXPECT_EQ(Osszeg(l, "300"), 0);
}

TEST_F(AdoelolegTest, AnEntrepreneurPaidTwiceInAMonthTakesTheAllowanceOfTheMonth) {
    // Kind "6", an allowance of 206 250, 160 000 paid in one payment: the allowance absorbable is
    // 160 000 + 170 000, so all 206 250 is taken and no tax is paid; its tax value 33 000 less the
    // tax 25 600 leaves 7 400 against the contributions: 306 6 400 cleared, 307 4 800 - 1 000 = 3 800,
    // 300 16 000. Paid as 80 000 twice, the first, below the minimum wage, takes 165 000 against its
    // tax base and keeps its 13 600 of contributions whole; the second carries the month's figures less
    // the first's: 41 250 of allowance, no tax, the 3 200 of health in kind given back, 307 1 400 and
    // 300 8 000 (given per payment, it paid 6 200 of tax and the month's contributions whole instead).
    DolgozoMezo(kId, "DG_ALKMIN", "6");
    DolgozoMezo(kId, "DG_CSALKEDV", "206250");
    const KetKifizetes h = KetKifizetesben(80000, 80000);
    ASSERT_EQ(Osszeg(h.elso, "314A"), 165000);
    ASSERT_EQ(Osszeg(h.elso, "306"), 3200);
    ASSERT_EQ(Osszeg(h.elso, "300"), 8000);
    EXPECT_EQ(Osszeg(h.masodik, "314A"), 41250);
    EXPECT_EQ(Osszeg(h.masodik, "320"), 0);
    EXPECT_EQ(Osszeg(h.masodik, "306"), -3200);
    EXPECT_EQ(Osszeg(h.masodik, "307"), 1400);
    EXPECT_EQ(Osszeg(h.masodik, "300"), 8000);
    EXPECT_EQ(Osszeg(h.egyben, "314A"), 206250);
    EXPECT_EQ(Osszeg(h.egyben, "320"), 0);
    EXPECT_EQ(Osszeg(h.egyben, "306"), 0);
    EXPECT_EQ(Osszeg(h.egyben, "307"), 3800);
    EXPECT_EQ(Osszeg(h.egyben, "300"), 16000);
    HonapEgyben(h);
}

TEST_F(AdoelolegTest, ARecalculationRemovesTheItemsWhoseConditionNoLongerHolds) {
    // A list calculated under earlier data: no fund, health in kind and in cash, every allowance.
    DolgozoMezo(kId, "DG_CSALKEDV", "62500");
    DolgozoMezo(kId, "DG_ELSOHAZASOSSZ", "31250");
    DolgozoMezo(kId, "DG_FOGYKEDV", "I");
    Kornyezet elotte = K(kId, 3, "2015.04.10");
    TetelLista l = Ber(elotte, 200000);
    payroll::AdoelolegSzamitas(elotte, l);
    for (const char* kod : {"300", "306", "307", "313A", "314A", "315"})
        ASSERT_NE(Osszeg(l, kod), std::nullopt) << kod;

    // Now a fund member without health contribution in kind and without allowances.
    DolgozoMezo(kId, "DG_MNYP", "0001");
    DolgozoMezo(kId, "DG_EGBIZJARTERM", "N");
    DolgozoMezo(kId, "DG_CSALKEDV", "0");
    DolgozoMezo(kId, "DG_ELSOHAZASOSSZ", "");
    DolgozoMezo(kId, "DG_FOGYKEDV", "N");
    Kornyezet k = K(kId, 3, "2015.04.10");
    payroll::AdoelolegSzamitas(k, l);
    for (const char* kod : {"300", "306", "313A", "314A", "315"})
        EXPECT_EQ(Osszeg(l, kod), std::nullopt) << kod;
    EXPECT_EQ(Osszeg(l, "301"), 0) << "no 701A in the list";
    EXPECT_EQ(Osszeg(l, "307"), 6000);
    EXPECT_EQ(Osszeg(l, "320"), 32000);
}

TEST_F(AdoelolegTest, TheParameterListNamesExactlyWhatTheStepReads) {
    EXPECT_NO_THROW(payroll::ParameterekEllenorzese(Ceg().parameterek, {payroll::kAdoelolegParameterek}));

    // A disabled entrepreneur with the family contribution allowance reaches every parameter; the
    // value sets hold only the listed ones, less one in turn.
    DolgozoMezo(kId, "DG_FOGYKEDV", "I");
    DolgozoMezo(kId, "DG_ALKMIN", "6");
    DolgozoMezo(kId, "DG_CSALKEDV", "62500");
    const auto futtat = [&](const std::string& nelkul) {
        payroll::CegAdatok c = Ceg();
        data::EvParameterek p;
        for (std::string_view kulcs : payroll::kAdoelolegParameterek)
            if (kulcs != nelkul)
                p.Beallit(*c.parameterek.Keres("0", kulcs));
        c.parameterek = p;
        Kornyezet k = Kornyezet::Betolt(c, {2015, 3, Datum("2015.04.10")}, kId);
        TetelLista l = Ber(k, 150000);
        payroll::AdoelolegSzamitas(k, l);
    };
    EXPECT_NO_THROW(futtat(""));
    for (std::string_view kulcs : payroll::kAdoelolegParameterek) {
        try {
            futtat(std::string(kulcs));
            ADD_FAILURE() << "the step does not read \"" << kulcs << "\"";
        } catch (const data::ParameterHiba& e) {
            EXPECT_EQ(e.Kulcs(), kulcs);
        }
    }

    // An employee without the personal allowance does without "31".
    db_->Exec("DELETE FROM " + Tabla("Ertekkeszlet") + " WHERE EK_TIPUS = '0' AND EK_ERTEK = '31'");
    DolgozoMezo(kId, "DG_FOGYKEDV", "N");
    Kornyezet k = K(kId, 3, "2015.04.10");
    TetelLista l = Ber(k, 100000);
    EXPECT_NO_THROW(payroll::AdoelolegSzamitas(k, l));
}

} // namespace
