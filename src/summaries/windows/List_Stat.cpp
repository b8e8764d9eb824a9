/*
 * Builds the selection window of the labour statistics and runs it. The constructor adds the month
 * field, the range of workplace codes checked against TableMhely's MH_KOD, and a progress bar,
 * then names the master tables and calls FormCreate. BitBtn1Click reads the settings once and
 * hands MunkatablaFuttat three steps: create and fill the work table, create the sheet, and pass
 * it the count of employees no row took. The work table object lives only for the run.
 */
#include "summaries/windows/List_Stat.h"

#include "common/Ev2015.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "summaries/windows/List_StatQR.h"
#include "summaries/windows/ValasztasMezok.h"

#include <QProgressBar>

namespace summaries {

TList_StatForm::TList_StatForm(QWidget* parent)
    : TListForm(QStringLiteral("Összesítő listák/Munkaügyi adatok"), parent) {
    setObjectName("List_StatForm");
    auto& dm = *data::DM1;
    CurrencyEdit1 = HonapMezo("CurrencyEdit1", 1);
    std::tie(MaskEdit1, MaskEdit2) =
        Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                  {"MaskEdit2", 3, "Label6", "Label14"}, &dm.TableMhely, "MH_KOD");
    Folyamatjelzo();
    MesterTablak = {&dm.TableKifhely, &dm.TableMhely,    &dm.TableJogcim,
                    &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
}

TList_StatForm::~TList_StatForm() = default;

StatBeallitas TList_StatForm::Beallitas() const {
    StatBeallitas b;
    // The year is always the program year; only the month and the workplace range come from the
    // fields.
    b.ev = common::ev::kEv;
    b.honap = Honap(*CurrencyEdit1);
    b.munkahelyTol = Kod(*MaskEdit1);
    b.munkahelyIg = Kod(*MaskEdit2);
    return b;
}

void TList_StatForm::BitBtn1Click() {
    const StatBeallitas b = Beallitas();
    StatEredmeny e;
    MunkatablaFuttat(
        data::MunkaTabla::NevOf(kStatTabla),
        [&] {
            munkatabla_ = StatTablaLetrehoz(*data::DM1->GetDatabase());
            // Without a work table there is nothing to fill: the step reports failure and
            // StatFeltolt is not called.
            if (!munkatabla_)
                return false;
            return StatFeltolt(*data::DM1->GetDatabase(), data::AktualisCegKod(), b, *munkatabla_, e,
                               [this](int kesz, int osszes) {
                                   // A maximum of at least 1 keeps a run with nothing to count
                                   // from setting a zero range, which QProgressBar shows as a busy
                                   // indicator.
                                   ProgressBar1->setMaximum(std::max(osszes, 1));
                                   ProgressBar1->setValue(kesz);
                               });
        },
        [] { return std::make_unique<TList_StatQRForm>(); },
        [&](forms::TListQRForm& f) { static_cast<TList_StatQRForm&>(f).Besorolatlan = e.besorolatlan; });
    // Frees the work table object once the run is over, so each run creates it anew.
    munkatabla_.reset();
}

} // namespace summaries
