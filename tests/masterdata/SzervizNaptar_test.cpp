// The calendar window as a clerk uses it: a day of a schedule set by typing 0, 1 or 2, kept or put
// back on closing; the rebuild and the fill from their buttons; nothing else typed gets in.
#include "../support/FormsFixture.h"

#include "common/Datum.h"
#include "masterdata/windows/SzervizNaptar.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QProgressBar>
#include <QTest>

using common::MsgButton;
using testsupport::FormsTest;

using namespace masterdata;

namespace {

class NaptarWindow : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        common::SetProgramAdatok({"Pelonar bérszámfejtés 2015", "Pelonar fejlesztők", "", 2015});
    }
    std::unique_ptr<TSzervizNaptarForm> Open() {
        auto w = std::make_unique<TSzervizNaptarForm>();
        testsupport::ShowActive(*w);
        return w;
    }
    std::string Nap(const char* datum, const char* mezo) {
        engine::Statement st(*db_, std::string("SELECT ") + mezo + " FROM Naptar WHERE NT_DATUM = ?");
        st.Bind(1, engine::Value(*common::ParseDate(datum)));
        return st.Step() ? st.Column(0).AsString() : "(nincs)";
    }
    int Darab(const char* feltetel = "1 = 1") {
        engine::Statement st(*db_, std::string("SELECT COUNT(*) FROM Naptar WHERE ") + feltetel);
        st.Step();
        return static_cast<int>(st.ColumnInt(0));
    }
    // Puts the grid's cursor on a cell, as a click would.
    void Cella(TSzervizNaptarForm& w, int sor, int oszlop) {
        w.DBGrid1->setFocus();
        w.DBGrid1->setCurrentIndex(w.DBGrid1->model()->index(sor, oszlop));
    }
    QString Latszik(TSzervizNaptarForm& w, int sor, int oszlop) {
        return w.DBGrid1->model()->index(sor, oszlop).data().toString();
    }
    // Closes the window with the answer to "Menti a módosításokat?".
    void Bezar(std::unique_ptr<TSzervizNaptarForm>& w, MsgButton valasz) {
        Answer({valasz});
        QTest::mouseClick(w->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(LastMessage(), "Menti a módosításokat?");
        w.reset();
    }
};

// Row 4 is 2015.01.05, a Monday; column 7 is the third work schedule (NT_ERTEK3).
constexpr int kHetfo = 4;
constexpr int kMunkarend3 = 7;

TEST_F(NaptarWindow, OpensOnTheYearWithTheCalendarAndTheHandlersBound) {
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "Szerviz/Naptár");
    EXPECT_EQ(w->MaskEdit1->Value(), "2015");
    EXPECT_FALSE(w->MaskEdit1->isEnabled());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->BitBtn2);
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 365);
    EXPECT_EQ(Latszik(*w, 0, 2), "2015.01.01");
    EXPECT_EQ(Latszik(*w, 0, 3), "Cs");
    EXPECT_EQ(w->DBGrid1->model()->headerData(kMunkarend3, Qt::Horizontal).toString(), "3");
    EXPECT_EQ(w->DBGrid1->PickList(kMunkarend3),
              (QStringList{"0 - pihenőnap", "1 - munkanap", "2 - fizetett ünnep"}));
    EXPECT_TRUE(dm_->TableNaptar.AfterInsert != nullptr);
    // A year that is not four characters leaves the two buttons disabled.
    w->MaskEdit1->SetValue("201");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_FALSE(w->BitBtn3->isEnabled());
    Bezar(w, MsgButton::Yes);
    EXPECT_FALSE(dm_->TableNaptar.Active());
    EXPECT_TRUE(dm_->TableNaptar.AfterInsert == nullptr);
}

