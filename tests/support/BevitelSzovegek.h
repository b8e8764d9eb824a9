// The texts of the sweep over every typed field and grid cell: a number too large for its field, an
// exponent, a letter among the digits, a large negative number, a decimal comma, a day that does not
// exist, a code that does not exist, and the texts clerks typed into the grids' cells (a code with a
// letter, an exponent, a negative code, letters alone, Arabic-Indic digits).
#pragma once

namespace testsupport {

inline const char* const kSopresSzovegek[] = {"3000000000", "1e15", "12a45", "-900000", "12,5", "2015.02.30",
                                              "XQ9",        "12a",  "1e1",   "-90",     "abc",  "١٢"};

} // namespace testsupport
