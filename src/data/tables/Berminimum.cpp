// The legal wage minimums by year: the monthly minimum wage and the guaranteed wage minimum. The
// year-start uplift of an employee's declared minimum wage base reads the old and the new amount here.
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

const engine::TableDef& BerminimumDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "Berminimum";
        t.fields = {
            F::Text("BM_EV", 4).Label("Év").Mask("9999;1;_"),
            F::Num("BM_MINBER").Label("Minimálbér").Range(common::kAlapberHatar),
            F::Num("BM_GARBERMIN").Label("Garantált bérminimum").Range(common::kAlapberHatar),
        };
        t.primaryKey = {"BM_EV"};
        MarkKeyNotNull(t);
        return t;
    }();
    return def;
}

} // namespace data::tables
