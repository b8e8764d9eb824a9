#include "documents/windows/List_SzabKerFelhQR.h"

#include "data/DataModule1.h"
#include "documents/windows/Oszlopok.h"

namespace documents {

namespace {

constexpr double kFejlecMagas = 41;
constexpr double kSorMagas = 5.5;

// Millimetres within the band width of 190. The employee line: code and name, workplace, the two
// quotas; the item lines: code and name, first and last day, the days under the quota they use.
constexpr Oszlophely kDolgozo{0, 96}, kKod{0, 24}, kNev{24, 72}, kMunkahely{96, 32}, kSzab{128, 31},
    kBetegSzab{159, 31};
constexpr Oszlophely kJogcim{0, 72}, kJcKod{0, 12}, kJcNev{12, 60}, kTol{72, 28}, kIg{100, 28};

} // namespace

TList_SzabKerFelhQRForm::TList_SzabKerFelhQRForm(engine::DataSet* dolgozok)
    : TListQRForm("List_SzabKerFelhQRForm", "Szabadság lista", dolgozok) {
    AktualisDatum = false; // this list's header carries no date

    QRBand1->Height = kFejlecMagas;
    OszlopFejlec(*QRBand1, "QRLabel21", "Dolgozó", kDolgozo, 27, 6);
    OszlopFejlec(*QRBand1, "QRLabel22", "Munkahely", kMunkahely, 27, 6);
    OszlopFejlec(*QRBand1, "QRLabel23", "Szab. ker.", kSzab, 27, 6);
    OszlopFejlec(*QRBand1, "QRLabel24", "Bet.szab. ker.", kBetegSzab, 27, 6);
    OszlopFejlec(*QRBand1, "QRLabel25", "Jogcím", kJogcim, 33, 6);
    OszlopFejlec(*QRBand1, "QRLabel26", "Tól", kTol, 33, 6);
    OszlopFejlec(*QRBand1, "QRLabel27", "Ig", kIg, 33, 6);
    OszlopFejlec(*QRBand1, "QRLabel28", "Felhasználás", kSzab, 33, 6);
    OszlopFejlec(*QRBand1, "QRLabel29", "Felhasználás", kBetegSzab, 33, 6);

    QRBand2->Height = kSorMagas + 1;
    QRLabel11 = OszlopErtek(*QRBand2, "QRLabel11", kKod, false);
    QRLabel12 = OszlopErtek(*QRBand2, "QRLabel12", kNev, false);
    QRLabel13 = OszlopErtek(*QRBand2, "QRLabel13", kMunkahely, false);
    QRLabel14 = OszlopErtek(*QRBand2, "QRLabel14", kSzab, true);
    QRLabel15 = OszlopErtek(*QRBand2, "QRLabel15", kBetegSzab, true);
    for (report::Label* l : {QRLabel11, QRLabel12, QRLabel13, QRLabel14, QRLabel15}) {
        l->Bold = true;
        l->Top = 1.5;
    }

    QRSubDetail1 = QuickRep1.AddSubDetail("QRSubDetail1", kSorMagas);
    QRSubDetail1->PrintIfEmpty = false; // an employee without items prints no item lines nor totals
    QRLabel31 = OszlopErtek(*QRSubDetail1, "QRLabel31", kJcKod, false);
    QRLabel32 = OszlopErtek(*QRSubDetail1, "QRLabel32", kJcNev, false);
    QRLabel33 = OszlopErtek(*QRSubDetail1, "QRLabel33", kTol, false);
    QRLabel34 = OszlopErtek(*QRSubDetail1, "QRLabel34", kIg, false);
    QRLabel35 = OszlopErtek(*QRSubDetail1, "QRLabel35", kSzab, true);
    QRLabel36 = OszlopErtek(*QRSubDetail1, "QRLabel36", kBetegSzab, true);
    QRSubDetail1->NeedData = [this] { return QRSubDetail1NeedData(); };
    QRSubDetail1->BeforePrint = [this](report::Band&, bool&) { QRSubDetail1BeforePrint(); };
    QRSubDetail1->AfterPrint = [this](report::Band&, bool) { QRSubDetail1AfterPrint(); };

    QRBand3 = QuickRep1.AddSubDetailFooter(QRSubDetail1, "QRBand3", kSorMagas + 1);
    QRLabel41 = OszlopErtek(*QRBand3, "QRLabel41", kIg, false);
    QRLabel41->Caption = "Összesen:";
    QRLabel42 = OszlopErtek(*QRBand3, "QRLabel42", kSzab, true);
    QRLabel43 = OszlopErtek(*QRBand3, "QRLabel43", kBetegSzab, true);
    for (report::Label* l : {QRLabel41, QRLabel42, QRLabel43})
        l->Bold = true;
    QRBand3->AddShape("QRShape1", report::ShapeKind::HorizontalLine, kSzab.left, 0.2,
                      kSzab.width + kBetegSzab.width, 0);
    QRBand3->BeforePrint = [this](report::Band&, bool&) { QRBand3BeforePrint(); };

    QuickRep1.AfterPrint = [this] {
        if (tetelek_)
            tetelek_->Bezar();
    };
}

TList_SzabKerFelhQRForm::~TList_SzabKerFelhQRForm() = default;

void TList_SzabKerFelhQRForm::QuickRep1BeforePrint() {
    TListQRForm::QuickRep1BeforePrint();
    auto& dm = *data::DM1;
    tetelek_ = std::make_unique<data::ReszletLekerdezes>(
        *dm.GetDatabase(), *Adatok,
        DolgozoTavolletTetelei(dm.TableSzamfejt.TableName(), dm.TableJogcim.TableName()));
}

void TList_SzabKerFelhQRForm::QRBand2BeforePrint() {
    tetelek_->Frissit();
    osszesen_ = {};
    QRLabel11->Caption = Adatok->FieldByName("pDOLGOZO").AsString();
    QRLabel12->Caption = Adatok->FieldByName("DG_NEV").AsString();
    QRLabel13->Caption = Adatok->FieldByName("DG_MHKOD").AsString();
    QRLabel14->Caption = SzamMezo(Adatok->FieldByName("DG_SZABKER"));
    QRLabel15->Caption = SzamMezo(Adatok->FieldByName("DG_BETEGSZABKER"));
}

bool TList_SzabKerFelhQRForm::QRSubDetail1NeedData() {
    if (!tetelek_->Sorok().Eof())
        return true;
    Adatok->Next(); // the employee is done
    return false;
}

void TList_SzabKerFelhQRForm::QRSubDetail1BeforePrint() {
    engine::Query& t = tetelek_->Sorok();
    QRLabel31->Caption = t.FieldByName("SF_JCKOD").AsString();
    QRLabel32->Caption = t.FieldByName("JC_NEV").AsString();
    QRLabel33->Caption = t.FieldByName("SF_TOL").AsString();
    QRLabel34->Caption = t.FieldByName("SF_IG").AsString();
    const std::string tipus = t.FieldByName("JC_SZABTIP").AsString();
    const engine::Field& nap = t.FieldByName("SF_NAP");
    // Days under the quota they use; an absence of another kind lists its dates only.
    QRLabel35->Caption = tipus == kSzabadsagTipus ? nap.AsString() : std::string();
    QRLabel36->Caption = tipus == kBetegszabadsagTipus ? nap.AsString() : std::string();
    osszesen_.Hozzaad(tipus, nap.AsInteger());
}

void TList_SzabKerFelhQRForm::QRSubDetail1AfterPrint() {
    tetelek_->Sorok().Next();
}

void TList_SzabKerFelhQRForm::QRBand3BeforePrint() {
    QRLabel42->Caption = std::to_string(osszesen_.szabadsag);
    QRLabel43->Caption = std::to_string(osszesen_.betegszabadsag);
}

} // namespace documents
