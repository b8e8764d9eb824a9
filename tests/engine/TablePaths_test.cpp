// The paths that keep the engine fast at payroll scale must give the same answers as a plain walk:
// positions found after a key search, the page kept in step with the table's own writes, ranges,
// record numbers under a record filter, reads for grids, and the in-memory table's edits.
#include "TestDb.h"

#include "engine/MemTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace engine;
using enginetest::AddItem;
using enginetest::CountRows;
using enginetest::ItemsDef;
using enginetest::TempDir;

namespace {

std::string Emp(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "%05d", i);
    return b;
}

class TablePaths : public ::testing::Test {
  protected:
    void SetUp() override {
        db = std::make_unique<Database>(dir.File("y.db"));
        db->CreateTable(ItemsDef());
        t = std::make_unique<Table>(db.get(), "Items");
        t->Open();
    }
    // n employees with codes 100 and 200 each, in one transaction.
    void Fill(int n) {
        Database::Transaction tx(*db);
        for (int i = 0; i < n; ++i)
            for (const char* c : {"200", "100"})
                AddItem(*t, Emp(i), c, 1, i);
        tx.Commit();
    }
    std::string Key() {
        return t->FieldByName("SF_DGTORZSSZAM").AsString() + "/" + t->FieldByName("SF_JCKOD").AsString();
    }
    TempDir dir;
    std::unique_ptr<Database> db;
    std::unique_ptr<Table> t;
};

// Above a few thousand rows the position of a located row is found by a binary search over the ids.
TEST_F(TablePaths, AKeySearchFollowedByAWalkStandsWhereAWalkWould) {
    Fill(3000); // 6000 rows
    ASSERT_TRUE(t->FindKey({Value(Emp(1234)), Value("200")}));
    EXPECT_EQ(t->RecNo(), 1234 * 2 + 2);
    t->Next();
    EXPECT_EQ(Key(), Emp(1235) + "/100");
    t->Prior();
    t->Prior();
    EXPECT_EQ(Key(), Emp(1234) + "/100");

    // Rows appended since the ids were read: the search finds them, the walk places them.
    AddItem(*t, Emp(1234), "150", 1);
    AddItem(*t, Emp(2999), "300", 1);
    ASSERT_TRUE(t->FindKey({Value(Emp(1234)), Value("150")}));
    t->Next();
    EXPECT_EQ(Key(), Emp(1234) + "/200");
    ASSERT_TRUE(t->FindKey({Value(Emp(2999))}));
    EXPECT_EQ(t->RecNo(), 6000);
    t->Last();
    EXPECT_EQ(Key(), Emp(2999) + "/300");
    EXPECT_FALSE(t->FindKey({Value(Emp(5000))}));
    EXPECT_EQ(Key(), Emp(2999) + "/300"); // a miss stays

    // A bookmark of a row far away.
    ASSERT_TRUE(t->FindKey({Value(Emp(10)), Value("100")}));
    Bookmark b = t->GetBookmark();
    t->First();
    t->GotoBookmark(b);
    EXPECT_EQ(t->RecNo(), 21);
}

// The page of rows read ahead follows the table's own updates and deletes.
TEST_F(TablePaths, ThePageFollowsTheTablesOwnWrites) {
    Fill(200);                     // 400 rows: more than one page
    Database::Transaction tx(*db); // (each write its own synced transaction would only be slower)
    t->First();
    while (!t->Eof()) { // every second row gets a new amount, every fourth is deleted
        int serial = t->RecNo();
        if (serial % 2 == 0) {
            t->Edit();
            t->FieldByName("SF_OSSZEG").SetAsFloat(-1);
            t->Post();
        }
        t->Next();
    }
    t->Last();
    int seen = 0, changed = 0;
    for (; !t->Bof(); t->Prior()) { // walking back reads the pages again
        ++seen;
        if (t->FieldByName("SF_OSSZEG").AsFloat() == -1)
            ++changed;
    }
    EXPECT_EQ(seen, 400);
    EXPECT_EQ(changed, 200);

    t->First();
    int i = 0;
    while (!t->Eof()) {
        if (i++ % 2 == 0)
            t->Delete(); // the next row takes its place
        else
            t->Next();
    }
    EXPECT_EQ(t->RecordCount(), 200);
    EXPECT_EQ(CountRows(*db, "Items"), 200);
    std::vector<std::string> keys;
    for (t->First(); !t->Eof(); t->Next())
        keys.push_back(Key());
    ASSERT_EQ(keys.size(), 200u);
    EXPECT_EQ(keys.front(), Emp(0) + "/200");
    EXPECT_EQ(keys.back(), Emp(199) + "/200");

    t->First();
    while (!t->IsEmpty())
        t->Delete();
    EXPECT_EQ(CountRows(*db, "Items"), 0);
    EXPECT_TRUE(t->Eof());
}

