// Serial numbering of the item list: 1..n without gaps, in the order of pay code, then
// recurring-item serial (the order the list takes once every serial is emptied).
#pragma once

#include "payroll/TetelLista.h"

namespace payroll {

// Empties every item's serial number.
void SorszamTorles(TetelLista& l);
// SorszamTorles, then numbers the items 1..n in list order.
void SorszamKiosztas(TetelLista& l);

} // namespace payroll
