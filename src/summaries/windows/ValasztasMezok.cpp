#include "summaries/windows/ValasztasMezok.h"

#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "data/Hatarok.h"

namespace summaries {

int Honap(const ui::NumEdit& e) {
    return static_cast<int>(e.Value().value_or(0));
}

engine::Date Datum(const ui::DateEdit& e) {
    const auto d = e.Date();
    return d ? engine::Date::FromYmd(d->year(), d->month(), d->day()) : engine::Date();
}

KodTartomany Kodok(const ui::MaskEdit& tol, const ui::MaskEdit& ig) {
    return {common::Trim(tol.Value()), common::Trim(ig.Value())};
}

void KezdoDatum(ui::DateEdit& datum, const ui::NumEdit& honap) {
    const int h = Honap(honap);
    if (h < 1 || h > 12) {
        datum.SetDate(std::nullopt);
        return;
    }
    int y = 0, m = 0, d = 0;
    HonapElseje(h).ToYmd(y, m, d);
    datum.SetDate(QDate(y, m, d));
}

void UtolsoKifizetes(ui::DateEdit& datum) {
    const std::string d = data::Hatarok(data::DM1->TableSzamfejt.TableName(), "SF_KIFIZDAT").second;
    datum.SetDate(d.empty() ? std::nullopt : std::optional(ui::ParseDate(QString::fromStdString(d))));
}

} // namespace summaries
