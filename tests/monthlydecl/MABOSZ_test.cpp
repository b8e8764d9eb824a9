// The employer sheet editor ("08A módosítás") over the sample company: a header saved with its five
// sheets, Enter from tab to tab, a save refused half-way that leaves no header without sheets nor
// sheets without a header, the tabs moving together, and the delete of a header with its sheets.
#include "SzerkesztoFixture.h"

#include "data/DataModule1.h"
#include "forms/KivalasztSQL.h"
#include "monthlydecl/windows/MABOSZ.h"
#include "ui/DBControls.h"
#include "ui/DBGrid.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <string>
#include <vector>

namespace {

using common::MsgButton;
using monthlydecl::TMABOSZForm;
using monthlydecltest::Tabla;
using monthlydecltest::Value;

// The five sheet tables of one employer header. Fej writes a row into each of them, and the tests
// find a header's sheets by HONAP and JELLEG alone.
const char* const kSheets[] = {"MABOSZ01", "MABOSZ01b", "MABOSZ02", "MABOSZ02b", "MABOSZ02c"};

class MABOSZTest : public monthlydecltest::SzerkesztoTest {
  protected:
    // An employer header with its five sheets; S70C holds the given amount.
    void Fej(int honap, const std::string& jelleg, int s70c) {
        // The header gets a fixed January period. The sheet rows get only HONAP and JELLEG, which
        // is all the later checks use to match them to their header.
        db_->Exec("INSERT INTO " + Tabla("MABOSZ") +
                      " (HONAP, JELLEG, TOL, IG) VALUES (?, ?, '2015-01-01', '2015-01-31')",
                  {Value(int64_t{honap}), Value(jelleg)});
        for (const char* t : kSheets)
            db_->Exec("INSERT INTO " + Tabla(t) + " (HONAP, JELLEG) VALUES (?, ?)",
                      {Value(int64_t{honap}), Value(jelleg)});
        // MABOSZ02 is the third entry of kSheets and shows on tab 3, since tab 0 is the header.
        // The tests therefore read this amount back through Vezerlo(w, 3, "S70C").
        db_->Exec("UPDATE " + Tabla("MABOSZ02") + " SET S70C = ? WHERE HONAP = ? AND JELLEG = ?",
                  {Value(int64_t{s70c}), Value(int64_t{honap}), Value(jelleg)});
    }
    // The tab number indexes Oldalak, one entry per tab of PageControl1 with the header at 0. The
    // control is found by field name among that entry's registered controls.
    QWidget* Vezerlo(TMABOSZForm& w, int tab, const char* mezo) {
        return w.Oldalak[static_cast<size_t>(tab)].vezerlok.Vezerlo(mezo);
    }
    // A new header's keys typed: month, period, kind.
    void Kulcs(TMABOSZForm& w, const char* honap, const char* jelleg) {
        // Insert must put the window in Hozzaadas with focus on the month. The ASSERTs end the
        // test here, since otherwise the typing below would land elsewhere.
        QTest::keyClick(&w, Qt::Key_Insert);
        ASSERT_EQ(w.Allapot, forms::AblakAllapot::Hozzaadas);
        ASSERT_EQ(Focus(), w.HonapEdit);
        Ir(w.HonapEdit, honap);
        Ir(w.TolEdit, "20150301");
        Ir(w.IgEdit, "20150331");
        // The kind combo takes focus before its text is set, so that a following Enter or Tovabb
        // acts on the combo.
        w.JellegCombo->setFocus();
        w.JellegCombo->setCurrentText(jelleg);
    }
};

TEST_F(MABOSZTest, AHeaderIsSavedWithItsFiveSheetsAndEnterWalksTheTabs) {
    // Company 001 gets CG_KIVA 'I' and a phone number so the new header can be checked against
    // them. The 'I' shows in the header's KIVA as "X".
    db_->Exec("UPDATE Cegek SET CG_KIVA = 'I', CG_TEL = '62/123456' WHERE CG_KOD = '001'");
    auto w = Nyit<TMABOSZForm>();
    Kulcs(*w, "3", "O");
    // Filled from the company.
    engine::Table& fej = data::DM1->TableMABOSZ;
    // These company fields are filled as soon as the keys are typed, before any save.
    EXPECT_EQ(fej.FieldByName("CEGNEV").AsString(), "Minta Kft.");
    EXPECT_EQ(fej.FieldByName("CEGADOSZAM").AsString(), "12345676213");
    EXPECT_EQ(fej.FieldByName("CEGVAROS").AsString(), "Szeged");
    EXPECT_EQ(fej.FieldByName("CEGUGYINTTEL").AsString(), "62/123456");
    EXPECT_EQ(fej.FieldByName("KIVA").AsString(), "X");

    // Enter in the kind, then in each tab's last field: the next tab at its first field.
    QTest::keyClick(w->JellegCombo, Qt::Key_Return);
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    EXPECT_EQ(Focus(), Vezerlo(*w, 0, "VONALKOD"));
    // Each pair names the last field of tab i and the first field of tab i+1. For example, at i =
    // 2, Enter in S42D on tab 2 must land on S70C on tab 3.
    const std::pair<const char*, const char*> lepesek[] = {
        {"ADOTANADOIGSZ", "S1C"}, {"S21C", "S30A"}, {"S42D", "S70C"}, {"S92C", "S93C"}, {"S123E", "S124C"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(lepesek[i].first);
        Vezerlo(*w, i, lepesek[i].first)->setFocus();
        QTest::keyClick(Focus(), Qt::Key_Return);
        EXPECT_EQ(w->PageControl1->currentIndex(), i + 1);
        EXPECT_EQ(Focus(), Vezerlo(*w, i + 1, lepesek[i].second));
    }
    // On the last sheet tab, Enter in S143C goes to the save button BitBtn11 rather than to
    // another tab.
    Ir(Vezerlo(*w, 3, "S70C"), "4500");
    Vezerlo(*w, 5, "S143C")->setFocus();
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(Focus(), w->BitBtn11);

    // The Yes is queued before the click that raises the save's confirmation.
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    // Back in Bongeszes means the save was accepted. LastMessage is printed to show why when it
    // was not.
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes) << LastMessage();
    // The stored period is the March one typed in Kulcs, not the January period that Fej writes.
    EXPECT_EQ(Darab("MABOSZ", "HONAP = 3 AND JELLEG = 'O' AND TOL = '2015-03-01' AND IG = '2015-03-31'"), 1);
    for (const char* t : kSheets)
        EXPECT_EQ(Darab(t, "HONAP = 3 AND JELLEG = 'O'"), 1) << t;
    EXPECT_EQ(Darab("MABOSZ02", "S70C = 4500"), 1);
    // The sheets show under their header.
    EXPECT_EQ(data::DM1->TableMABOSZ02.RecordCount(), 1);
    EXPECT_EQ(qobject_cast<ui::DBEdit*>(Vezerlo(*w, 3, "S70C"))->text().trimmed(), "4500");
}

TEST_F(MABOSZTest, AMonthOutOfTheYearIsRefusedAndACancelTakesBackAllSixRows) {
    // A seeded January header gives the cancel a current record to return to.
    Fej(1, "E", 100);
    auto w = Nyit<TMABOSZForm>();
    QTest::keyClick(w.get(), Qt::Key_Insert);
    // Month 13 is refused when the field is left, and focus stays on the month.
    Ir(w->HonapEdit, "13");
    Tovabb();
    EXPECT_EQ(LastMessage(), "Ilyen hónap nem létezik!");
    EXPECT_EQ(Focus(), w->HonapEdit);
    // Escape cancels the insert. All six tables must then be in Browse, each with its one seeded
    // row in memory and in the database, and tab 3 must still show the seeded 100.
    QTest::keyClick(Focus(), Qt::Key_Escape);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    for (const char* t : {"MABOSZ", "MABOSZ01", "MABOSZ01b", "MABOSZ02", "MABOSZ02b", "MABOSZ02c"}) {
        engine::Table* tabla = data::DM1->FindTable(std::string("Table") + t);
        EXPECT_EQ(tabla->State(), engine::DataSetState::Browse) << t;
        EXPECT_EQ(tabla->RecordCount(), 1) << t;
        EXPECT_EQ(Darab(t), 1) << t;
    }
    EXPECT_EQ(qobject_cast<ui::DBEdit*>(Vezerlo(*w, 3, "S70C"))->text().trimmed(), "100");
}

TEST_F(MABOSZTest, ARefusedSaveLeavesNeitherAHeaderWithoutSheetsNorSheetsWithoutAHeader) {
    // A sheet row of May left behind without its header: the save of a May header stops on it.
    db_->Exec("INSERT INTO " + Tabla("MABOSZ02b") + " (HONAP, JELLEG, S93C) VALUES (5, 'E', 77)");
    auto w = Nyit<TMABOSZForm>();
    Kulcs(*w, "5", "E");
    Ir(Vezerlo(*w, 1, "S1C"), "1000");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Ez a rekord már szerepel a nyilvántartásban!");
    // The refused save leaves the window in Hozzaadas with the typed values still in place.
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Hozzaadas);
    EXPECT_EQ(Darab("MABOSZ"), 0);
    for (const char* t : {"MABOSZ01", "MABOSZ01b", "MABOSZ02", "MABOSZ02c"})
        EXPECT_EQ(Darab(t), 0) << t;
    EXPECT_EQ(Darab("MABOSZ02b"), 1);
    // What was typed is still there; the clerk may cancel.
    EXPECT_EQ(w->HonapEdit->text().trimmed(), "5");
    EXPECT_EQ(qobject_cast<ui::DBEdit*>(Vezerlo(*w, 1, "S1C"))->text().trimmed(), "1000");

