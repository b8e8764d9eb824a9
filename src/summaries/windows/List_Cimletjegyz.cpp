#include "summaries/windows/List_Cimletjegyz.h"

#include "common/ScopeGuard.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "engine/Names.h"

namespace summaries {

namespace {

const char* const kCimletFeliratok[] = {"20e", "10e", "5000", "2000", "1000", "500", "200",
                                        "100", "50",  "20",   "10",   "5",    "2",   "1"};

// "Címlet :" and the framed columns of the denominations under a total line.
TList_CimletjegyzQRForm::CimletSor CimletSorEpit(report::Band& b, int elsoSzam, double top) {
    TList_CimletjegyzQRForm::CimletSor s;
    b.AddLabel("QRLabel" + std::to_string(elsoSzam), "Címlet :", 0, top, 18)->Bold = true;
    const double oszlop = (b.ParentReport().BandWidth() - 20) / static_cast<double>(common::kCimletek.size());
    for (size_t i = 0; i < common::kCimletek.size(); ++i) {
        const double left = 20 + static_cast<double>(i) * oszlop;
        auto* f = b.AddLabel("QRLabel" + std::to_string(elsoSzam + 1 + static_cast<int>(i)),
                             kCimletFeliratok[i], left, top, oszlop, 5);
        auto* d = b.AddLabel("QRLabel" + std::to_string(elsoSzam + 21 + static_cast<int>(i)), "", left,
                             top + 5, oszlop, 5);
        for (report::Label* l : {f, d}) {
            l->Alignment = report::Align::Center;
            l->Frame.All();
            // The 2 and 1 forint coins are counted but not printed.
            l->Enabled = common::kCimletek[i] > 2;
        }
        f->Bold = true;
        s.felirat[i] = f;
        s.darab[i] = d;
    }
    return s;
}

// What the employees of a band owe, below its counts: the caption and the figure, empty without a
// debt.
std::pair<report::Label*, report::Label*> TartozasSorEpit(report::Band& b, int elsoSzam, double top) {
    auto* felirat = b.AddLabel("QRLabel" + std::to_string(elsoSzam), "", 20, top, 95);
    felirat->Alignment = report::Align::Right;
    auto* osszeg = b.AddLabel("QRLabel" + std::to_string(elsoSzam + 1), "", 117, top, 40);
    osszeg->Alignment = report::Align::Right;
    return {felirat, osszeg};
}

void TartozasKiir(const std::pair<report::Label*, report::Label*>& sor, double tartozas) {
    sor.first->Caption = tartozas > 0 ? kTartozasokFelirat : "";
    sor.second->Caption = tartozas > 0 ? common::SzamSzoveg(tartozas) : "";
}

} // namespace

void TList_CimletjegyzQRForm::CimletSor::Kiir(const CimletDarabok& db) {
    for (size_t i = 0; i < db.size(); ++i)
        darab[i]->Caption = std::to_string(db[i]);
}

TList_CimletjegyzQRForm::TList_CimletjegyzQRForm() : TListQRForm("List_CimletjegyzQRForm", "Címletjegyzék") {
    QRBand1->Height = 36;
    QRLabel9 = QRBand1->AddLabel("QRLabel9", "Kifiz. dát. :", 0, 25, 22);
    QRLabel10 = QRBand1->AddLabel("QRLabel10", "", 22, 25, 40);
    QRLabel19 = QRBand1->AddLabel("QRLabel19", "Kifiz. hely :", 95, 25, 22);
    QRLabel20 = QRBand1->AddLabel("QRLabel20", "", 117, 25, 70);
    QRBand1->AddShape("QRShape1", report::ShapeKind::HorizontalLine, 0, 34, QuickRep1.BandWidth(), 0);

    // One band per payment place: its code and total, then its denominations.
    QRBand2->Height = 24;
    QRBand2->AddLabel("QRLabel21", "Kifizetőhely :", 0, 2, 24)->Bold = true;
    QRLabel11 = QRBand2->AddLabel("QRLabel11", "", 24, 2, 30);
    QRLabel11->Bold = true;
    QRBand2->AddLabel("QRLabel22", "Összeg :", 95, 2, 22);
    QRLabel12 = QRBand2->AddLabel("QRLabel12", "", 117, 2, 40);
    QRLabel12->Alignment = report::Align::Right;
    Sav = CimletSorEpit(*QRBand2, 30, 8);
    SavTartozas = TartozasSorEpit(*QRBand2, 28, 19);
    QRBand2->AfterPrint = [this](report::Band&, bool) { Adatok->Next(); };

    QRBand3 = QuickRep1.AddBand(report::BandType::Summary, "QRBand3", 26);
    QRBand3->AddShape("QRShape2", report::ShapeKind::HorizontalLine, 0, 1, QuickRep1.BandWidth(), 0);
    QRBand3->AddLabel("QRLabel13", "Összesen :", 0, 4, 24)->Bold = true;
    QRLabel14 = QRBand3->AddLabel("QRLabel14", "", 117, 4, 40);
    QRLabel14->Alignment = report::Align::Right;
    QRLabel14->Bold = true;
    Osszes = CimletSorEpit(*QRBand3, 60, 10);
    OsszesTartozas = TartozasSorEpit(*QRBand3, 96, 21);
    QRBand3->BeforePrint = [this](report::Band&, bool&) {
        QRLabel14->Caption = common::SzamSzoveg(Lista.osszeg);
        Osszes.Kiir(Lista.darab);
        TartozasKiir(OsszesTartozas, Lista.tartozas);
    };
}

void TList_CimletjegyzQRForm::Beallit(const std::string& tabla, engine::Date datum,
                                      const std::string& datumSzoveg, const KodTartomany& kifizetohelyek) {
    auto& dm = *data::DM1;
    data::Feltetelek f("k");
    f.Egyenlo("SF_KIFIZDAT", engine::Value(datum)).Egyenlo("SF_JCKOD", engine::Value(kNettoJogcim));
    Tetelek = std::make_unique<data::ReszletLekerdezes>(
        *dm.GetDatabase(), dm.Query1,
        "SELECT SF_OSSZEG FROM " + engine::QuoteTableName(tabla) + " WHERE SF_DGKHKOD = :SF_DGKHKOD" +
            f.And() + " ORDER BY SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM");
    f.Kot(Tetelek->Sorok());
    QRLabel10->Caption = datumSzoveg;
    QRLabel20->Caption = kifizetohelyek.tol + " - " + kifizetohelyek.ig;
}

void TList_CimletjegyzQRForm::QuickRep1BeforePrint() {
    TListQRForm::QuickRep1BeforePrint();
    Lista = {};
}

void TList_CimletjegyzQRForm::QRBand2BeforePrint() {
    Hely = {};
    for (Tetelek->Frissit(); !Tetelek->Sorok().Eof(); Tetelek->Sorok().Next())
        Hely.Tetel(Tetelek->Sorok().FieldByName("SF_OSSZEG").AsFloat());
    QRLabel11->Caption = Adatok->FieldByName("SF_DGKHKOD").AsString();
    QRLabel12->Caption = common::SzamSzoveg(Hely.osszeg);
    Sav.Kiir(Hely.darab);
    TartozasKiir(SavTartozas, Hely.tartozas);
    Lista.Hozzaad(Hely);
}

TList_CimletjegyzForm::TList_CimletjegyzForm(QWidget* parent)
    : TKifizetohelyListForm(QStringLiteral("Kifizetési listák/Címletjegyzék"), "List_CimletjegyzForm",
                            parent) {
    List_CimletjegyzQRForm = std::make_unique<TList_CimletjegyzQRForm>();
    FormCreate();
}

TList_CimletjegyzForm::~TList_CimletjegyzForm() = default;

void TList_CimletjegyzForm::BitBtn1Click() {
    const std::string tabla = data::DM1->TableSzamfejt.TableName();
    const KodTartomany kh = Kifizetohelyek();
    const engine::Date datum = KifizDatum();
    auto& form = *List_CimletjegyzQRForm;
    const common::ScopeGuard bezar(common::NoThrow([&form] { form.Bezar(); }));
    form.Beallit(tabla, datum, DateEdit1->text().toStdString(), kh);
    LekerdezesFuttat(form, [&](engine::Query& q) {
        data::Feltetelek f;
        f.Tartomany("SF_DGKHKOD", engine::Value(kh.tol), engine::Value(kh.ig));
        f.Egyenlo("SF_KIFIZDAT", engine::Value(datum));
        // The bands in the order of the payment place codes, as the payment list has them.
        q.AddSQL("SELECT DISTINCT SF_DGKHKOD FROM " + engine::QuoteTableName(tabla) + f.Where());
        q.AddSQL("ORDER BY SF_DGKHKOD");
        f.Kot(q);
    });
}

} // namespace summaries
