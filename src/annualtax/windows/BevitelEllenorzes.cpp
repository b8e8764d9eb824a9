#include "annualtax/windows/BevitelEllenorzes.h"

#include "engine/Value.h"
#include "ui/DBEditGrid.h"

#include <QAbstractItemModel>
#include <QString>

#include <algorithm>
#include <string>

namespace annualtax {

void BevitelEllenorzes(ui::DBEditGrid& racs, const engine::TableDef& def) {
    for (int o = 0; o < racs.ColumnCount(); ++o) {
        const std::string& mezo = racs.ColumnField(o);
        const auto f = std::find_if(def.fields.begin(), def.fields.end(),
                                    [&](const engine::FieldDef& d) { return d.name == mezo; });
        if (f == def.fields.end())
            continue;
        // The column as the clerk sees it named: its title, the field's label where it has none.
        const std::string felirat = racs.model()->headerData(o, Qt::Horizontal).toString().toStdString();
        if (f->type == engine::FieldType::Date) {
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
