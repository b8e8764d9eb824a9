#include "dataservices/windows/List_MNYPbevall.h"

#include "common/ProgramAdatok.h"
#include "common/ScopeGuard.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "ui/Modal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace dataservices {

namespace {

// A drop-down list with its code label beside it.
QComboBox* Lista(forms::TListForm* w, const char* nev, const char* kodNev, const QStringList& elemek,
                 QLabel*& kod) {
    auto* sor = new QWidget(w);
    auto* l = new QHBoxLayout(sor);
    l->setContentsMargins(0, 0, 0, 0);
    auto* c = new QComboBox(sor);
    c->setObjectName(nev);
    c->addItems(elemek);
    c->setMinimumWidth(260);
    kod = new QLabel(sor);
    kod->setObjectName(kodNev);
    kod->setMinimumWidth(20);
    l->addWidget(c);
    l->addWidget(kod);
    sor->adjustSize();
    return c;
}

const char* const kJellegek[] = {"", "F", "V", "A"};
const char* const kFajtak[] = {"", "1", "2", "3"};

} // namespace

TList_MNYPbevallForm::TList_MNYPbevallForm(QWidget* parent)
    : TListForm(QStringLiteral("Kifizetési listák/Magán-nyugdíjpénztári tagdíjbevallás"), parent) {
    setObjectName("List_MNYPbevallForm");
    auto& dm = *data::DM1;
    CurrencyEdit1 = HonapMezo("CurrencyEdit1", 1);
    std::tie(MaskEdit7, MaskEdit8) = Tartomany(forms::kNyugP, {"MaskEdit7", 6, "Label25", "Label23"},
                                               {"MaskEdit8", 6, "Label26", "Label24"});
    ComboBox1 = Lista(this, "ComboBox1", "Label4",
                      {QStringLiteral("Nincs"), QStringLiteral("Felszámolás"),
                       QStringLiteral("Végelszámolás"), QStringLiteral("Átalakulás")},
                      Label4);
    SajatSor(QStringLiteral("Bevallás jellege :"), ComboBox1->parentWidget());
    ComboBox2 = Lista(this, "ComboBox2", "Label5",
                      {QStringLiteral("Nincs"), QStringLiteral("Felszámolási eljárás kezdete"),
                       QStringLiteral("Felszámolási eljárás alatti időszak"),
                       QStringLiteral("Felszámolási eljárás befejezése")},
                      Label5);
    SajatSor(QStringLiteral("Bevallás fajtája :"), ComboBox2->parentWidget());
    for (QComboBox* c : {ComboBox1, ComboBox2})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { ComboBoxChange(); });
    MesterTablak = {&dm.TableNyugP,   &dm.TableKifhely,  &dm.TableMhely, &dm.TableJogcim,
                    &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
    qrForm_ = std::make_unique<TList_MNYPQRbevallForm>();
}

TList_MNYPbevallForm::~TList_MNYPbevallForm() = default;

void TList_MNYPbevallForm::ComboBoxChange() {
    Label4->setText(QString::fromLatin1(kJellegek[std::max(0, ComboBox1->currentIndex())]));
    Label5->setText(QString::fromLatin1(kFajtak[std::max(0, ComboBox2->currentIndex())]));
}

void TList_MNYPbevallForm::BitBtn1Click() {
    BitBtn1->setEnabled(false);
    const common::ScopeGuard vege(common::NoThrow([this] { NyomtatasMehet(); }));
    const int honap = Honap(*CurrencyEdit1);
    qrForm_->Beallit(MnypBevallasGyujt(*data::DM1->GetDatabase(), data::AktualisCegKod(),
                                       common::GetProgramAdatok().TargyEv, honap, Kod(*MaskEdit7),
                                       Kod(*MaskEdit8)),
                     honap, Label4->text().toStdString(), Label5->text().toStdString());
    qrForm_->QuickRep1.Preview();
}

void List_MNYPbevallMegnyit() {
    ui::RunModal<TList_MNYPbevallForm>();
}

} // namespace dataservices
