// The in-memory table: structure copy, loading, sorting, editing, searching.
#include "TestDb.h"

#include "engine/MemTable.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::AddItem;
using enginetest::ItemsDef;
using enginetest::TempDir;

namespace {

std::vector<std::string> Column(DataSet& ds, const std::string& field) {
    std::vector<std::string> out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out.push_back(ds.FieldByName(field).AsString());
    return out;
}

TEST(MemTable, CopiesLoadsAndSortsCodesAsStrings) {
    TempDir dir;
    Database db(dir.File("y.db"));
    db.CreateTable(ItemsDef());
    Table t(&db, "Items");
    t.Open();
    for (const char* c : {"200", "1000", "100"})
        AddItem(t, "1", c, 1);
    AddItem(t, "0", "300", 1);
    t.SetFilter("SF_DGTORZSSZAM = '1'");
    t.SetFiltered(true);

    MemTable m;
    m.CopyStructure(t);
    m.Open();
    EXPECT_EQ(m.LoadFromDataSet(t), 3); // as filtered
    EXPECT_EQ(m.FieldByName("SF_JCKOD").Size(), 4);
    m.Append();
    m.FieldByName("SF_DGTORZSSZAM").SetAsString("1");
    m.FieldByName("SF_JCKOD").SetAsString("20");
    m.Post();
    m.SortOnFields("SF_DGTORZSSZAM;SF_JCKOD;SF_SORSZAM");
    EXPECT_EQ(Column(m, "SF_JCKOD"), (std::vector<std::string>{"100", "1000", "20", "200"}));
    EXPECT_EQ(m.RecordCount(), 4);
}

TEST(MemTable, SortKeepsTheCurrentRecordAndRunsFromAfterPost) {
    MemTable m;
    m.SetFieldDefs({{"K", FieldType::String, 10}, {"N", FieldType::Integer}});
    m.Open();
    m.AfterPost = [](DataSet& ds) { static_cast<MemTable&>(ds).SortOnFields("K"); };
    for (const char* k : {"b", "B", "a", "A"}) {
        m.Append();
        m.FieldByName("K").SetAsString(k);
        m.Post();
        EXPECT_EQ(m.FieldByName("K").AsString(), k); // still on the row just posted
    }
    EXPECT_EQ(Column(m, "K"), (std::vector<std::string>{"A", "B", "a", "b"})); // case-sensitive
}

TEST(MemTable, EditingSearchingBookmarksAndEmpty) {
    MemTable m;
    m.SetFieldDefs({{"K", FieldType::String, 10}, {"N", FieldType::Integer}});
    m.Open();
    for (int i = 1; i <= 5; ++i) {
        m.Append();
        m.FieldByName("K").SetAsString("k" + std::to_string(i));
        m.FieldByName("N").SetAsInteger(i);
        m.Post();
    }
    ASSERT_TRUE(m.Locate("N", {Value(3)}));
    Bookmark b = m.GetBookmark();
    m.Insert(); // before the current row
    m.FieldByName("K").SetAsString("new");
    m.Post();
    EXPECT_EQ(Column(m, "K"), (std::vector<std::string>{"k1", "k2", "new", "k3", "k4", "k5"}));
    m.GotoBookmark(b);
    EXPECT_EQ(m.FieldByName("K").AsString(), "k3");
    m.Edit();
    m.FieldByName("N").SetAsString("33");
    m.Cancel();
    EXPECT_EQ(m.FieldByName("N").AsInteger(), 3);
    m.Delete();
    EXPECT_EQ(m.FieldByName("K").AsString(), "k4"); // the next row takes its place
    EXPECT_FALSE(m.BookmarkValid(b));
    EXPECT_TRUE(m.Locate("K", {Value("K5")}, loCaseInsensitive));
    m.EmptyTable();
    EXPECT_TRUE(m.IsEmpty());
    EXPECT_TRUE(m.Eof());
    m.Close();
    EXPECT_EQ(m.FieldCount(), 2); // the fields stay
    m.Open();
    EXPECT_EQ(m.RecordCount(), 0);
}

} // namespace

namespace {

// What a grid editor shows when a typed text is not of its field's kind: the engine's words, in
// Hungarian, naming the field; the field keeps its value.
TEST(MemTable, ATextNotOfTheFieldsKindIsRefusedInHungarianNamingTheField) {
    MemTable m;
    m.SetFieldDefs(
        {{"M30_S1D", FieldType::Integer}, {"M30_ARANY", FieldType::Float}, {"M30_TOL", FieldType::Date}});
    m.Open();
    m.Append();
    m.FieldByName("M30_S1D").SetAsInteger(500);
    m.FieldByName("M30_TOL").SetAsString("2015.03.02");
    struct Eset {
        const char* mezo;
        const char* szoveg;
        std::string uzenet;
    };
    for (const Eset& e : std::vector<Eset>{
             {"M30_S1D", "abc", "A(z) \"M30_S1D\" mezőbe írt \"abc\" nem egész szám!"},
             {"M30_S1D", "3000000000",
              "A(z) \"M30_S1D\" mező értéke (3000000000) nem megengedett! -2147483648 és 2147483647 közötti "
              "érték adható meg!"},
             {"M30_ARANY", "12a", "A(z) \"M30_ARANY\" mezőbe írt \"12a\" nem szám!"},
             {"M30_TOL", "2015.02.30", "A(z) \"M30_TOL\" mezőbe írt \"2015.02.30\" nem létező dátum!"},
         }) {
        try {
            m.FieldByName(e.mezo).SetAsString(e.szoveg);
            ADD_FAILURE() << e.szoveg << " was taken";
        } catch (const DatabaseError& x) {
            EXPECT_EQ(std::string(x.what()), e.uzenet);
        }
    }
    EXPECT_EQ(m.FieldByName("M30_S1D").AsInteger(), 500);
    EXPECT_EQ(m.FieldByName("M30_TOL").AsString(), "2015.03.02");
}

} // namespace
