// The counts of the cash denomination list: each net pay item split from its stored amount, the
// counts of a payment place and of the list added up in checked 32-bit counters.
#include "common/Errors.h"
#include "summaries/Cimletjegyzek.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace {

// The counts as denomination -> count, the zero ones left out.
std::map<int, int64_t> Darabok(const auto& db) {
    std::map<int, int64_t> out;
    for (size_t i = 0; i < db.size(); ++i)
        if (db[i] != 0)
            out[common::kCimletek[i]] = db[i];
    return out;
}

TEST(Cimletjegyzek, EachItemIsSplitFromItsStoredAmount) {
    struct Eset {
        double osszeg;
        std::map<int, int64_t> vart;
    };
    for (const Eset& e : std::vector<Eset>{
             {37865,
              {{20000, 1},
               {10000, 1},
               {5000, 1},
               {2000, 1},
               {500, 1},
               {200, 1},
               {100, 1},
               {50, 1},
               {10, 1},
               {5, 1}}},
             {123, {{100, 1}, {20, 1}, {2, 1}, {1, 1}}},
             {-25000, {{20000, -1}, {5000, -1}}}, // the division truncates towards zero
             {0, {}},
             // The remainder stays fractional and is rounded before every division: 100,5 gives a
             // hundred and then a one for the half; 2,4 gives one 2, and the 0,4 left rounds to nothing.
             {100.5, {{100, 1}, {1, 1}}},
             {2.4, {{2, 1}}},
         })
        EXPECT_EQ(Darabok(summaries::CimletTetelFelbontas(e.osszeg)), e.vart) << e.osszeg;
}

TEST(Cimletjegyzek, BandsAndTheListAddUpAmountsAndCounts) {
    summaries::CimletOsszesito hely1, hely2, lista;
    EXPECT_TRUE(hely1.Tetel(37865));
    EXPECT_TRUE(hely1.Tetel(123));
    EXPECT_TRUE(hely2.Tetel(1000));
    // A debt is no cash: it counts in no amount and no note, only in what the employees owe.
    EXPECT_FALSE(hely2.Tetel(-25000));
    EXPECT_FALSE(hely2.Tetel(-7));
    EXPECT_DOUBLE_EQ(hely1.osszeg, 37988);
    EXPECT_DOUBLE_EQ(hely1.tartozas, 0);
    EXPECT_EQ(Darabok(hely1.darab), (std::map<int, int64_t>{{20000, 1},
                                                            {10000, 1},
                                                            {5000, 1},
                                                            {2000, 1},
                                                            {500, 1},
                                                            {200, 1},
                                                            {100, 2},
                                                            {50, 1},
                                                            {20, 1},
                                                            {10, 1},
                                                            {5, 1},
                                                            {2, 1},
                                                            {1, 1}}));
    EXPECT_DOUBLE_EQ(hely2.osszeg, 1000);
    EXPECT_DOUBLE_EQ(hely2.tartozas, 25007);
    EXPECT_EQ(Darabok(hely2.darab), (std::map<int, int64_t>{{1000, 1}}));
    lista.Hozzaad(hely1);
    lista.Hozzaad(hely2);
    EXPECT_DOUBLE_EQ(lista.osszeg, 38988);
    EXPECT_DOUBLE_EQ(lista.tartozas, 25007);
    EXPECT_EQ(lista.darab[0], 1); // 20000
    EXPECT_EQ(lista.darab[4], 1); // 1000

    // A count that leaves the 32-bit range abandons the list instead of wrapping round.
    summaries::CimletOsszesito sok;
    sok.Tetel(20000.0 * std::numeric_limits<int32_t>::max());
    EXPECT_THROW(sok.Tetel(20000), common::OverflowError);
    EXPECT_THROW(summaries::CimletOsszesito().Tetel(1e30), common::OverflowError);
}

} // namespace
