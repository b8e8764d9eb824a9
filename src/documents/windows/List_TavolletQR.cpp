#include "documents/windows/List_TavolletQR.h"

#include "common/SegedUnit.h"
#include "data/DataModule1.h"

namespace documents {

namespace {

constexpr double kFejlecTeto = 24;
constexpr double kOszlopTeto = kFejlecTeto + BerkartonDolgozoFejlec::kMagas + 1;
constexpr double kFejlecMagas = kOszlopTeto + 7;

// Columns: left and width in millimetres.
constexpr double kKod[] = {0, 12}, kNev[] = {13, 80}, kNap[] = {94, 14}, kTol[] = {112, 24},
                 kKotojel[] = {137, 4}, kIg[] = {142, 24};

} // namespace

TList_TavolletQRForm::TList_TavolletQRForm(engine::DataSet* adatok)
    : TListQRForm("List_TavolletQRForm", "Távollétek", adatok), Fejlec(*QRBand1, kFejlecTeto) {
    const double w = QuickRep1.BandWidth();
    QRBand1->Height = kFejlecMagas;
    auto cim = [&](const char* nev, const char* felirat, const double(&o)[2]) {
        auto* l = QRBand1->AddLabel(nev, felirat, o[0], kOszlopTeto, o[1], 5);
        l->Bold = true;
        return l;
    };
    cim("QRLabel31", "Jogcím", kKod);
    cim("QRLabel32", "Nap", kNap)->Alignment = report::Align::Right;
    cim("QRLabel33", "Tól", kTol);
    cim("QRLabel34", "-", kKotojel);
    cim("QRLabel35", "Ig", kIg);
    QRBand1->AddShape("QRShape1", report::ShapeKind::HorizontalLine, 0, kFejlecMagas - 1, w, 0);
    FejlecKiegeszites = [this] {
        const bool van = Adatok && Adatok->Active() && !Adatok->Eof();
        // The name without the title, as the absences list has always printed it.
        Fejlec.Kitolt(van ? Adatok->FieldByName("SF_DGTORZSSZAM").AsString() : std::string(), false);
    };

    QRGroup1 = QuickRep1.AddGroup("QRGroup1", 0);
    QRGroup1->ForceNewPage = true;
    QRGroup1->KeyFunction = [this] {
        return Adatok && !Adatok->Eof() ? Adatok->FieldByName("SF_DGTORZSSZAM").AsString() : std::string();
    };

    auto mezo = [&](const char* nev, const double(&o)[2]) {
        return QRBand2->AddLabel(nev, "", o[0], 0.5, o[1], 4.5);
    };
    QRDBText1 = mezo("QRDBText1", kKod);
    QRDBText2 = mezo("QRDBText2", kNev);
    QRDBText3 = mezo("QRDBText3", kNap);
    QRDBText3->Alignment = report::Align::Right;
    QRDBText4 = mezo("QRDBText4", kTol);
    QRLabel40 = mezo("QRLabel40", kKotojel);
    QRLabel40->Caption = "-";
    QRDBText5 = mezo("QRDBText5", kIg);
}

void TList_TavolletQRForm::QRBand2BeforePrint() {
    auto& q = *Adatok;
    QRDBText1->Caption = q.FieldByName("SF_JCKOD").AsString();
    QRDBText2->Caption = q.FieldByName("JC_NEV").AsString();
    QRDBText3->Caption = q.FieldByName("SF_NAP").AsString();
    QRDBText4->Caption = common::DatumSzoveg(q.FieldByName("SF_TOL").AsDate());
    QRDBText5->Caption = common::DatumSzoveg(q.FieldByName("SF_IG").AsDate());
    q.Next();
}

} // namespace documents
