// What the grid reads: only the fields it shows, only the rows it shows, and after a post no more
// than after any other change, whatever the size of the table.
#include "engine/MemTable.h"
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

struct Fixture {
    CountingTable t;
    ui::DataSource src{&t};
    ui::DBGrid grid;
    explicit Fixture(int rows) {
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

} // namespace
