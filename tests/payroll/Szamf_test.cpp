// The whole calculation of a payment: 2015 payslips worked out by hand from the law, the gating of the
// partial recalculation by the edited code, the list left as it was when a step fails, the parameter
// check before the first step, the progress, the serials and the warnings.
#include "JarulekFixture.h"

#include "payroll/Sorszam.h"
#include "payroll/Szamf.h"
#include "payroll/TetelTarolas.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using payroll::TetelLista;

namespace {

constexpr const char* kMinimalber = "10000000001";
constexpr const char* kSzabados = "10000000004"; // leave limit 20

class SzamfTest : public payrolltest::JarulekTest {
  protected:
    // The full calculation of the payment into a new list.
    TetelLista Szamfejt(const std::string& id, int honap, const std::string& kifizDat) {
        payroll::Kornyezet k = K(id, honap, kifizDat);
        TetelLista l;
        payroll::Szamf(k, l);
        return l;
    }
    static double Osszeg(const TetelLista& l, const std::string& kod) {
        const payroll::Tetel* t = l.Elso(kod);
        return t ? payroll::Szam(t->SF_OSSZEG) : -1;
    }
};

// Payslips of 2015 worked out from the law (year-2015.md): szja 16 %, pension 10 %, health insurance
// 4 % + 3 %, labour market 1.5 %, social contribution tax 27 %, vocational training 1.5 %; family
// allowance 62 500 a child of two, 206 250 a child of three; first marriage 31 250; the SZÉP card within
// the limits 1.19 x (16 % + 14 %); a career starter's relief of 27 % on at most 100 000 a month.
TEST_F(SzamfTest, PublishedPayslipsOf2015ComeOutToTheForint) {
    struct Eset {
        const char* miert;
        const char* torzsszam;
        int honap;
        const char* kifizDat;
        const char* hozzaadott; // an item the clerk adds afterwards (then UjraSzamol), or nullptr
        double hozzaadottOsszeg;
        std::map<std::string, double> vart;
    };
    const std::vector<Eset> esetek = {
        {"minimum wage, February: 105 000 less 16 % and 18.5 %",
         kMinimalber,
         2,
         "2015.03.10",
         nullptr,
         0,
         {{"100", 105000},
          {"309", 16800},
          {"320", 16800},
          {"300", 10500},
          {"306", 4200},
          {"307", 3150},
          {"304", 1575},
          {"748", 68775},
          {"749", 0},
          {"750", 68775},
          {"330", 28350},
          {"351", 1575}}},
        {"minimum wage, April: Easter Monday paid as a holiday of the monthly wage",
         kMinimalber,
         4,
         "2015.05.10",
         nullptr,
         0,
         {{"100", 100227}, {"102", 4773}, {"320", 16800}, {"750", 68775}, {"330", 28350}}},
        {"300 000 with two children: 2 x 62 500 off the tax base",
         "10000000010",
         3,
         "2015.04.10",
         nullptr,
         0,
         {{"309", 48000},
          {"314A", 125000},
          {"320", 28000},
          {"300", 30000},
          {"306", 12000},
          {"307", 9000},
          {"304", 4500},
          {"750", 216500},
          {"330", 81000},
          {"351", 4500}}},
        {"150 000 with three children: what the tax cannot take comes off the contributions",
         "10000000011",
         3,
         "2015.04.10",
         nullptr,
         0,
         {{"309", 24000},
          {"314A", 309375},
          {"320", 0},
          {"306", 0},
          {"307", 0},
          {"300", 0},
          {"304", 2250},
          {"750", 147750},
          {"330", 40500}}},
        {"200 000 with the first-marriage allowance: 31 250 off the tax base",
         "10000000012",
         3,
         "2015.04.10",
         nullptr,
         0,
         {{"313A", 31250},
          {"309", 27000},
          {"320", 27000},
          {"300", 20000},
          {"306", 8000},
          {"307", 6000},
          {"304", 3000},
          {"750", 136000},
          {"330", 54000}}},
        {"150 000 and a SZÉP card of 10 000: 35.7 % on it paid by the employer, nothing off the pay",
         "10000000013",
         3,
         "2015.04.10",
         "273",
         10000,
         {{"334", 1904},
          {"334B", 1666},
          {"320", 24000},
          {"751", 10000},
          {"750", 98250},
          {"330", 40500},
          {"351", 2250},
          {"756", 46320}}},
        {"a career starter, 150 000: the employer's 27 % relief on up to 100 000, which also leaves the "
         "vocational training contribution's base",
         "10000000014",
         3,
         "2015.04.10",
         nullptr,
         0,
         {{"330", 40500}, {"327T", 100000}, {"328T", 27000}, {"351", 750}, {"320", 24000}, {"750", 98250}}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.miert);
        payroll::Kornyezet k = K(e.torzsszam, e.honap, e.kifizDat);
        TetelLista l;
        payroll::Szamf(k, l);
        if (e.hozzaadott) {
            Tesz(k, l, e.hozzaadott, e.hozzaadottOsszeg);
            payroll::UjraSzamol(k, l, e.hozzaadott);
        }
        for (const auto& [kod, osszeg] : e.vart)
            EXPECT_EQ(Osszeg(l, kod), osszeg) << kod;
    }
}

TEST_F(SzamfTest, TheMinimumWagePayslipHoldsTheseItemsAndNoOthers) {
    const TetelLista l = Szamfejt(kMinimalber, 2, "2015.03.10");
    std::set<std::string> kodok;
    for (const payroll::Tetel& t : l)
        kodok.insert(t.SF_JCKOD);
    EXPECT_EQ(kodok, (std::set<std::string>{"100", "270", "271", "300",  "304",  "306",  "307", "309",
                                            "320", "330", "351", "700A", "706A", "707A", "748", "749",
                                            "750", "751", "752", "753",  "754",  "755",  "756", "757"}));
    const payroll::Tetel& ado = *l.Elso("320");
    EXPECT_EQ(ado.SF_ADOALAP, 105000);
    EXPECT_EQ(l.Elso("300")->SF_JARALAP, 105000);
}

TEST_F(SzamfTest, AnEditRerunsTheStepsTiedToCodesAboveTheEditedOne) {
    // An employee who reaches every gated step: union fee, a relief, an early-retirement job and the
    // health service contribution.
    DolgozoMezo(kSzabados, "DG_ERDEKTAGD", "I");
    DolgozoMezo(kSzabados, "DG_SZAKKEPZETLEN", "I");
    DolgozoMezo(kSzabados, "DG_KORKEDVMKORKOD", "1");
    DolgozoMezo(kSzabados, "DG_BALJAR", "I");
    payroll::Kornyezet k = K(kSzabados, 3, "2015.04.10");
    TetelLista alap;
    payroll::Szamf(k, alap);
    ASSERT_TRUE(alap.Elso("280") && alap.Elso("328N") && alap.Elso("342"));

    struct Eset {
        const char* szerkesztett; // the code the clerk edited
        const char* kod;          // an item the step writes
        bool ujra;                // the step reruns
    };
    constexpr double kJel = 123456789; // a value no step writes
    for (const Eset& e : {
             Eset{"220A", "300A", true},
             Eset{"300A", "300A", false},
             Eset{"2999", "700A", true},
             Eset{"2999", "320", true},
             Eset{"301", "700A", false},
             Eset{"301", "320", false},
             Eset{"326", "328N", true},
             Eset{"327J", "328N", false},
             Eset{"333", "334", true},
             Eset{"334A", "334", false},
             Eset{"3209", "321", true},
             Eset{"321", "321", false},
             Eset{"282A", "320A", true},
             Eset{"282", "320A", false},
             Eset{"27", "280", true},
             Eset{"280", "280", false},
             Eset{"303", "304", true},
             Eset{"304", "304", false},
             Eset{"359", "360", true},
             Eset{"360", "360", false},
             Eset{"305", "706A", true},
             Eset{"306", "706A", false},
             Eset{"329", "330", true},
             Eset{"330", "330", false},
             Eset{"338", "339", true},
             Eset{"339", "339", false},
             Eset{"340", "341", true},
             Eset{"341", "341", false},
             Eset{"341", "342", true},
             Eset{"342", "342", false},
             Eset{"325", "326", true},
             Eset{"326", "326", false},
             Eset{"350", "351", true},
             Eset{"351", "351", false},
             // whatever the code: the totals 270/271 and the totals and net pay at the end
             Eset{"999", "270", true},
             Eset{"999", "752", true},
             Eset{"999", "750", true},
         }) {
        TetelLista l = alap;
        if (payroll::Tetel* t = l.Elso(e.kod))
            t->SF_OSSZEG = kJel;
        else
            Tesz(k, l, e.kod, kJel);
        payroll::UjraSzamol(k, l, e.szerkesztett);
        const bool maradt = Osszeg(l, e.kod) == kJel;
        EXPECT_EQ(maradt, !e.ujra) << "edited " << e.szerkesztett << ", item " << e.kod;
    }
}

TEST_F(SzamfTest, AFailedStepLeavesTheListAsItWasAndNamesTheEmployeeAndTheStep) {
    TetelLista l = Szamfejt(kMinimalber, 3, "2015.04.10");
    l.Elso("100")->SF_OSSZEG = 120000; // the clerk's edit, not yet recalculated
    const TetelLista elotte = l;
    db_->Exec("DELETE FROM " + Tabla("Jogcim") + " WHERE JC_KOD = ?", {engine::Value("351")});
    Ujratolt();
    payroll::Kornyezet k = K(kMinimalber, 3, "2015.04.10");
    std::vector<int> folyamat;
    try {
        payroll::UjraSzamol(k, l, "100", [&](int p) { folyamat.push_back(p); });
        FAIL() << "the step of 351 cannot write its item";
    } catch (const payroll::LepesHiba& h) {
        EXPECT_EQ(h.Torzsszam(), kMinimalber);
        EXPECT_EQ(h.Lepes(), "351");
        EXPECT_EQ(h.Ok(), "Nem létezik a jogcím! (351)");
        EXPECT_NE(std::string(h.what()).find("Minimál Márta"), std::string::npos) << h.what();
    }
    EXPECT_EQ(l.Masolat(), elotte.Masolat()) << "nothing half-calculated reaches the list";
    ASSERT_FALSE(folyamat.empty());
    EXPECT_EQ(folyamat.back(), 0) << "the bar goes back to idle";
}

TEST_F(SzamfTest, EveryParameterIsCheckedBeforeTheFirstStep) {
    ParameterErtek("45", std::nullopt); // read only for an EVA subject, late in the run
    payroll::Kornyezet k = K(kMinimalber, 3, "2015.04.10");
    TetelLista l;
    try {
        payroll::Szamf(k, l);
        FAIL() << "the run started without its rates";
    } catch (const payroll::LepesHiba& h) {
        EXPECT_EQ(h.Lepes(), "Paraméterek");
        EXPECT_NE(h.Ok().find("\"0\"/\"45\""), std::string::npos) << h.Ok();
    }
    EXPECT_TRUE(l.Ures());
}

TEST_F(SzamfTest, TheProgressBarAdvancesOnceAStepThenJumpsToItsEndAndBackToIdle) {
    payroll::Kornyezet k = K(kMinimalber, 3, "2015.04.10");
    TetelLista l;
    const auto vart = [](int lepesek) {
        std::vector<int> v;
        for (int i = 1; i <= lepesek; ++i)
            v.push_back(i);
        v.push_back(payroll::kFolyamatMaximum);
        v.push_back(0);
        return v;
    };
    std::vector<int> folyamat;
    payroll::Szamf(k, l, [&](int p) { folyamat.push_back(p); });
    EXPECT_EQ(folyamat, vart(25)) << "the base items do not move the bar";
    folyamat.clear();
    payroll::UjraSzamol(k, l, "100", [&](int p) { folyamat.push_back(p); });
    EXPECT_EQ(folyamat, vart(26)) << "the net pay and the amounts not paid out move it twice";
}

TEST_F(SzamfTest, SerialsRun1ToNInListOrderAfterEveryRun) {
    payroll::Kornyezet k = K(kMinimalber, 3, "2015.04.10");
    TetelLista l;
    payroll::Szamf(k, l);
    Tesz(k, l, "120", 5000).SF_SORSZAM = 99;
    Tesz(k, l, "100", 1000); // a second base item, without a serial
    payroll::UjraSzamol(k, l, "120");
    int n = 0;
    for (const payroll::Tetel& t : l)
        EXPECT_EQ(t.SF_SORSZAM, ++n) << t.SF_JCKOD;
    EXPECT_EQ(static_cast<size_t>(n), l.Meret());
}

TEST_F(SzamfTest, ASecondPaymentInTheMonthGetsNoBaseItems) {
    const TetelLista elso = Szamfejt(kMinimalber, 4, "2015.04.30");
    payroll::TetelekRogzitese(*db_, Tabla("Szamfejt"), {kMinimalber, 4, Datum("2015.04.30")}, elso, {});
    const TetelLista masodik = Szamfejt(kMinimalber, 4, "2015.05.10");
    EXPECT_FALSE(masodik.Elso("100") || masodik.Elso("102"));
    EXPECT_EQ(Osszeg(masodik, "750"), 0);
    EXPECT_EQ(masodik.Elso("700A"), nullptr) << "the year's base has carried its contribution";
}

TEST_F(SzamfTest, TheWarningsOfARunComeWithItsResult) {
    payroll::Kornyezet k = K(kSzabados, 3, "2015.04.10");
    TetelLista l;
    EXPECT_TRUE(payroll::Szamf(k, l).figyelmeztetesek.empty());
    Tesz(k, l, "111", 0).SF_NAP = 21; // leave over the limit of 20
    const payroll::SzamfejtesEredmeny e = payroll::UjraSzamol(k, l, "111");
    EXPECT_EQ(e.figyelmeztetesek,
              (std::vector<std::string>{"A(z) 10000000004 törzsszámú dolgozónak szabadságkeret "
                                        "túllépése van:\r20 megengedett / 21 felhasznált"}));
    EXPECT_EQ(e.vegosszegek, payroll::VegosszegKiir(Ceg(), l));
    l.TorolElso("111");
    EXPECT_TRUE(payroll::UjraSzamol(k, l, "111").figyelmeztetesek.empty())
        << "a run repeats no earlier warning";
}

} // namespace
