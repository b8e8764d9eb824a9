// Payment places of a company.
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

const engine::TableDef& KifHelyDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "KifHely";
        t.fields = {
            F::Text("KH_KOD", 6).Label("Kód").Mask("999999;1;_").Req(),
            F::Text("KH_NEV", 50).Label("Név").Req(),
        };
        AddStamps(t.fields, "KH");
        t.primaryKey = {"KH_KOD"};
        MarkKeyNotNull(t);
        return t;
    }();
    return def;
}

} // namespace data::tables
