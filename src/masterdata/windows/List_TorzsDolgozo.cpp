#include "masterdata/windows/List_TorzsDolgozo.h"

#include "data/DataModule1.h"
#include "engine/Names.h"

#include <QLabel>

namespace masterdata {

TList_TorzsDolgozoQRForm::TList_TorzsDolgozoQRForm()
    : TListQRForm("List_TorzsDolgozoQRForm", "Dolgozó lista") {
    // Two lines an employee, the headings in the same two lines; the second line starts under the
    // name, the pay form stands under the workplace and the employment kind under the base wage.
    QRBand1->Height = FejlecMagassag(2);
    QRBand2->Height = SorMagassag(2);
    Oszlop("Törzsszám", "DG_TORZSSZAM", 0, 25);
    Oszlop("Név", "DG_NEV", 25, 70);
    Oszlop("Munkahely", "DG_MHKOD", 95, 25);
    Oszlop("Alapbér", "DG_ALAPBER", 120, 25)->Alignment = report::Align::Right;
    Oszlop("Belépés dátuma", "DG_BELEPDAT", 25, 26, 1);
    Oszlop("Adóazonosító", "DG_ADOAZ", 51, 23, 1);
    Oszlop("TAJ", "DG_TAJSZ", 74, 21, 1);
    Oszlop("Bérforma", "DG_BERFORM", 95, 25, 1);
    Oszlop("Alkalm. min.", "DG_ALKMIN", 120, 25, 1);
    Oszlop("Szül. dát.", "DG_SZULDAT", 145, 22, 1);
    Oszlop("Kilép. dát.", "DG_KILEPDAT", 167, 23, 1);
}

TList_TorzsDolgozoForm::TList_TorzsDolgozoForm(QWidget* parent)
    : TListForm(QStringLiteral("Listázás/Dolgozó"), parent) {
    setObjectName("List_TorzsDolgozoForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit5, MaskEdit6) =
        Tartomany(forms::kDolgozo, {"MaskEdit5", 1, "Label9", "Label19"},
                  {"MaskEdit6", 2, "Label10", "Label20"}, &dm.TableDolgozo, "DG_TORZSSZAM");
    Label9 = findChild<QLabel*>("Label9");
    Label10 = findChild<QLabel*>("Label10");
    Label19 = findChild<QLabel*>("Label19");
    Label20 = findChild<QLabel*>("Label20");
    MesterTablak = {&dm.TableDolgozo, &dm.TableCegek};
    List_TorzsDolgozoQRForm = std::make_unique<TList_TorzsDolgozoQRForm>();
    FormCreate();
}

TList_TorzsDolgozoForm::~TList_TorzsDolgozoForm() = default;

void TList_TorzsDolgozoForm::BitBtn1Click() {
    const std::string tol = Kod(*MaskEdit5), ig = Kod(*MaskEdit6);
    LekerdezesFuttat(*List_TorzsDolgozoQRForm, [&](engine::Query& q) {
        // IDs compare as text: 1, 10 and 2 lie between 1 and 2, and are listed in that order.
        q.AddSQL("SELECT * FROM " + engine::QuoteTableName(data::DM1->TableDolgozo.TableName()));
        q.AddSQL("WHERE DG_TORZSSZAM >= :tol AND DG_TORZSSZAM <= :ig");
        q.AddSQL("ORDER BY DG_TORZSSZAM");
        q.ParamByName("tol") = engine::Value(tol);
        q.ParamByName("ig") = engine::Value(ig);
    });
}

} // namespace masterdata
