// The cash split of an amount into banknotes and coins: the payslip's denomination band and the
// cash denomination list of a payment place.
#pragma once

#include <array>
#include <cstdint>

namespace common {

// The denominations of the forint, largest first.
inline constexpr std::array<int32_t, 14> kCimletek = {20000, 10000, 5000, 2000, 1000, 500, 200,
                                                      100,   50,    20,   10,   5,    2,   1};

// How many of each denomination (in the order of kCimletek) make up the amount, taking as many of
// the largest as fit and going on with the rest: 38 505 is 1 × 20000, 10000, 5000, 2000, 1000, 500
// and 5. The division truncates towards zero, so a negative amount gives negative or zero counts
// (-7 is -1 × 5 and -1 × 2) and 0 gives all zeros.
std::array<int32_t, kCimletek.size()> CimletFelbontas(int32_t osszeg);

} // namespace common
