#include "annualtax/windows/List_AdatlapQR.h"

#include "annualtax/Adatlap.h"
#include "annualtax/EvNevek.h"
#include "common/Datum.h"
#include "common/ProgramAdatok.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "report/TextMetrics.h"

namespace annualtax {

namespace {

// The pages' band heights: 939 and 1008 screen pixels of the form's design (96 to the inch).
constexpr double kLap1Magas = 939 * 25.4 / 96;
constexpr double kLap23Magas = 1008 * 25.4 / 96;

constexpr double kSor = 4.6;    // a line of text
constexpr double kCellaSor = 8; // a row of a section: a caption of up to two lines
constexpr double kCellaMagas = 5;

constexpr const char* kFejlecSzoveg =
    "A munkáltatótól (társas vállalkozástól) származó jövedelemről, az adó és adóelőleg levonásáról a "
    "munkaviszony (tagsági viszony) megszűnésekor.";
constexpr const char* kFelhivas =
    "Felhívjuk szíves figyelmét arra, hogy amennyiben az adóév folyamán ismételten elhelyezkedik "
    "(munkaviszonyt létesít), illetve olyan új tagsági jogviszonyt létesít, amelyben személyes "
    "közreműködésére tekintettel bevételhez jut, ezt az adatlapot feltétlenül adja át új munkáltatójának, "
    "illetve a társas vállalkozásának az adóelőleg számításához. Abban az esetben, ha újabb munkaviszonyt, "
    "tagsági viszonyt nem létesít, az ezen az adatlapon szereplő adatokat kell az 1553-as számú bevallásban "
    "szerepeltetnie. Ha az adatlapot kiállító munkáltatótól származó jövedelmein kívül más adóköteles "
    "jövedelmet is szerzett, akkor az 1553-as számú bevallásban azt is szerepeltetnie kell. Amennyiben "
    "megfelelt a Megjegyzésben leírtak alapján a feltételeknek, Adónyilatkozattal is teljesítheti "
    "kötelezettségét. Egyebekben az adóévet követő év januárjában kap olyan igazolást, mely tartalmazza "
    "ezeket az adatokat is a bevallása, adónyilatkozata elkészítéséhez. A feltételek megléte esetén, "
    "kérheti a munkáltató adómegállapítását is. Amennyiben Ön az állami adóhatóság közreműködésével "
    "elkészített egyszerűsített bevallást választja, ezen adatlap alapján tudja ellenőrizni az adatokat.";
// Row 49 names the program year (annualtax/EvNevek.h).
constexpr const char* kOsztalekSor = "49. {EVBAN} felvett osztalékelőleg";
constexpr const char* kHianyosJel = "HIÁNYOS ADATLAP: nem minden tétele került rá!";

// A column of a section: its letter, the heading over the letter, left edge and width.
struct Hasab {
    char betu;
    const char* fejlec;
    double bal, szeles;
};

// The layout of one page, line under line.
class Lap {
  public:
    // elso: the number of the page's first label name ("QRLabel" + number).
    Lap(report::Band& band, std::vector<TList_AdatlapQRForm::Ertek>& ertekek, int elso)
        : band_(band), ertekek_(ertekek), w_(band.ParentReport().BandWidth()), n_(elso) {}

    double y = 0;

