// What the program gives an item now: the one place of the rules by which each figure of an item that
// the clerk may type is computed from what it follows from, over the master data and the list as they
// stand. The entry dialog reads it to tell a typed figure from the program's one given back
// (TetelBevitel.h), and both the dialog and the recalculation to tell whether a stored item's computed
// figures are what the data as they stand give: the data moved since it was calculated (AdatMozdult).
//
//   hours        the days x the daily hours (DG_NAPIKOTORA), for an item with days; a base wage item
//                paid by the hour less the hours of the absences given in hours (ProgramOra)
//   amount       a recurring item's as the recalculation gives it (IsmetlodoSzerint, RJogcimFelvitel.h:
//                the month's share of an amount given), otherwise by its formula over the list
//                (OsszegSzamitas.h); none for an amount of its own of no recurring item
//   percentage   a recurring item's (RJ_SZAZ)
//   days         an entrepreneur member's: the month's workdays; the base wage and paid holiday
//                items': the month's in employment less the absences' (AlapNapokTavolletUtan); an
//                absence's with a period: its period's (IdoszakNapSzam, TavolletiNapok.h)
//   bases        from the amount (AlapokOsszegbol, below)
//
// The bases from the amount, with A the amount and P the code's JC_SZAZ, R() rounding to forints:
//   entrepreneur member   pension-liable or EVA-liable codes and "210": contribution base A; tax
//                         base R(A). The month's minimum base is no item's: the contribution steps
//                         charge it once over the month's payments (HaviVallalkozoiAlap, Jarulekok.h)
//   codes below "280"     by DG_ALKMIN: 6 taxed apart: both R(A x P / 100); 9: both R(A x P / 100);
//                         others: formula "08" with P < 100: both R(A x P / 100), else both R(A)
//   codes from "280"      type "F": tax base R(-A)
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"

#include <optional>

namespace payroll {

// The bases the rules give the item `t` from its amount (above); an empty one is a base they leave as
// it stands. The entry dialog gives them to the item it edits, and the recalculations to an item
// entered by hand whose amount they compute again (KeziTetelek.h). SzamfejtesHiba naming the employee
// for an employment kind (DG_ALKMIN) that is empty or not a number, when the code needs it.
struct TetelAlapok {
    std::optional<double> ado;
    std::optional<double> jar;
};
TetelAlapok AlapokOsszegbol(const Kornyezet& k, const Tetel& t);

// The hours the days of `t` give (above); nullopt for an item without days.
std::optional<double> OraNapokbol(const Kornyezet& k, const Tetel& t);
// The hours the program gives `t` over the list `l`: its days' (OraNapokbol), for the base wage item
// of a wage paid by the hour less those of the list's absences given in hours (AlapTetelOrai,
// TavolletiNapok.h); nullopt for an item without days.
std::optional<double> ProgramOra(const Kornyezet& k, const TetelLista& l, const Tetel& t);

// The amount the program gives the item `t` as it stands (above); nullopt for an amount of its own of
// no recurring item. The formula's errors.
std::optional<double> ProgramOsszeg(const Kornyezet& k, const TetelLista& l, const Tetel& t);

// Writes into `s` each figure the rules give the item `t` (above), over `t`'s own days, hours and
// percentage; a figure no rule gives is left in `s` as the caller had it. The formula's and the
// employment kind's errors, `s` then partly written.
void ProgramSzerint(const Kornyezet& k, const TetelLista& l, const Tetel& t, Tetel& s);

// Whether a computed figure of the stored item `t` (its hours from its days, an amount by its formula
// over the master data; those the clerk typed, by their marks, not) is not what the master data as
// they stand give for its own days and hours: the data moved since it was calculated. The month's
// share of a recurring item, an amount of its own and a percentage of a base the list sums follow no
// master data. False when a formula cannot be read: the computation that follows tells it.
bool AdatMozdult(const Kornyezet& k, const TetelLista& l, const Tetel& t);

} // namespace payroll
