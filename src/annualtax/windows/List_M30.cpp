#include "annualtax/windows/List_M30.h"

#include "common/ProgramAdatok.h"
#include "data/DataModule1.h"
#include "engine/Names.h"
#include "ui/Modal.h"

namespace annualtax {

TList_M30Form::TList_M30Form(QWidget* parent) : TListForm(QStringLiteral("Adó/M30 lista"), parent) {
    setObjectName("List_M30Form");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    std::tie(MaskEdit5, MaskEdit6) = Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label19"},
                                               {"MaskEdit6", 5, "Label10", "Label20"});
    MesterTablak = {&dm.TableMhely, &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
}

void TList_M30Form::BitBtn1Click() {
    LekerdezesFuttat(QRForm, [this](engine::Query& q) {
        auto& dm = *data::DM1;
        q.SetSQL("SELECT tM30.*, tDolg.DG_NEV, tDolg.DG_TORZSSZAM, tDolg.DG_LEANYKNEV, tDolg.DG_ANYJANEV, "
                 "tDolg.DG_ADOAZ, tDolg.DG_SZULDAT, tDolg.DG_SZULHELY, tDolg.DG_VAROS, tDolg.DG_KOZTER, "
                 "tDolg.DG_KOZTERJEL, tDolg.DG_HAZSZ, tDolg.DG_EPULET, tDolg.DG_LEPCSOHAZ, tDolg.DG_EMELET, "
                 "tDolg.DG_AJTO, "
                 "tDolg.DG_IRSZ, tDolg.DG_ALLAMP, tDolg.DG_MNYP, tDolg.DG_ALKMIN FROM " +
                 engine::QuoteTableName(dm.TableM30.TableName()) + " AS tM30 JOIN " +
                 engine::QuoteTableName(dm.TableDolgozo.TableName()) +
                 " AS tDolg ON M30_DGTORZSSZAM = DG_TORZSSZAM"
                 " WHERE M30_DGTORZSSZAM >= :dtol AND M30_DGTORZSSZAM <= :dig"
                 " AND DG_MHKOD >= :mtol AND DG_MHKOD <= :mig"
                 " AND (DG_KILEPDAT >= :datum OR DG_KILEPDAT IS NULL)"
                 " ORDER BY M30_DGTORZSSZAM");
        q.ParamByName("dtol") = engine::Value(Kod(*MaskEdit5));
        q.ParamByName("dig") = engine::Value(Kod(*MaskEdit6));
        q.ParamByName("mtol") = engine::Value(Kod(*MaskEdit1));
        q.ParamByName("mig") = engine::Value(Kod(*MaskEdit2));
        q.ParamByName("datum") =
            engine::Value(engine::Date::FromYmd(common::GetProgramAdatok().TargyEv, 12, 31));
    });
}

void List_M30Megnyit() {
    ui::RunModal<TList_M30Form>();
}

} // namespace annualtax
