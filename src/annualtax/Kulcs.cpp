#include "annualtax/Kulcs.h"

#include "common/SegedUnit.h"

namespace annualtax {

int64_t Kulcs(int64_t alap, int64_t szamlalo, int64_t nevezo) {
    const int64_t p = alap * szamlalo;
    int64_t q = p / nevezo;
    const int64_t r = p % nevezo;
    // Halves away from zero: a remainder of at least half the divisor moves one further out.
    if (2 * r >= nevezo)
        ++q;
    else if (2 * r <= -nevezo)
        --q;
    return q;
}

int64_t Kulcs(long double osszeg, double szorzo) {
    return common::Kerekit(osszeg * static_cast<long double>(szorzo));
}

} // namespace annualtax
