// Pay item codes of a company: how an item is calculated, what it is liable to, where it is placed.
#include "data/TableDefs.h"
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

namespace data::tables {

namespace {
F YesNo(const char* name) {
    return F::Text(name, 1);
}
} // namespace

const engine::TableDef& JogcimDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "Jogcim";
        t.fields = {
            F::Text("JC_KOD", 4).Label("Kód").PayCode().Req(),
            F::Text("JC_NEV", 30).Label("Név").Req(),
            F::Text("JC_SORREND", 5),
            F::Text("JC_TIPUS", 1).Req(),
            F::Text("JC_SZAMKEP", 2).Label("Számít. képl.").Mask("99;_").Req(),
            YesNo("JC_KIFIZ").Req(),
            F::Num("JC_SZAZ").Label("Százalék").Req().Range(0, 999),
            F::Text("JC_SZABTIP", 1).Label("Szabadság típ.").Mask("9;1;_"),
            YesNo("JC_SZJAKOT"),
            YesNo("JC_AANOV"),
            YesNo("JC_NYJKOT"),
            YesNo("JC_EBJKOT"),
            YesNo("JC_VJAR"),
            YesNo("JC_SZAKSZKOT"),
            YesNo("JC_MPJDOLGKOT"),
            YesNo("JC_MADOJKOT"),
            YesNo("JC_SZHAKOT"),
            YesNo("JC_BALJKOT"),
            YesNo("JC_EVAKOT"),
            YesNo("JC_EHOKIES"),
            YesNo("JC_EHOSZAZ"),
            YesNo("JC_LETILT"),
            YesNo("JC_ALAP1"),
            YesNo("JC_ALAP2"),
            YesNo("JC_ALAP3"),
            YesNo("JC_ALAP4"),
            YesNo("JC_ALAP5"),
            YesNo("JC_BKJ"),
            YesNo("JC_BKJEHO"),
            YesNo("JC_KEDVBKJEHO"),
            YesNo("JC_KEDVTERM"),
            YesNo("JC_KULONADOZO"),
            YesNo("JC_SZAKKEPZES"),
            YesNo("JC_EHOLEV"),
            YesNo("JC_RENDSZ"),
            YesNo("JC_BERJELL"),
            YesNo("JC_KERESET"),
            YesNo("JC_ELKULADO"),
            F::Num("JC_LINADO").Label("Lineáris").Range(0, 100),
            F::SmallInt("JC_ADATLSOR").Label("Adatlap sor").Range(0, 9999).Whole(),
            F::Text("JC_ADATLOSZL", 1).Mask("l;1;_"),
            F::SmallInt("JC_ADOELSOR").Label("Adóelsz. sor").Range(0, 9999).Whole(),
            F::Text("JC_ADOELOSZ", 1).Mask("l;1;_"),
            F::Text("JC_ADOELKTG", 1),
            F::SmallInt("JC_JARULSOR").Label("Járulék sor").Range(0, 9999).Whole(),
            F::Text("JC_JARULKOD", 2).Label("Járulék kód").Mask("99;1;_").NotBlank(),
            F::Text("JC_ELLATATLKOD", 2).Label("Ellátatlan kód").Mask("99;1;_"),
            YesNo("JC_BERKARTONRA"),
            YesNo("JC_BESZAMOSSZEG"),
            YesNo("JC_BESZAMIDOSZTO"),
            F::Text("JC_BANKSZAMLA", 26)
                .Label("Bankszámla")
                .Mask("99999999-99999999-99999999;1;_")
                .Check(engine::Azonosito::Bankszamla),
            F::SmallInt("JC_HAVIBEVSOR").Label("Havi bev. sor").Range(0, 9999).Whole(),
            F::Text("JC_HAVIBEVOSZL", 1),
            F::SmallInt("JC_EVBEVSOR").Label("EV bev. sor").Range(0, 9999).Whole(),
            F::Text("JC_EVBEVOSZL", 1),
            F::Text("JC_TARTOZIK", 10),
            F::Text("JC_KOVETEL", 10),
        };
        AddStamps(t.fields, "JC");
        AddSpares(t.fields, "JC", 5);
        t.primaryKey = {"JC_KOD"};
        MarkKeyNotNull(t);
        return t;
    }();
    return def;
}

const engine::TableDef& JogcimMintaDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t = JogcimDef();
        t.name = kJogcimMintaTabla;
        return t;
    }();
    return def;
}

} // namespace data::tables
