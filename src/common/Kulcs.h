// A rate applied to an amount and rounded to whole forints, halves away from zero: the one rounding
// of every rate of the year, in the payroll's items, the monthly return's cells and the annual forms.
//
// The rate is the decimal figure it is written as (14.5 %, 0.145), and so is the amount (to six
// decimals, which the forint amounts never pass): the product is worked out exactly and only then
// rounded, so a half forint falls where the written figures put it. A binary 0.145 lies just below
// 0.145, and 100 x 0.145 would give 14.499999... and round down; here it gives 15.
#pragma once

#include <cstdint>

namespace common {

// alap x szamlalo / nevezo, exactly: 16 % is (16, 100), "÷ 16 %" is (100, 16). nevezo must be
// positive. OverflowError when the product leaves 64 bits.
int64_t Arany(int64_t alap, int64_t szamlalo, int64_t nevezo);

// szazalek % of osszeg (szazalek 14.5 for 14.5 %, to six decimals).
int64_t Szazalek(long double osszeg, double szazalek);

// osszeg x kulcs, the rate a fraction (0.145 for 14.5 %, to eight decimals).
int64_t KulcsSzerint(long double osszeg, double kulcs);

// osszeg / kulcs: the base that a rate's amount was worked out from (the fraction as above).
// OverflowError when kulcs is 0.
int64_t KulcsbolAlap(long double osszeg, double kulcs);

// The same three exactly but not yet rounded to forints: the decimal result to a millionth of a
// forint, for a figure that is worked on or compared before it is rounded (the tax advance worked back
// into the base it stands for, a difference held against a tolerance). A half forint comes out as a
// half, which a binary number holds exactly, so the rounding at the end puts it where the written
// figures do; amount x 16 / 100 / 0.16 worked in binary lands a hair below it (2.32 / 0.16 gives
// 14.499999...).
long double SzazalekPontosan(long double osszeg, double szazalek);
long double KulcsSzerintPontosan(long double osszeg, double kulcs);
long double KulcsbolAlapPontosan(long double osszeg, double kulcs);

} // namespace common