    report::Label* Szoveg(const std::string& s, double x, double top, double szeles, double magas = kSor) {
        return band_.AddLabel("QRLabel" + std::to_string(n_++), s, x, top, szeles, magas);
    }
    report::Label* Ertek(const std::string& mezo, double x, double top, double szeles, double magas = kSor) {
        report::Label* l = Szoveg("", x, top, szeles, magas);
        ertekek_.push_back({mezo, l});
        return l;
    }
    // The title and the incomplete mark under it.
    std::pair<report::Label*, report::Label*> Cim() {
        report::Label* c = Szoveg("", 0, 0, w_, 7);
        c->Alignment = report::Align::Center;
        c->Bold = true;
        c->FontSize = 14;
        report::Label* h = Szoveg(kHianyosJel, 0, 7.5, w_, kSor);
        h->Alignment = report::Align::Center;
        h->Bold = true;
        h->Enabled = false;
        y = 13;
        return {c, h};
    }
    // A paragraph over the band's width, a label per line.
    void Bekezdes(const std::string& s, double betu, bool felkover = false) {
        report::FontSpec f = band_.ParentReport().Font;
        f.pointSize = betu;
        f.bold = felkover;
        report::TextMetrics tm;
        const double sorMagas = tm.LineHeightMm(f);
        for (const std::string& sor : tm.Wrap(s, f, w_)) {
            report::Label* l = Szoveg(sor, 0, y, w_, sorMagas);
            l->FontSize = betu;
            l->Bold = felkover;
            y += sorMagas;
        }
        y += 1;
    }
    // A caption and its value on a line; a caption that wraps takes sorok lines.
    void Adat(const std::string& felirat, const std::string& mezo, double ertekX, int sorok = 1) {
        report::Label* f = Szoveg(felirat, 0, y, ertekX - 2, kSor * sorok);
        f->WordWrap = sorok > 1;
        Ertek(mezo, ertekX, y, w_ - ertekX);
        y += kSor * sorok;
    }
    report::Label* Alcim(const std::string& s) {
        y += 2;
        report::Label* l = Szoveg(s, 0, y, w_, 5);
        l->Bold = true;
        l->FontSize = 10;
        y += 6;
        return l;
    }
    // The framed headings of the columns: the heading over the letter.
    void Fejlec(const std::vector<Hasab>& oszlopok) {
        for (const Hasab& o : oszlopok) {
            report::Label* f = Szoveg(o.fejlec, o.bal, y, o.szeles, kSor);
            f->Alignment = report::Align::Center;
            f->Frame.top = f->Frame.left = f->Frame.right = true;
            report::Label* b = Szoveg(std::string(1, o.betu), o.bal, y + kSor, o.szeles, kSor);
            b->Alignment = report::Align::Center;
            b->Frame.bottom = b->Frame.left = b->Frame.right = true;
        }
        y += 2 * kSor + 1;
    }
    // A row of a section: its caption (up to two lines) and framed cells "S" + row + letter of the
    // columns named in betuk.
    report::Label* Sor(const std::string& felirat, const std::string& sor, const std::string& betuk,
                       const std::vector<Hasab>& oszlopok, double magas = kCellaSor) {
        report::Label* f = Szoveg(felirat, 0, y, oszlopok.front().bal - 1, magas);
        f->WordWrap = true;
        f->FontSize = 8;
        for (const Hasab& o : oszlopok)
            if (betuk.find(o.betu) != std::string::npos)
                Cella("S" + sor + o.betu, o.bal, y, o.szeles);
        y += magas;
        return f;
    }
    // A framed cell; its value right-aligned 1 mm inside the frame.
    report::Label* Cella(const std::string& mezo, double x, double top, double szeles) {
        band_.AddShape("QRShape" + std::to_string(n_++), report::ShapeKind::Rectangle, x, top, szeles,
                       kCellaMagas);
        report::Label* l = Ertek(mezo, x + 1, top, szeles - 2, kCellaMagas);
        l->Alignment = report::Align::Right;
        return l;
    }
    // A dotted signature line with the caption centred under it.
    void Alairas(const std::string& alatta, double x, double top) {
        const double szeles = 70;
        report::Label* v = Szoveg("...................................", x, top, szeles);
        v->Alignment = report::Align::Center;
        report::Label* a = Szoveg(alatta, x, top + kSor, szeles);
        a->Alignment = report::Align::Center;
    }
    double Szelesseg() const { return w_; }

