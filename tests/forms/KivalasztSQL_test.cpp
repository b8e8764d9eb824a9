// The query pick dialog driven as a clerk would: keys, title clicks, column drags and the filter
// menu; the statement, the rows and the caller's table checked afterwards.
#include "PickFixture.h"

#include "forms/KivalasztSQL.h"
#include "ui/DBGrid.h"
#include "ui/Modal.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

using forms::TKivalasztSQLForm;
using Lines = std::vector<std::string>;

namespace {

// Each test starts from five employees in the data module's employee table. In code order they run
// 001 to 005, and their names sort in a different order. Their workplace codes are 1, 2 and 3, so
// a condition on the workplace can drop a row.
class KivalasztSQLTest : public picktest::PickTest {
  protected:
    void SetUp() override {
        PickTest::SetUp();
        Employees({{"001", "Nagy Béla", "1"},
                   {"002", "Kovács Éva", "2"},
                   {"003", "O'Brien Anna", "1"},
                   {"004", "Kiss Péter", "3"},
                   {"005", "Tóth Ede", "2"}});
        // The table is opened only after the rows are written, so that it reads them.
        dm_->TableDolgozo.Open();
    }
    engine::Table& T() { return dm_->TableDolgozo; }
    std::string Current() { return T().FieldByName("DG_TORZSSZAM").AsString(); }
    // The default widths 73, 336 and 0 show code, name and workplace. The zero width keeps the
    // workplace column in the grid and in the statement, but hidden.
    void Beallit(TKivalasztSQLForm& f, const std::string& cond = {}, std::vector<int> w = {73, 336, 0}) {
        f.KivalasztSQLBeallit(
            T(), {&T().FieldByName("DG_TORZSSZAM"), &T().FieldByName("DG_NEV"), &T().FieldByName("DG_MHKOD")},
            w, cond, 0);
    }
    // Reads the text the grid model shows, row by row, so that checks see the order and rows after
    // sorting and filtering.
    static Lines Column(TKivalasztSQLForm& f, int column) {
        Lines out;
        auto* m = f.DBGrid1->Model();
        for (int r = 0; r < m->rowCount(); ++r)
            out.push_back(m->index(r, column).data().toString().toStdString());
        return out;
    }
};

TEST_F(KivalasztSQLTest, StatementWidthsAndEscRestoringTheTable) {
    T().Locate("DG_TORZSSZAM", {"004"});
    TKivalasztSQLForm f;
    f.setFont(RegiBetu());
    // A condition made of blanks adds no line to the statement, as the next check shows.
    f.KivalasztSQLBeallit(T(), {&T().FieldByName("DG_TORZSSZAM"), &T().FieldByName("DG_NEV")}, {73, 336},
                          "  ", 0);
    EXPECT_EQ(f.SQLSorok(), (Lines{"Select \"DG_TORZSSZAM\", \"DG_NEV\" From \"Dolgozo\"", "Order By 1, 2"}));
    // Each column counts its width plus one, and 42 is added for the frame.
    EXPECT_EQ(f.width(), 453); // 73 + 1 + 336 + 1 + 42
    // The field's Tag mirrors the width the grid gave its column.
    EXPECT_EQ(T().FieldByName("DG_NEV").Tag, 336);
    // The table was located on 004 before setup, yet it now stands on 001.
    EXPECT_EQ(Current(), "001"); // the table follows the list's first row
    ui::ScopedModalScript s([&](QDialog& d) {
        d.show();
        QTest::keyClick(f.DBGrid1, Qt::Key_Down);
        EXPECT_EQ(Current(), "002");
        QTest::keyClick(f.DBGrid1, Qt::Key_Escape);
        return d.result();
    });
    EXPECT_EQ(ui::ShowModal(f), QDialog::Rejected);
    EXPECT_FALSE(f.ValasztasTortent());
    // Esc puts the table back on the record it stood on before setup, not on the row the cursor
    // reached.
    EXPECT_EQ(Current(), "004");

    // The same form is set up again with one column, which rebuilds the grid and the width.
    f.KivalasztSQLBeallit(T(), {&T().FieldByName("DG_MHKOD")}, {50}, "", 1);
    EXPECT_EQ(f.width(), 146); // 50 + 1 + 42 is below the minimum
    f.reject();
}

// In a larger font the widths grow with it, and every heading and code fits whole.
TEST_F(KivalasztSQLTest, ColumnsFitTheScreensFont) {
    // An eleven-digit code of eights is the widest code and sorts last.
    Employees({{"88888888888", "Próba Péter", "888888"}});
    const picktest::NagyBetu nagy;
    TKivalasztSQLForm f;
    Beallit(f, {}, {73, 336, 43});
    f.show();
    ui::DBGrid& g = *f.DBGrid1;
    g.scrollToBottom(); // the grid measures the rows it shows: the widest code is the last
    // The name column grows beyond the 336 it was given.
    EXPECT_GT(T().FieldByName("DG_NEV").Tag, 336);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(g.columnWidth(c), T().FieldByName(g.ColumnField(c)).Tag);
        EXPECT_GE(g.columnWidth(c), g.horizontalHeader()->sectionSizeHint(c));
        // Only the code and workplace columns must fit their widest value; the name column is held
        // to its heading alone.
        if (c != 1) {
            EXPECT_GE(g.columnWidth(c), static_cast<const QAbstractItemView&>(g).sizeHintForColumn(
                                            c)); // the widest code, not cut
        }
    }
    f.reject();
}

