// Reading tables: structure checks, order, text rules, NULL, filters, searching, ranges, lookups.
#include "TestDb.h"

#include "engine/Collation.h"
#include "engine/Query.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using enginetest::AddItem;
using enginetest::CountRows;
using enginetest::ItemsDef;
using enginetest::TempDir;

namespace {

// Each test gets a new database file in its own temporary directory, with Items created and a
// Table already open on it.
class TableBrowse : public ::testing::Test {
  protected:
    void SetUp() override {
        db = std::make_unique<Database>(dir.File("y.db"));
        db->CreateTable(ItemsDef());
        t = std::make_unique<Table>(db.get(), "Items");
        t->Open();
    }
    // Walks every visible row from First to Eof, so the result follows the current filter, range
    // and index order, and the cursor is left at Eof.
    std::vector<std::string> Codes() {
        std::vector<std::string> out;
        for (t->First(); !t->Eof(); t->Next())
            out.push_back(t->FieldByName("SF_JCKOD").AsString());
        return out;
    }
    // Members are destroyed in reverse order, so the table goes first, then the database, then the
    // directory that holds its file.
    TempDir dir;
    std::unique_ptr<Database> db;
    std::unique_ptr<Table> t;
};

// Codes are text, so key order is byte order and "1000" sorts before "270". Last leaves Eof set on
// row 5, and Prior moves to row 4. MoveBy(-10) can move only 3 rows, from row 4 to row 1, so it
// returns -3 and sets Bof. SetRecNo counts from 1, so row 2 is "1000".
TEST_F(TableBrowse, RowsComeInKeyOrderWithCodesAsByteStrings) {
    for (const char* c : {"270", "300A", "1000", "301", "100"})
        AddItem(*t, "1", c, 1);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"100", "1000", "270", "300A", "301"}));
    EXPECT_EQ(t->RecordCount(), 5);
    t->Last();
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(t->RecNo(), 5);
    t->Prior();
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "300A");
    EXPECT_EQ(t->MoveBy(-10), -3);
    EXPECT_TRUE(t->Bof());
    t->SetRecNo(2);
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "1000");
}

// Each stored value is read back with a plain statement, so the check sees what is in the file and
// not the field's own view. The first case shows that SF_MEGJ holds five characters. The accented
// case shows that the limit counts characters: seven two-byte letters are cut to five letters,
// which is ten bytes.
TEST_F(TableBrowse, TextRules) {
    struct Case {
        std::string in;
        Value stored;
    } cases[] = {
        {"abcdefgh", Value("abcde")}, // cut to the size
        {"ab   ", Value("ab")},       // trailing blanks dropped
        {"  ab", Value("  ab")},      // leading blanks stay
        {"", Value()},                // empty is NULL
        {"   ", Value()},             // blanks only is NULL
        {"ÁÉÍÓÖŐÚ", Value("ÁÉÍÓÖ")},  // the size counts characters
    };
    // A different serial for each row keeps the rows apart and lets the SELECT pick out the row
    // just posted.
    int serial = 1;
    for (const auto& c : cases) {
        t->Append();
        t->FieldByName("SF_DGTORZSSZAM").SetAsString("1");
        t->FieldByName("SF_JCKOD").SetAsString("100");
        t->FieldByName("SF_SORSZAM").SetAsInteger(serial);
        t->FieldByName("SF_MEGJ").SetAsString(c.in);
        t->Post();
        Statement st(*db, "SELECT SF_MEGJ FROM Items WHERE SF_SORSZAM = ?");
        st.Bind(1, Value(serial));
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.Column(0), c.stored) << "input '" << c.in << "'";
        ++serial;
    }
}

