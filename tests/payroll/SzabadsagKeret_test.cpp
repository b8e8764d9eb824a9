// The leave-limit check: leave and sick-leave days of this payroll and of the year's earlier payments
// against the employee's limits, with the program's warning texts.
#include "SzamfejtesFixture.h"

#include "payroll/Osszesen.h"
#include "payroll/SzabadsagKeret.h"
#include "payroll/Tetelfelvitel.h"

#include <gtest/gtest.h>

using payroll::Tetel;
using payroll::TetelLista;

namespace {

class SzabadsagKeretTest : public payrolltest::SzamfejtesTest {
  protected:
    // Stores `korabbi` leave days (code 110) and `korabbiBeteg` sick-leave days (120) paid in February,
    // then checks a March payroll holding `most` and `mostBeteg` of them.
    std::vector<std::string> Ellenoriz(const char* id, int korabbi, int korabbiBeteg, int most,
                                       int mostBeteg) {
        auto tetel = [&](const char* kod, int nap) {
            Tetel t = TaroltTetel(id, 2, "2015.02.10", kod, 1000);
            t.SF_NAP = nap;
            return t;
        };
        if (korabbi || korabbiBeteg)
            Rogzit({tetel("111", korabbi), tetel("103", korabbiBeteg)});
        payroll::Kornyezet k = K(id, 3, "2015.04.10");
        payroll::OsszesenSzamol(k);
        TetelLista l;
        payroll::JogcimFelvitel(k, l, "100", 100000).SF_NAP = 20;
        if (most)
            payroll::JogcimFelvitel(k, l, "111", 1000).SF_NAP = most;
        if (mostBeteg)
            payroll::JogcimFelvitel(k, l, "103", 1000).SF_NAP = mostBeteg;
        auto uzenetek = payroll::SzabadsagKeretEllenoriz(k, l);
        EXPECT_EQ(k.figyelmeztetesek, uzenetek);
        return uzenetek;
    }
    static std::string Szabadsag(const std::string& id, const std::string& keret, int napok) {
        return "A(z) " + id + " törzsszámú dolgozónak szabadságkeret túllépése van:\r" + keret +
               " megengedett / " + std::to_string(napok) + " felhasznált";
    }
    static std::string Beteg(const std::string& id, const std::string& keret, int napok) {
        return "A(z) " + id + " törzsszámú dolgozónak betegszabadságkeret túllépése van:\r" + keret +
               " megengedett / " + std::to_string(napok) + " felhasznált";
    }
};

// Employee 10000000004 has a leave limit of 20 and a sick-leave limit of 15.
TEST_F(SzabadsagKeretTest, ReachingTheLimitIsNoExcess) {
    EXPECT_TRUE(Ellenoriz("10000000004", 15, 0, 5, 0).empty());
}

TEST_F(SzabadsagKeretTest, OneDayOverTheLimitWarnsWithTheLimitAndTheDaysUsed) {
    EXPECT_EQ(Ellenoriz("10000000004", 15, 0, 6, 0),
              (std::vector<std::string>{Szabadsag("10000000004", "20", 21)}));
}

TEST_F(SzabadsagKeretTest, BothLimitsOverGiveBothWarningsLeaveFirst) {
    EXPECT_EQ(Ellenoriz("10000000004", 18, 10, 3, 6),
              (std::vector<std::string>{Szabadsag("10000000004", "20", 21), Beteg("10000000004", "15", 16)}));
}

TEST_F(SzabadsagKeretTest, EarlierPaymentsAloneCanExceedTheLimit) {
    EXPECT_EQ(Ellenoriz("10000000004", 3, 16, 0, 0),
              (std::vector<std::string>{Beteg("10000000004", "15", 16)}));
}

TEST_F(SzabadsagKeretTest, AnEmptyLimitWarnsAtTheFirstLeaveDay) {
    EXPECT_EQ(Ellenoriz("10000000005", 0, 0, 1, 0),
              (std::vector<std::string>{Szabadsag("10000000005", "", 1)}));
}

TEST_F(SzabadsagKeretTest, AFractionalLimitIsComparedRoundedAndShownAsStored) {
    DolgozoMezo("10000000004", "DG_SZABKER", "20.5"); // rounds to 20 (halves to even)
    EXPECT_EQ(Ellenoriz("10000000004", 0, 0, 21, 0),
              (std::vector<std::string>{Szabadsag("10000000004", "20,5", 21)}));
}

} // namespace
