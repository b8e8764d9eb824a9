#include "dataservices/windows/List_UtalTetel.h"

#include "common/Dialogs.h"
#include "common/ScopeGuard.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "dataservices/UtalOsszegek.h"
#include "ui/Modal.h"

namespace dataservices {

TList_UtalTetelForm::TList_UtalTetelForm(QWidget* parent)
    : TListForm(QStringLiteral("Összesítő listák/Utalandó tételek"), parent) {
    setObjectName("List_UtalTetelForm");
    auto& dm = *data::DM1;
    CurrencyEdit1 = HonapMezo("CurrencyEdit1", 1, QStringLiteral("Hónap :"), QStringLiteral("-tól"));
    CurrencyEdit2 = HonapMezo("CurrencyEdit2", 1, {}, QStringLiteral("-ig"));
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahelySQL, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    MesterTablak = {&dm.TableMhely, &dm.TableSzamfejt, &dm.TableCegek, &dm.TableJogcim, &dm.TableNyugP};
    List_UtalTetelQRForm = std::make_unique<TList_UtalTetelQRForm>();
    FormCreate();
    // The run stores the amounts: the table is open for writing while the window is.
    if (!dm.TableUtal.Active()) {
        dm.TableUtal.Open();
        utalNyitva_ = true;
    }
}

TList_UtalTetelForm::~TList_UtalTetelForm() {
    if (utalNyitva_)
        common::NoThrow([] { data::DM1->TableUtal.Close(); })();
}

void TList_UtalTetelForm::BitBtn1Click() {
    UtalIdoszak p;
    p.honapTol = Honap(*CurrencyEdit1);
    p.honapIg = Honap(*CurrencyEdit2);
    p.munkahelyTol = Kod(*MaskEdit1);
    p.munkahelyIg = Kod(*MaskEdit2);
    const std::vector<UtalHiba> hibak = UtalOsszegekFrissit(p);
    if (!hibak.empty()) {
        std::vector<std::string> sorok;
        for (const UtalHiba& h : hibak)
            sorok.push_back(h.Szoveg());
        common::Dlg().Warning("A következő utalandó tételek összege nem számítható ki, ezért a listán nem "
                              "szerepelnek:\r" +
                              common::Join(sorok, "\r"));
    }
    auto szoveg = [](const QLineEdit* e) { return common::Trim(e->text().toStdString()); };
    List_UtalTetelQRForm->Munkahely = szoveg(MaskEdit1) + " - " + szoveg(MaskEdit2);
    List_UtalTetelQRForm->Honap = szoveg(CurrencyEdit1) + " - " + szoveg(CurrencyEdit2);
    LekerdezesFuttat(*List_UtalTetelQRForm, [](engine::Query& q) { q.SetSQL(UtalListaSql()); });
}

void List_UtalTetelMegnyit() {
    ui::RunModal<TList_UtalTetelForm>();
}

} // namespace dataservices
