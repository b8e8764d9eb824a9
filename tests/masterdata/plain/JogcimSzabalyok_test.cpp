// The rules of pay item codes: the order of codes and the ranges on it, the rule on a typed code,
// a new code's defaults, and the delete of a code with its recurring items.
#include "masterdata/JogcimSzabalyok.h"
#include "masterdata/RJogcimSzabalyok.h"

#include "../../support/YearDataFixture.h"

#include "data/TableDefs.h"
#include "engine/MemTable.h"

#include <algorithm>
#include <set>

using namespace masterdata;

namespace {

TEST(JogcimKodok, OrderIsByBytesSoAPrefixComesFirst) {
    std::vector<std::string> kodok = {"301", "2700", "300A", "271", "1000", "300", "2999", "270", "100", "9"};
    std::sort(kodok.begin(), kodok.end(), KodKisebb);
    EXPECT_EQ(kodok, (std::vector<std::string>{"100", "1000", "270", "2700", "271", "2999", "300", "300A",
                                               "301", "9"}));
}

TEST(JogcimKodok, RangesFollowTheOrderOfCodes) {
    struct Eset {
        const char* kod;
        JogcimTartomany tartomany;
        bool hozott;
    };
    using T = JogcimTartomany;
    const Eset esetek[] = {
        {"100", T::Kifizetes, false},      {"1000", T::Kifizetes, false},
        {"2699", T::Kifizetes, false},     {"270", T::EgyebJuttatas, false},
        {"2700", T::EgyebJuttatas, false}, {"299", T::EgyebJuttatas, false},
        {"2999", T::EgyebJuttatas, false}, {"300", T::Levonas, false},
        {"300A", T::Levonas, false},       {"799", T::Levonas, false},
        {"7999", T::Levonas, false},       {"800", T::Levonas, true},
        {"8000", T::Levonas, true},        {"999X", T::Levonas, true},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(Tartomanya(e.kod), e.tartomany) << e.kod;
        EXPECT_EQ(KifizetesKod(e.kod), e.tartomany == T::Kifizetes) << e.kod;
        EXPECT_EQ(EgyebJuttatasKod(e.kod), e.tartomany == T::EgyebJuttatas) << e.kod;
        EXPECT_EQ(LevonasKod(e.kod), e.tartomany == T::Levonas) << e.kod;
        EXPECT_EQ(HozottAdatKod(e.kod), e.hozott) << e.kod;
    }
}

TEST(JogcimKodok, OnlyAContributionCodeAboveTheNeutralOneCountsApart) {
    for (const char* kod : {"", "0", "00"})
        EXPECT_FALSE(JarulekKodos(kod)) << kod;
    for (const char* kod : {"01", "10", "23", "A"})
        EXPECT_TRUE(JarulekKodos(kod)) << kod;
}

TEST(JogcimKodok, ATypedCodeNeedsThreeCharactersAndNoSkippedPosition) {
    // As the four-position code edit reads them: unfilled positions are blanks.
    for (const char* jo : {"100 ", "1000", "999 ", "270", "    ", ""})
        EXPECT_TRUE(JogcimKodRendben(jo)) << '"' << jo << '"';
    for (const char* rossz : {"12  ", "1   ", " 100", "1 00", "10 0", "1 2 ", " 12 "})
        EXPECT_FALSE(JogcimKodRendben(rossz)) << '"' << rossz << '"';
}

// A record being added to a table with the given definition.
class UjRekord : public ::testing::Test {
  protected:
    void Uj(const char* tabla) {
        t.SetFieldDefs(data::TablaDefinicio(tabla).fields);
        t.Open();
        t.Append();
    }
    std::string S(const char* f) { return t.FieldByName(f).AsString(); }
    engine::MemTable t;
};

TEST_F(UjRekord, ANewCodeIsNoEverywhereWithTheNeutralContributionCode) {
    Uj("Jogcim");
    const auto& mezok = JogcimIgenNemMezok();
    EXPECT_EQ(std::set<std::string>(mezok.begin(), mezok.end()).size(), mezok.size());
    UjJogcimAlapertekek(t);
    for (const char* f : mezok) {
        EXPECT_EQ(t.FieldByName(f).Size(), 1) << f;
        EXPECT_EQ(S(f), "N") << f;
    }
    EXPECT_EQ(S("JC_JARULKOD"), "00");
    // Before the save: an emptied code becomes "00" again, a chosen one stays.
    t.FieldByName("JC_JARULKOD").SetAsString("  ");
    JogcimAlapertek(t);
    EXPECT_EQ(S("JC_JARULKOD"), "00");
    t.FieldByName("JC_JARULKOD").SetAsString("23");
    JogcimAlapertek(t);
    EXPECT_EQ(S("JC_JARULKOD"), "23");
}

TEST_F(UjRekord, ARecurringItemGetsZerosWhereItIsEmptyOnly) {
    Uj("RJogcim");
    RJogcimAlapertek(t);
    for (const char* f : {"RJ_SORSZAM", "RJ_OSSZEG", "RJ_SZAZ"}) {
        EXPECT_FALSE(t.FieldByName(f).IsNull()) << f;
        EXPECT_EQ(t.FieldByName(f).AsFloat(), 0) << f;
    }
    t.FieldByName("RJ_SORSZAM").SetAsInteger(2);
    t.FieldByName("RJ_OSSZEG").SetAsFloat(1500);
    t.FieldByName("RJ_SZAZ").Clear();
    RJogcimAlapertek(t);
    EXPECT_EQ(t.FieldByName("RJ_SORSZAM").AsInteger(), 2);
    EXPECT_EQ(t.FieldByName("RJ_OSSZEG").AsFloat(), 1500);
    EXPECT_FALSE(t.FieldByName("RJ_SZAZ").IsNull());
}

// A company with payroll items and recurring items of some codes.
class JogcimTorlesTest : public testsupport::YearDataTest {
  protected:
    void SetUp() override {
        YearDataTest::SetUp();
        Ceg("001", "Minta Kft.");
        for (const char* dg : {"1", "2", "3"})
            RJ(dg, "320", 0);
        RJ("1", "320", 1);
        RJ("1", "321", 0);
        db_->Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM) "
                  "VALUES ('1', 1, '2015-02-10', '100', 1)");
        dm_->TableJogcim.Open();
    }
    void RJ(const std::string& dg, const std::string& kod, int sorszam) {
        db_->Exec(
            "INSERT INTO RJogcim_001 (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_DGNEV) VALUES (?, ?, ?, 'X')",
            {engine::Value(dg), engine::Value(kod), engine::Value(sorszam)});
    }
};

