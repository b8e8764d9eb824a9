#include "masterdata/windows/List_TorzsMhely.h"

#include "data/DataModule1.h"
#include "engine/Names.h"

#include <QLabel>

namespace masterdata {

TList_TorzsMhelyQRForm::TList_TorzsMhelyQRForm() : TListQRForm("List_TorzsMhelyQRForm", "Munkahely lista") {
    QRLabel11 = Oszlop("Kód", "MH_KOD", 0, 20);
    QRLabel12 = Oszlop("Név", "MH_NEV", 20, 90);
    QRLabel13 = Oszlop("Kifizető hely", "MH_KHKOD", 110, 26);
    QRLabel14 = Oszlop("Munkaszám", "MH_MUNKSZAM", 136, 27);
    QRLabel15 = Oszlop("Gyűjtő", "MH_GYUJTO", 163, 27);
}

TList_TorzsMhelyForm::TList_TorzsMhelyForm(QWidget* parent)
    : TListForm(QStringLiteral("Listázás/Munkahely"), parent) {
    setObjectName("List_TorzsMhelyForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) =
        Tartomany(forms::kMunkahely, {"MaskEdit1", 1, "Label5", "Label13"},
                  {"MaskEdit2", 2, "Label6", "Label14"}, &dm.TableMhely, "MH_KOD");
    Label5 = findChild<QLabel*>("Label5");
    Label6 = findChild<QLabel*>("Label6");
    Label13 = findChild<QLabel*>("Label13");
    Label14 = findChild<QLabel*>("Label14");
    MesterTablak = {&dm.TableMhely, &dm.TableCegek};
    List_TorzsMhelyQRForm = std::make_unique<TList_TorzsMhelyQRForm>();
    FormCreate();
}

TList_TorzsMhelyForm::~TList_TorzsMhelyForm() = default;

void TList_TorzsMhelyForm::BitBtn1Click() {
    const std::string tol = Kod(*MaskEdit1), ig = Kod(*MaskEdit2);
    LekerdezesFuttat(*List_TorzsMhelyQRForm, [&](engine::Query& q) {
        q.AddSQL("SELECT * FROM " + engine::QuoteTableName(data::DM1->TableMhely.TableName()));
        q.AddSQL("WHERE MH_KOD >= :tol AND MH_KOD <= :ig");
        q.AddSQL("ORDER BY MH_KOD");
        q.ParamByName("tol") = engine::Value(tol);
        q.ParamByName("ig") = engine::Value(ig);
    });
}

} // namespace masterdata
