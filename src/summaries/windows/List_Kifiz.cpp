#include "summaries/windows/List_Kifiz.h"

#include "common/ScopeGuard.h"
#include "common/SzamSzoveg.h"
#include "data/DataModule1.h"
#include "engine/Names.h"
#include "payroll/Vegosszeg.h"

namespace summaries {

namespace {
constexpr double kFejlecMagas = 42;
constexpr double kOszlopTeto = 34;
const char* const kPontsor = "...................................";
constexpr double kAlairasBal = 150, kAlairasSzeles = 40; // the recipient's dotted line
} // namespace

TList_KifizQRForm::TList_KifizQRForm() : TListQRForm("List_KifizQRForm", "Kifizetési lista") {
    QRBand1->Height = kFejlecMagas;
    QRLabel9 = QRBand1->AddLabel("QRLabel9", "Kifizető hely :", 0, 25, 24);
    QRLabel10 = QRBand1->AddLabel("QRLabel10", "", 24, 25, 120);
    QRLabel10->Bold = true;
    struct O {
        const char* fejlec;
        double left, width;
    };
    int n = 0;
    for (const O& o : {O{"Dolgozó", 0, 96}, O{"Kif. dát.", 96, 24}, O{"Kifizetendő", 120, 28}}) {
        auto* h = QRBand1->AddLabel("QRLabel" + std::to_string(21 + n++), o.fejlec, o.left, kOszlopTeto,
                                    o.width, 6);
        h->Frame.All();
        h->Alignment = report::Align::Center;
    }
    FejlecKiegeszites = [this] { KifizetohelyFejlec(); };

    // One detail per payment place: it prints nothing and starts the place's page.
    QRBand2->Height = 0;
    QRBand2->ForceNewPage = true;
    QRBand2->AfterPrint = [this](report::Band&, bool) { Adatok->Next(); };

    QRSubDetail1 = QuickRep1.AddSubDetail("QRSubDetail1", 8);
    QRSubDetail1->PrintIfEmpty = true; // a place without net pay still gets its total line
    QRSubDetail1->NeedData = [this] { return Tetelek && !Tetelek->Sorok().Eof(); };
    QRSubDetail1->BeforePrint = [this](report::Band&, bool&) { QRSubDetail1BeforePrint(); };
    const std::array<std::pair<double, double>, 5> hely = {
        {{1, 22}, {24, 71}, {97, 22}, {121, 26}, {kAlairasBal, kAlairasSzeles}}};
    for (size_t i = 0; i < hely.size(); ++i) {
        auto* l = QRSubDetail1->AddLabel("QRDBText" + std::to_string(i + 1), "", hely[i].first, 2.5,
                                         hely[i].second, 5);
        if (i == 3)
            l->Alignment = report::Align::Right;
        QRDBText1_5[i] = l;
    }
    QRDBText1_5[4]->Caption = kPontsor;

    QRBand3 = QuickRep1.AddSubDetailFooter(QRSubDetail1, "QRBand3", 12);
    QRBand3->AddShape("QRShape1", report::ShapeKind::HorizontalLine, 0, 1, QuickRep1.BandWidth(), 0);
    QRBand3->AddLabel("QRLabel11", "Kifizetőhely összesen :", 60, 4, 40)->Bold = true;
    QRLabel12 = QRBand3->AddLabel("QRLabel12", "", 101, 4, 46);
    QRLabel12->Alignment = report::Align::Right;
    QRLabel12->Bold = true;
    QRBand3->AddLabel("QRLabel13", kPontsor, 150, 4, 40);
    QRBand3->BeforePrint = [this](report::Band&, bool&) {
        QRLabel12->Caption = common::SzamSzoveg(Osszesen.osszeg);
    };
}

void TList_KifizQRForm::Beallit(const std::string& tabla) {
    auto& dm = *data::DM1;
    data::Feltetelek f("k");
    f.Egyenlo("SF_JCKOD", engine::Value(kNettoJogcim));
    // The items in the payroll table's own order, its key.
    Tetelek = std::make_unique<data::ReszletLekerdezes>(
        *dm.GetDatabase(), dm.Query1,
        "SELECT * FROM " + engine::QuoteTableName(tabla) +
            " WHERE SF_KIFIZDAT = :SF_KIFIZDAT AND SF_DGKHKOD = :SF_DGKHKOD" + f.And() +
            " ORDER BY SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM");
    f.Kot(Tetelek->Sorok());
}

void TList_KifizQRForm::KifizetohelyFejlec() {
    // The place of the page: the master's current row (a place's continuation pages keep its name).
    if (!Adatok || !Adatok->Active() || Adatok->Eof())
        return;
    auto& kh = data::DM1->TableKifhely;
    const std::string kod = Adatok->FieldByName("SF_DGKHKOD").AsString();
    QRLabel10->Caption = kh.Active() ? kh.Lookup("KH_KOD", {engine::Value(kod)}, "KH_NEV").AsString() : "";
}

void TList_KifizQRForm::QRBand2BeforePrint() {
    Tetelek->Frissit();
    Osszesen = {};
}

void TList_KifizQRForm::QRSubDetail1BeforePrint() {
    auto& q = Tetelek->Sorok();
    QRDBText1_5[0]->Caption = q.FieldByName("SF_DGTORZSSZAM").AsString();
    QRDBText1_5[1]->Caption = q.FieldByName("SF_DGNEV").AsString();
    QRDBText1_5[2]->Caption = q.FieldByName("SF_KIFIZDAT").AsString();
    const double osszeg = q.FieldByName("SF_OSSZEG").AsFloat();
    // A debt is no cash: nothing to pay out or sign for; the line says what the employee owes, in
    // the place of the amount and the signature.
    report::Label& jel = *QRDBText1_5[4];
    if (Osszesen.Tetel(osszeg)) {
        QRDBText1_5[3]->Caption = common::SzamSzoveg(osszeg);
        jel.Caption = kPontsor;
        jel.Left = kAlairasBal;
        jel.Width = kAlairasSzeles;
    } else {
        QRDBText1_5[3]->Caption.clear();
        jel.Caption = std::string(payroll::kTartozasFelirat) + ": " + common::SzamSzoveg(-osszeg);
        jel.Left = QRDBText1_5[3]->Left;
        jel.Width = kAlairasBal + kAlairasSzeles - jel.Left;
    }
    q.Next();
}

TList_KifizForm::TList_KifizForm(QWidget* parent)
    : TKifizetohelyListForm(QStringLiteral("Kifizetési listák/Kifizetési lista"), "List_KifizForm", parent) {
    List_KifizQRForm = std::make_unique<TList_KifizQRForm>();
    FormCreate();
}

TList_KifizForm::~TList_KifizForm() = default;

void TList_KifizForm::BitBtn1Click() {
    const std::string tabla = data::DM1->TableSzamfejt.TableName();
    const KodTartomany kh = Kifizetohelyek();
    const engine::Date datum = KifizDatum();
    auto& form = *List_KifizQRForm;
    const common::ScopeGuard bezar(common::NoThrow([&form] { form.Bezar(); }));
    form.Beallit(tabla);
    LekerdezesFuttat(form, [&](engine::Query& q) {
        data::Feltetelek f;
        f.Tartomany("SF_DGKHKOD", engine::Value(kh.tol), engine::Value(kh.ig));
        f.Egyenlo("SF_KIFIZDAT", engine::Value(datum));
        q.AddSQL("SELECT DISTINCT SF_KIFIZDAT, SF_DGKHKOD FROM " + engine::QuoteTableName(tabla) + f.Where());
        q.AddSQL("ORDER BY SF_DGKHKOD");
        f.Kot(q);
    });
}

} // namespace summaries
