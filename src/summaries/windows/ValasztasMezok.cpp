/*
 * Sets the default dates of the selection windows. KezdoDatum turns the month field into the first
 * day of that month, and UtolsoKifizetes sets the upper bound of SF_KIFIZDAT over the payroll
 * table.
 */
#include "summaries/windows/ValasztasMezok.h"

#include "data/DataModule1.h"
#include "data/Hatarok.h"
#include "engine/Value.h"
#include "forms/ListForm.h"
#include "summaries/SzamfejtValasztas.h"

namespace summaries {

void KezdoDatum(ui::DateEdit& datum, const ui::NumEdit& honap) {
    const int h = forms::TListForm::Honap(honap);
    // A month outside 1 to 12 clears the date instead of building one.
    if (h < 1 || h > 12) {
        datum.SetDate(std::nullopt);
        return;
    }
    int y = 0, m = 0, d = 0;
    HonapElseje(h).ToYmd(y, m, d);
    datum.SetDate(QDate(y, m, d));
}

void UtolsoKifizetes(ui::DateEdit& datum) {
    // The second of the pair Hatarok returns for the column; an empty string clears the date.
    const std::string d = data::Hatarok(data::DM1->TableSzamfejt.TableName(), "SF_KIFIZDAT").second;
    datum.SetDate(d.empty() ? std::nullopt : std::optional(ui::ParseDate(QString::fromStdString(d))));
}

} // namespace summaries
