// The allowance rule of the 328 codes: the groups, the larger of A and B, and C always.
#include "common/Errors.h"
#include "documents/Kod328.h"

#include <gtest/gtest.h>

#include <limits>

using documents::Kod328Csoport;
using documents::Kod328CsoportOf;

TEST(Kod328, EveryCodeOfTheThreeGroupsAndNothingElse) {
    for (const char* k : {"328A", "328B", "328C", "328D"})
        EXPECT_EQ(Kod328CsoportOf(k), Kod328Csoport::A) << k;
    for (const char* k : {"328L", "328M", "328P", "328R"})
        EXPECT_EQ(Kod328CsoportOf(k), Kod328Csoport::B) << k;
    for (const char* k : {"328E", "328F", "328G", "328H", "328I", "328J", "328K", "328O", "328N", "328S",
                          "328T", "328U", "328V", "328W", "328X", "328Y", "3281", "3282"})
        EXPECT_EQ(Kod328CsoportOf(k), Kod328Csoport::C) << k;
    // Compared exactly: no other letter, no lower case, no padding, no prefix.
    for (const char* k : {"328Q", "328Z", "3283", "328", "328a", "328A ", " 328A", "328AA", "", "329A"})
        EXPECT_EQ(Kod328CsoportOf(k), Kod328Csoport::Nincs) << '"' << k << '"';
}

TEST(Kod328, TheLargerOfAAndBPlusC) {
    const struct {
        double a, b, c, kedvezmeny;
    } esetek[] = {
        {10000, 0, 0, 10000},        // A only
        {10000, 12000, 3000, 15000}, // B is larger
        {12000, 10000, 3000, 15000}, // A is larger
        {5000, 5000, 1000, 6000},    // a tie counts once
        {0, 0, 2500, 2500},          // C only
        {-1000, 0, 0, -1000},        // a relief given back counts when the other group has none
        {0, -1000, 500, -500},       // of either group
        {-1000, 2000, 0, 2000},      // beside a relief of the other group the larger still counts
    };
    for (const auto& e : esetek) {
        EXPECT_EQ(documents::Kod328Kedvezmeny(e.a, e.b, e.c), e.kedvezmeny)
            << e.a << " " << e.b << " " << e.c;
        documents::Kod328Osszeg k;
        k.Hozzaad("328A", e.a);
        k.Hozzaad("328P", e.b);
        k.Hozzaad("3282", e.c);
        k.Hozzaad("328Q", 99999); // in no group
        k.Hozzaad("100", 99999);
        EXPECT_EQ(k.Kedvezmeny(), e.kedvezmeny);
    }
}

TEST(Kod328, WholeForintsLeavingTheirRangeAreAnOverflow) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(documents::Kod328Kedvezmeny(int32_t{10000}, int32_t{12000}, int32_t{3000}), 15000);
    EXPECT_EQ(documents::Kod328Kedvezmeny(max - 1, int32_t{0}, int32_t{1}), max);
    EXPECT_THROW(documents::Kod328Kedvezmeny(int32_t{0}, max, int32_t{1}), common::OverflowError);
}