// One employee's items through a key range: what the payroll reads.
TEST_F(TablePaths, ARangeIsTheRowsOfItsKeysAndSearchesStayInside) {
    Fill(50);
    t->SetRange({Value(Emp(7))}, {Value(Emp(7))});
    EXPECT_EQ(t->RecordCount(), 2);
    EXPECT_EQ(Key(), Emp(7) + "/100");
    EXPECT_FALSE(t->Locate("SF_DGTORZSSZAM", {Value(Emp(8))}));
    EXPECT_TRUE(t->FindKey({Value(Emp(7)), Value("200")}));
    EXPECT_EQ(t->RecNo(), 2);
    AddItem(*t, Emp(7), "150", 1);
    AddItem(*t, Emp(9), "150", 1); // outside: not seen
    EXPECT_EQ(t->RecordCount(), 3);
    t->SetRange({Value(Emp(8)), Value("150")}, {Value(Emp(9)), Value("150")});
    std::vector<std::string> keys;
    for (t->First(); !t->Eof(); t->Next())
        keys.push_back(Key());
    EXPECT_EQ(keys, (std::vector<std::string>{Emp(8) + "/200", Emp(9) + "/100", Emp(9) + "/150"}));
    t->CancelRange();
    EXPECT_EQ(t->RecordCount(), 102);
}

// Under a record filter (C++ the store cannot run) record numbers are counted while moving.
TEST_F(TablePaths, RecordNumbersUnderARecordFilter) {
    for (int i = 1; i <= 30; ++i)
        AddItem(*t, "1", std::to_string(100 + i), 1, i);
    t->OnFilterRecord = [](DataSet& ds) {
        return static_cast<int>(ds.FieldByName("SF_OSSZEG").AsFloat()) % 3 == 0;
    };
    t->SetFiltered(true);
    EXPECT_FALSE(t->RecordsAreRows());
    EXPECT_EQ(t->RecordCount(), 10);
    int n = 0;
    for (t->First(); !t->Eof(); t->Next())
        EXPECT_EQ(t->RecNo(), ++n);
    struct Jump {
        int to, recNo;
        double amount;
    } jumps[] = {{4, 4, 12}, {9, 9, 27}, {2, 2, 6}, {25, 10, 30}, {0, 1, 3}, {7, 7, 21}};
    for (const auto& j : jumps) {
        t->SetRecNo(j.to);
        EXPECT_EQ(t->RecNo(), j.recNo) << j.to;
        EXPECT_EQ(t->FieldByName("SF_OSSZEG").AsFloat(), j.amount) << j.to;
    }
    ASSERT_TRUE(t->Locate("SF_JCKOD", {Value("118")}));
    EXPECT_EQ(t->RecNo(), 6);
    EXPECT_EQ(t->RecordRows().size(), 10u);
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "118"); // counting did not move the record
}

// Grids and copies read only the fields they show, without moving the cursor.
TEST_F(TablePaths, ReadingRowsForAViewLeavesTheCursorAlone) {
    TableDef names;
    names.name = "Jogcim";
    names.fields = {{"JC_KOD", FieldType::String, 4}, {"JC_NEV", FieldType::String, 30}};
    names.primaryKey = {"JC_KOD"};
    db->CreateTable(names);
    Table jc(db.get(), "Jogcim");
    jc.Open();
    jc.Append();
    jc.FieldByName("JC_KOD").SetAsString("200");
    jc.FieldByName("JC_NEV").SetAsString("Prémium");
    jc.Post();
    t->Close();
    t->AddLookupField({"SF_szarmJCNEV", 30, "SF_JCKOD", &jc, "JC_KOD", "JC_NEV"});
    t->Open();
    Fill(300);
    t->SetRecNo(5);
    std::vector<Value> out;
    int name = t->FieldByName("SF_szarmJCNEV").Index(), amount = t->FieldByName("SF_OSSZEG").Index();
    t->ReadRows({0, 1, 599}, {name, amount}, out);
    ASSERT_EQ(out.size(), 6u); // row after row
    EXPECT_TRUE(out[0].IsNull());
    EXPECT_EQ(out[2].AsString(), "Prémium");
    EXPECT_EQ(out[5].AsFloat(), 299);
    EXPECT_EQ(t->RecNo(), 5);

    t->SetFilter("SF_JCKOD = '200' AND SF_OSSZEG >= 290");
    t->SetFiltered(true);
    EXPECT_EQ(t->ReadRecords({amount}, 0, out), 10);
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(out.back().AsFloat(), 299);
    EXPECT_EQ(t->ReadRecords({amount, name}, 3, out), 3); // through the lookup: read row by row
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[5].AsString(), "Prémium");
}

