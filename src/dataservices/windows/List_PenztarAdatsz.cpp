#include "dataservices/windows/List_PenztarAdatsz.h"

#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "dataservices/windows/List_PenztarAdatszQR.h"
#include "ui/Modal.h"

#include <QCheckBox>
#include <QProgressBar>

namespace dataservices {

TList_PenztarAdatszForm::TList_PenztarAdatszForm(QWidget* parent)
    : TListForm(QStringLiteral("Eseti listák/Adatszolgáltatás a pénztártagok pénztárválasztásáról"), parent) {
    setObjectName("List_PenztarAdatszForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) =
        Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                  {"MaskEdit2", 3, "Label6", "Label14"}, &dm.TableDolgozo, "DG_MHKOD");
    std::tie(MaskEdit5, MaskEdit6) =
        Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label17"},
                  {"MaskEdit6", 5, "Label10", "Label18"}, &dm.TableDolgozo, "DG_TORZSSZAM");
    CheckBox1 = Opcio(QStringLiteral("Javító, módosító adatszolgáltatás :"), "CheckBox1", false);
    Folyamatjelzo();
    MesterTablak = {&dm.TableNyugP, &dm.TableMhely, &dm.TableDolgozo, &dm.TableCegek};
    FormCreate();
}

TList_PenztarAdatszForm::~TList_PenztarAdatszForm() = default;

PenztarValFeltetelek TList_PenztarAdatszForm::Feltetelek() const {
    PenztarValFeltetelek f;
    f.munkahelyTol = Kod(*MaskEdit1);
    f.munkahelyIg = Kod(*MaskEdit2);
    f.dolgozoTol = Kod(*MaskEdit5);
    f.dolgozoIg = Kod(*MaskEdit6);
    f.javito = CheckBox1->isChecked();
    return f;
}

void TList_PenztarAdatszForm::BitBtn1Click() {
    const PenztarValFeltetelek f = Feltetelek();
    MunkatablaFuttat(
        data::MunkaTabla::NevOf(kPenztarValTabla),
        [&] {
            munkatabla_ = PenztarValTablaLetrehoz(*data::DM1->GetDatabase());
            if (!munkatabla_)
                return false;
            return PenztarValFeltolt(*data::DM1->GetDatabase(), data::AktualisCegKod(), f, *munkatabla_,
                                     [this](int kesz, int osszes) {
                                         ProgressBar1->setMaximum(std::max(osszes, 1));
                                         ProgressBar1->setValue(kesz);
                                     });
        },
        [] { return std::make_unique<TList_PenztarAdatszQRForm>(); });
    munkatabla_.reset(); // the work table goes with the run
}

void List_PenztarAdatszMegnyit() {
    ui::RunModal<TList_PenztarAdatszForm>();
}

} // namespace dataservices
