// The calculation of one employee's payment: the full calculation (Szamf) and the partial
// recalculation after the user added, changed or deleted one item (UjraSzamol).
//
// Both run the steps in their fixed order over a copy of the item list and put the copy in the
// caller's place only when every step succeeded: on an error the caller's list is as it was, and the
// error (LepesHiba) names the employee and the step. Nothing half-calculated can therefore be stored.
//
// Before the first step the value-set parameters of every step family are checked at once, so that a
// missing rate is reported in one message before anything is calculated.
//
// The window shows the progress on a bar of kFolyamatMaximum: the callback gets the position after
// each step (1, 2, ...), then kFolyamatMaximum, then 0 when the run is over (0 also after an error).
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"
#include "payroll/Vegosszeg.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

// The maximum of the payroll window's progress bar.
inline constexpr int kFolyamatMaximum = 50;
// The position of the progress bar.
using FolyamatJelzo = std::function<void(int pozicio)>;

// What a run gives back besides the list.
struct SzamfejtesEredmeny {
    // The warnings of the run (the leave-limit check, a relief skipped for a missing date), in the
    // order they arose; the window shows them when the run is over. Also left in k.figyelmeztetesek.
    std::vector<std::string> figyelmeztetesek;
    // The totals of the calculated list (VegosszegKiir over it).
    Vegosszegek vegosszegek;
    // The run gave no payable item because no day of the month is in employment, and its warnings say
    // so: the window's own notice of the exit or entry date would tell the same fact again.
    bool munkaviszonyNelkul = false;
};

// The full calculation of the employee's payment of k (run when the payment has no stored items):
// the year-to-date totals, the base wage items (only on the first payment of the month, k.honapbanVolt
// false), the recurring payments and benefits, the totals 270/271, the union fee, the EKHO items, the
// labour-market contribution, the EVA item, the pension items, the tax advance, the employer's reliefs,
// the taxes on fringe benefits and the employer's contributions, EHO and the separately taxed items,
// the recurring deductions, the totals and the net pay, and the leave-limit check; the serials 1..n.
// A list in which no payable item (JC_KIFIZ) carries an amount gets a warning that names the employee
// and the reason (KifizetesNelkulOka, AlapberTetel.h).
// A recurring absence item takes its days off the base wage items (TavolletiNapok.h).
// `l` is what the list holds before (normally nothing). k.figyelmeztetesek is emptied at the start.
SzamfejtesEredmeny Szamf(Kornyezet& k, TetelLista& l, const FolyamatJelzo& folyamat = {});

// The notices of one run, or of the opening of a payment, as the text of the one box that tells them:
// in their order, a blank line between two, the blank lines a notice ends with dropped where another
// follows; empty notices left out. "" when there is none.
std::string FigyelmeztetesekEgyben(const std::vector<std::string>& uzenetek);

// The partial recalculation after the user changed the item of code `modositottKod` (added, changed
// or deleted it): the year-to-date totals, the recurring items, the totals, the net pay and the leave
// check always, each other step only when the edited code lies below the code the step is tied to
// (codes compare as byte strings: "2999" < "300" and "300A" < "301"), the EKHO items only for "282A",
// 300A only for "220A". Never adds base wage items; the base wage and paid holiday items follow the
// absences' days (TavolletiNapok.h), unless the clerk typed their days, and are given again by the
// master data as it stands only when their days change or the clerk's change altered the absences'
// days: `elozo` is the list before the change (nullptr: no absence changed). A figure
// the clerk typed (its mark, BeirtErtek.h: a base wage item's, a recurring item's) stays, and a warning
// names it beside the rule's figure when that has moved. A list left without a payable amount is named
// with its reason, as by the full calculation. With `modositottKod` "" (kHaviUjraszamolas) every step
// runs and every recurring payment is given again: the recalculation of a payment whose month changed.
SzamfejtesEredmeny UjraSzamol(Kornyezet& k, TetelLista& l, std::string_view modositottKod,
                              const FolyamatJelzo& folyamat = {}, const TetelLista* elozo = nullptr);
// The edited code of a payment's recalculation when its month changed (another payment of it stored,
// changed or deleted): no code lies below it, so every month-wide amount and every recurring item is
// given again, the payment's own items (its wage, bonus) staying as stored.
inline constexpr std::string_view kHaviUjraszamolas = "";

// Every value-set parameter any step of a run may read: data::ParameterHiba naming each one that is
// missing, empty or not a number, in one message. Szamf and UjraSzamol run it before their first step.
void SzamfejtesParameterei(const data::EvParameterek& p);

// The keys (type "0") of SzamfejtesParameterei: every step family's list, each key once.
std::vector<std::string> FutasParameterKulcsai();
// Every key the calculation reads, the pay item entry's included (its keys are a run's): a key
// added to a family's list is here at once; the value-set window refuses to delete these rows.
std::vector<std::string> SzamfejtesParameterKulcsai();

} // namespace payroll
