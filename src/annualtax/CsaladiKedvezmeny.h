// The family allowance as the annual certificates show it, one rule for the data sheet (610 B) and the
// M30 (21 B).
//
// The pay item "314A" carries the whole family allowance, also the part the employee took against
// his contributions once his tax ran out: that part is the contributions calculated ("700A", "706A",
// ... placed on the data sheet's row 900 column B) less those withheld ("300", "306", ... on 900 D).
// The certificates show the allowance as a reduction of the tax base, so the part already used is
// worked back to a tax base at the tax rate (÷ 16 %) and taken off; what is left is never below 0.
#pragma once

#include <cstdint>
#include <string>

namespace annualtax {

// One payroll item's share of the allowance used against contributions, by its data-sheet placement
// (row and column as stored; compared trimmed and in capitals): row "900" column "B" its amount,
// column "D" minus its amount, any other placement 0.
int64_t JarulekbolErvenyesitettResz(const std::string& adatlSor, const std::string& adatlOszlop,
                                    int64_t osszeg);

// The allowance as a tax base: kedvezmeny - round(jarulekbol / 16 %), at least 0. OverflowError beyond
// 32 bits.
int32_t CsaladiKedvezmenyAdoalap(int32_t kedvezmeny, int64_t jarulekbol);

} // namespace annualtax
