// The entrepreneur member (DG_ALKMIN "6", DG_BERFORM "0"): the employee whose contributions are due on
// at least a monthly minimum base. The minimum is the contribution steps' (VallalkozoiMinimumAlap and
// HaviVallalkozoiAlap, Jarulekok.h), charged once over the month's payments; an item entered by hand
// carries its own base (TetelBevitel.h).
#pragma once

#include "payroll/Kornyezet.h"

namespace payroll {

// The employee is an entrepreneur member.
bool VallalkozoTag(const Kornyezet& k);

} // namespace payroll
