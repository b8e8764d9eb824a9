#include "annualtax/windows/List_M29.h"

#include "annualtax/M29Eltartottak.h"
#include "annualtax/M29Lista.h"
#include "annualtax/M29Xml.h"
#include "common/ScopeGuard.h"
#include "data/DataModule1.h"
#include "ui/Modal.h"
#include "ui/Tag.h"

#include <QComboBox>

namespace annualtax {

TList_M29Form::TList_M29Form(QWidget* parent) : TListForm(QStringLiteral("Adó/M29 lista"), parent) {
    setObjectName("List_M29Form");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    std::tie(MaskEdit5, MaskEdit6) = Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label19"},
                                               {"MaskEdit6", 5, "Label10", "Label20"});
    ComboBox1 = ui::Named(new QComboBox(this), "ComboBox1", 6);
    for (const std::string& j : M29Jellegek())
        ComboBox1->addItem(QString::fromStdString(j));
    ComboBox1->addItem(QString());
    ComboBox1->setCurrentIndex(0);
    ComboBox1->resize(60, 24);
    SajatSor(QStringLiteral("Jelleg (E/P/H)"), ComboBox1);
    EnterLancVege(ComboBox1);
    BitBtn1->setText(QStringLiteral("M29"));
    BitBtn1->SetTag(290);
    BitBtn4 = FuttatoGomb(QStringLiteral("M29-02"), "BitBtn4", [this] { Futtat(BitBtn4->Tag()); });
    BitBtn4->SetTag(293);
    BitBtn5 = FuttatoGomb(QStringLiteral("M29-03"), "BitBtn5", [this] { Futtat(BitBtn5->Tag()); });
    BitBtn5->SetTag(294);
    BitBtn6 = FuttatoGomb(QStringLiteral("M29-04"), "BitBtn6", [this] { Futtat(BitBtn6->Tag()); });
    BitBtn6->SetTag(295);
    MesterTablak = {&dm.TableMhely, &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
    m29_ = std::make_unique<TNyilatkozatQRForm>(kM29Urlap);
    m293_ = std::make_unique<TNyilatkozatQRForm>(kM293Urlap);
    m294_ = std::make_unique<TNyilatkozatQRForm>(kM294Urlap);
    m295_ = std::make_unique<TNyilatkozatQRForm>(kM295Urlap);
    eltartottak_.SetDatabase(dm.GetDatabase());
    m293_->Tetelek = &eltartottak_;
    m293_->TetelekNyit = [this] {
        eltartottak_.Close();
        auto& q = data::DM1->Query1;
        if (!q.Active() || q.Eof())
            return;
        eltartottHelyek_.Nyit(eltartottak_, q.FieldByName("pDOLGOZO").AsString());
        eltartottak_.First();
    };
}

TList_M29Form::~TList_M29Form() = default;

TNyilatkozatQRForm& TList_M29Form::QRForm(int tag) {
    switch (tag) {
    case 293:
        return *m293_;
    case 294:
        return *m294_;
    case 295:
        return *m295_;
    default:
        return *m29_;
    }
}

void TList_M29Form::BitBtn1Click() {
    Futtat(BitBtn1->Tag());
}

void TList_M29Form::Futtat(int tag) {
    auto& dm = *data::DM1;
    const M29ListaValasztas v{Kod(*MaskEdit1), Kod(*MaskEdit2), Kod(*MaskEdit5), Kod(*MaskEdit6),
                              ComboBox1->currentText().toStdString()};
    const common::ScopeGuard vege(common::NoThrow([this] {
        eltartottak_.Close();
        eltartottak_.ClearSQL();
        eltartottHelyek_.Urit();
    }));
    if (tag == 293) {
        M29Eltartottak::Lekerdezes(eltartottak_, dm);
        eltartottHelyek_.Olvas(dm);
    }
    LekerdezesFuttat(QRForm(tag), [&](engine::Query& q) {
        switch (tag) {
        case 293:
            M29EltartottLekerdezes(q, dm, v);
            break;
        case 294:
            M29NyilatLekerdezes(q, dm, v, "NY_S102 IS NOT NULL");
            break;
        case 295:
            M29NyilatLekerdezes(q, dm, v, "NY_S138D IS NOT NULL");
            break;
        default:
            M29Lekerdezes(q, dm, v);
        }
    });
}

void List_M29Megnyit() {
    ui::RunModal<TList_M29Form>();
}

} // namespace annualtax
