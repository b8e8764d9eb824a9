// What the grids read: only the fields they show, only the rows they show, and after a post no more
// than after any other change, whatever the size of the table. The editable grid reads as the
// browsing grid does, and still shows the record being edited or added from the record itself.
#include "engine/MemTable.h"
#include "ui/DBEditGrid.h"
#include "ui/DBGrid.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace {

using engine::FieldType;
using engine::Value;

// An in-memory table that counts what is read through it.
class CountingTable : public engine::MemTable {
  public:
    mutable int rowsRead = 0;      // rows read field by field (the grid's way)
    mutable int wholeRowsRead = 0; // rows read whole (the cursor's way)
    mutable std::set<int> fieldsRead;

  protected:
    void RawReadFields(const std::vector<int>& rows, const std::vector<int>& fields,
                       std::vector<Value>& out) const override {
        rowsRead += static_cast<int>(rows.size());
        fieldsRead.insert(fields.begin(), fields.end());
        MemTable::RawReadFields(rows, fields, out);
    }
    void RawRead(int pos, std::vector<Value>& out) const override {
        ++wholeRowsRead;
        MemTable::RawRead(pos, out);
    }
};

// rows records: K = 0, 1, ..., NEV = "név K", and fields no grid shows.
void Feltolt(CountingTable& t, int rows) {
    t.SetFieldDefs({{"K", FieldType::Integer},
                    {"NEV", FieldType::String, 30},
                    {"A", FieldType::Float},
                    {"B", FieldType::String, 40},
                    {"C", FieldType::Date}});
    t.Open();
    t.DisableControls();
    for (int i = 0; i < rows; ++i) {
        t.Append();
        t.FieldByName("K").SetAsInteger(i);
        t.FieldByName("NEV").SetAsString("név " + std::to_string(i));
        t.FieldByName("A").SetAsFloat(i * 1.5);
        t.FieldByName("B").SetAsString("nem látszik");
        t.Post();
    }
    t.EnableControls();
    t.First();
}

struct Fixture {
    CountingTable t;
    ui::DataSource src{&t};
    ui::DBGrid grid;
    explicit Fixture(int rows) {
        Feltolt(t, rows);
        grid.SetDataSource(&src);
        grid.AddColumn("K", 60);
        grid.AddColumn("NEV", 200);
        grid.resize(300, 240); // about ten rows
        grid.show();
        QApplication::processEvents();
    }
    void Reset() {
        t.rowsRead = t.wholeRowsRead = 0;
        t.fieldsRead.clear();
    }
};

