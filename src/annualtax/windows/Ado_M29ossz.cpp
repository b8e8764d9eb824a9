#include "annualtax/windows/Ado_M29ossz.h"

#include "annualtax/KOsszesites.h"
#include "annualtax/M29Osszesites.h"
#include "common/Dialogs.h"
#include "data/DataModule1.h"
#include "ui/Modal.h"
#include "ui/Varakozas.h"
#include "ui/WaitCursor.h"

namespace annualtax {

TAdo_M29osszForm::TAdo_M29osszForm(QWidget* parent)
    : TListForm(QStringLiteral("Adó/M29 összesítés"), parent) {
    setObjectName("Ado_M29osszForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahelySQL, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    std::tie(MaskEdit5, MaskEdit6) =
        Tartomany(forms::kAdoazonositoSQL, {"MaskEdit5", 5, "Label7", "Label19"},
                  {"MaskEdit6", 5, "Label8", "Label20"}, &dm.TableDolgozo, "DG_ADOAZ");
    BitBtn1->setText(QStringLiteral("Összesít"));
    MesterTablak = {&dm.TableMhely, &dm.TableJogcim,  &dm.TableSzamfejt,
                    &dm.TableCegek, &dm.TableDolgozo, &dm.TableNyilat};
    FormCreate();
}

void TAdo_M29osszForm::BitBtn1Click() {
    const M29Tartomany t{Kod(*MaskEdit1), Kod(*MaskEdit2), Kod(*MaskEdit5), Kod(*MaskEdit6)};
    const int javitott = M29KeziJavitottSorok(*data::DM1, t);
    if (!KeziJavitasFelulirhato(javitott, "M29"))
        return;
    const ui::Varakozas vissza(BitBtn1, [this] { NyomtatasMehet(); });
    {
        ui::WaitCursor varj;
        M29Osszesites(*data::DM1, t);
    }
    common::Dlg().Message({"Üzenet", "Az összesítés befejeződött!", common::MsgIcon::Information});
}

void Ado_M29osszMegnyit() {
    ui::RunModal<TAdo_M29osszForm>();
}

} // namespace annualtax
