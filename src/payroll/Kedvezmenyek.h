// The employer's reliefs from the social contribution tax (330) for employees of particular kinds.
//
// Each relief phase writes a pair of items: the relief base 327x and the relief 328x (the same letter
// or digit). The base is the month's: the employee's contribution base liable to the social
// contribution tax over all the month's payments (whatever their payment date, those that take pay
// back included) up to the monthly cap, in the months of the relief's period only; a payment carries
// that less what the month's other payments carry. The relief is a fixed share of the month's base
// less what the others were given. A payment that leaves the month's wage below what the others were
// given gives the difference back: its base and relief are negative. Four reliefs have two phases,
// 27 % up to the change date and 14.5 % from it on; periods run in whole months, so the month that
// holds the day before the change date is the last month of the first phase.
//
// The nine steps run in the order declared below (Kedvezmenyek runs them all). Each one:
//  - removes its items when the employee's flag of the relief is not "I" (an amount the clerk typed
//    on one stays, Jarulekok.h NemJaro);
//  - skips a phase whose start date (for a second phase: change date or end date) is empty, with a
//    warning naming the employee and the field (k.Figyelmeztet); the other reliefs go on;
//  - otherwise writes the phase's two items (amount only, whole forints) when either is not 0, and
//    removes them when both are.
// Reads: the employee's relief flag and dates, DG_NAPIKOTORA, DG_BELEPDAT, DG_KILEPDAT; the items'
// SF_JARALAP by their code's JC_SZHAKOT and JC_SZABTIP ("2": sick leave), the 270 items' amounts; the
// month totals of the other payments' 327x and 328x, their relief base and their 270
// (OsszesenSzamol has run); parameter "32" (minimum wage) for the caps of 327J, 327K and 327R.
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/ParameterEllenorzes.h"
#include "payroll/TetelLista.h"

#include <string_view>

namespace payroll {

// The value-set parameters the steps read.
inline constexpr std::string_view kKedvezmenyParameterek[] = {"32"};

// Public employee (DG_KOZFOGL): 327J/328J, 13.5 % on at most 130 % of the minimum wage.
void KozfoglalkoztatottKedvezmeny(Kornyezet& k, TetelLista& l);
// Child-care allowance (DG_GYGONDKEDV): 327K/328K, 7 % on at most twice the minimum wage.
void GyermekgondozasiKedvezmeny(Kornyezet& k, TetelLista& l);
// Rehabilitation (DG_REHAB, DG_REHABKEZD to DG_REHABVEG): 327R/328R, 27 % on at most twice the
// minimum wage.
void RehabilitaciosKedvezmeny(Kornyezet& k, TetelLista& l);
// Unskilled employee (DG_SZAKKEPZETLEN): 327N/328N, 14.5 % within the hour cap.
void SzakkepzetlenKedvezmeny(Kornyezet& k, TetelLista& l);
// Career starter (DG_PKEZDO, DG_PKEZDOKEZD / DG_PKEZDOVALT / DG_PKEZDOVEG): 327T/328T at 27 %,
// then 327U/328U at 14.5 %, within the hour cap.
void PalyakezdoKedvezmeny(Kornyezet& k, TetelLista& l);
// Over 55 or under 25 (DG_IDOSKORU): 327S/328S, 14.5 % within the hour cap.
void IdoskoruKedvezmeny(Kornyezet& k, TetelLista& l);
// Job seeker (DG_ALLASKER, DG_ALLASKERKEZD / ...VALT / ...VEG): 327V/328V, then 327W/328W.
void AllaskeresoKedvezmeny(Kornyezet& k, TetelLista& l);
// After child-care benefit (DG_GYESUTAN, DG_GYESUTANKEZD / ...VALT / ...VEG): 327X/328X, then
// 327Y/328Y, on at most 100 000 whatever the daily hours.
void GyesUtaniKedvezmeny(Kornyezet& k, TetelLista& l);
// Free enterprise zone (DG_SZABADVALL, DG_SZABADVALLKEZD / ...VALT / ...VEG): 3271/3281, then
// 3272/3282, within the hour cap.
void SzabadVallalkozasiZonaKedvezmeny(Kornyezet& k, TetelLista& l);

// The nine steps above in the calculation's order.
void Kedvezmenyek(Kornyezet& k, TetelLista& l);

// --- the routines the steps share

// The first and the last day of the month of a date; the first day of the month after it.
engine::Date HonapElsoNapja(engine::Date d);
engine::Date HonapUtolsoNapja(engine::Date d);
engine::Date KovetkezoHonapElsoNapja(engine::Date d);
// The relief base G: SF_JARALAP of the items liable to the social contribution tax, less SF_JARALAP of
// the sick-leave items (leave type "2"). Negative when sick leave outweighs the liable base.
double KedvezmenyAlap(const Kornyezet& k, const TetelLista& l);
// True when the employee was not employed for the whole payroll month (entry or exit within it).
bool ToredekHonap(const Kornyezet& k);
// The hour cap: 100 000 for a full-time (8-hour) employee, proportionally less for fewer daily hours
// (DG_NAPIKOTORA; 0 or empty counts as full time), never more than 100 000.
double OraPlafon(const Kornyezet& k);
// The prorated base R of a phase from its cap K, the relief base G, the wage-type total W (the items
// 270) and the period s..e (days of the payroll month): min(G, K) for the days of the period; in a
// partial month W, at most K. Never negative.
double AranyosAlap(const Kornyezet& k, double K, double G, double W, engine::Date s, engine::Date e);

} // namespace payroll
