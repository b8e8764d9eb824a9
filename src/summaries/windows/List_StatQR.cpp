/*
 * Lays out the statistics sheet in code on the single detail band. Section 1 has up to four framed
 * cells per row under wrapped column headers, section 2 a single "Óra" column, and a line for the
 * unclassified employees follows. Each cell label is kept in Cellak under the field name made from
 * its row number and column letter. QRBand2BeforePrint fills each cell from that field of the
 * current row, sets the closing line, and steps past the row.
 */
#include "summaries/windows/List_StatQR.h"

#include "common/SzamSzoveg.h"
#include "data/DataModule1.h"
#include "summaries/Stat.h"

#include <vector>

namespace summaries {

namespace {

// Millimetres within the band width of 190.
constexpr double kSzamSzeles = 10;
// The number and name columns take 102 mm, so four cells of 22 end exactly at 190.
constexpr double kNevSzeles = 92;
constexpr double kCellaSzeles = 22;
constexpr double kSorMagas = 6;
constexpr double kBetu = 8;

// A row's number, its caption, and the letters A to D of the cells it has; a letter left out
// prints no cell there.
struct Sor {
    const char* szam;
    const char* nev;
    const char* oszlopok; // the cells the row has
};

const std::vector<Sor> kElso = {
    {"1.1", "Teljes munkaidős fizikai foglalkoztatásúak", "ABCD"},
    {"1.2", "Teljes munkaidős szellemi foglalkoztatásúak", "ABCD"},
    {"1.3", "Nem teljes munkaidős fizikai foglalkoztatásúak", "ABCD"},
    {"1.4", "Nem teljes munkaidős szellemi foglalkoztatásúak", "ABCD"},
    {"1.5", "Havi 60 munkaóránál rövidebb munkaidőben foglalkoztatottak", "ABCD"},
    {"1.6", "Egyéb, állományba nem tartozó munkavállalók", "BCD"},
    {"1.7", "Egyéb foglalkoztatottak", "A"},
    {"1.8", "Összesen", "ABCD"},
    {"1.9", "Nem magyar állampolgárságú munkavállalók", "ABCD"},
    {"1.10", "Kölcsönvett munkavállalók", "A"},
    {"1.11", "Technikai összesen", "ABCD"},
};

const std::vector<Sor> kMasodik = {
    {"2.1", "Teljes munkaidőben foglalkoztatott fizikaiak teljesített munkaórái", "A"},
    {"2.2", "Teljes munkaidőben foglalkoztatott szellemiek teljesített munkaórái", "A"},
    {"2.3", "Nem teljes munkaidőben legalább 60 munkaórában foglalkoztatottak", "A"},
    {"2.4", "Nem teljes munkaidőben 60 munkaóránál rövidebb munkaidőben foglalkoztatottak", "A"},
    {"2.5", "Teljesített túlórák száma összesen", "A"},
    {"2.6", "Kölcsönvett munkavállalók", "A"},
    {"2.7", "Technikai összesen", "A"},
};

const char* const kFejlecek[] = {"Állományi létszám", "Összesen kereset 1000 Ft", "Egyéb munkajöv. 1000 Ft",
                                 "Prémium és jutalom 1000 Ft."};

// The left edge of cell column oszlop: for column 2 (C), 10 + 92 + 2 × 22 = 146.
double CellaBal(int oszlop) {
    return kSzamSzeles + kNevSzeles + oszlop * kCellaSzeles;
}

// "1.10" -> "S110"
std::string CellaTorzs(const std::string& szam) {
    std::string s = "S";
    for (char c : szam)
        if (c != '.')
            s += c;
    return s;
}

} // namespace

TList_StatQRForm::TList_StatQRForm(engine::DataSet* adatok)
    : TListQRForm("List_StatQRForm", "Munkaügyi adatok",
                  adatok ? adatok : (data::DM1 ? &data::DM1->Table1 : nullptr)) {
    CegMezo = "CG_RNEV";
    QRBand1->Height = 24;
    report::Band& b = *QRBand2;
    int n = 0;
    auto label = [&](const std::string& szoveg, double bal, double teto, double szeles, double magas = 5) {
        // n counts every label made, so the names run QRLabel100, QRLabel101 and so on in the
        // order of creation.
        auto* l = b.AddLabel("QRLabel" + std::to_string(100 + n++), szoveg, bal, teto, szeles, magas);
        l->FontSize = kBetu;
        return l;
    };
    double y = 2;
    auto cim = label("1. Létszám, kereset és egyéb munkajövedelem", 0, y, 190);
    cim->Bold = true;
    y += 7;
    for (int i = 0; i < 4; ++i) {
        auto* f = label(kFejlecek[i], CellaBal(i), y, kCellaSzeles, 10);
        f->WordWrap = true;
        f->Alignment = report::Align::Center;
        f->Frame.All();
    }
    // The headers are 10 high; 11 leaves a 1 mm gap before the first row.
    y += 11;
    // A label longer than its column breaks onto a second line of a higher row.
    auto sorok = [&](const std::vector<Sor>& lista, double sorMagas) {
        for (const Sor& s : lista) {
            label(s.szam, 0, y, kSzamSzeles);
            // The caption is one millimetre narrower than its column and lower than its row, so
            // its wrapped second line stays within the row.
            label(s.nev, kSzamSzeles, y, kNevSzeles - 1, sorMagas - 1)->WordWrap = true;
            for (const char* o = s.oszlopok; *o; ++o) {
                const int i = *o - 'A';
                // Row "1.10" and column D give "S110D"; the row numbers are unique, so no two
                // cells share a key.
                const std::string nev = CellaTorzs(s.szam) + *o;
                // One millimetre narrower than the column leaves a gap between the frames of
                // neighbouring cells.
                auto* c = label("", CellaBal(i), y, kCellaSzeles - 1);
                c->Alignment = report::Align::Right;
                c->Frame.All();
                Cellak[nev] = c;
            }
            y += sorMagas;
        }
    };
    sorok(kElso, kSorMagas);
    y += 5;
    cim = label("2. Teljesített munkaórák száma", 0, y, 190);
    cim->Bold = true;
    y += 7;
    auto* ora = label("Óra", CellaBal(0), y, kCellaSzeles, 5);
    ora->Alignment = report::Align::Center;
    ora->Frame.All();
    y += 6;
    // Section 2 rows are 9 high, since its longer captions wrap within the caption column.
    sorok(kMasodik, 9);
    y += 4;
    QRLabelBesorolatlan = label("", 0, y, 190);
    // The band ends 6 mm below the closing line's top: its height of 5 plus 1.
    b.Height = y + 6;
}

void TList_StatQRForm::QRBand2BeforePrint() {
    // Every key of Cellak has to name a field of the data set, since each is read by name.
    for (auto& [nev, l] : Cellak)
        l->Caption = common::SzamSzoveg(Adatok->FieldByName(nev).AsFloat());
    QRLabelBesorolatlan->Caption =
        Besorolatlan > 0 ? "Egyetlen sorba sem számított dolgozók (FEOR-szám vagy napi óraszám hiányzik): " +
                               std::to_string(Besorolatlan) + " fő"
                         : std::string();
    // Steps past the row just printed.
    Adatok->Next();
}

} // namespace summaries
