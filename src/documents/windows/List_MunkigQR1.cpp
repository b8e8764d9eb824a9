#include "documents/windows/List_MunkigQR1.h"

#include "common/SegedUnit.h"
#include "data/AktualisCeg.h"
#include "data/Cimek.h"
#include "data/DataModule1.h"
#include "documents/Kelt.h"
#include "documents/Munkig.h"
#include "documents/windows/MunkigNyomtatvany.h"
#include "engine/Query.h"

namespace documents {

TList_MunkigQR1Form::TList_MunkigQR1Form(engine::DataSet* adatok)
    : TListQRForm("List_MunkigQR1Form", "Munkáltatói igazolás", adatok) {
    const double w = QuickRep1.BandWidth();
    QRBand1->Height = 30;
    QRLabel9 = QRBand1->AddLabel("QRLabel9", "Munkaviszony megszűnése (megszüntetése esetén)", 0, 23, w);
    QRLabel9->Alignment = report::Align::Center;
    QRLabel9->Bold = true;

    Nyomtatvany ny(*QRBand2, "QRLabel", 40);
    ny.Cim("1. A munkáltató adatai");
    CegNev = ny.Sor("1.1 Neve :");
    CegCim = ny.Sor("1.2 Címe :");
    CegAdoszam = ny.Sor("1.3 Adószáma :");
    ny.Kihagy();
    DolgozoNev = ny.Sor("A dolgozó neve :");
    DolgozoNev->Bold = true;
    SzuletesiNev = ny.Sor("Születési neve :");
    SzuletesiHely = ny.Sor("Születési helye :");
    SzuletesiIdo = ny.Sor("Születési ideje :");
    Taj = ny.Sor("TAJ :");
    Adoazonosito = ny.Sor("Adó azonosító :");
    ny.Kihagy();
    {
        const double y = ny.Kovetkezo();
        ny.Szoveg("Fent nevezett dolgozó", 0, y, 38);
        Belepes = ny.Szoveg("", 38, y, 20);
        ny.Szoveg("-tól", 58, y, 8);
        Kilepes = ny.Szoveg("", 68, y, 20);
        ny.Szoveg("-ig", 88, y, 7);
        ny.Szoveg("állt nálunk alkalmazásban.", 96, y, 60);
    }
    {
        const double y = ny.Kovetkezo();
        ny.Szoveg("Igénybe vett betegszabadsága :", 0, y, 52);
        BetegszabadsagNapok = ny.Szoveg("", 52, y, 12);
        BetegszabadsagNapok->Alignment = report::Align::Right;
        ny.Szoveg("nap", 66, y, 10);
    }
    ny.Kihagy();
    {
        double y = ny.Kovetkezo();
        ny.Szoveg("A dolgozó az 50%-os utazási kedvezményt", 0, y, 90);
        ny.Szoveg("igénybe vette.", 96, y, 80);
        ny.Szoveg("nem vette igénybe.", 96, ny.Kovetkezo(), 80);
        y = ny.Kovetkezo();
        ny.Szoveg("A dolgozó munkabérét jogerős határozat alapján", 0, y, 94);
        ny.Szoveg("tartozás nem terheli.", 96, y, 80);
        ny.Szoveg(".................... összegű tartozás terheli.", 96, ny.Kovetkezo(), 90);
    }
    ny.Kihagy();
    {
        const double y = ny.Kovetkezo();
        ny.Szoveg("Melléklet :", 0, y, 30)->Bold = true;
        ny.Szoveg("1 db Igazolás a munkanélküli járadék megállapításához.", 32, y, 150);
        for (const char* m : {"TB igazolvány", "Igazolás a tárgyévben levont járulékokról",
                              "Adatlap a bírósági végzésről", "Adó Adatlap"})
            ny.Szoveg(m, 32, ny.Kovetkezo(), 150);
    }
    ny.Kihagy();
    {
        const double y = ny.Kovetkezo();
        ny.Szoveg("Megjegyzés :", 0, y, 30)->Bold = true;
        ny.Szoveg("Magánnyugdíjpénzári tag :", 32, y, 46);
        MnypBelepes = ny.Szoveg("", 78, y, 30);
        auto sor = [&](const char* felirat) {
            const double ys = ny.Kovetkezo();
            ny.Szoveg(felirat, 32, ys, 46);
            return ny.Szoveg("", 78, ys, w - 78);
        };
        MnypKod = sor("Kód :");
        NyugpNev = sor("Név :");
        NyugpIrsz = sor("IRSZ :");
        NyugpCim = sor("Cím :");
        NyugpBankszamla = sor("Bankszámla :");
    }
    ny.Kihagy();
    ny.Kihagy();
    {
        const double y = ny.Kovetkezo();
        ny.Szoveg("Dátum :", 0, y, 16);
        Kelt = ny.Szoveg("", 16, y, 120);
    }
    ny.Kihagy();
    ny.Kihagy();
    {
        const double y = ny.Kovetkezo();
        ny.Alairas("munkáltató", 0, y);
        ny.Szoveg("átvettem :", w - 92, y, 20);
        ny.Alairas("munkavállaló", w - 70, y);
    }
    QRBand2->Height = ny.Magassag();
    QRBand2->ForceNewPage = true; // one page per employee
}

void TList_MunkigQR1Form::QuickRep1BeforePrint() {
    TListQRForm::QuickRep1BeforePrint();
    Kelt->Caption = KeltSor(data::AktualisEvParameterek().EvSzoveg());
}

void TList_MunkigQR1Form::QRBand2BeforePrint() {
    auto& dm = *data::DM1;
    engine::Database& db = *dm.GetDatabase();
    const std::string kod = Adatok->FieldByName("DG_TORZSSZAM").AsString();
    Betegszabadsag = documents::BetegszabadsagNapok(db, data::AktualisCegKod(), kod);

    engine::Query ceg(&db);
    ceg.SetSQL("SELECT * FROM Cegek WHERE CG_KOD = :kod");
    ceg.ParamByName("kod") = engine::Value(data::AktualisCegKod());
    ceg.Open();
    CegNev->Caption = ceg.Eof() ? "" : ceg.FieldByName("CG_NEV").AsString();
    CegCim->Caption = ceg.Eof() ? "" : data::CegCime(ceg);
    CegAdoszam->Caption = ceg.Eof() ? "" : ceg.FieldByName("CG_ADOSZAM").AsString();

    auto mezo = [this](const char* m) { return Adatok->FieldByName(m).AsString(); };
    DolgozoNev->Caption = mezo("DG_NEV");
    SzuletesiNev->Caption = mezo("DG_LEANYKNEV");
    SzuletesiHely->Caption = mezo("DG_SZULHELY");
    SzuletesiIdo->Caption = DatumMezoSzoveg(*Adatok, "DG_SZULDAT");
    Taj->Caption = mezo("DG_TAJSZ");
    Adoazonosito->Caption = mezo("DG_ADOAZ");
    Belepes->Caption = DatumMezoSzoveg(*Adatok, "DG_BELEPDAT");
    Kilepes->Caption = DatumMezoSzoveg(*Adatok, "DG_KILEPDAT");
    BetegszabadsagNapok->Caption = std::to_string(Betegszabadsag);

    // The fund: blank when the employee has none or the code is not in the table.
    MnypBelepes->Caption = DatumMezoSzoveg(*Adatok, "DG_MNYPBEDAT");
    MnypKod->Caption = mezo("DG_MNYP");
    engine::Query np(&db);
    np.SetSQL("SELECT * FROM NyugP WHERE NP_KOD = :kod");
    np.ParamByName("kod") = engine::Value(mezo("DG_MNYP"));
    np.Open();
    const bool van = !mezo("DG_MNYP").empty() && !np.Eof();
    NyugpNev->Caption = van ? np.FieldByName("NP_NEV").AsString() : "";
    NyugpIrsz->Caption = van ? np.FieldByName("NP_IRSZ").AsString() : "";
    NyugpCim->Caption = van ? data::NyugpCime(np) : "";
    NyugpBankszamla->Caption = van ? np.FieldByName("NP_BANKSZLA").AsString() : "";
    Adatok->Next();
}

} // namespace documents
