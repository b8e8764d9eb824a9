// Saving an employee with its history row in one transaction, and the recurring items that go with a
// deleted employee, over a company's tables.
#include "../support/YearDataFixture.h"

#include "masterdata/DolgozoMentes.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace masterdata;
using engine::Date;
using engine::Value;

namespace {

class Mentes : public testsupport::YearDataTest {
  protected:
    void SetUp() override {
        YearDataTest::SetUp();
        Ceg("001", "Minta Kft.");
        for (const auto& [id, nev, alapber] :
             {std::tuple{"100", "Kiss Anna", 200000}, std::tuple{"200", "Nagy Béla", 300000}})
            db_->Exec(
                "INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD, DG_ALAPBER, DG_BELEPDAT, "
                "DG_ADOAZ, DG_BERFORM, DG_ALKMIN, DG_NAPIKOTORA, DG_HETIKOTORA, DG_MUNKAREND, DG_NAPIATL) "
                "VALUES (?, ?, '1', ?, '2010-05-01', '8123456789', '1', '1', 8, 40, '1', 0)",
                {Value(id), Value(nev), Value(alapber)});
        D().Open();
        H().Open();
    }
    engine::Table& D() { return dm_->TableDolgozo; }
    engine::Table& H() { return dm_->TableDolgRegi; }

    // Modifies employee id: the name and the validity start, then saves.
    bool Modosit(const std::string& id, const std::string& nev, const Value& kezdet) {
        EXPECT_TRUE(D().Locate("DG_TORZSSZAM", {Value(id)}));
        D().Edit();
        const RegiErtekek regi = RegiErtekekTarol(D());
        D().FieldByName("DG_NEV").SetAsString(nev);
        D().FieldByName("DG_ERVENYKEZD").SetValue(kezdet);
        return DolgozoMentes(D(), H(), &regi);
    }
    int64_t Szam(const std::string& sql) {
        engine::Statement s(*db_, sql);
        s.Step();
        return s.ColumnInt(0);
    }
    std::string Szoveg(const std::string& sql) {
        engine::Statement s(*db_, sql);
        s.Step();
        return s.Column(0).AsString();
    }
    static Value Nap(int y, int m, int d) { return Value(Date::FromYmd(y, m, d)); }
};

} // namespace

TEST_F(Mentes, ALaterStartKeepsTheOldVersionUntilTheDayBefore) {
    ASSERT_TRUE(Modosit("100", "Kiss Anna Mária", Nap(2015, 3, 1)));
    EXPECT_EQ(D().State(), engine::DataSetState::Browse);
    EXPECT_EQ(Szoveg("SELECT DG_NEV FROM Dolgozo_001 WHERE DG_TORZSSZAM = '100'"), "Kiss Anna Mária");
    ASSERT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 1);
    EXPECT_EQ(Szam("SELECT DG_SORSZAM FROM DolgRegi_001"), 1);
    EXPECT_EQ(Szoveg("SELECT DG_TORZSSZAM FROM DolgRegi_001"), "100");
    EXPECT_EQ(Szoveg("SELECT DG_NEV FROM DolgRegi_001"), "Kiss Anna");
    EXPECT_EQ(Szam("SELECT DG_ALAPBER FROM DolgRegi_001"), 200000);
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001 WHERE DG_ERVENYKEZD IS NULL"), 1);
    EXPECT_EQ(Szoveg("SELECT DG_ERVENYVEG FROM DolgRegi_001"), "2015-02-28");
    // The open history table shows the new row.
    EXPECT_EQ(H().RecordCount(), 1);
}

TEST_F(Mentes, AnUnchangedOrEarlierStartWritesNoHistory) {
    ASSERT_TRUE(Modosit("100", "Első", Value()));             // empty start, as it was
    ASSERT_TRUE(Modosit("100", "Második", Nap(2015, 6, 1)));  // later than empty: history
    ASSERT_TRUE(Modosit("100", "Harmadik", Nap(2015, 6, 1))); // the same start
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 1);
    EXPECT_EQ(Szoveg("SELECT DG_NEV FROM DolgRegi_001"), "Első");
    EXPECT_EQ(Szoveg("SELECT DG_NEV FROM Dolgozo_001 WHERE DG_TORZSSZAM = '100'"), "Harmadik");
    // An earlier start of an employee without history corrects the current version.
    db_->Exec("UPDATE Dolgozo_001 SET DG_ERVENYKEZD = '2015-03-01' WHERE DG_TORZSSZAM = '200'");
    D().Refresh();
    ASSERT_TRUE(Modosit("200", "Nagy Béla Ádám", Nap(2015, 2, 1)));
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001 WHERE DG_TORZSSZAM = '200'"), 0);
}

