#include "summaries/windows/List_JogcimOsszQR.h"

#include "common/SzamSzoveg.h"
#include "data/DataModule1.h"
#include "engine/Names.h"
#include "payroll/Vegosszeg.h"
#include "report/Units.h"

namespace summaries {

namespace {

// Millimetres within the band width of 190.
constexpr double kFejlecMagas = 50;
constexpr double kValasztasTeto = 24; // the selection's lines under the title
constexpr double kOszlopTeto = 42;    // the column headings
constexpr double kSorMagas = 5;
constexpr double kCsoportSor = 17; // designer pixels: the empty line and the item lines of "Tételes"

struct Hasab {
    double left, width;
    bool jobbra;
};
// code, name, amount, days, hours, employee code, employee name
constexpr std::array<Hasab, 7> kOszlopok = {{{0, 10, false},
                                             {10, 58, false},
                                             {68, 30, true},
                                             {98, 14, true},
                                             {112, 16, true},
                                             {130, 22, false},
                                             {152, 38, false}}};

// A number of the report: as stored, "0" for none.
std::string Szam(const engine::Field& f) {
    return f.IsNull() ? "0" : common::SzamSzoveg(f.AsFloat());
}

} // namespace

TList_JogcimOsszQRForm::TList_JogcimOsszQRForm() : TListQRForm("List_JogcimOsszQRForm", "Bérösszesítő") {
    QRBand1->Height = kFejlecMagas;
    auto fej = [&](const char* nev, const char* felirat, double left, double top, double width) {
        return QRBand1->AddLabel(nev, felirat, left, top, width);
    };
    QRLabel9 = fej("QRLabel9", "Hónap :", 0, kValasztasTeto, 22);
    QRLabel10 = fej("QRLabel10", "", 22, kValasztasTeto, 60);
    QRLabel19 = fej("QRLabel19", "Kifiz. dát. :", 95, kValasztasTeto, 22);
    QRLabel20 = fej("QRLabel20", "", 117, kValasztasTeto, 70);
    QRLabel23 = fej("QRLabel23", "Munkahely :", 0, kValasztasTeto + 5, 22);
    QRLabel24 = fej("QRLabel24", "", 22, kValasztasTeto + 5, 70);
    QRLabel25 = fej("QRLabel25", "Dolgozó :", 95, kValasztasTeto + 5, 22);
    QRLabel26 = fej("QRLabel26", "", 117, kValasztasTeto + 5, 70);
    QRLabel27 = fej("QRLabel27", "Jogcím :", 0, kValasztasTeto + 10, 22);
    QRLabel28 = fej("QRLabel28", "", 22, kValasztasTeto + 10, 70);
    // The column headings (QRBand3 of the layout): framed, over the columns they name.
    const std::array<std::pair<const char*, std::pair<double, double>>, 5> fejlecek = {{
        {"Jogcím", {0, 68}},
        {"Összeg", {68, 30}},
        {"Nap", {98, 14}},
        {"Óra", {112, 18}},
        {"Dolgozó", {130, 60}},
    }};
    int n = 0;
    for (const auto& [felirat, hely] : fejlecek) {
        auto* l = fej(("QRLabel" + std::to_string(31 + n++)).c_str(), felirat, hely.first, kOszlopTeto,
                      hely.second);
        l->Height = 6;
        l->Frame.All();
        l->Alignment = report::Align::Center;
    }

    // The detail (one per code) prints nothing: with "Tételes" it is the empty line opening the group.
    QRBand2->Height = 0;
    QRBand2->AfterPrint = [this](report::Band&, bool) { Adatok->Next(); };

    QRSubDetail1 = QuickRep1.AddSubDetail("QRSubDetail1", 0);
    QRSubDetail1->PrintIfEmpty = true; // the total line prints also when the items are not
    QRSubDetail1->NeedData = [this] { return tetelek_ && Query2 && !Query2->Sorok().Eof(); };
    QRSubDetail1->BeforePrint = [this](report::Band&, bool&) { QRSubDetail1BeforePrint(); };
    for (size_t i = 0; i < kOszlopok.size(); ++i) {
        auto* l = QRSubDetail1->AddLabel("QRDBText" + std::to_string(i + 1), "", kOszlopok[i].left, 0.25,
                                         kOszlopok[i].width - 1, 4.5);
        if (kOszlopok[i].jobbra)
            l->Alignment = report::Align::Right;
        QRDBText1_7[i] = l;
    }

    QRBand4 = QuickRep1.AddSubDetailFooter(QRSubDetail1, "QRBand4", kSorMagas);
    QRBand4->BeforePrint = [this](report::Band&, bool&) { QRBand4BeforePrint(); };
    const std::array<Hasab, 6> osszeg = {
        {{0, 10, false}, {10, 40, false}, {50, 18, false}, kOszlopok[2], kOszlopok[3], kOszlopok[4]}};
    for (size_t i = 0; i < osszeg.size(); ++i) {
        auto* l = QRBand4->AddLabel("QRLabel" + std::to_string(41 + i), i == 2 ? "összesen :" : "",
                                    osszeg[i].left, 0.25, osszeg[i].width - 1, 4.5);
        l->Bold = true;
        if (osszeg[i].jobbra)
            l->Alignment = report::Align::Right;
        QRLabel41_46[i] = l;
    }
    // A long pay item name breaks onto further lines in its own column instead of running into
    // "összesen :".
    QRLabel41_46[1]->WordWrap = QRLabel41_46[1]->AutoStretch = true;

    // Under the net pay's total, the debts apart, their figure under the cash.
    QRChildBand1 = QuickRep1.AddChildBand(QRBand4, "QRChildBand1", kSorMagas);
    QRLabel47 = QRChildBand1->AddLabel("QRLabel47", kTartozasokFelirat, 10, 0.25, 57, 4.5);
    QRLabel47->Bold = true;
    QRLabel47->Alignment = report::Align::Right;
    QRLabel48 = QRChildBand1->AddLabel("QRLabel48", "", kOszlopok[2].left, 0.25, kOszlopok[2].width - 1, 4.5);
    QRLabel48->Bold = true;
    QRLabel48->Alignment = report::Align::Right;
    QRChildBand1->BeforePrint = [this](report::Band&, bool& nyomtat) {
        nyomtat = Adatok && Adatok->FieldByName("pJOGCIM").AsString() == kNettoJogcim && netto_.tartozas > 0;
        QRLabel48->Caption = common::SzamSzoveg(netto_.tartozas);
    };
}

void TList_JogcimOsszQRForm::Beallit(const std::string& tabla, const SzamfejtValasztas& v,
                                     const JogcimOsszFejlec& fejlec, bool tetelek) {
    Query2.reset();
    if (tetelek) {
        auto& dm = *data::DM1;
        SzamfejtValasztas reszlet = v;
        reszlet.jogcim.reset(); // the master's code takes the place of the range
        const data::Feltetelek f = SzamfejtFeltetelek(reszlet);
        Query2 = std::make_unique<data::ReszletLekerdezes>(
            *dm.GetDatabase(), dm.Query1,
            "SELECT SF_DGTORZSSZAM, SF_DGNEV, SF_JCKOD, SF_JCNEV, SF_OSSZEG, SF_NAP, SF_ORA FROM " +
                engine::QuoteTableName(tabla) + " WHERE SF_JCKOD = :pJOGCIM" + f.And() +
                " ORDER BY SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM");
        f.Kot(Query2->Sorok());
    }
    // The net pay of the selection, item by item: the cash its line totals, the debts apart.
    SzamfejtValasztas netto = v;
    netto.jogcim.reset();
    netto_ = NettoOsszesites(*data::DM1->GetDatabase(), tabla, SzamfejtFeltetelek(netto));
    QRLabel10->Caption = fejlec.honap;
    QRLabel20->Caption = fejlec.kifizDatum;
    QRLabel24->Caption = fejlec.munkahely;
    QRLabel26->Caption = fejlec.dolgozo;
    QRLabel28->Caption = fejlec.jogcim;
    tetelek_ = tetelek;
}

void TList_JogcimOsszQRForm::Bezar() {
    Query2.reset();
}

void TList_JogcimOsszQRForm::QuickRep1BeforePrint() {
    TListQRForm::QuickRep1BeforePrint();
    const double sor = tetelek_ ? report::Px(kCsoportSor) : 0;
    QRBand2->Height = sor;
    QRSubDetail1->Height = sor;
}

void TList_JogcimOsszQRForm::QRBand2BeforePrint() {
    if (Query2)
        Query2->Frissit();
}

void TList_JogcimOsszQRForm::QRSubDetail1BeforePrint() {
    auto& q = Query2->Sorok();
    std::string nev = q.FieldByName("SF_JCNEV").AsString(), osszeg = Szam(q.FieldByName("SF_OSSZEG"));
    // A net pay item that is a debt reads as the total's line below: what the employee owes, named.
    if (KeszpenzOsszesito netto; q.FieldByName("SF_JCKOD").AsString() == kNettoJogcim &&
                                 !netto.Tetel(q.FieldByName("SF_OSSZEG").AsFloat())) {
        nev = payroll::kTartozasFelirat;
        osszeg = common::SzamSzoveg(netto.tartozas);
    }
    const std::array<std::string, 7> ertek = {q.FieldByName("SF_JCKOD").AsString(),
                                              nev,
                                              osszeg,
                                              Szam(q.FieldByName("SF_NAP")),
                                              Szam(q.FieldByName("SF_ORA")),
                                              q.FieldByName("SF_DGTORZSSZAM").AsString(),
                                              q.FieldByName("SF_DGNEV").AsString()};
    for (size_t i = 0; i < ertek.size(); ++i)
        QRDBText1_7[i]->Caption = ertek[i];
    q.Next();
}

void TList_JogcimOsszQRForm::QRBand4BeforePrint() {
    auto& dm = *data::DM1;
    auto& q = *Adatok; // the code's row carries its sums
    const std::string kod = q.FieldByName("pJOGCIM").AsString();
    // A code that is not among the pay item codes (any more) prints without a name.
    QRLabel41_46[0]->Caption = kod;
    QRLabel41_46[1]->Caption =
        dm.TableJogcim.Active() ? dm.TableJogcim.Lookup("JC_KOD", {engine::Value(kod)}, "JC_NEV").AsString()
                                : "";
    QRLabel41_46[3]->Caption =
        kod == kNettoJogcim ? common::SzamSzoveg(netto_.osszeg) : Szam(q.FieldByName("Osszeg"));
    QRLabel41_46[4]->Caption = Szam(q.FieldByName("Nap"));
    QRLabel41_46[5]->Caption = Szam(q.FieldByName("Ora"));
}

} // namespace summaries
