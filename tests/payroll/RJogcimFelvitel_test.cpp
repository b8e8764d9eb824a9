// The recurring items in the calculation: the code ranges, new and refreshed items, their bases, and
// the months their dates allow. All cases are the monthly-paid employee's April payment.
#include "SzamfejtesFixture.h"

#include "payroll/Hibak.h"
#include "payroll/RJogcimFelvitel.h"
#include "payroll/Szamf.h"
#include "payroll/TetelBevitel.h"
#include "payroll/Tetelfelvitel.h"

#include "common/SzamSzoveg.h"

#include <gtest/gtest.h>

using payroll::RJogcimFelvitel;
using payroll::RJogcimMod;
using payroll::Tetel;
using payroll::TetelLista;

namespace {

constexpr const char* kId = "10000000002";
// 10 % of his March net: 300 000 less 10 % pension, 7 % health and 1.5 % labour-market contributions and
// 16 % tax, 196 500; with a bonus of 50 000, 50 000 less the same 34.5 % more, 229 250.
constexpr double kLetiltas = 19650;
constexpr int kLetiltasPremiummal = 22925;

// One recurring item of the employee: code, serial, amount, percent, start, end, beneficiary's account.
struct RJ {
    std::string kod;
    std::string sorszam = "1";
    std::optional<std::string> osszeg;
    std::optional<std::string> szaz;
    std::optional<std::string> kezd;
    std::optional<std::string> veg;
    std::optional<std::string> szamla;
};

class RJogcimFelvitelTest : public payrolltest::SzamfejtesTest {
  protected:
    // The item as the entry dialog leaves it, put into the list (over the one it edits) and the list
    // recalculated for its code, as the payroll window does.
    static payroll::SzamfejtesEredmeny Valtozas(payroll::Kornyezet& k, TetelLista& l, const Tetel& t) {
        const TetelLista elozo = l;
        if (Tetel* regi = l.Keres(t.SF_JCKOD, t.SF_RJSORSZAM); regi && t.SF_SORSZAM)
            *regi = t;
        else
            l.Hozzaad(t);
        return payroll::UjraSzamol(k, l, t.SF_JCKOD);
    }
    // A new item of the code with the amount typed, through the entry dialog's rules.
    static Tetel Beirt(payroll::Kornyezet& k, TetelLista& l, const std::string& kod, double osszeg) {
        payroll::TetelBevitel b(k, l);
        b.KodKilepes(kod);
        b.tetel.SF_OSSZEG = osszeg;
        b.OsszegKilepes();
        return b.tetel;
    }
    void Rendszeres(const std::vector<RJ>& sorok) {
        std::vector<std::vector<std::optional<std::string>>> v;
        for (const RJ& r : sorok)
            v.push_back(
                {kId, r.kod, r.sorszam, "Havibéres Henrik", r.osszeg, r.szaz, r.kezd, r.veg, r.szamla});
        data::FillTable(*db_, Tabla("RJogcim"),
                        {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_DGNEV", "RJ_OSSZEG", "RJ_SZAZ",
                         "RJ_KEZD", "RJ_VEG", "RJ_KEDVSZAMLASZ"},
                        v);
    }
    // A pay item code made as a copy of another one.
    void JogcimMasol(const std::string& minta, const std::string& kod) {
        db_->Exec("CREATE TEMP TABLE jc AS SELECT * FROM Jogcim_001 WHERE JC_KOD = '" + minta + "'");
        db_->Exec("UPDATE jc SET JC_KOD = '" + kod + "'");
        db_->Exec("INSERT INTO Jogcim_001 SELECT * FROM jc");
        db_->Exec("DROP TABLE jc");
        Ujratolt();
    }
    payroll::Kornyezet KA() { return K(kId, 4, "2015.05.10"); }
    static std::vector<std::string> Kodok(const TetelLista& l) {
        std::vector<std::string> v;
        for (const Tetel& t : l)
            v.push_back(t.SF_JCKOD + (t.SF_RJSORSZAM ? "/" + std::to_string(*t.SF_RJSORSZAM) : ""));
        return v;
    }
};

TEST(RJogcimTartomany, TheThreeRangesSplitTheCodesAsText) {
    using M = RJogcimMod;
    struct Eset {
        M mod;
        const char* kod;
        const char* rjKod;
        bool benne;
    };
    const Eset esetek[] = {
        {M::Kifizetes, "", "269", true},     {M::Kifizetes, "", "1000", true},
        {M::Kifizetes, "", "270", false},    {M::Egyeb, "", "270", true},
        {M::Egyeb, "", "299", true},         {M::Egyeb, "", "2999", true},
        {M::Egyeb, "", "300", false},        {M::Levonas, "", "300", true},
        {M::Levonas, "", "300A", true},      {M::Levonas, "", "9", true},
        {M::Levonas, "", "2999", false},     {M::Kifizetes, "250", "251", true},
        {M::Kifizetes, "250", "250", false}, {M::Kifizetes, "250", "120", false},
        {M::Kifizetes, "250", "2500", true}, {M::Egyeb, "280", "272", true}, // the code limits mode 0 only
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(payroll::RJogcimTartomanyban(e.mod, e.kod, e.rjKod), e.benne)
            << static_cast<int>(e.mod) << " " << e.kod << " " << e.rjKod;
}

TEST_F(RJogcimFelvitelTest, NewItemsCarryTheRecurringItemAndARecalculationRefreshesOnlyTheCodesAboveTheEdit) {
    for (const char* kod : {"250", "251", "269"})
        JogcimMasol("120", kod); // kind "08", liable to income tax
    Rendszeres({{.kod = "120", .osszeg = "1000", .szaz = "5"},
                {.kod = "250", .osszeg = "2000"},
                {.kod = "251", .osszeg = "3000", .szamla = "11111111-22222222-33333333"},
                {.kod = "269", .osszeg = "4000"},
                {.kod = "272", .osszeg = "5000"}});
    payroll::Kornyezet k = KA();
    TetelLista l;
    RJogcimFelvitel(k, l, RJogcimMod::Kifizetes);
    ASSERT_EQ(Kodok(l), (std::vector<std::string>{"120/1", "250/1", "251/1", "269/1"}));
    const Tetel& uj = *l.Keres("251", 1);
    EXPECT_EQ(uj.SF_OSSZEG, 3000);
    EXPECT_EQ(uj.SF_ADOALAP, 3000);
    EXPECT_EQ(uj.SF_JARALAP, 3000);
    EXPECT_EQ(uj.SF_SZAMLA, "11111111-22222222-33333333");
    EXPECT_EQ(uj.SF_MHKOD, "1") << "the employee's workplace";
    EXPECT_EQ(uj.SF_MUNKSZAM, "");
    EXPECT_EQ(l.Keres("120", 1)->SF_SZAZALEK, 5);
    EXPECT_EQ(uj.SF_SZAZALEK, std::nullopt);
    RJogcimFelvitel(k, l, RJogcimMod::Egyeb);
    EXPECT_EQ(Kodok(l).back(), "272/1");
    EXPECT_FALSE(l.Keres("272", 1)->SF_ADOALAP.has_value()) << "not liable to income tax, from \"270\"";

    // The user types over the items' amounts and percentages; then edits "250".
    for (Tetel* t : l.Sorrendben()) {
        t->SF_OSSZEG = 1234.4;
        t->SF_MHKOD = "2";
        t->SF_SZAZALEK = 7;
        t->SF_BEIRT = "OS";
    }
    RJogcimFelvitel(k, l, RJogcimMod::Kifizetes, "250");
    RJogcimFelvitel(k, l, RJogcimMod::Egyeb);
    EXPECT_EQ(l.Keres("120", 1)->SF_OSSZEG, 1234.4) << "below the edited code: kept";
    EXPECT_EQ(l.Keres("250", 1)->SF_OSSZEG, 1234.4) << "the edited code itself: kept";
    EXPECT_EQ(l.Keres("251", 1)->SF_OSSZEG, 1234) << "the formula over the user's amount";
    EXPECT_EQ(l.Keres("251", 1)->SF_ADOALAP, 1234);
    EXPECT_EQ(l.Keres("269", 1)->SF_OSSZEG, 1234);
    EXPECT_EQ(l.Keres("272", 1)->SF_OSSZEG, 1234) << "from \"270\" always refreshed";
    EXPECT_EQ(l.Keres("251", 1)->SF_MHKOD, "2") << "a refreshed item keeps its booking";
    EXPECT_EQ(l.Keres("251", 1)->SF_SZAZALEK, 7) << "and its percentage";
    EXPECT_EQ(l.Meret(), 5u);
}

TEST_F(RJogcimFelvitelTest, AKind08CodeBelowAHundredPercentTaxesOnlyItsShare) {
    Rendszeres({{.kod = "120", .osszeg = "10001", .szaz = "30"}});
    JogcimMezo("120", "JC_SZAZ", "50");
    payroll::Kornyezet k = KA();
    TetelLista l;
    RJogcimFelvitel(k, l, RJogcimMod::Kifizetes);
    const Tetel& t = l[0];
    EXPECT_EQ(t.SF_OSSZEG, 10001);
    EXPECT_EQ(t.SF_ADOALAP, 5001) << "5 000.5 rounded away from zero";
    EXPECT_EQ(t.SF_JARALAP, 5001);
    EXPECT_EQ(t.SF_SZAZALEK, 0);

    JogcimMezo("120", "JC_SZAZ", "100");
    payroll::Kornyezet k2 = KA();
    TetelLista l2;
    RJogcimFelvitel(k2, l2, RJogcimMod::Kifizetes);
    EXPECT_EQ(l2[0].SF_ADOALAP, 10001);
    EXPECT_EQ(l2[0].SF_SZAZALEK, 30);
}

TEST_F(RJogcimFelvitelTest, ADeductionOfKindSevenTakesItsShareOfTheNetBeforeIt) {
    JogcimMezo("410", "JC_SZAMKEP", "07");
    JogcimMezo("410", "JC_EHOLEV", "I");
    Rendszeres({{.kod = "410", .sorszam = "2", .osszeg = "0", .szaz = "10"},
                {.kod = "410",
                 .sorszam = "1",
                 .osszeg = "0",
                 .szaz = "10",
                 .szamla = "12345678-12345678-12345678"}});
    payroll::Kornyezet k = KA();
    TetelLista l;
    payroll::JogcimFelvitel(k, l, "100", 200000, 200000, 200000);
    payroll::JogcimFelvitel(k, l, "300", 20000);
    RJogcimFelvitel(k, l, RJogcimMod::Levonas);
    ASSERT_EQ(Kodok(l), (std::vector<std::string>{"100", "300", "410/1", "410/2"}));
    const Tetel& elso = *l.Keres("410", 1);
    const Tetel& masodik = *l.Keres("410", 2);
    EXPECT_EQ(elso.SF_OSSZEG, 18000) << "10 % of 200 000 - 20 000";
    EXPECT_EQ(masodik.SF_OSSZEG, 16200) << "10 % of 180 000 - 18 000";
    EXPECT_EQ(elso.SF_SZAMLA, "12345678-12345678-12345678");
    EXPECT_FALSE(elso.SF_ADOALAP.has_value()) << "a deduction not liable to income tax gets no base";
    EXPECT_FALSE(elso.SF_JARALAP.has_value());
    EXPECT_EQ(elso.SF_EHOSZAZLEV, 14) << "parameter \"52\"";
}

TEST_F(RJogcimFelvitelTest, ARecurringItemAppliesOnlyToTheMonthsOfItsDates) {
    JogcimMasol("120", "141");
    JogcimMasol("120", "142");
    JogcimMasol("120", "143");
    Rendszeres({
        {.kod = "120", .osszeg = "100", .veg = "2015.03.31"},  // ended before April
        {.kod = "141", .osszeg = "100", .veg = "2015.04.01"},  // ends in April
        {.kod = "142", .osszeg = "100", .kezd = "2015.05.01"}, // starts after April
        {.kod = "143", .osszeg = "100", .kezd = "2015.04.30", .veg = "2016.01.31"},
        {.kod = "400", .osszeg = "5000", .kezd = "2014.01.01", .veg = "2015.03.15"}, // a garnishment paid off
        {.kod = "410", .osszeg = "300"},                                             // no dates
    });
    payroll::Kornyezet k = KA();
    TetelLista l;
    RJogcimFelvitel(k, l, RJogcimMod::Kifizetes);
    RJogcimFelvitel(k, l, RJogcimMod::Levonas);
    EXPECT_EQ(Kodok(l), (std::vector<std::string>{"141/1", "143/1", "410/1"}));
    payroll::Kornyezet marcius = K(kId, 3, "2015.04.10");
    TetelLista lm;
    // A wage to deduct from: a month's amount takes no more than the net before it.
    payroll::JogcimFelvitel(marcius, lm, "100", 200000, 200000, 200000);
    RJogcimFelvitel(marcius, lm, RJogcimMod::Levonas);
    EXPECT_EQ(Kodok(lm), (std::vector<std::string>{"100", "400/1", "410/1"}));
}

// A recurring garnishment's amount the clerk typed over its 10 % is his: the recalculation after his
// change keeps it while its base stands, and a bonus that moves the base keeps it too, named beside the
// 10 % of the new base. Through the function the payroll window calls.
TEST_F(RJogcimFelvitelTest, ARecurringAmountTypedStaysThroughTheRecalculationsAndIsNamedWhenItsBaseMoves) {
    Rendszeres({{.kod = "400", .osszeg = "0", .szaz = "10"}});
    payroll::Kornyezet k = K(kId, 3, "2015.04.10");
    TetelLista l;
    payroll::Szamf(k, l);
    ASSERT_EQ(l.Keres("400", 1)->SF_OSSZEG, kLetiltas);

    const auto valtozas = [&](const Tetel& t) { return Valtozas(k, l, t); };
    payroll::TetelBevitel b(k, l, *l.Keres("400", 1));
    b.tetel.SF_OSSZEG = 5000;
    b.OsszegKilepes();
    b.NapKilepes();
    const auto uzenet = [](double szamitott) {
        const std::string sz = common::TagoltSzam(static_cast<int64_t>(szamitott));
        return std::vector<std::string>{
            "Figyelem!\rA(z) 400 jogcím ismétlődő tételének képlet szerinti összege " + sz +
            ". A program nem számolta újra az \"Összeg\" kézzel beírt értékét: a "
            "beírt 5\u00A0000 maradt, a számított " +
            sz + " helyett.\rHa a számított értéket kéri, írja át a tételt!"};
    };
    const payroll::SzamfejtesEredmeny r = valtozas(b.tetel);
    EXPECT_EQ(l.Keres("400", 1)->SF_OSSZEG, 5000);
    EXPECT_EQ(l.Keres("400", 1)->SF_BEIRT, "O");
    EXPECT_EQ(r.figyelmeztetesek, uzenet(kLetiltas));

    const payroll::SzamfejtesEredmeny r2 = valtozas(Beirt(k, l, "120", 50000));
    EXPECT_EQ(l.Keres("400", 1)->SF_OSSZEG, 5000);
    EXPECT_EQ(r2.figyelmeztetesek, uzenet(kLetiltasPremiummal));
    // A recalculation that leaves the base where it was names it no more.
    const payroll::SzamfejtesEredmeny r3 = payroll::UjraSzamol(k, l, "120");
    EXPECT_EQ(l.Keres("400", 1)->SF_OSSZEG, 5000);
    EXPECT_TRUE(r3.figyelmeztetesek.empty()) << r3.figyelmeztetesek.front();
}

// A tax base typed over a recurring bonus (0: the clerk's own, the contribution base follows it) is his:
// a recalculation that refreshes the recurring item (after the base wage's row is opened, F2 and Enter)
// keeps it, and so the tax on it.
TEST_F(RJogcimFelvitelTest, ABaseTypedOverARecurringItemStaysThroughTheRecalculations) {
    Rendszeres({{.kod = "130", .osszeg = "20000"}});
    payroll::Kornyezet k = K(kId, 3, "2015.04.10");
    TetelLista l;
    payroll::Szamf(k, l);
    payroll::TetelBevitel b(k, l, *l.Keres("130", 1));
    b.tetel.SF_ADOALAP = 0;
    b.AdoalapKilepes();
    b.Lezaras();
    Valtozas(k, l, b.tetel);
    ASSERT_EQ(l.Keres("130", 1)->SF_ADOALAP, 0);
    ASSERT_EQ(l.Keres("130", 1)->SF_JARALAP, 0);
    const double ado = l.Elso("320")->SF_OSSZEG.value_or(0);

    payroll::UjraSzamol(k, l, "100");
    EXPECT_EQ(l.Keres("130", 1)->SF_OSSZEG, 20000);
    EXPECT_EQ(l.Keres("130", 1)->SF_ADOALAP, 0);
    EXPECT_EQ(l.Keres("130", 1)->SF_JARALAP, 0);
    EXPECT_EQ(l.Elso("320")->SF_OSSZEG.value_or(0), ado);
}

// A SZÉP card of 250 000 lowered to 15 000 in the master data after the payment was calculated: the
// recalculation after an edit of a deduction (a code above the benefit's taxes) gives the card its
// 15 000, and the employer's taxes on it (334, 334B) follow it, never left on the 250 000.
TEST_F(RJogcimFelvitelTest, ABenefitGivenAnewByTheRecalculationOfAHigherCodeMovesItsTaxesToo) {
    Rendszeres({{.kod = "273", .osszeg = "250000"}});
    TetelLista l;
    {
        payroll::Kornyezet k = K(kId, 3, "2015.04.10");
        payroll::Szamf(k, l);
    }
    ASSERT_EQ(l.Elso("334")->SF_JARALAP, 250000);
    db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_OSSZEG = 15000");
    Ujratolt();
    payroll::Kornyezet k = K(kId, 3, "2015.04.10");
    payroll::UjraSzamol(k, l, "400");
    EXPECT_EQ(l.Keres("273", 1)->SF_OSSZEG, 15000);
    EXPECT_EQ(l.Elso("334")->SF_JARALAP, 15000);
    EXPECT_EQ(l.Elso("334B")->SF_JARALAP, 15000);
}

// A transfer given as an amount by its recurring item (420, kind 07 with no percentage) sends that
// amount of a positive net and never more than the net: 900 000 a month sends the whole net, the cash
// line keeps nothing and owes nothing. An amount the clerk typed over the 20 000 given is his and stays
// through the recalculations, the 20 000 given again to the month after.
TEST_F(RJogcimFelvitelTest, ATransferGivenAsAnAmountStopsAtTheNetAndAnAmountTypedOverItStays) {
    const auto osszeg = [](const TetelLista& l, const char* kod) {
        return l.Keres(kod, 1)->SF_OSSZEG.value_or(0);
    };
    Rendszeres({{.kod = "420", .osszeg = "900000"}});
    {
        payroll::Kornyezet k = K(kId, 3, "2015.04.10");
        TetelLista l;
        payroll::Szamf(k, l);
        EXPECT_GT(osszeg(l, "420"), 0);
        EXPECT_LT(osszeg(l, "420"), 900000);
        EXPECT_EQ(l.Elso("750")->SF_OSSZEG.value_or(0), 0) << "the whole net sent, nothing owed";
    }
    db_->Exec("DELETE FROM " + Tabla("RJogcim"));
    Rendszeres({{.kod = "420", .osszeg = "20000"}});
    payroll::Kornyezet k = K(kId, 3, "2015.04.10");
    TetelLista l;
    payroll::Szamf(k, l);
    ASSERT_EQ(osszeg(l, "420"), 20000);
    const auto valtozas = [&](const Tetel& t) { return Valtozas(k, l, t); };
    payroll::TetelBevitel b(k, l, *l.Keres("420", 1));
    b.tetel.SF_OSSZEG = 30000;
    b.OsszegKilepes();
    b.NapKilepes();
    valtozas(b.tetel);
    EXPECT_EQ(osszeg(l, "420"), 30000);
    const payroll::SzamfejtesEredmeny r = valtozas(Beirt(k, l, "120", 50000));
    EXPECT_EQ(osszeg(l, "420"), 30000) << "typed, kept";
    EXPECT_TRUE(r.figyelmeztetesek.empty())
        << "named beside the 20 000 given once: " << r.figyelmeztetesek.front();

    // A debt an earlier build stored as a negative transfer, without the mark, is no figure the clerk
    // typed: the next recalculation sends what the recurring item gives.
    l.Keres("420", 1)->SF_OSSZEG = -23888;
    l.Keres("420", 1)->SF_BEIRT = "";
    const payroll::SzamfejtesEredmeny r2 = valtozas(Beirt(k, l, "120", 10000));
    EXPECT_EQ(osszeg(l, "420"), 20000);
    EXPECT_TRUE(r2.figyelmeztetesek.empty()) << r2.figyelmeztetesek.front();
}

// A transfer of 20 % of the net (420, kind 07) of his 196 500 sends 39 300; the clerk types 250 000 over
// it, beyond the net (he owes 53 500). His recurring item's percentage set to 0 in the master data
// leaves the item the clerk's own amount: the next recalculation keeps the 250 000 he typed, never cut
// to the net without a word, and the cash line keeps his debt.
TEST_F(RJogcimFelvitelTest, ATransferTypedBeyondTheNetStaysWhenItsPercentageIsGivenUp) {
    Rendszeres({{.kod = "420", .szaz = "20"}});
    TetelLista l;
    {
        payroll::Kornyezet k = K(kId, 3, "2015.04.10");
        payroll::Szamf(k, l);
        ASSERT_EQ(l.Keres("420", 1)->SF_OSSZEG, 39300);
        payroll::TetelBevitel b(k, l, *l.Keres("420", 1));
        b.tetel.SF_OSSZEG = 250000;
        b.OsszegKilepes();
        b.NapKilepes();
        Valtozas(k, l, b.tetel);
        ASSERT_EQ(l.Keres("420", 1)->SF_OSSZEG, 250000);
        ASSERT_EQ(l.Elso("750")->SF_OSSZEG, -53500);
    }
    db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_SZAZ = 0");
    Ujratolt();
    payroll::Kornyezet k = K(kId, 3, "2015.04.10");
    payroll::UjraSzamol(k, l, "400");
    EXPECT_EQ(l.Keres("420", 1)->SF_OSSZEG, 250000) << "typed, kept";
    EXPECT_EQ(l.Elso("750")->SF_OSSZEG, -53500);
}

TEST_F(RJogcimFelvitelTest, ARecurringItemOfAnUnknownCodeStopsTheStep) {
    Rendszeres({{.kod = "9999", .osszeg = "100"}});
    payroll::Kornyezet k = KA();
    TetelLista l;
    EXPECT_THROW(RJogcimFelvitel(k, l, RJogcimMod::Levonas), payroll::IsmeretlenJogcim);
    EXPECT_TRUE(l.Ures());
}

} // namespace
