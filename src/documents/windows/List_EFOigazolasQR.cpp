#include "documents/windows/List_EFOigazolasQR.h"

#include "common/ProgramAdatok.h"
#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "data/AktualisCeg.h"
#include "data/Cimek.h"
#include "data/DataModule1.h"
#include "documents/windows/EgyLaposQR.h"

#include <QString>

namespace documents {

namespace {
constexpr double kS = 5.5;    // line pitch (mm)
constexpr double kErtek = 62; // the values after the captions
// The payment columns: payment date, month, work from, work to, amount.
constexpr double kOszlop[] = {0, 38, 76, 114, 152};
constexpr double kOszlopSzeles = 36;
} // namespace

TList_EFOigazolasQRForm::TList_EFOigazolasQRForm(engine::DataSet* adatok)
    : ReportForm("List_EFOigazolasQRForm"),
      Adatok(adatok ? adatok : (data::DM1 ? &data::DM1->Query1 : nullptr)) {
    QuickRep1.PageOrientation = report::Orientation::Portrait;
    QuickRep1.Margins = {10, 10, 10, 10};
    QuickRep1.FirstPageHeader = true;
    QuickRep1.LastPageFooter = true;
    QuickRep1.PrintIfEmpty = true;
    QuickRep1.Font.pointSize = 9;
    if (Adatok) {
        sorok_ = std::make_unique<forms::DataSetRowSource>(*Adatok);
        QuickRep1.DataSet = sorok_.get();
    }
    const double w = QuickRep1.BandWidth();

    // --- page header: no user, company, page number or date
    QRBand1 = QuickRep1.AddBand(report::BandType::PageHeader, "QRBand1", 30);
    QRLabel1 = QRBand1->AddLabel("QRLabel1", "", 0, 0, 80);
    QRLabel1->Bold = true;
    QRLabel2 = QRBand1->AddLabel("QRLabel2", "", 0, 5, 80);
    auto kozep = [&](const char* nev, const char* szoveg, double top) {
        auto* l = QRBand1->AddLabel(nev, szoveg, 0, top, w);
        l->Alignment = report::Align::Center;
        l->Bold = true;
        return l;
    };
    kozep("QRLabel3", "Igazolás", 12);
    kozep("QRLabel4",
          "az egyszerűsített foglalkozás alapján történő foglalkoztatás során kifizetett összegekről", 17);
    QRLabel5 = kozep("QRLabel5", "", 22);

    // --- the person
    QRGroup1 = QuickRep1.AddGroup("QRGroup1", 9.5 * kS + 7, "SF_DGTORZSSZAM");
    QRGroup1->ForceNewPage = true;
    auto adat = [&](const char* nev, const char* cim, double t) {
        QRGroup1->AddLabel(std::string(nev) + "c", cim, 0, t, kErtek - 2);
        return QRGroup1->AddLabel(nev, "", kErtek, t, w - kErtek);
    };
    QRLabel10 = adat("QRLabel10", "Az igazolás kiállítójának neve :", 1 * kS);
    QRLabel11 = adat("QRLabel11", "címe :", 2 * kS);
    QRLabel12 = adat("QRLabel12", "adószáma :", 3 * kS);
    QRLabel13 = adat("QRLabel13", "A magánszemély neve", 5 * kS);
    QRLabel14 = adat("QRLabel14", "azonosító jele :", 6 * kS);
    QRLabel15 = adat("QRLabel15", "címe :", 7 * kS);
    int i = 0;
    for (const char* fej :
         {"Kifizetés dátuma", "Érintett hónap", "Munkavégzés -tól", "Munkavégzés -ig", "Kifizetett összeg"}) {
        auto* l =
            QRGroup1->AddLabel("QRLabel4" + std::to_string(i), fej, kOszlop[i], 9.5 * kS, kOszlopSzeles, 6);
        l->Frame.All();
        l->Alignment = report::Align::Center;
        ++i;
    }

    // --- a payment
    QRBand2 = QuickRep1.AddBand(report::BandType::Detail, "QRBand2", kS);
    report::Label** oszlopok[] = {&QRLabel20, &QRLabel21, &QRLabel22, &QRLabel23, &QRLabel24};
    for (int k = 0; k < 5; ++k) {
        *oszlopok[k] =
            QRBand2->AddLabel("QRLabel2" + std::to_string(k), "", kOszlop[k] + 1, 0.5, kOszlopSzeles - 2);
        (*oszlopok[k])->Alignment = k == 4 ? report::Align::Right : report::Align::Center;
    }

    // --- the person's footer
    QRBand3 = QuickRep1.AddGroupFooter(QRGroup1, "QRBand3", 13 * kS);
    QRBand3->AddLabel("QRLabel30c", "összesen:", kOszlop[3], 1 * kS, kOszlopSzeles);
    QRLabel30 = QRBand3->AddLabel("QRLabel30", "", kOszlop[4] + 1, 1 * kS, kOszlopSzeles - 2);
    QRLabel30->Alignment = report::Align::Right;
    QRBand3->AddLabel("QRLabel31c", "Jogosultsági hónapok száma:", 0, 3 * kS, kErtek - 2);
    QRLabel31 = QRBand3->AddLabel("QRLabel31", "", kErtek, 3 * kS, 30);
    QRLabel32 = QRBand3->AddLabel("QRLabel32", "", 0, 5 * kS, w);
    QRLabel33 = QRBand3->AddLabel("QRLabel33", "", 0, 8 * kS, 100);
    QRBand3->AddLabel("QRLabel35", "...................................", 120, 8 * kS, 70)->Alignment =
        report::Align::Center;
    QRBand3->AddLabel("QRLabel36", "cégszerű aláírás", 120, 9 * kS, 70)->Alignment = report::Align::Center;
    QRLabel34 = QRBand3->AddLabel("QRLabel34", "", 0, 11 * kS, w);

    QuickRep1.BeforePrint = [this] { QuickRep1BeforePrint(); };
    QRBand1->BeforePrint = [this](report::Band&, bool&) { QRBand1BeforePrint(); };
    QRGroup1->BeforePrint = [this](report::Band&, bool&) { QRGroup1BeforePrint(); };
    QRBand2->BeforePrint = [this](report::Band&, bool&) { QRBand2BeforePrint(); };
    QRBand3->BeforePrint = [this](report::Band&, bool&) { QRBand3BeforePrint(); };
}

TList_EFOigazolasQRForm::~TList_EFOigazolasQRForm() = default;

void TList_EFOigazolasQRForm::QuickRep1BeforePrint() {
    AktualisCegSor();
    ev_ = common::GetProgramAdatok().TargyEv;
}

void TList_EFOigazolasQRForm::QRBand1BeforePrint() {
    const common::ProgramAdatok& p = common::GetProgramAdatok();
    QRLabel1->Caption = p.ProgramCim;
    QRLabel2->Caption = p.KeszitoSor;
    QRLabel5->Caption = "a " + std::to_string(ev_) + ". évi SZJA bevalláshoz";
}

void TList_EFOigazolasQRForm::QRGroup1BeforePrint() {
    szamlalo_.Uj();
    const engine::DataSet* ceg = AktualisCegSor();
    QRLabel10->Caption = ceg ? ceg->FieldByName("CG_NEV").AsString() : std::string();
    QRLabel11->Caption = ceg ? data::CegCime(*ceg) : std::string();
    QRLabel12->Caption = ceg ? ceg->FieldByName("CG_ADOSZAM").AsString() : std::string();
    auto& dolgozo = data::DM1->TableDolgozo;
    const bool van =
        dolgozo.Active() &&
        dolgozo.Locate("DG_TORZSSZAM", {engine::Value(Adatok->FieldByName("SF_DGTORZSSZAM").AsString())});
    QRLabel13->Caption = van ? dolgozo.FieldByName("DG_NEV").AsString() : std::string();
    QRLabel14->Caption = van ? dolgozo.FieldByName("DG_ADOAZ").AsString() : std::string();
    QRLabel15->Caption = van ? IgazolasDolgozoCime(dolgozo) : std::string();
}

void TList_EFOigazolasQRForm::QRBand2BeforePrint() {
    const engine::DataSet& d = *Adatok;
    const int honap = static_cast<int>(d.FieldByName("SF_HONAP").AsInteger());
    const double osszeg = d.FieldByName("SF_OSSZEG").AsFloat();
    QRLabel20->Caption = common::DatumSzoveg(d.FieldByName("SF_KIFIZDAT").AsDate());
    QRLabel21->Caption = QString::asprintf("%02d", honap).toStdString();
    QRLabel22->Caption = common::DatumSzoveg(d.FieldByName("SF_TOL").AsDate());
    QRLabel23->Caption = common::DatumSzoveg(d.FieldByName("SF_IG").AsDate());
    QRLabel24->Caption = common::SzamSzoveg(osszeg);
    szamlalo_.Sor(honap, osszeg);
}

void TList_EFOigazolasQRForm::QRBand3BeforePrint() {
    QRLabel30->Caption = common::SzamSzoveg(szamlalo_.Osszeg());
    QRLabel31->Caption = std::to_string(szamlalo_.Honapok());
    QRLabel32->Caption = EfoAdoevMondat(ev_);
    QRLabel33->Caption = EfoKeltSor(ev_);
    QRLabel34->Caption = EfoMegorzesMondat(ev_);
}

} // namespace documents
