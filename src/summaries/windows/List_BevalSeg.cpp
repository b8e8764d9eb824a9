#include "summaries/windows/List_BevalSeg.h"

#include "common/Ev2015.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "summaries/windows/ValasztasMezok.h"

namespace summaries {

TList_BevalSegForm::TList_BevalSegForm(QWidget* parent)
    : TListForm(QString::fromStdString("Összesítő listák/Bevallás " + std::to_string(common::ev::kEv) +
                                       ". segédlet"),
                parent) {
    setObjectName("List_BevalSegForm");
    auto& dm = *data::DM1;
    HonapDatumotKovet = false; // leaving a month leaves the payment dates alone
    CurrencyEdit1 = HonapMezo("CurrencyEdit1", 1, QStringLiteral("Hónap :"), QStringLiteral("-tól"));
    CurrencyEdit2 = HonapMezo("CurrencyEdit2", 1, {}, QStringLiteral("-ig"));
    DateEdit1 = DatumMezo("DateEdit1", 2, QStringLiteral("Kifizetés dátuma :"), QStringLiteral("-tól"));
    DateEdit2 = DatumMezo("DateEdit2", 2, {}, QStringLiteral("-ig"));
    MesterTablak = {&dm.TableKifhely, &dm.TableMhely,    &dm.TableJogcim,
                    &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    List_BevalSegQRForm = std::make_unique<TList_BevalSegQRForm>();
    FormCreate();
}

TList_BevalSegForm::~TList_BevalSegForm() = default;

void TList_BevalSegForm::FormShow() {
    TListForm::FormShow();
    // From the first day of the from month of the program year to the latest payment of all.
    KezdoDatum(*DateEdit1, *CurrencyEdit1);
    UtolsoKifizetes(*DateEdit2);
    NyomtatasMehet();
}

SzamfejtValasztas TList_BevalSegForm::Valasztas() const {
    SzamfejtValasztas v;
    v.honap = HonapTartomany{Honap(*CurrencyEdit1), Honap(*CurrencyEdit2)};
    v.kifizDatum = DatumTartomany{Datum(*DateEdit1), Datum(*DateEdit2)};
    return v;
}

long double TList_BevalSegForm::StatisztikaiAllomany() const {
    auto& dm = *data::DM1;
    return HaviAllomanyiLetszam(AllomanyiDolgozok(*dm.GetDatabase(), dm.TableSzamfejt.TableName(),
                                                  dm.TableDolgozo.TableName(), Valasztas()),
                                Honap(*CurrencyEdit1));
}

long double TList_BevalSegForm::EvesStatisztikaiAllomany() const {
    auto& dm = *data::DM1;
    return EvesAllomanyiLetszam(AllomanyiDolgozok(*dm.GetDatabase(), dm.TableSzamfejt.TableName(),
                                                  dm.TableDolgozo.TableName(), Valasztas()));
}

void TList_BevalSegForm::BitBtn1Click() {
    auto& dm = *data::DM1;
    const SzamfejtValasztas v = Valasztas();
    Letszam = v.honap->tol != v.honap->ig ? EvesStatisztikaiAllomany() : StatisztikaiAllomany();
    auto par = [](const QLineEdit& a, const QLineEdit& b) {
        return common::Trim(a.text().toStdString()) + " - " + common::Trim(b.text().toStdString());
    };
    List_BevalSegQRForm->Beallit({par(*CurrencyEdit1, *CurrencyEdit2), par(*DateEdit1, *DateEdit2),
                                  v.honap->tol, v.honap->ig, Letszam});
    LekerdezesFuttat(*List_BevalSegQRForm, [&](engine::Query& q) {
        BevalSegLekerdezes(q, dm.TableSzamfejt.TableName(), dm.TableDolgozo.TableName(), v);
    });
}

} // namespace summaries
