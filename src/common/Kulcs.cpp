#include "common/Kulcs.h"

#include "common/Errors.h"

#include <cmath>

namespace common {

namespace {

using int128 = __int128;

// An amount as millionths of a forint, a rate as hundred-millionths (a percent as millionths).
constexpr long double kOsszegEgyseg = 1e6L;
constexpr long double kKulcsEgyseg = 1e8L;

int128 Egeszre(long double x, long double egyseg, const char* mi) {
    const long double y = std::round(x * egyseg);
    // 2^62: far beyond any amount or rate, and the products of two such stay within 128 bits.
    constexpr long double kHatar = 4611686018427387904.0L;
    if (!std::isfinite(y) || std::fabs(y) >= kHatar)
        throw OverflowError(mi);
    return static_cast<int128>(static_cast<int64_t>(y));
}

// p / q rounded to a whole number, halves away from zero; q > 0.
int64_t Hanyados(int128 p, int128 q) {
    int128 h = p / q;
    const int128 m = p % q;
    if (2 * m >= q)
        ++h;
    else if (2 * m <= -q)
        --h;
    constexpr int128 kMax = INT64_MAX;
    if (h > kMax || h < -kMax - 1)
        throw OverflowError("a kulccsal számolt összeg a 64 bites tartományon kívül");
    return static_cast<int64_t>(h);
}

int128 Tiz(int n) {
    int128 v = 1;
    while (n-- > 0)
        v *= 10;
    return v;
}

} // namespace

int64_t Arany(int64_t alap, int64_t szamlalo, int64_t nevezo) {
    return Hanyados(static_cast<int128>(alap) * szamlalo, nevezo);
}

int64_t Szazalek(long double osszeg, double szazalek) {
    // A percent as millionths is the fraction as hundred-millionths.
    const int128 a = Egeszre(osszeg, kOsszegEgyseg, "kulccsal szorzott összeg");
    const int128 k = Egeszre(szazalek, 1e6L, "százalék");
    return Hanyados(a * k, Tiz(6 + 8));
}

int64_t KulcsSzerint(long double osszeg, double kulcs) {
    const int128 a = Egeszre(osszeg, kOsszegEgyseg, "kulccsal szorzott összeg");
    const int128 k = Egeszre(kulcs, kKulcsEgyseg, "kulcs");
    return Hanyados(a * k, Tiz(6 + 8));
}

int64_t KulcsbolAlap(long double osszeg, double kulcs) {
    const int128 a = Egeszre(osszeg, kOsszegEgyseg, "kulcsból visszaszámolt összeg");
    int128 k = Egeszre(kulcs, kKulcsEgyseg, "kulcs");
    if (k == 0)
        throw OverflowError("nulla kulccsal osztás");
    // (a / 10^6) / (k / 10^8) = a x 100 / k; the sign goes to the dividend.
    int128 p = a * 100;
    if (k < 0) {
        k = -k;
        p = -p;
    }
    return Hanyados(p, k);
}

} // namespace common