TEST_F(NaptarWindow, OnlyZeroOneOrTwoGetsIntoAScheduleCellAndNoRowIsAddedOrDeleted) {
    auto w = Open();
    Cella(*w, kHetfo, kMunkarend3);
    for (const char* k : {"5", "a", "-", " "})
        QTest::keyClicks(w->DBGrid1, k);
    QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(dm_->TableNaptar.State(), engine::DataSetState::Browse);
    EXPECT_EQ(w->DBGrid1->CellEditor(), nullptr);
    EXPECT_EQ(dm_->TableNaptar.RecordCount(), 365);

    // "2" opens the cell; a further letter in its editor is dropped too; Enter writes the day.
    QTest::keyClicks(w->DBGrid1, "2");
    QWidget* editor = w->DBGrid1->CellEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(QApplication::focusWidget(), "x");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the cell editor hands its text over after the key
    EXPECT_EQ(Latszik(*w, kHetfo, kMunkarend3), "2");
    EXPECT_EQ(dm_->TableNaptar.State(), engine::DataSetState::Edit);
    // The general kind and the date are not for typing.
    Cella(*w, kHetfo, 4);
    EXPECT_EQ(dm_->TableNaptar.State(), engine::DataSetState::Edit); // same row: still being edited
    QTest::keyClicks(w->DBGrid1, "0");
    EXPECT_EQ(w->DBGrid1->CellEditor(), nullptr);

    // Moving to the next row writes the day; the last row's down arrow adds nothing.
    QTest::keyClick(w->DBGrid1, Qt::Key_Down);
    EXPECT_EQ(dm_->TableNaptar.State(), engine::DataSetState::Browse);
    EXPECT_EQ(Nap("2015.01.05", "NT_ERTEK3"), "2");
    EXPECT_EQ(Nap("2015.01.05", "NT_ERTEK"), "1");
    EXPECT_TRUE(w->Valtozott());
    QTest::keyClick(w->DBGrid1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(w->DBGrid1, Qt::Key_Down);
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 365);
    EXPECT_EQ(Darab(), 365);
}

TEST_F(NaptarWindow, AChangedDayIsPutBackByNoAndKeptByYes) {
    // The pick list: a chosen entry stores its first character.
    auto valaszt = [&](TSzervizNaptarForm& w, int index) {
        Cella(w, kHetfo, kMunkarend3);
        QTest::keyClick(w.DBGrid1, Qt::Key_F2);
        auto* cb = qobject_cast<QComboBox*>(w.DBGrid1->CellEditor());
        ASSERT_NE(cb, nullptr);
        cb->setCurrentIndex(index);
        emit cb->activated(index);
        QTest::keyClick(w.DBGrid1, Qt::Key_Up); // to another row: written
    };
    {
        auto w = Open();
        valaszt(*w, 0);
        EXPECT_EQ(Nap("2015.01.05", "NT_ERTEK3"), "0");
        Bezar(w, MsgButton::No);
    }
    EXPECT_EQ(Nap("2015.01.05", "NT_ERTEK3"), "1");
    EXPECT_EQ(Darab(), 365);
    {
        auto w = Open();
        valaszt(*w, 2);
        Bezar(w, MsgButton::Yes);
    }
    EXPECT_EQ(Nap("2015.01.05", "NT_ERTEK3"), "2");

    // A day typed and not yet written: Yes writes it, No forgets it.
    {
        auto w = Open();
        Cella(*w, kHetfo + 1, kMunkarend3);
        QTest::keyClicks(w->DBGrid1, "0");
        Bezar(w, MsgButton::Yes);
    }
    EXPECT_EQ(Nap("2015.01.06", "NT_ERTEK3"), "0");
}

