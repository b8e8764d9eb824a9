#include "documents/windows/List_JovIgQR.h"

#include "data/AktualisCeg.h"
#include "data/Cimek.h"
#include "data/DataModule1.h"
#include "documents/windows/MunkigNyomtatvany.h"
#include "engine/Names.h"
#include "engine/Query.h"

namespace documents {

namespace {
// The eight columns (mm): code, name, month, from, to, amount, payment date, spare.
constexpr double kBal[] = {0, 14, 74, 91, 113, 133, 163, 185};
constexpr double kSzeles[] = {13, 59, 14, 21, 19, 27, 21, 5};
} // namespace

TList_JovIgQRForm::TList_JovIgQRForm(engine::DataSet* adatok)
    : TListQRForm("List_JovIgQRForm", "Jövedelemigazolás",
                  adatok ? adatok : (data::DM1 ? &data::DM1->Table1 : nullptr)) {
    const double w = QuickRep1.BandWidth();
    // The certificate's own header only.
    for (report::Item* i : {static_cast<report::Item*>(QRLabel1), static_cast<report::Item*>(QRLabel2),
                            static_cast<report::Item*>(QRLabel3), static_cast<report::Item*>(QRLabel4),
                            static_cast<report::Item*>(QRLabel5), static_cast<report::Item*>(QRLabel6),
                            static_cast<report::Item*>(QRLabel7), static_cast<report::Item*>(QRSysData1),
                            static_cast<report::Item*>(QRSysData2)})
        i->Enabled = false;
    CegMezo.clear();
    AktualisDatum = false;
    QRLabel8->Top = 0;
    QRLabel9 = QRBand1->AddLabel("QRLabel9", "Egészségbiztosítási ellátás megállapításához", 0, 7, w);
    QRLabel9->Alignment = report::Align::Center;
    QRLabel9->Bold = true;

    Nyomtatvany ny(*QRBand1, "QRLabel", 40);
    ny.Kovetkezo();
    ny.Kovetkezo();
    ny.Kovetkezo();
    ny.Cim("A munkáltató adatai");
    CegNev = ny.Sor("Neve :");
    CegCim = ny.Sor("Címe :");
    CegAdoszam = ny.Sor("Adószáma :");
    ny.Kihagy();
    ny.Cim("A munkavállaló adatai");
    DolgozoNev = ny.Sor("Neve :");
    DolgozoNev->Bold = true;
    SzuletesiNev = ny.Sor("Születési neve :");
    AnyjaNeve = ny.Sor("Anyja neve :");
    Lakcim = ny.Sor("Állandó lakcíme :");
    Taj = ny.Sor("TAJ :");
    SzuletesiHely = ny.Sor("Születési helye :");
    SzuletesiIdo = ny.Sor("Születési ideje :");
    Kezdete = ny.Sor("Munkaviszony kezdete :");
    Vege = ny.Sor("Munkaviszony vége :");
    QRBand1->Height = ny.Magassag() + 4;
    QRBand1->AddShape("QRShape2", report::ShapeKind::HorizontalLine, 0, QRBand1->Height - 2, w, 0);

    QRBand2->Height = 5;
    for (size_t i = 0; i < Oszlopok.size(); ++i) {
        Oszlopok[i] =
            QRBand2->AddLabel("QRLabel" + std::to_string(41 + i), "", kBal[i], 0.5, kSzeles[i], 4.5);
        if (i == 2 || i == 5)
            Oszlopok[i]->Alignment = report::Align::Right;
    }
    elsoSzelesseg_ = Oszlopok[0]->Width;
    QRShape1 = QRBand2->AddShape("QRShape1", report::ShapeKind::HorizontalLine, 0, 4.5, w, 0);
    QRBand2->AfterPrint = [this](report::Band&, bool) { QRBand2AfterPrint(); };
}

void TList_JovIgQRForm::QRBand1BeforePrint() {
    TListQRForm::QRBand1BeforePrint();
    engine::Database& db = *data::DM1->GetDatabase();
    engine::Query ceg(&db);
    ceg.SetSQL("SELECT * FROM Cegek WHERE CG_KOD = :kod");
    ceg.ParamByName("kod") = engine::Value(data::AktualisCegKod());
    ceg.Open();
    CegNev->Caption = ceg.Eof() ? "" : ceg.FieldByName("CG_NEV").AsString();
    CegCim->Caption = ceg.Eof() ? "" : data::CegCime(ceg);
    CegAdoszam->Caption = ceg.Eof() ? "" : ceg.FieldByName("CG_ADOSZAM").AsString();

    // The employee of the row about to print, as the register holds it now.
    engine::Query dg(&db);
    dg.SetSQL("SELECT * FROM " + engine::QuoteTableName(data::DM1->TableDolgozo.TableName()) +
              " WHERE DG_TORZSSZAM = :kod");
    dg.ParamByName("kod") = engine::Value(Adatok && Adatok->Active() && !Adatok->Eof()
                                              ? Adatok->FieldByName("DOLGOZO_KOD").AsString()
                                              : std::string());
    dg.Open();
    const bool van = !dg.Eof();
    auto mezo = [&](const char* m) { return van ? dg.FieldByName(m).AsString() : std::string(); };
    auto datum = [&](const char* m) { return van ? DatumMezoSzoveg(dg, m) : std::string(); };
    DolgozoNev->Caption = mezo("DG_NEV");
    SzuletesiNev->Caption = mezo("DG_LEANYKNEV");
    AnyjaNeve->Caption = mezo("DG_ANYJANEV");
    Lakcim->Caption = van ? data::DolgozoLakcime(dg) : "";
    Taj->Caption = mezo("DG_TAJSZ");
    SzuletesiHely->Caption = mezo("DG_SZULHELY");
    SzuletesiIdo->Caption = datum("DG_SZULDAT");
    Kezdete->Caption = datum("DG_BELEPDAT");
    Vege->Caption = datum("DG_KILEPDAT");
}

void TList_JovIgQRForm::QRBand2BeforePrint() {
    const std::string sor = Adatok->FieldByName("SOR").AsString();
    const bool szoveg = sor != "LAB" && sor != "VEGE";
    for (size_t i = 0; i < Oszlopok.size(); ++i) {
        char mezo[4];
        std::snprintf(mezo, sizeof mezo, "M%02zu", i + 1);
        Oszlopok[i]->Caption = szoveg ? Adatok->FieldByName(mezo).AsString() : std::string();
        Oszlopok[i]->Bold = sor == "CIM" || sor == "FEJ" || sor == "IR_OSSZ_N";
    }
    QRShape1->Enabled = sor == "LAB";
    // A title runs across the columns; elsewhere the first column holds a code.
    Oszlopok[0]->Width = sor == "CIM" ? QuickRep1.BandWidth() : elsoSzelesseg_;
    vege_ = sor == "VEGE";
}

void TList_JovIgQRForm::QRBand2AfterPrint() {
    if (vege_)
        QuickRep1.NewPage();
    Adatok->Next();
}

} // namespace documents
