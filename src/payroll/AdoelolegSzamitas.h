// The personal income-tax advance of one payment, with the employee's allowances applied in their
// fixed order: the first-marriage allowance (off the tax base), the personal allowance of disabled
// persons (off the tax), the family allowance (off the tax base), and the part of the family
// allowance the tax cannot absorb set against the employee's contributions (the family contribution
// allowance: health insurance in kind first, then in cash, then pension).
//
// The allowances, the tax and the contributions' share of the family allowance are the month's, as the
// floors, caps and reliefs are: the step works the month's tax base and contributions due (this
// payment's and those of the month's other payments, selection B of Osszesen.h) as one payment of the
// month, and the payment carries each figure of that, rounded once, less what the month's other
// payments carry. So only what the month's tax cannot take goes against the contributions, a later
// payment gives back what an earlier one took beyond the month's share (a wage after a bonus gives
// back the bonus's contribution allowance), and the month's items sum to those of the month paid in
// one payment, whatever the number, the order and the dates of its payments. A payment may carry a
// negative figure: one that takes pay back gives back the tax the others withheld on it. A month
// whose tax base is negative pays no tax and uses no personal allowance.
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/ParameterEllenorzes.h"
#include "payroll/TetelLista.h"

#include <string_view>

namespace payroll {

// The value-set parameters the step reads.
inline constexpr std::string_view kAdoelolegParameterek[] = {"31", "32", "17", "19", "19p"};

// Reads
//  - the employee: DG_FOGYKEDV, DG_CSALKEDV, DG_CSJARKEDVERV, DG_ELSOHAZASOSSZ, DG_ELSOHAZASVEGE,
//    DG_ALKMIN, DG_NYUGJAR, DG_MNYP, DG_EGBIZJARTERM, DG_EGBIZJARPENZ, and the contribution days
//    (JarulekNapok) for the minimum-wage test of employment kinds "6" and above;
//  - the items: the tax base (SF_ADOALAP of the items whose code is liable to szja and not taxed
//    apart, the union fee's negative base among them when its code is liable), and the contributions
//    due 700A, 701A, 706A, 707A (amount and contribution base of the first item of each);
//  - the month totals of the other payments (OsszesenSzamol has run): OsszSzjaAdoalap, Ossz700A,
//    Ossz701A, Ossz706A, Ossz707A, and what the step wrote on them, Ossz300, Ossz301, Ossz306, Ossz307,
//    Ossz313A, Ossz314A, Ossz315, Ossz309, Ossz320, Ossz309Adoalap, Ossz320Adoalap;
//  - the parameters "31" (personal allowance), "32" (minimum wage), "17", "19", "19p" (rates), each
//    only when the employee's case needs it.
// Writes, through JogcimFelvitel, each amount (and tax base) its share of the month's figure rounded to
// whole forints:
//  - 300 (pension contribution withheld, DG_NYUGJAR "I" and no private pension fund) or 301 (with a
//    fund), 306 (health in kind, DG_EGBIZJARTERM "I"), 307 (in cash, DG_EGBIZJARPENZ "I"), each with
//    its contribution item's base;
//  - 313A (first-marriage allowance used, DG_ELSOHAZASOSSZ > 0), 314A (family allowance used,
//    DG_CSALKEDV > 0), 315 (personal allowance used, DG_FOGYKEDV "I");
//  - always 309 (computed tax, tax base after the first-marriage allowance) and 320 (the advance, tax
//    base after the family allowance).
// An item of 300 ... 315 whose condition does not hold is removed, so that a recalculation never keeps
// one written under the employee's earlier data.
void AdoelolegSzamitas(Kornyezet& k, TetelLista& l);

} // namespace payroll