TEST_F(NaptarWindow, ADayThatCannotBeWrittenKeepsTheCursorUntilEscGivesItUp) {
    db_->Exec("CREATE TRIGGER hiba BEFORE UPDATE ON Naptar BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    auto w = Open();
    Cella(*w, kHetfo, kMunkarend3);
    QTest::keyClicks(w->DBGrid1, "0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // written on leaving the row: fails
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(LastMessage().find("Az adat nem felel meg az adatbázis szabályainak"), std::string::npos)
        << LastMessage();
    EXPECT_EQ(dm_->TableNaptar.State(), engine::DataSetState::Edit);
    EXPECT_EQ(w->DBGrid1->currentIndex().row(), kHetfo);
    EXPECT_EQ(Latszik(*w, kHetfo, kMunkarend3), "0");
    QTest::keyClick(w->DBGrid1, Qt::Key_Escape); // gives the day up; the window stays
    EXPECT_EQ(dm_->TableNaptar.State(), engine::DataSetState::Browse);
    EXPECT_EQ(Latszik(*w, kHetfo, kMunkarend3), "1");
    EXPECT_TRUE(w->isVisible());
    Bezar(w, MsgButton::No);
    EXPECT_EQ(Nap("2015.01.05", "NT_ERTEK3"), "1");
}

TEST_F(NaptarWindow, NoRestoresOnlyWhatThisWindowChanged) {
    auto w = Open();
    // Another workstation marks a holiday meanwhile; this window changes nothing.
    db_->Exec("UPDATE Naptar SET NT_ERTEK5 = '2' WHERE NT_HONAP = 3 AND NT_NAP = 16");
    Bezar(w, MsgButton::No);
    EXPECT_EQ(Nap("2015.03.16", "NT_ERTEK5"), "2");
}

TEST_F(NaptarWindow, TheRebuildAndTheFillFromTheirButtonsAndNoPutsBackTheHolidays) {
    ASSERT_EQ(Darab("NT_ERTEK = '2'"), 7);
    auto w = Open();
    Answer({MsgButton::No});
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Valóban törli a Naptár tartalmát?");
    EXPECT_EQ(Darab("NT_ERTEK = '2'"), 7);
    EXPECT_FALSE(w->Valtozott());

    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Darab(), 365);
    EXPECT_EQ(Darab("NT_ERTEK = '1' AND NT_ERTEK7 = '1'"), 261);
    EXPECT_EQ(Darab("NT_ERTEK = '0' AND NT_ERTEK7 = '0'"), 104);
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 365);
    EXPECT_EQ(Latszik(*w, 358, 4), "1"); // 2015.12.25, no longer a holiday
    EXPECT_EQ(dm_->TableNaptar.RecNo(), 1);
    EXPECT_TRUE(dm_->TableNaptar.AfterInsert != nullptr);

    db_->Exec("UPDATE Naptar SET NT_ERTEK = '2' WHERE NT_HONAP = 12 AND NT_NAP = 25");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Valóban alapértékkel szeretné feltölteni a Naptár tartalmát?");
    EXPECT_EQ(Nap("2015.12.25", "NT_ERTEK9"), "2");
    EXPECT_EQ(Latszik(*w, 358, 13), "2");

    Bezar(w, MsgButton::No);
    EXPECT_EQ(Darab("NT_ERTEK = '2'"), 7);
    EXPECT_EQ(Darab("NT_ERTEK = '1'"), 254);
}

TEST_F(NaptarWindow, AFailedRebuildSaysSoAndLeavesTheCalendar) {
    db_->Exec("CREATE TRIGGER hiba BEFORE INSERT ON Naptar WHEN NEW.NT_HONAP = 6 "
              "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    auto w = Open();
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Hiba történt a törlés során!");
    EXPECT_EQ(Darab(), 365);
    EXPECT_EQ(Darab("NT_ERTEK = '2'"), 7);
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 365);
    EXPECT_FALSE(w->Valtozott());
}

TEST_F(NaptarWindow, ScreenshotOfTheWindow) {
    auto w = Open();
    Cella(*w, kHetfo, kMunkarend3);
    QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString(PELONAR_MASTERDATA_SHOTS) + "/naptar_window.png"));
}

} // namespace
