// The absence-pay correction: the hourly amount that absence pay adds to the base wage, taken from
// what the employee earned in the six months before the payroll month.
//
// The employee's own DG_TAVDIJKORR, when it is not 0; otherwise the amounts of the items whose code
// counts in the average (JC_BESZAMOSSZEG) over the hours of the items whose code counts in the
// divisor (JC_BESZAMIDOSZTO), from the company's stored payroll of this year and, for a company
// brought over from the previous year (CG_NYITMOD "E", CG_ELOZOEVIKOD), of its payroll in the
// previous year's database (CegAdatok::elozoEviAdatbazis, attached read-only). The code flags are
// this year's in both years; every payment date of the months counts.
#pragma once

#include "payroll/Kornyezet.h"

#include <optional>

namespace payroll {

// The months, both ends included, whose stored payroll the correction averages.
struct HonapTartomany {
    int tol = 0;
    int ig = 0;
    bool operator==(const HonapTartomany&) const = default;
};
struct TavolletiHonapok {
    std::optional<HonapTartomany> ezEv;    // this year's months
    std::optional<HonapTartomany> elozoEv; // the previous year's months
};
// The six months before the payroll month `honap` (1..12), split between the two years.
TavolletiHonapok TavolletiDijHonapok(int honap);

// The text that opens every error of the correction.
inline constexpr const char* kTavolletiDijHiba = "HIBA történt a távolléti díj korrekció megállapításakor! ";

// The correction per hour, not rounded. Each sum is read as a whole number (halves to even) before it
// is added; no counted hours give 0. A previous year's database that does not exist, or that holds no
// payroll table of the company, does not count. Any other failure (a previous year's company code that
// is not three digits, a database that cannot be read) is a SzamfejtesHiba whose text is
// kTavolletiDijHiba, "\r" and the cause: the calculation of the employee stops, the correction is never
// taken as 0. Runs outside a transaction of the connection (a database is attached for the call unless
// the caller has attached the previous year's file already).
double TavolletiDijKorrekcio(const Kornyezet& k);

} // namespace payroll
