#include "documents/windows/List_Berlap.h"

#include "data/AktualisCeg.h"
#include "data/DataModule1.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>

namespace documents {

TList_BerlapForm::TList_BerlapForm(QWidget* parent)
    : TListForm(QStringLiteral("Kifizetési listák/Bérlap"), parent) {
    setObjectName("List_BerlapForm");
    auto& dm = *data::DM1;
    CurrencyEdit1 = HonapMezo("CurrencyEdit1", 1);
    DateEdit1 = DatumMezo("DateEdit1", 2);
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == DateEdit1)
            Label2 = l;
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    std::tie(MaskEdit3, MaskEdit4) = Tartomany(forms::kKifizetohely, {"MaskEdit3", 4, "Label7", "Label15"},
                                               {"MaskEdit4", 4, "Label8", "Label16"});
    std::tie(MaskEdit5, MaskEdit6) = Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label17"},
                                               {"MaskEdit6", 5, "Label10", "Label18"});
    CheckBox3 = Opcio(QStringLiteral("Havi bérlap :"), "CheckBox3", false);
    CheckBox2 = Opcio(QStringLiteral("Szabadság adatok :"), "CheckBox2", true);
    AktualisDatumOpcio("CheckBox1");
    CheckBox4 = Opcio(QStringLiteral("Átvétel dátuma :"), "CheckBox4", false);
    CheckBox5 = Opcio(QStringLiteral("Névsorba rendezve :"), "CheckBox5", false);
    Folyamatjelzo();
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    FutasAlattTiltva = {BitBtn2}; // both buttons rest while the payslips are gathered and shown
    MesterTablak = {&dm.TableKifhely, &dm.TableMhely,    &dm.TableJogcim,
                    &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
}

TList_BerlapForm::~TList_BerlapForm() = default;

void TList_BerlapForm::CheckBox3Click() {
    // A monthly payslip sums every payment of the month: the payment date is not asked for.
    const bool havi = CheckBox3->isChecked();
    DateEdit1->setVisible(!havi);
    if (Label2)
        Label2->setEnabled(!havi);
    NyomtatasMehet();
}

BerlapBeallitas TList_BerlapForm::Beallitas() const {
    BerlapBeallitas b;
    b.honap = Honap(*CurrencyEdit1);
    b.kifizDat = Datum(*DateEdit1);
    b.munkahelyTol = Kod(*MaskEdit1);
    b.munkahelyIg = Kod(*MaskEdit2);
    b.kifizetohelyTol = Kod(*MaskEdit3);
    b.kifizetohelyIg = Kod(*MaskEdit4);
    b.dolgozoTol = Kod(*MaskEdit5);
    b.dolgozoIg = Kod(*MaskEdit6);
    b.haviBerlap = CheckBox3->isChecked();
    b.szabadsagAdatok = CheckBox2->isChecked();
    b.nevsorban = CheckBox5->isChecked();
    return b;
}

bool TList_BerlapForm::BerlapTablaLetrehoz() {
    munkatabla_ = documents::BerlapTablaLetrehoz(*data::DM1->GetDatabase(), CheckBox5->isChecked());
    return munkatabla_ != nullptr;
}

bool TList_BerlapForm::BerlapFelgyujt() {
    if (!BerlapTablaLetrehoz())
        return false;
    BerlapGyujto gyujto(*data::DM1->GetDatabase(), data::AktualisCegKod(), Beallitas(), *munkatabla_);
    return gyujto.BerlapFelgyujt([this](int kesz, int osszes) {
        ProgressBar1->setMaximum(std::max(osszes, 1));
        ProgressBar1->setValue(kesz);
    });
}

void TList_BerlapForm::BitBtn1Click() {
    MunkatablaFuttat(
        data::MunkaTabla::NevOf(kBerlapTabla), [this] { return BerlapFelgyujt(); },
        [] { return std::make_unique<TList_BerlapQRForm>(); },
        [this](forms::TListQRForm& f) {
            static_cast<TList_BerlapQRForm&>(f).OpciokBeallitasa(CheckBox3->isChecked(),
                                                                 CheckBox4->isChecked());
        });
    // The work table goes with the run: nothing of it is left once the preview has closed.
    munkatabla_.reset();
}

} // namespace documents
