#include "forms/ListQRForm.h"

#include "common/ProgramAdatok.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"

namespace forms {

namespace {
constexpr double kFejlecMagas = 34; // header band: four lines of text and the column headings
constexpr double kOszlopTeto = 27;
constexpr double kSorMagas = 5.5;
constexpr double kFejlecSor = 6; // a line of column headings
} // namespace

TListQRForm::TListQRForm(std::string name, std::string cim, engine::DataSet* adatok)
    : ReportForm(std::move(name)), Adatok(adatok ? adatok : (data::DM1 ? &data::DM1->Query1 : nullptr)) {
    QuickRep1.PageOrientation = report::Orientation::Portrait;
    QuickRep1.Margins = {10, 10, 10, 10};
    QuickRep1.FirstPageHeader = true;
    QuickRep1.LastPageFooter = true;
    QuickRep1.PrintIfEmpty = true;
    QuickRep1.Font.pointSize = 9;
    const double w = QuickRep1.BandWidth();

    QRBand1 = QuickRep1.AddBand(report::BandType::PageHeader, "QRBand1", kFejlecMagas);
    QRLabel1 = QRBand1->AddLabel("QRLabel1", "", 0, 0, 80);
    QRLabel1->Bold = true;
    QRLabel2 = QRBand1->AddLabel("QRLabel2", "", 0, 0, w);
    QRLabel2->Alignment = report::Align::Center;
    QRLabel4 = QRBand1->AddLabel("QRLabel4", "Lapszám :", w - 38, 0, 20);
    QRSysData1 = QRBand1->AddSysData("QRSysData1", report::SysDataKind::PageNumber, w - 16, 0, 16);
    QRSysData1->Alignment = report::Align::Right;
    QRLabel3 = QRBand1->AddLabel("QRLabel3", "Felhasználó :", 0, 5, 22);
    QRLabel5 = QRBand1->AddLabel("QRLabel5", "", 22, 5, 80);
    QRLabel7 = QRBand1->AddLabel("QRLabel7", "Dátum :", w - 38, 5, 20);
    QRSysData2 = QRBand1->AddSysData("QRSysData2", report::SysDataKind::Date, w - 22, 5, 22);
    QRSysData2->Alignment = report::Align::Right;
    QRLabel6 = QRBand1->AddLabel("QRLabel6", "", 0, 10, 120);
    QRLabel8 = QRBand1->AddLabel("QRLabel8", cim, 0, 17, w);
    QRLabel8->Alignment = report::Align::Center;
    QRLabel8->Bold = true;
    QRLabel8->FontSize = 12;

    QRBand2 = QuickRep1.AddBand(report::BandType::Detail, "QRBand2", kSorMagas);

    QuickRep1.BeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.NeedData = [this] { return QuickRep1NeedData(); };
    QRBand1->BeforePrint = [this](report::Band&, bool&) { QRBand1BeforePrint(); };
    QRBand2->BeforePrint = [this](report::Band&, bool&) { QRBand2BeforePrint(); };
}

double TListQRForm::FejlecMagassag(int sorok) {
    return kFejlecMagas + (sorok - 1) * kFejlecSor;
}

double TListQRForm::SorMagassag(int sorok) {
    return sorok * kSorMagas;
}

report::Label* TListQRForm::Oszlop(const std::string& fejlec, const std::string& mezo, double left,
                                   double width, int sor) {
    const int n = static_cast<int>(oszlopok_.size());
    auto* h = QRBand1->AddLabel("QRLabel" + std::to_string(21 + n), fejlec, left,
                                kOszlopTeto + sor * kFejlecSor, width, kFejlecSor);
    h->Frame.All();
    h->Alignment = report::Align::Center;
    auto* d = QRBand2->AddLabel("QRLabel" + std::to_string(11 + n), "", left + 1, 0.5 + sor * kSorMagas,
                                width - 2, 5);
    oszlopok_.push_back({mezo, d});
    return d;
}

void TListQRForm::FekvoLap() {
    QuickRep1.PageOrientation = report::Orientation::Landscape;
    const double w = QuickRep1.BandWidth();
    QRLabel2->Width = w;
    QRLabel8->Width = w;
    QRLabel4->Left = w - 38;
    QRSysData1->Left = w - 16;
    QRLabel7->Left = w - 38;
    QRSysData2->Left = w - 22;
}

void TListQRForm::QuickRep1BeforePrint() {
    if (Adatok && Adatok->Active())
        Adatok->First();
    data::AktualisCegNev(); // positions Cegek on the current company for the header
}

void TListQRForm::QRBand1BeforePrint() {
    const common::ProgramAdatok& p = common::GetProgramAdatok();
    QRLabel1->Caption = p.ProgramCim;
    QRLabel2->Caption = p.KeszitoSor;
    QRLabel5->Caption = Felhasznalo();
    QRLabel6->Caption = CegMezo.empty() ? std::string() : data::AktualisCegAdat(CegMezo);
    QRLabel6->Enabled = !CegMezo.empty();
    QRLabel7->Enabled = AktualisDatum;
    QRSysData2->Enabled = AktualisDatum;
    if (FejlecKiegeszites)
        FejlecKiegeszites();
}

const std::string& TListQRForm::Felhasznalo() {
    // Outside a run (a header filled by hand) the name is read as it stands.
    if (!QuickRep1.Printer()->Busy() || felhasznaloFutas_ != QuickRep1.RunNumber()) {
        felhasznalo_ = data::FelhasznaloNev();
        felhasznaloFutas_ = QuickRep1.RunNumber();
    }
    return felhasznalo_;
}

bool TListQRForm::QuickRep1NeedData() {
    return Adatok && Adatok->Active() && !Adatok->Eof();
}

void TListQRForm::QRBand2BeforePrint() {
    for (auto& o : oszlopok_)
        o.label->Caption = Adatok->FieldByName(o.mezo).AsString();
    Adatok->Next();
}

} // namespace forms