// The first row stores a zero in SF_OSSZEG. The second row never sets it, so it stays NULL, and
// the two counts tell the cases apart in the file.
TEST_F(TableBrowse, NullIsNotZero) {
    AddItem(*t, "1", "100", 1, 0);
    t->Append();
    t->FieldByName("SF_DGTORZSSZAM").SetAsString("1");
    t->FieldByName("SF_JCKOD").SetAsString("200");
    t->FieldByName("SF_SORSZAM").SetAsInteger(1);
    t->Post();
    EXPECT_EQ(CountRows(*db, "Items WHERE SF_OSSZEG IS NULL"), 1);
    EXPECT_EQ(CountRows(*db, "Items WHERE SF_OSSZEG = 0"), 1);
    t->First();
    EXPECT_FALSE(t->FieldByName("SF_OSSZEG").IsNull());
    EXPECT_EQ(t->FieldByName("SF_OSSZEG").AsFloat(), 0.0);
    t->Next();
    EXPECT_TRUE(t->FieldByName("SF_OSSZEG").IsNull());
    EXPECT_EQ(t->FieldByName("SF_OSSZEG").AsFloat(), 0.0); // reads as 0
    // In a filter expression, "= NULL" selects the NULL row. Plain SQL would match nothing here.
    t->SetFilter("SF_OSSZEG = NULL");
    t->SetFiltered(true);
    EXPECT_EQ(t->RecordCount(), 1);
    // Changing the text while filtering is on applies the new filter at once. "= 0" leaves the
    // NULL row out even though AsFloat reads that row as 0, and the cursor lands on the one
    // visible row.
    t->SetFilter("SF_OSSZEG = 0");
    EXPECT_EQ(t->RecordCount(), 1);
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "100");
}

// A dotted date is stored as ISO text and read back dotted. Checks on the value run when it is
// assigned, so both bad values throw before Post, and Cancel drops the edit.
TEST_F(TableBrowse, DatesAreStoredAsIsoText) {
    t->Append();
    t->FieldByName("SF_DGTORZSSZAM").SetAsString("1");
    t->FieldByName("SF_JCKOD").SetAsString("100");
    t->FieldByName("SF_SORSZAM").SetAsInteger(1);
    t->FieldByName("SF_KIFIZDAT").SetAsString("2015.01.31");
    t->Post();
    EXPECT_EQ(CountRows(*db, "Items WHERE SF_KIFIZDAT = '2015-01-31'"), 1);
    EXPECT_EQ(t->FieldByName("SF_KIFIZDAT").AsString(), "2015.01.31");
    EXPECT_EQ(t->FieldByName("SF_KIFIZDAT").AsDate(), Date::FromYmd(2015, 1, 31));
    t->Edit();
    EXPECT_THROW(t->FieldByName("SF_KIFIZDAT").SetAsString("2015.02.30"), DatabaseError);
    EXPECT_THROW(t->FieldByName("SF_SORSZAM").SetAsInteger(40000), DatabaseError); // small integer
    t->Cancel();
}

// Rows 0 to 2 belong to employee "A" and rows 3 and 4 to "B". SF_OSSZEG is i*100, so "799" holds
// 0, "80" holds 100, "800" holds 200 and "9" holds 300. "1000" has none.
TEST_F(TableBrowse, FilterExpressions) {
    const char* codes[] = {"799", "80", "800", "9", "1000"};
    for (int i = 0; i < 5; ++i) {
        t->Append();
        t->FieldByName("SF_DGTORZSSZAM").SetAsString(i < 3 ? "A" : "B");
        t->FieldByName("SF_JCKOD").SetAsString(codes[i]);
        t->FieldByName("SF_SORSZAM").SetAsInteger(i);
        if (i != 4)
            t->FieldByName("SF_OSSZEG").SetAsFloat(i * 100);
        t->Post();
    }
    // Comparisons are by bytes, so "9" >= "800". A trailing * in a quoted value matches a prefix,
    // and with <> it excludes that prefix. Field names and keywords are case-insensitive, and "<>
    // NULL" means not NULL. SF_MEGJ = '' matches every row because empty text is stored as NULL.
    struct Case {
        const char* expr;
        std::vector<std::string> codes;
    } cases[] = {
        {"SF_JCKOD>='800'", {"800", "9"}},
        {"SF_JCKOD = '80*'", {"80", "800"}},
        {"SF_JCKOD <> '8*'", {"1000", "799", "9"}},
        {"SF_DGTORZSSZAM='A' AND SF_JCKOD<'800'", {"799", "80"}},
        {"sf_jckod = '9' or (SF_JCKOD = '1000')", {"1000", "9"}},
        {"NOT (SF_DGTORZSSZAM = 'A')", {"1000", "9"}},
        {"SF_OSSZEG IS NULL", {"1000"}},
        {"SF_OSSZEG <> NULL AND SF_OSSZEG >= 200", {"800", "9"}},
        {"SF_OSSZEG IS NOT NULL AND SF_SORSZAM < 2", {"799", "80"}},
        {"SF_MEGJ = ''", {"1000", "799", "80", "800", "9"}},
    };
    t->SetFiltered(true);
    for (const auto& c : cases) {
        t->SetFilter(c.expr);
        auto got = Codes();
        // The rows are sorted before comparing, so each case checks which rows pass, not their
        // order.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.codes) << c.expr;
        EXPECT_EQ(t->RecordCount(), static_cast<int>(c.codes.size())) << c.expr;
    }
    // A broken expression or an unknown field throws at SetFilter, not later when rows are read.
    EXPECT_THROW(t->SetFilter("SF_JCKOD = "), DatabaseError);
    EXPECT_THROW(t->SetFilter("NO_SUCH = 'x'"), DatabaseError);
    t->SetFilter("");
    t->SetFiltered(false);
    EXPECT_EQ(t->RecordCount(), 5);
}

