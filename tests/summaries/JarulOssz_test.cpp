// The contribution totals' figures as plain routines: the columns an item feeds, the 328 allowance
// column, rounding each employee before totalling, and totals that leave 32 bits.
#include "summaries/JarulOssz.h"

#include "common/Errors.h"

#include <gtest/gtest.h>

using namespace summaries;

namespace {

int Oszlop(const char* felirat) {
    for (int i = 0; i < kJarulOszlopok; ++i)
        if (std::string(kJarulOszlopokLeirasa[i].felirat) == felirat)
            return i;
    ADD_FAILURE() << felirat;
    return 0;
}

TEST(JarulOssz, EachItemFeedsTheColumnsOfItsCode) {
    JarulOsszDolgozo d;
    struct Tetel {
        const char* jc;
        double osszeg, alap;
    };
    for (const Tetel& t : std::vector<Tetel>{{"320", 30000, 0},
                                             {"321", 1000, 0},
                                             {"300", 18000, 180000},
                                             {"301", 500, 5000},
                                             {"306", 7000, 100000},
                                             {"307", 3000, 100000},
                                             {"304", 1500, 100000},
                                             {"330", 27000, 100000},
                                             {"339", 900, 10000},
                                             {"334", 3200, 20000},
                                             {"334B", 1400, 10000},
                                             {"351", 1500, 100000},
                                             {"342", 7050, 0},
                                             {"281B", 1000, 0},
                                             {"100", 200000, 0},
                                             {"750", 150000, 0}})
        d.Hozzaad(t.jc, t.osszeg, t.alap);
    const JarulOsszSor s = d.Kerekitve();
    auto par = [&](const char* o) { return std::pair{s.alap[Oszlop(o)], s.osszeg[Oszlop(o)]}; };
    EXPECT_EQ(par("SZJA"), (std::pair<int64_t, int64_t>{0, 31000})); // no base column
    EXPECT_EQ(par("NYJ"), (std::pair<int64_t, int64_t>{185000, 18500}));
    EXPECT_EQ(par("EBJ term"), (std::pair<int64_t, int64_t>{100000, 7000}));
    EXPECT_EQ(par("EBJ pénz"), (std::pair<int64_t, int64_t>{100000, 3000}));
    EXPECT_EQ(par("MPJ dolg."), (std::pair<int64_t, int64_t>{100000, 1500}));
    EXPECT_EQ(par("SZHA"), (std::pair<int64_t, int64_t>{100000, 27000}));
    EXPECT_EQ(par("Kor.biz.jár."), (std::pair<int64_t, int64_t>{10000, 900}));
    EXPECT_EQ(par("BKJ adó"), (std::pair<int64_t, int64_t>{20000, 3200}));
    EXPECT_EQ(par("EHO 14%"), (std::pair<int64_t, int64_t>{10000, 1400}));
    EXPECT_EQ(par("Szakkép."), (std::pair<int64_t, int64_t>{100000, 1500}));
    EXPECT_EQ(par("EÜ szolg.jár."), (std::pair<int64_t, int64_t>{0, 7050}));
    EXPECT_EQ(par("SZHA kedv."), (std::pair<int64_t, int64_t>{0, 0}));
    EXPECT_EQ(par("EFO közteher"), (std::pair<int64_t, int64_t>{0, 1000}));
}

TEST(JarulOssz, TheAllowanceColumnTakesOffTheLargerGroupAndC) {
    struct Eset {
        std::vector<std::pair<const char*, double>> tetelek;
        int64_t vart;
    };
    for (const Eset& e : std::vector<Eset>{{{{"328A", 5000}, {"328L", 3000}, {"3281", 1000}}, -6000},
                                           {{{"328A", 3000}, {"328M", 3000}, {"328E", 200}}, -3200}, // tie: L
                                           {{{"328A", 1000}, {"328P", 4000}}, -4000},
                                           {{{"328C", 0.4}, {"328D", 0.2}}, -1}}) {
        JarulOsszDolgozo d;
        for (auto [jc, osszeg] : e.tetelek)
            d.Hozzaad(jc, osszeg, 1000); // an allowance has no base
        const JarulOsszSor s = d.Kerekitve();
        EXPECT_EQ(s.osszeg[kKod328Oszlop], e.vart);
        EXPECT_EQ(s.alap[kKod328Oszlop], 0);
    }
}

TEST(JarulOssz, EachEmployeeIsRoundedBeforeTheTotals) {
    JarulOsszOsszeg osszesen;
    for (int i = 0; i < 2; ++i) {
        JarulOsszDolgozo d;
        d.Hozzaad("330", 0.5, 1.5);
        osszesen.Hozzaad(d.Kerekitve());
    }
    EXPECT_EQ(osszesen.osszeg[Oszlop("SZHA")], 2); // not 1
    EXPECT_EQ(osszesen.alap[Oszlop("SZHA")], 4);   // not 3
    JarulOsszDolgozo negativ;
    negativ.Hozzaad("320", -2.5, 0);
    EXPECT_EQ(negativ.Kerekitve().osszeg[Oszlop("SZJA")], -3); // halves away from zero
}

TEST(JarulOssz, ATotalThatLeavesThirtyTwoBitsAbandonsTheList) {
    JarulOsszOsszeg osszesen;
    JarulOsszDolgozo d;
    d.Hozzaad("330", 2000000000, 0);
    osszesen.Hozzaad(d.Kerekitve());
    EXPECT_THROW(osszesen.Hozzaad(d.Kerekitve()), common::CheckedArithmeticError);
    JarulOsszDolgozo nagy;
    nagy.Hozzaad("320", 3e9, 0); // one employee's figure beyond 32 bits
    JarulOsszOsszeg masik;
    EXPECT_THROW(masik.Hozzaad(nagy.Kerekitve()), common::CheckedArithmeticError);
}

} // namespace
