// An item the clerk entered by hand (of no recurring item: SF_RJSORSZAM empty) whose amount is a
// percentage of a base summed from the payment's own items: a garnishment ("400", formula kind 6) at
// 10 % of the garnishment base, a supplement at a percentage of the base wage items (kind 5), of the
// items marked "Alap 1" or "Alap 2" (11, 12), of the taxed items (9). The clerk typed its percentage
// only; its amount is the program's, and follows its base at every recalculation and at the month's
// re-share as a recurring item's does (RJogcimFelvitel.h), in the step of its code's range, so that a
// bonus added or deleted, or the month's other payments, never leave it at the figure of a base that
// no longer stands. An amount the clerk typed (its mark, BeirtErtek.h) stays, named beside the
// percentage of its base whenever that moves (MegtartottUzenet), and so does a base he typed; the others are
// the entry dialog's rules over the new amount (AlapokOsszegbol, ProgramSzerint.h). The transfer of a share
// of the net (kind 7) is a recurring item's only, and the items the steps write (totals, contributions,
// taxes) are theirs: only payments and deductions (types "1" to "4") are such items.
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/RJogcimFelvitel.h"
#include "payroll/TetelLista.h"

namespace payroll {

// Whether the amount of the item `t` is a percentage of a base the list sums, its code's formula kind
// taking its percentage (above): its amount follows the list, not the master data. False for a code
// the company does not have.
bool ListabolSzazalek(const Kornyezet& k, const Tetel& t);

// The step: every item of `l` entered by hand, of a code of the range `mod`, whose amount is such a
// percentage and not typed, given the amount its formula gives over the list as it stands, and the
// bases that amount gives, those typed kept; a typed amount named, once while the payment is open
// (Kornyezet::beirtMellettNevezett), beside a formula's figure other than it. Every such item of the
// range, whatever code a recalculation was for: one below the edited code may stand on it (a
// percentage of the items marked "Alap 1"), and one whose base did not move keeps its amount. One that
// moves in a run that named a recurring item moved since the payment was stored (Kornyezet::taroltMozdult,
// RJogcimFelvitel.h) moved with it, not by the clerk's change: named with both amounts, once while the
// payment is open unless it moves again. The formula's errors (SzamfejtesHiba).
void KeziSzazalekosTetelek(Kornyezet& k, TetelLista& l, RJogcimMod mod);

} // namespace payroll