// The codes "1" to "9" are single digits, so byte order matches numeric order. The callback keeps
// rows whose SF_OSSZEG is a multiple of 3, which gives "3", "6" and "9".
TEST_F(TableBrowse, RecordFilterCallbackWithNavigation) {
    for (int i = 1; i <= 9; ++i)
        AddItem(*t, "1", std::to_string(i), 1, i);
    t->OnFilterRecord = [](DataSet& ds) {
        return ds.FieldByName("SF_NAPOK").IsNull() &&
               static_cast<int>(ds.FieldByName("SF_OSSZEG").AsFloat()) % 3 == 0;
    };
    t->SetFiltered(true);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"3", "6", "9"}));
    EXPECT_EQ(t->RecordCount(), 3);
    t->First();
    t->Next();
    // RecNo counts only the visible rows.
    EXPECT_EQ(t->RecNo(), 2);
    t->Next();
    t->Next();
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "9"); // stays on the last row
    t->Prior();
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "6");
    // Locate also goes through the filter: "4" is hidden, so Locate fails and the cursor stays on
    // "6". With the filter off, the same Locate finds the row.
    EXPECT_FALSE(t->Locate("SF_JCKOD", {Value("4")}));
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "6");
    t->SetFiltered(false);
    EXPECT_TRUE(t->Locate("SF_JCKOD", {Value("4")}));
}

TEST_F(TableBrowse, LocateVariantsAndLookup) {
    AddItem(*t, "Ábel", "100", 1, 1);
    AddItem(*t, "Ábel", "100", 2, 2);
    AddItem(*t, "Béla", "200", 1, 3);
    // Several field names are separated by ';', and their values follow in the same order. The
    // text "2" matches the integer serial.
    EXPECT_TRUE(t->Locate("SF_DGTORZSSZAM;SF_SORSZAM", {Value("Ábel"), Value("2")}));
    EXPECT_EQ(t->FieldByName("SF_OSSZEG").AsFloat(), 2);
    // Case folding covers accented letters, so "ábel" finds "Ábel". Among the two matches it takes
    // the first in key order, which is serial 1.
    EXPECT_TRUE(t->Locate("SF_DGTORZSSZAM", {Value("ábel")}, loCaseInsensitive));
    EXPECT_EQ(t->FieldByName("SF_SORSZAM").AsInteger(), 1);
    EXPECT_FALSE(t->Locate("SF_DGTORZSSZAM", {Value("ábel")}));
    EXPECT_TRUE(t->Locate("SF_DGTORZSSZAM", {Value("Bé")}, loPartialKey));
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "200");
    EXPECT_TRUE(t->Locate("SF_MEGJ", {Value()}));            // an empty field is found by NULL
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "200"); // "B" < "Á" as bytes: first in key order
    ASSERT_TRUE(t->Locate("SF_JCKOD", {Value("100")}));
    // Lookup returns the result field of the matching row, or NULL when no row matches.
    EXPECT_EQ(t->Lookup("SF_JCKOD", {Value("200")}, "SF_OSSZEG"), Value(3.0));
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "100"); // Lookup does not move
    EXPECT_TRUE(t->Lookup("SF_JCKOD", {Value("999")}, "SF_OSSZEG").IsNull());
    EXPECT_THROW(t->Locate("NOPE", {Value("x")}), DatabaseError);
}