TEST(MemTablePaths, WalkingEditingAndDeletingEveryRow) {
    MemTable m;
    m.SetFieldDefs({{"K", FieldType::Integer}, {"N", FieldType::Integer}});
    m.Open();
    for (int i = 0; i < 3000; ++i) {
        m.Append();
        m.FieldByName("K").SetAsInteger(i);
        m.Post();
    }
    for (m.First(); !m.Eof(); m.Next()) {
        m.Edit();
        m.FieldByName("N").SetAsInteger(m.FieldByName("K").AsInteger() * 2);
        m.Post();
    }
    long sum = 0;
    for (m.Last(); !m.Bof(); m.Prior())
        sum += m.FieldByName("N").AsInteger() - 2 * m.FieldByName("K").AsInteger();
    EXPECT_EQ(sum, 0);
    ASSERT_TRUE(m.Locate("K", {Value(10)}));
    m.Insert();
    m.FieldByName("K").SetAsInteger(-1);
    m.Post();
    m.Next();
    EXPECT_EQ(m.FieldByName("K").AsInteger(), 10);
    m.First();
    while (!m.IsEmpty())
        m.Delete();
    EXPECT_EQ(m.RecordCount(), 0);
}

// A pick list copies a few fields of a wide, filtered table.
TEST_F(TablePaths, ACopyOfSomeFieldsOfAFilteredTable) {
    Fill(20);
    t->SetFilter("SF_JCKOD = '200'");
    t->SetFiltered(true);
    t->Locate("SF_DGTORZSSZAM", {Value(Emp(3))});
    MemTable m;
    m.CopyStructure(*t, {"SF_DGTORZSSZAM", "SF_OSSZEG"});
    EXPECT_EQ(m.FieldCount(), 2);
    EXPECT_EQ(m.LoadFromDataSet(*t), 20);
    EXPECT_EQ(m.FieldByName("SF_DGTORZSSZAM").AsString(), Emp(0));
    m.Last();
    EXPECT_EQ(m.FieldByName("SF_OSSZEG").AsFloat(), 19);
    EXPECT_EQ(t->FieldByName("SF_DGTORZSSZAM").AsString(), Emp(3)); // the source did not move
    EXPECT_EQ(m.LoadFromDataSet(*t, 5), 5);
    EXPECT_EQ(m.RecordCount(), 25);
}

// Controls hear afterwards what happened while they were disabled, and nothing else: a walk that
// came back tells of a move, not of new rows (which a grid would read again).
TEST_F(TablePaths, EnableControlsTellsWhatHappenedMeanwhile) {
    struct Spy : DataSetObserver {
        int data = 0, record = 0, state = 0;
        void DataSetChanged(DataSet&) override { ++data; }
        void RecordChanged(DataSet&) override { ++record; }
        void StateChanged(DataSet&) override { ++state; }
    } spy;
    Fill(3);
    t->AddObserver(&spy);
    t->DisableControls();
    t->EnableControls();
    EXPECT_EQ(spy.data + spy.record + spy.state, 0);
    t->DisableControls();
    for (t->First(); !t->Eof(); t->Next()) {
    }
    t->First();
    t->EnableControls();
    EXPECT_EQ(spy.data, 0);
    EXPECT_EQ(spy.record, 1);
    t->DisableControls();
    t->Edit();
    t->FieldByName("SF_OSSZEG").SetAsFloat(5);
    t->Post();
    t->EnableControls();
    EXPECT_EQ(spy.data, 1);
    EXPECT_EQ(spy.state, 1);
    t->RemoveObserver(&spy);
}

// Opening stands on the first row without reading the order of every row: a window that opens the
// year's payroll table only to look rows up never pays for its million ids. Whatever comes first
// after the opening (a walk, a count, an edit, a delete, a search) must then act as it did when the
// order was read at the opening, also when another workstation wrote meanwhile.
std::vector<std::string> TracedSql(sqlite3* h, const std::function<void()>& run) {
    std::vector<std::string> seen;
    auto cb = [](unsigned, void* ctx, void* p, void*) -> int {
        static_cast<std::vector<std::string>*>(ctx)->push_back(sqlite3_sql(static_cast<sqlite3_stmt*>(p)));
        return 0;
    };
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT, cb, &seen);
    run();
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    return seen;
}

