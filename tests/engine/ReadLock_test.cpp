// One read lock around several reads: another workstation's write waits for it while it is held,
// and never after; inside a transaction it leaves the transaction alone.
#include "TestDb.h"

#include "engine/Database.h"
#include "engine/Errors.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace engine;
using enginetest::ItemsDef;
using enginetest::TempDir;

namespace {

int Sorok(Database& db) {
    Statement st(db, "SELECT count(*) FROM Items");
    st.Step();
    return static_cast<int>(st.ColumnInt(0));
}

TEST(ReadLock, HeldAroundTheReadsOnlyAndLeavesATransactionAlone) {
    TempDir dir;
    Database db(dir.File("y.db"));
    db.CreateTable(ItemsDef());
    Database other(dir.File("y.db"));
    sqlite3_busy_timeout(other.Handle(), 0); // a write that must wait fails at once
    const std::string beir = "INSERT INTO Items (SF_DGTORZSSZAM, SF_JCKOD, SF_SORSZAM) VALUES ('1', ?, 1)";

    {
        ReadLock lock(db);
        EXPECT_EQ(Sorok(db), 0);
        EXPECT_THROW(other.Exec(beir, {Value("100")}), EngineError);
        EXPECT_EQ(Sorok(db), 0);
    }
    EXPECT_NE(sqlite3_get_autocommit(db.Handle()), 0);
    EXPECT_NO_THROW(other.Exec(beir, {Value("200")}));

    // Inside a transaction: the transaction's writes stay in it and are committed with it.
    Database::Transaction tx(db);
    db.Exec(beir, {Value("300")});
    {
        ReadLock lock(db);
        EXPECT_EQ(Sorok(db), 2);
    }
    EXPECT_EQ(sqlite3_get_autocommit(db.Handle()), 0);
    tx.Commit();
    EXPECT_EQ(Sorok(other), 2);
}

} // namespace
