// Private and voluntary pension funds of the year, shared by every company.
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

const engine::TableDef& NyugPDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "NyugP";
        t.fields = {
            F::Text("NP_KOD", 4).Label("Kód"),
            F::Text("NP_TIPUS", 1).Label("Típus"),
            F::Text("NP_NEV", 60).Label("Név"),
            F::Text("NP_RNEV", 20).Label("Rövid név"),
            F::Text("NP_VAROS", 30).Label("Város"),
            F::Text("NP_KOZTER", 30).Label("Közterület"),
            F::Text("NP_KOZTERJEL", 20).Label("Közterület jellege"),
            F::Text("NP_HAZSZ", 10).Label("Házszám"),
            F::Text("NP_EPULET", 10).Label("Épület"),
            F::Text("NP_LEPCSOHAZ", 10).Label("Lépcsőház"),
            F::Text("NP_EMELET", 10).Label("Emelet"),
            F::Text("NP_AJTO", 10).Label("Ajtó"),
            F::Text("NP_IRSZ", 4).Label("IRSZ"),
            F::Text("NP_BANKSZLA", 26).Label("Bankszámla").Check(engine::Azonosito::Bankszamla),
            F::Text("NP_ANEM", 3).Label("Adónem kód").Mask("999;0;_"),
        };
        // Employees name their fund by its code, so the code is the key.
        t.primaryKey = {"NP_KOD"};
        MarkKeyNotNull(t);
        return t;
    }();
    return def;
}

} // namespace data::tables
