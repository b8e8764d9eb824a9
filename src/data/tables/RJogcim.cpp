// Recurring pay items of a company's employees.
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

const engine::TableDef& RJogcimDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "RJogcim";
        t.fields = {
            F::Text("RJ_DGTORZSSZAM", 11).Label("Törzsszám").Mask("99999999999;1;_").Req(),
            F::Text("RJ_JCKOD", 4).Label("Kód").Mask("9999;1;_").Req(),
            F::SmallInt("RJ_SORSZAM").Req().Range(0, 9999).Whole(),
            F::Text("RJ_DGNEV", 30).Label("Név").Req(),
            F::Num("RJ_OSSZEG").Range(common::kAlapberHatar),
            F::Num("RJ_SZAZ").Range(0, 100),
            F::Num("RJ_TELJOSSZ").Range(common::kAlapberHatar),
            F::Num("RJ_MIN").Range(common::kAlapberHatar),
            F::Num("RJ_EDDIGLEVONT").Range(common::kAlapberHatar),
            F::Text("RJ_SZAMLASZ", 26)
                .Mask("99999999-99999999-99999999;1;_")
                .Check(engine::Azonosito::Bankszamla),
            F::Text("RJ_HATAROZAT", 15),
            F::Num("RJ_HATRALEK").Range(common::kAlapberHatar),
            F::Date("RJ_KEZD").Mask("9999/99/99/;1;_"),
            F::Date("RJ_VEG").Mask("9999/99/99/;1;_"),
            F::Text("RJ_KEDVNEV", 30),
            F::Text("RJ_KEDVIRSZ", 4),
            F::Text("RJ_KEDVVAROS", 30),
            F::Text("RJ_KEDVUTCA", 30),
            F::Text("RJ_KEDVHAZSZ", 10),
            F::Text("RJ_KEDVSZAMLASZ", 26)
                .Mask("99999999-99999999-99999999;1;_")
                .Check(engine::Azonosito::Bankszamla),
            F::Text("RJ_MUNKSZAM", 6).Mask("999999;1;_"),
            F::Text("RJ_GYUJTO", 6).Mask("999999;1;_"),
        };
        AddStamps(t.fields, "RJ");
        AddSpares(t.fields, "RJ", 3);
        t.primaryKey = {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM"};
        MarkKeyNotNull(t);
        return t;
    }();
    return def;
}

} // namespace data::tables
