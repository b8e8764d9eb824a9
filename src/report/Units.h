// Units of the report engine. Forms are laid out in millimetres; pages are stored in tenths of a
// millimetre (integers), which are exact enough for print and keep the page models small and
// comparable in tests.
#pragma once

#include <cmath>
#include <cstdint>

namespace report {

using Unit = int32_t; // 0.1 mm

constexpr double kUnitsPerMm = 10.0;

inline Unit MmToUnits(double mm) {
    return static_cast<Unit>(std::lround(mm * kUnitsPerMm));
}
inline double UnitsToMm(Unit u) {
    return u / kUnitsPerMm;
}

// Band heights and positions of the older forms are given in screen pixels of the designer
// (96 per inch); Px converts them to millimetres.
constexpr double Px(double pixels) {
    return pixels * 25.4 / 96.0;
}

// Points (font sizes) to millimetres.
constexpr double PtToMm(double pt) {
    return pt * 25.4 / 72.0;
}

} // namespace report
