// The leave-limit check at the end of every calculation: warns when the leave or sick-leave days of the
// year, this payroll included, exceed the employee's limits. It changes nothing in the payroll.
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"

#include <string>
#include <vector>

namespace payroll {

// Adds the warnings to k.figyelmeztetesek (leave first, then sick leave) and returns them. A row of `l`
// whose days or hours are below 0, or a deduction's (types "3", "4") whose amount is, stored past the
// entry dialog by an earlier build, which refuses them now, is named with its figure in a warning of its
// own, before them, and its days take no leave; the row is left as it is.
// Reads k.osszesen, so OsszesenSzamol must have run in this calculation.
std::vector<std::string> SzabadsagKeretEllenoriz(Kornyezet& k, const TetelLista& l);

} // namespace payroll
