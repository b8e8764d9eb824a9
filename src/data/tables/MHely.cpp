// Workplaces of a company, each under a payment place.
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

const engine::TableDef& MHelyDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "MHely";
        t.fields = {
            F::Text("MH_KOD", 6).Label("Kód").Mask("999999;1;_").Req(),
            F::Text("MH_NEV", 50).Label("Név").Req(),
            F::Text("MH_KHKOD", 6).Label("Kifizetőhely").Mask("999999;1;_").Req(),
            F::Text("MH_MUNKSZAM", 6).Label("Munkaszám").Mask("999999;1;_"),
            F::Text("MH_GYUJTO", 6).Label("Gyűjtő").Mask("999999;1;_"),
        };
        AddStamps(t.fields, "MH");
        t.primaryKey = {"MH_KOD"};
        MarkKeyNotNull(t);
        return t;
    }();
    return def;
}

} // namespace data::tables
