#include "documents/windows/List_EFOigazolas.h"

#include "common/ProgramAdatok.h"
#include "common/ScopeGuard.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"

#include <QLabel>

namespace documents {

TList_EFOigazolasForm::TList_EFOigazolasForm(QWidget* parent)
    : TListForm(QStringLiteral("Eseti listák/EFO igazolás"), parent) {
    setObjectName("List_EFOigazolasForm");
    auto& dm = *data::DM1;
    HonapDatumotKovet = false; // the payment dates stand on their own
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
    MaskEdit7 = EgyKod(forms::kJogcim, {"MaskEdit7", 6, "Label31", nullptr});
    Label31 = findChild<QLabel*>("Label31");
    MesterTablak = {&dm.TableKifhely, &dm.TableMhely,    &dm.TableJogcim,
                    &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
    qrForm_ = std::make_unique<TList_EFOigazolasQRForm>();
}

TList_EFOigazolasForm::~TList_EFOigazolasForm() = default;

void TList_EFOigazolasForm::FormShow() {
    TListForm::FormShow();
    // The whole year, and the pay item of simplified employment when the company has it.
    CurrencyEdit1->setText(QStringLiteral("01"));
    CurrencyEdit2->setText(QStringLiteral("12"));
    const int ev = common::GetProgramAdatok().TargyEv;
    DateEdit1->SetDate(QDate(ev, 1, 1));
    DateEdit2->SetDate(QDate(ev, 12, 31));
    auto& jogcim = data::DM1->TableJogcim;
    MaskEdit7->SetValue(jogcim.Active() && jogcim.Locate("JC_KOD", {engine::Value("281A")}) ? "281A" : "");
    Frissit();
    NyomtatasMehet();
}

EfoBeallitas TList_EFOigazolasForm::Beallitas() const {
    EfoBeallitas b;
    b.honapTol = Honap(*CurrencyEdit1);
    b.honapIg = Honap(*CurrencyEdit2);
    b.datumTol = Datum(*DateEdit1);
    b.datumIg = Datum(*DateEdit2);
    b.munkahelyTol = Kod(*MaskEdit1);
    b.munkahelyIg = Kod(*MaskEdit2);
    b.kifhelyTol = Kod(*MaskEdit3);
    b.kifhelyIg = Kod(*MaskEdit4);
    b.dolgozoTol = Kod(*MaskEdit5);
    b.dolgozoIg = Kod(*MaskEdit6);
    b.jogcim = Kod(*MaskEdit7);
    return b;
}

void TList_EFOigazolasForm::BitBtn1Click() {
    // The bound report walks Query1 itself: the query list's protocol with the report form's own
    // preview (LekerdezesFuttat takes the lists' report form).
    auto& q = data::DM1->Query1;
    BitBtn1->setEnabled(false);
    const common::ScopeGuard takarit(common::NoThrow([this, &q] {
        q.Close();
        q.ClearSQL();
        NyomtatasMehet();
    }));
    q.Close();
    q.ClearSQL();
    EfoLekerdezes(q, data::AktualisCegKod(), Beallitas());
    q.Open();
    q.First();
    qrForm_->QuickRep1.Preview();
}

} // namespace documents
