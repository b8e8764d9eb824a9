// The amount formulas: the amount of an item from its pay item code's formula kind (JC_SZAMKEP), and
// the base amounts the percentage kinds apply to.
//
// Both are functions of the context, the item list and one item, so that the calculation steps and
// the pay item entry dialog (which edits a copy of one item) share them. The item need not be in the
// list: the base sums run over the list as it stands, whatever it holds.
//
//   kind  amount
//   0     SF_OSSZEG as it is, not rounded (empty: 0)
//   1     JC_SZAZ % of the wage for the item's days or hours; a monthly wage's base wage item less the
//         hours of the list's absences given in hours alone, at the wage's hourly share
//   2, 10 JC_SZAZ % of the absence pay for the item's days or hours (with the hourly correction)
//   3     JC_SZAZ % of the wage plus the daily average for the item's days or hours
//   4     SF_SZAZALEK % of the base wage (monthly), or of the hours' wage (hourly)
//   5     SF_SZAZALEK % of the base wage and holiday items
//   6     SF_SZAZALEK % of the garnishment base; no percentage: SF_OSSZEG rounded
//   7     SF_SZAZALEK % of the net amount before the recurring item, or with no percentage what the
//         month's other payments left of the recurring item's RJ_OSSZEG (HaviMaradek: the amount is the
//         month's), rounded (SF_OSSZEG where it has none); 0 when that net is not positive and never
//         more than it (a negative net is what the employee owes, kept in the cash line); 0 for an
//         item of no recurring item
//   8     SF_OSSZEG rounded
//   9     parameter "46" % of the tax base of the items liable to income tax, not taxed apart
//   11/12 SF_SZAZALEK % of the items marked "Alap 1" / "Alap 2"
//   other 0
// A deduction's (types "3", "4") percentage of a base below 0 (kinds 5, 6, 9, 11, 12) is 0: a deduction
// never pays the employee.
// Every amount but kind 0 is rounded to whole forints (halves away from zero).
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"

#include <string_view>

namespace payroll {

// The value-set parameters (type "0") the earnings steps may read in a run: "46", the rate of formula
// kind 9, and "52", the EHO percent of a recurring item whose code carries the EHO deduction.
inline constexpr std::string_view kKeresetParameterek[] = {"46", "52"};

// The formula kind of a pay item code: JC_SZAMKEP as a whole number. SzamfejtesHiba naming the code
// and the field when it is empty or not a whole number.
int SzamitasiKeplet(const Rekord& jc);

// True for the kinds whose amount is a percentage of a base summed from the list: 5, 6, 7, 9, 11, 12.
bool SzazalekosKeplet(int keplet);

// True when the code's type (JC_TIPUS, one character) is one of `tipusok` ("12": a payment).
bool TipusEgyike(const Rekord& jc, std::string_view tipusok);

// True when the item's formula takes its amount from its own amount (kinds 0 and 8, 6 without a
// percentage, and 7 without a percentage where its recurring item gives no amount): the amount is the
// clerk's figure whoever wrote it, and never counts as typed over a computed one. A transfer given as an
// amount by its recurring item is computed (that amount, up to the net), so an amount typed over it is
// the clerk's and stays.
bool SajatOsszegbol(const Kornyezet& k, const Rekord& jc, const Tetel& t);

// The base amount that the item's percentage kind applies to, summed over the items of `l`; 0 for
// the other kinds. The item gives the pay item code (SF_JCKOD) and, for kind 7, the recurring item's
// serial (SF_RJSORSZAM, empty as 0). Computed afresh at every call, for this employee's list only.
// IsmeretlenJogcim when the company has no such code; SzamfejtesHiba for an unreadable formula kind.
double SzazalekAlapSzamitas(const Kornyezet& k, const TetelLista& l, const Tetel& t);
// The same for a code and a recurring serial (0 when the item comes from no recurring item).
double SzazalekAlapSzamitas(const Kornyezet& k, const TetelLista& l, std::string_view kod, int rjSorszam);

// The net amount of the payable items before the item (code, serial of its recurring item, 0 for
// none) in the order of codes, rounded: what a deduction there can take before the employee owes the
// rest. Kind 7's base.
double NettoElotte(const Kornyezet& k, const TetelLista& l, std::string_view kod, int rjSorszam);

// The one share of a month's amount: what this payment's row of the recurring item (code, serial)
// carries of its month's amount `adott`: what the month's other payments did not carry
// (Osszesenek::OsszIsmetlodo, whatever their dates) nor this payment's other rows of the code in `l`
// (SajatSorokResze), read by the one rule of HaviOsszeg.h, never below 0; in the month's re-share never
// below what this payment's stored row of it carried (Kornyezet::Ujraosztas), so that a month's amount a
// stored payment took stays on it, and in a stored payment's recalculation not below that up to what the
// month's payments dated before it leave of the amount as it stands (Kornyezet::taroltReszek,
// Osszesenek::OsszIsmetlodoElotte); rounded. The payroll window's calculation, the entry dialog
// and the store's re-share all take a month's amount through it.
double HaviMaradek(const Kornyezet& k, const TetelLista& l, std::string_view kod, int rjSorszam,
                   double adott);

// The amount of the item by its code's formula kind, from the item's SF_OSSZEG, SF_NAP, SF_ORA,
// SF_SZAZALEK and SF_RJSORSZAM, the employee (DG_BERFORM, DG_ALAPBER, DG_NAPIKOTORA, DG_NAPIATL), the
// company's CG_POTLSZAMFIX, the month's workdays and paid holidays, parameter "46" and, for the
// absence pay, the hourly correction (TavolletiDij.h). The base of a percentage kind is summed from
// `l` as part of the call. Writes nothing: the caller stores the result in SF_OSSZEG.
//
// Errors (nothing computed): IsmeretlenJogcim for a code the company lacks; SzamfejtesHiba for an
// empty or malformed formula kind, and, naming the employee and the field, for a formula that would
// divide by a month without workdays and paid holidays in the employee's schedule or by daily hours
// of 0; data::ParameterHiba when kind 9 finds no parameter "46"; the correction's own error.
double OsszegSzamitas(const Kornyezet& k, const TetelLista& l, const Tetel& t);

} // namespace payroll
