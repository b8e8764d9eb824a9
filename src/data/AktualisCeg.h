// The current company and user as every window, list and file reads them: one context, kept by the
// data module, never a window's label. The company switch sets the company's code once the
// company's tables carry its name and clears it when a switch fails.
#pragma once

#include "data/EvParameterek.h"

#include <string>

namespace data {

// CG_KOD of the current company ("001"); empty without a company or without the data module.
std::string AktualisCegKod();
// CG_NEV of the current company ("" when Cegek is closed or holds no such company). Leaves
// TableCegek on that company, as the report headers expect.
std::string AktualisCegNev();
// A field of the current company's Cegek row as text ("CG_RNEV", the short name the payslip
// prints; "CG_ADOSZAM"); "" when Cegek is closed or holds no such company. Leaves TableCegek on
// that company.
std::string AktualisCegAdat(const std::string& mezo);
// The user name: the value set's parameter "0"/"02" (EK_ERTEKCHAR) of the value-set table the data
// module names at that moment (the current company's copy), read as stored whether the table is open
// or not; "" when the module names none (before a company is chosen). ParameterHiba when the row is
// missing.
std::string FelhasznaloNev();

// The current company's value sets, read once through the year parameter reader: the table that the
// data module's value-set table names at that moment (the current company's copy, or the template
// before a company is chosen). An empty reader (every read "missing") when the module has no
// database or names no table; engine errors go to the caller.
EvParameterek AktualisEvParameterek();

} // namespace data
