#include "documents/windows/List_MunkidoKedv.h"

#include "data/DataModule1.h"
#include "documents/MunkidoKedv.h"

namespace documents {

TList_MunkidoKedvForm::TList_MunkidoKedvForm(QWidget* parent)
    : TListForm(QStringLiteral("Eseti listák/Munkaidő kedvezmény"), parent) {
    setObjectName("List_MunkidoKedvForm");
    auto& dm = *data::DM1;
    MaskEdit5 = EgyKod(forms::kDolgozo, {"MaskEdit5", 5, "Label9", nullptr});
    MesterTablak = {&dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    List_MunkidoKedvQRForm = std::make_unique<TList_MunkidoKedvQRForm>();
    FormCreate();
}

TList_MunkidoKedvForm::~TList_MunkidoKedvForm() = default;

void TList_MunkidoKedvForm::BitBtn1Click() {
    const std::string kod = Kod(*MaskEdit5);
    // An employee number that is not in the register gives no certificate and no message.
    auto& dolgozo = data::DM1->TableDolgozo;
    if (!dolgozo.Active() || !dolgozo.Locate("DG_TORZSSZAM", {engine::Value(kod)}))
        return;
    List_MunkidoKedvQRForm->Torzsszam = kod;
    LekerdezesFuttat(*List_MunkidoKedvQRForm, [&](engine::Query& q) {
        q.SetSQL(MunkaidoKedvezmenyTetelei(data::DM1->TableSzamfejt.TableName()));
        q.ParamByName("torzsszam") = engine::Value(kod);
    });
}

} // namespace documents
