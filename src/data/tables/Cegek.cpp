// Companies of the year, shared by every company's tables.
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

namespace {

// The nine parts of an address, as the seat, the mailing address and the foreign address use them.
void AddAddress(std::vector<engine::FieldDef>& v, const std::string& p) {
    v.push_back(F::Text(p + "IRSZ", 4).Label("IRSZ").Mask("9999;1;_"));
    v.push_back(F::Text(p + "VAROS", 30));
    v.push_back(F::Text(p + "KOZTER", 30));
    v.push_back(F::Text(p + "KOZTERJEL", 20));
    v.push_back(F::Text(p + "HAZSZ", 10));
    v.push_back(F::Text(p + "EPULET", 10));
    v.push_back(F::Text(p + "LEPCSOHAZ", 10));
    v.push_back(F::Text(p + "EMELET", 10));
    v.push_back(F::Text(p + "AJTO", 10));
}

} // namespace

const engine::TableDef& CegekDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "Cegek";
        auto& v = t.fields;
        v = {
            F::Text("CG_KOD", 3).Label("Kód").Mask("999;1;_").Req(),
            F::Text("CG_ELOZOEVIKOD", 3),
            F::Text("CG_NEV", 60).Label("Név").Req(),
            F::Text("CG_RNEV", 20).Label("Rövid név").Req(),
            F::Text("CG_ADOSZAM", 11)
                .Label("Adószám")
                .Mask("99999999-9-99;0;_")
                .Req()
                .Check(engine::Azonosito::Adoszam)
                .Keepable(),
            F::Text("CG_TBTORZSSZAM", 10).Label("TB törzsszám").Mask("9999999999;1;_"),
            F::Text("CG_JOGELADOSZ", 11)
                .Label("Jogelőd adószáma")
                .Mask("99999999-9-99;0;_")
                .Check(engine::Azonosito::Adoszam),
            F::Text("CG_BANKSZLA", 26).Label("Bankszámlaszám").Check(engine::Azonosito::Bankszamla),
            F::Text("CG_KSH", 20),
            F::Text("CG_CSALGAZDNYILVSZAM", 8),
            F::Text("CG_MEZGAZDTERMSZAM", 10),
            F::Text("CG_POTLSZAMFIX", 1),
            F::Text("CG_KIVA", 1).Label("KIVA alany"),
        };
        AddAddress(v, "CG_");
        AddAddress(v, "CG_LEV");
        v.push_back(F::Text("CG_KULFMNEV", 60));
        v.push_back(F::Text("CG_KULFMORSZAG", 2).Label("Országa").Mask("ll;0; "));
        AddAddress(v, "CG_KULFM");
        for (engine::FieldDef f : {
                 F::Text("CG_UGYINT", 30),
                 F::Text("CG_TEL", 20),
                 F::Text("CG_ASZOLG", 30),
                 F::Text("CG_ASZOLGADOSZ", 11)
                     .Label("Adatszolg. adósz.")
                     .Mask("99999999-9-99;0;_")
                     .Check(engine::Azonosito::Adoszam),
                 F::Text("CG_ASZOLGTEL", 20),
                 F::Text("CG_EVADOAZ", 10)
                     .Label("EV adóazon.")
                     .Mask("9999999999;1;_")
                     .Check(engine::Azonosito::Adoazonosito),
                 F::Text("CG_ALKMINADATSZ", 2).Label("Adatsz. Alk. min.").Mask("99;1;_"),
                 F::Text("CG_TEAOR", 6).Label("TEÁOR").Mask("999999;1;_"),
                 F::Text("CG_FOTEV", 50),
                 F::Date("CG_NYITDAT"),
                 F::Text("CG_NYITMOD", 1),
             })
            v.push_back(f);
        AddStamps(v, "CG");
        AddSpares(v, "CG", 3);
        t.primaryKey = {"CG_KOD"};
        MarkKeyNotNull(t);
        return t;
    }();
    return def;
}

} // namespace data::tables
