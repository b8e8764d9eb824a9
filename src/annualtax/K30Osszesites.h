// The K30 run: the employer's annual certificate of income of the employees who file their own
// return (no declaration asking the employer to assess the tax). Each payroll item of the ranges adds
// to the cells its pay item code's key names (row JC_ADOELSOR and column JC_ADOELOSZ as stored,
// "7b"); then per employee the derived cells, the wage months, the tax credit's row and the periods
// in which wages were due (row 51).
//
// The keys are those of the certificate's layout ("1b" the wage, "82b" the tax advance) and are
// compared as exact texts: a code placed for the M30 in capitals ("1D") adds nothing here.
#pragma once

#include "annualtax/KOsszesites.h"

#include <string>
#include <vector>

namespace annualtax {

inline constexpr int kK30AdojovairasHatar = 108000; // row 49 holds the credit up to it, row 50 above
inline constexpr int kK30Idoszakok = 12;            // row 51: periods "a" to "l"
inline constexpr const char* kK30HozottTappenz = "820";

// One payroll item's effects by its key (K30Hozzarendel): O the amount, A the tax base.
void K30Hozzarendel(KSor& sor, const std::string& sorSzam, const std::string& oszlop,
                    const engine::Value& osszeg, const engine::Value& adoalap);

// Row 29: rows 16 to 28 together (B of every row, C of 20-26 and 28, D of 20-26). The run and the
// K30 editor's save share it.
void K30Sor29(KSor& sor);

// The absences of code "23" that break row 51's periods: absences that overlap or follow each other
// day by day are one, and one counts when it spans at least three calendar months on its own dates
// (15 January to 1 March does, to 28 February does not; 20 December to 28 February of the next year
// does), before anything is clipped to the year.
std::vector<KIdoszak> K30MegszakitoTavolletek(std::vector<KIdoszak> tavolletek);

// The run over the ranges (K30osszesit): the rows of the employee range rebuilt in one transaction.
// hozottTappenz: the brought-forward sick pay "820" counts too. Returns the notices (items without
// dates, amounts that cannot be placed), a line each.
std::vector<std::string> K30osszesit(data::TDM1& dm, const KTartomany& t, bool hozottTappenz, int ev);

} // namespace annualtax
