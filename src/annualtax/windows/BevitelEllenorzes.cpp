#include "annualtax/windows/BevitelEllenorzes.h"

#include "engine/Value.h"
#include "ui/DBEditGrid.h"

#include <QAbstractItemModel>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace annualtax {

masterdata::ErtekHatar AdoSzamHatar(const engine::FieldDef& f, bool darab) {
    const bool kicsi = f.type == engine::FieldType::SmallInt;
    const double ig = kicsi ? std::numeric_limits<int16_t>::max() : std::numeric_limits<int32_t>::max();
    const double tol = kicsi ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int32_t>::min();
    return {darab ? 0 : tol, ig, true};
}

void BevitelEllenorzes(ui::DBEditGrid& racs, const engine::TableDef& def,
                       std::initializer_list<std::string_view> darabok) {
    for (int o = 0; o < racs.ColumnCount(); ++o) {
        const std::string& mezo = racs.ColumnField(o);
        const auto f = std::find_if(def.fields.begin(), def.fields.end(),
                                    [&](const engine::FieldDef& d) { return d.name == mezo; });
        if (f == def.fields.end())
            continue;
        // The column as the clerk sees it named: its title, the field's label where it has none.
        const std::string felirat = racs.model()->headerData(o, Qt::Horizontal).toString().toStdString();
        if (f->type == engine::FieldType::Integer || f->type == engine::FieldType::SmallInt) {
            const bool darab = std::find(darabok.begin(), darabok.end(), mezo) != darabok.end();
            const masterdata::ErtekHatar hatar = AdoSzamHatar(*f, darab);
            racs.SetColumnCheck(o, [felirat, hatar](const std::string& szoveg) {
                return masterdata::SzamOlvasas(felirat, szoveg, hatar).hiba;
            });
        } else if (f->type == engine::FieldType::Date) {
            racs.SetColumnCheck(o, [felirat](const std::string& szoveg) -> std::string {
                engine::Date d;
                if (szoveg.find_first_not_of(" .") == std::string::npos || engine::Date::TryParse(szoveg, d))
                    return {};
                return "A(z) \"" + felirat + "\" mezőbe írt \"" + szoveg + "\" nem létező dátum!";
            });
        }
    }
}

} // namespace annualtax
