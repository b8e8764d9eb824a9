// Items a company transfers to third parties out of the payroll.
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

const engine::TableDef& UtalDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "Utal";
        t.fields = {
            F::Text("UT_JCKOD", 4).Label("Jogcím kód").PayCode(),
            F::Text("UT_AZON", 30).Label("Azonosító"),
            F::Text("UT_DOLGKAPCS", 30).Label("Dolgozó kapcsolat"),
            F::Text("UT_SZAMLA", 26).Label("Számlaszám").Check(engine::Azonosito::Bankszamla),
            F::Text("UT_NEV", 20),
            F::Num("UT_OSSZEG").Label("Összeg").Range(common::kOsszegHatar),
        };
        AddSpares(t.fields, "UT", 3);
        // No key: the rows are read in the order they were stored, and nothing relies on a key.
        return t;
    }();
    return def;
}

} // namespace data::tables
