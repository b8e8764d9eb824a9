// The master-data window behaviour, driven with keys on the payment-place window.
#include "../support/FormsFixture.h"

#include "masterdata/windows/List_TorzsKifhely.h"
#include "masterdata/windows/TorzskezKifhely.h"
#include "masterdata/windows/Torzskezeles.h"

#include <QTest>

using common::MsgButton;
using testsupport::FormsTest;

using namespace masterdata;

namespace {

class KifhelyWindow : public FormsTest {
  protected:
    // Returns the window owned by a unique_ptr, so it is destroyed when the test ends. It is shown
    // through testsupport::ShowActive before it is returned, so the focus checks that follow have
    // a shown window to look at.
    std::unique_ptr<TTorzskezKifhelyForm> Open() {
        auto w = std::make_unique<TTorzskezKifhelyForm>();
        testsupport::ShowActive(*w);
        return w;
    }
    // Gives the window's own table, so the expectations read the stored values and the table's
    // cursor rather than the edits' text.
    engine::Table& T() { return dm_->TableKifhely; }
    // Types text into an edit from its first position, as a clerk would.
    static void Type(QWidget* edit, const char* text) {
        // Home first, so the typed characters land from the mask's first position and not wherever
        // the cursor was left.
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    // Return sends the focus to the next edit, to the save button, or presses the focused button;
    // each test below shows which.
    static void Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
};

// On an empty table the edit, delete, list, cancel and save buttons start disabled. Save becomes
// enabled only once both the code and the name hold text, and Enter on the last edit reaches it
// only then.
TEST_F(KifhelyWindow, FirstRecordIntoAnEmptyTableWithKeysAndTheSaveQuestion) {
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "Törzskezelés/Kifizetőhely");
    EXPECT_FALSE(w->BitBtn6->isEnabled());
    EXPECT_FALSE(w->BitBtn7->isEnabled());
    EXPECT_FALSE(w->BitBtn8->isEnabled());
    EXPECT_FALSE(w->BitBtn9->isEnabled());
    EXPECT_FALSE(w->BitBtn11->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->BitBtn5);

    // The key goes to BitBtn5, which holds the focus at opening. Adding moves the focus to the
    // code edit and disables the browse buttons.
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Hozzaadas);
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit1);
    EXPECT_TRUE(w->BitBtn9->isEnabled());
    for (auto* b : {w->BitBtn1, w->BitBtn5, w->BitBtn6, w->BitBtn10, w->BitBtn11})
        EXPECT_FALSE(b->isEnabled());

    Type(w->DBEdit1, "12");
    EXPECT_FALSE(w->BitBtn11->isEnabled()); // the name is still missing
    Enter(w->DBEdit1);
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit2);
    Enter(w->DBEdit2); // the last edit while "Rögzítés" is disabled: the focus stays
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit2);
    testsupport::Keys(w->DBEdit2, "Központ");
    EXPECT_TRUE(w->BitBtn11->isEnabled());
    Enter(w->DBEdit2);
    EXPECT_EQ(QApplication::focusWidget(), w->BitBtn11);

    // The reply is queued before the click, because the save question is asked during the click.
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Valóban hozzá szeretné adni a rekordot?");
    EXPECT_EQ(dialogs_->shown.back().request.caption, "Üzenet");
    // After Yes the window is back in browse, with exactly one record holding the typed values.
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(T().RecordCount(), 1);
    // The mask's unfilled positions are not stored: the code is the two digits typed.
    EXPECT_EQ(T().FieldByName("KH_KOD").AsString(), "12");
    EXPECT_EQ(T().FieldByName("KH_NEV").AsString(), "Központ");
    EXPECT_TRUE(w->BitBtn6->isEnabled());
    EXPECT_TRUE(w->BitBtn7->isEnabled());
    EXPECT_TRUE(w->BitBtn8->isEnabled());
    // The focus returns to the same button it had when the window opened.
    EXPECT_EQ(QApplication::focusWidget(), w->BitBtn5);
}

