#include "documents/windows/List_Szab.h"

#include "data/DataModule1.h"
#include "engine/Names.h"

namespace documents {

TList_SzabForm::TList_SzabForm(QWidget* parent)
    : TListForm(QStringLiteral("Eseti listák/Szabadság lista"), parent) {
    setObjectName("List_SzabForm");
    auto& dm = *data::DM1;
    // The range defaults to the smallest and largest workplace stored on the payroll items.
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    MesterTablak = {&dm.TableKifhely, &dm.TableMhely,    &dm.TableJogcim,
                    &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    List_SzabQRForm = std::make_unique<TList_SzabQRForm>();
    FormCreate();
}

TList_SzabForm::~TList_SzabForm() = default;

void TList_SzabForm::BitBtn1Click() {
    const std::string tol = Kod(*MaskEdit1), ig = Kod(*MaskEdit2);
    // One row per workplace that has items in the range, in code order; the report reads each
    // workplace's items itself.
    LekerdezesFuttat(*List_SzabQRForm, [&](engine::Query& q) {
        q.AddSQL("SELECT DISTINCT SF_DGMHKOD FROM " +
                 engine::QuoteTableName(data::DM1->TableSzamfejt.TableName()));
        q.AddSQL("WHERE SF_DGMHKOD >= :tol AND SF_DGMHKOD <= :ig");
        q.AddSQL("ORDER BY SF_DGMHKOD");
        q.ParamByName("tol") = engine::Value(tol);
        q.ParamByName("ig") = engine::Value(ig);
    });
}

} // namespace documents
