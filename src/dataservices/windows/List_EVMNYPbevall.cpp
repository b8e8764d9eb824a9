#include "dataservices/windows/List_EVMNYPbevall.h"

#include "common/ProgramAdatok.h"
#include "common/ScopeGuard.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "data/Hatarok.h"
#include "ui/Modal.h"

#include <QComboBox>

namespace dataservices {

TList_EVMNYPbevallForm::TList_EVMNYPbevallForm(QWidget* parent)
    : TListForm(
          QStringLiteral("Kifizetési listák/MNYP-i tagdíjbevallás havi bevallásra kötelezett egyéni váll.  "
                         "részére"),
          parent) {
    setObjectName("List_EVMNYPbevallForm");
    auto& dm = *data::DM1;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    for (int h = 1; h <= 12; ++h)
        ComboBox1->addItem(QString::asprintf("%02d", h));
    ComboBox1->resize(60, 24);
    SajatSor(QStringLiteral("Hónap :"), ComboBox1);
    // The defaults are the fund codes on the items; the selection is by the persons' present fund.
    std::tie(MaskEdit7, MaskEdit8) = Tartomany(forms::kNyugP, {"MaskEdit7", 6, "Label25", "Label23"},
                                               {"MaskEdit8", 6, "Label26", "Label24"});
    MesterTablak = {&dm.TableNyugP,   &dm.TableKifhely,  &dm.TableMhely, &dm.TableJogcim,
                    &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
    qrForm_ = std::make_unique<TList_EVMNYPQRbevallForm>();
}

TList_EVMNYPbevallForm::~TList_EVMNYPbevallForm() = default;

void TList_EVMNYPbevallForm::FormShow() {
    TListForm::FormShow();
    const std::string utolso = data::Hatarok(data::DM1->TableSzamfejt.TableName(), "SF_HONAP").second;
    ComboBox1->setCurrentIndex(utolso.empty() ? 0 : std::clamp(std::stoi(utolso), 1, 12) - 1);
}

void TList_EVMNYPbevallForm::BitBtn1Click() {
    BitBtn1->setEnabled(false);
    const common::ScopeGuard vege(common::NoThrow([this] { NyomtatasMehet(); }));
    const int honap = ComboBox1->currentIndex() + 1;
    qrForm_->Beallit(EvMnypBevallasGyujt(*data::DM1->GetDatabase(), data::AktualisCegKod(),
                                         common::GetProgramAdatok().TargyEv, honap, Kod(*MaskEdit7),
                                         Kod(*MaskEdit8)),
                     honap);
    qrForm_->QuickRep1.Preview();
}

void List_EVMNYPbevallMegnyit() {
    ui::RunModal<TList_EVMNYPbevallForm>();
}

} // namespace dataservices