bool ReadsTheOrder(const std::vector<std::string>& sql) {
    for (const auto& s : sql)
        if (s.rfind("SELECT rowid FROM", 0) == 0)
            return true;
    return false;
}

TEST_F(TablePaths, OpeningReadsTheFirstRowAloneAndTheOrderWhenAPositionIsNeeded) {
    Fill(300); // 600 rows: more than a page
    Table u(db.get(), "Items");
    auto opening = TracedSql(db->Handle(), [&] { u.Open(); });
    EXPECT_FALSE(ReadsTheOrder(opening));
    EXPECT_EQ(u.FieldByName("SF_DGTORZSSZAM").AsString(), Emp(0));
    EXPECT_EQ(u.FieldByName("SF_JCKOD").AsString(), "100");
    EXPECT_FALSE(u.Eof());
    EXPECT_FALSE(u.IsEmpty());
    auto search = TracedSql(db->Handle(), [&] { EXPECT_TRUE(u.FindKey({Value(Emp(250)), Value("200")})); });
    EXPECT_FALSE(ReadsTheOrder(search));
    u.Close();

    // What comes first after the opening, each on a freshly opened table.
    struct Case {
        const char* what;
        std::function<void(Table&)> act;
        std::string key; // where the cursor stands after it
        int count;
    } cases[] = {
        {"Next", [](Table& x) { x.Next(); }, Emp(0) + "/200", 600},
        {"RecNo", [](Table& x) { EXPECT_EQ(x.RecNo(), 1); }, Emp(0) + "/100", 600},
        {"Last", [](Table& x) { x.Last(); }, Emp(299) + "/200", 600},
        {"MoveBy", [](Table& x) { EXPECT_EQ(x.MoveBy(300), 300); }, Emp(150) + "/100", 600},
        {"Delete", [](Table& x) { x.Delete(); }, Emp(0) + "/200", 599},
        {"Edit, Post, Next",
         [](Table& x) {
             x.Edit();
             x.FieldByName("SF_MEGJ").SetAsString("x");
             x.Post();
             x.Next();
         },
         Emp(0) + "/200", 600},
    };
    for (const auto& c : cases) {
        Table x(db.get(), "Items");
        x.Open();
        c.act(x);
        EXPECT_EQ(x.FieldByName("SF_DGTORZSSZAM").AsString() + "/" + x.FieldByName("SF_JCKOD").AsString(),
                  c.key)
            << c.what;
        EXPECT_EQ(x.RecordCount(), c.count) << c.what;
        if (c.count == 599) // put the deleted row back for the next case
            AddItem(x, Emp(0), "100", 1, 0);
    }
    {
        Table x(db.get(), "Items");
        x.Open();
        x.Edit();
        x.Cancel();
        EXPECT_EQ(x.FieldByName("SF_MEGJ").AsString(), "x");
    }

    // Another workstation adds a row before the first and deletes the second before the first move.
    Table x(db.get(), "Items");
    x.Open();
    Database other(dir.File("y.db"));
    other.Exec("INSERT INTO Items (SF_DGTORZSSZAM, SF_JCKOD, SF_SORSZAM) VALUES ('0', '100', 1)");
    other.Exec("DELETE FROM Items WHERE SF_DGTORZSSZAM = '" + Emp(0) + "' AND SF_JCKOD = '200'");
    x.Next(); // from the row it stands on, not from the new first one
    EXPECT_EQ(x.FieldByName("SF_DGTORZSSZAM").AsString() + "/" + x.FieldByName("SF_JCKOD").AsString(),
              Emp(1) + "/100");
    EXPECT_EQ(x.RecNo(), 3);
    x.First();
    EXPECT_EQ(x.FieldByName("SF_DGTORZSSZAM").AsString(), "0");
    EXPECT_EQ(x.RecordCount(), 600);

    // An empty table opens on no row and knows it without another read.
    db->CreateTable(ItemsDef("Empty"));
    Table e(db.get(), "Empty");
    e.Open();
    EXPECT_TRUE(e.Eof());
    EXPECT_TRUE(e.Bof());
    auto count = TracedSql(db->Handle(), [&] { EXPECT_EQ(e.RecordCount(), 0); });
    EXPECT_TRUE(count.empty());
    AddItem(e, "1", "100", 1);
    EXPECT_EQ(e.RecordCount(), 1);
}

} // namespace
