// The K32 run: the employer's annual certificate of an employee's contributions, for every employee
// of the ranges whose kind of employment is not "8", from every pay item below "800": the income
// liable to contributions, the days of absence, the pension contribution's upper limit, the first
// insured period's bases and contributions, the child-care allowance's pension contribution, the code
// of a contribution not paid and up to ten periods free of contribution.
//
// The rates and the daily limit are those of the certificate's layout, kept as the form has them.
#pragma once

#include "annualtax/KOsszesites.h"

#include <string>
#include <vector>

namespace annualtax {

inline constexpr int kK32FelsoHatarNapok = 366; // the limit counts 366 days in every year
inline constexpr int kK32NapiFelsoHatar = 14500;
inline constexpr double kK32GyedJarulekTag = 0.015; // child-care pension contribution, fund member
inline constexpr double kK32GyedJarulek = 0.085;    // and not a member
inline constexpr double kK32EllenorzesTag = 0.005;  // the "4" test: a fund member's rate
inline constexpr double kK32Ellenorzes = 0.085;     // and a non-member's
inline constexpr int kK32Elteres = 20;              // a difference above it gives "4"
inline constexpr int kK32Kiesesek = 10;

// The employee's data the rules read.
struct K32Dolgozo {
    engine::Value belepes, kilepes;
    std::string mnyp, nyugdijas, nyugjar;
};

// One payroll item's rules (K32Hozzarendel). napok: days of the item inside the year and the
// employment (an item without both dates counts none).
void K32Hozzarendel(KSor& sor, const std::string& jcKod, const std::string& nyjKot, const std::string& ebjKot,
                    const std::string& jarulKod, const std::string& nyugdijas, const engine::Value& osszeg,
                    const engine::Value& jarulekalap, int napok);

// Whether the employee's payments belong on the year's certificate: only when the employment has a
// day in the year ev. Every cell of the year follows it (K32Utolagos), and so do the insured period
// and the absences (K32osszesit).
bool K32Targyevi(const K32Dolgozo& d, int ev);

// The notice that names an employee whose payments stay off the year's certificate, with what they
// came to (the row's cells before the post-pass), for the clerk to enter where they belong.
std::string K32NemTargyeviUzenet(const std::string& torzsszam, const KSor& s);

// The post-pass of one employee's row: the upper limit, the first period's pension base, fund
// membership, the child-care contribution, the code of a contribution not paid. ev: the program year.
void K32Utolagos(KSor& sor, const K32Dolgozo& d, int ev);

// The run over the ranges (K32osszesit): the rows of the employee range rebuilt in one transaction.
// Returns the notices, a line each.
std::vector<std::string> K32osszesit(data::TDM1& dm, const KTartomany& t, int ev);

} // namespace annualtax
