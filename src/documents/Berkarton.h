// The wage card (bérkarton) and the absences list (távollétek) of a range of employees, over every
// month of the company's payroll.
//
// The wage card's work table "List_Berkarton" holds one row per employee and pay item marked for the
// wage card (JC_BERKARTONRA "I"): the days, hours and amount of each month and of the year, each a
// whole number (every stored group of employee, pay item, month and workplace is rounded to the
// nearest whole, halves to the even neighbour, then added). The net pay's row (payroll::kNettoJogcim,
// "Kifizetendő") holds the cash alone; what the employee owes, a negative net pay item, is added
// apart, item by item (payroll::KeszpenzOsszesito), into the row's debts H1_TARTOZAS .. SUM_TARTOZAS,
// as a positive figure (0 on every other pay item's row). After the employee's pay items comes the
// allowance row ("Érv", "kedv"): for each month the allowance of the 328 codes (documents/Kod328.h)
// from that month's amounts, and their sum. The rows sort by employee, then SORREND (0 the pay items,
// 1 the allowance row), then pay item code.
//
// The absences list is a statement: every single payroll row of a pay item on the wage card that
// has a leave type (JC_SZABTIP neither "0" nor empty) or an insured-period code (JC_JARULKOD neither
// "00" nor empty), by employee and in date order.
#pragma once

#include "data/MunkaTabla.h"
#include "engine/Database.h"
#include "engine/Query.h"

#include <functional>
#include <memory>
#include <string>

namespace documents {

// The selection of both lists (codes trimmed).
struct BerkartonBeallitas {
    std::string munkahelyTol, munkahelyIg; // SF_DGMHKOD, the workplace stored with the rows
    std::string dolgozoTol, dolgozoIg;
};

inline constexpr const char* kBerkartonTabla = "List_Berkarton";
// The allowance row's pay item code and name.
inline constexpr const char* kBerkartonKedvKod = "Érv";
inline constexpr const char* kBerkartonKedvNev = "kedv";

// Creates the empty work table: DOLGOZO_KOD, SORREND, JOGCIM_KOD, DOLGOZO_NEV, JOGCIM_NEV, H1_NAP,
// H1_ORA, H1_OSSZEG .. H12_OSSZEG, SUM_NAP, SUM_ORA, SUM_OSSZEG, H1_TARTOZAS .. H12_TARTOZAS,
// SUM_TARTOZAS; key DOLGOZO_KOD; SORREND; JOGCIM_KOD. A failure is shown and gives nullptr.
std::unique_ptr<data::MunkaTabla> BerkartonTablaLetrehoz(engine::Database& db);

// Progress of the fill: menet 1 follows the grouped payroll rows read, menet 2 the rows written.
using BerkartonFolyamat = std::function<void(int menet, int kesz, int osszes)>;

// Fills the work table from the payroll of company cegKod. An error (a total beyond 32 bits, an
// engine error) shows "HIBA történt a lista táblájának feltöltésekor! " and the reason and gives
// false; the rows of the employees written before it stay.
bool BerkartonFeltolt(engine::Database& db, const std::string& cegKod, const BerkartonBeallitas& b,
                      const data::MunkaTabla& tabla, const BerkartonFolyamat& folyamat = {});

// Sets the absences statement of company cegKod on q, with its values bound: SF_DGTORZSSZAM,
// SF_DGMHKOD, SF_JCKOD, SF_NAP, SF_TOL, SF_IG and JC_NEV, ordered by employee, SF_TOL, month,
// payment date and serial.
void TavolletLekerdezes(engine::Query& q, const std::string& cegKod, const BerkartonBeallitas& b);

} // namespace documents
