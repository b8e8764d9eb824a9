// The workplace window: its payment-place field checked against KifHely, picked with F2, named
// beside the code; adding refused without payment places; the employee delete check.
#include "../support/FormsFixture.h"

#include "common/Szoveg.h"

#include "masterdata/windows/TorzskezMhely.h"

#include <QLabel>
#include <QTest>

using common::MsgButton;
using testsupport::FormsTest;

using namespace masterdata;

namespace {

// The same opening steps as the payment-place fixture, with T() giving the workplace table.
class MhelyWindow : public FormsTest {
  protected:
    std::unique_ptr<TTorzskezMhelyForm> Open() {
        auto w = std::make_unique<TTorzskezMhelyForm>();
        testsupport::ShowActive(*w);
        return w;
    }
    engine::Table& T() { return dm_->TableMhely; }
};

// Both the Insert key and a click on BitBtn5 give the same refusal, so the messages hold it twice.
// The window and the table stay in browse.
TEST_F(MhelyWindow, WithoutPaymentPlacesAddingIsRefusedByButtonAndKey) {
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "Törzskezelés/Munkahely");
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    QTest::mouseClick(w->BitBtn5, Qt::LeftButton);
    const std::string refusal =
        "Nincs Kifizetőhely! Nem tud Munkahely-et felvinni!\nVigyen fel Kifizetőhely-et!";
    EXPECT_EQ(Messages(), (std::vector<std::string>{refusal, refusal}));
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(T().State(), engine::DataSetState::Browse);
}

// The unknown payment place "9" is refused when the field is left. The focus returns to the field,
// the text is kept, the field stays null and no name shows.
TEST_F(MhelyWindow, UnknownPaymentPlaceIsRefusedOnLeavingAndKeptForMending) {
    AddKifhely("1", "Központ");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    QTest::keyClicks(w->DBEdit1, "7");
    QTest::keyClick(w->DBEdit1, Qt::Key_Return);
    testsupport::Keys(w->DBEdit2, "Szerelő műhely");
    QTest::keyClick(w->DBEdit2, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w->DBEdit5);
    // Home first, so the digit lands on the mask's first position.
    QTest::keyClick(w->DBEdit5, Qt::Key_Home);
    QTest::keyClicks(w->DBEdit5, "9");
    EXPECT_TRUE(w->BitBtn11->isEnabled());
    QTest::keyClick(w->DBEdit5, Qt::Key_Return); // leaves the field
    EXPECT_EQ(LastMessage(), "Kifizetőhely nem létezik!");
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit5);
    EXPECT_EQ(common::Trim(w->DBEdit5->Value()), "9"); // kept for mending, not written
    EXPECT_TRUE(dm_->TableMhely.FieldByName("MH_KHKOD").IsNull());
    EXPECT_EQ(w->Label6->text(), "");

    // F2 picks it; the name shows beside the code.
    pickAnswer = "1";
    // F2 asks for a payment place at position 0. The picked "1" is written, and its name shows
    // beside the code.
    QTest::keyClick(w->DBEdit5, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].mezo, &forms::kKifizetohely);
    EXPECT_EQ(picks[0].pozicio, 0);
    EXPECT_EQ(common::Trim(w->DBEdit5->Value()), "1");
    EXPECT_EQ(w->Label6->text(), "Központ");
    EXPECT_TRUE(w->BitBtn11->isEnabled());
    QTest::keyClick(w->DBEdit5, Qt::Key_Return);
    QTest::keyClick(w->DBEdit3, Qt::Key_Return);
    QTest::keyClick(w->DBEdit4, Qt::Key_Return); // the last edit: to "Rögzítés"
    EXPECT_EQ(QApplication::focusWidget(), w->BitBtn11);
    Answer({MsgButton::Yes});
    // Space presses the focused save button just as a click does.
    QTest::keyClick(w->BitBtn11, Qt::Key_Space);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(T().FieldByName("MH_KOD").AsString(), "7");
    EXPECT_EQ(T().FieldByName("MH_KHKOD").AsString(), "1");
    EXPECT_EQ(w->Label6->text(), "Központ");
}

// The name label follows the cursor. Workplace "30" points to payment place "3", which does not
// exist, so the label is empty.
TEST_F(MhelyWindow, MovingShowsThePaymentPlaceNameAndAGoneOneShowsNothing) {
    AddKifhely("1", "Központ");
    AddKifhely("2", "Telephely");
    AddMhely("10", "Iroda", "1");
    AddMhely("20", "Raktár", "2");
    AddMhely("30", "Árva", "3"); // its payment place was deleted meanwhile
    auto w = Open();
    EXPECT_EQ(w->Label6->text(), "Központ");
    QTest::keyClick(w->BitBtn5, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(w->Label6->text(), "Telephely");
    QTest::keyClick(w->BitBtn5, Qt::Key_End);
    EXPECT_EQ(w->Label6->text(), "");
    pickAnswer = "20";
    // F2 in browse picks a workplace rather than a payment place, and the cursor moves to "20".
    QTest::keyClick(w->BitBtn5, Qt::Key_F2);
    EXPECT_EQ(picks.back().mezo, &forms::kMunkahely);
    EXPECT_EQ(w->Label6->text(), "Telephely");
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert); // adding empties the name
    EXPECT_EQ(w->Label6->text(), "");
    QTest::keyClick(w->DBEdit1, Qt::Key_Escape);
    EXPECT_EQ(w->Label6->text(), "Központ"); // back on the first record
}

// Employee "100" works at "10", so that workplace cannot be deleted, and the employee table is
// closed again after the check. End moves to "20", which is deleted; the remaining record is "10",
// whose payment place is "Központ".
TEST_F(MhelyWindow, AWorkplaceOfAnEmployeeCannotBeDeleted) {
    AddKifhely("1", "Központ");
    AddMhely("10", "Iroda", "1");
    AddMhely("20", "Raktár", "1");
    AddEmployee("100", "10");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Delete);
    EXPECT_EQ(LastMessage(), "A rekord nem törölhető, használatban van!");
    EXPECT_EQ(T().RecordCount(), 2);
    EXPECT_FALSE(dm_->TableDolgozo.Active());
    QTest::keyClick(w->BitBtn5, Qt::Key_End);
    Answer({MsgButton::Yes});
    QTest::keyClick(w->BitBtn5, Qt::Key_Delete);
    EXPECT_EQ(T().RecordCount(), 1);
    EXPECT_EQ(w->Label6->text(), "Központ");
}

// While the window exists, the payment-place table is open and read-only. Destroying the window at
// the end of the block closes it, clears ReadOnly and closes the workplace table too.
TEST_F(MhelyWindow, TheWindowReadsPaymentPlacesReadOnlyAndGivesThemBack) {
    AddKifhely("1", "Központ");
    {
        auto w = Open();
        EXPECT_TRUE(dm_->TableKifhely.Active());
        EXPECT_TRUE(dm_->TableKifhely.ReadOnly);
    }
    EXPECT_FALSE(dm_->TableKifhely.Active());
    EXPECT_FALSE(dm_->TableKifhely.ReadOnly);
    EXPECT_FALSE(T().Active());
}

} // namespace
