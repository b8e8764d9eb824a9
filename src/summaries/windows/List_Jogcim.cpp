#include "summaries/windows/List_Jogcim.h"

#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "engine/Names.h"
#include "payroll/Vegosszeg.h"
#include "summaries/windows/ValasztasMezok.h"

#include <QLabel>

namespace summaries {

namespace {
constexpr double kFejlecMagas = 50;
constexpr double kValasztasTeto = 24;
constexpr double kOszlopTeto = 42;
} // namespace

TList_JogcimQRForm::TList_JogcimQRForm() : TListQRForm("List_JogcimQRForm", "Listázás jogcímenként") {
    QRBand1->Height = kFejlecMagas;
    auto fej = [&](const char* nev, const char* felirat, double left, double top, double width) {
        return QRBand1->AddLabel(nev, felirat, left, top, width);
    };
    QRLabel9 = fej("QRLabel9", "Hónap :", 0, kValasztasTeto, 22);
    QRLabel10 = fej("QRLabel10", "", 22, kValasztasTeto, 60);
    QRLabel19 = fej("QRLabel19", "Kifiz. dát. :", 95, kValasztasTeto, 22);
    QRLabel20 = fej("QRLabel20", "", 117, kValasztasTeto, 70);
    QRLabel23 = fej("QRLabel23", "Munkahely :", 0, kValasztasTeto + 5, 22);
    QRLabel24 = fej("QRLabel24", "", 22, kValasztasTeto + 5, 70);
    QRLabel25 = fej("QRLabel25", "Dolgozó :", 95, kValasztasTeto + 5, 22);
    QRLabel26 = fej("QRLabel26", "", 117, kValasztasTeto + 5, 70);
    QRLabel27 = fej("QRLabel27", "Jogcím :", 0, kValasztasTeto + 10, 22);
    QRLabel28 = fej("QRLabel28", "", 22, kValasztasTeto + 10, 120);

    // The columns: employee (code and name under one heading), amount, payment date, bank account.
    struct O {
        const char* fejlec;
        double left, width;
    };
    int n = 0;
    for (const O& o :
         {O{"Dolgozó", 0, 88}, O{"Összeg", 88, 28}, O{"Kifiz. dát.", 116, 24}, O{"Számlaszám", 140, 50}}) {
        auto* h = fej(("QRLabel" + std::to_string(31 + n++)).c_str(), o.fejlec, o.left, kOszlopTeto, o.width);
        h->Height = 6;
        h->Frame.All();
        h->Alignment = report::Align::Center;
    }
    QRBand2->Height = 5.5;
    auto det = [&](const char* nev, double left, double width, bool jobbra) {
        auto* l = QRBand2->AddLabel(nev, "", left, 0.5, width, 5);
        if (jobbra)
            l->Alignment = report::Align::Right;
        return l;
    };
    oszlopok_ = {{"SF_DGTORZSSZAM", det("QRDBText1", 1, 22, false)},
                 {"SF_DGNEV", det("QRDBText2", 24, 63, false)},
                 {"SF_OSSZEG", det("QRDBText3", 89, 26, true)},
                 {"SF_KIFIZDAT", det("QRDBText4", 117, 22, false)},
                 {"SF_SZAMLA", det("QRDBText5", 141, 49, false)}};

    QRBand4 = QuickRep1.AddBand(report::BandType::Summary, "QRBand4", 8);
    QRBand4->AddShape("QRShape1", report::ShapeKind::HorizontalLine, 0, 0.5, QuickRep1.BandWidth(), 0);
    QRBand4->AddLabel("QRLabel29", "összesen :", 60, 1.5, 28)->Bold = true;
    QRLabel30 = QRBand4->AddLabel("QRLabel30", "", 89, 1.5, 26);
    QRLabel30->Alignment = report::Align::Right;
    QRLabel30->Bold = true;
    QRBand4->BeforePrint = [this](report::Band&, bool&) {
        QRLabel30->Caption = std::to_string(common::Kerekit(Osszesen.osszeg));
    };
    QRChildBand1 = QuickRep1.AddChildBand(QRBand4, "QRChildBand1", 6);
    QRLabel35 = QRChildBand1->AddLabel("QRLabel35", kTartozasokFelirat, 30, 0.5, 58);
    QRLabel35->Bold = true;
    QRLabel35->Alignment = report::Align::Right;
    QRLabel36 = QRChildBand1->AddLabel("QRLabel36", "", 89, 0.5, 26);
    QRLabel36->Alignment = report::Align::Right;
    QRLabel36->Bold = true;
    QRChildBand1->BeforePrint = [this](report::Band&, bool& nyomtat) {
        nyomtat = Netto && Osszesen.tartozas > 0;
        QRLabel36->Caption = std::to_string(common::Kerekit(Osszesen.tartozas));
    };

    // Under a net pay item that is a debt: what the employee owes, named as the total names the
    // debts, its figure under the amounts.
    QRChildBand2 = QuickRep1.AddChildBand(QRBand2, "QRChildBand2", 5.5);
    QRLabel37 =
        QRChildBand2->AddLabel("QRLabel37", std::string(payroll::kTartozasFelirat) + " :", 30, 0.5, 58, 5);
    QRLabel37->Alignment = report::Align::Right;
    QRLabel38 = QRChildBand2->AddLabel("QRLabel38", "", 89, 0.5, 26, 5);
    QRLabel38->Alignment = report::Align::Right;
    QRChildBand2->BeforePrint = [this](report::Band&, bool& nyomtat) {
        nyomtat = SorTartozas > 0;
        QRLabel38->Caption = common::SzamSzoveg(SorTartozas);
    };
}

void TList_JogcimQRForm::QuickRep1BeforePrint() {
    TListQRForm::QuickRep1BeforePrint();
    Osszesen = {};
}

void TList_JogcimQRForm::QRBand2BeforePrint() {
    const double osszeg = Adatok->FieldByName("SF_OSSZEG").AsFloat();
    // A net pay item is cash or what the employee owes: a debt's line leaves the amount empty and
    // names the debt under it (QRChildBand2), as the total does. Another code's item is as stored.
    bool keszpenz = true;
    if (Netto)
        keszpenz = Osszesen.Tetel(osszeg);
    else
        Osszesen.osszeg += osszeg;
    SorTartozas = keszpenz ? 0 : -osszeg;
    for (auto& o : oszlopok_)
        o.label->Caption = o.mezo != "SF_OSSZEG" ? Adatok->FieldByName(o.mezo).AsString()
                           : keszpenz            ? common::SzamSzoveg(osszeg)
                                                 : std::string();
    Adatok->Next();
}

TList_JogcimForm::TList_JogcimForm(QWidget* parent)
    : TListForm(QStringLiteral("Kifizetési listák/Listázás jogcímenként"), parent) {
    setObjectName("List_JogcimForm");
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
    AktualisDatumOpcio("CheckBoxListaDatum");
    MesterTablak = {&dm.TableKifhely, &dm.TableMhely,    &dm.TableJogcim,
                    &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    List_JogcimQRForm = std::make_unique<TList_JogcimQRForm>();
    FormCreate();
}

TList_JogcimForm::~TList_JogcimForm() = default;

void TList_JogcimForm::FormShow() {
    TListForm::FormShow();
    // Both payment dates: the latest payment of all.
    UtolsoKifizetes(*DateEdit1);
    UtolsoKifizetes(*DateEdit2);
    NyomtatasMehet();
}

SzamfejtValasztas TList_JogcimForm::Valasztas() const {
    SzamfejtValasztas v;
    v.honap = HonapTartomany{Honap(*CurrencyEdit1), Honap(*CurrencyEdit2)};
    v.kifizDatum = DatumTartomany{Datum(*DateEdit1), Datum(*DateEdit2)};
    v.dolgozo = Kodok(*MaskEdit5, *MaskEdit6);
    v.munkahely = Kodok(*MaskEdit1, *MaskEdit2);
    v.kifizetohely = Kodok(*MaskEdit3, *MaskEdit4);
    v.egyJogcim = Kod(*MaskEdit7);
    return v;
}

void TList_JogcimForm::BitBtn1Click() {
    const SzamfejtValasztas v = Valasztas();
    auto& form = *List_JogcimQRForm;
    auto par = [](const QLineEdit& a, const QLineEdit& b) {
        return common::Trim(a.text().toStdString()) + " - " + common::Trim(b.text().toStdString());
    };
    form.QRLabel10->Caption = par(*CurrencyEdit1, *CurrencyEdit2);
    form.QRLabel20->Caption = par(*DateEdit1, *DateEdit2);
    form.QRLabel24->Caption = par(*MaskEdit1, *MaskEdit2);
    form.QRLabel26->Caption = par(*MaskEdit5, *MaskEdit6);
    form.QRLabel28->Caption = *v.egyJogcim + " " + Label31->text().toStdString();
    form.Netto = *v.egyJogcim == kNettoJogcim;
    LekerdezesFuttat(form, [&](engine::Query& q) {
        const data::Feltetelek f = SzamfejtFeltetelek(v);
        q.AddSQL("SELECT * FROM " + engine::QuoteTableName(data::DM1->TableSzamfejt.TableName()) + f.Where());
        // Hungarian name order, then the payment date; the key keeps the rest in a fixed order.
        q.AddSQL("ORDER BY SF_DGNEV COLLATE HU, SF_KIFIZDAT, SF_DGTORZSSZAM, SF_HONAP, SF_SORSZAM");
        f.Kot(q);
    });
}

} // namespace summaries
