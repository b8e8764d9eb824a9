// Field mapping of the import from the other payroll program: target table and field, source table
// and field, default value.
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

const engine::TableDef& KonSPDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "KonSP";
        t.fields = {
            F::Text("KON_PELOTABLA", 20),
            F::Text("KON_PELOMEZO", 25), // our longest field name has 20 characters
            F::Text("KON_SIGMTABLA", 20),
            F::Text("KON_SIGMMEZO", 10), // dBase field names have at most 10 characters
            F::Text("KON_PELOALAPERT", 60),
        };
        // The import looks a mapping up by the pair target table and field, and expects the rows of
        // one target table to follow each other: key order on that pair gives both.
        t.primaryKey = {"KON_PELOTABLA", "KON_PELOMEZO"};
        MarkKeyNotNull(t);
        return t;
    }();
    return def;
}

} // namespace data::tables
