// The cash split into banknotes and coins.
#include "common/Cimlet.h"

#include <gtest/gtest.h>

#include <numeric>

using common::CimletFelbontas;
using common::kCimletek;

namespace {

using Darab = std::array<int32_t, kCimletek.size()>;

int64_t Visszaszamol(const Darab& db) {
    int64_t s = 0;
    for (size_t i = 0; i < db.size(); ++i)
        s += int64_t{db[i]} * kCimletek[i];
    return s;
}

TEST(Cimlet, SplitsLargestFirst) {
    struct Eset {
        int32_t osszeg;
        Darab db;
    };
    // clang-format off
    const Eset esetek[] = {
        //          20e 10e 5000 2000 1000 500 200 100 50 20 10  5  2  1
        {38505,    {1,  1,  1,   1,   1,   1,  0,  0,  0, 0, 0,  1, 0, 0}},
        {0,        {0,  0,  0,   0,   0,   0,  0,  0,  0, 0, 0,  0, 0, 0}},
        {-7,       {0,  0,  0,   0,   0,   0,  0,  0,  0, 0, 0, -1, -1, 0}},
        {-38505,   {-1, -1, -1,  -1,  -1,  -1, 0,  0,  0, 0, 0, -1, 0, 0}},
        {4,        {0,  0,  0,   0,   0,   0,  0,  0,  0, 0, 0,  0, 2, 0}},
        {99999,    {4,  1,  1,   2,   0,   1,  2,  0,  1, 2, 0,  1, 2, 0}},
        {2147483647, {107374, 0, 0, 1, 1, 1, 0, 1, 0, 2, 0, 1, 1, 0}},
    };
    // clang-format on
    for (const Eset& e : esetek) {
        const Darab db = CimletFelbontas(e.osszeg);
        EXPECT_EQ(db, e.db) << e.osszeg;
        EXPECT_EQ(Visszaszamol(db), e.osszeg) << e.osszeg;
    }
    const Darab legkisebb = CimletFelbontas(INT32_MIN);
    EXPECT_EQ(Visszaszamol(legkisebb), INT32_MIN);
}

} // namespace
