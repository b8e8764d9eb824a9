#include "documents/Kod328.h"

#include "common/Errors.h"

#include <algorithm>
#include <array>

namespace documents {

namespace {

constexpr std::array<std::string_view, 4> kA = {"328A", "328B", "328C", "328D"};
constexpr std::array<std::string_view, 4> kB = {"328L", "328M", "328P", "328R"};
constexpr std::array<std::string_view, 18> kC = {"328E", "328F", "328G", "328H", "328I", "328J",
                                                 "328K", "328O", "328N", "328S", "328T", "328U",
                                                 "328V", "328W", "328X", "328Y", "3281", "3282"};

template <size_t N> bool Benne(const std::array<std::string_view, N>& lista, std::string_view kod) {
    return std::find(lista.begin(), lista.end(), kod) != lista.end();
}

} // namespace

Kod328Csoport Kod328CsoportOf(std::string_view jcKod) {
    if (Benne(kA, jcKod))
        return Kod328Csoport::A;
    if (Benne(kB, jcKod))
        return Kod328Csoport::B;
    if (Benne(kC, jcKod))
        return Kod328Csoport::C;
    return Kod328Csoport::Nincs;
}

namespace {

// A and B are claimed one instead of the other; a group the period has nothing of does not compete, so
// that a payment giving a relief back (a negative sum) carries it rather than an empty 0.
template <typename T> T Nagyobb(T a, T b) {
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    return a > b ? a : b;
}

} // namespace

double Kod328Kedvezmeny(double a, double b, double c) {
    return Nagyobb(a, b) + c;
}

int32_t Kod328Kedvezmeny(int32_t a, int32_t b, int32_t c) {
    return common::CheckedAdd(Nagyobb(a, b), c);
}

void Kod328Osszeg::Hozzaad(std::string_view jcKod, double osszeg) {
    switch (Kod328CsoportOf(jcKod)) {
    case Kod328Csoport::A:
        a += osszeg;
        break;
    case Kod328Csoport::B:
        b += osszeg;
        break;
    case Kod328Csoport::C:
        c += osszeg;
        break;
    case Kod328Csoport::Nincs:
        break;
    }
}

} // namespace documents
