#include "documents/windows/List_BerlapQR.h"

#include "common/Errors.h"
#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "documents/Berlap.h"

#include <vector>

namespace documents {

namespace {

// Millimetres within the band width of 190.
constexpr double kFejlecMagas = 44;
constexpr double kSorMagas = 5;
constexpr double kKodSzeles = 12;
constexpr double kMegnSzeles = 64;
constexpr double kErtekSzeles = 19; // six value columns from 76 to 190
constexpr double kAlairasMagas = 36;
constexpr double kSorkoz = 8; // between the lines of the signature block

const char* const kPontsor = "........................................................................";

const char* const kAtvettemOsszeg = "A fenti összeget és a bérlapot átvettem.";
const char* const kAtvettemBerlap = "A bérlap 1 példányát átvettem.";

const char* const kCimletFeliratok[] = {"20e", "10e", "5000", "2000", "1000", "500", "200",
                                        "100", "50",  "20",   "10",   "5",    "2",   "1"};

} // namespace

TList_BerlapQRForm::TList_BerlapQRForm(engine::DataSet* adatok)
    : TListQRForm("List_BerlapQRForm", "Bérlap",
                  adatok ? adatok : (data::DM1 ? &data::DM1->Table1 : nullptr)) {
    CegMezo = "CG_RNEV"; // the payslip names the company by its short name
    const double w = QuickRep1.BandWidth();

    // The employee's header under the common labels.
    QRBand1->Height = kFejlecMagas;
    auto cim = [&](const char* nev, const char* felirat, double left, double top, double width) {
        return QRBand1->AddLabel(nev, felirat, left, top, width);
    };
    QRLabel9 = cim("QRLabel9", "", 0, 25, 26);
    QRLabel9->Bold = true;
    QRLabel10 = cim("QRLabel10", "", 27, 25, 110);
    QRLabel10->Bold = true;
    QRLabel19 = cim("QRLabel19", "Munkahely :", 0, 30, 26);
    QRLabel20 = cim("QRLabel20", "", 27, 30, 110);
    QRLabel21 = cim("QRLabel21", "Kifizető hely :", 0, 35, 26);
    QRLabel22 = cim("QRLabel22", "", 27, 35, 110);
    QRLabel23 = cim("QRLabel23", "Hónap :", w - 52, 25, 22);
    QRLabel24 = cim("QRLabel24", "", w - 28, 25, 28);
    QRLabel25 = cim("QRLabel25", "Kifiz. dát. :", w - 52, 30, 22);
    QRLabel26 = cim("QRLabel26", "", w - 28, 30, 28);
    QRLabel24->Alignment = QRLabel26->Alignment = report::Align::Right;
    QRBand1->AddShape("QRShape2", report::ShapeKind::HorizontalLine, 0, kFejlecMagas - 2, w, 0);
    FejlecKiegeszites = [this] { DolgozoFejlec(); };

    // The detail: the eight columns of a work-table row and the rule that closes a block.
    QRBand2->Height = kSorMagas;
    for (size_t i = 0; i < QRLabel11_18.size(); ++i) {
        const double left = i == 0   ? 0
                            : i == 1 ? kKodSzeles
                                     : kKodSzeles + kMegnSzeles + (i - 2) * kErtekSzeles;
        const double width = i == 0 ? kKodSzeles : i == 1 ? kMegnSzeles : kErtekSzeles;
        auto* l = QRBand2->AddLabel("QRLabel" + std::to_string(11 + i), "", left, 0.5, width - 1, 4.5);
        if (i >= 2)
            l->Alignment = report::Align::Right;
        QRLabel11_18[i] = l;
    }
    megnSzelesseg_ = QRLabel11_18[1]->Width;
    QRShape1 = QRBand2->AddShape("QRShape1", report::ShapeKind::HorizontalLine, 0, kSorMagas - 0.5, w, 0);
    QRBand2->AfterPrint = [this](report::Band&, bool) { QRBand2AfterPrint(); };

    // The signature block.
    QRChildBand1 = QuickRep1.AddChildBand(QRBand2, "QRChildBand1", kAlairasMagas);
    auto alairas = [&](const char* nev, const char* felirat, double left, double top, double width) {
        return QRChildBand1->AddLabel(nev, felirat, left, top, width);
    };
    const double jobb = w / 2 + 24;
    alairas("QRLabel31", "Számfejtette :", 0, 8, 24);
    alairas("QRLabel32", kPontsor, 24, 8, 50);
    alairas("QRLabel33", "Ellenőrizte :", w / 2, 8, 24);
    alairas("QRLabel34", kPontsor, jobb, 8, 50);
    alairas("QRLabel35", "Aláírás", 24, 12, 50)->Alignment = report::Align::Center;
    alairas("QRLabel36", "Aláírás", jobb, 12, 50)->Alignment = report::Align::Center;
    QRLabel37 = alairas("QRLabel37", "Dátum :", 0, 8 + 1.5 * kSorkoz, 24);
    QRLabel38 = alairas("QRLabel38", kPontsor, 24, 8 + 1.5 * kSorkoz, 50);
    QRLabel39 = alairas("QRLabel39", kAtvettemOsszeg, 0, 8 + 2.5 * kSorkoz, jobb - 2);
    QRLabel40 = alairas("QRLabel40", kPontsor, jobb, 8 + 2.5 * kSorkoz, 50);
    QRLabel41 = alairas("QRLabel41", "Aláírás", jobb, 12 + 2.5 * kSorkoz, 50);
    QRLabel41->Alignment = report::Align::Center;

    // The cash split: a framed caption and count for each denomination, right of "Címlet :".
    QRChildBand2 = QuickRep1.AddChildBand(QRChildBand1, "QRChildBand2", report::Px(kCimletSavMagas));
    QRChildBand2->AddLabel("QRLabel50", "Címlet :", 0, 2, 18)->Bold = true;
    const double oszlop = (w - 20) / static_cast<double>(common::kCimletek.size());
    for (size_t i = 0; i < common::kCimletek.size(); ++i) {
        const double left = 20 + static_cast<double>(i) * oszlop;
        auto* f = QRChildBand2->AddLabel("QRLabel" + std::to_string(51 + i), kCimletFeliratok[i], left, 2,
                                         oszlop, 5);
        auto* d = QRChildBand2->AddLabel("QRLabel" + std::to_string(71 + i), "", left, 7, oszlop, 5);
        for (report::Label* l : {f, d}) {
            l->Alignment = report::Align::Center;
            l->Frame.All();
        }
        f->Bold = true;
        // The 2 and 1 forint coins are counted but not printed.
        f->Enabled = d->Enabled = common::kCimletek[i] > 2;
        CimletFelirat[i] = f;
        CimletDarab[i] = d;
    }
}

void TList_BerlapQRForm::OpciokBeallitasa(bool haviBerlap, bool atvetelDatuma) {
    QRChildBand2->Height = haviBerlap ? 0 : report::Px(kCimletSavMagas);
    QRLabel25->Enabled = QRLabel26->Enabled = !haviBerlap;
    QRLabel11_18[4]->Enabled = !haviBerlap; // TH_3, the base
    QRLabel37->Enabled = QRLabel38->Enabled = atvetelDatuma;
    const double mondat = atvetelDatuma ? 8 + 2.5 * kSorkoz : QRLabel37->Top;
    QRLabel39->Top = QRLabel40->Top = mondat;
    QRLabel41->Top = mondat + 4;
    QRChildBand1->Height = atvetelDatuma ? kAlairasMagas : kAlairasMagas - kSorkoz;
}

void TList_BerlapQRForm::QuickRep1BeforePrint() {
    TListQRForm::QuickRep1BeforePrint();
    kifizetendo_ = 0;
    vege_ = false;
}

void TList_BerlapQRForm::DolgozoFejlec() {
    auto mezo = [this](const char* m) { return Adatok->FieldByName(m).AsString(); };
    const std::string kod = mezo("DOLGOZO_KOD");
    auto& dm = *data::DM1;
    std::string nev = mezo("DOLGOZO_NEV"), munkahely, kifizetohely;
    // The workplace and payment place of the register now, not those the payroll rows were computed
    // under. An employee no longer in the register keeps the name the payroll rows carry.
    if (dm.TableDolgozo.Active() && dm.TableDolgozo.Locate("DG_TORZSSZAM", {engine::Value(kod)})) {
        nev = common::Trim(dm.TableDolgozo.FieldByName("DG_TITULUS").AsString() + " " +
                           dm.TableDolgozo.FieldByName("DG_NEV").AsString());
        const std::string mhKod = dm.TableDolgozo.FieldByName("DG_MHKOD").AsString();
        if (dm.TableMhely.Active() && dm.TableMhely.Locate("MH_KOD", {engine::Value(mhKod)})) {
            munkahely = dm.TableMhely.FieldByName("MH_NEV").AsString();
            const std::string khKod = dm.TableMhely.FieldByName("MH_KHKOD").AsString();
            if (dm.TableKifhely.Active())
                kifizetohely = dm.TableKifhely.Lookup("KH_KOD", {engine::Value(khKod)}, "KH_NEV").AsString();
        }
    }
    QRLabel9->Caption = kod;
    QRLabel10->Caption = nev;
    QRLabel20->Caption = munkahely;
    QRLabel22->Caption = kifizetohely;
    QRLabel24->Caption = mezo("HONAP");
    QRLabel26->Caption = mezo("KIFIZDAT");
}

void TList_BerlapQRForm::QRBand2BeforePrint() {
    auto mezo = [this](const char* m) { return Adatok->FieldByName(m).AsString(); };
    const std::string sor = mezo("SOR"), blokk = mezo("BLOKK");
    static const char* const kOszlopok[] = {"TH_JC", "TH_MEGN", "TH_1", "TH_2",
                                            "TH_3",  "TH_4",    "TH_5", "TH_6"};
    for (size_t i = 0; i < QRLabel11_18.size(); ++i) {
        report::Label* l = QRLabel11_18[i];
        l->Caption = sor != "LAB" && sor != "VEGE" && blokk.rfind('B', 0) == 0 ? mezo(kOszlopok[i]) : "";
        // Titles, captions and the amount to pay (or owed) stand out.
        l->Bold =
            sor == "CIM" || sor == "FEJ" || mezo("TH_JC") == kKifizetendoJel || mezo("TH_JC") == kTartozasJel;
    }
    QRShape1->Enabled = sor == "LAB";
    // A long title runs across the value columns.
    report::Label* megn = QRLabel11_18[1];
    megn->Width =
        sor == "CIM" && !megn->Caption.empty() ? QuickRep1.BandWidth() - megn->Left : megnSzelesseg_;

    const std::string jel = QRLabel11_18[0]->Caption;
    if (jel == kKifizetendoJel || jel == kTartozasJel) {
        QRLabel11_18[0]->Caption.clear();
        // What the employee owes is no cash: the figure of the debt is never split into notes; a
        // monthly payslip's debt line follows the cash its payments paid out, which stays.
        if (jel == kKifizetendoJel)
            kifizetendo_ = common::CheckedInt32(common::Kerekit(common::SzovegSzam(mezo("TH_6"))));
        // A payable amount of 0 or below is paid out in no cash: only the payslip is received.
        QRLabel39->Caption = kifizetendo_ > 0 ? kAtvettemOsszeg : kAtvettemBerlap;
        CimletFelbontas(kifizetendo_);
    }
    vege_ = sor == "VEGE";
    QRChildBand1->Enabled = vege_;
    QRChildBand2->Enabled = vege_ && kifizetendo_ > 0;
}

void TList_BerlapQRForm::QRBand2AfterPrint() {
    // Each employee's payslip starts on a page of its own, whose header names the next employee.
    if (vege_) {
        QuickRep1.NewPage();
        kifizetendo_ = 0;
    }
    Adatok->Next();
}

void TList_BerlapQRForm::CimletFelbontas(int32_t osszeg) {
    const auto darab = common::CimletFelbontas(osszeg);
    for (size_t i = 0; i < darab.size(); ++i)
        CimletDarab[i]->Caption = std::to_string(darab[i]);
}

} // namespace documents
