// The private pension fund contribution list ("Magán-nyugdíjpénztári lista"): for a range of months,
// payment dates, workplaces, payment places, employees and funds, one row per fund, member and
// month with the contribution base and fee (code "301"), the employee's ("302") and the employer's
// ("333") supplement and their total, in the work table "List_MNYP" keyed by fund, employee and
// month: the report's order.
#pragma once

#include "data/MunkaTabla.h"
#include "engine/Database.h"
#include "engine/Value.h"

#include <functional>
#include <memory>
#include <string>

namespace dataservices {

inline constexpr const char* kMnypListaTabla = "List_MNYP";

struct MnypListaFeltetelek {
    int honapTol = 1, honapIg = 12;
    engine::Date datumTol, datumIg; // payment dates
    std::string munkahelyTol, munkahelyIg, kifhelyTol, kifhelyIg, dolgozoTol, dolgozoIg;
    // A blank end leaves that side of the fund range open; both blank: every fund.
    std::string penztarTol, penztarIg;
};

std::unique_ptr<data::MunkaTabla> MnypListaTablaLetrehoz(engine::Database& db);

// Fills the work table from the company's payroll items. Each amount is the sum of the month's
// items of its code made as the fund's data service file makes it (MnypOsszeg: whole fillér added,
// the sum rounded to a whole forint, halves away from zero); the total is the sum of the three
// rounded amounts. An employee missing from the register gets an empty name and TAJ.
// false after the error has been shown ("HIBA történt a lista táblájának feltöltésekor! ").
bool MnypListaFeltolt(engine::Database& db, const std::string& cegKod, const MnypListaFeltetelek& f,
                      const data::MunkaTabla& tabla,
                      const std::function<void(int kesz, int osszes)>& folyamat = {});

} // namespace dataservices