  private:
    report::Band& band_;
    std::vector<TList_AdatlapQRForm::Ertek>& ertekek_;
    double w_;
    int n_;
};

} // namespace

TList_AdatlapQRForm::TList_AdatlapQRForm(engine::DataSet* adatok)
    : TListQRForm("List_AdatlapQRForm", "", adatok ? adatok : (data::DM1 ? &data::DM1->Table1 : nullptr)) {
    // The sheet has no page header of the lists.
    QRBand1->Enabled = false;
    QRBand2->Height = kLap1Magas;
    QRBand2->ForceNewPage = true;
    QRBand2->AfterPrint = [this](report::Band&, bool) { Adatok->Next(); };

    {
        Lap l(*QRBand2, ertekek_[0], 100);
        std::tie(Cimek[0], Hianyos[0]) = l.Cim();
        l.Bekezdes(kFejlecSzoveg, 9, true);
        l.Bekezdes(kFelhivas, 8);
        l.y += 4;
        constexpr double x = 100;
        l.Adat("A munkáltató (kifizető) neve:", "CEGNEV", x);
        l.Adat("Címe:", "CEGCIM", x);
        l.Adat("Adószáma:", "CEGADOSZ", x);
        l.y += 2;
        {
            // The title before the name; the name moves up to the title's place when there is none.
            l.Szoveg("A dolgozó (tag) neve: ", 0, l.y, x - 2);
            Titulus = l.Ertek("DOLGTITULUS", x, l.y, 14);
            Nev = l.Ertek("DOLGNEV", x, l.y, l.Szelesseg() - x - 15);
            l.y += kSor;
        }
        l.Adat("Törzsszáma:", "DOLGKOD", x);
        l.Adat("Adóazonosító jele:", "DOLGADOAZON", x);
        l.Adat("Nyugdíjas törzsszáma:", "DOLGNYUGTORZSSZ", x);
        l.Adat("Születési ideje:", "DOLGSZULDAT", x);
        l.Adat("Születési helye:", "DOLGSZULHELY", x);
        l.Adat("Címe: ", "DOLGCIM", x);
        l.Adat("A munkaviszony (tagsági viszony) megszűnésének időpontja:", "DOLGKILEPDAT", x);
        l.Adat("Magánnyugdíjpénztári tagság esetén, pénztár azonosítója:", "MNYP", x);
        l.Adat("Korábbi munkáltatótól (vállalkozástól, társaságtól), más kifizetőtől származó jövedelem is "
               "szerepel az adatlapon:",
               "S0", x, 2);

        l.Alcim("I. Az összevont adóalapba tartozó jövedelmek");
        const std::vector<Hasab> o = {{'a', "", 100, 12},
                                      {'b', "Bevétel", 112, 26},
                                      {'c', "Elsz. költ.", 138, 26},
                                      {'d', "Adóel. alap.", 164, 26}};
        l.Fejlec(o);
        // clang-format off
        l.Sor("1. Munkaviszonyból származó bérjövedelem érdekképviseleti tagdíj nélkül", "1", "d", o);
        l.Sor("2. Munkaviszonnyal kapcsolatos költségtérítés", "2", "abcd", o);
        l.Sor("3. Külszolgálatért kapott jövedelem", "3", "abcd", o);
        l.Sor("4. Más bérjövedelem", "4", "d", o);
        l.Sor("5. Más nem önálló tevékenységből származó jövedelem ", "5", "d", o);
        l.Sor("6. Nem önálló tevékenységgel kapcsolatos költségtérítés", "6", "abcd", o);
        l.Sor("7. Önálló tevékenységből származó jövedelem", "7", "abcd", o);
        l.Sor("13. Egyéb jogcímen kapott jövedelem", "13", "bcd", o);
        l.Sor("15. Kettős adózást kizáró egyezmény szerint külföldön adóköteles", "15", "bcd", o);
        l.Sor("16. Kettős adózást kizáró egyezmény hiányában külföldön is adózott", "16", "bcd", o);
        l.Sor("17. Az összevont adóalapba tartozó jövedelmek összege (1-16 sor d oszlopa)", "17", "d", o);
        l.Sor("55. Levont adóelőleg összege", "55", "d", o);
        // clang-format on
    }

    // Pages II and III: a band of their own on a new page, opened by the title and the two numbers.
    const auto kovetoLap = [this](const char* nev, int i, int elso) {
        report::SubDetailBand* band = QuickRep1.AddSubDetail(nev, kLap23Magas);
        band->ForceNewPage = true;
        band->BeforePrint = [this, i](report::Band&, bool&) { Kitolt(ertekek_[i], i); };
        Lap l(*band, ertekek_[i], elso);
        std::tie(Cimek[i], Hianyos[i]) = l.Cim();
        l.Adat("Munkáltató adószáma:", "CEGADOSZ", 50);
        l.Adat("Dolgozó adóazonosító jele:", "DOLGADOAZON", 50);
        return std::pair{band, l};
    };
    {
        auto [band, l] = kovetoLap("QRSubDetail1", 1, 300);
        QRSubDetail1 = band;
        l.Alcim("II. Elkülönülten adózó jövedelmek");
        const std::vector<Hasab> o = {{'a', "", 85, 21},
                                      {'b', "Bruttó", 106, 21},
                                      {'c', "Adóalap", 127, 21},
                                      {'d', "Szám.adó", 148, 21},
                                      {'e', "Levont adó", 169, 21}};
        l.Fejlec(o);
        l.Sor("165. Árfolyamnyereségből származó jövedelem és adója", "165", "bcde", o);
        l.Sor("167. Osztalék címén megszerzett jövedelem és adója", "167", "bcde", o);
        l.Sor("168. Privatizációs lízing jövedelme és adója", "168", "bcde", o);
        l.Sor("173. Vállalkozásból kivont jövedelem és adója", "173", "bcde", o);
        l.Sor("175. Egyéb forrásadós jövedelmek és adója", "175", "abcde", o);
        l.Sor("176. A külön adózó jövedelmek és adójuk", "176", "bcde", o);
        l.Sor("57. Levont (forrás)adó összege", "57", "e", o);

        l.Alcim("III.  Egyéb adatok");
        const std::vector<Hasab> e = {{'a', "", 130, 30}, {'b', "", 160, 30}};
        l.Fejlec(e);
        // clang-format off
        l.Sor("610. Az adóelőleg megállapításánál figyelembe vett családi kedvezmény összege", "610", "ab", e);
        l.Sor("611. Az adóelőleg megállapításánál figyelembe vett első házasok kedvezményének összege", "611", "ab", e);
        l.Sor("612. Ingatlan bérbeadásból származó jövedelem", "612", "b", e);
        l.Sor("43. Súlyos fogyatékosság miatt levont összeg", "43", "b", e, kCellaMagas + 1);
        // clang-format on
        for (const auto& [felirat, mezo] :
             {std::pair{"Fogyatékosság kezdete:", "S43A"}, std::pair{"Fogyatékosság vége:", "S43C"}}) {
            l.Szoveg(felirat, 80, l.y, 49)->Alignment = report::Align::Right;
            l.Cella(mezo, 130, l.y, 30);
            l.y += kCellaMagas + 1;
        }
        l.y += 1;
        l.Sor("48. Az 1. sor összegének megállapításakor levont munkavállalói érdekképviseleti tagdíj", "48",
              "b", e);
        Osztalekeloleg = l.Sor(kOsztalekSor, "49", "b", e, kCellaMagas + 1);
        l.Szoveg("a levont 16%-os adó összege", 80, l.y, 49)->Alignment = report::Align::Right;
        l.Cella("S49A", 130, l.y, 30);
        l.y += kCellaMagas + 2;
        l.Sor("50. A kettős adózást kizáró egyezmény szerint belföldön az adó alól mentesített jövedelem",
              "50", "b", e);
    }

    {
        auto [band, l] = kovetoLap("QRSubDetail2", 2, 500);
        QRSubDetail2 = band;
        l.Alcim("IV. Családi járulékkedvezménnyel kapcsolatos tájékoztatás");
        const std::vector<Hasab> o = {{'A', "Alap", 40, 37.5},
                                      {'B', "Számított", 77.5, 37.5},
                                      {'C', "Érv.", 115, 37.5},
                                      {'D', "Levont", 152.5, 37.5}};
        for (const Hasab& h : o) {
            report::Label* f = l.Szoveg(h.fejlec, h.bal, l.y, h.szeles, kCellaMagas);
            f->Alignment = report::Align::Center;
            f->Frame.All();
        }
        l.y += kCellaMagas + 1;
        static const char* const kHonapok[] = {"1. Január",     "2. Február",  "3. Március",   "4. Április",
                                               "5. Május",      "6. Június",   "7. Július",    "8. Augusztus",
                                               "9. Szeptember", "10. Október", "11. November", "12. December",
                                               "13. Összesen"};
        for (int i = 0; i < 13; ++i)
            l.Sor(kHonapok[i], std::to_string(901 + i), "ABCD", o, kCellaMagas + 1);
        l.y += 4;
        constexpr double kDoboz = 50;
        QRSubDetail2->AddShape("QRShape1", report::ShapeKind::Rectangle, 0, l.y, l.Szelesseg(), kDoboz);
        l.Szoveg("Feljegyzések:", 2, l.y + 1, 60);
        l.y += kDoboz + 8;
        l.Szoveg("Az adatlapot átvettem :", 0, l.y, 60);
        l.y += kSor + 4;
        Kelt = l.Szoveg("", 0, l.y, 90);
        l.y += kSor + 8;
        l.Szoveg("P.H.", 30, l.y, 20);
        l.y += kSor + 4;
        l.Alairas("A munkáltató aláírása", 0, l.y);
        l.Alairas("A dolgozó aláírása", l.Szelesseg() - 70, l.y);
    }
}

void TList_AdatlapQRForm::Kitolt(const std::vector<Ertek>& ertekek, int lap) {
    for (const Ertek& e : ertekek) {
        const engine::Field& f = Adatok->FieldByName(e.mezo);
        e.label->Caption = f.IsNull()                                ? std::string()
                           : f.DataType() == engine::FieldType::Date ? common::FormatDate(f.AsDate())
                                                                     : common::Trim(f.AsString());
    }
    Hianyos[lap]->Enabled = Adatok->FieldByName(kAdatlapHianyos).AsString() == "I";
    if (lap == 0)
        Nev->Left = Titulus->Left + (Titulus->Caption.empty() ? 0 : 15);
}

void TList_AdatlapQRForm::QuickRep1BeforePrint() {
    TListQRForm::QuickRep1BeforePrint();
    const std::string ev = std::to_string(common::GetProgramAdatok().TargyEv);
    QRBand2->Height = kLap1Magas;
    QRSubDetail1->Height = kLap23Magas;
    QRSubDetail2->Height = kLap23Magas;
    Cimek[0]->Caption = "Adatlap " + ev;
    Cimek[1]->Caption = "Adatlap " + ev + " II.";
    Cimek[2]->Caption = "Adatlap " + ev + " III.";
    Kelt->Caption = ev + ". ............hó ......nap";
    Osztalekeloleg->Caption = EvekBeirva(kOsztalekSor, common::GetProgramAdatok().TargyEv);
}

void TList_AdatlapQRForm::QRBand2BeforePrint() {
    Kitolt(ertekek_[0], 0);
}

} // namespace annualtax
