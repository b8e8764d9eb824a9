#include "summaries/windows/List_JarulOssz.h"

#include "common/ScopeGuard.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "summaries/windows/ValasztasMezok.h"

#include <QCheckBox>

namespace summaries {

TList_JarulOsszForm::TList_JarulOsszForm(QWidget* parent)
    : TListForm(QStringLiteral("Összesítő listák/Járulék összesítő"), parent) {
    setObjectName("List_JarulOsszForm");
    auto& dm = *data::DM1;
    HonapDatumotKovet = false; // leaving the month changes no other field
    CurrencyEdit1 = HonapMezo("CurrencyEdit1", 1);
    DateEdit1 = DatumMezo("DateEdit1", 2, QStringLiteral("Kifizetés dátuma :"), QStringLiteral("-tól"));
    DateEdit2 = DatumMezo("DateEdit2", 2, {}, QStringLiteral("-ig"));
    // The item's own workplace, not the employee's at the time of the calculation.
    std::tie(MaskEdit1, MaskEdit2) =
        Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                  {"MaskEdit2", 3, "Label6", "Label14"}, &dm.TableSzamfejt, "SF_MHKOD");
    std::tie(MaskEdit5, MaskEdit6) = Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label17"},
                                               {"MaskEdit6", 5, "Label10", "Label18"});
    CheckBox1 = Opcio(QStringLiteral("Tételes :"), "CheckBox1", false);
    EnterLancVege(CheckBox1);
    CheckBoxListaDatum = AktualisDatumOpcio("CheckBoxListaDatum");
    MesterTablak = {&dm.TableMhely, &dm.TableJogcim, &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    List_JarulOsszQRForm = std::make_unique<TList_JarulOsszQRForm>();
    FormCreate();
}

TList_JarulOsszForm::~TList_JarulOsszForm() = default;

void TList_JarulOsszForm::FormShow() {
    TListForm::FormShow();
    // From the first day of the month of the program year to the latest payment of all.
    KezdoDatum(*DateEdit1, *CurrencyEdit1);
    UtolsoKifizetes(*DateEdit2);
    NyomtatasMehet();
}

JarulOsszValasztas TList_JarulOsszForm::Valasztas() const {
    JarulOsszValasztas v;
    v.honap = Honap(*CurrencyEdit1);
    v.kifizDatum = DatumTartomany{Datum(*DateEdit1), Datum(*DateEdit2)};
    v.munkahely = Kodok(*MaskEdit1, *MaskEdit2);
    v.dolgozo = Kodok(*MaskEdit5, *MaskEdit6);
    return v;
}

void TList_JarulOsszForm::BitBtn1Click() {
    auto& dm = *data::DM1;
    const JarulOsszValasztas v = Valasztas();
    const std::string tabla = dm.TableSzamfejt.TableName();
    auto& form = *List_JarulOsszQRForm;
    const common::ScopeGuard bezar(common::NoThrow([&form] { form.Bezar(); }));
    form.Beallit(tabla, v,
                 {common::Trim(CurrencyEdit1->text().toStdString()), v.munkahely.tol + " - " + v.munkahely.ig,
                  v.dolgozo.tol + " - " + v.dolgozo.ig},
                 CheckBox1->isChecked());
    LekerdezesFuttat(form, [&](engine::Query& q) {
        JarulOsszDolgozokLekerdezes(q, tabla, dm.TableDolgozo.TableName(), v);
    });
}

} // namespace summaries
