// Value sets: code lists by type, and under type "0" the year's parameters.
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

const engine::TableDef& ErtekkeszletDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "Ertekkeszlet";
        t.fields = {
            F::Text("EK_TIPUS", 1).Label("Típus"),
            F::Text("EK_ERTEK", 4).Label("Érték"),
            F::Text("EK_TIPUSNEV", 20),
            F::Text("EK_ERTEKNEV", 40).Label("Név"),
            F::Text("EK_ERTEKCHAR", 26),
            // A rate in percent with its decimals or an amount in forints: the one field holds both.
            F::Num("EK_ERTEKNUM").Label("Szám").Range(-common::kMaxOsszeg, common::kMaxOsszeg),
        };
        // Every reader addresses a row by the pair type and code.
        t.primaryKey = {"EK_TIPUS", "EK_ERTEK"};
        MarkKeyNotNull(t);
        return t;
    }();
    return def;
}

} // namespace data::tables
