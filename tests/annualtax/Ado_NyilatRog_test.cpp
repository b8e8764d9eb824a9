// The employees' declarations window: a new declaration with its defaults and the employee's
// postal address, the street that does not fit, a second declaration refused, the save that needs a
// decision, the numbers saved as typed or refused naming the field, a mistyped day that keeps the
// stored one, Enter through the pages.
#include "../support/FormsFixture.h"

#include "annualtax/windows/Ado_NyilatRog.h"
#include "common/Szoveg.h"
#include "ui/DBControls.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

using common::MsgButton;
using testsupport::FormsTest;

namespace {

class NyilatRogWindow : public FormsTest {
  protected:
    // Copies the Nyilat table into Nyilat_001 and points TableNyilat at the copy, so each test
    // writes only to that table. It then adds one place under another and two employees there. The
    // first has floor and door but no building or staircase. The second has house number 112/B and
    // no floor, which lets the address tests tell present and absent parts apart.
    void SetUp() override {
        FormsTest::SetUp();
        db_->CopyTable("Nyilat", "Nyilat_001");
        dm_->TableNyilat.SetTableName("Nyilat_001");
        AddKifhely("1", "Központ");
        AddMhely("10", "Iroda", "1");
        AddEmployee("11111111111", "10");
        AddEmployee("22222222222", "10");
        db_->Exec("UPDATE Dolgozo_001 SET DG_IRSZ = '1051', DG_VAROS = 'Budapest', DG_KOZTER = 'Nádor', "
                  "DG_KOZTERJEL = 'utca', DG_HAZSZ = '7', DG_EMELET = '2', DG_AJTO = '3' "
                  "WHERE DG_TORZSSZAM = '11111111111'");
        db_->Exec("UPDATE Dolgozo_001 SET DG_IRSZ = '9700', DG_VAROS = 'Szombathely', "
                  "DG_KOZTER = 'Szent Márton', DG_KOZTERJEL = 'utca', DG_HAZSZ = '112/B' "
                  "WHERE DG_TORZSSZAM = '22222222222'");
    }
    // Shows and activates the window before returning it, so key clicks sent to it reach its
    // focus. The unique_ptr gives the window to the test, and it is destroyed when the test ends.
    std::unique_ptr<annualtax::TAdo_NyilatRogForm> Open() {
        auto w = std::make_unique<annualtax::TAdo_NyilatRogForm>();
        testsupport::ShowActive(*w);
        return w;
    }
    // Selecting all first makes the typed text replace the value already in the edit rather than
    // join it. keyClicks sends the keys one by one, so the edit's own key filtering and mask act
    // on each key as they would for a user.
    static void Gepel(ui::MaskEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // Reads one column of the declaration for the given employee number straight from the
    // database, not through the window. It returns "<nincs>" when no row matches, so a missing
    // declaration is told apart from an empty field. The column name is joined into the SQL text,
    // so only the literal names used here go in, and only the first matching row is read.
    std::string Mezo(const char* tsz, const char* mezo) {
        engine::Statement st(*db_,
                             std::string("SELECT ") + mezo + " FROM Nyilat_001 WHERE NY_DGTORZSSZAM = ?");
        st.Bind(1, engine::Value(tsz));
        return st.Step() ? st.Column(0).AsString() : "<nincs>";
    }
};

// Insert starts a new record, and Enter after the employee number fills in the name and the postal
// address. A save answered Yes is then expected to store the defaults and leave the window
// browsing.
TEST_F(NyilatRogWindow, ANewDeclarationTakesTheDefaultsTheNameAndThePostalAddress) {
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "Törzskezelés/Nyilatkozat rögzítése");
    EXPECT_FALSE(w->BitBtn6->isEnabled()); // empty table: nothing to modify or delete
    EXPECT_FALSE(w->BitBtn7->isEnabled());
    QTest::keyClick(w.get(), Qt::Key_Insert);
    Gepel(w->DBEdit1, "11111111111");
    QTest::keyClick(w->DBEdit1, Qt::Key_Return); // tag 1: page "Nyilatkozat", the check box
    EXPECT_EQ(QApplication::focusWidget(), w->DBCheckBox1);
    EXPECT_EQ(w->Label2->text(), "Dolgozó 11111111111");
    EXPECT_TRUE(w->DBCheckBox1->isChecked());
    EXPECT_TRUE(w->BitBtn11->isEnabled()); // savable at once
    // The answer is queued before the click, so the question the save raises is answered Yes.
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(Mezo("11111111111", "NY_ONADOZO"), "I");
    EXPECT_EQ(Mezo("11111111111", "NY_DGNEV"), "Dolgozó 11111111111");
    for (const char* m : {"NY_S620", "NY_S103", "NY_S144", "NY_S145"})
        EXPECT_EQ(Mezo("11111111111", m), "N") << m;
    EXPECT_EQ(Mezo("11111111111", "NY_S656IRSZ"), "1051");
    EXPECT_EQ(Mezo("11111111111", "NY_S656VAROS"), "Budapest");
    EXPECT_EQ(Mezo("11111111111", "NY_S656KOZTERSTB"),
              "Nádor utca 7   2 3"); // no building, no staircase: their blanks stay
    EXPECT_TRUE(w->BitBtn6->isEnabled());
}

// The street, street type and house number of the second employee are lengthened so their joined
// text no longer fits. The window is expected to show the whole text in a message and leave the
// field empty for a shorter one to be typed.
TEST_F(NyilatRogWindow, AStreetLongerThanTheFieldIsToldNotCut) {
    db_->Exec(
        "UPDATE Dolgozo_001 SET DG_KOZTER = 'Bajcsy-Zsilinszky Endre' WHERE DG_TORZSSZAM = '22222222222'");
    auto w = Open();
    QTest::keyClick(w.get(), Qt::Key_Insert);
    Gepel(w->DBEdit1, "22222222222");
    QTest::keyClick(w->DBEdit1, Qt::Key_Return);
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("Bajcsy-Zsilinszky Endre utca 112/B"), std::string::npos)
        << Messages().back();
    EXPECT_EQ(common::Trim(w->DBEditKozterStb->Value()), "");
    Gepel(w->DBEditKozterStb, "Bajcsy-Zs. E. u. 112/B");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(Mezo("22222222222", "NY_S656KOZTERSTB"), "Bajcsy-Zs. E. u. 112/B");
    EXPECT_EQ(Mezo("22222222222", "NY_S656VAROS"), "Szombathely");
}

