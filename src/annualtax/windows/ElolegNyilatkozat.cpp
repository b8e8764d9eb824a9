#include "annualtax/windows/ElolegNyilatkozat.h"

#include "data/DataModule1.h"
#include "ui/Modal.h"

namespace annualtax {

TElolegNyilatkozatForm::TElolegNyilatkozatForm(const ElolegNyilatkozat& ny, QWidget* parent)
    : TListForm(QString::fromUtf8(ny.cim), parent), ny_(ny) {
    setObjectName(ny.ablakNev);
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) =
        Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                  {"MaskEdit2", 3, "Label6", "Label14"}, &dm.TableDolgozo, "DG_MHKOD");
    std::tie(MaskEdit5, MaskEdit6) =
        Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label19"},
                  {"MaskEdit6", 5, "Label10", "Label20"}, &dm.TableDolgozo, "DG_TORZSSZAM");
    MesterTablak = {&dm.TableMhely, &dm.TableDolgozo};
    FormCreate();
    qrForm_ =
        std::make_unique<TNyilatkozatQRForm>(NyilatkozatUrlap{ny.urlapNev, nullptr, ny.lap, nullptr, 10});
}

TElolegNyilatkozatForm::~TElolegNyilatkozatForm() = default;

void TElolegNyilatkozatForm::BitBtn1Click() {
    LekerdezesFuttat(*qrForm_, [this](engine::Query& q) {
        NyilatkozatLekerdezes(q, data::DM1->TableDolgozo.TableName(),
                              {Kod(*MaskEdit1), Kod(*MaskEdit2), Kod(*MaskEdit5), Kod(*MaskEdit6)},
                              ny_.alkalmazasSzur);
    });
}

void ElolegNyilatkozatMegnyit(const ElolegNyilatkozat& ny) {
    ui::RunModal<TElolegNyilatkozatForm>(ny);
}

} // namespace annualtax
