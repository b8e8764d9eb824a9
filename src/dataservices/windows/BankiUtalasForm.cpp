#include "dataservices/windows/BankiUtalasForm.h"

#include "common/Datum.h"
#include "common/Dialogs.h"
#include "common/ScopeGuard.h"
#include "data/DataModule1.h"
#include "dataservices/BankiUtalas.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "files/FajlDatum.h"
#include "ui/Bevitel.h"
#include "ui/WaitCursor.h"

#include <QProgressBar>

namespace dataservices {

TBankiUtalasForm::TBankiUtalasForm(const QString& caption, QWidget* parent) : TListForm(caption, parent) {
    BitBtn1->setText(QStringLiteral("Küldés"));
    MaskEdit7 = EgyKod(forms::kJogcim, {"MaskEdit7", 1, "Label31", nullptr});
    Label31 = findChild<QLabel*>("Label31");
    DateEdit3 = DatumMezo("DateEdit3", 2, QStringLiteral("Kifizetés dátuma :"));
}

void TBankiUtalasForm::Befejez(std::vector<engine::Table*> tovabbiTablak) {
    Folyamatjelzo();
    auto& dm = *data::DM1;
    MesterTablak = {&dm.TableKifhely, &dm.TableMhely,    &dm.TableJogcim,
                    &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    MesterTablak.insert(MesterTablak.end(), tovabbiTablak.begin(), tovabbiTablak.end());
    FormCreate();
}

QDate TBankiUtalasForm::Ma() {
    const engine::Date ma = files::MaiDatum();
    int ev = 0, ho = 0, nap = 0;
    ma.ToYmd(ev, ho, nap);
    return QDate(ev, ho, nap);
}

std::optional<QDate> TBankiUtalasForm::JavasoltKifizDatum(const std::string& jogcim) {
    auto& dm = *data::DM1;
    const std::string tabla = engine::QuoteTableName(dm.TableSzamfejt.TableName());
    // The latest month first, then its latest payment: a month's correction paid later belongs to
    // its own month.
    const std::string rend = " ORDER BY SF_HONAP DESC, SF_KIFIZDAT DESC LIMIT 1";
    for (const bool kodSzerint : {true, false}) {
        if (kodSzerint && jogcim.empty())
            continue;
        engine::Statement st(*dm.GetDatabase(), "SELECT SF_KIFIZDAT FROM " + tabla +
                                                    " WHERE SF_KIFIZDAT IS NOT NULL" +
                                                    (kodSzerint ? " AND SF_JCKOD = ?" : "") + rend);
        if (kodSzerint)
            st.Bind(1, engine::Value(jogcim));
        if (st.Step()) {
            int ev = 0, ho = 0, nap = 0;
            st.Column(0, engine::FieldType::Date).AsDate().ToYmd(ev, ho, nap);
            return QDate(ev, ho, nap);
        }
    }
    return std::nullopt;
}

void TBankiUtalasForm::FormShow() {
    TListForm::FormShow();
    // The shipped net transfer code, when the company keeps it, and the payment its items were
    // last paid on: the file of the month just stored, without retyping what the program knows.
    if (MaskEdit7->IsBlank() && data::DM1->TableJogcim.Locate("JC_KOD", {engine::Value(kNettoUtalasJogcim)}))
        MaskEdit7->SetValue(kNettoUtalasJogcim);
    DateEdit3->SetDate(JavasoltKifizDatum(Kod(*MaskEdit7)));
    DatumAlapertekek();
    Frissit();
    NyomtatasMehet();
}

void TBankiUtalasForm::BitBtn1Click() {
    // A date half typed ("2015.04.  ") enables "Küldés" as any text does; it is no day to send on.
    for (const forms::TListForm::Mezo& m : Mezok())
        if (m.fajta == forms::MezoFajta::KifizDatum && !static_cast<ui::DateEdit*>(m.edit)->Date()) {
            common::Dlg().ShowMessage(ui::MezoHiba(ui::Felirat(m.edit), common::kMsgNoSuchDate));
            m.edit->setFocus();
            return;
        }
    const BankiFajl fajl = Fajl();
    BitBtn1->setEnabled(false);
    const common::ScopeGuard vege(common::NoThrow([this] {
        ProgressBar1->setValue(0);
        NyomtatasMehet();
    }));
    ProgressBar1->setValue(0);
    ui::WaitCursor varj;
    UtalasKuldes(Kod(*MaskEdit7), Datum(*DateEdit3), fajl, [this](std::size_t kesz, std::size_t osszes) {
        ProgressBar1->setMaximum(static_cast<int>(osszes));
        ProgressBar1->setValue(static_cast<int>(kesz));
    });
}

} // namespace dataservices
