// The checks an imported row passes before it is stored beyond its fields' own rules: what the
// source's text may hold, and the order of an employee's dates. A row that fails one is not
// stored (never cut, cleaned or reshaped) and is reported by its key and field. Plain C++.
#pragma once

#include "engine/Dataset.h"

#include <string>
#include <string_view>
#include <vector>

namespace masterdata::import {

// What is wrong with a source text (UTF-8, as read) for a target text field of meret characters
// (0: no limit); "" when nothing:
//   - longer than the field: it would have to be cut;
//   - a control character (a byte below 0x20, or 0x7F): a damaged or binary field;
//   - a character that no name, address or code holds (a box-drawing character, a sign such as
//     "˘", "§", "÷", "‚", a no-break space; letters, dashes and „” quotes are fine): the file's code
//     page does not match its letters, e.g. a Windows-1250 text in a file marked code page 852.
std::string SzovegHiba(std::string_view szoveg, int meret);

// A value of any field (its range, digits, identifier and account check) is checked by the rule
// declared with the field (masterdata::BehozottHiba), the one its windows and grids follow.

// A reason for one field of a row.
struct MezoHiba {
    std::string mezo;
    std::string ok;
};
// The order of an employee's dates (the current record of a dataset with the employee fields):
// a leaving date before the entry date, a birth date after it.
std::vector<MezoHiba> DatumSorrendHibak(const engine::DataSet& dolgozo);

} // namespace masterdata::import