// In browse the edits do not take keys: the text, the table's state and the stored name all stay
// as they were.
TEST_F(KifhelyWindow, TypingInBrowseStateChangesNothing) {
    AddKifhely("1", "Egy");
    auto w = Open();
    w->DBEdit2->setFocus();
    QTest::keyClicks(w->DBEdit2, "xyz");
    EXPECT_EQ(w->DBEdit2->text(), "Egy");
    EXPECT_EQ(T().State(), engine::DataSetState::Browse);
    EXPECT_EQ(T().FieldByName("KH_NEV").AsString(), "Egy");
}

// A key already stored is refused, but the window stays in adding with the name kept and save
// still enabled. Changing the code to "13" then saves, which makes two records.
TEST_F(KifhelyWindow, ExistingKeyIsRefusedAndTheWindowKeepsAdding) {
    AddKifhely("12", "Meglévő");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    Type(w->DBEdit1, "12");
    Enter(w->DBEdit1);
    testsupport::Keys(w->DBEdit2, "Másik");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Ez a rekord már szerepel a nyilvántartásban!");
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Hozzaadas);
    EXPECT_EQ(w->DBEdit2->text(), "Másik");
    EXPECT_TRUE(w->BitBtn11->isEnabled());
    // Corrected, it saves.
    w->DBEdit1->setFocus();
    // Home then "13" overwrites the two code positions, the same steps Type takes.
    QTest::keyClick(w->DBEdit1, Qt::Key_Home);
    QTest::keyClicks(w->DBEdit1, "13");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(T().RecordCount(), 2);
}

// F12 starts modifying with the key edit disabled. No to the question returns to browse, keeps the
// old name and enables the key edit again.
TEST_F(KifhelyWindow, NoToTheSaveQuestionDiscardsTheValues) {
    AddKifhely("1", "Egy");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_FALSE(w->DBEdit1->isEnabled()); // the key cannot change
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit2);
    testsupport::Keys(w->DBEdit2, " módosítva");
    Answer({MsgButton::No});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Valóban módosítani szeretné a rekordot?");
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(T().FieldByName("KH_NEV").AsString(), "Egy");
    EXPECT_TRUE(w->DBEdit1->isEnabled());
}

// Escape while adding returns to the first record, "1", even though End had moved the cursor to
// "3". Cancelling a modification with BitBtn9 stays on "3" and restores both the field and the
// edit.
TEST_F(KifhelyWindow, CancelWhileAddingGoesToTheFirstRecordWhileModifyingStays) {
    for (const char* k : {"1", "2", "3"})
        AddKifhely(k, std::string("Hely ") + k);
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_End);
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    QTest::keyClicks(w->DBEdit1, "9");
    QTest::keyClick(w->DBEdit1, Qt::Key_Escape);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(T().RecordCount(), 3);
    EXPECT_EQ(T().FieldByName("KH_KOD").AsString(), "1");
    // The flag reads "Nincs lenyomva" again once cancelling has finished.
    EXPECT_EQ(w->MegsemJel, "Nincs lenyomva");

    QTest::keyClick(w->BitBtn5, Qt::Key_End);
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    QTest::keyClicks(w->DBEdit2, "xx");
    QTest::mouseClick(w->BitBtn9, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(T().FieldByName("KH_KOD").AsString(), "3");
    EXPECT_EQ(T().FieldByName("KH_NEV").AsString(), "Hely 3");
    EXPECT_EQ(w->DBEdit2->text(), "Hely 3");
}