// The stored declaration of the first employee has NY_ONADOZO 'N', so the rejected save below can
// be seen to leave it untouched.
TEST_F(NyilatRogWindow, UnknownEmployeeAndASecondDeclarationAreRefused) {
    db_->Exec(
        "INSERT INTO Nyilat_001 (NY_DGTORZSSZAM, NY_DGNEV, NY_ONADOZO) VALUES ('11111111111', 'x', 'N')");
    auto w = Open();
    QTest::keyClick(w.get(), Qt::Key_Insert);
    Gepel(w->DBEdit1, "99999999999");
    QTest::keyClick(w->DBEdit1, Qt::Key_Return);
    EXPECT_EQ(LastMessage(), "Ilyen törzsszám nem létezik!");
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit1);
    EXPECT_EQ(common::Trim(w->DBEdit1->Value()), "99999999999"); // kept for mending
    // An unknown number reaches neither the record's employee field nor any other part of the
    // record.
    EXPECT_TRUE(dm_->TableNyilat.FieldByName("NY_DGTORZSSZAM").IsNull());
    Gepel(w->DBEdit1, "11111111111");
    QTest::keyClick(w->DBEdit1, Qt::Key_Return);
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Ez a rekord már szerepel a nyilvántartásban!");
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Hozzaadas); // stays to be corrected
    // The refused insert added no row: the table still holds only the declaration inserted above.
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM Nyilat_001"), 1);
    EXPECT_EQ(Mezo("11111111111", "NY_ONADOZO"), "N");
}

