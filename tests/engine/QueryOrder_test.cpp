// A query without an order of its own reads in the table's key order.
#include "TestDb.h"

#include "engine/Query.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::AddItem;
using enginetest::ItemsDef;
using enginetest::TempDir;

namespace {

class QueryOrder : public ::testing::Test {
  protected:
    void SetUp() override {
        db = std::make_unique<Database>(dir.File("y.db"));
        db->CreateTable(ItemsDef());
        Table t(db.get(), "Items");
        t.Open();
        for (const char* c : {"270", "300A", "1000", "301", "100"})
            AddItem(t, "1", c, 1);
        AddItem(t, "0", "999", 2);
        t.Close();
    }
    std::vector<std::string> Codes(Query& q, const char* field = "SF_JCKOD") {
        std::vector<std::string> out;
        for (q.First(); !q.Eof(); q.Next())
            out.push_back(q.FieldByName(field).AsString());
        return out;
    }
    TempDir dir;
    std::unique_ptr<Database> db;
};

TEST_F(QueryOrder, RowsComeInKeyOrderWithCodesAsByteStrings) {
    Query q(db.get());
    const std::string sql =
        "SELECT SF_JCKOD AS SF_DGTORZSSZAM, SF_JCKOD, SF_OSSZEG FROM Items WHERE SF_SORSZAM = :s";
    q.SetSQL(sql);
    q.ParamByName("s") = Value(1);
    q.Open();
    EXPECT_EQ(Codes(q), (std::vector<std::string>{"100", "1000", "270", "300A", "301"}));
    EXPECT_EQ(q.SQL(), sql);
    q.Refresh();
    EXPECT_EQ(Codes(q), (std::vector<std::string>{"100", "1000", "270", "300A", "301"}));
    q.Close();

    // Employee "0"'s row comes first; a result column named like a key column does not steer it.
    q.SetSQL("SELECT SF_JCKOD AS SF_DGTORZSSZAM, SF_JCKOD, SF_OSSZEG FROM Items x LIMIT 2 OFFSET 1");
    q.Open();
    EXPECT_EQ(Codes(q), (std::vector<std::string>{"100", "1000"}));
}

TEST_F(QueryOrder, StatementsWithTheirOwnShapeKeepIt) {
    Query q(db.get());
    q.SetSQL("SELECT * FROM Items ORDER BY SF_NAPOK, SF_JCKOD DESC");
    q.Open();
    EXPECT_EQ(Codes(q), (std::vector<std::string>{"999", "301", "300A", "270", "1000", "100"}));
    q.Close();

    // A table without a key keeps SQLite's own (insertion) order.
    db->Exec("CREATE TABLE Loose (C VARCHAR(4))");
    db->Exec("INSERT INTO Loose VALUES ('270'), ('1000'), ('100')");
    q.SetSQL("SELECT C FROM Loose");
    q.Open();
    EXPECT_EQ(Codes(q, "C"), (std::vector<std::string>{"270", "1000", "100"}));
    q.Close();

    // An unknown table still fails as SQLite reports it.
    q.SetSQL("SELECT * FROM Nowhere");
    EXPECT_THROW(q.Open(), DatabaseError);
}

TEST_F(QueryOrder, AttachedYearIsReadAsWritten) {
    db.reset();
    std::filesystem::rename(dir.File("y.db"), dir.File("prev.db"));
    db = std::make_unique<Database>(dir.File("y.db"));
    db->Attach(dir.File("prev.db"), "elozo");
    Query q(db.get());
    q.SetSQL("SELECT count(*) AS N FROM elozo.Items");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 6);
}

} // namespace

// A query reopened key after key keeps its statement: each opening reads its own key's rows in the
// key order, a closed query lets another connection write, and a new text is prepared anew.
TEST_F(QueryOrder, AKeptStatementReadsEachKeyAndHoldsNoLockWhenClosed) {
    Query q(db.get());
    q.KeepPrepared = true;
    q.SetSQL("SELECT * FROM Items WHERE SF_SORSZAM = :s");
    for (auto [s, codes] :
         {std::pair{1, std::vector<std::string>{"100", "1000", "270", "300A", "301"}},
          std::pair{2, std::vector<std::string>{"999"}}, std::pair{3, std::vector<std::string>{}},
          std::pair{1, std::vector<std::string>{"100", "1000", "270", "300A", "301"}}}) {
        q.Close();
        q.ParamByName("s") = Value(s);
        q.Open();
        EXPECT_EQ(Codes(q), codes) << s;
    }
    q.Close();
    Database other(dir.File("y.db"));
    other.Exec("DELETE FROM Items WHERE SF_SORSZAM = 2");
    q.ParamByName("s") = Value(2);
    q.Open();
    EXPECT_EQ(Codes(q), std::vector<std::string>{});
    // Still open: a writer waits for no lock either, the rows were read whole.
    other.Exec("INSERT INTO Items (SF_DGTORZSSZAM, SF_JCKOD, SF_SORSZAM) VALUES ('0', '998', 2)");
    q.SetSQL("SELECT * FROM Items WHERE SF_SORSZAM = :s AND SF_JCKOD <> '100'");
    q.ParamByName("s") = Value(2);
    q.Open();
    EXPECT_EQ(Codes(q), std::vector<std::string>{"998"});
}

// A kept statement keeps its fields from one opening to the next, but not past a change of the
// table's structure (another workstation's new column is there at the next opening), nor for a
// column without a declared type, which each opening types by its own first value.
TEST_F(QueryOrder, AKeptStatementsFieldsFollowTheStructureAndEachReadingsValues) {
    Query q(db.get());
    q.KeepPrepared = true;
    q.SetSQL("SELECT * FROM Items WHERE SF_SORSZAM = :s");
    q.ParamByName("S") = Value(1);
    q.Open();
    const Field* kod = &q.FieldByName("SF_JCKOD");
    q.Close();
    q.ParamByName("s") = Value(2);
    q.Open();
    EXPECT_EQ(&q.FieldByName("SF_JCKOD"), kod);
    EXPECT_EQ(Codes(q), std::vector<std::string>{"999"});
    EXPECT_EQ(q.FindField("SF_UJ"), nullptr);
    q.Close();

    {
        Database other(dir.File("y.db"));
        other.Exec("ALTER TABLE Items ADD COLUMN SF_UJ VARCHAR(3)");
        other.Exec("UPDATE Items SET SF_UJ = 'új' WHERE SF_SORSZAM = 2");
    }
    q.Open();
    ASSERT_NE(q.FindField("SF_UJ"), nullptr);
    EXPECT_EQ(q.FieldByName("SF_UJ").AsString(), "új");
    EXPECT_EQ(Codes(q), std::vector<std::string>{"999"});
    q.Close();

    q.SetSQL("SELECT max(SF_SORSZAM) AS M FROM Items WHERE SF_SORSZAM = :s");
    for (auto [s, tipus] :
         {std::pair{3, FieldType::Memo}, std::pair{2, FieldType::Integer}, std::pair{3, FieldType::Memo}}) {
        q.Close();
        q.ParamByName("s") = Value(s);
        q.Open();
        EXPECT_EQ(q.FieldByName("M").DataType(), tipus) << s;
    }
    // The parameters are the new text's.
    q.SetSQL("SELECT * FROM Items WHERE SF_JCKOD = :kod");
    EXPECT_THROW(q.ParamByName("s"), DatabaseError);
    q.ParamByName("KOD") = Value("301");
    q.Open();
    EXPECT_EQ(Codes(q), std::vector<std::string>{"301"});
}
