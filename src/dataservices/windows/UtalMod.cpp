/*
 * A modal grid window edits the rows of the Utal table, with each row's pay code and its looked-up
 * name beside it, and shows the current row's code and name in a strip under the grid, bound to
 * the same data source. The employee-link column offers a pick list. Before a row is recorded,
 * RogzitesElott checks the typed link. An empty or blank link is cleared to null. Any other value
 * is replaced by the text UtalKapcsolatMezo returns for it, or refused with a message and an
 * abort.
 */
#include "dataservices/windows/UtalMod.h"

#include "common/Dialogs.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "dataservices/UtalOsszegek.h"
#include "engine/Errors.h"
#include "ui/Modal.h"
#include "ui/Tag.h"

#include <QStringList>

namespace dataservices {

namespace {

constexpr int kNevSav = 24;     // the strip of the current row's code and name
// Zero-based grid column index, counted in the order the constructor adds the columns: UT_JCKOD 0,
// UT_szarmJCNEV 1, UT_AZON 2, UT_DOLGKAPCS 3. Reordering those columns means updating this index.
constexpr int kKapcsOszlop = 3; // UT_DOLGKAPCS

} // namespace

TUtalModForm::TUtalModForm(QWidget* parent)
    : TRacsKarbantartoForm(QStringLiteral("Szerviz/Utalandó tételek karbantartása"), "UtalModForm",
                           data::DM1->TableUtal, parent) {
    KodOszlop("UT_JCKOD", 70, forms::kJogcim);
    Oszlop("UT_szarmJCNEV", 200);
    Oszlop("UT_AZON", 170);
    Oszlop("UT_DOLGKAPCS", 130);
    Oszlop("UT_SZAMLA", 200);
    Oszlop("UT_OSSZEG", 100);
    // The leading empty entry lets the user pick no link; RogzitesElott then clears the field to
    // null.
    QStringList kapcsolatok{QString()};
    for (const std::string& k : UtalKapcsolatValasztek())
        kapcsolatok << QString::fromStdString(k);
    DBGrid1->SetPickList(kKapcsOszlop, kapcsolatok);
    DBText1 = ui::Named(new ui::DBText(this), "DBText1");
    DBText1->Bind(DataSource1, "UT_JCKOD");
    DBText2 = ui::Named(new ui::DBText(this), "DBText2");
    DBText2->Bind(DataSource1, "UT_szarmJCNEV");
    AlsoSav = kNevSav;
    // The pay code's name is a lookup into the company's pay codes, which the window only reads.
    OlvasottTablak = {&data::DM1->TableJogcim};
    resize(920, 420);
    FormCreate();
}

void TUtalModForm::AlsoSavElhelyez(int top, int width) {
    // The strip is kNevSav tall; each label starts 4 px below its top and is 20 px high. The name
    // label fills the width minus 84 px (76 px from the left, 8 px margin on the right).
    DBText1->setGeometry(8, top + 4, 60, kNevSav - 4);
    DBText2->setGeometry(76, top + 4, width - 84, kNevSav - 4);
}

void TUtalModForm::RogzitesElott() {
    engine::Field& kapcs = Tabla().FieldByName("UT_DOLGKAPCS");
    // A null field and a whitespace-only entry both count as no link.
    const std::string beirt = kapcs.IsNull() ? std::string() : common::Trim(kapcs.AsString());
    if (beirt.empty()) {
        if (!kapcs.IsNull())
            kapcs.Clear();
        return;
    }
    const std::optional<std::string> mezo = UtalKapcsolatMezo(beirt);
    if (!mezo) {
        common::Dlg().ShowMessage("A(z) \"" + beirt +
                                  "\" nem a dolgozók adatainak mezője. Válasszon a listából!");
        // The message comes before the throw, so the user sees why the row was refused.
        throw engine::AbortError();
    }
    kapcs.SetAsString(*mezo);
}

void UtalModMegnyit() {
    ui::RunModal<TUtalModForm>();
}

} // namespace dataservices
