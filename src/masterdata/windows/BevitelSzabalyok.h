// The rules of the typed fields given to the window kit: every data-bound edit and grid cell of the
// program reads a number against masterdata's range table (ErtekHatarok.h), checks an account
// number (common/Bankszamla.h) and the employee's fields of their own ranges (DolgozoSzabalyok.h)
// before anything is written. The program installs them at start.
#pragma once

namespace masterdata {

void BevitelSzabalyokTelepit();

} // namespace masterdata
