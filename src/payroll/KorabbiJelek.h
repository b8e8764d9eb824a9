// The figures of a payment stored before the mark of the typed figures existed (BeirtErtek.h): rows
// whose mark is absent (SF_BEIRT NULL, as the year's step 8 leaves a row of an earlier build, or as a
// table restored from an earlier backup holds it). A row of this build always carries its mark, "" when
// the clerk typed nothing (TetelTarolas.cpp).
//
// The builds before the mark took a figure for the clerk's when it differed from the one its rule gave
// over the payment as stored, kept it at every recalculation and named it beside the rule's when the
// days it stood on changed. Such a payment is read the same way once, over its rows as they were
// stored, before anything of it is recalculated: each figure of a base wage or paid holiday item or of
// a recurring item that differs from the one the earlier build's rule gives it is marked as typed, and
// every later recalculation keeps it as it keeps a figure typed in this build, naming it beside the
// program's. Nothing is changed silently: the clerk is told each figure so marked with the program's.
//
//   base wage and paid holiday items (AlapTetelKodok, the first of each code)
//     days          against the month's days in employment less the absences of the payment
//     hours         against the days x daily hours
//     amount        against the formula over the item (an amount of its own has none)
//     tax and contribution base, when the amount is not marked: against the amount
//   items of a recurring item the payment brings in (IsmetlodoSzerint, RJogcimFelvitel.h)
//     amount        against the formula over the item, for one given as an amount over the recurring
//                   item's whole amount (the earlier builds gave each payment the whole amount); a
//                   negative transfer (kind 7) is an earlier build's debt handed over, no one's figure
//     percentage    against the recurring item's (RJ_SZAZ; 0 for a kind "08" code below 100 %)
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"

#include <string>
#include <vector>

namespace payroll {

// Whether a row of the list was stored before the mark existed.
bool VanJeloletlenTetel(const TetelLista& l);

// Gives every row of `l` stored before the mark existed its marks as read above, over `l` as it stands
// (the payment as stored: call it before any recalculation), and returns the notices naming, item by
// item, each figure marked with the one the program gives in its place. The year-to-date totals
// (OsszesenSzamol) are read first when a row needs them. Nothing else of the items changes.
std::vector<std::string> KorabbiJelolesek(Kornyezet& k, TetelLista& l);

} // namespace payroll
