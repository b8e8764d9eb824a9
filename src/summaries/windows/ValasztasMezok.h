// What the summaries' selection windows read from their fields and the default dates they share:
// a month as an integer, a payment date as a date, a pair of code fields as trimmed texts.
#pragma once

#include "engine/Value.h"
#include "summaries/SzamfejtValasztas.h"
#include "ui/DateEdit.h"
#include "ui/MaskEdit.h"
#include "ui/NumEdit.h"

namespace summaries {

int Honap(const ui::NumEdit& e);           // 0 when empty
engine::Date Datum(const ui::DateEdit& e); // the empty date when none
KodTartomany Kodok(const ui::MaskEdit& tol, const ui::MaskEdit& ig);
// The first day of the month field's month in the program year (empty without a month).
void KezdoDatum(ui::DateEdit& datum, const ui::NumEdit& honap);
// The latest payment date of the whole payroll table (empty when there is none).
void UtolsoKifizetes(ui::DateEdit& datum);

} // namespace summaries
