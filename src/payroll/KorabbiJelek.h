// The figures of a payment stored before the mark of the typed figures existed (BeirtErtek.h): rows
// whose mark is absent (SF_BEIRT NULL, as the year's step 8 leaves a row of an earlier build, or as a
// table restored from an earlier backup holds it), or empty; the first build of the mark wrote an empty
// mark, which its store kept as NULL, on every row where the clerk typed nothing it could tell (an
// amount typed over a recurring item's whose formula takes its own amount carried none). A row of this
// build always carries its mark, "-" when the clerk typed nothing (TetelTarolas.cpp), so both are read
// here, alike.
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
//     tax and contribution base: against the amount
//     (its hours and amount that build computed over the wage and daily hours as they stood then, which
//     a raise since leaves no trace of in the row: they are the program's, kept while the days are, as
//     a stored payment keeps the wage it was paid on, and given anew, named with both figures, when the
//     days change: AlapNapokTavolletUtan, TavolletiNapok.h)
//   items of a recurring item the payment brings in (IsmetlodoSzerint, RJogcimFelvitel.h)
//     amount        against the formula over the item; a negative transfer (kind 7) is an earlier
//                   build's debt handed over, no one's figure. An amount of its own (SajatOsszegbol:
//                   kinds 0 and 8, 6 and 7 given as an amount) is the program's: the build before the
//                   mark kept it as the item's own, the first marking build (which wrote its mark NULL
//                   on every row) gave it the recurring item's figure at every recalculation, a typed
//                   one too; a recalculation gives it what the data give now, named beside the stored
//                   figure. Its tax and contribution bases, where the row holds them and they are not
//                   what its amount gives (AlapokOsszegbol: that build put a typed amount back and left
//                   the bases typed beside it), are named with both figures.
//     percentage    against the recurring item's (RJ_SZAZ; 0 for a kind "08" code below 100 %)
// The month's re-share tells a payment whose rows it so read even when none of its figures changed.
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
