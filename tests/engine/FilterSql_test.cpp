// A filter expression on a table runs as the query's WHERE: it must give exactly the rows that the
// row-by-row filter gives (an in-memory copy always filters row by row), empty fields included.
#include "TestDb.h"

#include "engine/MemTable.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::ItemsDef;
using enginetest::TempDir;

namespace {

std::vector<std::string> Codes(DataSet& ds) {
    std::vector<std::string> out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out.push_back(ds.FieldByName("SF_JCKOD").AsString());
    return out;
}

class FilterSql : public ::testing::Test {
  protected:
    void SetUp() override {
        db = std::make_unique<Database>(dir.File("y.db"));
        db->CreateTable(ItemsDef());
        t = std::make_unique<Table>(db.get(), "Items");
        t->Open();
        struct Row {
            const char* code;
            const char* megj; // nullptr: empty
            Value amount, days;
            const char* day;
        } rows[] = {
            {"100", "ab", Value(100.0), Value(3), "2015.01.31"},
            {"110", "abc", Value(0.0), Value(), "2015.02.01"},
            {"120", nullptr, Value(), Value(0), nullptr},
            {"130", "b", Value(-5.5), Value(3), "2015.03.15"},
            {"140", "Ab", Value(1.5), Value(2), "2014.12.31"},
            {"150", "aé", Value(250.0), Value(300), nullptr},
            {"160", "a", Value(3.0), Value(3), "2015.02.28"},
            {"170", "120", Value(), Value(), "2015.01.01"},
        };
        int serial = 0;
        for (const auto& r : rows) {
            t->Append();
            t->FieldByName("SF_DGTORZSSZAM").SetAsString("1");
            t->FieldByName("SF_JCKOD").SetAsString(r.code);
            t->FieldByName("SF_SORSZAM").SetAsInteger(++serial);
            if (r.megj)
                t->FieldByName("SF_MEGJ").SetAsString(r.megj);
            t->FieldByName("SF_OSSZEG").SetValue(r.amount);
            t->FieldByName("SF_NAPOK").SetValue(r.days);
            if (r.day)
                t->FieldByName("SF_KIFIZDAT").SetAsString(r.day);
            t->Post();
        }
        mem.CopyStructure(*t);
        mem.Open();
        mem.LoadFromDataSet(*t);
    }
    TempDir dir;
    std::unique_ptr<Database> db;
    std::unique_ptr<Table> t;
    MemTable mem;
};

TEST_F(FilterSql, TheQueryGivesExactlyTheRowsOfTheRowFilter) {
    struct Case {
        const char* expr;
        bool inSql; // the table applies it in its query
    } cases[] = {
        {"SF_MEGJ = 'ab'", true},
        {"SF_MEGJ <> 'ab'", true},
        {"SF_MEGJ < 'b'", true}, // an empty field is the smallest value
        {"SF_MEGJ <= 'ab'", true},
        {"SF_MEGJ > 'ab'", true},
        {"SF_MEGJ >= 'b'", true},
        {"SF_MEGJ = NULL", true},
        {"SF_MEGJ <> NULL", true},
        {"SF_MEGJ < NULL", true},
        {"SF_MEGJ <= NULL", true},
        {"SF_MEGJ > NULL", true},
        {"SF_MEGJ >= NULL", true},
        {"SF_MEGJ = ''", true},
        {"SF_MEGJ IS NULL", true},
        {"SF_MEGJ = 'a*'", true},
        {"SF_MEGJ <> 'a*'", true},
        {"SF_MEGJ = '*'", true},
        {"NOT (SF_MEGJ = 'ab')", true},
        {"NOT (SF_MEGJ > 'ab')", true},
        {"NOT (SF_MEGJ < 'b') OR SF_OSSZEG IS NULL", true},
        {"SF_OSSZEG >= 100 OR SF_MEGJ IS NULL", true},
        {"NOT (SF_OSSZEG < 100)", true},
        {"SF_OSSZEG = 1.5", true},
        {"SF_OSSZEG = 0", true},
        {"SF_NAPOK <> 3", true},
        {"SF_NAPOK = 2.5", true},
        {"SF_NAPOK > 2 AND NOT (SF_NAPOK >= 300)", true},
        {"3 = SF_NAPOK", true},
        {"SF_JCKOD = 120", true}, // a number compared with a text field is text
        {"SF_MEGJ = SF_JCKOD", true},
        {"SF_OSSZEG < SF_NAPOK", true},
        {"NOT (SF_OSSZEG <= SF_NAPOK)", true},
        {"SF_OSSZEG >= SF_NAPOK", true},
        {"SF_KIFIZDAT >= '2015.02.01'", true},
        {"SF_KIFIZDAT < '2015.03.01' AND NOT (SF_KIFIZDAT IS NULL)", true},
        {"SF_KIFIZDAT <> '2015.01.31'", true},
        {"'1' = '1' AND SF_NAPOK IS NOT NULL", true},
        {"SF_KIFIZDAT = '2015.0*'", false}, // "begins with" on a date is not text in the store
        {"SF_MEGJ = SF_NAPOK", false},      // a text and a number compare as texts here
    };
    mem.SetFiltered(true);
    t->SetFiltered(true);
    for (const auto& c : cases) {
        mem.SetFilter(c.expr);
        t->SetFilter(c.expr);
        EXPECT_EQ(t->RecordsAreRows(), c.inSql) << c.expr;
        std::vector<std::string> want = Codes(mem);
        EXPECT_EQ(Codes(*t), want) << c.expr;
        EXPECT_EQ(t->RecordCount(), static_cast<int>(want.size())) << c.expr;
    }
}

// A row the table's own writes take out of the filter (or append outside it) stays under the cursor,
// as it always did: the table filters row by row then, until the filter is set again.
TEST_F(FilterSql, RowsWrittenOutsideTheFilterStayUnderTheCursor) {
    t->SetFilter("SF_NAPOK = 3");
    t->SetFiltered(true);
    EXPECT_EQ(Codes(*t), (std::vector<std::string>{"100", "130", "160"}));
    t->First();
    t->Edit();
    t->FieldByName("SF_NAPOK").SetAsInteger(4);
    t->Post();
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "100"); // the posted record is still current
    EXPECT_EQ(t->RecordCount(), 2);
    t->Next();
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "130");
    EXPECT_EQ(t->RecNo(), 1);

    // Appended outside the filter, and worked on at once (a key change moves it too).
    t->Append();
    t->FieldByName("SF_DGTORZSSZAM").SetAsString("1");
    t->FieldByName("SF_JCKOD").SetAsString("135");
    t->FieldByName("SF_SORSZAM").SetAsInteger(99);
    t->Post();
    EXPECT_EQ(t->RecNo(), 1); // not a record of the filter, but still the current row
    t->Edit();                // edits it, never inserts another
    t->FieldByName("SF_JCKOD").SetAsString("145");
    t->Post();
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "145");
    EXPECT_EQ(enginetest::CountRows(*db, "Items WHERE SF_JCKOD IN ('135', '145')"), 1);
    t->Next();
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "160");
    EXPECT_EQ(Codes(*t), (std::vector<std::string>{"130", "160"}));

    // Set again, the filter runs in the query once more.
    t->SetFilter("SF_NAPOK = 3");
    EXPECT_TRUE(t->RecordsAreRows());
    EXPECT_EQ(Codes(*t), (std::vector<std::string>{"130", "160"}));

    // A key search under the filter finds only its rows.
    EXPECT_FALSE(t->Locate("SF_JCKOD", {Value("100")}));
    EXPECT_TRUE(t->Locate("SF_JCKOD", {Value("160")}));
    EXPECT_EQ(t->RecNo(), 2);
}

// A filter set while the table is closed applies when it opens, read through the query.
TEST_F(FilterSql, AFilterSetWhileClosedAppliesOnOpen) {
    t->Close();
    t->SetFilter("SF_MEGJ = 'a*'");
    t->SetFiltered(true);
    t->Open();
    EXPECT_TRUE(t->RecordsAreRows());
    EXPECT_EQ(Codes(*t), (std::vector<std::string>{"100", "110", "150", "160"}));
}

} // namespace
