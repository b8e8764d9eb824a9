// The one rounding of the year's rates: the written figures decide a half, not their binary images,
// for a percent, a fraction, a rate worked back and an exact ratio; negative amounts mirror positive
// ones; and every rate of 2015 on a range of whole amounts gives what whole-number arithmetic gives.
#include "common/Errors.h"
#include "common/Kulcs.h"
#include "common/SegedUnit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// amount x pct / 100 in whole numbers, halves away from zero: the figure by hand.
int64_t KezzelSzazalek(int64_t osszeg, int64_t szazalekEzred) {
    // pct in thousandths of a percent: amount x pct / 100 000
    const __int128 p = static_cast<__int128>(osszeg) * szazalekEzred;
    __int128 q = p / 100000;
    const __int128 m = p % 100000;
    if (2 * m >= 100000)
        ++q;
    else if (2 * m <= -100000)
        --q;
    return static_cast<int64_t>(q);
}

TEST(Kulcs, HalvesFallWhereTheWrittenFiguresPutThem) {
    struct Eset {
        long double osszeg;
        double szazalek; // percent; the fraction is a hundredth of it
        int64_t vart;
    };
    const std::vector<Eset> esetek = {
        {100, 14.5, 15},                                               // 100 x 0.145 in binary is 14.4999...
        {-100, 14.5, -15},                                             // a correction mirrors it
        {10, 35, 4},                                                   // 3.5
        {-10, 35, -4},       {1, 50, 1},                               // 0.5
        {-1, 50, -1},        {3, 16.5, 0},                             // 0.495
        {30, 1.5, 0},                                                  // 0.45
        {100, 8.5, 9},                                                 // 8.5
        {1005, 90, 905},                                               // 904.5
        {1234.5, 10, 123},                                             // 123.45
        {0.05, 1000, 1},                                               // amounts with decimals: 0.5
        {150000, 27, 40500}, {0, 27, 0},   {99999999, 18.5, 18500000}, // 18 499 999.815
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(common::Szazalek(e.osszeg, e.szazalek), e.vart)
            << static_cast<double>(e.osszeg) << " x " << e.szazalek << " %";
        EXPECT_EQ(common::KulcsSzerint(e.osszeg, e.szazalek / 100), e.vart)
            << static_cast<double>(e.osszeg) << " x " << e.szazalek / 100;
    }
}

TEST(Kulcs, ABaseWorkedBackAndAnExactRatio) {
    EXPECT_EQ(common::KulcsbolAlap(2, 0.16), 13); // 12.5
    EXPECT_EQ(common::KulcsbolAlap(-2, 0.16), -13);
    EXPECT_EQ(common::KulcsbolAlap(16000, 0.16), 100000);
    EXPECT_EQ(common::KulcsbolAlap(1, 0.1), 10);
    EXPECT_EQ(common::KulcsbolAlap(7, 0.145), 48); // 48.27...
    EXPECT_EQ(common::KulcsbolAlap(5, -0.5), -10);
    EXPECT_THROW(common::KulcsbolAlap(5, 0), common::OverflowError);

    EXPECT_EQ(common::Arany(5, 30, 100), 2); // 1.5
    EXPECT_EQ(common::Arany(-5, 30, 100), -2);
    EXPECT_EQ(common::Arany(2, 100, 16), 13); // 12.5
    EXPECT_EQ(common::Arany(3, 16, 100), 0);  // 0.48
    EXPECT_EQ(common::Arany(INT64_MAX / 2, 4, 4), INT64_MAX / 2) << "the product may pass 64 bits";
    EXPECT_THROW(common::Arany(INT64_MAX, 4, 1), common::OverflowError);
    EXPECT_THROW(common::Szazalek(1e300L, 10), common::OverflowError);
}

// The unrounded forms carry a figure on exactly, to a millionth: a base worked back from a tax that
// was itself not rounded comes out on its half, which the rounding at the end then takes up; in
// binary (2 x 16 / 100 + 2) x 100 / 16 is 14.499999... and rounds down.
TEST(Kulcs, TheUnroundedFormsKeepAHalfOnItsHalf) {
    const long double ado = common::KulcsSzerintPontosan(2, 0.16); // 0.32
    EXPECT_EQ(common::KulcsbolAlapPontosan(ado + 2, 0.16), 14.5L);
    EXPECT_EQ(common::Kerekit(common::KulcsbolAlapPontosan(ado + 2, 0.16)), 15);
    EXPECT_EQ(common::KulcsbolAlapPontosan(10750.16L, 0.16), 67188.5L); // 100 001 x 16 % - 5 250
    EXPECT_EQ(common::SzazalekPontosan(45, 10), 4.5L);
    EXPECT_EQ(common::SzazalekPontosan(-45, 10), -4.5L);
    EXPECT_EQ(common::KulcsSzerintPontosan(1, 0.145), 0.145L) << "not rounded";
    // A difference of exactly 20 against a product: 1 200 x 8.5 % is 102, not 102.00000000000001.
    EXPECT_EQ(common::KulcsSzerintPontosan(1200, 0.085) - 82, 20.0L);
    EXPECT_THROW(common::KulcsbolAlapPontosan(5, 0), common::OverflowError);
}

// Every 2015 rate the program applies, as a percent in thousandths, on every whole amount up to
// 5 000 and around a large one, positive and negative: the exact product, rounded once.
TEST(Kulcs, Every2015RateAgreesWithWholeNumberArithmetic) {
    const std::vector<int64_t> kulcsok = {16000, 27000, 10000, 8500,  7000,  4000,   3000,  1500, 500,
                                          14000, 15000, 14500, 13500, 12500, 20000,  9500,  3900, 1600,
                                          11100, 1200,  18800, 34500, 65500, 119000, 100000};
    for (const int64_t k : kulcsok)
        for (int64_t x = -5000; x <= 5000; ++x) {
            for (const int64_t osszeg : {x, 12345678 + x}) {
                const int64_t vart = KezzelSzazalek(osszeg, k);
                ASSERT_EQ(common::Szazalek(osszeg, k / 1000.0), vart)
                    << osszeg << " x " << k / 1000.0 << " %";
                ASSERT_EQ(common::KulcsSzerint(osszeg, k / 100000.0), vart)
                    << osszeg << " x " << k / 100000.0;
            }
        }
}

} // namespace