// Codes are "01" to "25", zero-padded by %02d. PageDown from 01 reaches 11, so a page is ten
// records. Keypad + moves one forward to 12, and keypad - twice moves back to 10. PageUp from 10
// stops at 01.
TEST_F(KifhelyWindow, BrowseKeysMoveWhereverTheFocusIs) {
    for (int i = 1; i <= 25; ++i)
        AddKifhely(QString::asprintf("%02d", i).toStdString(), "Hely");
    auto w = Open();
    QWidget* f = w->DBEdit2; // keys act with the focus in an edit too
    f->setFocus();
    auto kod = [&] { return T().FieldByName("KH_KOD").AsString(); };
    QTest::keyClick(f, Qt::Key_PageDown);
    EXPECT_EQ(kod(), "11");
    QTest::keyClick(f, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(kod(), "12");
    QTest::keyClick(f, Qt::Key_Minus, Qt::KeypadModifier);
    QTest::keyClick(f, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(kod(), "10");
    QTest::keyClick(f, Qt::Key_PageUp);
    EXPECT_EQ(kod(), "01");
    QTest::keyClick(f, Qt::Key_End);
    EXPECT_EQ(kod(), "25");
    QTest::keyClick(f, Qt::Key_Home);
    EXPECT_EQ(kod(), "01");
    // BitBtn4 goes to the last record, 25, and BitBtn1 steps back one, to 24.
    QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(kod(), "25");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(kod(), "24");

    // The scripted pick answers "07". The test expects one pick request for the payment-place
    // field at position 1, and the cursor then sits on that record.
    pickAnswer = "07";
    QTest::keyClick(f, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].mezo, &forms::kKifizetohely);
    EXPECT_EQ(picks[0].pozicio, 1);
    EXPECT_EQ(kod(), "07");
    // Only the first two characters are compared, because the masked value may hold more positions
    // than the code.
    EXPECT_EQ(w->DBEdit1->Value().substr(0, 2), "07");
}

// Record 1 is used by workplace 10, so deleting it is refused. After the check the workplace table
// is again closed and not read-only.
TEST_F(KifhelyWindow, DeleteChecksTheWorkplacesAndAsksWithNoAsDefault) {
    AddKifhely("1", "Használt");
    AddKifhely("2", "Szabad");
    AddMhely("10", "Műhely", "1");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Delete);
    EXPECT_EQ(Messages(), std::vector<std::string>{"A rekord nem törölhető, használatban van!"});
    EXPECT_EQ(T().RecordCount(), 2);
    EXPECT_FALSE(dm_->TableMhely.Active());
    EXPECT_FALSE(dm_->TableMhely.ReadOnly);

    QTest::keyClick(w->BitBtn5, Qt::Key_End);
    // With no scripted answer the dialog's default button, No, is taken, so the count stays 2.
    QTest::keyClick(w->BitBtn5, Qt::Key_Delete); // no answer scripted: the default button
    EXPECT_EQ(LastMessage(), "Valóban törölni szeretné a rekordot?");
    EXPECT_EQ(dialogs_->shown.back().request.defaultButton, MsgButton::No);
    EXPECT_EQ(T().RecordCount(), 2);

    // The workplace rows are removed directly, so record 1 is no longer in use when the next
    // delete checks it.
    db_->Exec("DELETE FROM MHely_001");
    Answer({MsgButton::Yes});
    // The key deletes record 2, where End left the cursor. BitBtn7 then deletes record 1, so both
    // the key and the button delete.
    QTest::keyClick(w->BitBtn5, Qt::Key_Delete);
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn7, Qt::LeftButton);
    EXPECT_EQ(T().RecordCount(), 0);
    EXPECT_FALSE(w->BitBtn6->isEnabled());
    EXPECT_FALSE(w->BitBtn7->isEnabled());
    EXPECT_FALSE(w->BitBtn8->isEnabled());
    // Delete is refused on an empty table with a message, and the window stays in browse.
    QTest::keyClick(w->BitBtn5, Qt::Key_Delete); // the key acts on an empty table too
    EXPECT_EQ(LastMessage(), "Üres az adatbázis!");
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
}

// Keypad + moves to record 2 and F12 edits it. End keeps the old name and appends "Z". With save
// enabled, Enter on the last edit reaches the save button, and Enter on that button presses it.
TEST_F(KifhelyWindow, ModifyingWithKeysOnlyEnterReachesAndPressesTheSaveButton) {
    for (const char* k : {"1", "2", "3"})
        AddKifhely(k, std::string("Hely") + k);
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    ASSERT_EQ(QApplication::focusWidget(), w->DBEdit2);
    QTest::keyClick(w->DBEdit2, Qt::Key_End);
    QTest::keyClicks(w->DBEdit2, "Z");
    Enter(w->DBEdit2);
    ASSERT_EQ(QApplication::focusWidget(), w->BitBtn11);
    Answer({MsgButton::Yes});
    Enter(w->BitBtn11);
    EXPECT_EQ(LastMessage(), "Valóban módosítani szeretné a rekordot?");
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(T().FieldByName("KH_KOD").AsString(), "2");
    EXPECT_EQ(T().FieldByName("KH_NEV").AsString(), "Hely2Z");
    // In browse the focus is on "Felvitel": Enter starts adding.
    ASSERT_EQ(QApplication::focusWidget(), w->BitBtn5);
    Enter(w->BitBtn5);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Hozzaadas);
}

