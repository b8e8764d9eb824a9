#include "annualtax/windows/Ado_K30ossz.h"

#include "annualtax/K30Osszesites.h"
#include "annualtax/K32Osszesites.h"
#include "common/Dialogs.h"
#include "common/ProgramAdatok.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "forms/KodMezo.h"
#include "ui/Modal.h"
#include "ui/Tag.h"
#include "ui/Varakozas.h"
#include "ui/WaitCursor.h"

#include <QCheckBox>

namespace annualtax {

TAdo_K30osszForm::TAdo_K30osszForm(QWidget* parent)
    : TListForm(QStringLiteral("Adó/K30,32 összesítés"), parent) {
    setObjectName("Ado_K30osszForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) =
        Tartomany(forms::kMunkahelySQL, {"MaskEdit1", 3, "Label5", "Label13"},
                  {"MaskEdit2", 3, "Label6", "Label14"}, &dm.TableSzamfejt, "SF_DGMHKOD");
    std::tie(MaskEdit5, MaskEdit6) =
        Tartomany(forms::kDolgozoSQL, {"MaskEdit5", 5, "Label9", "Label19"},
                  {"MaskEdit6", 5, "Label10", "Label20"}, &dm.TableSzamfejt, "SF_DGTORZSSZAM");
    CheckBox1 = Opcio(QStringLiteral("Hozott táppénz összesítésével"), "CheckBox1", false);
    BitBtn1->setText(QStringLiteral("K30 összesít"));
    ui::SetTag(BitBtn1, 30);
    BitBtn4 = FuttatoGomb(QStringLiteral("K32 összesít"), "BitBtn4", [this] { BitBtnOsszClick(32); });
    ui::SetTag(BitBtn4, 32);
    MesterTablak = {&dm.TableMhely, &dm.TableJogcim, &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
}

void TAdo_K30osszForm::BitBtnOsszClick(int tag) {
    auto& dm = *data::DM1;
    const KTartomany t{Kod(*MaskEdit1), Kod(*MaskEdit2), Kod(*MaskEdit5), Kod(*MaskEdit6)};
    const bool k30 = tag == 30;
    engine::Table& tabla = k30 ? dm.TableK30 : dm.TableK32;
    const int javitott = KeziJavitottSorok(dm, tabla.TableName(), k30 ? "K30" : "K32", t);
    if (!KeziJavitasFelulirhato(javitott, k30 ? "K30" : "K32"))
        return;

    // The buttons come back also after a failed run (which changed nothing).
    const ui::Varakozas varj1(BitBtn1, [this] { NyomtatasMehet(); });
    const ui::Varakozas varj4(BitBtn4, [this] { NyomtatasMehet(); });
    std::vector<std::string> ertesitesek;
    {
        ui::WaitCursor varj;
        const int ev = common::GetProgramAdatok().TargyEv;
        ertesitesek = k30 ? K30osszesit(dm, t, CheckBox1->isChecked(), ev) : K32osszesit(dm, t, ev);
    }
    if (tabla.Active())
        tabla.Refresh();
    if (!ertesitesek.empty())
        common::Dlg().Warning(common::Join(ertesitesek, "\n"), "Üzenet");
    common::MessageRequest r;
    r.caption = "Üzenet";
    r.text = kOsszesitesBefejezodott;
    r.icon = common::MsgIcon::Information;
    common::Dlg().Message(r);
}

void Ado_K30osszMegnyit() {
    ui::RunModal<TAdo_K30osszForm>();
}

} // namespace annualtax
