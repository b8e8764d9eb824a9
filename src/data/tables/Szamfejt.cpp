// The payroll item record of a company: one row per pay item of an employee's month and payment.
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

const engine::TableDef& SzamfejtDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "Szamfejt";
        t.fields = {
            F::Text("SF_DGTORZSSZAM", 11).Label("Törzsszám").Mask("99999999999;1;_"),
            F::SmallInt("SF_HONAP").Label("Hónap"),
            F::Date("SF_KIFIZDAT").Label("Kifizetés dátuma").Mask("9999/99/99;1;_"),
            F::Text("SF_JCKOD", 4).Label("Jogcím kód").PayCode(),
            F::Int("SF_SORSZAM"),
            F::SmallInt("SF_RJSORSZAM"),
            F::Text("SF_DGNEV", 30).Label("Név"),
            F::Text("SF_JCNEV", 30).Label("Jogcím név"),
            F::Num("SF_OSSZEG").Label("Összeg").Range(common::kOsszegHatar),
            F::Num("SF_EHOSZAZLEV").Label("EHO száz. lev.").Range(common::kSzazalekHatar),
            F::SmallInt("SF_NAP").Label("Nap").Range(common::kTetelNapHatar),
            F::Num("SF_ORA").Label("Óra").Range(common::kTetelOraHatar),
            F::Date("SF_TOL").Label("Tól").Mask("9999/99/99;1;_"),
            F::Date("SF_IG").Label("Ig").Mask("9999/99/99;1;_"),
            F::Num("SF_SZAZALEK").Label("Százalék").Range(common::kSzazalekHatar),
            F::Text("SF_MHKOD", 6).Label("Munkahely").Mask("999999;1;_"),
            F::Text("SF_MUNKSZAM", 6).Label("Munkaszám").Mask("999999;1;_"),
            F::Text("SF_GYUJTO", 6).Label("Gyűjtő").Mask("999999;1;_"),
            F::Num("SF_ADOALAP").Label("Adóalap").Range(common::kOsszegHatar),
            F::Num("SF_JARALAP").Label("Járulékalap").Range(common::kOsszegHatar),
            F::Num("SF_AANOV"),
            F::Text("SF_SZAMLA", 26)
                .Label("Számla")
                .Mask("99999999-99999999-99999999;1;_")
                .Check(engine::Azonosito::Bankszamla),
            F::Text("SF_DGALKMIN", 1).Label("Alkalm. min.").Mask("9;1;_"),
            F::Text("SF_JCTIPUS", 1),
            F::Text("SF_DGMHKOD", 6),
            F::Text("SF_DGKHKOD", 6),
            F::Text("SF_DGMNYP", 4),
        };
        AddStamps(t.fields, "SF");
        AddSpares(t.fields, "SF", 5);
        // After the spare fields, where the year's upgrade adds them to a table of an earlier build: the
        // figures of the item the clerk typed (one letter each, payroll/BeirtErtek.h), and on a
        // payment's first row the recurring items the clerk deleted from it ("410/1 130/2").
        t.fields.push_back(F::Text("SF_BEIRT", 8));
        t.fields.push_back(F::Text("SF_TOROLTRJ", 250));
        // Stored rows are distinct by employee, month, payment date and serial; the employee first,
        // so that one employee's rows are adjacent and the last one is the latest payment.
        t.primaryKey = {"SF_DGTORZSSZAM", "SF_HONAP", "SF_KIFIZDAT", "SF_SORSZAM"};
        MarkKeyNotNull(t);
        // The lists' range defaults (data/Hatarok.h) are read from the table's record of its
        // payments (data/HatarKivonat.h), not from indexes of their fields: a payment is one row of
        // the record, where its some 26 rows landed in as many places of an index of the pay item.
        return t;
    }();
    return def;
}

} // namespace data::tables