// F12 opens the existing record for modifying, with the employee number locked. The save button
// stays disabled until the check box gives NY_ONADOZO a value. Answering No to the save question
// returns to browsing with the stored field still empty.
TEST_F(NyilatRogWindow, AnUndecidedDeclarationNeedsTheBoxAndNoToTheQuestionDiscards) {
    db_->Exec("INSERT INTO Nyilat_001 (NY_DGTORZSSZAM, NY_DGNEV) VALUES ('11111111111', 'Régi')");
    auto w = Open();
    QTest::keyClick(w.get(), Qt::Key_F12);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_FALSE(w->DBEdit1->isEnabled());
    EXPECT_FALSE(w->BitBtn11->isEnabled()); // NY_ONADOZO is empty
    QTest::mouseClick(w->DBCheckBox1, Qt::LeftButton);
    EXPECT_TRUE(w->BitBtn11->isEnabled());
    Answer({MsgButton::No});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(Mezo("11111111111", "NY_ONADOZO"), "");
}

// The counts (one digit) and the amounts (eight digits) of a declaration are saved as typed or
// refused at "Rögzítés" with a message naming the field: nothing is cut to the width, "1e15" loses
// no letter, a negative is no count or declared amount. The refusal keeps the window modifying and
// the stored declaration as it was; a mistyped day is told and the stored day kept.
TEST_F(NyilatRogWindow, TheNumbersOfADeclarationAreSavedAsTypedOrRefusedNamingTheField) {
    db_->Exec("INSERT INTO Nyilat_001 (NY_DGTORZSSZAM, NY_DGNEV, NY_ONADOZO, NY_RENYIL, NY_S154MAGZ1, "
              "NY_S154TOL1, NY_S132C) VALUES ('11111111111', 'x', 'N', 1, 1, '2015-03-01', 5000)");
    auto w = Open();
    // The expected messages are built from the field's caption and the range or not-a-number text.
    // The amount limit is written with no-break spaces between its thousands.
    const std::string s132 = "A(z) \"132C. ÖKNYP-i befizetés 20%-a\" mező";
    const std::string osszegHatar =
        " értéke nem megengedett! 0 és 99\u00A0999\u00A0999 közötti érték adható meg!";
    const std::string jegyHatar = " értéke nem megengedett! 0 és 9 közötti érték adható meg!";
    // One case: the object name of the edit, the column it writes, the text typed and the exact
    // message expected at the save.
    struct Eset {
        const char* edit;
        const char* mezo;
        const char* szoveg;
        std::string uzenet;
    };
    // 123456789 has nine digits, so it must be refused rather than cut to 12345678. -5 falls under
    // the range message, while 1e15 and 12a fall under the not-a-number one.
    const Eset esetek[] = {
        {"DBEdit9", "NY_S132C", "3000000000", s132 + osszegHatar},
        {"DBEdit9", "NY_S132C", "123456789", s132 + osszegHatar},
        {"DBEdit9", "NY_S132C", "1e15", s132 + "be nem számot írt: \"1e15\"!"},
        {"DBEdit9", "NY_S132C", "12a", s132 + "be nem számot írt: \"12a\"!"},
        {"DBEdit9", "NY_S132C", "-5", s132 + osszegHatar},
        {"DBEdit2", "NY_RENYIL", "12", "A(z) \"Rendelkező nyilatkozatok száma\" mező" + jegyHatar},
        {"DBEdit3", "NY_S154MAGZ1", "-5", "A(z) \"Magzatszám\" mező" + jegyHatar},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.mezo) + " \"" + e.szoveg + "\"");
        // The stored value before the attempt, compared after the refused save and again after
        // BitBtn9.
        const std::string elotte = Mezo("11111111111", e.mezo);
        QTest::keyClick(w.get(), Qt::Key_F12);
        ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
        auto* edit = w->findChild<ui::DBEdit*>(e.edit);
        ASSERT_NE(edit, nullptr);
        // First the window goes back to page 0. Then it walks up from the edit to the tab page
        // that holds it, since indexOf gives -1 for any widget that is not a page. The page must
        // be shown before the edit can take focus and keys.
        w->PageControl1->setCurrentWidget(w->PageControl1->widget(0));
        for (QWidget* p = edit->parentWidget(); p; p = p->parentWidget())
            if (const int i = w->PageControl1->indexOf(p); i >= 0)
                w->PageControl1->setCurrentIndex(i);
        Gepel(edit, QString::fromUtf8(e.szoveg));
        EXPECT_EQ(edit->text(), QString::fromUtf8(e.szoveg)) << "every key stays";
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        EXPECT_EQ(LastMessage(), e.uzenet);
        EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(Mezo("11111111111", e.mezo), elotte);
        // Clicking BitBtn9 after the refusal must still leave the earlier stored value, and the
        // next round opens the record again with F12.
        QTest::mouseClick(w->BitBtn9, Qt::LeftButton);
        EXPECT_EQ(Mezo("11111111111", e.mezo), elotte);
    }

    // A day that does not exist is refused at the save, before its question: the text stays for
    // mending and the stored day is kept.
    QTest::keyClick(w.get(), Qt::Key_F12);
    w->PageControl1->setCurrentIndex(1);
    auto* nap = w->findChild<ui::DBDateEdit*>("DBDateEdit1");
    ASSERT_NE(nap, nullptr);
    Gepel(nap, "20150230");
    // Only the messages raised by this click are checked. Every one must be the date error, which
    // shows that no save question was asked before it.
    const std::size_t n = Messages().size();
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_GT(Messages().size(), n);
    const std::string nincsNap = "A(z) \"Várandóság kezdete\" mező: Ilyen dátum nem létezik!";
    for (std::size_t i = n; i < Messages().size(); ++i)
        EXPECT_EQ(Messages()[i], nincsNap) << "no save question";
    EXPECT_EQ(LastMessage(), nincsNap);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_EQ(QApplication::focusWidget(), nap);
    // The typed digits are kept with the dots of the date mask, even though the day does not
    // exist.
    EXPECT_EQ(nap->text(), "2015.02.30");
    EXPECT_EQ(Mezo("11111111111", "NY_S154TOL1"), "2015-03-01");
    QTest::mouseClick(w->BitBtn9, Qt::LeftButton);
    EXPECT_EQ(Mezo("11111111111", "NY_S154TOL1"), "2015-03-01");

    // The widths and blanks around are no fault: an amount of eight digits and a count are stored.
    QTest::keyClick(w.get(), Qt::Key_F12);
    w->PageControl1->setCurrentIndex(3);
    // Exactly eight nines is the top of the range, and the blanks around it are expected to be
    // ignored rather than refused.
    Gepel(w->findChild<ui::DBEdit*>("DBEdit9"), " 99999999 ");
    w->PageControl1->setCurrentIndex(0);
    Gepel(w->DBEdit2, "2");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    // The last message is the modify question, so no field error came after it, and the Yes queued
    // above lets the save proceed.
    EXPECT_EQ(LastMessage(), "Valóban módosítani szeretné a rekordot?");
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(Mezo("11111111111", "NY_S132C"), "99999999");
    EXPECT_EQ(Mezo("11111111111", "NY_RENYIL"), "2");
}

