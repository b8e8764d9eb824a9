#include "summaries/windows/List_JarulOsszQR.h"

#include "data/AktualisCeg.h"
#include "data/DataModule1.h"

namespace summaries {

namespace {

// Millimetres within the landscape band width of 277.
constexpr double kFejlecMagas = 42;
constexpr double kValasztasTeto = 24; // the selection's line under the title
constexpr double kOszlopTeto = 31;    // the column headings: "alap" above, the caption below
constexpr double kNevBal = 22, kNevSzeles = 38;
constexpr double kRacsBal = 61, kRacsSzeles = 16.5;
constexpr double kAlsoSor = 4.5; // the amounts under the bases
constexpr double kRacsBetu = 8;

double OszlopBal(int i) {
    return kRacsBal + i * kRacsSzeles;
}

std::array<int64_t, kJarulOszlopok> Szeles(const std::array<int32_t, kJarulOszlopok>& a) {
    std::array<int64_t, kJarulOszlopok> out{};
    for (int i = 0; i < kJarulOszlopok; ++i)
        out[i] = a[i];
    return out;
}

} // namespace

void TList_JarulOsszQRForm::Racs::Kitolt(const std::array<int64_t, kJarulOszlopok>& a,
                                         const std::array<int64_t, kJarulOszlopok>& o) {
    for (int i = 0; i < kJarulOszlopok; ++i) {
        if (alap[i])
            alap[i]->Caption = std::to_string(a[i]);
        osszeg[i]->Caption = std::to_string(o[i]);
    }
}

TList_JarulOsszQRForm::Racs TList_JarulOsszQRForm::RacsEpit(report::Band& band, const std::string& nev,
                                                            double top, bool felkover) {
    Racs r;
    for (int i = 0; i < kJarulOszlopok; ++i) {
        auto cella = [&](const std::string& n, double t) {
            auto* l = band.AddLabel(n, "", OszlopBal(i), t, kRacsSzeles - 1, 4.5);
            l->Alignment = report::Align::Right;
            l->FontSize = kRacsBetu;
            l->Bold = felkover;
            return l;
        };
        if (kJarulOszlopokLeirasa[i].alap)
            r.alap[i] = cella(nev + "Alap" + std::to_string(i + 1), top);
        r.osszeg[i] = cella(nev + "Osszeg" + std::to_string(i + 1), top + kAlsoSor);
    }
    return r;
}

TList_JarulOsszQRForm::TList_JarulOsszQRForm() : TListQRForm("List_JarulOsszQRForm", "Járulék összesítő") {
    FekvoLap();
    QRBand1->Height = kFejlecMagas;
    auto fej = [&](const std::string& nev, const std::string& felirat, double left, double top,
                   double width) { return QRBand1->AddLabel(nev, felirat, left, top, width); };
    fej("QRLabel9", "Hónap :", 0, kValasztasTeto, 22);
    QRLabel10 = fej("QRLabel10", "", 22, kValasztasTeto, 30);
    fej("QRLabel23", "Munkahely :", 60, kValasztasTeto, 22);
    QRLabel24 = fej("QRLabel24", "", 82, kValasztasTeto, 50);
    fej("QRLabel25", "Dolgozó :", 140, kValasztasTeto, 22);
    QRLabel26 = fej("QRLabel26", "", 162, kValasztasTeto, 70);
    // The column headings (on every page): framed, "alap" over the caption.
    auto fejlec = [&](const std::string& nev, const std::string& felirat, double left, double top,
                      double width, double height) {
        auto* l = fej(nev, felirat, left, top, width);
        l->Height = height;
        l->Frame.All();
        l->Alignment = report::Align::Center;
        l->FontSize = 6.5;
        return l;
    };
    fejlec("QRLabelTorzsszamFej", "Törzsszám", 0, kOszlopTeto, kNevBal, 9);
    fejlec("QRLabelNevFej", "Név", kNevBal, kOszlopTeto, kNevSzeles, 9);
    for (int i = 0; i < kJarulOszlopok; ++i) {
        const auto& o = kJarulOszlopokLeirasa[i];
        if (o.alap)
            fejlec("QRLabelAlapFej" + std::to_string(i + 1), "alap", OszlopBal(i), kOszlopTeto, kRacsSzeles,
                   4.5);
        fejlec("QRLabelFej" + std::to_string(i + 1), o.felirat, OszlopBal(i), kOszlopTeto + 4.5, kRacsSzeles,
               4.5);
    }

    // A group per employment quality: its line, its employees, its totals.
    QRGroup1 = QuickRep1.AddGroup("QRGroup1", 8);
    QRGroup1->KeyFunction = [this] { return Adatok->FieldByName("pALKMIN").AsString(); };
    QRGroup1->BeforePrint = [this](report::Band&, bool&) { QRGroup1BeforePrint(); };
    QRGroup1->AddLabel("QRLabel30", "Alkalmazási minőség :", 0, 2, 40)->Bold = true;
    QRLabelMinoseg = QRGroup1->AddLabel("QRLabelMinoseg", "", 40, 2, 10);
    QRLabelMinoseg->Bold = true;
    QRLabelMinosegNev = QRGroup1->AddLabel("QRLabelMinosegNev", "", 50, 2, 120);
    QRLabelMinosegNev->Bold = true;

    // The employee line; without "Tételes" it is computed and totalled but takes no room.
    QRBand2->Height = 9.5;
    QRLabelTorzsszam = QRBand2->AddLabel("QRLabelTorzsszam", "", 0, 0.5 + kAlsoSor, kNevBal, 4.5);
    QRLabelTorzsszam->FontSize = kRacsBetu;
    QRLabelNev = QRBand2->AddLabel("QRLabelNev", "", kNevBal, 0.5 + kAlsoSor, kNevSzeles, 4.5);
    QRLabelNev->FontSize = kRacsBetu;
    Dolgozo = RacsEpit(*QRBand2, "QRLabelDolgozo", 0.5, false);
    QRBand2->AfterPrint = [this](report::Band&, bool) { Adatok->Next(); };

    const double w = QuickRep1.BandWidth();
    QRBand4 = QuickRep1.AddGroupFooter(QRGroup1, "QRBand4", 12);
    QRBand4->AddShape("QRShape1", report::ShapeKind::HorizontalLine, 0, 1, w, 0);
    auto osszesen = [](report::Band& b, const char* nev, double top) {
        auto* l = b.AddLabel(nev, "Összesen :", 0, top, 40, 4.5);
        l->Bold = true;
        l->FontSize = kRacsBetu;
    };
    osszesen(*QRBand4, "QRLabel40", 2 + kAlsoSor);
    Csoport = RacsEpit(*QRBand4, "QRLabelCsoport", 2, true);
    QRBand4->BeforePrint = [this](report::Band&, bool&) {
        Csoport.Kitolt(Szeles(CsoportOsszeg.alap), Szeles(CsoportOsszeg.osszeg));
    };

    QRBand5 = QuickRep1.AddBand(report::BandType::Summary, "QRBand5", 13);
    QRBand5->AddShape("QRShape2", report::ShapeKind::HorizontalLine, 0, 1, w, 0);
    QRBand5->AddShape("QRShape3", report::ShapeKind::HorizontalLine, 0, 2, w, 0);
    osszesen(*QRBand5, "QRLabel50", 3 + kAlsoSor);
    Osszesen = RacsEpit(*QRBand5, "QRLabelOsszesen", 3, true);
    QRBand5->BeforePrint = [this](report::Band&, bool&) {
        Osszesen.Kitolt(Szeles(VegOsszeg.alap), Szeles(VegOsszeg.osszeg));
    };
}

void TList_JarulOsszQRForm::Beallit(const std::string& tabla, const JarulOsszValasztas& v,
                                    const JarulOsszFejlec& fejlec, bool tetelek) {
    auto& dm = *data::DM1;
    Query2 = std::make_unique<data::ReszletLekerdezes>(*dm.GetDatabase(), dm.Query1,
                                                       JarulOsszTetelekSql(tabla, v));
    JarulOsszTetelFeltetelek(v).Kot(Query2->Sorok());
    QRLabel10->Caption = fejlec.honap;
    QRLabel24->Caption = fejlec.munkahely;
    QRLabel26->Caption = fejlec.dolgozo;
    tetelek_ = tetelek;
}

void TList_JarulOsszQRForm::QuickRep1BeforePrint() {
    TListQRForm::QuickRep1BeforePrint();
    CsoportOsszeg = {};
    VegOsszeg = {};
    ertekkeszlet_ = data::AktualisEvParameterek();
    QRBand2->Height = tetelek_ ? 9.5 : 0;
}

void TList_JarulOsszQRForm::QRGroup1BeforePrint() {
    const std::string kod = Adatok->FieldByName("pALKMIN").AsString();
    QRLabelMinoseg->Caption = kod;
    QRLabelMinosegNev->Caption = ertekkeszlet_.KodNev("2", kod).value_or("");
    CsoportOsszeg = {};
}

void TList_JarulOsszQRForm::QRBand2BeforePrint() {
    JarulOsszDolgozo d;
    Query2->Frissit();
    for (auto& q = Query2->Sorok(); !q.Eof(); q.Next())
        d.Hozzaad(q.FieldByName("SF_JCKOD").AsString(), q.FieldByName("SF_OSSZEG").AsFloat(),
                  q.FieldByName("SF_JARALAP").AsFloat());
    const JarulOsszSor s = d.Kerekitve();
    CsoportOsszeg.Hozzaad(s);
    VegOsszeg.Hozzaad(s);
    QRLabelTorzsszam->Caption = Adatok->FieldByName("pDOLGOZO").AsString();
    QRLabelNev->Caption = Adatok->FieldByName("DG_NEV").AsString();
    Dolgozo.Kitolt(s.alap, s.osszeg);
}

} // namespace summaries
