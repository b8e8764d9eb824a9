#include "annualtax/windows/List_Adatlap.h"

#include "annualtax/Adatlap.h"
#include "annualtax/windows/List_AdatlapQR.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "masterdata/JogcimAktualizalas.h"
#include "ui/Modal.h"
#include "ui/Varakozas.h"

#include <QProgressBar>

namespace annualtax {

namespace {
const std::vector<std::string> kAdatlapMezok = {"JC_ADATLSOR", "JC_ADATLOSZL"};
}

TList_AdatlapForm::TList_AdatlapForm(QWidget* parent)
    : TListForm(QStringLiteral("Eseti listák/Adatlap"), parent) {
    setObjectName("List_AdatlapForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit5, MaskEdit6) = Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label17"},
                                               {"MaskEdit6", 5, "Label10", "Label18"});
    // Placed beside "Lekérdezés" as a run button; its enabling is its own (NyomtatasMehet).
    BitBtn3 = FuttatoGomb(QString::fromUtf8(masterdata::kJogcimAktualizalasGomb), "BitBtn3",
                          [this] { BitBtn3Click(); });
    Folyamatjelzo();
    FutasAlattTiltva = {BitBtn3};
    MesterTablak = {&dm.TableMhely, &dm.TableJogcim, &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
    // The refresh's caption is longer than a run button's.
    BitBtn3->resize(170, BitBtn3->height());
}

TList_AdatlapForm::~TList_AdatlapForm() = default;

void TList_AdatlapForm::FormShow() {
    TListForm::FormShow();
    // A company whose placement predates the data sheet's (the code "100" without a data-sheet row)
    // gets it at once.
    engine::Table& jc = data::DM1->TableJogcim;
    if (jc.Active() && jc.Locate("JC_KOD", {engine::Value("100")}) && jc.FieldByName("JC_ADATLSOR").IsNull())
        BitBtn3Click();
}

void TList_AdatlapForm::NyomtatasMehet() {
    TListForm::NyomtatasMehet();
    // The refresh needs no employee numbers; it rests only while it or a run works.
    BitBtn3->setEnabled(!frissit_);
}

void TList_AdatlapForm::BitBtn1Click() {
    const std::string tol = Kod(*MaskEdit5);
    const std::string ig = Kod(*MaskEdit6);
    MunkatablaFuttat(
        data::MunkaTabla::NevOf(kAdatlapTabla),
        [&] {
            return TablaLetrehoz(*data::DM1->GetDatabase(), data::AktualisCegKod(), tol, ig, munkatabla_,
                                 [this](int kesz, int osszes) {
                                     ProgressBar1->setMaximum(std::max(osszes, 1));
                                     ProgressBar1->setValue(kesz);
                                 })
                .kitoltve;
        },
        [] { return std::make_unique<TList_AdatlapQRForm>(); });
    // The work table goes with the run.
    munkatabla_.reset();
}

void TList_AdatlapForm::BitBtn3Click() {
    frissit_ = true;
    const ui::Varakozas varj(BitBtn3, [this] {
        frissit_ = false;
        NyomtatasMehet();
    });
    try {
        const masterdata::JogcimAktualizalasEredmeny e =
            masterdata::JogcimekAktualizalasaKorabbiKodokkal(*data::DM1, kAdatlapMezok);
        if (e.mintaHianyzik)
            common::Dlg().Error(masterdata::JogcimMintaHianyzikUzenet(e.mintaTabla),
                                masterdata::kJogcimAktualizalasCim);
        else
            common::Dlg().Message({masterdata::kJogcimAktualizalasCim,
                                   masterdata::JogcimAktualizalasUzenet(e), common::MsgIcon::Information});
    } catch (const std::exception& e) {
        common::Dlg().Error(std::string("HIBA történt! ") + "\n" + common::HibaSzoveg(e),
                            masterdata::kJogcimAktualizalasCim);
    }
}

void List_AdatlapMegnyit() {
    ui::RunModal<TList_AdatlapForm>();
}

} // namespace annualtax
