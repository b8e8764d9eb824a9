// The employer's annual tax assessments (M29, kind "E") built from the annual tax certificates (M30)
// of the employees who asked the employer to assess their tax (NY_ONADOZO "N"), for a range of tax
// identifiers and a range of present workplaces (DG_MHKOD). One row per tax identifier: the
// certificates of two register numbers that share it are added into one. The run then recomputes
// and renumbers the whole table (M29Atszamol).
//
// The run replaces only what it writes: the "E" rows of the tax identifier range are deleted and
// rebuilt; the rows of the other kinds, entered by hand, stay. It is one transaction: an overflow
// (common::OverflowError) or any other error leaves the table as it was.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace data {
class TDM1;
}

namespace annualtax {

struct M29Tartomany {
    std::string mhTol, mhIg;   // workplace code from, to
    std::string adoTol, adoIg; // tax identifier from, to
};

// The M29 cells added from the M30 cells, in the order of the additions.
const std::vector<std::pair<const char*, const char*>>& M29M30Cellak();

// The "E" rows corrected by hand. The company's M29 has no spare field and keeps the layout of the
// older year folders, so the mark lives beside it: the tax identifiers of the corrected rows in the
// table "M29Kezi_<company>", made when the first correction is saved. A run over a tax identifier
// takes its mark away with the row it replaces.
std::string M29KeziJavitasTabla(data::TDM1& dm);
// Marks the "E" row of the tax identifier as corrected by hand.
void M29KeziJavitasJelol(data::TDM1& dm, const std::string& adoaz);
// The "E" rows of the tax identifier range that carry the mark (0 without the table).
int M29KeziJavitottSorok(data::TDM1& dm, const M29Tartomany& t);

// The run over the company's tables of dm (M30, Dolgozo, Nyilat, M29); the number of assessments
// written. The M29 table component, when open, is re-read.
int M29Osszesites(data::TDM1& dm, const M29Tartomany& t);

} // namespace annualtax
