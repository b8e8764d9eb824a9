#include "dataservices/windows/List_MNYP.h"

#include "common/ProgramAdatok.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "data/Hatarok.h"
#include "dataservices/windows/List_MNYPQR.h"
#include "ui/Modal.h"

#include <QProgressBar>

namespace dataservices {

TList_MNYPForm::TList_MNYPForm(QWidget* parent)
    : TListForm(QStringLiteral("Kifizetési listák/Magán-nyugdíjpénztári lista"), parent) {
    setObjectName("List_MNYPForm");
    auto& dm = *data::DM1;
    HonapDatumotKovet = false; // the payment dates are proposed for the months on opening only
    CurrencyEdit1 = HonapMezo("CurrencyEdit1", 1, QStringLiteral("Hónap :"), QStringLiteral("-tól"));
    CurrencyEdit2 = HonapMezo("CurrencyEdit2", 1, {}, QStringLiteral("-ig"));
    DateEdit1 = DatumMezo("DateEdit1", 2, QStringLiteral("Kifizetés dátuma :"), QStringLiteral("-tól"));
    DateEdit2 = DatumMezo("DateEdit2", 2, {}, QStringLiteral("-ig"));
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    std::tie(MaskEdit3, MaskEdit4) = Tartomany(forms::kKifizetohely, {"MaskEdit3", 4, "Label7", "Label15"},
                                               {"MaskEdit4", 4, "Label8", "Label16"});
    std::tie(MaskEdit5, MaskEdit6) = Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label17"},
                                               {"MaskEdit6", 5, "Label10", "Label18"});
    std::tie(MaskEdit7, MaskEdit8) = Tartomany(forms::kNyugP, {"MaskEdit7", 6, "Label25", "Label23"},
                                               {"MaskEdit8", 6, "Label26", "Label24"});
    ElhagyhatoMezok = {MaskEdit7, MaskEdit8};
    Folyamatjelzo();
    MesterTablak = {&dm.TableNyugP,   &dm.TableKifhely,  &dm.TableMhely,
                    &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
}

TList_MNYPForm::~TList_MNYPForm() = default;

void TList_MNYPForm::FormShow() {
    TListForm::FormShow();
    // From the first day of the proposed month to the latest payment of the year.
    const int honap = static_cast<int>(CurrencyEdit1->Value().value_or(1));
    DateEdit1->SetDate(QDate(common::GetProgramAdatok().TargyEv, honap, 1));
    const std::string utolso = data::Hatarok(data::DM1->TableSzamfejt.TableName(), "SF_KIFIZDAT").second;
    DateEdit2->SetDate(utolso.empty() ? std::nullopt
                                      : std::optional(ui::ParseDate(QString::fromStdString(utolso))));
    Frissit();
    NyomtatasMehet();
}

MnypListaFeltetelek TList_MNYPForm::Feltetelek() const {
    MnypListaFeltetelek f;
    f.honapTol = Honap(*CurrencyEdit1);
    f.honapIg = Honap(*CurrencyEdit2);
    f.datumTol = Datum(*DateEdit1);
    f.datumIg = Datum(*DateEdit2);
    f.munkahelyTol = Kod(*MaskEdit1);
    f.munkahelyIg = Kod(*MaskEdit2);
    f.kifhelyTol = Kod(*MaskEdit3);
    f.kifhelyIg = Kod(*MaskEdit4);
    f.dolgozoTol = Kod(*MaskEdit5);
    f.dolgozoIg = Kod(*MaskEdit6);
    f.penztarTol = Kod(*MaskEdit7);
    f.penztarIg = Kod(*MaskEdit8);
    return f;
}

void TList_MNYPForm::BitBtn1Click() {
    const MnypListaFeltetelek f = Feltetelek();
    MunkatablaFuttat(
        data::MunkaTabla::NevOf(kMnypListaTabla),
        [&] {
            munkatabla_ = MnypListaTablaLetrehoz(*data::DM1->GetDatabase());
            if (!munkatabla_)
                return false;
            return MnypListaFeltolt(*data::DM1->GetDatabase(), data::AktualisCegKod(), f, *munkatabla_,
                                    [this](int kesz, int osszes) {
                                        ProgressBar1->setMaximum(std::max(osszes, 1));
                                        ProgressBar1->setValue(kesz);
                                    });
        },
        [] { return std::make_unique<TList_MNYPQRForm>(); },
        [&](forms::TListQRForm& qr) {
            static_cast<TList_MNYPQRForm&>(qr).Penztar = f.penztarTol + " - " + f.penztarIg;
        });
    munkatabla_.reset(); // the work table goes with the run
}

void List_MNYPMegnyit() {
    ui::RunModal<TList_MNYPForm>();
}

} // namespace dataservices
