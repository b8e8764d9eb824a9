// A stored payment opened for the clerk: what its recalculation would move. The payment shows what was
// stored; the master data (a liability set or cleared, a relief given) and the month's other payments
// may have moved since, and the first recalculation, whatever the clerk changes, takes their figures.
// The clerk is told before he types anything: each item the program computes whose amount the data as
// they stand give otherwise, with both figures and the master-data field that gates it (the employee's,
// and the company's small business tax for the items it frees the company of).
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"

#include <string>

namespace payroll {

// The notice of the payment `tarolt`, as stored, opened over the context `k` (its stored shares set,
// SzamfejtesNyitasa): the payment calculated anew on a copy of both (the month's re-share, the store's,
// not run), and each code whose items the program computes (no recurring item's: those are named by
// TaroltMozdulasok; no amount the clerk typed) summing to another amount than stored, in code order:
// "342 jogcím (Egészségügyi szolgáltatási járulék): a tárolt 0 Ft helyett 6 930 Ft (6 930 Ft-tal több;
// a dolgozó törzsadataiban "…" most "Igen")". "" when nothing moves or the calculation fails (its
// recalculation tells why).
std::string SzamitottMozdulasUzenet(const Kornyezet& k, const TetelLista& tarolt);

} // namespace payroll
