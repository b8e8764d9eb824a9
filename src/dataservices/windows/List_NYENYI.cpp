#include "dataservices/windows/List_NYENYI.h"

#include "common/Dialogs.h"
#include "common/ProgramAdatok.h"
#include "common/ScopeGuard.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "ui/Modal.h"

namespace dataservices {

TList_NYENYIForm::TList_NYENYIForm(QWidget* parent)
    : TListForm(
          QString::fromStdString("Eseti listák/NYENYI " + std::to_string(common::GetProgramAdatok().TargyEv)),
          parent) {
    setObjectName("List_NYENYIForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    std::tie(MaskEdit5, MaskEdit6) = Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label19"},
                                               {"MaskEdit6", 5, "Label10", "Label20"});
    MesterTablak = {&dm.TableNyugP,   &dm.TableMhely,    &dm.TableJogcim,
                    &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
    qrForm_ = std::make_unique<TList_NYENYIQRForm>();
}

TList_NYENYIForm::~TList_NYENYIForm() = default;

void TList_NYENYIForm::BitBtn1Click() {
    BitBtn1->setEnabled(false);
    const common::ScopeGuard vege(common::NoThrow([this] { NyomtatasMehet(); }));
    std::vector<NyenyiLapAdat> lapok;
    std::vector<NyenyiKimaradt> kimaradtak;
    std::vector<NyenyiKimaradt> tajNelkul;
    try {
        lapok = NyenyiLapokGyujt(*data::DM1->GetDatabase(), data::AktualisCegKod(),
                                 data::AktualisEvParameterek(), Kod(*MaskEdit1), Kod(*MaskEdit2),
                                 Kod(*MaskEdit5), Kod(*MaskEdit6), &kimaradtak, &tajNelkul);
    } catch (const NyenyiHiba& e) {
        common::Dlg().Error(e.what());
        return;
    }
    // Whom the sheets leave out, and whose sheet lacks the TAJ number, is said before they show; with
    // nobody left there is no page to show.
    if (!kimaradtak.empty())
        common::Dlg().Warning(NyenyiKimaradtakUzenet(kimaradtak));
    if (!tajNelkul.empty())
        common::Dlg().Warning(NyenyiTajNelkulUzenet(tajNelkul));
    if (lapok.empty()) {
        if (kimaradtak.empty())
            common::Dlg().ShowMessage("A megadott tartományban nincs a tárgyévben számfejtett dolgozó.");
        return;
    }
    qrForm_->Beallit(std::move(lapok));
    qrForm_->QuickRep1.Preview();
}

void List_NYENYIMegnyit() {
    ui::RunModal<TList_NYENYIForm>();
}

} // namespace dataservices
