#include "documents/windows/List_SzabQR.h"

#include "data/DataModule1.h"
#include "documents/windows/Oszlopok.h"
#include "engine/Names.h"

namespace documents {

namespace {

constexpr double kFejlecMagas = 41;
constexpr double kSorMagas = 5.5;

// Millimetres within the band width of 190.
constexpr Oszlophely kKod{0, 26}, kNev{26, 66}, kMunkahely{92, 22}, kSzab{114, 19}, kBetegSzab{133, 19},
    kKivettSzab{152, 19}, kKivettBetegSzab{171, 19};

} // namespace

TList_SzabQRForm::TList_SzabQRForm(engine::DataSet* munkahelyek)
    : TListQRForm("List_SzabQRForm", "Szabadság lista", munkahelyek) {
    AktualisDatum = false; // this list's header carries no date

    QRBand1->Height = kFejlecMagas;
    OszlopFejlec(*QRBand1, "QRLabel21", "Törzsszám", kKod, 27, 12);
    OszlopFejlec(*QRBand1, "QRLabel22", "Név", kNev, 27, 12);
    OszlopFejlec(*QRBand1, "QRLabel23", "Munkahely", kMunkahely, 27, 12);
    OszlopFejlec(*QRBand1, "QRLabel24", "Szab.", kSzab, 27, 12);
    OszlopFejlec(*QRBand1, "QRLabel25", "B. szab.", kBetegSzab, 27, 12);
    OszlopFejlec(*QRBand1, "QRLabel26", "Kivett", kKivettSzab.Es(kKivettBetegSzab), 27, 6);
    OszlopFejlec(*QRBand1, "QRLabel27", "Szab.", kKivettSzab, 33, 6);
    OszlopFejlec(*QRBand1, "QRLabel28", "B. szab.", kKivettBetegSzab, 33, 6);

    // The workplace itself prints nothing: it starts a new page and reads its items.
    QRBand2->Height = 0;
    QRBand2->ForceNewPage = true;

    QRSubDetail1 = QuickRep1.AddSubDetail("QRSubDetail1", kSorMagas);
    QRLabel11 = OszlopErtek(*QRSubDetail1, "QRLabel11", kKod, false);
    QRLabel12 = OszlopErtek(*QRSubDetail1, "QRLabel12", kNev, false);
    QRLabel13 = OszlopErtek(*QRSubDetail1, "QRLabel13", kMunkahely, false);
    QRLabel14 = OszlopErtek(*QRSubDetail1, "QRLabel14", kSzab, true);
    QRLabel15 = OszlopErtek(*QRSubDetail1, "QRLabel15", kBetegSzab, true);
    QRLabel16 = OszlopErtek(*QRSubDetail1, "QRLabel16", kKivettSzab, true);
    QRLabel17 = OszlopErtek(*QRSubDetail1, "QRLabel17", kKivettBetegSzab, true);
    QRSubDetail1->NeedData = [this] { return QRSubDetail1NeedData(); };
    QRSubDetail1->BeforePrint = [this](report::Band&, bool&) { QRSubDetail1BeforePrint(); };
    QuickRep1.AfterPrint = [this] {
        if (tetelek_)
            tetelek_->Bezar();
        if (dolgozo_)
            dolgozo_->Close();
    };
}

TList_SzabQRForm::~TList_SzabQRForm() = default;

void TList_SzabQRForm::QuickRep1BeforePrint() {
    TListQRForm::QuickRep1BeforePrint();
    auto& dm = *data::DM1;
    engine::Database& db = *dm.GetDatabase();
    tetelek_ = std::make_unique<data::ReszletLekerdezes>(
        db, *Adatok, MunkahelySzabadsagTetelei(dm.TableSzamfejt.TableName(), dm.TableJogcim.TableName()));
    dolgozo_ = std::make_unique<engine::Query>(&db);
    dolgozo_->SetSQL("SELECT DG_SZABKER, DG_BETEGSZABKER FROM " +
                     engine::QuoteTableName(dm.TableDolgozo.TableName()) + " WHERE DG_TORZSSZAM = :kod");
}

void TList_SzabQRForm::QRBand2BeforePrint() {
    // The workplace's items, its first employee's first.
    tetelek_->Frissit();
}

bool TList_SzabQRForm::QRSubDetail1NeedData() {
    if (!tetelek_->Sorok().Eof())
        return true;
    Adatok->Next(); // the workplace is done
    return false;
}

void TList_SzabQRForm::QRSubDetail1BeforePrint() {
    engine::Query& t = tetelek_->Sorok();
    const std::string kod = t.FieldByName("SF_DGTORZSSZAM").AsString();
    QRLabel11->Caption = kod;
    QRLabel12->Caption = t.FieldByName("SF_DGNEV").AsString();
    QRLabel13->Caption = t.FieldByName("SF_DGMHKOD").AsString();
    // The employee's items stand together: the walk stops on the next employee's first item.
    SzabadsagNapok napok;
    for (; !t.Eof() && t.FieldByName("SF_DGTORZSSZAM").AsString() == kod; t.Next())
        napok.Hozzaad(t.FieldByName("JC_SZABTIP").AsString(), t.FieldByName("SF_NAP").AsInteger());

    dolgozo_->Close();
    dolgozo_->ParamByName("kod") = engine::Value(kod);
    dolgozo_->Open();
    const bool van = !dolgozo_->Eof();
    QRLabel14->Caption = van ? SzamMezo(dolgozo_->FieldByName("DG_SZABKER")) : std::string();
    QRLabel15->Caption = van ? SzamMezo(dolgozo_->FieldByName("DG_BETEGSZABKER")) : std::string();
    dolgozo_->Close();
    QRLabel16->Caption = std::to_string(napok.szabadsag);
    QRLabel17->Caption = std::to_string(napok.betegszabadsag);
}

} // namespace documents
