// The totalling of the annual tax certificates (M30) of a range of employees from the year's payroll:
// each payroll item adds into the certificate cell its pay code names (JC_ADOELSOR row,
// JC_ADOELOSZ column, JC_ADOELKTG cost flag), the brought-forward mark is set, and the derived
// cells are computed (M30SorokSzamol).
#pragma once

#include <string>
#include <vector>

namespace data {
class TDM1;
}

namespace annualtax {

inline constexpr const char* kM30OsszesitesKesz = "Az összesítés befejeződött!";

// The ranges of the run (both ends included, compared as text): the employee numbers, and the
// workplace each payroll item was calculated at (SF_DGMHKOD).
struct M30Tartomany {
    std::string munkahelyTol, munkahelyIg, dolgozoTol, dolgozoIg;
};

struct M30OsszesitesEredmeny {
    int dolgozok = 0;               // the certificates built
    std::vector<std::string> hibak; // the items that could not be placed, each told once
};

// "A(z) 10000000001 törzsszámú dolgozónak a(z) 280 kódú jogcím Adóelsz. sor és Adóelsz. oszl. mezők
// értékeit ellenőrizze le!": an item whose pay code names a cell the certificate does not have.
std::string M30HibasJogcimUzenet(const std::string& torzsszam, const std::string& jckod);

// Rebuilds the company's M30 records of the employee range: the records of the range are deleted,
// and every employee with at least one item in the workplace range whose pay code has a row and a
// column, who is in the register and has not left before the year's last day, gets one record:
//   - an item adds its amount (SF_OSSZEG) into "M30_S" + row + column; a cost flag "C" (either
//     case) adds amount - tax base into the row's column C as well (after the main cell); a flag of
//     any other non-blank value adds nothing. An item whose cell is missing (or not a money cell)
//     adds nothing more and is reported; what it added before stays;
//   - M30_S0A "I" when the employee has any item coded "800" or above (brought forward from an
//     earlier employer), whatever its month, workplace or placement; else "N";
//   - the family allowance S21B, when placed, loses the part the employee used against his
//     contributions, as the data sheet's 610 B does (CsaladiKedvezmenyAdoalap over his items of the
//     workplace range by their data-sheet placement), once;
//   - the union fee S41B is taken off the wages S1D, once;
//   - M30SorokSzamol completes the record.
// All of it in one transaction: on any error (a sum that leaves the 32-bit cells, the store) the
// range's records stay as they were and the error is thrown on. ev: the program year.
M30OsszesitesEredmeny M30Osszesites(data::TDM1& dm, const M30Tartomany& t, int ev);

// The end of a run for the clerk: the items not placed, then "Az összesítés befejeződött!".
std::string M30OsszesitesUzenet(const M30OsszesitesEredmeny& e);

} // namespace annualtax