TEST_F(JogcimTorlesTest, ACodeInThePayrollCannotGoAnyOtherCan) {
    EXPECT_TRUE(JogcimSzamfejtve(*dm_, "100"));
    EXPECT_FALSE(JogcimSzamfejtve(*dm_, "320"));
    EXPECT_FALSE(JogcimSzamfejtve(*dm_, "10")); // exact codes, not prefixes
}

TEST_F(JogcimTorlesTest, TheCodeGoesWithEveryEmployeesRecurringItemsOfIt) {
    dm_->TableRJogcim.Open();
    ASSERT_EQ(dm_->TableRJogcim.RecordCount(), 5);
    const int64_t kodok = SqlSzam("SELECT COUNT(*) FROM Jogcim_001");
    JogcimTorles(*dm_, "320");
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM Jogcim_001 WHERE JC_KOD = '320'"), 0);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM Jogcim_001"), kodok - 1);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM RJogcim_001 WHERE RJ_JCKOD = '320'"), 0);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM RJogcim_001"), 1); // "321" stays
    EXPECT_EQ(dm_->TableRJogcim.RecordCount(), 1);             // the open cursor sees it
    EXPECT_NE(dm_->TableJogcim.FieldByName("JC_KOD").AsString(), "320");
}

TEST_F(JogcimTorlesTest, WhenTheCodeCannotBeDeletedItsRecurringItemsStay) {
    dm_->TableJogcim.Close();
    dm_->TableJogcim.ReadOnly = true; // the delete of the code itself fails
    dm_->TableJogcim.Open();
    EXPECT_ANY_THROW(JogcimTorles(*dm_, "320"));
    dm_->TableJogcim.Close();
    dm_->TableJogcim.ReadOnly = false;
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM RJogcim_001 WHERE RJ_JCKOD = '320'"), 4);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM Jogcim_001 WHERE JC_KOD = '320'"), 1);
}

TEST_F(JogcimTorlesTest, AnUnknownCodeDeletesNothing) {
    JogcimTorles(*dm_, "9999");
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM RJogcim_001"), 5);
}

} // namespace