// SetIndexFieldNames orders by SF_JCKOD. FindKey and SetRange then work on that field, and the
// range includes its upper bound, so 150 to 300 gives "200" and "300". Clearing the names brings
// back primary key order, where employees "1", "2", "3" give "300", "100", "200".
TEST_F(TableBrowse, IndexFieldNamesFindKeyAndRanges) {
    AddItem(*t, "2", "100", 1, 30);
    AddItem(*t, "1", "300", 1, 10);
    AddItem(*t, "3", "200", 1, 20);
    t->SetIndexFieldNames("SF_JCKOD");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"100", "200", "300"}));
    EXPECT_TRUE(t->FindKey({Value("200")}));
    EXPECT_EQ(t->FieldByName("SF_DGTORZSSZAM").AsString(), "3");
    t->SetRange({Value("150")}, {Value("300")});
    EXPECT_EQ(Codes(), (std::vector<std::string>{"200", "300"}));
    t->CancelRange();
    t->SetIndexFieldNames("");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"300", "100", "200"}));
}

TEST_F(TableBrowse, BookmarksAndRefreshSeeOtherWriters) {
    AddItem(*t, "1", "100", 1);
    AddItem(*t, "1", "200", 1);
    t->Last();
    // The bookmark is taken on the last row, "200", and still leads back to it after First.
    Bookmark b = t->GetBookmark();
    t->First();
    t->GotoBookmark(b);
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "200");
    Database other(dir.File("y.db"));
    Table t2(&other, "Items");
    t2.Open();
    AddItem(t2, "1", "150", 1);
    // Refresh sees the row the other connection inserted and keeps the cursor on the row it was
    // on.
    t->Refresh();
    EXPECT_EQ(t->RecordCount(), 3);
    EXPECT_EQ(t->FieldByName("SF_JCKOD").AsString(), "200"); // stays on its row
    // Deleting the bookmarked row makes the bookmark invalid, and going to it throws.
    t->Delete();
    EXPECT_FALSE(t->BookmarkValid(b));
    EXPECT_THROW(t->GotoBookmark(b), DatabaseError);
}

TEST_F(TableBrowse, LookupFieldShowsTheOtherTablesValue) {
    TableDef names;
    names.name = "Jogcim";
    names.fields = {{"JC_KOD", FieldType::String, 4}, {"JC_NEV", FieldType::String, 30}};
    names.primaryKey = {"JC_KOD"};
    db->CreateTable(names);
    Table jc(db.get(), "Jogcim");
    jc.Open();
    jc.Append();
    jc.FieldByName("JC_KOD").SetAsString("100");
    jc.FieldByName("JC_NEV").SetAsString("Alapbér");
    jc.Post();
    t->Close();
    // The lookup field is named "SF_szarmJCNEV" and holds 30 characters. It shows the JC_NEV of
    // the Jogcim row whose JC_KOD equals this row's SF_JCKOD.
    t->AddLookupField({"SF_szarmJCNEV", 30, "SF_JCKOD", &jc, "JC_KOD", "JC_NEV"});
    t->Open();
    AddItem(*t, "1", "100", 1);
    AddItem(*t, "1", "999", 1);
    t->First();
    EXPECT_EQ(t->FieldByName("SF_szarmJCNEV").AsString(), "Alapbér");
    t->Next();
    // Code "999" has no Jogcim row, so the lookup is NULL.
    EXPECT_TRUE(t->FieldByName("SF_szarmJCNEV").IsNull());
    t->Edit();
    // A lookup field cannot be written. Changing the key field during Edit updates the lookup at
    // once.
    EXPECT_THROW(t->FieldByName("SF_szarmJCNEV").SetAsString("x"), DatabaseError);
    t->FieldByName("SF_JCKOD").SetAsString("100");
    EXPECT_EQ(t->FieldByName("SF_szarmJCNEV").AsString(), "Alapbér");
    t->Cancel();
    // A record the store finds by itself, and the first record of an opening, have no position yet:
    // their lookups are still their own, not the record's before.
    t->Last();
    ASSERT_TRUE(t->Locate("SF_JCKOD", {Value("100")}));
    EXPECT_EQ(t->FieldByName("SF_szarmJCNEV").AsString(), "Alapbér");
    ASSERT_TRUE(t->Locate("SF_JCKOD", {Value("999")}));
    EXPECT_TRUE(t->FieldByName("SF_szarmJCNEV").IsNull());
    t->Close();
    // After reopening, the cursor is on "100", which comes before "999" in byte order, and its
    // lookup is filled in.
    t->Open();
    EXPECT_EQ(t->FieldByName("SF_szarmJCNEV").AsString(), "Alapbér");
}

