#include "documents/windows/List_MunkigQR2.h"

#include "common/SzamSzoveg.h"
#include "data/AktualisCeg.h"
#include "data/Cimek.h"
#include "data/DataModule1.h"
#include "documents/Kelt.h"
#include "documents/Munkig.h"
#include "documents/windows/MunkigNyomtatvany.h"
#include "engine/Query.h"

namespace documents {

namespace {
// Columns of the items' second line (mm): full amount, deducted so far, decision, arrears, start,
// beneficiary, account.
constexpr double kOszlop[] = {0, 21, 42, 68, 87, 105, 144};
constexpr double kSzeles[] = {20, 20, 25, 18, 17, 38, 46};
constexpr double kTetelBetu = 8; // points: the account number fits whole
} // namespace

TList_MunkigQR2Form::TList_MunkigQR2Form(engine::DataSet* adatok)
    : TListQRForm("List_MunkigQR2Form", "Adatlap", adatok) {
    const double w = QuickRep1.BandWidth();
    QRBand1->Height = 42;
    QRLabel9 = QRBand1->AddLabel("QRLabel9", "A bírósági végzéssel meghatározott tartási kötelezettségekről",
                                 0, 23, w);
    QRLabel9->Alignment = report::Align::Center;
    QRLabel9->Bold = true;
    QRBand1->AddLabel("QRLabel10", "A munkáltató neve :", 0, 30, 36);
    CegNev = QRBand1->AddLabel("QRLabel11", "", 36, 30, w - 36);
    QRBand1->AddLabel("QRLabel12", "Címe:", 0, 35, 36);
    CegCim = QRBand1->AddLabel("QRLabel13", "", 36, 35, w - 36);
    FejlecKiegeszites = [this] {
        CegNev->Caption = data::AktualisCegAdat("CG_NEV");
        CegCim->Caption = data::DM1->TableCegek.Active() ? data::CegCime(data::DM1->TableCegek) : "";
    };

    Nyomtatvany ny(*QRBand2, "QRLabel2", 40);
    ny.Kihagy();
    DolgozoNev = ny.Sor("A munkavállaló neve :");
    DolgozoNev->Bold = true;
    AnyjaNeve = ny.Sor("Anyja neve :");
    SzulIdo = ny.Sor("Születési ideje :");
    SzulHely = ny.Sor("Születési helye :");
    QRBand2->Height = ny.Magassag() + 2;
    QRBand2->ForceNewPage = true; // one page per employee

    QRSubDetail1 = QuickRep1.AddSubDetail("QRSubDetail1", 11);
    QRSubDetail1->PrintIfEmpty = true;
    QRBand4 = QuickRep1.AddSubDetailHeader(QRSubDetail1, "QRBand4", 19);
    QRBand4->AddLabel("QRLabel40", "Letiltási kötelezettségek darabszáma :", 0, 1, 70)->Bold = true;
    Darabszam = QRBand4->AddLabel("QRLabel41", "", 70, 1, 20);
    Darabszam->Bold = true;
    QRBand4->AddLabel("QRLabel42", "Kód", 0, 8, 20);
    const char* fej[] = {"Teljes össz.", "Eddig lev. össz.", "Határozat száma", "Hátralék",
                         "Kezdete",      "Kedvezményezett",  "Bankszámlaszám"};
    for (size_t i = 0; i < std::size(fej); ++i)
        QRBand4->AddLabel("QRLabel" + std::to_string(43 + i), fej[i], kOszlop[i], 13, kSzeles[i])->FontSize =
            kTetelBetu;
    QRBand4->AddShape("QRShape1", report::ShapeKind::HorizontalLine, 0, 18.5, w, 0);

    Kod = QRSubDetail1->AddLabel("QRLabel60", "", 0, 0.5, 20, 5);
    report::Label** ertekek[] = {&TeljOssz, &EddigLevont,     &Hatarozat, &Hatralek,
                                 &Kezdete,  &Kedvezmenyezett, &Bankszamla};
    for (size_t i = 0; i < std::size(ertekek); ++i)
        *ertekek[i] =
            QRSubDetail1->AddLabel("QRLabel" + std::to_string(61 + i), "", kOszlop[i], 5.5, kSzeles[i], 5);
    for (report::Label* l : {TeljOssz, EddigLevont, Hatralek})
        l->Alignment = report::Align::Right;
    for (report::Label** l : ertekek)
        (*l)->FontSize = kTetelBetu;
    QRSubDetail1->NeedData = [this] { return tetelek_ && !tetelek_->Sorok().Eof(); };
    QRSubDetail1->BeforePrint = [this](report::Band&, bool&) {
        const engine::Query& t = tetelek_->Sorok();
        auto mezo = [&](const char* m) { return t.FieldByName(m).AsString(); };
        auto szam = [&](const char* m) {
            return t.FieldByName(m).IsNull() ? std::string() : common::SzamSzoveg(t.FieldByName(m).AsFloat());
        };
        Kod->Caption = mezo("RJ_JCKOD");
        TeljOssz->Caption = szam("RJ_TELJOSSZ");
        EddigLevont->Caption = szam("RJ_EDDIGLEVONT");
        Hatarozat->Caption = mezo("RJ_HATAROZAT");
        Hatralek->Caption = szam("RJ_HATRALEK");
        Kezdete->Caption = DatumMezoSzoveg(t, "RJ_KEZD");
        Kedvezmenyezett->Caption = mezo("RJ_KEDVNEV");
        Bankszamla->Caption = mezo("RJ_KEDVSZAMLASZ");
    };
    QRSubDetail1->AfterPrint = [this](report::Band&, bool) { tetelek_->Sorok().Next(); };

    QRBand5 = QuickRep1.AddSubDetailFooter(QRSubDetail1, "QRBand5", 40);
    QRBand5->AddShape("QRShape2", report::ShapeKind::HorizontalLine, 0, 1, w, 0);
    Kelt = QRBand5->AddLabel("QRLabel80", "", 0, 12, 120);
    QRBand5->AddLabel("QRLabel81", "..................................................", w - 70, 25, 70)
        ->Alignment = report::Align::Center;
    QRBand5->AddLabel("QRLabel82", "cégszerű aláírás", w - 70, 30, 70)->Alignment = report::Align::Center;
    QuickRep1.AfterPrint = [this] {
        if (tetelek_)
            tetelek_->Bezar();
    };
}

TList_MunkigQR2Form::~TList_MunkigQR2Form() = default;

void TList_MunkigQR2Form::QuickRep1BeforePrint() {
    TListQRForm::QuickRep1BeforePrint();
    Kelt->Caption = KeltSor(data::AktualisEvParameterek().EvSzoveg());
    tetelek_ = std::make_unique<data::ReszletLekerdezes>(*data::DM1->GetDatabase(), *Adatok,
                                                         LetiltasokSQL(data::AktualisCegKod()));
}

void TList_MunkigQR2Form::QRBand2BeforePrint() {
    tetelek_->Frissit();
    Darabszam->Caption = std::to_string(tetelek_->Sorok().RecordCount());
    DolgozoNev->Caption = Adatok->FieldByName("DG_NEV").AsString();
    AnyjaNeve->Caption = Adatok->FieldByName("DG_ANYJANEV").AsString();
    SzulIdo->Caption = DatumMezoSzoveg(*Adatok, "DG_SZULDAT");
    SzulHely->Caption = Adatok->FieldByName("DG_SZULHELY").AsString();
    Adatok->Next();
}

} // namespace documents
