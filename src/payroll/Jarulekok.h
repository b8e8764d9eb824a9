// The contribution steps: each turns a base summed from the item list into one contribution or levy
// item, written through JogcimFelvitel (one item per code) with the amount and the rounded base.
//
//   304        labour-market contribution (employee)
//   326        the 14 % EHO withheld from items that carry it
//   330 / 390  social contribution tax; 390 on the year's "108" items
//   339        early-retirement insurance contribution
//   351 / 394  vocational training contribution; 394 on the year's "108" items
//   360        the EVA item (its base is read by 330, 342 and the pension step)
//   334        taxes on fringe benefits: 334, 334A, 334B
//   342        health service contribution, a fixed monthly amount (a daily one for a part month)
//
// 390 and 394 are no charge of their own: the working-time allowance "108" is wage, liable to 330 and
// 351 like any wage (its shipped code is), so its tax is in them and reaches the return with them.
// 390 and 394 only show, over the year's 108 amounts, what of those two the employer claims back from
// the treasury; they are helpers (type "0") that no total and no form counts.
//
// 304, 330 and 351, like the pension and health items (NyugdijJarulek.h), are due over the month: a
// payment charges the rate of the month's base (its own base with the bases the month's other payments
// charged), rounded once, less what those payments charged; so the month's charge is its base times
// the rate to the forint, as the return checks it, however many payments share it.
//
// The runner calls 304 and 360 before the pension items, the others after the reliefs. "Removing"
// an item removes the first item of its code. A value-set parameter that cannot be read raises
// data::ParameterHiba; a code the company lacks, IsmeretlenJogcim (nothing is written for it).
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/ParameterEllenorzes.h"
#include "payroll/TetelLista.h"

#include <initializer_list>
#include <string_view>

