#include "annualtax/windows/List_Nyilat.h"

#include "annualtax/AdoNyilatkozat.h"
#include "common/ProgramAdatok.h"
#include "data/DataModule1.h"
#include "ui/Modal.h"

namespace annualtax {

TList_NyilatForm::TList_NyilatForm(QWidget* parent) : TListForm(QStringLiteral("Ado/Nyilatkozat"), parent) {
    setObjectName("List_NyilatForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) =
        Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                  {"MaskEdit2", 3, "Label6", "Label14"}, &dm.TableDolgozo, "DG_MHKOD");
    std::tie(MaskEdit5, MaskEdit6) =
        Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label19"},
                  {"MaskEdit6", 5, "Label10", "Label20"}, &dm.TableDolgozo, "DG_TORZSSZAM");
    BitBtn1->setText(QStringLiteral("Nyilatkozat"));
    BitBtn1->SetTag(3);
    BitBtn4 = FuttatoGomb(QStringLiteral("NY29"), "BitBtn4", [this] { Futtat(BitBtn4->Tag()); });
    BitBtn4->SetTag(1);
    BitBtn3 = FuttatoGomb(QStringLiteral("NY30"), "BitBtn3", [this] { Futtat(BitBtn3->Tag()); });
    BitBtn3->SetTag(2);
    MesterTablak = {&dm.TableMhely, &dm.TableJogcim, &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
    BitBtn4->hide();
    BitBtn3->hide();
    ny29_ = std::make_unique<TNyilatkozatQRForm>(kNY29Urlap);
    ny30_ = std::make_unique<TNyilatkozatQRForm>(kNY30Urlap);
    nyilat_ = std::make_unique<TNyilatkozatQRForm>(kNyilatUrlap);
}

TList_NyilatForm::~TList_NyilatForm() = default;

TNyilatkozatQRForm& TList_NyilatForm::QRForm(int tag) {
    return tag == 1 ? *ny29_ : tag == 2 ? *ny30_ : *nyilat_;
}

void TList_NyilatForm::BitBtn1Click() {
    Futtat(BitBtn1->Tag());
}

void TList_NyilatForm::Futtat(int tag) {
    LekerdezesFuttat(QRForm(tag), [this](engine::Query& q) {
        AdoNyilatkozatLekerdezes(q, data::DM1->TableDolgozo.TableName(),
                                 {Kod(*MaskEdit1), Kod(*MaskEdit2), Kod(*MaskEdit5), Kod(*MaskEdit6)},
                                 common::GetProgramAdatok().TargyEv);
    });
}

void List_NyilatMegnyit() {
    ui::RunModal<TList_NyilatForm>();
}

} // namespace annualtax