TEST_F(TableBrowse, ObserversFollowTheDataset) {
    struct Spy : DataSetObserver {
        int data = 0, record = 0, state = 0;
        void DataSetChanged(DataSet&) override { ++data; }
        void RecordChanged(DataSet&) override { ++record; }
        void StateChanged(DataSet&) override { ++state; }
    } spy;
    AddItem(*t, "1", "100", 1);
    AddItem(*t, "1", "200", 1);
    t->AddObserver(&spy);
    t->First();
    t->Next();
    // Each move sends at least one RecordChanged.
    EXPECT_GE(spy.record, 2);
    t->Edit();
    t->FieldByName("SF_OSSZEG").SetAsFloat(1);
    t->Post();
    // Edit and Post each change the state once.
    EXPECT_EQ(spy.state, 2);
    int before = spy.record + spy.data;
    // While controls are disabled, neither moves nor changes are reported. EnableControls then
    // sends a DataSetChanged.
    t->DisableControls();
    t->First();
    t->Next();
    EXPECT_EQ(spy.record + spy.data, before);
    t->EnableControls();
    EXPECT_GT(spy.data, 0);
    // spy is a local, while the fixture's table lives on after the test body, so the observer is
    // removed here.
    t->RemoveObserver(&spy);
}

TEST(TableStructure, DeclaredFieldsMustExistInTheStoredTable) {
    TempDir dir;
    Database db(dir.File("y.db"));
    db.CreateTable(ItemsDef());
    Table t(&db, "Items");
    auto defs = ItemsDef().fields;
    // Removing the sixth declared field leaves six of the seven stored fields.
    defs.erase(defs.begin() + 5);
    t.SetFieldDefs(defs); // fewer than stored: fine
    t.Open();
    EXPECT_EQ(t.FieldCount(), 6);
    t.Close();
    defs.push_back({"SF_UJ", FieldType::String, 3});
    t.SetFieldDefs(defs);
    // A declared field that is not stored makes Open throw ecFieldNotFound with that field's name,
    // and the table stays inactive.
    try {
        t.Open();
        FAIL() << "opened";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.Code(), ecFieldNotFound);
        EXPECT_EQ(e.FieldName(), "SF_UJ");
    }
    EXPECT_FALSE(t.Active());
    t.ClearFieldDefs();
    t.Open();
    // With no field definitions, every stored field is used, and its size and type come from the
    // stored structure.
    EXPECT_EQ(t.FieldCount(), 7); // the stored fields
    EXPECT_EQ(t.FieldByName("SF_JCKOD").Size(), 4);
    EXPECT_EQ(t.FieldByName("SF_KIFIZDAT").DataType(), FieldType::Date);
    // The table name cannot be changed while the table is open.
    EXPECT_THROW(t.SetTableName("Other"), DatabaseError);
    t.Close();
    t.SetTableName("Missing");
    try {
        t.Open();
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_EQ(e.Code(), ecTableNotFound);
    }
}

TEST(TableStructure, CreateCopyDropAndList) {
    TempDir dir;
    Database db(dir.File("y.db"));
    db.CreateTable(ItemsDef("Szamfejt"));
    {
        Table t(&db, "Szamfejt");
        t.Open();
        AddItem(t, "1", "100", 1);
    }
    // The copy takes the rows and the primary key, so posting the same key again fails.
    db.CopyTable("Szamfejt", "Szamfejt_001");
    EXPECT_EQ(CountRows(db, "Szamfejt_001"), 1);
    EXPECT_EQ(db.StoredStructure("Szamfejt_001").primaryKey, ItemsDef().primaryKey);
    Table c(&db, "Szamfejt_001");
    c.Open();
    EXPECT_THROW(AddItem(c, "1", "100", 1), EngineError); // the key came along
    c.Close();
    EXPECT_EQ(db.TableNames(), (std::vector<std::string>{"Szamfejt", "Szamfejt_001"}));
    // Creating a table that already exists replaces it with an empty one.
    db.CreateTable(ItemsDef("Szamfejt_001")); // replaces, empty
    EXPECT_EQ(CountRows(db, "Szamfejt_001"), 0);
    db.DropTable("Szamfejt_001");
    EXPECT_FALSE(db.TableExists("Szamfejt_001"));
    // The lower-case name still finds Szamfejt.
    EXPECT_TRUE(db.TableExists("szamfejt"));
    // A duplicate field, a key on a missing field and a name holding a quote and a semicolon are
    // all rejected, and Szamfejt is still there afterwards.
    TableDef bad = ItemsDef("Bad");
    bad.fields.push_back(bad.fields[0]);
    EXPECT_THROW(db.CreateTable(bad), EngineError);
    bad = ItemsDef("Bad");
    bad.primaryKey = {"NOPE"};
    EXPECT_THROW(db.CreateTable(bad), EngineError);
    EXPECT_THROW(db.CreateTable(TableDef{"x\"; DROP TABLE Szamfejt; --", ItemsDef().fields, {}}),
                 EngineError);
    EXPECT_TRUE(db.TableExists("Szamfejt"));
}

