// The working-time allowance after the birth or adoption of a child: the payroll stores it as items
// of pay item code "108" (the days in SF_NAP), and the employer's contribution on it as items "390"
// of the same payment. The certificate counts one employee's allowance days of the year; the summary
// prints, for each employee and payment date with an allowance item, the base and the amount of that
// payment's "390" items.
#pragma once

#include "engine/Dataset.h"

#include <cstdint>
#include <string>

namespace documents {

inline constexpr const char* kMunkaidoKedvezmenyJogcim = "108";
inline constexpr const char* kKedvezmenyJarulekJogcim = "390";

// The certificate's items: every "108" item of the employee ":torzsszam", whatever the month, in
// the payroll table's key order.
std::string MunkaidoKedvezmenyTetelei(const std::string& szamfejtTabla);

// The days of the rows (SF_NAP), walked from the first row to the end: unsigned 16-bit, as the
// certificate keeps them; a sum outside 0..65535 raises common::OverflowError.
uint16_t KedvezmenyesNapok(engine::DataSet& tetelek);

// The summary's payments: one row per employee and payment date (SF_DGTORZSSZAM, SF_KIFIZDAT) with a
// "108" item in a month from ":honapTol" to ":honapIg" (integers), in employee and date order.
std::string KedvezmenyesKifizetesek(const std::string& szamfejtTabla);

// Every item of one payment (":SF_DGTORZSSZAM", ":SF_KIFIZDAT"), whatever its month, in the payroll
// table's key order.
std::string KifizetesTetelei(const std::string& szamfejtTabla);

// The base (SF_JARALAP) and the amount (SF_OSSZEG) of the "390" items among the rows, summed in
// double precision from the first row to the end; the rows are left on their first row again.
struct KedvezmenyJarulek {
    double alap = 0;
    double osszeg = 0;
};
KedvezmenyJarulek KedvezmenyJarulekOsszeg(engine::DataSet& tetelek);

} // namespace documents