TEST_F(NyilatRogWindow, EnterLeadsThroughThePagesToTheSaveButton) {
    auto w = Open();
    QTest::keyClick(w.get(), Qt::Key_Insert);
    Gepel(w->DBEdit1, "11111111111");
    QTest::keyClick(w->DBEdit1, Qt::Key_Return);
    QTest::keyClick(w->DBEdit2, Qt::Key_Return); // NY_RENYIL: page "Várandóság"
    EXPECT_EQ(w->PageControl1->tabText(w->PageControl1->currentIndex()), "Várandóság");
    QTest::keyClick(w->DBEditKozterStb, Qt::Key_Return); // row 656: page "Hitel"
    EXPECT_EQ(w->PageControl1->tabText(w->PageControl1->currentIndex()), "Hitel");
    EXPECT_EQ(QApplication::focusWidget(), w->DBCheckBox2);
    QTest::keyClick(w->DBCheckBox2, Qt::Key_Return); // page "Hitel - ingatlan"
    EXPECT_EQ(w->PageControl1->tabText(w->PageControl1->currentIndex()), "Hitel - ingatlan");
    QTest::keyClick(w->DBEdit105Nev, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->BitBtn11);
    // The grab is saved as a picture of the window's last state into the directory named by
    // PELONAR_ANNUALTAX_SHOTS. Nothing checks it.
    QPixmap kep = w->grab();
    kep.save(QString(PELONAR_ANNUALTAX_SHOTS) + "/Ado_NyilatRog.png");
}

} // namespace
