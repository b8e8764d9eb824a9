// The year's occupation codes.
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

const engine::TableDef& FEORDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "FEOR";
        t.fields = {
            F::Text("FE_KOD", 4).Label("Kód"),
            F::Text("FE_NEV", 60).Label("Név"),
        };
        t.primaryKey = {"FE_KOD"};
        MarkKeyNotNull(t);
        return t;
    }();
    return def;
}

} // namespace data::tables