TEST_F(KivalasztSQLTest, NameColumnToTheFrontSortsAndSearchesNamesHiddenColumnStaysHidden) {
    TKivalasztSQLForm f;
    Beallit(f);
    f.show();
    EXPECT_TRUE(f.DBGrid1->isColumnHidden(2));
    // A hidden column's field gets a Tag of -1.
    EXPECT_EQ(T().FieldByName("DG_MHKOD").Tag, -1);
    QHeaderView* h = f.DBGrid1->horizontalHeader();
    // A click four pixels into the name title moves the name to the front of the statement and
    // sorts by it.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 4, 4));
    EXPECT_EQ(f.SQLSorok().front(), "Select \"DG_NEV\", \"DG_TORZSSZAM\", \"DG_MHKOD\" From \"Dolgozo\"");
    EXPECT_EQ(Column(f, 0), (Lines{"Kiss Péter", "Kovács Éva", "Nagy Béla", "O'Brien Anna", "Tóth Ede"}));
    EXPECT_TRUE(f.DBGrid1->isColumnHidden(2));
    EXPECT_FALSE(f.DBGrid1->isColumnHidden(0));
    EXPECT_EQ(f.DBGrid1->BoldColumn(), 0);
    QTest::keyClicks(f.DBGrid1, "ko");
    EXPECT_EQ(f.Edit1->text(), "ko");
    EXPECT_EQ(Current(), "002");
    QTest::keyClick(f.DBGrid1, Qt::Key_Backspace);
    // Backspace leaves "k", and the first name in name order beginning with "k" is Kiss Péter,
    // code 004.
    EXPECT_EQ(Current(), "004");

    // A drag of the hidden workplace column to the front: sorted by it, still hidden.
    h->moveSection(h->visualIndex(2), 0);
    // Lets the queued handling of the drag run before the statement is read.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.SQLSorok().front(), "Select \"DG_MHKOD\", \"DG_NEV\", \"DG_TORZSSZAM\" From \"Dolgozo\"");
    EXPECT_TRUE(f.DBGrid1->isColumnHidden(0));
    EXPECT_FALSE(f.DBGrid1->isColumnHidden(1));
    EXPECT_FALSE(f.DBGrid1->isColumnHidden(2));
    EXPECT_EQ(h->logicalIndex(0), 0);
    // Rows sort by workplace, then name: workplace 1 gives Nagy 001 and O'Brien 003, workplace 2
    // gives Kovács 002 and Tóth 005, and workplace 3 gives Kiss 004.
    EXPECT_EQ(Column(f, 2), (Lines{"001", "003", "002", "005", "004"}));
    f.reject();
}

