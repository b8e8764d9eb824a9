// The employee's contribution days in the payroll month on a 30-day basis, 0..30: the days of the
// month in employment (Kornyezet::MunkaviszonyNapjai; none in a month before the entry or after the
// leaving), less the days of the items whose insured-period code is above "00", of this payment and
// of the month's other payments (k.osszesen.OsszHaviJarulekNap); a whole month counts 30. The minimum
// contribution bases, the pension items and the tax advance's minimum-wage test read it.
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"

namespace payroll {

int JarulekNapok(const Kornyezet& k, const TetelLista& l);

} // namespace payroll
