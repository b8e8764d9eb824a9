// The check of the value-set parameters before a calculation run, and that the lists of the
// contribution steps name exactly the parameters those steps read.
#include "JarulekFixture.h"

#include "payroll/EhoTagdij.h"
#include "payroll/Jarulekok.h"
#include "payroll/NyugdijJarulek.h"
#include "payroll/ParameterEllenorzes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using data::ParameterHiba;
using payroll::TetelLista;

namespace {

class ParameterEllenorzesTest : public payrolltest::JarulekTest {
  protected:
    static void Ellenoriz(const data::EvParameterek& p) {
        payroll::ParameterekEllenorzese(
            p, {payroll::kJarulekParameterek, payroll::kNyugdijParameterek, payroll::kEhoTagdijParameterek});
    }

    // Every step of the three families for an employee who reaches every rate they read: an
    // entrepreneur under EVA in an early-retirement job, paying the health service contribution and a
    // union fee, with a 108 item.
    void MindenLepes(const payroll::CegAdatok& ceg) {
        payroll::Kornyezet k = payroll::Kornyezet::Betolt(ceg, {2015, 4, Datum("2015.05.10")}, "10000000008");
        TetelLista l;
        Tesz(k, l, "100", 200000, 200000, 200000);
        Tesz(k, l, "108", 10000, 10000, 10000);
        payroll::Osszesen270(k, l);
        payroll::Tagdij280(k, l);
        payroll::Ekho282A(k, l);
        payroll::Jarulek304(k, l);
        payroll::Jarulek360(k, l);
        payroll::Jarulek700A(k, l);
        payroll::Levonas300A(k, l);
        payroll::Jarulek706A(k, l);
        payroll::Jarulek334(k, l);
        payroll::Jarulek330(k, l);
        payroll::Jarulek339(k, l);
        payroll::Eho341(k, l);
        payroll::Jarulek342(k, l);
        payroll::KulonAdozo321(k, l);
        payroll::Jarulek326(k, l);
        payroll::Jarulek351(k, l);
    }
};

TEST_F(ParameterEllenorzesTest, TheShippedValueSetsHoldEveryRateOfTheSteps) {
    EXPECT_NO_THROW(Ellenoriz(Ceg().parameterek));
}

TEST_F(ParameterEllenorzesTest, OneMessageNamesEachParameterThatCannotBeReadOnce) {
    ParameterErtek("32", std::nullopt); // read by two families
    db_->Exec("DELETE FROM " + Tabla("Ertekkeszlet") + " WHERE EK_TIPUS = '0' AND EK_ERTEK = ?",
              {engine::Value("21")});
    Ujratolt();
    try {
        Ellenoriz(Ceg().parameterek);
        FAIL() << "the run would start without its rates";
    } catch (const ParameterHiba& h) {
        EXPECT_EQ(h.Oka(), ParameterHiba::Ok::Tobb);
        EXPECT_STREQ(h.what(), "Az értékkészlet \"0\"/\"32\" paraméterének nincs értéke!\r"
                               "Hiányzik az értékkészletből a(z) \"0\"/\"21\" paraméter!");
    }
}

TEST_F(ParameterEllenorzesTest, TheListsNameExactlyTheParametersTheStepsRead) {
    DolgozoMezo("10000000008", "DG_EVA", "I");
    DolgozoMezo("10000000008", "DG_KORKEDVMKORKOD", "1");
    DolgozoMezo("10000000008", "DG_BALJAR", "I");
    DolgozoMezo("10000000008", "DG_ERDEKTAGD", "I");
    DolgozoMezo("10000000008", "DG_ALKMINADATSZ", "30");
    std::vector<std::string> kulcsok;
    for (auto lista : {payroll::ParameterKulcsok(payroll::kJarulekParameterek),
                       payroll::ParameterKulcsok(payroll::kNyugdijParameterek),
                       payroll::ParameterKulcsok(payroll::kEhoTagdijParameterek)})
        for (std::string_view kulcs : lista)
            kulcsok.emplace_back(kulcs);
    const auto csak = [&](const std::string& nelkul) {
        payroll::CegAdatok c = Ceg();
        data::EvParameterek p;
        for (const std::string& kulcs : kulcsok)
            if (kulcs != nelkul)
                p.Beallit(*c.parameterek.Keres("0", kulcs));
        c.parameterek = p;
        return c;
    };

    // The listed parameters are all the steps need...
    const payroll::CegAdatok mind = csak("");
    EXPECT_NO_THROW(MindenLepes(mind));
    // ... and each of them is needed.
    for (const std::string& kulcs : kulcsok) {
        const payroll::CegAdatok c = csak(kulcs);
        try {
            MindenLepes(c);
            ADD_FAILURE() << "no step reads \"" << kulcs << "\"";
        } catch (const ParameterHiba& h) {
            EXPECT_EQ(h.Kulcs(), kulcs);
        }
    }
}

} // namespace
