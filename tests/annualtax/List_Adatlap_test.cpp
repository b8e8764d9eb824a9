// "Eseti listák/Adatlap" over the sample company: the window's range and buttons, the refresh of the
// data-sheet placement (by hand and on opening), one employee's three pages read back line by line,
// the incomplete mark of a sheet with an item left out, an empty range, and the pages saved as a PDF
// to look at.
#include "../documents/Lapok.h"
#include "../support/MintaCegAblak.h"

#include "annualtax/windows/List_Adatlap.h"
#include "annualtax/windows/List_AdatlapQR.h"
#include "common/ProgramAdatok.h"
#include "common/Szoveg.h"
#include "data/TableDefs.h"

namespace {

using namespace testsupport::minta;
using annualtax::TList_AdatlapForm;

// A page's printed lines, the frames and rules left out.
std::vector<std::string> Szovegek(const report::Page& p) {
    std::vector<std::string> out;
    for (const std::string& sor : documentstest::Sorok(p)) {
        std::vector<std::string> darabok;
        size_t i = 0;
        while (i <= sor.size()) {
            const size_t j = std::min(sor.find(" | ", i), sor.size());
            const std::string d = sor.substr(i, j - i);
            if (d != "____")
                darabok.push_back(d);
            i = j + 3;
        }
        if (!darabok.empty())
            out.push_back(common::Join(darabok, " | "));
    }
    return out;
}

class List_AdatlapTest : public testsupport::MintaCegTest {
  protected:
    std::string Jc(const std::string& kod, const std::string& mezo) {
        engine::Statement st(*db_, "SELECT " + mezo + " FROM Jogcim_001 WHERE JC_KOD = :k");
        st.Bind(":k", engine::Value(kod));
        return st.Step() ? st.Column(0).AsString() : std::string("<nincs>");
    }
    std::vector<report::Page> Egy(TList_AdatlapForm& w, const std::string& id) {
        w.MaskEdit5->SetValue(id);
        w.MaskEdit6->SetValue(id);
        return Futtat(w.BitBtn1);
    }
};

// Gábor's sheet, three pages read back line by line (frames left out). By hand: 300 000 a month for
// three months is 1D 900 000 (and 17D); the advance 16 % of (300 000 - 125 000) is 28 000 a month, 55D
// 84 000; the family allowance 3 x 125 000 = 375 000 with no contribution allowance used (610A "1");
// each month's contributions due 10 % + 4 % + 3 % of 300 000 = 51 000, all withheld. The pages are
// saved as a PDF to look at, and the window as a picture.
TEST_F(List_AdatlapTest, OneEmployeesSheetIsThreePagesOfTheWorkTablesCells) {
    auto w = Nyit<TList_AdatlapForm>();
    w->grab().save(QString(PELONAR_ANNUALTAX_SHOTS) + "/List_AdatlapForm.png");
    const std::vector<report::Page> lapok = Egy(*w, kGabor);
    ASSERT_EQ(lapok.size(), 3u);
    const std::vector<std::vector<std::string>> vart = {
        {
            "Adatlap 2015",
            "A munkáltatótól (társas vállalkozástól) származó jövedelemről, az adó és adóelőleg levonásáról "
            "a munkaviszony (tagsági",
            "viszony) megszűnésekor.",
            "Felhívjuk szíves figyelmét arra, hogy amennyiben az adóév folyamán ismételten elhelyezkedik "
            "(munkaviszonyt létesít), illetve olyan új tagsági",
            "jogviszonyt létesít, amelyben személyes közreműködésére tekintettel bevételhez jut, ezt az "
            "adatlapot feltétlenül adja át új munkáltatójának, illetve a",
            "társas vállalkozásának az adóelőleg számításához. Abban az esetben, ha újabb munkaviszonyt, "
            "tagsági viszonyt nem létesít, az ezen az adatlapon",
            "szereplő adatokat kell az 1553-as számú bevallásban szerepeltetnie. Ha az adatlapot kiállító "
            "munkáltatótól származó jövedelmein kívül más adóköteles",
            "jövedelmet is szerzett, akkor az 1553-as számú bevallásban azt is szerepeltetnie kell. "
            "Amennyiben megfelelt a Megjegyzésben leírtak alapján a",
            "feltételeknek, Adónyilatkozattal is teljesítheti kötelezettségét. Egyebekben az adóévet követő "
            "év januárjában kap olyan igazolást, mely tartalmazza",
            "ezeket az adatokat is a bevallása, adónyilatkozata elkészítéséhez. A feltételek megléte esetén, "
            "kérheti a munkáltató adómegállapítását is. Amennyiben",
            "Ön az állami adóhatóság közreműködésével elkészített egyszerűsített bevallást választja, ezen "
            "adatlap alapján tudja ellenőrizni az adatokat.",
            "A munkáltató (kifizető) neve: | Minta Kft.",
            "Címe: | 6720 Szeged Fő utca 1",
            "Adószáma: | 12345676213",
            "A dolgozó (tag) neve:  | Gyermekes Gábor",
            "Törzsszáma: | 10000000001",
            "Adóazonosító jele: | 8414090109",
            "Nyugdíjas törzsszáma:",
            "Születési ideje: | 1980.05.17",
            "Születési helye: | Szeged",
            "Címe:  | 6720 Szeged Kárász utca 5",
            "A munkaviszony (tagsági viszony) megszűnésének időpontja:",
            "Magánnyugdíjpénztári tagság esetén, pénztár azonosítója:",
            "Korábbi munkáltatótól (vállalkozástól, társaságtól), más kifizetőtől | N",
            "származó jövedelem is szerepel az adatlapon:",
            "I. Az összevont adóalapba tartozó jövedelmek",
            "Bevétel | Elsz. költ. | Adóel. alap.",
            "a | b | c | d",
            "1. Munkaviszonyból származó bérjövedelem érdekképviseleti tagdíj nélkül | 900000",
            "2. Munkaviszonnyal kapcsolatos költségtérítés | 0 | 0 | 0",
            "3. Külszolgálatért kapott jövedelem | 0 | 0 | 0",
            "4. Más bérjövedelem | 0",
            "5. Más nem önálló tevékenységből származó jövedelem  | 0",
            "6. Nem önálló tevékenységgel kapcsolatos költségtérítés | 0 | 0 | 0",
            "7. Önálló tevékenységből származó jövedelem | 0 | 0 | 0",
            "13. Egyéb jogcímen kapott jövedelem | 0 | 0 | 0",
            "15. Kettős adózást kizáró egyezmény szerint külföldön adóköteles | 0 | 0 | 0",
            "16. Kettős adózást kizáró egyezmény hiányában külföldön is adózott | 0 | 0 | 0",
            "17. Az összevont adóalapba tartozó jövedelmek összege (1-16 sor d oszlopa) | 900000",
            "55. Levont adóelőleg összege | 84000",
        },
        {
            "Adatlap 2015 II.",
            "Munkáltató adószáma: | 12345676213",
            "Dolgozó adóazonosító jele: | 8414090109",
            "II. Elkülönülten adózó jövedelmek",
            "Bruttó | Adóalap | Szám.adó | Levont adó",
            "a | b | c | d | e",
            "165. Árfolyamnyereségből származó jövedelem és adója | 0 | 0 | 0 | 0",
            "167. Osztalék címén megszerzett jövedelem és adója | 0 | 0 | 0 | 0",
            "168. Privatizációs lízing jövedelme és adója | 0 | 0 | 0 | 0",
            "173. Vállalkozásból kivont jövedelem és adója | 0 | 0 | 0 | 0",
            "175. Egyéb forrásadós jövedelmek és adója | 0 | 0 | 0 | 0",
            "176. A külön adózó jövedelmek és adójuk | 0 | 0 | 0 | 0",
            "57. Levont (forrás)adó összege | 0",
            "III.  Egyéb adatok",
            "a | b",
            "610. Az adóelőleg megállapításánál figyelembe vett családi kedvezmény összege | 1 | 375000",
            "611. Az adóelőleg megállapításánál figyelembe vett első házasok kedvezményének összege | 0",
            "612. Ingatlan bérbeadásból származó jövedelem | 0",
            "43. Súlyos fogyatékosság miatt levont összeg | 0",
            "Fogyatékosság kezdete:",
            "Fogyatékosság vége:",
            "48. Az 1. sor összegének megállapításakor levont munkavállalói érdekképviseleti tagdíj | 0",
            "49. 2015-ben felvett osztalékelőleg | 0",
            "a levont 16%-os adó összege | 0",
            "50. A kettős adózást kizáró egyezmény szerint belföldön az adó alól mentesített jövedelem | 0",
        },
        {
            "Adatlap 2015 III.",
            "Munkáltató adószáma: | 12345676213",
            "Dolgozó adóazonosító jele: | 8414090109",
            "IV. Családi járulékkedvezménnyel kapcsolatos tájékoztatás",
            "Alap | Számított | Érv. | Levont",
            "1. Január | 300000 | 51000 | 0 | 51000",
            "2. Február | 300000 | 51000 | 0 | 51000",
            "3. Március | 300000 | 51000 | 0 | 51000",
            "4. Április | 0 | 0 | 0 | 0",
            "5. Május | 0 | 0 | 0 | 0",
            "6. Június | 0 | 0 | 0 | 0",
            "7. Július | 0 | 0 | 0 | 0",
            "8. Augusztus | 0 | 0 | 0 | 0",
            "9. Szeptember | 0 | 0 | 0 | 0",
            "10. Október | 0 | 0 | 0 | 0",
            "11. November | 0 | 0 | 0 | 0",
            "12. December | 0 | 0 | 0 | 0",
            "13. Összesen | 900000 | 153000 | 0 | 153000",
            "Feljegyzések:",
            "Az adatlapot átvettem :",
            "2015. ............hó ......nap",
            "P.H.",
            "................................... | ...................................",
            "A munkáltató aláírása | A dolgozó aláírása",
        },
    };
    for (size_t i = 0; i < lapok.size(); ++i) {
        EXPECT_EQ(Szovegek(lapok[i]), vart[i]) << "page " << i + 1;
        EXPECT_EQ(documentstest::Utkozesek(lapok[i]), std::vector<std::string>{}) << "page " << i + 1;
    }
    EXPECT_FALSE(lapok[0].HasText("HIÁNYOS ADATLAP: nem minden tétele került rá!"));
    EXPECT_TRUE(documentstest::Ment(lapok, PELONAR_ANNUALTAX_SHOTS, "List_AdatlapQRForm"));
}

// The sheet names the program year: its pages' titles and row 49's dividend advance, with the year's
// suffix as Hungarian writes it ("2016-ban").
TEST_F(List_AdatlapTest, TheSheetNamesTheProgramYear) {
    const common::ProgramAdatok eredeti = common::GetProgramAdatok();
    common::ProgramAdatok p = eredeti;
    p.TargyEv = 2016;
    common::SetProgramAdatok(p);
    auto w = Nyit<TList_AdatlapForm>();
    const std::vector<report::Page> lapok = Egy(*w, kGabor);
    common::SetProgramAdatok(eredeti);
    ASSERT_EQ(lapok.size(), 3u);
    const std::vector<std::string> l2 = Szovegek(lapok[1]);
    EXPECT_EQ(Szovegek(lapok[0]).at(0), "Adatlap 2016");
    EXPECT_EQ(l2.at(0), "Adatlap 2016 II.");
    EXPECT_NE(std::find(l2.begin(), l2.end(), "49. 2016-ban felvett osztalékelőleg | 0"), l2.end());
    EXPECT_EQ(Szovegek(lapok[2]).at(0), "Adatlap 2016 III.");
}

// The window as the clerk meets it: the range defaults to the payroll's first and last employee, an
// unknown number is refused, "Lekérdezés" runs only with both numbers; a range with no payroll items
// prints an empty report.
TEST_F(List_AdatlapTest, TheRangeDefaultsToThePayrollAndARangeWithoutItemsPrintsAnEmptyReport) {
    auto w = Nyit<TList_AdatlapForm>();
    EXPECT_EQ(w->windowTitle(), "Eseti listák/Adatlap");
    EXPECT_EQ(w->MaskEdit5->Value(), kGabor);
    EXPECT_EQ(w->MaskEdit6->Value(), kPal);
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled());
    EXPECT_EQ(w->BitBtn3->text(), "Jogcímek aktualizálása");
    EXPECT_TRUE(dialogs_->shown.empty()) << "the shipped placement needs no refresh";

