// A rate applied to an amount and rounded to whole forints, halves away from zero, as every annual
// form reckons it: the 16 % tax of the M30, the M29 and the data sheet, the M29's credits, the family
// allowance worked back from the tax (÷ 16 %), and the K30's and K32's factors.
#pragma once

#include <cstdint>

namespace annualtax {

// alap × szamlalo / nevezo, exactly: 16 % is (16, 100), ÷ 16 % is (100, 16). A binary 0.16 or 0.3
// would put some halves on the wrong side (30 % of 5 is 1.5 and gives 2). nevezo must be positive.
int64_t Kulcs(int64_t alap, int64_t szamlalo, int64_t nevezo);

// A payroll amount (with decimals) times a factor stored as a double, in extended precision: the K30's
// and K32's factors as their certificates' program reckoned them, so 35 % of 10 lies just below 3.5
// and gives 3.
int64_t Kulcs(long double osszeg, double szorzo);

} // namespace annualtax
