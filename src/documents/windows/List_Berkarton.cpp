#include "documents/windows/List_Berkarton.h"

#include "data/AktualisCeg.h"
#include "data/DataModule1.h"

#include <QProgressBar>

namespace documents {

TList_BerkartonForm::TList_BerkartonForm(QWidget* parent)
    : TListForm(QStringLiteral("Eseti listák/Bérkarton"), parent) {
    setObjectName("List_BerkartonForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    std::tie(MaskEdit5, MaskEdit6) = Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label17"},
                                               {"MaskEdit6", 5, "Label10", "Label18"});
    BitBtn1->setText(QStringLiteral("Bérkarton"));
    BitBtn3 = FuttatoGomb(QStringLiteral("Távollétek"), "BitBtn3", [this] { BitBtn3Click(); });
    Folyamatjelzo();
    FutasAlattTiltva = {BitBtn3};
    MesterTablak = {&dm.TableMhely, &dm.TableJogcim, &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();

    // The second bar under the first.
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName("ProgressBar2");
    ProgressBar2->setTextVisible(false);
    ProgressBar2->setRange(0, 100);
    ProgressBar2->setValue(0);
    ProgressBar2->setGeometry(0, height(), width(), ProgressBar1->height());
    setFixedSize(width(), height() + ProgressBar1->height());

    tavolletQR_ = std::make_unique<TList_TavolletQRForm>();
}

TList_BerkartonForm::~TList_BerkartonForm() = default;

BerkartonBeallitas TList_BerkartonForm::Beallitas() const {
    BerkartonBeallitas b;
    b.munkahelyTol = Kod(*MaskEdit1);
    b.munkahelyIg = Kod(*MaskEdit2);
    b.dolgozoTol = Kod(*MaskEdit5);
    b.dolgozoIg = Kod(*MaskEdit6);
    return b;
}

bool TList_BerkartonForm::TablaLetrehoz() {
    munkatabla_ = BerkartonTablaLetrehoz(*data::DM1->GetDatabase());
    if (!munkatabla_)
        return false;
    return BerkartonFeltolt(*data::DM1->GetDatabase(), data::AktualisCegKod(), Beallitas(), *munkatabla_,
                            [this](int menet, int kesz, int osszes) {
                                QProgressBar* bar = menet == 1 ? ProgressBar1 : ProgressBar2;
                                bar->setMaximum(std::max(osszes, 1));
                                bar->setValue(kesz);
                            });
}

void TList_BerkartonForm::BitBtn1Click() {
    MunkatablaFuttat(
        data::MunkaTabla::NevOf(kBerkartonTabla), [this] { return TablaLetrehoz(); },
        [] { return std::make_unique<TList_BerkartonQRForm>(); });
    // The work table goes with the run: nothing of it is left once the preview has closed.
    munkatabla_.reset();
}

void TList_BerkartonForm::BitBtn3Click() {
    BitBtn3->setEnabled(false); // the query run enables both again when it ends
    LekerdezesFuttat(*tavolletQR_, [this](engine::Query& q) {
        TavolletLekerdezes(q, data::AktualisCegKod(), Beallitas());
    });
}

} // namespace documents