    w->MaskEdit6->setFocus();
    w->MaskEdit6->selectAll();
    QTest::keyClicks(w->MaskEdit6, "99");
    QTest::keyClick(w->MaskEdit6, Qt::Key_Tab);
    EXPECT_EQ(LastMessage(), "A(z) \"Dolgozó -ig\" mező: Ilyen törzsszám nem létezik!");
    EXPECT_EQ(common::Trim(w->MaskEdit6->Value()), "99");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled()) << "the refresh needs no range";
    // F2 picks the employee.
    pickAnswer = kNora;
    w->MaskEdit6->setFocus();
    QTest::keyClick(w->MaskEdit6, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].mezo, &forms::kDolgozo);
    EXPECT_EQ(w->MaskEdit6->Value(), kNora);
    EXPECT_TRUE(w->BitBtn1->isEnabled());

    // Nobody between Gábor and Nóra: the report is empty.
    db_->Exec("DELETE FROM Szamfejt_001 WHERE SF_DGTORZSSZAM IN (?, ?)",
              {engine::Value(kGabor), engine::Value(kNora)});
    const std::vector<report::Page> lapok = Egy(*w, kGabor);
    ASSERT_EQ(lapok.size(), 1u);
    EXPECT_TRUE(lapok[0].texts.empty());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled());
    EXPECT_FALSE(db_->TableExists("temp.List_Adatlap")) << "the work table goes with the run";
}

