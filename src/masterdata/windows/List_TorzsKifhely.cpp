#include "masterdata/windows/List_TorzsKifhely.h"

#include "data/DataModule1.h"
#include "engine/Names.h"

#include <QLabel>

namespace masterdata {

TList_TorzsKifhelyQRForm::TList_TorzsKifhelyQRForm()
    : TListQRForm("List_TorzsKifhelyQRForm", "Kifizető hely lista") {
    QRLabel11 = Oszlop("Kód", "KH_KOD", 0, 25);
    QRLabel12 = Oszlop("Név", "KH_NEV", 25, 120);
}

TList_TorzsKifhelyForm::TList_TorzsKifhelyForm(QWidget* parent)
    : TListForm(QStringLiteral("Listázás/Kifizető hely"), parent) {
    setObjectName("List_TorzsKifhelyForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit3, MaskEdit4) =
        Tartomany(forms::kKifizetohely, {"MaskEdit3", 1, "Label7", "Label15"},
                  {"MaskEdit4", 2, "Label8", "Label16"}, &dm.TableKifhely, "KH_KOD");
    Label7 = findChild<QLabel*>("Label7");
    Label8 = findChild<QLabel*>("Label8");
    Label15 = findChild<QLabel*>("Label15");
    Label16 = findChild<QLabel*>("Label16");
    MesterTablak = {&dm.TableKifhely, &dm.TableCegek};
    List_TorzsKifhelyQRForm = std::make_unique<TList_TorzsKifhelyQRForm>();
    FormCreate();
}

TList_TorzsKifhelyForm::~TList_TorzsKifhelyForm() = default;

void TList_TorzsKifhelyForm::BitBtn1Click() {
    const data::KodTartomany t = Kodok(*MaskEdit3, *MaskEdit4);
    LekerdezesFuttat(*List_TorzsKifhelyQRForm, [&](engine::Query& q) {
        q.AddSQL("SELECT * FROM " + engine::QuoteTableName(data::DM1->TableKifhely.TableName()));
        q.AddSQL("WHERE KH_KOD >= :tol AND KH_KOD <= :ig");
        q.AddSQL("ORDER BY KH_KOD");
        q.ParamByName("tol") = engine::Value(t.tol);
        q.ParamByName("ig") = engine::Value(t.ig);
    });
}

} // namespace masterdata
