// The generic placement of a payroll item on the employee sheets: the amount goes into the cell its
// pay item code names (JC_HAVIBEVSOR and JC_HAVIBEVOSZL, "S" + row + column), and for the cells that
// have one, the item's tax or contribution base into the companion cell first.
#pragma once

#include "monthlydecl/MabLapok.h"
#include "monthlydecl/MabTetel.h"

#include <string>

namespace monthlydecl {

// "S361B" for row 361 and column "b"; empty when the item names no cell (row or column empty).
std::string AltalanosCella(const MabTetel& t);

// Places the item. ujLap is the group's new-page flag: while it is raised, amounts of sheets 08 and
// 09 go to the first page whose cell is still empty. A cell no sheet has is left out in silence.
// Returns whether the amount reached the item's own cell (the companion cell's base alone does not
// place it).
bool AltalanosSzabaly(MabLapok& lapok, const MabTetel& t, bool ujLap);

} // namespace monthlydecl
