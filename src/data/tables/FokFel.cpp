// General-ledger posting rows of the year: one row per account touched by the last posting run.
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

const engine::TableDef& FokFelDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "FokFel";
        t.fields = {
            F::Text("FF_KOD", 10),
            F::Text("FF_JCKOD", 4),
            F::Num("FF_TARTERT"),
            F::Num("FF_KOVERT"),
        };
        // The posting keeps one row per account.
        t.primaryKey = {"FF_KOD"};
        MarkKeyNotNull(t);
        return t;
    }();
    return def;
}

} // namespace data::tables
