// The year's calendar: one row a day, the day's kind in general and for nine work schedules.
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

const engine::TableDef& NaptarDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "Naptar";
        t.fields = {
            F::SmallInt("NT_HONAP").Label("Hónap").Range(1, 12).Whole(),
            F::SmallInt("NT_NAP").Label("Sorsz.").Range(1, 31).Whole(),
            F::Date("NT_DATUM"),
            F::Text("NT_ERTEK", 1),
            F::Text("NT_MEGN", 3),
        };
        for (int i = 1; i <= 9; ++i)
            t.fields.push_back(F::Text("NT_ERTEK" + std::to_string(i), 1));
        // One row per day: the date is the key, and key order is the date order in which the
        // rebuild appends the rows and the payroll counts them.
        t.primaryKey = {"NT_DATUM"};
        MarkKeyNotNull(t);
        return t;
    }();
    return def;
}

} // namespace data::tables