// January, a March change of the wage, then the March start emptied or moved back into the
// January version: both versions stay, and no two overlap.
TEST_F(Mentes, NoVersionIsLostAndNoneOverlaps) {
    auto berrel = [&](double alapber, const Value& kezdet) {
        EXPECT_TRUE(D().Locate("DG_TORZSSZAM", {Value("100")}));
        D().Edit();
        const RegiErtekek regi = RegiErtekekTarol(D());
        D().FieldByName("DG_ALAPBER").SetAsFloat(alapber);
        D().FieldByName("DG_ERVENYKEZD").SetValue(kezdet);
        return DolgozoMentes(D(), H(), &regi);
    };
    // Entered in January.
    db_->Exec("UPDATE Dolgozo_001 SET DG_ERVENYKEZD = '2015-01-01' WHERE DG_TORZSSZAM = '100'");
    D().Refresh();
    ASSERT_TRUE(berrel(250000, Nap(2015, 3, 1)));
    ASSERT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 1);

    struct Eset {
        Value kezdet;
        const char* uzenet;
    };
    const Eset esetek[] = {
        {Value(), "nem hagyható üresen: a(z) 2015.03.01-tól érvényes változat"},
        {Nap(2015, 2, 1), "(2015.02.01) nem lehet korábbi, mint az előző változat vége (2015.02.28)"},
        {Nap(2015, 2, 28), "(2015.02.28) nem lehet korábbi"},
    };
    for (const Eset& e : esetek) {
        try {
            berrel(260000, e.kezdet);
            ADD_FAILURE() << e.uzenet << ": accepted";
        } catch (const ErvenyessegHiba& h) {
            EXPECT_NE(std::string(h.what()).find(e.uzenet), std::string::npos) << h.what();
        }
        EXPECT_EQ(D().State(), engine::DataSetState::Edit);
        EXPECT_FALSE(db_->InTransaction());
        D().Cancel();
    }
    // The January version in the history until 28 February, the March one in the employee row.
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 1);
    EXPECT_EQ(Szam("SELECT DG_ALAPBER FROM DolgRegi_001"), 200000);
    EXPECT_EQ(Szoveg("SELECT DG_ERVENYKEZD FROM DolgRegi_001"), "2015-01-01");
    EXPECT_EQ(Szoveg("SELECT DG_ERVENYVEG FROM DolgRegi_001"), "2015-02-28");
    EXPECT_EQ(Szam("SELECT DG_ALAPBER FROM Dolgozo_001 WHERE DG_TORZSSZAM = '100'"), 250000);
    EXPECT_EQ(Szoveg("SELECT DG_ERVENYKEZD FROM Dolgozo_001 WHERE DG_TORZSSZAM = '100'"), "2015-03-01");
    // A change from the first day after the history's end is a version of its own.
    ASSERT_TRUE(berrel(260000, Nap(2015, 3, 1)));
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 1);
}

TEST_F(Mentes, TwoLaterStartsGiveTwoRowsWithConsecutiveSerials) {
    ASSERT_TRUE(Modosit("100", "Március", Nap(2015, 3, 1)));
    ASSERT_TRUE(Modosit("100", "Június", Nap(2015, 6, 1)));
    ASSERT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 2);
    EXPECT_EQ(Szoveg("SELECT DG_NEV FROM DolgRegi_001 WHERE DG_SORSZAM = 1"), "Kiss Anna");
    EXPECT_EQ(Szoveg("SELECT DG_NEV FROM DolgRegi_001 WHERE DG_SORSZAM = 2"), "Március");
    EXPECT_EQ(Szoveg("SELECT DG_ERVENYKEZD FROM DolgRegi_001 WHERE DG_SORSZAM = 2"), "2015-03-01");
    EXPECT_EQ(Szoveg("SELECT DG_ERVENYVEG FROM DolgRegi_001 WHERE DG_SORSZAM = 2"), "2015-05-31");
}

TEST_F(Mentes, TheSerialFollowsTheHighestStoredOneNotTheRowCount) {
    // Another employee's rows with a gap: serials 3 and 7.
    db_->Exec("INSERT INTO DolgRegi_001 (DG_SORSZAM, DG_TORZSSZAM, DG_NEV) VALUES (3, '200', 'a'), "
              "(7, '200', 'b')");
    ASSERT_TRUE(Modosit("100", "Új név", Nap(2015, 3, 1)));
    EXPECT_EQ(Szam("SELECT MAX(DG_SORSZAM) FROM DolgRegi_001 WHERE DG_TORZSSZAM = '100'"), 8);
}

