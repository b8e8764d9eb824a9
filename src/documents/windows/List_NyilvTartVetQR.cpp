#include "documents/windows/List_NyilvTartVetQR.h"

#include "data/AktualisCeg.h"
#include "data/DataModule1.h"

namespace documents {

namespace {

using A = NyilvTartVetAdat;
constexpr double kFelirat = 10, kErtek = 45; // captions, values (mm)
constexpr double kS = 6;                     // line pitch
const char* const kPontsor = "...................................";

// The employer, the sentence, the employee, the date and the signatures, top to bottom.
const std::vector<UrlapTetel<A>> kTabla = {
    {"A munkáltató :", 0, 0, nullptr, 0, 0, true},
    {"Neve :", kFelirat, 1.5 * kS, &A::cegNev, kErtek},
    {"Címe :", kFelirat, 2.5 * kS, &A::cegVaros, kErtek, 40},
    {"", 0, 2.5 * kS, &A::cegUtca, kErtek + 41, 88},
    {"", 0, 2.5 * kS, &A::cegIrsz, kErtek + 130},
    {"Adószáma :", kFelirat, 3.5 * kS, &A::cegAdoszam, kErtek},
    {"", 0, 5.5 * kS, &A::mondat, 0},
    {"A munkavállaló :", 0, 8.5 * kS, nullptr, 0, 0, true},
    {"Törzsszáma :", kFelirat, 10 * kS, &A::torzsszam, kErtek},
    {"Neve :", kFelirat, 11 * kS, &A::nev, kErtek},
    {"Címe :", kFelirat, 12 * kS, &A::varos, kErtek, 40},
    {"", 0, 12 * kS, &A::utca, kErtek + 41, 88},
    {"", 0, 12 * kS, &A::irsz, kErtek + 130},
    {"Szül. hely :", kFelirat, 13 * kS, &A::szulhely, kErtek},
    {"Szül. idő :", kFelirat, 14 * kS, &A::szulido, kErtek},
    {"Anyja neve :", kFelirat, 15 * kS, &A::anyjaNev, kErtek},
    {"TAJ száma :", kFelirat, 16 * kS, &A::taj, kErtek},
    {"Adószáma :", kFelirat, 17 * kS, &A::adoaz, kErtek},
    {"Alkalmazása :", kFelirat, 18 * kS, &A::alkalmazas, kErtek},
    {"Mv. kezdete :", kFelirat, 19 * kS, &A::belepes, kErtek},
    {"Foglalk. hely :", kFelirat, 20 * kS, nullptr, 0},
    {std::string(kPontsor) + kPontsor + kPontsor, kErtek, 20 * kS, nullptr, 0},
    {"Kelt :", 0, 23 * kS, &A::kelt, kErtek - 30},
    {kPontsor, 10, 28 * kS, nullptr, 0},
    {kPontsor, 120, 28 * kS, nullptr, 0},
    {"munkáltató", 28, 29 * kS, nullptr, 0},
    {"munkavállaló", 136, 29 * kS, nullptr, 0},
};

} // namespace

TList_NyilvTartVetQRForm::TList_NyilvTartVetQRForm()
    : TEgyLaposQRForm("List_NyilvTartVetQRForm",
                      "Munkáltatói igazolás a munkavállaló nyilvántartásba vételéről", 31 * kS),
      urlap_(*QRBand3, kTabla) {
    QRBand1->Height = 27;
    // The certificate's sentence runs over two lines.
    report::Label* mondat = urlap_.Ertek(&A::mondat);
    mondat->WordWrap = true;
    mondat->Width = 175; // the break well inside the line, whatever the printer's font
    mondat->Height = 2 * kS;
}

void TList_NyilvTartVetQRForm::QRBand3BeforePrint() {
    urlap_.Kitolt(
        NyilvTartVetKitolt(AktualisCegSor(), data::DM1->TableDolgozo, data::AktualisEvParameterek()));
}

} // namespace documents
