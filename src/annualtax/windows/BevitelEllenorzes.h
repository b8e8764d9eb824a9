// The check of what is typed into the annual editors' grids (M30, M29, the dependants, K30, K32)
// beyond the rule every grid cell follows: a number column's text is read whole against its field's
// declared rule by the cell itself (ui/Bevitel.h: "1e15" is no number, 3000000000 does not fit, a
// count is never negative), and a date column's text must be a day, so that a cell holds what the
// clerk typed or the clerk is told why not, naming the column, and the save stops with the text kept
// for the correction.
//
// The annual tables' cells are 32-bit whole numbers of forints (data/tables/Ado.cpp), and the
// printed forms give them no narrower width: an amount takes any whole number of 32 bits, below 0
// too (a correction, a difference the form works out, as on the monthly return's sheets); a count
// (a serial, a number of months) is declared with its field as whole numbers from 0.
#pragma once

#include "engine/Dataset.h"

namespace ui {
class DBEditGrid;
}

namespace annualtax {

// Gives every column of the grid that shows a date field of def its check; the refusal names the
// column by its title.
void BevitelEllenorzes(ui::DBEditGrid& racs, const engine::TableDef& def);

} // namespace annualtax
