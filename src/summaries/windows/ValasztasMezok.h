// The default dates the summaries' selection windows share. The fields themselves are read through
// the list base (forms::TListForm::Honap, Datum, Kodok), as every list reads them.
#pragma once

#include "ui/DateEdit.h"
#include "ui/NumEdit.h"

namespace summaries {

// The first day of the month field's month in the program year (empty without a month).
void KezdoDatum(ui::DateEdit& datum, const ui::NumEdit& honap);
// The latest payment date of the whole payroll table (empty when there is none).
void UtolsoKifizetes(ui::DateEdit& datum);

} // namespace summaries
