// The check of what is typed into the annual editors' grids (M30, M29, the dependants, K30, K32):
// a number column's text is read whole by masterdata::SzamOlvasas before it reaches its cell, and a
// date column's text must be a day, so that a cell holds what the clerk typed or the clerk is told
// why not, naming the column ("1e15" is no number, 3000000000 does not fit, a count is never
// negative, 2015.02.30 is no day), and the save stops with the text kept for the correction.
//
// The annual tables' cells are 32-bit whole numbers of forints (data/tables/Ado.cpp), and the
// printed forms give them no narrower width: an amount takes any whole number of 32 bits, below 0
// too (a correction, a difference the form works out, as on the monthly return's sheets); a count
// (a serial, a number of months) takes whole numbers from 0.
#pragma once

#include "engine/Dataset.h"
#include "masterdata/ErtekHatarok.h"

#include <initializer_list>
#include <string_view>

namespace ui {
class DBEditGrid;
}

namespace annualtax {

// The range of a number field of an annual table: a count from 0, an amount either side of 0.
masterdata::ErtekHatar AdoSzamHatar(const engine::FieldDef& f, bool darab);

// Gives every column of the grid that shows a number or a date field of def its check; the refusal
// names the column by its title. darabok: the fields that hold counts.
void BevitelEllenorzes(ui::DBEditGrid& racs, const engine::TableDef& def,
                       std::initializer_list<std::string_view> darabok = {});

} // namespace annualtax