TEST_F(KivalasztSQLTest, FiltersAreBoundJoinedWithAndAndRemovedKeepingTheCondition) {
    TKivalasztSQLForm f;
    // The condition drops Kiss Péter, whose workplace is 3.
    Beallit(f, "Where DG_MHKOD <> '3'");
    f.show();
    EXPECT_EQ(Column(f, 0), (Lines{"001", "002", "003", "005"}));
    QTest::keyClick(f.DBGrid1, Qt::Key_Down); // 002
    // Filters the first column from the current value 002. Because the condition already has a
    // Where, the filter is joined with And.
    f.PopupTolClick();
    EXPECT_EQ(f.SQLSorok(),
              (Lines{"Select \"DG_TORZSSZAM\", \"DG_NEV\", \"DG_MHKOD\" From \"Dolgozo\"",
                     "Where DG_MHKOD <> '3'", "And \"DG_TORZSSZAM\" >= :Szuro0", "Order By 1, 2, 3"}));
    EXPECT_EQ(Column(f, 0), (Lines{"002", "003", "005"}));
    EXPECT_EQ(f.ListBox1->item(0)->text(), "Törzsszám..........002 -tól");

    // A second filter on another first column: the name of O'Brien, apostrophe and all.
    QHeaderView* h = f.DBGrid1->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 4, 4));
    QTest::keyClicks(f.DBGrid1, "O'");
    EXPECT_EQ(Current(), "003");
    // The "until" filter on the name takes the current name as parameter :Szuro1, not as text in
    // the statement.
    f.PopupIgClick();
    EXPECT_EQ(f.SQLSorok()[3], "And \"DG_NEV\" <= :Szuro1");
    EXPECT_EQ(f.ListBox1->item(1)->text(), "Dolgozó neve..........O'Brien Anna -ig");
    // Codes from 002, names up to O'Brien Anna and workplace not 3 leave only Kovács and O'Brien.
    EXPECT_EQ(Column(f, 0), (Lines{"Kovács Éva", "O'Brien Anna"})); // both filters and the condition
    // The filter panel and the whole-record hint.
    EXPECT_FALSE(f.Panel3->isVisible());
    f.PopupSzuroFeltetelek->trigger();
    EXPECT_TRUE(f.Panel3->isVisible());
    f.PopupTeljesTartalom->trigger();
    EXPECT_TRUE(f.DBGrid1->toolTip().startsWith("Törzsszám: 002\nDolgozó neve: Kovács Éva\n"))
        << f.DBGrid1->toolTip().left(80).toStdString();
    f.PopupTeljesTartalom->trigger();
    EXPECT_TRUE(f.DBGrid1->toolTip().isEmpty());

    // Removes every filter. The condition and the name-first column order stay.
    f.PopupTorlesClick();
    EXPECT_EQ(f.SQLSorok(), (Lines{"Select \"DG_NEV\", \"DG_TORZSSZAM\", \"DG_MHKOD\" From \"Dolgozo\"",
                                   "Where DG_MHKOD <> '3'", "Order By 1, 2, 3"}));
    EXPECT_EQ(f.ListBox1->count(), 0);
    EXPECT_EQ(Column(f, 0).size(), 4u);
    // Again from the start: the first filter without a condition begins with "Where".
    f.reject();
    // Without a condition the first filter opens with Where. After the filters are removed,
    // numbering starts again at :Szuro0.
    Beallit(f);
    f.PopupTolClick();
    EXPECT_EQ(f.SQLSorok()[1], "Where \"DG_TORZSSZAM\" >= :Szuro0");
    f.PopupTorlesClick();
    EXPECT_EQ(f.SQLSorok().size(), 2u);
    f.PopupIgClick();
    EXPECT_EQ(f.SQLSorok()[1], "Where \"DG_TORZSSZAM\" <= :Szuro0");
    f.reject();
}

TEST_F(KivalasztSQLTest, DoubleClickPicksAndTenTicksClearTheSearch) {
    TKivalasztSQLForm f;
    Beallit(f);
    ui::ScopedModalScript s([&](QDialog& d) {
        d.show();
        QTest::keyClicks(f.DBGrid1, "00");
        for (int i = 0; i < 10; ++i)
            f.Timer1Timer();
        EXPECT_EQ(f.Edit1->text(), "");
        EXPECT_FALSE(f.Timer1->isActive());
        QTest::keyClick(f.DBGrid1, '5'); // no code begins with "5": stays
        // Row 3 in code order is Kiss Péter, code 004, whose record the double click picks.
        QRect cell = f.DBGrid1->visualRect(f.DBGrid1->Model()->index(3, 1));
        // A double click as the system delivers it: press, release, double-click press, release.
        QTest::mouseClick(f.DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(f.DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseRelease(f.DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        return d.result();
    });
    EXPECT_EQ(ui::ShowModal(f), QDialog::Accepted);
    EXPECT_TRUE(f.ValasztasTortent());
    EXPECT_EQ(Current(), "004");
}

} // namespace
