// Items that are not contributions on the regular base: the totals 270 (wage-type items) and 271
// (earnings), the union fee 280, the EKHO items from the 282A items, the percentage EHO 341, and the
// tax items 321/322 of the items taxed separately.
//
// The runner calls 270 after the recurring payment items below "270", 280 and 282A after those from
// "270" to "299", 341 among the employer's contributions and 321 after 342. "Removing" an item
// removes the first item of its code.
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/ParameterEllenorzes.h"
#include "payroll/TetelLista.h"

#include <string_view>

namespace payroll {

// The value-set parameters these steps read.
inline constexpr std::string_view kEhoTagdijParameterek[] = {"21", "26"};

// 270 and 271: the amounts of the wage-type items (JC_BERJELL) and of the earnings items
// (JC_KERESET), written also when 0.
void Osszesen270(Kornyezet& k, TetelLista& l);

// 280, for an employee who pays a union fee (DG_ERDEKTAGD; otherwise its item removed, NemJaro): the rate
// "21" of the amounts of the items in its base (JC_SZAKSZKOT), with that base as its contribution base and
// minus the fee as its tax base; removed when 0.
void Tagdij280(Kornyezet& k, TetelLista& l);

// 320A, 320B, 320C (340C for a pensioner, DG_NYUGDIJAS), 340A, 340B: the EKHO parts of the amounts of
// the 282A items. All six are removed first and, when the 282A items sum to anything but 0, written
// again, also those whose part rounds to 0.
void Ekho282A(Kornyezet& k, TetelLista& l);

// 341: the rate "26" of the tax bases of the items liable (JC_EHOSZAZ), with that sum as its base;
// removed when 0.
void Eho341(Kornyezet& k, TetelLista& l);

// 321 and 322: every one of them is rebuilt at each run, one for each item of a code taxed apart
// (JC_ELKULADO) whose tax, JC_LINADO percent of its rounded tax base, is not 0: 322 for a code liable
// to szja (JC_SZJAKOT), 321 otherwise, with that base as its contribution base. IsmeretlenJogcim, with
// nothing changed, when an item is due and the company lacks its code.
void KulonAdozo321(Kornyezet& k, TetelLista& l);

} // namespace payroll
