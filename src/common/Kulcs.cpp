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
int128 Kerekitve(int128 p, int128 q) {
    int128 h = p / q;
    const int128 m = p % q;
    if (2 * m >= q)
        ++h;
    else if (2 * m <= -q)
        --h;
    return h;
}

// The same, as a whole number of forints.
int64_t Hanyados(int128 p, int128 q) {
    const int128 h = Kerekitve(p, q);
    constexpr int128 kMax = INT64_MAX;
    if (h > kMax || h < -kMax - 1)
        throw OverflowError("a kulccsal számolt összeg a 64 bites tartományon kívül");
    return static_cast<int64_t>(h);
}

// p / q to a millionth, as a number (p / q a count of forints).
long double Milliomodra(int128 p, int128 q) {
    constexpr int128 kHatar = (static_cast<int128>(1) << 106); // x 10^6 stays within 128 bits
    if (p >= kHatar || p <= -kHatar)
        throw OverflowError("a kulccsal számolt összeg a tartományon kívül");
    return static_cast<long double>(Kerekitve(p * 1000000, q)) / kOsszegEgyseg;
}

int128 Tiz(int n) {
    int128 v = 1;
    while (n-- > 0)
        v *= 10;
    return v;
}

// amount x rate as the fraction p / q of two whole numbers: the amount as millionths of a forint, the
// rate as hundred-millionths (a percent as millionths).
struct Szorzat {
    int128 p, q;
};

Szorzat SzazalekSzorzat(long double osszeg, double szazalek) {
    const int128 a = Egeszre(osszeg, kOsszegEgyseg, "kulccsal szorzott összeg");
    const int128 k = Egeszre(szazalek, 1e6L, "százalék");
    return {a * k, Tiz(6 + 8)};
}

Szorzat KulcsSzorzat(long double osszeg, double kulcs) {
    const int128 a = Egeszre(osszeg, kOsszegEgyseg, "kulccsal szorzott összeg");
    const int128 k = Egeszre(kulcs, kKulcsEgyseg, "kulcs");
    return {a * k, Tiz(6 + 8)};
}

Szorzat AlapHanyados(long double osszeg, double kulcs) {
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
    return {p, k};
}

} // namespace

int64_t Arany(int64_t alap, int64_t szamlalo, int64_t nevezo) {
    return Hanyados(static_cast<int128>(alap) * szamlalo, nevezo);
}

int64_t Szazalek(long double osszeg, double szazalek) {
    const Szorzat s = SzazalekSzorzat(osszeg, szazalek);
    return Hanyados(s.p, s.q);
}

int64_t KulcsSzerint(long double osszeg, double kulcs) {
    const Szorzat s = KulcsSzorzat(osszeg, kulcs);
    return Hanyados(s.p, s.q);
}

int64_t KulcsbolAlap(long double osszeg, double kulcs) {
    const Szorzat s = AlapHanyados(osszeg, kulcs);
    return Hanyados(s.p, s.q);
}

long double SzazalekPontosan(long double osszeg, double szazalek) {
    const Szorzat s = SzazalekSzorzat(osszeg, szazalek);
    return Milliomodra(s.p, s.q);
}

long double KulcsSzerintPontosan(long double osszeg, double kulcs) {
    const Szorzat s = KulcsSzorzat(osszeg, kulcs);
    return Milliomodra(s.p, s.q);
}

long double KulcsbolAlapPontosan(long double osszeg, double kulcs) {
    const Szorzat s = AlapHanyados(osszeg, kulcs);
    return Milliomodra(s.p, s.q);
}

} // namespace common
