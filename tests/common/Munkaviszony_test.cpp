// The days of a year an employment covers: the one rule of the yearly certificates (K30, K32), the
// pension record sheet and NYENYI.
#include "common/Munkaviszony.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using Nap = std::optional<engine::Date>;

Nap D(int y, int m, int d) {
    return engine::Date::FromYmd(y, m, d);
}

TEST(Munkaviszony, TheDaysOfTheYearAnEmploymentCovers) {
    struct Eset {
        const char* mi;
        Nap belepes, kilepes;
        std::optional<std::pair<Nap, Nap>> vart;
    };
    const std::vector<Eset> esetek = {
        {"no dates: the whole year", {}, {}, std::pair{D(2015, 1, 1), D(2015, 12, 31)}},
        {"entry and leaving inside", D(2015, 3, 1), D(2015, 6, 15), std::pair{D(2015, 3, 1), D(2015, 6, 15)}},
        {"entry before, leaving after", D(2014, 6, 1), D(2016, 2, 1),
         std::pair{D(2015, 1, 1), D(2015, 12, 31)}},
        {"one day: left on the first", D(2010, 1, 1), D(2015, 1, 1), std::pair{D(2015, 1, 1), D(2015, 1, 1)}},
        {"one day: entered on the last", D(2015, 12, 31), {}, std::pair{D(2015, 12, 31), D(2015, 12, 31)}},
        {"left the year before", D(2014, 6, 1), D(2014, 12, 15), std::nullopt},
        {"left on the eve of the year", {}, D(2014, 12, 31), std::nullopt},
        {"enters the year after", D(2016, 1, 1), {}, std::nullopt},
        {"leaving before entry", D(2015, 5, 1), D(2015, 4, 30), std::nullopt},
    };
    for (const Eset& e : esetek) {
        const auto r = common::MunkaviszonyAzEvben(e.belepes, e.kilepes, 2015);
        ASSERT_EQ(r.has_value(), e.vart.has_value()) << e.mi;
        if (r) {
            EXPECT_EQ(r->first, *e.vart->first) << e.mi;
            EXPECT_EQ(r->second, *e.vart->second) << e.mi;
        }
    }
    // The register's values: an empty one is no date.
    EXPECT_FALSE(common::MunkaviszonyAzEvben(engine::Value(), engine::Value(*D(2014, 12, 15)), 2015));
    EXPECT_EQ(common::MunkaviszonyAzEvben(engine::Value(), engine::Value(), 2016)->second, *D(2016, 12, 31));
}

} // namespace
