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
            F::Text("RJ_JCKOD", 4).Label("Kód").PayCode().Req(),
            F::SmallInt("RJ_SORSZAM").Label("Sorszám").Req().Range(0, 9999).Whole(),
            F::Text("RJ_DGNEV", 30).Label("Név").Req(),
            F::Num("RJ_OSSZEG").Label("Összeg").Range(common::kAlapberHatar),
            F::Num("RJ_SZAZ").Label("Százalék").Range(0, 100),
            F::Num("RJ_TELJOSSZ").Label("Teljes összeg").Range(common::kAlapberHatar),
            F::Num("RJ_MIN").Label("Minimum").Range(common::kAlapberHatar),
            F::Num("RJ_EDDIGLEVONT").Label("Eddig levont").Range(common::kAlapberHatar),
            F::Text("RJ_SZAMLASZ", 26)
                .Label("Számla")
                .Mask("99999999-99999999-99999999;1;_")
                .Check(engine::Azonosito::Bankszamla),
            F::Text("RJ_HATAROZAT", 15),
            F::Num("RJ_HATRALEK").Label("Hátralék").Range(common::kAlapberHatar),
            F::Date("RJ_KEZD").Mask("9999/99/99/;1;_"),
            F::Date("RJ_VEG").Mask("9999/99/99/;1;_"),
            F::Text("RJ_KEDVNEV", 30),
            F::Text("RJ_KEDVIRSZ", 4),
            F::Text("RJ_KEDVVAROS", 30),
            F::Text("RJ_KEDVUTCA", 30),
            F::Text("RJ_KEDVHAZSZ", 10),
            F::Text("RJ_KEDVSZAMLASZ", 26)
                .Label("Bankszámla száma")
                .Mask("99999999-99999999-99999999;1;_")
                .Check(engine::Azonosito::Bankszamla),
            F::Text("RJ_MUNKSZAM", 6).Label("Munkaszám").Mask("999999;1;_"),
            F::Text("RJ_GYUJTO", 6).Label("Gyűjtő").Mask("999999;1;_"),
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
