#include "masterdata/windows/NyugPMod.h"

#include "common/Dialogs.h"
#include "common/Szoveg.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "masterdata/NyugPHasznalat.h"

namespace masterdata {

namespace {

struct RacsOszlop {
    const char* mezo;
    const char* cim; // "": the field's display label
    int szeles;
};
constexpr RacsOszlop kOszlopok[] = {
    {"NP_KOD", "", 45},
    {"NP_TIPUS", "Típus", 160},
    {"NP_NEV", "", 260},
    {"NP_RNEV", "Rövid név", 130},
    {"NP_VAROS", "Város", 130},
    {"NP_KOZTER", "Közterület", 140},
    {"NP_KOZTERJEL", "Közterület jellege", 120},
    {"NP_HAZSZ", "Házszám", 65},
    {"NP_EPULET", "Épület", 55},
    {"NP_LEPCSOHAZ", "Lépcsőház", 70},
    {"NP_EMELET", "Emelet", 55},
    {"NP_AJTO", "Ajtó", 45},
    {"NP_IRSZ", "IRSZ", 45},
    {"NP_BANKSZLA", "Bankszámla", 200},
    {"NP_ANEM", "Adónem kód", 80},
};

} // namespace

TNyugPModForm::TNyugPModForm(QWidget* parent)
    : TRacsKarbantartoForm(QStringLiteral("Szerviz/Nyugdíjpénztárak karbantartása"), "NyugPModForm",
                           data::DM1->TableNyugP, parent) {
    for (const RacsOszlop& o : kOszlopok)
        Oszlop(o.mezo, o.szeles, QString::fromUtf8(o.cim));
    // The fund types: the value sets' code list "P", "code name" in table order; a chosen entry
    // stores its first character.
    QStringList tipusok;
    const data::EvParameterek ertekkeszlet = data::AktualisEvParameterek();
    for (const data::EvParameterek::Sor* s : ertekkeszlet.Tipus("P"))
        tipusok << QString::fromStdString(s->ertek + " " + s->ertekNev);
    DBGrid1->SetPickList(1, tipusok);
    ZaraskorCsakOlvashato = true;
    resize(900, 420);
    FormCreate();
}

bool TNyugPModForm::TorolhetoE() {
    const std::string kod = Tabla().FieldByName("NP_KOD").AsString();
    if (const auto h = NyugPHasznalata(*data::DM1->GetDatabase(), kod)) {
        common::Dlg().ShowMessage("A rekord nem törölhető, használatban van!\rA(z) " + h->cegKod + " cég " +
                                  h->torzsszam + " törzsszámú dolgozója (" + h->nev +
                                  ") ezt a pénztárat adta meg.");
        return false;
    }
    return true;
}

void TNyugPModForm::RogzitesElott() {
    // The code is how employees name the fund: kept without blanks around it, and required (an
    // empty one is refused by the table, the data module says so).
    engine::Field& kod = Tabla().FieldByName("NP_KOD");
    if (!kod.IsNull())
        kod.SetAsString(common::Trim(kod.AsString()));
}

} // namespace masterdata
