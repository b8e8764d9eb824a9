#include "documents/windows/List_EKHOigazolas.h"

#include "common/ScopeGuard.h"
#include "data/DataModule1.h"

namespace documents {

TList_EKHOigazolasForm::TList_EKHOigazolasForm(QWidget* parent)
    : TListForm(QStringLiteral("Eseti listák/EKHO igazolás"), parent) {
    setObjectName("List_EKHOigazolasForm");
    auto& dm = *data::DM1;
    // A single field without a default: it starts blank.
    MaskEdit5 = EgyKod(forms::kDolgozo, {"MaskEdit5", 5, "Label9", nullptr});
    MesterTablak = {&dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
    qrForm_ = std::make_unique<TList_EKHOigazolasQRForm>();
}

TList_EKHOigazolasForm::~TList_EKHOigazolasForm() = default;

void TList_EKHOigazolasForm::BitBtn1Click() {
    BitBtn1->setEnabled(false);
    const common::ScopeGuard vissza(common::NoThrow([this] { NyomtatasMehet(); }));
    const std::string kod = Kod(*MaskEdit5);
    // The located row is the employee of the certificate; a code not in the register prints nothing.
    if (data::DM1->TableDolgozo.Locate("DG_TORZSSZAM", {engine::Value(kod)}))
        qrForm_->QuickRep1.Preview();
}

} // namespace documents
