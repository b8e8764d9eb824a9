#include "masterdata/windows/List_TorzsJogcim.h"

#include "data/DataModule1.h"
#include "engine/Names.h"

#include <QLabel>

namespace masterdata {

TList_TorzsJogcimQRForm::TList_TorzsJogcimQRForm() : TListQRForm("List_TorzsJogcimQRForm", "Jogcím lista") {
    QRLabel11 = Oszlop("Kód", "JC_KOD", 0, 20);
    QRLabel12 = Oszlop("Név", "JC_NEV", 20, 90);
    QRLabel13 = Oszlop("Típus", "JC_TIPUS", 110, 20);
    QRLabel14 = Oszlop("Képlet", "JC_SZAMKEP", 130, 20);
}

TList_TorzsJogcimForm::TList_TorzsJogcimForm(QWidget* parent)
    : TListForm(QStringLiteral("Listázás/Jogcím"), parent) {
    setObjectName("List_TorzsJogcimForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit7, MaskEdit8) =
        Tartomany(forms::kJogcim, {"MaskEdit7", 1, "Label31", "Label25"},
                  {"MaskEdit8", 2, "Label32", "Label26"}, &dm.TableJogcim, "JC_KOD");
    Label31 = findChild<QLabel*>("Label31");
    Label32 = findChild<QLabel*>("Label32");
    Label25 = findChild<QLabel*>("Label25");
    Label26 = findChild<QLabel*>("Label26");
    MesterTablak = {&dm.TableJogcim, &dm.TableCegek};
    List_TorzsJogcimQRForm = std::make_unique<TList_TorzsJogcimQRForm>();
    FormCreate();
}

TList_TorzsJogcimForm::~TList_TorzsJogcimForm() = default;

void TList_TorzsJogcimForm::BitBtn1Click() {
    const std::string tol = Kod(*MaskEdit7), ig = Kod(*MaskEdit8);
    // No order of its own: the rows come in the table's key order, the order of codes.
    LekerdezesFuttat(*List_TorzsJogcimQRForm, [&](engine::Query& q) {
        q.AddSQL("SELECT * FROM " + engine::QuoteTableName(data::DM1->TableJogcim.TableName()));
        q.AddSQL("WHERE JC_KOD >= :tol AND JC_KOD <= :ig");
        q.ParamByName("tol") = engine::Value(tol);
        q.ParamByName("ig") = engine::Value(ig);
    });
}

} // namespace masterdata
