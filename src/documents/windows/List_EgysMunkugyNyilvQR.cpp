#include "documents/windows/List_EgysMunkugyNyilvQR.h"

#include "data/AktualisCeg.h"
#include "data/DataModule1.h"

namespace documents {

namespace {

using A = EgysMunkugyNyilvAdat;
constexpr double kFelirat = 10, kErtek = 60; // captions, values (mm)
constexpr double kS = 6;                     // line pitch
const char* const kPontsor = "...................................";
const std::string kHosszuPontsor = std::string(kPontsor) + kPontsor + kPontsor;

// The three sections, the date and the signature, top to bottom.
const std::vector<UrlapTetel<A>> kTabla = {
    {"I. Munkaadóra vonatkozó adatok", 0, 0, nullptr, 0, 0, true},
    {"Megnevezés :", kFelirat, 1.5 * kS, &A::cegNev, kErtek},
    {"Székhely címe :", kFelirat, 2.5 * kS, &A::cegVaros, kErtek, 35},
    {"", 0, 2.5 * kS, &A::cegUtca, kErtek + 36, 80},
    {"", 0, 2.5 * kS, &A::cegIrsz, kErtek + 117},
    {"Adószám/adóazonosító jel :", kFelirat, 3.5 * kS, &A::cegAdoszam, kErtek},
    {"Telephely címe :", kFelirat, 4.5 * kS, nullptr, 0},
    {kHosszuPontsor, kErtek, 4.5 * kS, nullptr, 0},
    {kHosszuPontsor, kErtek, 5.5 * kS, nullptr, 0},
    {kHosszuPontsor, kErtek, 6.5 * kS, nullptr, 0},
    {"II. Munkavállalóra vonatkozó adatok", 0, 8.5 * kS, nullptr, 0, 0, true},
    {"Törzsszáma :", kFelirat, 10 * kS, &A::torzsszam, kErtek},
    {"Név :", kFelirat, 11 * kS, &A::nev, kErtek},
    {"Neme :", kFelirat, 12 * kS, &A::nem, kErtek},
    {"Állampolgársága :", kFelirat, 13 * kS, &A::allampolgarsag, kErtek, 60},
    {"Kód :", 125, 13 * kS, nullptr, 0},
    {kPontsor, 137, 13 * kS, nullptr, 0},
    {"Szül. helye :", kFelirat, 14 * kS, &A::szulhely, kErtek},
    {"Szül. dátuma :", kFelirat, 15 * kS, &A::szulido, kErtek},
    {"Anyja neve :", kFelirat, 16 * kS, &A::anyjaNev, kErtek},
    {"TAJ szám :", kFelirat, 17 * kS, &A::taj, kErtek},
    {"Iskolai végzettség :", kFelirat, 18 * kS, nullptr, 0},
    {kHosszuPontsor, kErtek, 18 * kS, nullptr, 0},
    {"Szakképz. megnev. :", kFelirat, 19 * kS, nullptr, 0},
    {std::string(kPontsor) + kPontsor, kErtek, 19 * kS, nullptr, 0},
    {"Kód :", 125, 19 * kS, nullptr, 0},
    {kPontsor, 137, 19 * kS, nullptr, 0},
    {"III. Munkaviszonyra vonatkozó adatok", 0, 21 * kS, nullptr, 0, 0, true},
    {"Munkaviszony kezdete :", kFelirat, 22.5 * kS, &A::belepes, kErtek},
    {"Munkaviszony vége :", kFelirat, 23.5 * kS, &A::kilepes, kErtek},
    {"Munkaidő hossza :", kFelirat, 24.5 * kS, &A::munkaido, kErtek},
    {"Heti munkaidő hossza :", kFelirat, 25.5 * kS, &A::hetiOra, kErtek},
    {"Személyi alapbére :", kFelirat, 26.5 * kS, &A::alapber, kErtek},
    {"Fajtája :", kFelirat, 27.5 * kS, &A::berforma, kErtek},
    {"Dátum :", 0, 30 * kS, &A::datum, kFelirat + 10},
    {kPontsor, 120, 33 * kS, nullptr, 0},
    {"munkáltató", 136, 34 * kS, nullptr, 0},
    {"P.H.", 90, 34 * kS, nullptr, 0},
};

} // namespace

TList_EgysMunkugyNyilvQRForm::TList_EgysMunkugyNyilvQRForm()
    : TEgyLaposQRForm("List_EgysMunkugyNyilvQRForm",
                      "Adatlap az Egységes Munkaügyi Nyilvántartásba történő bejelentésekhez", 36 * kS),
      urlap_(*QRBand3, kTabla) {
    QRBand1->Height = 27;
}

void TList_EgysMunkugyNyilvQRForm::QRBand3BeforePrint() {
    urlap_.Kitolt(
        EgysMunkugyNyilvKitolt(AktualisCegSor(), data::DM1->TableDolgozo, data::AktualisEvParameterek()));
}

} // namespace documents
