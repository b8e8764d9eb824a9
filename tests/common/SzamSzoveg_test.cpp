// The general number text, its reading back, and the checked integer arithmetic of totals.
#include "common/Errors.h"
#include "common/SzamSzoveg.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(SzamSzoveg, ShortestFormWithDecimalComma) {
    const std::pair<double, const char*> esetek[] = {
        {38505, "38505"}, {-8, "-8"},       {0.1 + 0.2, "0,3"}, {1234.5, "1234,5"}, {-0.0, "0"},
        {0.0 * -1, "0"},  {0.001, "0,001"}, {1e20, "1E+20"},    {-2.25, "-2,25"},   {105000, "105000"},
    };
    for (auto [v, s] : esetek)
        EXPECT_EQ(common::SzamSzoveg(v), s) << v;
}

// The groups are parted by a no-break space, so that a box never breaks a figure across lines;
// a sum of money keeps its "Ft" on the figure's line the same way.
TEST(SzamSzoveg, AWholeNumberGroupedByThousands) {
    const std::pair<int64_t, const char*> esetek[] = {
        {0, "0"},
        {5, "5"},
        {999, "999"},
        {1000, "1\u00A0000"},
        {50400, "50\u00A0400"},
        {-23885, "-23\u00A0885"},
        {-100, "-100"},
        {100000, "100\u00A0000"},
        {1234567, "1\u00A0234\u00A0567"},
        {std::numeric_limits<int64_t>::min(), "-9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0808"},
    };
    for (auto [v, s] : esetek)
        EXPECT_EQ(common::TagoltSzam(v), s) << v;
    EXPECT_EQ(common::ForintSzoveg(-23885), "-23\u00A0885\u00A0Ft");
    EXPECT_EQ(common::ForintSzoveg(0), "0\u00A0Ft");
}

// Any number a message names (a stored amount, a limit with decimals) is grouped the same way and
// keeps its decimals: never rounded for the message, never broken across lines.
TEST(SzamSzoveg, AnyNumberGroupedWithItsDecimals) {
    const std::pair<double, const char*> esetek[] = {
        {0, "0"},
        {999, "999"},
        {1234.25, "1\u00A0234,25"},
        {-32768, "-32\u00A0768"},
        {99999999, "99\u00A0999\u00A0999"},
        {-2147483648.0, "-2\u00A0147\u00A0483\u00A0648"},
        {0.5, "0,5"},
        {-100.5, "-100,5"},
        {1e20, "1E+20"},
    };
    for (auto [v, s] : esetek)
        EXPECT_EQ(common::TagoltTizedes(v), s) << v;
}

TEST(SzamSzoveg, ReadsBackWhatItWritesAndRefusesOtherTexts) {
    for (double v : {38505.0, -5.0, 1234.5, 0.25, -0.001})
        EXPECT_DOUBLE_EQ(common::SzovegSzam(common::SzamSzoveg(v)), v);
    EXPECT_DOUBLE_EQ(common::SzovegSzam(" 12.5 "), 12.5);
    EXPECT_DOUBLE_EQ(common::SzovegSzam("+3"), 3);
    for (const char* rossz : {"", " ", "12a", "1,2,3", "--1", "inf", "nan"})
        EXPECT_THROW(common::SzovegSzam(rossz), common::ConversionError) << rossz;
    try {
        common::SzovegSzam("x");
    } catch (const common::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'x' nem érvényes szám");
    }
}

TEST(CheckedArithmetic, TotalsStayInTheirTypeOrRaise) {
    int16_t napok = 32760;
    common::Hozzaad(napok, 7);
    EXPECT_EQ(napok, 32767);
    EXPECT_THROW(common::Hozzaad(napok, 1), common::OverflowError);
    EXPECT_EQ(napok, 32767); // unchanged by the failed addition
    int32_t osszeg = -5;
    common::Hozzaad(osszeg, int64_t{5});
    EXPECT_EQ(osszeg, 0);
    EXPECT_THROW(common::Hozzaad(osszeg, int64_t{1} << 40), common::OverflowError);
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    EXPECT_THROW(common::CheckedSub(kMin, 1), common::OverflowError);
    EXPECT_THROW(common::CheckedMul(int32_t{107375}, 20000), common::OverflowError);
    EXPECT_EQ(common::CheckedMul(int32_t{107374}, 20000), 2147480000);
}

} // namespace