TEST_F(List_AdatlapTest, AnEmptyPayrollLeavesBothNumbersBlank) {
    db_->Exec("DELETE FROM Szamfejt_001");
    auto w = Nyit<TList_AdatlapForm>();
    EXPECT_EQ(common::Trim(w->MaskEdit5->Value()), "");
    EXPECT_EQ(common::Trim(w->MaskEdit6->Value()), "");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
}

// A company whose code "100" has no data-sheet row gets the placement when the window opens; one
// without the code "100" does not. The button does the same by hand, and says when the standard
// table is missing.
TEST_F(List_AdatlapTest, TheRefreshRunsOnOpeningWhenCode100HasNoRowAndByHand) {
    db_->Exec("UPDATE Jogcim_001 SET JC_ADATLSOR = NULL, JC_ADATLOSZL = NULL WHERE JC_KOD IN ('100', '320')");
    db_->Exec("INSERT INTO Jogcim_001 (JC_KOD, JC_NEV) VALUES ('850', 'Saját korábbi')");
    {
        auto w = Nyit<TList_AdatlapForm>();
        EXPECT_EQ(Messages(), std::vector<std::string>{"A jogcímek aktualizálása megtörtént"});
        EXPECT_EQ(dialogs_->shown.back().request.caption, "Üzenet");
        EXPECT_EQ(Jc("100", "JC_ADATLSOR"), "1");
        EXPECT_EQ(Jc("320", "JC_ADATLSOR"), "55");
        EXPECT_EQ(Jc("850", "JC_KOD"), "<nincs>");
        EXPECT_EQ(w->BitBtn3->text(), "Jogcímek aktualizálása");
        EXPECT_TRUE(w->BitBtn3->isEnabled());

        db_->Exec("UPDATE Jogcim_001 SET JC_ADATLOSZL = NULL WHERE JC_KOD = '280'");
        QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
        EXPECT_EQ(Jc("280", "JC_ADATLOSZL"), "B");
        EXPECT_EQ(Messages().size(), 2u);

        db_->DropTable(data::kJogcimMintaTabla);
        QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
        EXPECT_EQ(LastMessage(),
                  "HIBA! A \"JC2015\" adatállomány nem elérhető! A jogcímek aktualizálása nem történt meg!");
        EXPECT_TRUE(w->BitBtn3->isEnabled());
    }
    dialogs_->shown.clear();
    db_->Exec("DELETE FROM Jogcim_001 WHERE JC_KOD = '100'");
    auto w = Nyit<TList_AdatlapForm>();
    EXPECT_TRUE(dialogs_->shown.empty());
}