TEST(TableStructure, DamagedFileGivesAnEngineError) {
    TempDir dir;
    {
        std::ofstream f(dir.File("junk.db"), std::ios::binary);
        for (int i = 0; i < 1000; ++i)
            f << "this is not a database ";
    }
    // A file that is not a database fails when it is opened, with ecCorruptFile.
    try {
        Database db(dir.File("junk.db"));
        FAIL() << "opened";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.Code(), ecCorruptFile);
    }

    // A real database whose pages are overwritten in the middle.
    std::string path = dir.File("broken.db");
    {
        Database db(path);
        db.CreateTable(ItemsDef());
        Table t(&db, "Items");
        t.Open();
        Database::Transaction tx(db);
        for (int i = 0; i < 2000; ++i)
            AddItem(t, std::to_string(i), "100", 1, i);
        tx.Commit();
    }
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites 16384 bytes starting at byte 12288, inside a file holding 2000 rows.
        f.seekp(4096 * 3);
        std::string junk(4096 * 4, '\xA5');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    // The damage may show at open, at Open or while reading rows, so one try covers all three, and
    // threw checks that some step did fail.
    bool threw = false;
    try {
        Database db(path);
        Table t(&db, "Items");
        t.Open();
        for (t.First(); !t.Eof(); t.Next())
            t.FieldByName("SF_OSSZEG").AsFloat();
    } catch (const EngineError& e) {
        threw = true;
        EXPECT_EQ(e.Code(), ecCorruptFile);
    }
    EXPECT_TRUE(threw);
}

TEST(Query, ParametersFieldTypesAndExec) {
    TempDir dir;
    Database db(dir.File("y.db"));
    db.CreateTable(ItemsDef());
    Table t(&db, "Items");
    t.Open();
    AddItem(t, "1", "100", 1, 1000);
    AddItem(t, "1", "200", 1, 500);
    AddItem(t, "2", "100", 1, 300);
    Query q(&db);
    q.SetSQL("SELECT SF_JCKOD, SUM(SF_OSSZEG) AS OSSZ, COUNT(*) AS DB FROM Items "
             "WHERE SF_OSSZEG >= :tol AND SF_JCKOD <> ':nem' GROUP BY SF_JCKOD ORDER BY SF_JCKOD");
    // ':nem' is inside a string literal, so it is not a parameter, and asking for it throws.
    EXPECT_EQ(q.ParamNames(), (std::vector<std::string>{"tol"}));
    q.ParamByName("tol") = Value(400);
    EXPECT_THROW(q.ParamByName("nem"), DatabaseError);
    // SF_OSSZEG >= 400 keeps 1000 for "100" and 500 for "200", so there are two groups. The first
    // group's sum is 1000.
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    // A field taken straight from a column keeps its declared type and size. SUM becomes a Float
    // and COUNT an Integer.
    EXPECT_EQ(q.FieldByName("SF_JCKOD").DataType(), FieldType::String);
    EXPECT_EQ(q.FieldByName("SF_JCKOD").Size(), 4);
    EXPECT_EQ(q.FieldByName("OSSZ").DataType(), FieldType::Float);
    EXPECT_EQ(q.FieldByName("DB").DataType(), FieldType::Integer);
    EXPECT_EQ(q.FieldByName("OSSZ").AsFloat(), 1000);
    q.Next();
    EXPECT_EQ(q.FieldByName("SF_JCKOD").AsString(), "200");
    // A query's rows cannot be edited.
    EXPECT_THROW(q.Edit(), DatabaseError);
    q.Close();

    Query del(&db);
    del.SetSQL("DELETE FROM Items WHERE SF_DGTORZSSZAM = :dg");
    del.ParamByName("dg") = Value("1");
    // ExecSQL returns the number of rows changed. Employee "1" has two rows.
    EXPECT_EQ(del.ExecSQL(), 2);
    EXPECT_EQ(CountRows(db, "Items"), 1);

    // The value goes in as a value, never as SQL text.
    del.ParamByName("dg") = Value("2' OR '1'='1");
    // No employee code equals that whole text, so nothing is deleted.
    EXPECT_EQ(del.ExecSQL(), 0);
    EXPECT_EQ(CountRows(db, "Items"), 1);
}

