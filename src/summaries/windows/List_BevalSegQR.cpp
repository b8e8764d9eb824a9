#include "summaries/windows/List_BevalSegQR.h"

#include "data/AktualisCeg.h"
#include "data/Cimek.h"
#include "data/DataModule1.h"

namespace summaries {

namespace {

// Millimetres within the band width of 190.
constexpr double kFejlecMagas = 25; // the common header and the title, no column headings
constexpr double kSor = 5.5;
constexpr double kTetelTeto = 60; // the first line of the return's totals
constexpr double kTetelSor = 6;
constexpr double kFeliratBal = 10, kFeliratSzeles = 110;
constexpr double kErtekBal = 120, kErtekSzeles = 40;

} // namespace

TList_BevalSegQRForm::TList_BevalSegQRForm()
    : TListQRForm("List_BevalSegQRForm", "0001. összesítő bevallási segédlet") {
    QRBand1->Height = kFejlecMagas;
    // The rows are only summed: no detail band prints.
    QRBand2->Height = 0;
    QRBand2->Enabled = false;

    QRBand3 =
        QuickRep1.AddBand(report::BandType::Title, "QRBand3", kTetelTeto + kBevalSegSorok * kTetelSor + 14);
    QRBand3->BeforePrint = [this](report::Band&, bool&) { QRBand3BeforePrint(); };
    auto sor = [&](const char* nev, const char* felirat, double left, double top, double cimSzeles,
                   double szeles) {
        QRBand3->AddLabel(std::string(nev) + "c", felirat, left, top, cimSzeles);
        return QRBand3->AddLabel(nev, "", left + cimSzeles, top, szeles);
    };
    QRLabelBank = sor("QRLabelBank", "Bank :", 0, 2, 22, 90);
    QRLabelHonap = sor("QRLabelHonap", "Hónap :", 0, 2 + kSor, 22, 60);
    QRLabelKifiz = sor("QRLabelKifiz", "Kifiz. dát. :", 95, 2 + kSor, 22, 70);
    QRLabelIdoszak = sor("QRLabelIdoszak", "Bevallási időszak :", 0, 2 + 2 * kSor, 34, 40);
    QRLabelIdoszak->Bold = true;
    QRBand3->AddLabel("QRLabelKotelezett", "A bevallásra kötelezett adatai:", 0, 22, 120)->Bold = true;
    QRLabelAdoszam = sor("QRLabelAdoszam", "Adószáma :", kFeliratBal, 22 + kSor, 32, 140);
    QRLabelNev = sor("QRLabelNev", "Neve :", kFeliratBal, 22 + 2 * kSor, 32, 140);
    QRLabelCim = sor("QRLabelCim", "Levelezési címe :", kFeliratBal, 22 + 3 * kSor, 32, 140);
    QRLabelUgyintezo = sor("QRLabelUgyintezo", "Ügyintéző :", kFeliratBal, 22 + 4 * kSor, 32, 140);
    QRBand3
        ->AddLabel("QRLabelKerekites", "A bevallást ezer forintra kerekítve kell elvégezni!", 0,
                   22 + 6 * kSor, 150)
        ->Bold = true;
    for (int i = 0; i < kBevalSegSorok; ++i) {
        const double top = kTetelTeto + i * kTetelSor;
        Feliratok[i] =
            QRBand3->AddLabel("QRLabelFelirat" + std::to_string(i + 1), "", kFeliratBal, top, kFeliratSzeles);
        Ertekek[i] =
            QRBand3->AddLabel("QRLabelErtek" + std::to_string(i + 1), "", kErtekBal, top, kErtekSzeles);
        Ertekek[i]->Alignment = report::Align::Right;
    }
    const double letszamTeto = kTetelTeto + kBevalSegSorok * kTetelSor + 4;
    QRLabelLetszamFelirat =
        QRBand3->AddLabel("QRLabelLetszamFelirat", "", kFeliratBal, letszamTeto, kFeliratSzeles);
    QRLabelLetszamFelirat->Bold = true;
    QRLabelLetszam = QRBand3->AddLabel("QRLabelLetszam", "", kErtekBal, letszamTeto, kErtekSzeles);
    QRLabelLetszam->Alignment = report::Align::Right;
    QRLabelLetszam->Bold = true;
}

void TList_BevalSegQRForm::QuickRep1BeforePrint() {
    TListQRForm::QuickRep1BeforePrint();
    // One pass over the rows; a missing rate stops the run here, before any page is laid out.
    const data::EvParameterek p = data::AktualisEvParameterek();
    BevalSegOsszesito o(p);
    if (Adatok && Adatok->Active())
        for (Adatok->First(); !Adatok->Eof(); Adatok->Next())
            o.Hozzaad(BevalSegTetelOf(*Adatok));
    sorok_ = o.Sorok();
    QRLabelIdoszak->Caption = BevallasiIdoszak(p, beallitas_.honapTol);
}

void TList_BevalSegQRForm::QRBand3BeforePrint() {
    const engine::Table& ceg = data::DM1->TableCegek;
    const bool vanCeg = !data::AktualisCegNev().empty(); // Cegek on the current company
    auto mezo = [&](const char* m) { return vanCeg ? ceg.FieldByName(m).AsString() : std::string(); };
    QRLabelBank->Caption = mezo("CG_BANKSZLA");
    QRLabelHonap->Caption = beallitas_.honap;
    QRLabelKifiz->Caption = beallitas_.kifizDatum;
    QRLabelAdoszam->Caption = mezo("CG_ADOSZAM");
    QRLabelNev->Caption = mezo("CG_NEV");
    QRLabelCim->Caption = vanCeg ? data::CegLevelezesiCime(ceg) : std::string();
    QRLabelUgyintezo->Caption = mezo("CG_UGYINT");
    for (int i = 0; i < kBevalSegSorok; ++i) {
        Feliratok[i]->Caption = sorok_[i].felirat;
        Ertekek[i]->Caption = std::to_string(sorok_[i].ertek);
    }
    const auto [felirat, ertek] = LetszamSor(beallitas_.honapTol, beallitas_.honapIg, beallitas_.letszam);
    QRLabelLetszamFelirat->Caption = felirat;
    QRLabelLetszam->Caption = ertek;
}

} // namespace summaries
