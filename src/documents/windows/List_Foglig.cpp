#include "documents/windows/List_Foglig.h"

#include "data/AktualisCeg.h"
#include "data/DataModule1.h"

namespace documents {

TList_FogligForm::TList_FogligForm(QWidget* parent)
    : TListForm(QStringLiteral("Eseti listák/Foglalkoztatói igazolás"), parent) {
    setObjectName("List_FogligForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    std::tie(MaskEdit5, MaskEdit6) = Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label17"},
                                               {"MaskEdit6", 5, "Label10", "Label18"});
    MesterTablak = {&dm.TableMhely, &dm.TableJogcim, &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
    qrForm_ = std::make_unique<TList_FogligQRForm>();
}

TList_FogligForm::~TList_FogligForm() = default;

FogligBeallitas TList_FogligForm::Beallitas() const {
    FogligBeallitas b;
    b.munkahelyTol = Kod(*MaskEdit1);
    b.munkahelyIg = Kod(*MaskEdit2);
    b.dolgozoTol = Kod(*MaskEdit5);
    b.dolgozoIg = Kod(*MaskEdit6);
    return b;
}

void TList_FogligForm::BitBtn1Click() {
    LekerdezesFuttat(*qrForm_, [this](engine::Query& q) {
        FogligDolgozokLekerdezes(q, data::AktualisCegKod(), Beallitas());
    });
}

} // namespace documents
