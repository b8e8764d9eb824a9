// The year parameter reader over the shipped value sets: the rates read as numbers, and every way a
// parameter can fail to be read ends in one error naming its type and key.
#include "../support/YearDataFixture.h"

#include "data/EvParameterek.h"

#include <gtest/gtest.h>

using data::EvParameterek;
using data::ParameterHiba;

namespace {

class EvParameterekTest : public testsupport::YearDataTest {
  protected:
    EvParameterek Olvas() { return EvParameterek::Betolt(*db_, "Ertekkeszlet"); }
    void Sql(const std::string& sql) { db_->Exec(sql); }

    // The error a read raises (or fails the test).
    template <class F> static ParameterHiba Hiba(F&& f) {
        try {
            f();
        } catch (const ParameterHiba& e) {
            return e;
        }
        ADD_FAILURE() << "no ParameterHiba";
        return ParameterHiba(ParameterHiba::Ok::Hianyzik, "", "", "");
    }
};

TEST_F(EvParameterekTest, ReadsTheShippedRatesTextsAndCodeNames) {
    const EvParameterek p = Olvas();
    EXPECT_DOUBLE_EQ(p.Szam("17"), 10);
    EXPECT_DOUBLE_EQ(p.Szam("19p"), 3);
    EXPECT_DOUBLE_EQ(p.Szam("32"), 105000);
    EXPECT_DOUBLE_EQ(p.Szam("0", "20"), 1.5);
    EXPECT_EQ(p.Szoveg("04"), "2015");
    EXPECT_EQ(p.Szoveg("02"), ""); // the user name row, shipped empty, is a row: its text is ""
    EXPECT_EQ(p.FizetesiNap(), "10");
    ASSERT_TRUE(p.KodNev("1", "1").has_value());
    EXPECT_FALSE(p.KodNev("2", "Z").has_value());
    EXPECT_FALSE(p.Tipus("S").empty()); // the work schedules' code list
}

TEST_F(EvParameterekTest, AParameterThatCannotBeReadNamesItsTypeAndKey) {
    Sql("UPDATE Ertekkeszlet SET EK_ERTEKNUM = 'abc' WHERE EK_TIPUS = '0' AND EK_ERTEK = '21'");
    Sql("UPDATE Ertekkeszlet SET EK_ERTEKNUM = NULL WHERE EK_TIPUS = '0' AND EK_ERTEK = '17'");
    const EvParameterek p = Olvas();
    struct Eset {
        const char* kulcs;
        ParameterHiba::Ok ok;
        const char* szoveg;
    };
    for (const Eset& e : {
             Eset{"99", ParameterHiba::Ok::Hianyzik,
                  "Hiányzik az értékkészletből a(z) \"0\"/\"99\" paraméter!"},
             Eset{"17", ParameterHiba::Ok::Ures, "Az értékkészlet \"0\"/\"17\" paraméterének nincs értéke!"},
             Eset{"21", ParameterHiba::Ok::NemSzam,
                  "Az értékkészlet \"0\"/\"21\" paraméterének értéke nem szám: \"abc\"!"},
         }) {
        ParameterHiba h = Hiba([&] { p.Szam(e.kulcs); });
        EXPECT_EQ(h.Oka(), e.ok) << e.kulcs;
        EXPECT_EQ(h.Tipus(), "0");
        EXPECT_EQ(h.Kulcs(), e.kulcs);
        EXPECT_STREQ(h.what(), e.szoveg);
    }
    EXPECT_EQ(Hiba([&] { p.Szoveg("99"); }).Oka(), ParameterHiba::Ok::Hianyzik);
}

TEST_F(EvParameterekTest, ThePayDayFallsBackTo31WhenMissingOrEmpty) {
    Sql("UPDATE Ertekkeszlet SET EK_ERTEKCHAR = NULL WHERE EK_TIPUS = '0' AND EK_ERTEK = '30'");
    EXPECT_EQ(Olvas().FizetesiNap(), "31");
    Sql("DELETE FROM Ertekkeszlet WHERE EK_TIPUS = '0' AND EK_ERTEK = '30'");
    EXPECT_EQ(Olvas().FizetesiNap(), "31");
}

TEST_F(EvParameterekTest, TheCheckOfManyParametersNamesEveryOneThatCannotBeRead) {
    Sql("DELETE FROM Ertekkeszlet WHERE EK_TIPUS = '0' AND EK_ERTEK IN ('23', '44')");
    const EvParameterek p = Olvas();
    EXPECT_NO_THROW(p.SzamokEllenorzese({"17", "18", "19", "19p", "20"}));
    ParameterHiba h = Hiba([&] { p.SzamokEllenorzese({"17", "23", "32", "44"}); });
    EXPECT_EQ(h.Oka(), ParameterHiba::Ok::Tobb);
    EXPECT_STREQ(h.what(), "Hiányzik az értékkészletből a(z) \"0\"/\"23\" paraméter!\r"
                           "Hiányzik az értékkészletből a(z) \"0\"/\"44\" paraméter!");
}

} // namespace