// An item that cannot be placed (here Kornél's SZÉP card 273 pointed at a cell the sheet lacks): one
// message names it, and each of the three pages of his sheet carries the mark; Emese's sheet does
// not.
TEST_F(List_AdatlapTest, AnItemLeftOutIsReportedAndItsSheetIsMarkedIncomplete) {
    db_->Exec("UPDATE Jogcim_001 SET JC_ADATLSOR = 99, JC_ADATLOSZL = 'Z' WHERE JC_KOD = '273'");
    auto w = Nyit<TList_AdatlapForm>();
    w->MaskEdit5->SetValue(kEmese);
    w->MaskEdit6->SetValue(kKornel);
    const std::vector<report::Page> lapok = Futtat(w->BitBtn1);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{
                  "Az alábbi tételek nem kerültek az adatlapra, az adatlap hiányos:\n" +
                  std::string(kKornel) +
                  " Kafetériás Kornél: 273 jogcím, S99Z: nincs ilyen mező az adatlapon (3 tétel)"});
    ASSERT_EQ(lapok.size(), 6u);
    const std::string jel = "HIÁNYOS ADATLAP: nem minden tétele került rá!";
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(lapok[i].HasText(jel)) << i;
        EXPECT_TRUE(lapok[3 + i].HasText(jel)) << i;
    }
    EXPECT_TRUE(lapok[3].HasText("Kafetériás Kornél"));
}

} // namespace
