/*
 * Lists the employees' master sheets. The constructor lays out the code range and the name-order
 * option on the TListForm. BitBtn1Click builds a SELECT over Dolgozo limited to that range and
 * hands it through LekerdezesFuttat to the report form, which this window owns for its whole life.
 */
#include "documents/windows/List_Torzslap.h"

#include "data/DataModule1.h"
#include "data/Feltetelek.h"
#include "engine/Names.h"

#include <QCheckBox>

namespace documents {

TList_TorzslapForm::TList_TorzslapForm(QWidget* parent)
    : TListForm(QStringLiteral("Listázás/Dolgozó"), parent) {
    setObjectName("List_TorzslapForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) =
        Tartomany(forms::kDolgozo, {"MaskEdit1", 1, "Label3", "Label5"}, {"MaskEdit2", 2, "Label4", "Label6"},
                  &dm.TableDolgozo, "DG_TORZSSZAM");
    CheckBox1 = Opcio(QStringLiteral("ABC sorrend :"), "CheckBox1", false);
    MesterTablak = {&dm.TableDolgozo, &dm.TableCegek};
    FormCreate();
    qrForm_ = std::make_unique<TList_TorzslapQRForm>();
}

TList_TorzslapForm::~TList_TorzslapForm() = default;

void TList_TorzslapForm::BitBtn1Click() {
    LekerdezesFuttat(*qrForm_, [this](engine::Query& q) {
        data::Feltetelek f;
        f.Tartomany("DG_TORZSSZAM", Kodok(*MaskEdit1, *MaskEdit2));
        // Without "ABC sorrend :" the register's key order.
        q.SetSQL("SELECT * FROM " + engine::QuoteTableName(data::DM1->TableDolgozo.TableName()) + f.Where() +
                 (CheckBox1->isChecked() ? " ORDER BY DG_NEV COLLATE HU, DG_TORZSSZAM"
                                         : " ORDER BY DG_TORZSSZAM"));
        // The range's values are bound after the query text is set, so the placeholders from
        // f.Where() and the bound values come from the same Feltetelek.
        f.Kot(q);
    });
}

} // namespace documents
