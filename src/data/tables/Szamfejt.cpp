// The payroll item record of a company: one row per pay item of an employee's month and payment.
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

const engine::TableDef& SzamfejtDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "Szamfejt";
        t.fields = {
            F::Text("SF_DGTORZSSZAM", 11).Mask("99999999999;1;_"),
            F::SmallInt("SF_HONAP"),
            F::Date("SF_KIFIZDAT").Mask("9999/99/99;1;_"),
            F::Text("SF_JCKOD", 4).Mask("9999;1;_"),
            F::Int("SF_SORSZAM"),
            F::SmallInt("SF_RJSORSZAM"),
            F::Text("SF_DGNEV", 30),
            F::Text("SF_JCNEV", 30),
            F::Num("SF_OSSZEG"),
            F::Num("SF_EHOSZAZLEV"),
            F::SmallInt("SF_NAP"),
            F::Num("SF_ORA"),
            F::Date("SF_TOL").Mask("9999/99/99;1;_"),
            F::Date("SF_IG").Mask("9999/99/99;1;_"),
            F::Num("SF_SZAZALEK"),
            F::Text("SF_MHKOD", 6).Mask("999999;1;_"),
            F::Text("SF_MUNKSZAM", 6).Mask("999999;1;_"),
            F::Text("SF_GYUJTO", 6).Mask("999999;1;_"),
            F::Num("SF_ADOALAP"),
            F::Num("SF_JARALAP"),
            F::Num("SF_AANOV"),
            F::Text("SF_SZAMLA", 26).Mask("99999999-99999999-99999999;1;_"),
            F::Text("SF_DGALKMIN", 1).Mask("9;1;_"),
            F::Text("SF_JCTIPUS", 1),
            F::Text("SF_DGMHKOD", 6),
            F::Text("SF_DGKHKOD", 6),
            F::Text("SF_DGMNYP", 4),
        };
        AddStamps(t.fields, "SF");
        AddSpares(t.fields, "SF", 5);
        // Stored rows are distinct by employee, month, payment date and serial; the employee first,
        // so that one employee's rows are adjacent and the last one is the latest payment.
        t.primaryKey = {"SF_DGTORZSSZAM", "SF_HONAP", "SF_KIFIZDAT", "SF_SORSZAM"};
        MarkKeyNotNull(t);
        return t;
    }();
    return def;
}

} // namespace data::tables
