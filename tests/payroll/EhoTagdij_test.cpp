// The totals 270/271, the union fee 280, the EKHO items from 282A, the percentage EHO 341 and the
// tax items 321/322 of the items taxed separately.
#include "JarulekFixture.h"

#include "payroll/EhoTagdij.h"
#include "payroll/Hibak.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using payroll::Tetel;
using payroll::TetelLista;
using payrolltest::I;

namespace {

constexpr const char* kAlkalmazott = "10000000004";

class EhoTagdijTest : public payrolltest::JarulekTest {
  protected:
    // The amounts of every item of the code, in list order.
    static std::vector<double> Osszegek(TetelLista& l, const char* kod) {
        std::vector<double> v;
        for (const Tetel* t : l.Mind(kod))
            v.push_back(payroll::Szam(t->SF_OSSZEG));
        return v;
    }
};

TEST_F(EhoTagdijTest, TheTotalsOfWageTypeAndEarningsItemsAreWrittenEvenWhenZero) {
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l;
    Tesz(k, l, "103", 9000.4); // earnings, not wage-type
    Tesz(k, l, "200", 40000);  // neither
    payroll::Osszesen270(k, l);
    EXPECT_EQ(Olvas(l, "270"), I(0));
    EXPECT_EQ(Olvas(l, "271"), I(9000));

    Tesz(k, l, "100", 200000);
    Tesz(k, l, "120", 30000.5);
    payroll::Osszesen270(k, l);
    EXPECT_EQ(Olvas(l, "270"), I(230001));
    EXPECT_EQ(Olvas(l, "271"), I(239001)); // 239 000.9
    EXPECT_EQ(l.Mind("270").size(), 1u);
}

TEST_F(EhoTagdijTest, TheUnionFeeLowersTheTaxBaseByItself) {
    payroll::Kornyezet k0 = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l;
    Tesz(k0, l, "100", 250000);
    Tesz(k0, l, "280", 99);
    payroll::Tagdij280(k0, l);
    EXPECT_EQ(Olvas(l, "280"), std::nullopt) << "an employee without union fee has none";

    DolgozoMezo(kAlkalmazott, "DG_ERDEKTAGD", "I");
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    Tesz(k, l, "200", 40000); // sick pay: not in the fee's base
    payroll::Tagdij280(k, l);
    EXPECT_EQ(Olvas(l, "280"), I(2500, 250000, -2500));

    l.TorolElso("100");
    payroll::Tagdij280(k, l);
    EXPECT_EQ(Olvas(l, "280"), std::nullopt) << "a fee of 0 removes the item";
}

// A union fee the master data gives as a recurring item of an employee without the union flag is the
// recurring item's: the fee's step leaves it, and removes only a row of its own.
TEST_F(EhoTagdijTest, ARecurringUnionFeeStaysWithoutTheUnionFlag) {
    DolgozoMezo(kAlkalmazott, "DG_ERDEKTAGD", "N");
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l;
    Tesz(k, l, "100", 250000);
    Tesz(k, l, "280", 10000);
    l.Elso("280")->SF_RJSORSZAM = 1;
    payroll::Tagdij280(k, l);
    EXPECT_EQ(Osszegek(l, "280"), std::vector<double>{10000});
    // Beside it, a row of the fee's own earlier calculation goes.
    Tesz(k, l, "280", 99);
    payroll::Tagdij280(k, l);
    EXPECT_EQ(Osszegek(l, "280"), std::vector<double>{10000});
}

TEST_F(EhoTagdijTest, EkhoIsSplitFromThe282AItemsByWhetherTheEmployeeIsAPensioner) {
    struct Eset {
        const char* nyugdijas;
        std::vector<double> tetelek; // the 282A items
        std::map<std::string, double> vart;
    };
    const std::vector<std::string> kodok = {"320A", "320B", "320C", "340A", "340B", "340C"};
    for (const Eset& e : {
             Eset{"N",
                  {60000, 40000},
                  {{"320A", 9500}, {"320B", 3900}, {"320C", 1600}, {"340A", 1200}, {"340B", 18800}}},
             Eset{"I", {100000}, {{"340C", 11100}, {"340A", 1200}, {"340B", 18800}}},
             // the parts are written even when they round to 0
             Eset{"N", {10}, {{"320A", 1}, {"320B", 0}, {"320C", 0}, {"340A", 0}, {"340B", 2}}},
             Eset{"N", {100000, -100000}, {}},
         }) {
        DolgozoMezo(kAlkalmazott, "DG_NYUGDIJAS", e.nyugdijas);
        payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
        TetelLista l;
        for (double p : e.tetelek)
            Tesz(k, l, "282A", p);
        for (const std::string& kod : kodok)
            Tesz(k, l, kod, 1); // a run for a pensioner before, say
        payroll::Ekho282A(k, l);
        for (const std::string& kod : kodok) {
            const auto it = e.vart.find(kod);
            if (it == e.vart.end())
                EXPECT_TRUE(l.Mind(kod).empty()) << kod << " " << e.nyugdijas << " " << e.tetelek.size();
            else
                EXPECT_EQ(Osszegek(l, kod.c_str()), std::vector<double>{it->second}) << kod;
        }
    }
}

TEST_F(EhoTagdijTest, PercentageEhoTakesTheTaxBasesOfTheLiableItemsUnrounded) {
    JogcimMezo("120", "JC_EHOSZAZ", "I");
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l;
    Tesz(k, l, "100", 200000, 200000, 200000);
    Tesz(k, l, "120", 10000, 10000, 10000.4);
    Tesz(k, l, "120", 5000, 5000); // no tax base
    payroll::Eho341(k, l);
    EXPECT_EQ(Olvas(l, "341"), I(2700, 10000.4)); // 2 700.108

    l.TorolMind("120");
    payroll::Eho341(k, l);
    EXPECT_EQ(Olvas(l, "341"), std::nullopt);
}

TEST_F(EhoTagdijTest, EachSeparatelyTaxedItemGetsItsOwnTaxItemRebuiltAtEveryRun) {
    JogcimMezo("120", "JC_ELKULADO", "I");
    JogcimMezo("120", "JC_LINADO", "16");
    JogcimMezo("120", "JC_SZJAKOT", "N");
    JogcimMezo("130", "JC_ELKULADO", "I");
    JogcimMezo("130", "JC_LINADO", "16");
    JogcimMezo("108", "JC_ELKULADO", "I");
    JogcimMezo("108", "JC_LINADO", "0");
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l;
    Tesz(k, l, "100", 200000, 200000, 200000);
    Tesz(k, l, "120", 10000, std::nullopt, 10000);
    Tesz(k, l, "120", 20000, std::nullopt, 20000);
    Tesz(k, l, "130", 5000, std::nullopt, 4999.6); // liable to szja: 322 on the rounded base
    Tesz(k, l, "108", 7000, std::nullopt, 7000);   // a rate of 0: no tax item
    for (int futas = 1; futas <= 2; ++futas) {
        SCOPED_TRACE(futas);
        payroll::KulonAdozo321(k, l);
        EXPECT_EQ(Osszegek(l, "321"), (std::vector<double>{1600, 3200}));
        EXPECT_EQ(Osszegek(l, "322"), (std::vector<double>{800}));
        EXPECT_EQ(l.Elso("322")->SF_JARALAP, 5000);
        EXPECT_EQ(l.Elso("322")->SF_ADOALAP, std::nullopt);
        EXPECT_EQ(l.Elso("322")->SF_JCNEV, "Elkülönülten adózó jöv. szja");
        EXPECT_EQ(l.Elso("322")->SF_MHKOD, "1");
    }
    for (Tetel* t : l.Mind("120"))
        l.Torol(*t);
    l.TorolMind("130");
    payroll::KulonAdozo321(k, l);
    EXPECT_TRUE(l.Mind("321").empty());
    EXPECT_TRUE(l.Mind("322").empty());
}

TEST_F(EhoTagdijTest, ATaxItemWhoseCodeIsMissingIsRefusedWithTheListUnchanged) {
    JogcimMezo("120", "JC_ELKULADO", "I");
    JogcimMezo("120", "JC_LINADO", "16");
    JogcimMezo("120", "JC_SZJAKOT", "N");
    db_->Exec("DELETE FROM " + Tabla("Jogcim") + " WHERE JC_KOD = ?", {engine::Value("321")});
    Ujratolt();
    payroll::Kornyezet k = K(kAlkalmazott, 4, "2015.05.10");
    TetelLista l;
    Tesz(k, l, "120", 10000, std::nullopt, 10000);
    Tesz(k, l, "322", 77);
    const std::vector<Tetel> elotte = l.Masolat();
    try {
        payroll::KulonAdozo321(k, l);
        FAIL() << "a tax item of a missing code was written";
    } catch (const payroll::IsmeretlenJogcim& e) {
        EXPECT_EQ(e.Kod(), "321");
    }
    EXPECT_EQ(l.Masolat(), elotte);

    // No tax due: the missing code is never needed.
    l.Elso("120")->SF_ADOALAP = 2;
    EXPECT_NO_THROW(payroll::KulonAdozo321(k, l));
}

} // namespace