// Closing while adding asks with an exclamation icon. No keeps the window open, still adding, with
// the typed "5".
TEST_F(KifhelyWindow, ClosingWhileAddingAsksAndNoKeepsTheValues) {
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    QTest::keyClicks(w->DBEdit1, "5");
    Answer({MsgButton::No});
    w->close();
    EXPECT_EQ(LastMessage(), "Félbeszakítja a műveletet?");
    EXPECT_EQ(dialogs_->shown.back().request.icon, common::MsgIcon::Exclamation);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Hozzaadas);
    EXPECT_EQ(w->DBEdit1->Value().substr(0, 1), "5");

    // Yes closes the window and returns it to browse. The table is closed, and the typed "5" was
    // never stored.
    Answer({MsgButton::Yes});
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_FALSE(T().Active()); // the window's tables are closed with it
    EXPECT_EQ(T().RecordCount(), 0);
}

// Escape in browse asks before leaving, and No keeps the window open. BitBtn10 asks the same
// question, and with Yes it closes the window and its table.
TEST_F(KifhelyWindow, EscInBrowseAsksTheExitQuestion) {
    auto w = Open();
    Answer({MsgButton::No});
    QTest::keyClick(w->BitBtn5, Qt::Key_Escape);
    EXPECT_EQ(LastMessage(), "Valóban kilép a törzskezelésből?");
    EXPECT_TRUE(w->isVisible());
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn10, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(T().Active());
}

// The modal script catches the list dialog and notes its object name. It also notes whether the
// table is read-only at that moment, then closes the dialog with 0.
TEST_F(KifhelyWindow, ListButtonOpensTheListWithTheTableClosedAndReturnsToTheFirstRecord) {
    for (const char* k : {"1", "2"})
        AddKifhely(k, "Hely");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_End);
    bool tableWasClosed = false;
    QString shown;
    ui::ScopedModalScript script([&](QDialog& d) {
        shown = d.objectName();
        tableWasClosed =
            dm_->TableKifhely.ReadOnly; // the list opened it read-only after the window closed it
        return 0;
    });
    QTest::mouseClick(w->BitBtn8, Qt::LeftButton);
    EXPECT_EQ(shown, "List_TorzsKifhelyForm");
    EXPECT_TRUE(tableWasClosed);
    // After the list the table is open again, writable, and on the first record although End had
    // moved it to "2".
    EXPECT_TRUE(T().Active());
    EXPECT_FALSE(T().ReadOnly);
    EXPECT_EQ(T().FieldByName("KH_KOD").AsString(), "1");
}

// The menu entry shows the window as a dialog, caught here by the script; once it returns, the
// table is closed.
TEST_F(KifhelyWindow, MenuEntryCreatesShowsAndFreesTheWindow) {
    QString shown;
    ui::ScopedModalScript script([&](QDialog& d) {
        shown = d.windowTitle();
        return 0;
    });
    masterdata::TorzskezKifhelyMegnyit();
    EXPECT_EQ(shown, "Törzskezelés/Kifizetőhely");
    EXPECT_FALSE(T().Active());
}

// With the pick hook emptied, F2 opens the shared TKivalasztForm. Closing it with 0 leaves the
// cursor on "1".
TEST_F(KifhelyWindow, WithoutAHookF2ShowsTheSharedPickDialog) {
    AddKifhely("1", "Egy");
    auto w = Open();
    forms::SetKivalaszt({});
    QString shown;
    ui::ScopedModalScript script([&](QDialog& d) {
        shown = d.metaObject()->className();
        return 0;
    });
    QTest::keyClick(w->BitBtn5, Qt::Key_F2);
    EXPECT_EQ(shown, "forms::TKivalasztForm");
    EXPECT_EQ(T().FieldByName("KH_KOD").AsString(), "1");
}

// The grab must not be empty and must save as a file under PELONAR_MASTERDATA_SHOTS.
TEST_F(KifhelyWindow, ScreenshotOfTheWindow) {
    AddKifhely("1", "Központi pénztár");
    auto w = Open();
    QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString(PELONAR_MASTERDATA_SHOTS) + "/kifhely_window.png"));
}

} // namespace
