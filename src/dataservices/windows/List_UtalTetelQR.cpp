#include "dataservices/windows/List_UtalTetelQR.h"

#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "dataservices/UtalOsszegek.h"

namespace dataservices {

namespace {

constexpr double kValasztasTeto = 22.5; // the selection's line under the title
constexpr double kOsszegBal = 160, kOsszegSzeles = 30;

bool PenztarJogcim(const std::string& kod) {
    return kod == "301" || kod == "302" || kod == "333";
}

} // namespace

TList_UtalTetelQRForm::TList_UtalTetelQRForm() : TListQRForm("List_UtalTetelQRForm", "Utalandó tételek") {
    QRLabel9 = QRBand1->AddLabel("QRLabel9", "Munkahely:", 0, kValasztasTeto, 20);
    QRLabel10 = QRBand1->AddLabel("QRLabel10", "", 20, kValasztasTeto, 70);
    QRLabel19 = QRBand1->AddLabel("QRLabel19", "Hónap:", 100, kValasztasTeto, 14);
    QRLabel20 = QRBand1->AddLabel("QRLabel20", "", 114, kValasztasTeto, 40);

    Oszlop("Jogcím", "UT_JCKOD", 0, 12);
    Oszlop("Jogcím neve", "JC_NEV", 12, 45);
    Oszlop("Azonosító", "UT_AZON", 57, 60)->Width = 40;
    Oszlop("Számlaszám", "UT_SZAMLA", 117, 43);
    QRLabelOsszeg = Oszlop("Összeg", "UT_OSSZEG", kOsszegBal, kOsszegSzeles);
    QRLabelOsszeg->Alignment = report::Align::Right;
    // The identifier of a fund is its code, short: the fund's short name prints after it.
    QRLabelPenztar = QRBand2->AddLabel("QRLabelPenztar", "", 98, 0.5, 18, 5);

    QRGroup1 = QuickRep1.AddGroup("QRGroup1", SorMagassag(1));
    QRGroup1->KeyFunction = [this] { return Adatok->FieldByName("UT_SZAMLA").AsString(); };
    QRGroup1->BeforePrint = [this](report::Band&, bool&) { QRGroup1BeforePrint(); };

    QRBand3 = QuickRep1.AddGroupFooter(QRGroup1, "QRBand3", SorMagassag(2));
    QRBand3->BeforePrint = [this](report::Band&, bool&) { QRBand3BeforePrint(); };
    auto sor = [&](const char* felirat, const char* nev, const char* ertek, double top) {
        auto* l = QRBand3->AddLabel(nev, felirat, kOsszegBal - 25, top, 25, 5);
        l->Bold = true;
        auto* e = QRBand3->AddLabel(ertek, "", kOsszegBal + 1, top, kOsszegSzeles - 2, 5);
        e->Alignment = report::Align::Right;
        e->Bold = true;
        return std::pair{l, e};
    };
    std::tie(QRLabel30, QRLabel31) = sor("Összesen :", "QRLabel30", "QRLabel31", 0.5);
    std::tie(QRLabel32, QRLabel33) = sor("Utalandó :", "QRLabel32", "QRLabel33", 0.5 + SorMagassag(1));
}

void TList_UtalTetelQRForm::QRBand1BeforePrint() {
    TListQRForm::QRBand1BeforePrint();
    QRLabel10->Caption = Munkahely;
    QRLabel20->Caption = Honap;
}

void TList_UtalTetelQRForm::QRGroup1BeforePrint() {
    csoport_.Nullaz();
    penztarCsoport_ = false;
}

void TList_UtalTetelQRForm::QRBand2BeforePrint() {
    auto& q = *Adatok;
    const std::string kod = common::Trim(q.FieldByName("UT_JCKOD").AsString());
    const std::string azon = q.FieldByName("UT_AZON").AsString();
    engine::Table& nyugp = data::DM1->TableNyugP;
    QRLabelPenztar->Caption =
        PenztarJogcim(kod) && nyugp.Active()
            ? nyugp.Lookup("NP_KOD", {engine::Value(common::Trim(azon))}, "NP_RNEV").AsString()
            : std::string();
    const double osszeg = q.FieldByName("UT_OSSZEG").AsFloat();
    csoport_.Hozzaad(osszeg);
    penztarCsoport_ = UtalKapcsolatMezo(q.FieldByName("UT_DOLGKAPCS").AsString()) == "DG_MNYP";
    TListQRForm::QRBand2BeforePrint(); // the columns, then the next row
    QRLabelOsszeg->Caption = common::SzamSzoveg(osszeg);
}

void TList_UtalTetelQRForm::QRBand3BeforePrint() {
    QRLabel31->Caption = common::SzamSzoveg(csoport_.Osszeg());
    QRLabel32->Enabled = !penztarCsoport_;
    QRLabel33->Caption = penztarCsoport_ ? std::string() : std::to_string(csoport_.Utalando());
}

} // namespace dataservices
