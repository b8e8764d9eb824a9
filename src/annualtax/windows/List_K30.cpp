#include "annualtax/windows/List_K30.h"

#include "data/DataModule1.h"
#include "engine/Names.h"
#include "ui/Modal.h"
#include "ui/Tag.h"

namespace annualtax {

TList_K30Form::TList_K30Form(QWidget* parent) : TListForm(QStringLiteral("Adó/K30,32 lista"), parent) {
    setObjectName("List_K30Form");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    std::tie(MaskEdit5, MaskEdit6) = Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label19"},
                                               {"MaskEdit6", 5, "Label10", "Label20"});
    BitBtn1->setText(QStringLiteral("K30"));
    ui::SetTag(BitBtn1, 30);
    BitBtn4 = FuttatoGomb(QStringLiteral("K32"), "BitBtn4", [this] { BitBtnClick(32); });
    ui::SetTag(BitBtn4, 32);
    MesterTablak = {&dm.TableMhely, &dm.TableDolgozo,  &dm.TableK30,
                    &dm.TableK32,   &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
}

void TList_K30Form::BitBtnClick(int tag) {
    const bool k30 = tag == 30;
    forms::TListQRForm& form = k30 ? static_cast<forms::TListQRForm&>(K30QRForm) : K32QRForm;
    LekerdezesFuttat(form, [this, k30](engine::Query& q) {
        auto& dm = *data::DM1;
        const std::string k = k30 ? "K30" : "K32";
        const engine::Table& tabla = k30 ? dm.TableK30 : dm.TableK32;
        q.SetSQL("SELECT tK.*, tDolg.DG_NEV, tDolg.DG_TORZSSZAM, tDolg.DG_ADOAZ, tDolg.DG_SZULDAT FROM " +
                 engine::QuoteTableName(tabla.TableName()) + " AS tK JOIN " +
                 engine::QuoteTableName(dm.TableDolgozo.TableName()) + " AS tDolg ON " + k +
                 "_DGTORZSSZAM = DG_TORZSSZAM WHERE " + k + "_DGTORZSSZAM >= :dtol AND " + k +
                 "_DGTORZSSZAM <= :dig AND DG_MHKOD >= :mtol AND DG_MHKOD <= :mig ORDER BY " + k +
                 "_DGTORZSSZAM");
        q.ParamByName("dtol") = engine::Value(Kod(*MaskEdit5));
        q.ParamByName("dig") = engine::Value(Kod(*MaskEdit6));
        q.ParamByName("mtol") = engine::Value(Kod(*MaskEdit1));
        q.ParamByName("mig") = engine::Value(Kod(*MaskEdit2));
    });
}

void List_K30Megnyit() {
    ui::RunModal<TList_K30Form>();
}

} // namespace annualtax