TEST(GridReading, OnlyTheShownFieldsAndRows) {
    Fixture f(20000);
    EXPECT_EQ(f.grid.Model()->rowCount(), 20000);
    EXPECT_LE(f.t.rowsRead, 64); // a block around what the view shows
    EXPECT_EQ(f.t.fieldsRead, (std::set<int>{0, 1}));
    f.Reset();
    f.grid.verticalScrollBar()->setValue(f.grid.verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_GT(f.t.rowsRead, 0);
    EXPECT_LE(f.t.rowsRead, 128);
    EXPECT_EQ(f.grid.Model()->data(f.grid.Model()->index(19999, 1)).toString(), "név 19999");
    EXPECT_EQ(f.t.fieldsRead, (std::set<int>{0, 1}));
}

// A post is one record: the grid reads what it shows again, not the table.
TEST(GridReading, APostReadsNoMoreThanTheRowsShown) {
    for (int rows : {1000, 50000}) {
        Fixture f(rows);
        f.t.Locate("K", {Value(rows / 2)});
        QApplication::processEvents();
        f.Reset();
        f.t.Edit();
        f.t.FieldByName("NEV").SetAsString("új név");
        EXPECT_EQ(f.grid.Model()->data(f.grid.Model()->index(rows / 2, 1)).toString(),
                  "új név"); // while editing
        f.t.Post();
        QApplication::processEvents();
        EXPECT_LE(f.t.rowsRead, 64) << rows;
        EXPECT_LE(f.t.wholeRowsRead, 4) << rows;
        EXPECT_EQ(f.grid.currentIndex().row(), rows / 2);
        EXPECT_EQ(f.grid.Model()->data(f.grid.Model()->index(rows / 2, 1)).toString(), "új név");
    }
}

// Under a record filter the grid shows the records, and follows a walk without reading them again.
TEST(GridReading, ARecordFilterShowsItsRecordsAndTheCursorFollowsAWalk) {
    Fixture f(300);
    QAbstractItemModelTester tester(f.grid.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    f.t.OnFilterRecord = [](engine::DataSet& ds) { return ds.FieldByName("K").AsInteger() % 3 == 0; };
    f.t.SetFiltered(true);
    auto* m = f.grid.Model();
    ASSERT_EQ(m->rowCount(), 100);
    EXPECT_EQ(m->data(m->index(1, 0)).toString(), "3");
    f.Reset();
    int row = 0;
    for (f.t.First(); !f.t.Eof(); f.t.Next())
        EXPECT_EQ(f.grid.currentIndex().row(), row++);
    EXPECT_EQ(f.t.rowsRead, 0);
    EXPECT_EQ(m->data(m->index(99, 0)).toString(), "297");
    // A click moves the record.
    f.grid.setCurrentIndex(m->index(10, 0));
    EXPECT_EQ(f.t.FieldByName("K").AsInteger(), 30);
    EXPECT_EQ(f.t.RecNo(), 11);
}

// The editable grid over 20 000 records: opening, scrolling to the end, an edit posted and a record
// added read a screenful or two of rows, only the columns' fields, and never walk the table.
TEST(GridReading, TheEditableGridReadsOnlyTheRowsItShows) {
    CountingTable t;
    Feltolt(t, 20000);
    ui::DataSource src(&t);
    ui::DBEditGrid grid;
    grid.SetDataSource(&src);
    grid.AddColumn("K", 60);
    grid.AddColumn("NEV", 200);
    grid.resize(300, 240);
    grid.show();
    QApplication::processEvents();
    QAbstractItemModelTester tester(grid.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* m = grid.model();
    const auto reset = [&] {
        t.rowsRead = t.wholeRowsRead = 0;
        t.fieldsRead.clear();
    };
    ASSERT_EQ(m->rowCount(), 20000);
    EXPECT_LE(t.rowsRead, 64);
    EXPECT_LE(t.wholeRowsRead, 4);
    EXPECT_EQ(t.fieldsRead, (std::set<int>{0, 1}));
    EXPECT_EQ(grid.currentIndex().row(), 0);

    reset();
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(m->data(m->index(19999, 1)).toString(), "név 19999");
    EXPECT_LE(t.rowsRead, 128);
    EXPECT_LE(t.wholeRowsRead, 4);

    // A click moves the record; an edit shows the record's own values, the post the stored ones.
    grid.setCurrentIndex(m->index(19990, 1));
    ASSERT_EQ(t.FieldByName("K").AsInteger(), 19990);
    reset();
    t.Edit();
    t.FieldByName("NEV").SetAsString("új név");
    EXPECT_EQ(m->data(m->index(19990, 1)).toString(), "új név");
    t.Post();
    QApplication::processEvents();
    EXPECT_EQ(m->data(m->index(19990, 1)).toString(), "új név");
    EXPECT_EQ(m->data(m->index(19989, 1)).toString(), "név 19989");
    EXPECT_EQ(grid.currentIndex().row(), 19990);
    EXPECT_LE(t.rowsRead, 256); // a few blocks around the rows shown
    EXPECT_LE(t.wholeRowsRead, 4);

    // A record being added is the last row; given up, the rows are as before.
    t.Append();
    t.FieldByName("K").SetAsInteger(-1);
    t.FieldByName("NEV").SetAsString("új sor");
    ASSERT_EQ(m->rowCount(), 20001);
    EXPECT_EQ(grid.currentIndex().row(), 20000);
    EXPECT_EQ(m->data(m->index(20000, 1)).toString(), "új sor");
    t.Cancel();
    QApplication::processEvents();
    ASSERT_EQ(m->rowCount(), 20000);
    EXPECT_EQ(m->data(m->index(19999, 1)).toString(), "név 19999");

    // Added and posted: counted and shown where the table puts it.
    reset();
    t.Append();
    t.FieldByName("K").SetAsInteger(20000);
    t.FieldByName("NEV").SetAsString("utolsó");
    t.Post();
    QApplication::processEvents();
    ASSERT_EQ(m->rowCount(), 20001);
    EXPECT_EQ(m->data(m->index(20000, 1)).toString(), "utolsó");
    EXPECT_EQ(grid.currentIndex().row(), t.RecNo() - 1);
    EXPECT_LE(t.wholeRowsRead, 4);

    // Under a record filter the grid shows the filter's records.
    t.OnFilterRecord = [](engine::DataSet& ds) { return ds.FieldByName("K").AsInteger() % 1000 == 0; };
    t.SetFiltered(true);
    QApplication::processEvents();
    ASSERT_EQ(m->rowCount(), 21);
    EXPECT_EQ(m->data(m->index(3, 0)).toString(), "3000");
    EXPECT_EQ(m->data(m->index(20, 1)).toString(), "utolsó");
}

} // namespace
