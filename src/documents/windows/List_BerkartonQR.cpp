#include "documents/windows/List_BerkartonQR.h"

#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "payroll/Vegosszeg.h"

namespace documents {

namespace {

// Millimetres within the band width of 190.
constexpr double kFejlecTeto = 24; // the employee block under the common labels
constexpr double kOszlopTeto = kFejlecTeto + BerkartonDolgozoFejlec::kMagas + 1;
constexpr double kFejlecMagas = kOszlopTeto + 7;
constexpr double kKodSzeles = 9;
constexpr double kNevSzeles = 27;
constexpr double kHonapBal = kKodSzeles + kNevSzeles;
constexpr double kHonapSzeles = 11.5;
constexpr double kOsszesenSzeles = 16; // the year's total, after the twelve months
constexpr double kSorMagas = 4.5;
// Points: thirteen columns across a portrait page, an eight-digit amount (a nine-digit total) and
// "November" each inside its column with room to spare beside its neighbour.
constexpr double kBetu = 6.5;
constexpr double kFeliratBetu = 6;

const char* const kHonapFeliratok[] = {"Január",   "Február",  "Március",  "Április", "Május",
                                       "Június",   "Július",   "Auguszt.", "Szept.",  "Október",
                                       "November", "December", "Összesen"};

double OszlopBal(size_t i) {
    return kHonapBal + static_cast<double>(i) * kHonapSzeles;
}
double OszlopSzeles(size_t i) {
    return i < 12 ? kHonapSzeles : kOsszesenSzeles;
}

} // namespace

// ---------------------------------------------------------------- the employee block

BerkartonDolgozoFejlec::BerkartonDolgozoFejlec(report::Band& band, double top) {
    auto label = [&](const char* nev, const char* felirat, double left, double sor, double width) {
        return band.AddLabel(nev, felirat, left, top + sor * 5, width);
    };
    Kod = label("QRLabel9", "", 0, 0, 24);
    Nev = label("QRLabel10", "", 25, 0, 100);
    Kod->Bold = Nev->Bold = true;
    label("QRLabel11", "Alapbér :", 0, 1, 24);
    Alapber = label("QRLabel12", "", 25, 1, 40);
    label("QRLabel13", "Munkahely :", 0, 2, 24);
    MunkahelyKod = label("QRLabel14", "", 25, 2, 14);
    MunkahelyNev = label("QRLabel15", "", 40, 2, 85);
    label("QRLabel16", "Belépés :", 132, 0, 22);
    Belepes = label("QRLabel17", "", 155, 0, 35);
    label("QRLabel18", "Kilépés :", 132, 1, 22);
    Kilepes = label("QRLabel19", "", 155, 1, 35);
    label("QRLabel20", "Fogyatékos:", 132, 2, 22);
    Fogyatekos = label("QRLabel21", "", 155, 2, 35);
}

void BerkartonDolgozoFejlec::Kitolt(const std::string& kod, bool titulussal, const std::string& tartalekNev) {
    auto& dm = *data::DM1;
    std::string nev = tartalekNev, belepes, kilepes, alapber, fogyatekos, mhKod, mhNev;
    if (!kod.empty() && dm.TableDolgozo.Active() &&
        dm.TableDolgozo.Locate("DG_TORZSSZAM", {engine::Value(kod)})) {
        auto mezo = [&](const char* m) -> const engine::Field& { return dm.TableDolgozo.FieldByName(m); };
        nev = titulussal ? common::Trim(mezo("DG_TITULUS").AsString() + " " + mezo("DG_NEV").AsString())
                         : mezo("DG_NEV").AsString();
        belepes = common::DatumSzoveg(mezo("DG_BELEPDAT").AsDate());
        kilepes = common::DatumSzoveg(mezo("DG_KILEPDAT").AsDate());
        alapber = common::SzamSzoveg(mezo("DG_ALAPBER").AsFloat());
        fogyatekos = mezo("DG_FOGYKEDV").AsString();
        mhKod = mezo("DG_MHKOD").AsString();
        if (dm.TableMhely.Active())
            mhNev = dm.TableMhely.Lookup("MH_KOD", {engine::Value(mhKod)}, "MH_NEV").AsString();
    }
    Kod->Caption = kod;
    Nev->Caption = nev;
    Belepes->Caption = belepes;
    Kilepes->Caption = kilepes;
    Alapber->Caption = alapber;
    Fogyatekos->Caption = fogyatekos;
    MunkahelyKod->Caption = mhKod;
    MunkahelyNev->Caption = mhNev;
}

// ---------------------------------------------------------------- the wage card

TList_BerkartonQRForm::TList_BerkartonQRForm(engine::DataSet* adatok)
    : TListQRForm("List_BerkartonQRForm", "Bérkarton",
                  adatok ? adatok : (data::DM1 ? &data::DM1->Table1 : nullptr)),
      Fejlec(*QRBand1, kFejlecTeto) {
    const double w = QuickRep1.BandWidth();
    QRBand1->Height = kFejlecMagas;
    for (size_t i = 0; i < Osszegek.size(); ++i) {
        auto* c = QRBand1->AddLabel("QRLabel" + std::to_string(31 + i), kHonapFeliratok[i], OszlopBal(i),
                                    kOszlopTeto, OszlopSzeles(i), 5);
        c->Alignment = report::Align::Right;
        c->FontSize = kFeliratBetu;
    }
    QRBand1->AddShape("QRShape1", report::ShapeKind::HorizontalLine, 0, kFejlecMagas - 1, w, 0);
    FejlecKiegeszites = [this] { QRBand1Kiegeszites(); };

    QRGroup1 = QuickRep1.AddGroup("QRGroup1", 0);
    QRGroup1->ForceNewPage = true;
    QRGroup1->KeyFunction = [this] {
        return Adatok && !Adatok->Eof() ? Adatok->FieldByName("DOLGOZO_KOD").AsString() : std::string();
    };

    QRBand2->Height = kSorMagas;
    QRDBText1 = QRBand2->AddLabel("QRDBText1", "", 0, 0.5, kKodSzeles - 0.5, 4);
    QRDBText2 = QRBand2->AddLabel("QRDBText2", "", kKodSzeles, 0.5, kNevSzeles - 1, 4);
    // A long pay item name breaks onto a second line instead of running under January.
    QRDBText2->WordWrap = QRDBText2->AutoStretch = true;
    QRChildBand1 = QuickRep1.AddChildBand(QRBand2, "QRChildBand1", kSorMagas);
    TartozasFelirat = QRChildBand1->AddLabel("QRLabel50", payroll::kTartozasFelirat, 0, 0, kHonapBal - 1, 4);
    for (size_t i = 0; i < Osszegek.size(); ++i) {
        const double bal = OszlopBal(i), sz = OszlopSzeles(i);
        Osszegek[i] = QRBand2->AddLabel("QRDBText" + std::to_string(3 + i), "", bal, 0.5, sz, 4);
        // The days on the left half of the month's column, the hours on the right.
        Napok[i] = QRChildBand1->AddLabel("QRDBText" + std::to_string(21 + i), "", bal, 0, sz / 2 - 0.5, 4);
        Orak[i] = QRChildBand1->AddLabel("QRDBText" + std::to_string(41 + i), "", bal + sz / 2, 0, sz / 2, 4);
        // The debt under the month's cash, as wide as the amount.
        Tartozasok[i] = QRChildBand1->AddLabel("QRDBText" + std::to_string(61 + i), "", bal, 0, sz, 4);
        for (report::Label* l : {Osszegek[i], Napok[i], Orak[i], Tartozasok[i]})
            l->Alignment = report::Align::Right;
    }
    for (report::Band* b : {QRBand2, QRChildBand1})
        for (const auto& it : b->Items())
            if (auto* l = dynamic_cast<report::Label*>(it.get()))
                l->FontSize = kBetu;
    QRBand2->AfterPrint = [this](report::Band&, bool) { QRBand2AfterPrint(); };
}

void TList_BerkartonQRForm::QRBand1Kiegeszites() {
    const bool van = Adatok && Adatok->Active() && !Adatok->Eof();
    Fejlec.Kitolt(van ? Adatok->FieldByName("DOLGOZO_KOD").AsString() : std::string(), true,
                  van ? Adatok->FieldByName("DOLGOZO_NEV").AsString() : std::string());
}

void TList_BerkartonQRForm::QRBand2BeforePrint() {
    auto mezo = [this](const std::string& m) { return Adatok->FieldByName(m).AsString(); };
    QRDBText1->Caption = mezo("JOGCIM_KOD");
    QRDBText2->Caption = mezo("JOGCIM_NEV");
    for (size_t i = 0; i < Osszegek.size(); ++i) {
        const std::string h = i < 12 ? "H" + std::to_string(i + 1) : std::string("SUM");
        Osszegek[i]->Caption = mezo(h + "_OSSZEG");
        Napok[i]->Caption = mezo(h + "_NAP");
        Orak[i]->Caption = mezo(h + "_ORA");
    }
    // Days and hours only under a line that has any: the allowance row and items of amounts alone
    // print on one line. The net pay's debts on a line of their own below, only when there are any:
    // its cash above is what the employee was paid, never netted against what he owes.
    const bool napOra =
        Adatok->FieldByName("SUM_NAP").AsInteger() != 0 || Adatok->FieldByName("SUM_ORA").AsInteger() != 0;
    const bool tartozas = Adatok->FieldByName("SUM_TARTOZAS").AsInteger() != 0;
    for (size_t i = 0; i < Osszegek.size(); ++i) {
        const std::string h = i < 12 ? "H" + std::to_string(i + 1) : std::string("SUM");
        Napok[i]->Enabled = Orak[i]->Enabled = napOra;
        Tartozasok[i]->Caption = mezo(h + "_TARTOZAS");
        Tartozasok[i]->Enabled = tartozas;
        Tartozasok[i]->Top = napOra ? kSorMagas : 0;
    }
    TartozasFelirat->Enabled = tartozas;
    TartozasFelirat->Top = napOra ? kSorMagas : 0;
    QRChildBand1->Enabled = napOra || tartozas;
    QRChildBand1->Height = kSorMagas * ((napOra ? 1 : 0) + (tartozas ? 1 : 0));
}

void TList_BerkartonQRForm::QRBand2AfterPrint() {
    Adatok->Next();
}

} // namespace documents