TEST(Query, PreviousYearIsAttachedReadOnly) {
    TempDir dir;
    {
        Database prev(dir.File("2014.db"));
        prev.CreateTable(ItemsDef("Dolgozo_001"));
        Table t(&prev, "Dolgozo_001");
        t.Open();
        AddItem(t, "1", "100", 1, 7);
    }
    Database db(dir.File("2015.db"));
    // The attached file's tables are reached through the "elozo." prefix.
    db.Attach(dir.File("2014.db"), "elozo");
    EXPECT_TRUE(db.TableExists("elozo.Dolgozo_001"));
    Query q(&db);
    q.SetSQL("SELECT * FROM elozo.Dolgozo_001");
    q.Open();
    EXPECT_EQ(q.FieldByName("SF_OSSZEG").AsFloat(), 7);
    q.Close();
    // Writing into the attached file fails with ecReadOnlyDatabase.
    try {
        db.Exec("DELETE FROM elozo.Dolgozo_001");
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_EQ(e.Code(), ecReadOnlyDatabase);
    }
    db.Detach("elozo");
    // An alias holding a semicolon, and a file that does not exist, both throw.
    EXPECT_THROW(db.Attach(dir.File("2014.db"), "x; DROP"), EngineError);
    EXPECT_THROW(db.Attach(dir.File("none.db"), "elozo"), EngineError);
}

// The expected list shows the rules. An accented vowel sorts with its base letter, so "Ábel" comes
// before "Adorján". The lowercase form comes before the capital when the rest is equal. Ö and Ő
// form a letter after O, so "Olga" comes before "Ödön". Cs, Dzs, Gy, Ny, Sz and Zs sort after C,
// D, G, N, S and Z.
TEST(Collation, HungarianOrderOfNames) {
    std::vector<std::string> names = {"Zsolt", "Csaba", "Cecília", "ábel",  "Ábel",  "Adorján", "Ödön",
                                      "Olga",  "Szabó", "Sándor",  "Gyula", "Gábor", "Éva",     "Erika",
                                      "Őze",   "Ötvös", "Zoltán",  "Nyiri", "Nagy",  "Dzsida",  "Dávid"};
    std::vector<std::string> expected = {"ábel",  "Ábel",  "Adorján", "Cecília", "Csaba", "Dávid",  "Dzsida",
                                         "Erika", "Éva",   "Gábor",   "Gyula",   "Nagy",  "Nyiri",  "Olga",
                                         "Ödön",  "Ötvös", "Őze",     "Sándor",  "Szabó", "Zoltán", "Zsolt"};
    auto sorted = names;
    std::sort(sorted.begin(), sorted.end(), HuLess);
    EXPECT_EQ(sorted, expected);

    TempDir dir;
    Database db(dir.File("y.db"));
    db.Exec("CREATE TABLE N (NEV VARCHAR(30))");
    for (const auto& n : names)
        db.Exec("INSERT INTO N VALUES (?)", {Value(n)});
    Query q(&db);
    // COLLATE HU in SQL gives the same order as HuLess.
    q.SetSQL("SELECT NEV FROM N ORDER BY NEV COLLATE HU");
    q.Open();
    std::vector<std::string> fromSql;
    // There is no First here: Open already puts the cursor on the first row.
    for (; !q.Eof(); q.Next())
        fromSql.push_back(q.FieldByName("NEV").AsString());
    EXPECT_EQ(fromSql, expected);
    // HuLower also lowers the accented capitals, including Ő and Ű.
    EXPECT_EQ(HuLower("ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP"), "árvíztűrő tükörfúrógép");
}