TEST_F(Mentes, AFailedHistoryRowLeavesNeitherRowAndTheValuesInEditing) {
    db_->Exec("CREATE TRIGGER tilt BEFORE INSERT ON DolgRegi_001 BEGIN SELECT RAISE(ABORT, 'lemez megtelt'); "
              "END");
    EXPECT_TRUE(D().Locate("DG_TORZSSZAM", {Value("100")}));
    D().Edit();
    const RegiErtekek regi = RegiErtekekTarol(D());
    D().FieldByName("DG_NEV").SetAsString("Kiss Anna Mária");
    D().FieldByName("DG_ALAPBER").SetAsFloat(250000);
    D().FieldByName("DG_ERVENYKEZD").SetValue(Nap(2015, 3, 1));
    try {
        DolgozoMentes(D(), H(), &regi);
        FAIL() << "no error";
    } catch (const ElozmenyHiba& e) {
        EXPECT_NE(std::string(e.what()).find("Az adat nem felel meg az adatbázis szabályainak"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(db_->InTransaction());
    // Nothing stored changed.
    EXPECT_EQ(Szoveg("SELECT DG_NEV FROM Dolgozo_001 WHERE DG_TORZSSZAM = '100'"), "Kiss Anna");
    EXPECT_EQ(Szam("SELECT DG_ALAPBER FROM Dolgozo_001 WHERE DG_TORZSSZAM = '100'"), 200000);
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM Dolgozo_001 WHERE DG_ERVENYKEZD IS NULL"), 2);
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 0);
    // The employee is being edited again with the values of the failed save, which can be saved
    // once the cause is gone.
    EXPECT_EQ(D().State(), engine::DataSetState::Edit);
    EXPECT_EQ(D().FieldByName("DG_TORZSSZAM").AsString(), "100");
    EXPECT_EQ(D().FieldByName("DG_NEV").AsString(), "Kiss Anna Mária");
    EXPECT_EQ(D().FieldByName("DG_ALAPBER").AsFloat(), 250000);
    db_->Exec("DROP TRIGGER tilt");
    ASSERT_TRUE(DolgozoMentes(D(), H(), &regi));
    EXPECT_EQ(Szoveg("SELECT DG_NEV FROM Dolgozo_001 WHERE DG_TORZSSZAM = '100'"), "Kiss Anna Mária");
    EXPECT_EQ(Szoveg("SELECT DG_NEV FROM DolgRegi_001"), "Kiss Anna");
}

TEST_F(Mentes, AddingWritesNoHistoryAndADuplicateKeyWritesNothing) {
    auto ujRekord = [&](const char* id, const char* nev) {
        D().Append();
        for (const char* m : {"DG_ADOAZ", "DG_MHKOD", "DG_BERFORM", "DG_ALKMIN", "DG_MUNKAREND"})
            D().FieldByName(m).SetAsString("1");
        for (const char* m : {"DG_ALAPBER", "DG_NAPIKOTORA", "DG_HETIKOTORA", "DG_NAPIATL"})
            D().FieldByName(m).SetAsFloat(8);
        D().FieldByName("DG_BELEPDAT").SetValue(Nap(2015, 1, 1));
        D().FieldByName("DG_TORZSSZAM").SetAsString(id);
        D().FieldByName("DG_NEV").SetAsString(nev);
    };
    ujRekord("300", "Új Ember");
    D().FieldByName("DG_ERVENYKEZD").SetValue(Nap(2015, 3, 1));
    ASSERT_TRUE(DolgozoMentes(D(), H(), nullptr));
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM Dolgozo_001"), 3);
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 0);

    ujRekord("100", "Másik");
    EXPECT_FALSE(DolgozoMentes(D(), H(), nullptr));
    EXPECT_EQ(LastMessage(), "Ez a rekord már szerepel a nyilvántartásban!");
    EXPECT_EQ(D().State(), engine::DataSetState::Insert);
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Szoveg("SELECT DG_NEV FROM Dolgozo_001 WHERE DG_TORZSSZAM = '100'"), "Kiss Anna");
}

TEST_F(Mentes, TheEmployeeGoesWithItsRecurringItemsOnlyAndKeepsItsHistory) {
    db_->Exec("INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV) VALUES ('10''5', 'O''Brien Anna')");
    db_->Exec("INSERT INTO RJogcim_001 (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_DGNEV) VALUES "
              "('10''5', '500', 1, 'a'), ('10''5', '510', 1, 'a'), ('200', '500', 1, 'b')");
    db_->Exec(
        "INSERT INTO DolgRegi_001 (DG_SORSZAM, DG_TORZSSZAM, DG_NEV) VALUES (1, '10''5', 'O''Brien A.')");
    D().Refresh();
    dm_->TableRJogcim.Open();
    ASSERT_TRUE(D().Locate("DG_TORZSSZAM", {Value("10'5")}));
    DolgozoTorles(D(), dm_->TableRJogcim, dm_->TableSzamfejt);
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM Dolgozo_001 WHERE DG_TORZSSZAM = '10''5'"), 0);
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM RJogcim_001"), 1);
    EXPECT_EQ(Szoveg("SELECT RJ_DGTORZSSZAM FROM RJogcim_001"), "200");
    EXPECT_EQ(dm_->TableRJogcim.RecordCount(), 1);
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 1);
}
