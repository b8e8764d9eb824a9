// The return aid's sums and headcount as plain routines: the 22 lines of a sample payroll worked by
// hand, the 328 allowance per employee and month, the 16% and childcare lines (the rate applied to
// the total and rounded once), the rates it reads, and the
// headcount of a month and of the year with its line.
#include "summaries/BevalSeg.h"

#include "data/EvParameterek.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace summaries;

namespace {

engine::Date D(int y, int m, int d) {
    return engine::Date::FromYmd(y, m, d);
}

data::EvParameterek Parameterek(bool gyedKulcsok = true, bool ev = true) {
    data::EvParameterek p;
    if (ev)
        p.Beallit({"0", "04", "Paraméterek", "Tárgyév", "2015", {}});
    if (gyedKulcsok) {
        p.Beallit({"0", "17", "Paraméterek", "Nyugdíjjárulék", "", engine::Value(10.0)});
        p.Beallit({"0", "18", "Paraméterek", "Pótlás", "", engine::Value(0.5)});
    }
    return p;
}

std::vector<int64_t> Ertekek(const BevalSegOsszesito& o) {
    std::vector<int64_t> v;
    for (const BevalSegSor& s : o.Sorok())
        v.push_back(s.ertek);
    return v;
}

TEST(BevalSeg, TheTwentyTwoLinesOfASamplePayrollAsWorkedByHand) {
    const data::EvParameterek p = Parameterek();
    BevalSegOsszesito o(p);
    const std::string hazai = "10000000001", kulfoldi = "10000000002";
    for (auto [dg, honap, jc, osszeg] : std::vector<std::tuple<std::string, int, const char*, double>>{
             {hazai, 3, "320", 45000},    {hazai, 3, "321", 1000},     {hazai, 3, "334", 5000},
             {hazai, 3, "150", 10000},    {hazai, 3, "152", 100000},   {hazai, 3, "341", 2000},
             {hazai, 3, "304", 3000},     {hazai, 3, "330", 54000},    {hazai, 3, "328A", 5000},
             {hazai, 3, "328L", 3000},    {hazai, 3, "3281", 1000},    {hazai, 3, "300", 1500},
             {hazai, 3, "301", 18500},    {hazai, 3, "205", 50000},    {hazai, 3, "306", 8000},
             {hazai, 3, "307", 6000},     {hazai, 3, "339", 700},      {hazai, 3, "342", 7000},
             {hazai, 3, "326", 1200},     {hazai, 3, "351", 3000},     {hazai, 3, "281B", 1000},
             {hazai, 3, "334B", 2800},    {hazai, 3, "100", 300000},   {hazai, 3, "750", 200000},
             {hazai, 4, "328L", 2000}, // another month of the same employee: an allowance of its own
             {kulfoldi, 3, "152", 50000}, {kulfoldi, 3, "328A", 3000}, {kulfoldi, 3, "328L", 3000}})
        o.Hozzaad({dg, honap, jc, osszeg, dg == kulfoldi});
    const std::vector<int64_t> vart = {
        46000,  // 320 + 321
        5000,   // 334
        1600,   // 16% of the 150
        24000,  // 16% of both 152s
        16000,  // of the domestic one
        25600,  // 16% of the 150 and the 152s
        8000,   // of the foreign one
        2000,   // 341
        3000,   // 304
        54000,  // 330
        -11000, // March: 5000 + 1000 (A over L, with C); April: 2000; the other: 3000 (L on a tie)
        20000,  // 300 + 301
        5250,   // 50000 × (10 + 0,5) %
        14000,  // 306 + 307
        8000,   // 306
        6000,   // 307
        700,    // 339
        7000,   // 342
        1200,   // 326
        3000,   // 351
        1000,   // 281B
        2800};  // 334B
    EXPECT_EQ(Ertekek(o), vart);
    EXPECT_STREQ(o.Sorok()[10].felirat, "SZHA kedvezmények :");
    EXPECT_STREQ(o.Sorok()[21].felirat, "BKJ EHO kedv. 14% :");
}

TEST(BevalSeg, TheAllowanceCountsEachEmployeeAndMonthOnItsOwn) {
    struct Eset {
        std::vector<std::pair<const char*, double>> tetelek;
        double vart;
    };
    for (const Eset& e : std::vector<Eset>{
             {{{"328A", 5000}, {"328L", 3000}, {"3281", 1000}}, -6000},
             {{{"328A", 3000}, {"328L", 3000}}, -3000}, // a tie takes B
             {{{"328B", 1000}, {"328R", 4000}, {"328X", 500}}, -4500},
             {{{"328Q", 1000}, {"328a", 1000}}, 0}, // no group
         }) {
        const data::EvParameterek p;
        BevalSegOsszesito o(p);
        for (auto [jc, osszeg] : e.tetelek)
            o.Hozzaad({"10000000001", 3, jc, osszeg, false});
        EXPECT_EQ(o.Kod328Osszegez(), e.vart);
        EXPECT_EQ(o.Sorok()[10].ertek, e.vart);
    }
    // A in one month and B in another are two allowances, not one comparison.
    const data::EvParameterek p;
    BevalSegOsszesito o(p);
    o.Hozzaad({"10000000001", 3, "328A", 5000, false});
    o.Hozzaad({"10000000001", 4, "328L", 3000, false});
    EXPECT_EQ(o.Kod328Osszegez(), -8000);
}

TEST(BevalSeg, SixteenPercentLinesAreRoundedOnlyAsTotals) {
    const data::EvParameterek p;
    BevalSegOsszesito o(p);
    // 16% of 3,125 is 0,5 each: the three add up to 1,5 before the total is rounded to 2.
    for (int i = 0; i < 3; ++i)
        o.Hozzaad({"10000000001", 3, "150", 3.125, false});
    EXPECT_EQ(o.Sorok()[2].ertek, 2);
    EXPECT_EQ(o.Sorok()[5].ertek, 2);
    // A 152 of 100000 for a domestic employee: rows 4, 5 and 6, not 7.
    BevalSegOsszesito h(p);
    h.Hozzaad({"10000000001", 3, "152", 100000, false});
    const auto s = Ertekek(h);
    EXPECT_EQ((std::vector<int64_t>{s[3], s[4], s[5], s[6]}), (std::vector<int64_t>{16000, 16000, 16000, 0}));
}

TEST(BevalSeg, TheChildcarePensionLineIsTheRateOfTheTotalRoundedOnce) {
    // Two childcare items of one month at 10 %: 6 295 x 10 % = 629.5, which rounds to 630. The two
    // products summed in binary (514.4 + 115.1) came to 629.49999... and printed 629.
    data::EvParameterek p;
    p.Beallit({"0", "17", "Paraméterek", "Nyugdíjjárulék", "", engine::Value(10.0)});
    p.Beallit({"0", "18", "Paraméterek", "Pótlás", "", engine::Value(0.0)});
    BevalSegOsszesito o(p);
    o.Hozzaad({"10000000001", 3, "205", 5144, false});
    o.Hozzaad({"10000000002", 3, "210", 1151, false});
    EXPECT_EQ(o.Sorok()[12].ertek, 630);
}

TEST(BevalSeg, WithoutItemsEveryLinePrintsZero) {
    const data::EvParameterek p;
    BevalSegOsszesito o(p);
    EXPECT_EQ(Ertekek(o), std::vector<int64_t>(kBevalSegSorok, 0));
}

TEST(BevalSeg, ThePensionRatesAreReadOnlyForAChildcareItem) {
    const data::EvParameterek nincs = Parameterek(false);
    BevalSegOsszesito o(nincs);
    o.Hozzaad({"10000000001", 3, "100", 100000, false}); // no rate needed
    EXPECT_EQ(o.Sorok()[12].ertek, 0);
    EXPECT_THROW(o.Hozzaad({"10000000001", 3, "210", 40000, false}), data::ParameterHiba);

    const data::EvParameterek p = Parameterek();
    BevalSegOsszesito g(p);
    g.Hozzaad({"10000000001", 3, "210", 40000, false});
    EXPECT_EQ(g.Sorok()[12].ertek, 4200);
}

TEST(BevalSeg, TheReturnPeriodIsTheYearTextAndTheFromMonth) {
    EXPECT_EQ(BevallasiIdoszak(Parameterek(), 3), "2015/3");
    EXPECT_EQ(BevallasiIdoszak(Parameterek(), 12), "2015/12");
    EXPECT_EQ(BevallasiIdoszak(Parameterek(true, false), 3), "");
}

TEST(BevalSeg, TheHeadcountCountsTheDaysOfEmploymentInThePeriod) {
    struct Eset {
        const char* mi;
        AllomanyiDolgozo d;
        int honap; // 0: the year
        long double vart;
    };
    const std::optional<engine::Date> nincs;
    for (const Eset& e : std::vector<Eset>{
             {"whole month", {nincs, nincs, 40}, 3, 1},
             {"20 hours from the 11th of a 30-day month",
              {D(2015, 4, 11), nincs, 20},
              4,
              20.0L * (20.0L / 30) / 40},
             {"left on the 15th of a 31-day month", {D(2010, 1, 1), D(2015, 3, 15), 40}, 3, 15.0L / 31},
             {"in and out in the month", {D(2015, 3, 10), D(2015, 3, 19), 40}, 3, 10.0L / 31},
             {"February of 2015", {D(2015, 2, 15), nincs, 40}, 2, 14.0L / 28},
             {"left in 2014", {D(2010, 1, 1), D(2014, 12, 31), 40}, 3, 0},
             {"left in an earlier month", {D(2010, 1, 1), D(2015, 2, 28), 40}, 3, 0},
             {"entered after the month", {D(2015, 4, 1), nincs, 40}, 3, 0},
             {"exit before entry", {D(2015, 3, 20), D(2015, 3, 10), 40}, 3, 0},
             {"year: from 1 July", {D(2015, 7, 1), nincs, 40}, 0, (365.0L - 181) / 365},
             {"year: until 30 June", {D(2000, 5, 5), D(2015, 6, 30), 40}, 0, 181.0L / 365},
             {"year: left in 2014", {D(2010, 1, 1), D(2014, 6, 30), 40}, 0, 0},
             {"year: exit before entry", {D(2015, 9, 1), D(2015, 8, 1), 40}, 0, 0},
             {"year: whole", {nincs, nincs, 30}, 0, 0.75},
         }) {
        const long double l = e.honap ? HaviAllomanyiLetszam({e.d}, e.honap) : EvesAllomanyiLetszam({e.d});
        EXPECT_NEAR(static_cast<double>(l), static_cast<double>(e.vart), 1e-12) << e.mi;
    }
    // Employees add up.
    EXPECT_NEAR(
        static_cast<double>(HaviAllomanyiLetszam({{nincs, nincs, 40}, {D(2015, 3, 17), nincs, 40}}, 3)),
        1 + 15.0 / 31, 1e-12);
    EXPECT_EQ(HonapNapjai(2), 28);
    EXPECT_EQ(HonapNapjai(4), 30);
    EXPECT_EQ(HonapNapjai(12), 31);
    EXPECT_EQ(EvNapjai(), 365);
}

TEST(BevalSeg, TheHeadcountLineFollowsTheMonthRange) {
    const long double egyHarmad = 20.0L * (20.0L / 30) / 40;
    EXPECT_EQ(LetszamSor(1, 12, 184.0L / 365),
              (std::pair<std::string, std::string>{"Éves statisztikai állományi létszám:", "      0,50"}));
    EXPECT_EQ(LetszamSor(3, 3, egyHarmad),
              (std::pair<std::string, std::string>{"Statisztikai állományi létszám:", "      0,33"}));
    EXPECT_EQ(LetszamSor(3, 5, 12.5L), (std::pair<std::string, std::string>{}));
    EXPECT_EQ(LetszamSor(3, 3, 1234.567L).second, "   1234,57");
}

} // namespace