// A work table keyed by name and code, as the lists that print employees in name order make it:
// a temporary table of the connection whose rows come in Hungarian order; a copy keeps the order.
TEST(Collation, KeyFieldInHungarianOrderOrdersTheTable) {
    TempDir dir;
    Database db(dir.File("y.db"));
    // The "temp." prefix puts the table in the connection's temporary schema, so the data file
    // does not hold it.
    TableDef def{
        "temp.Nevsor", {{"NEV", FieldType::String, 50}, {"KOD", FieldType::String, 11}}, {"NEV", "KOD"}};
    // huOrder orders the key by Hungarian rules. In byte order the two "Ábel" rows would come
    // after "Zsolt", because the first byte of Á is above Z. Equal names are then ordered by KOD,
    // so "0" comes before "3".
    def.fields[0].huOrder = true;
    db.CreateTable(def);
    EXPECT_TRUE(db.TableExists("temp.Nevsor"));
    EXPECT_FALSE(db.TableExists("Nevsor")); // not in the data file
    EXPECT_TRUE(db.StoredStructure("temp.Nevsor").fields[0].huOrder);
    EXPECT_FALSE(db.StoredStructure("temp.Nevsor").fields[1].huOrder);
    Table t(&db, "temp.Nevsor");
    t.Open();
    for (auto [nev, kod] : std::vector<std::pair<const char*, const char*>>{
             {"Zsolt", "1"}, {"Csaba", "2"}, {"Ábel", "3"}, {"Cecília", "4"}, {"Ábel", "0"}}) {
        t.Append();
        t.FieldByName("NEV").SetAsString(nev);
        t.FieldByName("KOD").SetAsString(kod);
        t.Post();
    }
    auto order = [](Table& x) {
        std::vector<std::string> out;
        for (x.First(); !x.Eof(); x.Next())
            out.push_back(x.FieldByName("NEV").AsString() + "/" + x.FieldByName("KOD").AsString());
        return out;
    };
    const std::vector<std::string> expected = {"Ábel/0", "Ábel/3", "Cecília/4", "Csaba/2", "Zsolt/1"};
    EXPECT_EQ(order(t), expected);
    t.Close();
    // The copy keeps the huOrder key, so its rows come in the same order.
    db.CopyTable("temp.Nevsor", "temp.Masolat");
    Table c(&db, "temp.Masolat");
    c.Open();
    EXPECT_EQ(order(c), expected);
}

TEST(ValueTest, ConversionsAndDates) {
    // Day 0 is 1899-12-30, so 2015-01-01 is day 42005.
    EXPECT_EQ(Date::FromYmd(1899, 12, 30).days, 0);
    EXPECT_EQ(Date::FromYmd(2015, 1, 1).days, 42005);
    EXPECT_EQ(Date::FromIso("2015-12-31").Iso(), "2015-12-31");
    EXPECT_EQ(Value(Date::FromYmd(2016, 2, 29)).AsString(), "2016.02.29");
    EXPECT_THROW(Date::FromYmd(2015, 2, 29), DatabaseError);
    // NULL reads as "" and as 0.
    EXPECT_EQ(Value().AsString(), "");
    EXPECT_EQ(Value().AsInteger(), 0);
    EXPECT_EQ(Value(2.5).AsInteger(), 2); // half to even, as the original's field conversion
    // A whole Float converts to text without decimals, and a decimal comma is accepted when
    // reading a number.
    EXPECT_EQ(Value(1500.0).AsString(), "1500");
    EXPECT_EQ(Value("12,5").AsFloat(), 12.5);
    EXPECT_THROW(Value("abc").AsInteger(), DatabaseError);
    // NULL sorts before 0, and text compares by bytes, so "1000" is less than "270".
    EXPECT_LT(CompareValues(Value(), Value(0)), 0);
    EXPECT_LT(CompareValues(Value("1000"), Value("270")), 0);
}

} // namespace

namespace {

// A table restored from a backup brings its own field names; a quote inside one must stay part of
// the name and never become part of the statement.
TEST(TableStructure, FieldNamesFromTheStoredTableAreQuotedSafely) {
    TempDir dir;
    Database db(dir.File("y.db"));
    // In SQL, "A""B" names the column A"B. The test then inserts, updates and locates through that
    // name.
    db.Exec("CREATE TABLE Odd (\"K\" VARCHAR(3), \"A\"\"B\" VARCHAR(5), PRIMARY KEY (\"K\"))");
    Table t(&db, "Odd");
    t.Open();
    ASSERT_NE(t.FindField("A\"B"), nullptr);
    t.Append();
    t.FieldByName("K").SetAsString("1");
    t.FieldByName("A\"B").SetAsString("x");
    t.Post();
    t.Edit();
    t.FieldByName("A\"B").SetAsString("y");
    t.Post();
    EXPECT_TRUE(t.Locate("A\"B", {Value("y")}));
    t.Close();
    // A plain query confirms that the update went into the A"B column.
    EXPECT_EQ(CountRows(db, "Odd WHERE \"A\"\"B\" = 'y'"), 1);
}

} // namespace