    // Once the stray row is gone, the same save goes through.
    db_->Exec("DELETE FROM " + Tabla("MABOSZ02b"));
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes) << LastMessage();
    EXPECT_EQ(Darab("MABOSZ", "HONAP = 5"), 1);
    for (const char* t : kSheets)
        EXPECT_EQ(Darab(t, "HONAP = 5 AND JELLEG = 'E'"), 1) << t;
    EXPECT_EQ(Darab("MABOSZ01", "S1C = 1000"), 1);
}

TEST_F(MABOSZTest, EveryTabMovesThroughTheHeadersAndADeleteTakesTheWholeHeader) {
    // With two headers seeded, the window opens on the later one: HONAP 2, whose S70C is 200.
    Fej(1, "E", 100);
    Fej(2, "E", 200);
    auto w = Nyit<TMABOSZForm>();
    auto s70c = [&] { return qobject_cast<ui::DBEdit*>(Vezerlo(*w, 3, "S70C"))->text().trimmed(); };
    EXPECT_EQ(s70c(), "200");            // the latest header is current
    w->PageControl1->setCurrentIndex(3); // "1508-02-01"
    // Home and keypad plus move between headers even while a sheet tab is shown, and that tab's
    // control follows the header.
    QTest::keyClick(w.get(), Qt::Key_Home);
    EXPECT_EQ(s70c(), "100");
    QTest::keyClick(w.get(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(s70c(), "200");
    EXPECT_EQ(data::DM1->TableMABOSZ.FieldByName("HONAP").AsInteger(), 2);

    // Delete asks once, with a message that names the sheets too. Yes removes month 2's header and
    // its row in each of the five sheets, and month 1 stays whole and becomes current.
    Answer({MsgButton::Yes});
    QTest::keyClick(w.get(), Qt::Key_Delete);
    EXPECT_EQ(LastMessage(), "Valóban törölni szeretné a rekordot és a hozzá tartozó összes lapot?");
    EXPECT_EQ(Darab("MABOSZ"), 1);
    for (const char* t : kSheets) {
        EXPECT_EQ(Darab(t, "HONAP = 2"), 0) << t;
        EXPECT_EQ(Darab(t, "HONAP = 1"), 1) << t;
    }
    EXPECT_EQ(s70c(), "100");
}

TEST_F(MABOSZTest, F12ModifiesTheHeaderAndItsSheetsTogether) {
    Fej(2, "E", 200);
    auto w = Nyit<TMABOSZForm>();
    w->PageControl1->setCurrentIndex(3);
    // F12 from a sheet tab still starts at tab 0 on VONALKOD. Month and kind are disabled, so the
    // keys by which the sheets are found cannot change during a modify.
    QTest::keyClick(w.get(), Qt::Key_F12);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    EXPECT_EQ(Focus(), Vezerlo(*w, 0, "VONALKOD"));
    EXPECT_FALSE(w->HonapEdit->isEnabled());
    EXPECT_FALSE(w->JellegCombo->isEnabled());
    // Three tables are edited in one modify and one confirmation saves them all. MABOSZ02 still
    // holds a single row afterwards, so nothing was added.
    Ir(Vezerlo(*w, 0, "VONALKOD"), "AB123");
    w->PageControl1->setCurrentIndex(3);
    Ir(Vezerlo(*w, 3, "S70C"), "999");
    Ir(Vezerlo(*w, 5, "S143C"), "7");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Valóban módosítani szeretné a rekordot?");
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(Darab("MABOSZ", "VONALKOD = 'AB123'"), 1);
    EXPECT_EQ(Darab("MABOSZ02", "S70C = 999 AND HONAP = 2"), 1);
    EXPECT_EQ(Darab("MABOSZ02c", "S143C = 7 AND HONAP = 2"), 1);
    EXPECT_EQ(Darab("MABOSZ02"), 1);
}

TEST_F(MABOSZTest, F2ListsEveryEmployerHeaderAndTheChoiceMovesEveryTab) {
    // Three headers with two different kinds; F2 must list all three, not only one kind's.
    Fej(1, "E", 100);
    Fej(2, "H", 200);
    Fej(3, "E", 300);
    auto w = Nyit<TMABOSZForm>();
    w->PageControl1->setCurrentIndex(3);
    size_t sorok = 0;
    {
        // The lambda runs on the dialog that F2 opens while s is alive, and the block scope ends
        // the script right after F2. The lambda returns the dialog's result, or 0 when the dialog
        // is not the selection form.
        ui::ScopedModalScript s([&](QDialog& d) {
            auto* f = dynamic_cast<forms::TKivalasztSQLForm*>(&d);
            EXPECT_NE(f, nullptr);
            if (!f)
                return 0;
            d.show();
            sorok = static_cast<size_t>(f->DBGrid1->Model()->rowCount());
            // Up is pressed until the query's current row is month 2, then Return confirms it.
            while (f->QueryKivalaszt.FieldByName("HONAP").AsInteger() != 2)
                QTest::keyClick(f->DBGrid1, Qt::Key_Up);
            QTest::keyClick(f->DBGrid1, Qt::Key_Return);
            return d.result();
        });
        QTest::keyClick(w.get(), Qt::Key_F2);
    }
    EXPECT_EQ(sorok, 3u);
    // The choice moves the header to kind H, and tab 3 shows that header's 200.
    EXPECT_EQ(data::DM1->TableMABOSZ.FieldByName("JELLEG").AsString(), "H");
    EXPECT_EQ(qobject_cast<ui::DBEdit*>(Vezerlo(*w, 3, "S70C"))->text().trimmed(), "200");
}

TEST_F(MABOSZTest, TheWindowOpensWithTheAddressCellsInSight) {
    Fej(3, "E", 1250000);
    auto w = Nyit<TMABOSZForm>();
    // Pending events run first so that the layout has settled before any geometry is measured.
    QApplication::processEvents();
    auto* terulet = w->Oldalak.front().lap->findChild<QScrollArea*>();
    ASSERT_NE(terulet, nullptr);
    // No horizontal scroll bar may appear at the opening size; the window width is printed on
    // failure.
    EXPECT_FALSE(terulet->horizontalScrollBar()->isVisible()) << w->width();
    const QRect lathato = terulet->viewport()->rect();
    // Each name is a prefix plus an address part, for example CEG + IRSZ gives CEGIRSZ. Both
    // prefixes are checked against all nine parts.
    for (const char* elotag : {"CEG", "CEGLEV"})
        for (const char* resz :
             {"IRSZ", "VAROS", "KOZTER", "KOZTERJEL", "HAZSZ", "EPULET", "LEPCSOHAZ", "EMELET", "AJTO"}) {
            const std::string nev = std::string(elotag) + resz;
            QWidget* v = w->Oldalak.front().vezerlok.Vezerlo(nev);
            ASSERT_NE(v, nullptr) << nev;
            // Each control's rectangle is mapped into viewport coordinates and must lie wholly
            // inside the visible area.
            const QRect hol(v->mapTo(terulet->viewport(), QPoint(0, 0)), v->size());
            EXPECT_TRUE(lathato.contains(hol)) << nev << " at " << hol.x() << "," << hol.y();
        }
    // A screenshot of the opened window is saved under PELONAR_MONTHLYDECL_SHOTS.
    EXPECT_TRUE(w->grab().save(QString(PELONAR_MONTHLYDECL_SHOTS) + "/MABOSZ_nyitva.png"));
}

TEST_F(MABOSZTest, PictureOfASheetTab) {
    Fej(3, "E", 1250000);
    auto w = Nyit<TMABOSZForm>();
    // Kep takes a tab index and a file name; here it captures sheet tab 4, then the header tab.
    Kep(*w, 4, "MABOSZ_1508-02-02.png");
    Kep(*w, 0, "MABOSZ_fej.png");
}

} // namespace

// What is typed into a number of the employer part is stored as typed or refused naming the field:
// nothing is cut ("3000000000" was stored as 300 000 000), nothing reshaped ("1e15" was 115); a cell
// may hold a difference below 0, the header's count of persons may not.
TEST_F(MABOSZTest, ATypedNumberIsStoredAsTypedOrRefusedNamingTheField) {
    Fej(2, "E", 200);
    auto w = Nyit<TMABOSZForm>();
    QTest::keyClick(w.get(), Qt::Key_F12);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    // The range text uses no-break spaces as thousands separators, so the expected message matches
    // character for character.
    const std::string tartomany =
        " -2\u00A0147\u00A0483\u00A0648 és 2\u00A0147\u00A0483\u00A0647 közötti érték adható meg!";
    struct Eset {
        int tab;
        const char* mezo;
        const char* gepelt;
        std::string uzenet;
    };
    // Each case types into one field, clicks save and expects a refusal naming the field. For
    // example, "3000000000" is above 2 147 483 647 and is refused rather than stored. BEVSZAM's
    // range starts at 0, while S70C's includes negatives.
    for (const Eset& e : std::vector<Eset>{
             {3, "S70C", "3000000000", "A(z) \"70. sor c oszlop\" mező értéke nem megengedett!" + tartomany},
             {3, "S70C", "1e15", "A(z) \"70. sor c oszlop\" mezőbe nem számot írt: \"1e15\"!"},
             {3, "S70C", "12a", "A(z) \"70. sor c oszlop\" mezőbe nem számot írt: \"12a\"!"},
             {3, "S70C", "12,5", "A(z) \"70. sor c oszlop\" mező értéke csak egész szám lehet!"},
             {0, "BEVSZAM", "-5",
              "A(z) \"BEVSZAM\" mező értéke nem megengedett! 0 és 2\u00A0147\u00A0483\u00A0647 közötti érték "
              "adható meg!"},
         }) {
        // Clearing the shown dialogs makes Messages and LastMessage see only this case's output.
        dialogs_->shown.clear();
        w->PageControl1->setCurrentIndex(e.tab);
        Ir(Vezerlo(*w, e.tab, e.mezo), QString::fromUtf8(e.gepelt));
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        EXPECT_EQ(LastMessage(), e.uzenet) << e.gepelt;
        for (const std::string& m : Messages())
            EXPECT_NE(m, "Valóban módosítani szeretné a rekordot?") << e.gepelt;
        EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas) << e.gepelt;
        EXPECT_EQ(Focus(), Vezerlo(*w, e.tab, e.mezo)) << e.gepelt;
        // The stored values stay as seeded: S70C is still 200 and BEVSZAM is still NULL.
        EXPECT_EQ(Darab("MABOSZ02", "S70C = 200"), 1) << e.gepelt;
        EXPECT_EQ(Darab("MABOSZ", "BEVSZAM IS NULL"), 1) << e.gepelt;
        // The field is emptied so that this case's text cannot cause the next case's refusal; the
        // window stays in Modositas throughout.
        qobject_cast<QLineEdit*>(Vezerlo(*w, e.tab, e.mezo))->clear();
    }
    // A difference below 0 is a cell's value like any other.
    dialogs_->shown.clear();
    // A value below 0 goes through the confirmation and is stored exactly as typed.
    Ir(Vezerlo(*w, 3, "S70C"), "-1500");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Valóban módosítani szeretné a rekordot?");
    EXPECT_EQ(Darab("MABOSZ02", "S70C = -1500"), 1);
}