namespace payroll {

// A step whose item the employee does not owe (his master data clear its flag, the company is a KIVA
// subject) removes it: a stored payment's item of an earlier calculation, the flag set then, does not
// stay in the month when the payment is recalculated. An amount the clerk typed on the item is his and
// stays, and so does a row of the master data's recurring item of the code.
void NemJaro(TetelLista& l, std::initializer_list<std::string_view> kodok);

// The value-set parameters these steps read.
inline constexpr std::string_view kJarulekParameterek[] = {"20", "23", "28", "32", "44",
                                                           "45", "55", "58", "59", "60"};

// The entrepreneur's floors: the pension's (the minimum wage itself, raised by a base undertaken),
// the health and labour-market contributions' (304, 706A, 707A: 150 %) and the social contribution
// tax's and vocational training contribution's (330, 351: 112.5 %).
enum class VallalkozoiPadlo { Nyugdij, Egeszseg, Szocho };

// The floor of an entrepreneur's contribution base: for an entrepreneur member (VallalkozoTag,
// MinJaralap.h), the greatest of `alap`, the employee's own minimum (DG_VALLALKMINBER; for the pension
// the base undertaken, DG_PIACIERT, when that is higher) and the monthly minimum wage (parameter "32"),
// each at the floor's factor, on the contribution days of the month (JarulekNapok) out of 30. For
// anyone else `alap` itself. This is the one minimum: an item entered by hand carries its own base.
double VallalkozoiMinimumAlap(const Kornyezet& k, const TetelLista& l, double alap, VallalkozoiPadlo padlo);

// The contribution bases of this payment's items of an insured-period absence (sick pay and the
// like: a code whose JC_JARULKOD is above "00") whose code carries the flag `jelzo`.
double TavolletiAlap(const Kornyezet& k, const TetelLista& l, std::string_view jelzo);

// The base a contribution on the entrepreneur's floor charges on this payment. The floor is monthly:
// over the month the contribution is due once, on the higher of the month's base and the floor. For
// an entrepreneur member: the month's base (this payment's `alap` with `masokAlapja`, the month's other
// payments' liable bases, whatever their payment date), at least the floor (VallalkozoiMinimumAlap),
// less `masokTerhelt`, the base the month's other payments' items of the contribution were charged
// on; so the month comes to the same in whatever order its payments were dated, made or
// recalculated, and a payment that takes pay back gives its share back. The floor is that of the days
// without an absence and only the income of those days meets it: `tavolletAlap`, the part of the
// month's base that absence items carry (TavolletiAlap, of all the month's payments), is added to
// the floor, not measured against it (sick pay of 30 000 on 14 of February's days with 20 000 of
// income: pension on 105 000 / 30 x 14 + 30 000 = 79 000). For anyone else `alap`.
double HaviVallalkozoiAlap(const Kornyezet& k, const TetelLista& l, double alap, double masokAlapja,
                           double tavolletAlap, double masokTerhelt, VallalkozoiPadlo padlo);

// 304, when the employee pays it (DG_MPJDOLG): parameter "20" of the bases of the items liable
// (JC_MPJDOLGKOT); an entrepreneur member's on the month's base, at least the floor times 1.5
// (HaviVallalkozoiAlap). Removed when 0, and for an employee who does not pay it.
void Jarulek304(Kornyezet& k, TetelLista& l);

// 326, when the employee has the EHO withheld (DG_EHOLEV; otherwise 326 is removed): 14 % of the tax
// bases of the items of a code with JC_EHOLEV that carry an EHO percent of 14.
void Jarulek326(Kornyezet& k, TetelLista& l);

// The items a company of the small business tax (CG_KIVA) owes none of, whatever its employees' data:
// the social contribution tax (330, 390, Jarulek330) and the vocational training contribution (351,
// 394, Jarulek351).
inline constexpr std::string_view kKivaMentesKodok[] = {"330", "390", "351", "394"};

// 330 and 390, for an employee liable (DG_SZHA) of a company that does not pay KIVA (CG_KIVA);
// otherwise their items removed, NemJaro. 330: parameter "23" of the liable bases (JC_SZHAKOT), with
// employment kind "7" 4 % of the 360 base added; an entrepreneur member's on the month's base, at least the
// floor times 1.125 (HaviVallalkozoiAlap); removed when 0. 390, when the list holds a "108" item: the rate of
// the year's 108 amounts so far and this payment's, written also when 0.
void Jarulek330(Kornyezet& k, TetelLista& l);

// 339, for an employee liable (DG_SZHA) in an early-retirement job (DG_KORKEDVMKORKOD): parameter
// "55" of the liable bases (JC_SZHAKOT); removed when 0, and for an employee not so liable.
void Jarulek339(Kornyezet& k, TetelLista& l);

// 351 and 394, for a company that does not pay KIVA (otherwise their items removed). 351: parameter "44" of
// the liable bases (JC_SZAKKEPZES) less the bases of the reliefs 327T, 327V, 327X and 3271, taken over the
// month (the month's other payments, whatever their payment date, with this one, not below 0, at
// least the entrepreneur's floor times 1.125 when DG_ALKMINADATSZ is "30") less the base the month's
// other payments were charged on: a payment that takes pay back gives its share back; removed when 0.
// 394 as 390, at the rate "44".
void Jarulek351(Kornyezet& k, TetelLista& l);

// 360, for an employee under EVA (DG_EVA; otherwise 360 is removed): parameter "45" of the bases of
// the items liable (JC_EVAKOT); removed when 0.
void Jarulek360(Kornyezet& k, TetelLista& l);

// 334, 334A and 334B: the fringe benefits (JC_BKJ) taxed at 119 % of their amount, at the rates "58",
// "59" (those also marked JC_BKJEHO) and "60" (those also marked JC_KEDVBKJEHO); each removed when 0.
void Jarulek334(Kornyezet& k, TetelLista& l);

// 342, for an employee who pays it (DG_BALJAR; otherwise its item removed): the monthly amount "28" for a
// whole month in employment, a 30th of it a day for a part month (Kornyezet::MunkaviszonyNapjai: 13 days of
// 6 930 give 3 003), with the bases of the items liable (JC_BALJKOT) as its contribution base, with
// employment kind "8" 10 % of the 360 base added; removed when no day of the month is in employment.
// Due once a month: a payment charges what the month's other payments (whatever their payment date)
// have not (usually nothing on all but one, and the item is removed).
void Jarulek342(Kornyezet& k, TetelLista& l);

} // namespace payroll
