#include "annualtax/windows/Ado_M30ossz.h"

#include "annualtax/KOsszesites.h"
#include "annualtax/M30JogcimFeltoltes.h"
#include "annualtax/M30Osszesites.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ProgramAdatok.h"
#include "data/DataModule1.h"
#include "masterdata/JogcimAktualizalas.h"
#include "ui/Modal.h"
#include "ui/Varakozas.h"
#include "ui/WaitCursor.h"

namespace annualtax {

namespace {

constexpr const char* kUzenet = "Üzenet";

} // namespace

TAdo_M30osszForm::TAdo_M30osszForm(QWidget* parent)
    : TListForm(QStringLiteral("Adó/M30 összesítés"), parent) {
    setObjectName("Ado_M30osszForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    std::tie(MaskEdit5, MaskEdit6) = Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label19"},
                                               {"MaskEdit6", 5, "Label10", "Label20"});
    BitBtn1->setText(QStringLiteral("Összesít"));
    BitBtn3 =
        FuttatoGomb(QStringLiteral("Összesítő kódok feltöltése"), "BitBtn3", [this] { JogcimFeltolt(); });
    // The refresh needs no range: it works whatever the fields hold.
    TovabbiFuttatoGombok.clear();
    MesterTablak = {&dm.TableMhely, &dm.TableJogcim, &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
    BitBtn3->setEnabled(true);
    BitBtn3->setGeometry(BitBtn1->x() + BitBtn1->width() + 10, BitBtn1->y(), 180, BitBtn1->height());
}

void TAdo_M30osszForm::FormShow() {
    TListForm::FormShow();
    if (M30JogcimFeltoltesKell(*data::DM1))
        JogcimFeltolt();
}

void TAdo_M30osszForm::BitBtn1Click() {
    const M30Tartomany t{Kod(*MaskEdit1), Kod(*MaskEdit2), Kod(*MaskEdit5), Kod(*MaskEdit6)};
    const int javitott = KeziJavitottSorok(*data::DM1, data::DM1->TableM30.TableName(), "M30",
                                           {t.munkahelyTol, t.munkahelyIg, t.dolgozoTol, t.dolgozoIg});
    if (!KeziJavitasFelulirhato(javitott, "M30"))
        return;
    M30OsszesitesEredmeny e;
    {
        const ui::Varakozas vissza(BitBtn1);
        const ui::WaitCursor varj;
        e = M30Osszesites(*data::DM1, t, common::GetProgramAdatok().TargyEv);
    }
    common::Dlg().Message({kUzenet, M30OsszesitesUzenet(e), common::MsgIcon::Information});
}

void TAdo_M30osszForm::JogcimFeltolt() {
    masterdata::JogcimAktualizalasEredmeny e;
    try {
        const ui::Varakozas vissza(BitBtn3);
        const ui::WaitCursor varj;
        e = masterdata::JogcimekAktualizalasa(*data::DM1, M30JogcimMezok());
    } catch (const std::exception& hiba) {
        common::Dlg().Message(
            {kUzenet, "HIBA történt! \r" + common::HibaSzoveg(hiba), common::MsgIcon::Error});
        return;
    }
    if (e.mintaHianyzik)
        common::Dlg().Message({kUzenet, M30JogcimMintaHianyzikUzenet(e.mintaTabla), common::MsgIcon::Error});
    else
        common::Dlg().Message(
            {kUzenet, masterdata::JogcimAktualizalasUzenet(e), common::MsgIcon::Information});
}

void Ado_M30osszMegnyit() {
    ui::RunModal<TAdo_M30osszForm>();
}

} // namespace annualtax
