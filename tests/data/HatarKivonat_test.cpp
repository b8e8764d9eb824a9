// The payroll table's record of its payments, which the lists' range defaults read: the defaults read
// from it are exactly those of a pass over the rows, a payment's row follows the payment's rows, and a
// year laid down before it (with the indexes the defaults were read from before, or before those)
// gets it when opened, those indexes dropped.
#include "../support/EvetNyit.h"
#include "../support/YearDataFixture.h"

#include "data/HatarKivonat.h"
#include "data/Hatarok.h"
#include "engine/Names.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

using P = std::pair<std::string, std::string>;

// The record's SQL as lines a reader can compare: each object under a line of its own naming it
// ("-- trigger Szamfejt_001#HATAR#BESZURAS"), its text broken before each clause and condition (and a
// table's after each column), so that a change shows as the lines it changed.
std::string SqlSorokra(const std::string& tipus, const std::string& nev, const std::string& sql) {
    static const char* const kElotte[] = {" SELECT ", " FROM ", " WHERE ", " SET ", " WHEN ", " THEN ",
                                          " ELSE ",   " OR ",   " AND ",   " ON ",  " END",   " GROUP BY "};
    std::string s = "-- " + tipus + " " + nev + "\n";
    for (size_t i = 0; i < sql.size();) {
        bool tores = false;
        for (const char* e : kElotte)
            if (sql.compare(i, std::char_traits<char>::length(e), e) == 0) {
                tores = true;
                break;
            }
        if (tores) {
            s += "\n";
            ++i; // the blank before the word
            continue;
        }
        s += sql[i];
        const bool sorVege = (sql.compare(i, 2, "; ") == 0) || sql.compare(i, 7, " BEGIN ") == 0 ||
                             (tipus == "table" && sql.compare(i, 2, ", ") == 0);
        if (sorVege) {
            s += sql.compare(i, 7, " BEGIN ") == 0 ? "BEGIN\n" : "\n";
            i += sql.compare(i, 7, " BEGIN ") == 0 ? 7 : 2;
            continue;
        }
        ++i;
    }
    return s + "\n";
}

std::vector<std::string> Sorai(const std::string& s) {
    std::vector<std::string> v;
    size_t i = 0;
    while (i < s.size()) {
        const size_t n = s.find('\n', i);
        v.push_back(s.substr(i, n == std::string::npos ? std::string::npos : n - i));
        i = n == std::string::npos ? s.size() : n + 1;
    }
    return v;
}

// The lines that differ between the kept text and the one made now, as a line diff ("-" kept, "+" now),
// each under the name of the object it belongs to (empty when the two are the same).
std::string SorKulonbseg(const std::string& kept, const std::string& most) {
    const std::vector<std::string> a = Sorai(kept), b = Sorai(most);
    // The longest common run of lines, from the end.
    std::vector<std::vector<int>> l(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (size_t i = a.size(); i-- > 0;)
        for (size_t j = b.size(); j-- > 0;)
            l[i][j] = a[i] == b[j] ? l[i + 1][j + 1] + 1 : std::max(l[i + 1][j], l[i][j + 1]);
    std::string d, objektum, kiirt;
    const auto sor = [&](char jel, size_t szam, const std::string& szoveg) {
        if (objektum != kiirt)
            d += objektum + "\n";
        kiirt = objektum;
        d += std::string(1, jel) + " " + std::to_string(szam + 1) + ": " + szoveg + "\n";
    };
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            if (a[i].rfind("-- ", 0) == 0)
                objektum = a[i];
            ++i, ++j;
        } else if (j < b.size() && (i == a.size() || l[i][j + 1] >= l[i + 1][j])) {
            if (b[j].rfind("-- ", 0) == 0)
                objektum = b[j];
            sor('+', j, b[j]);
            ++j;
        } else {
            sor('-', i, a[i]);
            ++i;
        }
    }
    return d;
}

class HatarKivonatTest : public testsupport::YearDataTest {
  protected:
    // A row written past the store, and its payment's row of the record made again, as every writer
    // of the payroll table does after its write.
    void Tetel(const char* dg, int honap, const char* kifizdat, const char* mh, const char* jc,
               const char* munkszam, const char* gyujto) {
        const auto v = [](const char* s) { return s ? engine::Value(s) : engine::Value(); };
        db_->Exec(
            "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, "
            "SF_MHKOD, SF_DGMHKOD, SF_DGKHKOD, SF_MUNKSZAM, SF_GYUJTO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {v(dg), engine::Value(honap), v(kifizdat), v(jc), engine::Value(++sorszam_), v(mh), v(mh), v(mh),
             v(munkszam), v(gyujto)});
        data::KifizetesKivonata(*db_, "Szamfejt_001", v(dg), engine::Value(honap), v(kifizdat));
    }
    // The names of the indexes a table of the year has.
    // The wage-type flag of the working-time allowance (108) in a pay code table.
    std::string Jc108(const std::string& tabla) {
        engine::Statement st(*db_, "SELECT JC_BERJELL FROM " + engine::QuoteTableName(tabla) +
                                       " WHERE JC_KOD = '108'");
        return st.Step() ? st.Column(0).AsString() : "<nincs sor>";
    }
    std::vector<std::string> Indexek(const std::string& tabla) {
        std::vector<std::string> n;
        engine::Statement st(*db_, "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND "
                                   "sql IS NOT NULL ORDER BY name");
        st.Bind(1, engine::Value(tabla));
        while (st.Step())
            n.push_back(st.Column(0).AsString());
        return n;
    }
    // The indexes the defaults were read from before the record, as that build made them.
    void KorabbiIndexek(const std::string& tabla) {
        for (const engine::IndexDef& i : data::KorabbiHatarIndexDefek())
            db_->Exec(engine::Database::StoredIndexSql(tabla, i));
    }
    std::vector<P> Alapertekek() {
        std::vector<P> h = data::Hatarok("Szamfejt_001", {{"SF_HONAP"},
                                                          {"SF_KIFIZDAT"},
                                                          {"SF_MHKOD"},
                                                          {"SF_DGKHKOD"},
                                                          {"SF_DGTORZSSZAM"},
                                                          {"SF_JCKOD"},
                                                          {"SF_MUNKSZAM", true},
                                                          {"SF_GYUJTO", true},
                                                          {"SF_DGMHKOD", true}});
        h.push_back(data::HatarokUresElol("Szamfejt_001", "SF_GYUJTO"));
        h.push_back({data::UtolsoKifizDatum(3), data::UtolsoKifizDatum(12)});
        h.push_back({data::UtolsoKifizDatum(11), data::Hatarok("Szamfejt_001", "SF_KIFIZDAT").second});
        return h;
    }
    // The defaults as a pass over the rows reads them: the record out of the way for the read.
    std::vector<P> Menet() {
        db_->Exec("SAVEPOINT menet");
        db_->DropTable(data::KivonatNev("Szamfejt_001"));
        std::vector<P> h = Alapertekek();
        db_->Exec("ROLLBACK TO menet");
        db_->Exec("RELEASE menet");
        return h;
    }
    int64_t Valtozat() { return SqlSzam("PRAGMA user_version"); }
    int sorszam_ = 0;
};

TEST_F(HatarKivonatTest, TheDefaultsFromTheRecordAreThoseOfAPassOverTheRows) {
    Ceg("001", "Első Kft.");
    // A new company's payroll table has its record; so has the template.
    EXPECT_TRUE(data::VanKivonat(*db_, "Szamfejt_001"));
    EXPECT_TRUE(data::VanKivonat(*db_, "Szamfejt"));
    EXPECT_EQ(Indexek("Szamfejt_001"), std::vector<std::string>{});
    EXPECT_EQ(Alapertekek(), (std::vector<P>{{"", ""},
                                             {"", ""},
                                             {"", ""},
                                             {"", ""},
                                             {"", ""},
                                             {"", ""},
                                             {"", ""},
                                             {"", ""},
                                             {"", ""},
                                             {"", ""},
                                             {"", ""},
                                             {"", ""}}));
    // Codes compare as byte strings; a blank or missing job number or collector comes first; a
    // leading blank is trimmed; a workplace left empty is passed over where it is read as it stands.
    Tetel("10000000002", 3, "2015-03-20", "270", "500", "  ", "40");
    Tetel("10000000001", 3, "2015-03-05", "1000", "100", " 12", "5");
    Tetel("10000000003", 11, "2015-12-01", nullptr, "98A", "7", "5");
    Tetel("10000000002", 12, "2015-11-30", "300A", "500", nullptr, "40");
    const std::vector<P> varhato = {{"3", "12"},
                                    {"2015.03.05", "2015.12.01"},
                                    {"1000", "300A"},
                                    {"1000", "300A"},
                                    {"10000000001", "10000000003"},
                                    {"100", "98A"},
                                    {"", "7"},
                                    {"40", "5"},
                                    {"", "300A"},
                                    {"40", "5"},
                                    {"2015.03.20", "2015.11.30"},
                                    {"2015.12.01", "2015.12.01"}};
    EXPECT_EQ(Alapertekek(), varhato);
    // Made afresh of the rows, the record is the one the payments' rows made.
    KivonatIgaz("Szamfejt_001");
    // Without the record (a year the opening could not give one) the pass gives the same.
    db_->DropTable(data::KivonatNev("Szamfejt_001"));
    EXPECT_EQ(Alapertekek(), varhato);
}

// A payment's row of the record is made again of the payment's rows as they are: a smaller range when
// the row with an end value goes, none when the payment's last row goes.
TEST_F(HatarKivonatTest, APaymentsRowFollowsThePaymentsRows) {
    Ceg("001", "Első Kft.");
    Tetel("10000000001", 3, "2015-03-05", "1000", "100", nullptr, "40");
    Tetel("10000000001", 3, "2015-03-05", "1000", "500", " 7", "5");
    Tetel("10000000002", 4, "2015-04-05", "300A", "98A", "12", nullptr);
    const auto kivonat = [&](const char* dg, int honap, const char* kifizdat) {
        data::KifizetesKivonata(*db_, "Szamfejt_001", engine::Value(dg), engine::Value(honap),
                                engine::Value(kifizdat));
    };
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"100", "98A"}));
    EXPECT_EQ(data::HatarokUresElol("Szamfejt_001", "SF_MUNKSZAM"), (P{"", "7"}));
    db_->Exec("DELETE FROM Szamfejt_001 WHERE SF_JCKOD = '98A'");
    kivonat("10000000002", 4, "2015-04-05");
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"100", "500"}));
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_HONAP"), (P{"3", "3"}));
    EXPECT_EQ(data::HatarokUresElol("Szamfejt_001", "SF_MUNKSZAM"), (P{"", "7"}));
    EXPECT_EQ(data::UtolsoKifizDatum(4), "");
    db_->Exec("UPDATE Szamfejt_001 SET SF_MUNKSZAM = '8', SF_GYUJTO = '' WHERE SF_JCKOD = '100'");
    kivonat("10000000001", 3, "2015-03-05");
    EXPECT_EQ(data::HatarokUresElol("Szamfejt_001", "SF_MUNKSZAM"), (P{"7", "8"}));
    EXPECT_EQ(data::HatarokUresElol("Szamfejt_001", "SF_GYUJTO"), (P{"", "5"}));
    KivonatIgaz("Szamfejt_001");
    // A row added past the store, a payment of its own: the database marks it, the defaults are read
    // by the pass until the next store makes its row.
    db_->Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM) "
              "VALUES ('10000000003', 5, '2015-06-05', '999', 1)");
    EXPECT_FALSE(data::KivonatHasznalhato(*db_, "Szamfejt_001"));
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"100", "999"}));
    EXPECT_EQ(data::UtolsoKifizDatum(5), "2015.06.05");
    kivonat("10000000001", 3, "2015-03-05");
    EXPECT_TRUE(data::KivonatHasznalhato(*db_, "Szamfejt_001"));
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"100", "999"}));
    EXPECT_EQ(data::UtolsoKifizDatum(5), "2015.06.05");
    KivonatIgaz("Szamfejt_001");
    // Every row deleted past the writers: an empty table goes with an empty record only.
    db_->Exec("SAVEPOINT ures");
    db_->Exec("DELETE FROM Szamfejt_001");
    EXPECT_FALSE(data::KivonatHasznalhato(*db_, "Szamfejt_001"));
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"", ""}));
    db_->Exec("ROLLBACK TO ures");
    db_->Exec("RELEASE ures");
    // A table without its record: nothing to keep, and the write goes on.
    db_->DropTable(data::KivonatNev("Szamfejt_001"));
    kivonat("10000000001", 3, "2015-03-05");
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"100", "999"}));
}

TEST_F(HatarKivonatTest, AYearLaidDownBeforeTheRecordGetsItWhenOpenedAndLosesTheFormerIndexes) {
    Ceg("001", "Első Kft.");
    Ceg("002", "Második Bt.");
    Tetel("10000000001", 3, "2015-03-05", "1", "100", nullptr, nullptr);
    // The template and the first company as the build that read the defaults from indexes left
    // them, the second as a build before that.
    for (const char* t : {"Szamfejt", "Szamfejt_001", "Szamfejt_002"})
        data::KivonatTorlese(*db_, t);
    db_->Exec("PRAGMA user_version = 0");
    for (const char* t : {"Jogcim", "Jogcim_001", "Jogcim_002"})
        db_->Exec("UPDATE " + engine::QuoteTableName(t) + " SET JC_BERJELL = 'N' WHERE JC_KOD = '108'");
    KorabbiIndexek("Szamfejt");
    KorabbiIndexek("Szamfejt_001");
    ASSERT_EQ(Indexek("Szamfejt_001").size(), 9u);
    testsupport::EvetNyit(dir_.string());
    for (const std::string t : {"Szamfejt", "Szamfejt_001", "Szamfejt_002"}) {
        EXPECT_TRUE(data::VanKivonat(*db_, t)) << t;
        EXPECT_EQ(Indexek(t), std::vector<std::string>{}) << t;
        KivonatIgaz(t);
    }
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"100", "100"}));
    // The pay codes laid down with them had the working-time allowance (108) as not wage-type: the
    // template's and each company's get the shipped flag once, with the record.
    for (const std::string t : {"Jogcim", "Jogcim_001", "Jogcim_002"})
        EXPECT_EQ(Jc108(t), "I") << t;
    // Opening it again makes nothing twice, and asks for no write: another workstation in the middle
    // of its own write does not hold the opening up.
    {
        engine::Database masik(engine::DatabasePathInFolder(dir_.string()));
        engine::Database::Transaction ir(masik);
        masik.Exec("UPDATE Szamfejt_001 SET SF_OSSZEG = 1");
        auto db = testsupport::EvetNyit(dir_.string());
        std::vector<std::string> sql;
        sqlite3_trace_v2(
            db->Handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* c, void* p, void*) {
                static_cast<std::vector<std::string>*>(c)->push_back(
                    sqlite3_sql(static_cast<sqlite3_stmt*>(p)));
                return 0;
            },
            &sql);
        data::UpgradeYearDatabase(*db);
        sqlite3_trace_v2(db->Handle(), 0, nullptr, nullptr);
        EXPECT_TRUE(std::none_of(sql.begin(), sql.end(),
                                 [](const std::string& s) { return s.rfind("BEGIN", 0) == 0; }));
    }
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"100", "100"}));
}

// Whatever writes the payroll table past the store (a build before the record on another
// workstation, another program, a repair by hand), in whichever form of SQL write, every default is
// that of a pass over the rows: at once, and after this build stores another payment, which makes the
// record's rows left behind again.
TEST_F(HatarKivonatTest, AWritePastTheStoreLeavesNoDefaultWrong) {
    Ceg("001", "Első Kft.");
    Tetel("10000000001", 1, "2015-01-10", "1", "100", nullptr, "40");
    Tetel("10000000001", 1, "2015-01-10", "1", "300", " 5", "40");
    Tetel("10000000002", 2, "2015-02-10", "3", "700", nullptr, nullptr);
    Tetel("10000000002", 2, "2015-02-10", "2", "200", nullptr, nullptr);
    Tetel("10000000003", 2, "2015-02-10", "4", "600", nullptr, nullptr); // the last payment
    const std::string mezok =
        " INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, "
        "SF_MHKOD, SF_DGMHKOD, SF_DGKHKOD) ";
    const std::string beszuras = "INSERT" + mezok + "VALUES ";
    struct Eset {
        const char* mit;
        std::string sql;
        P honap, mhkod, jckod; // worked out from the rows, the store's payment of month 2 ("120") included
    };
    const Eset esetek[] = {
        {"an older build's payment of month 3 at workplace 7",
         beszuras + "('10000000004', 3, '2015-03-10', '110', 1, '7', '7', '7')",
         {"1", "3"},
         {"1", "7"},
         {"100", "700"}},
        {"a row added to a middle payment",
         beszuras + "('10000000001', 1, '2015-01-10', '999', 9, '9', '9', '9')",
         {"1", "2"},
         {"1", "9"},
         {"100", "999"}},
        {"a middle payment's pay code raised",
         "UPDATE Szamfejt_001 SET SF_JCKOD = '999' WHERE SF_JCKOD = '300'",
         {"1", "2"},
         {"1", "4"},
         {"100", "999"}},
        {"the largest pay code lowered",
         "UPDATE Szamfejt_001 SET SF_JCKOD = '101' WHERE SF_JCKOD = '700'",
         {"1", "2"},
         {"1", "4"},
         {"100", "600"}},
        {"the only job number cleared",
         "UPDATE Szamfejt_001 SET SF_MUNKSZAM = ' ' WHERE SF_JCKOD = '300'",
         {"1", "2"},
         {"1", "4"},
         {"100", "700"}},
        {"a payment moved to month 4",
         "UPDATE Szamfejt_001 SET SF_HONAP = 4 WHERE SF_DGTORZSSZAM = '10000000003'",
         {"1", "4"},
         {"1", "4"},
         {"100", "700"}},
        {"the last payment deleted",
         "DELETE FROM Szamfejt_001 WHERE SF_DGTORZSSZAM = '10000000003'",
         {"1", "2"},
         {"1", "3"},
         {"100", "700"}},
        {"a middle payment deleted",
         "DELETE FROM Szamfejt_001 WHERE SF_DGTORZSSZAM = '10000000002'",
         {"1", "2"},
         {"1", "4"},
         {"100", "600"}},
        {"a middle payment's row with the largest code deleted",
         "DELETE FROM Szamfejt_001 WHERE SF_JCKOD = '700'",
         {"1", "2"},
         {"1", "4"},
         {"100", "600"}},
        // A REPLACE removes the rows it replaces without a delete trigger.
        {"UPDATE OR REPLACE renumbering a row onto the largest code's row of its payment",
         "UPDATE OR REPLACE Szamfejt_001 SET SF_SORSZAM = 3 WHERE SF_JCKOD = '200'",
         {"1", "2"},
         {"1", "4"},
         {"100", "600"}},
        {"REPLACE INTO onto the largest code's row",
         "REPLACE" + mezok + "VALUES ('10000000002', 2, '2015-02-10', '101', 3, '2', '2', '2')",
         {"1", "2"},
         {"1", "4"},
         {"100", "600"}},
        {"INSERT OR REPLACE of a new payment taking the row id of the largest code's row",
         "INSERT OR REPLACE INTO Szamfejt_001 (rowid, SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, "
         "SF_SORSZAM, SF_MHKOD, SF_DGMHKOD, SF_DGKHKOD) SELECT rowid, '10000000004', 3, '2015-03-10', '110', "
         "1, "
         "'7', '7', '7' FROM Szamfejt_001 WHERE SF_JCKOD = '700'",
         {"1", "3"},
         {"1", "7"},
         {"100", "600"}},
        {"UPDATE OR REPLACE of the last payment's row id onto the largest code's row",
         "UPDATE OR REPLACE Szamfejt_001 SET rowid = (SELECT rowid FROM Szamfejt_001 WHERE SF_JCKOD = '700') "
         "WHERE SF_JCKOD = '600'",
         {"1", "2"},
         {"1", "4"},
         {"100", "600"}},
        {"the last payment's row id moved",
         "UPDATE Szamfejt_001 SET rowid = rowid + 100 WHERE SF_JCKOD = '600'",
         {"1", "2"},
         {"1", "4"},
         {"100", "700"}},
        {"an upsert raising a middle payment's pay code",
         beszuras + "('10000000001', 1, '2015-01-10', '999', 2, '1', '1', '1') ON CONFLICT DO UPDATE SET "
                    "SF_JCKOD = excluded.SF_JCKOD",
         {"1", "2"},
         {"1", "4"},
         {"100", "999"}},
        {"INSERT OR ABORT of a new payment of two rows",
         "INSERT OR ABORT" + mezok +
             "VALUES ('10000000004', 3, '2015-03-10', '110', 1, '7', '7', '7'), "
             "('10000000004', 3, '2015-03-10', '111', 2, '7', '7', '7')",
         {"1", "3"},
         {"1", "7"},
         {"100", "700"}},
        // The table's largest row id taken: the last payment's row (600 at workplace 4) removed.
        {"INSERT OR REPLACE of a new payment taking the table's largest row id",
         "INSERT OR REPLACE INTO Szamfejt_001 (rowid, SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, "
         "SF_SORSZAM, SF_MHKOD, SF_DGMHKOD, SF_DGKHKOD) SELECT MAX(rowid), '10000000004', 3, '2015-03-10', "
         "'110', 1, '7', '7', '7' FROM Szamfejt_001",
         {"1", "3"},
         {"1", "7"},
         {"100", "700"}},
        {"REPLACE INTO a middle payment's row with the table's largest row id",
         "REPLACE INTO Szamfejt_001 (rowid, SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, "
         "SF_MHKOD, SF_DGMHKOD, SF_DGKHKOD) SELECT MAX(rowid), '10000000001', 1, '2015-01-10', '150', 50, "
         "'1', '1', '1' FROM Szamfejt_001",
         {"1", "2"},
         {"1", "3"},
         {"100", "700"}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mit);
        engine::Database::Transaction eset(*db_); // rolled back after the case
        db_->Exec(e.sql);
        EXPECT_EQ(Alapertekek(), Menet());
        Tetel("10000000005", 2, "2015-02-10", "1", "120", nullptr, nullptr);
        const std::vector<P> h = Alapertekek();
        EXPECT_EQ(h, Menet());
        EXPECT_EQ(h[0], e.honap);
        EXPECT_EQ(h[2], e.mhkod);
        EXPECT_EQ(h[5], e.jckod);
        // The record is again the one the rows make, and is read.
        EXPECT_TRUE(data::KivonatHasznalhato(*db_, "Szamfejt_001"));
        KivonatIgaz("Szamfejt_001");
        eset.Rollback();
    }
}

// A year of version 3, whose record the build before the marks kept (the mark a column of the record
// with its index, three triggers that set it), gets the record with its marks at its opening, once.
TEST_F(HatarKivonatTest, AYearOfTheBuildBeforeTheMarksGetsThemWhenOpened) {
    Ceg("001", "Első Kft.");
    Tetel("10000000001", 3, "2015-03-05", "1", "100", nullptr, nullptr);
    Tetel("10000000001", 3, "2015-03-05", "2", "500", nullptr, nullptr);
    for (const std::string t : {"Szamfejt", "Szamfejt_001"}) {
        const std::string k = "\"" + t + "#HATAR";
        for (const char* tr : {"BESZURAS", "TORLES", "MODOSITAS_ELOTT", "MODOSITAS"})
            db_->Exec("DROP TRIGGER " + k + "#" + tr + "\"");
        db_->Exec("DROP TABLE " + k + "#ELAVULT\"");
        db_->Exec("ALTER TABLE " + k + "\" ADD COLUMN ELAVULT SMALLINT");
        db_->Exec("CREATE INDEX " + k + "#ELAVULT\" ON " + k +
                  "\" (\"ELAVULT\") WHERE \"ELAVULT\" IS NOT NULL");
        db_->Exec("CREATE TRIGGER " + k + "#TORLES\" AFTER DELETE ON \"" + t + "\" BEGIN UPDATE " + k +
                  "\" SET \"ELAVULT\" = 1; END");
    }
    db_->Exec("PRAGMA user_version = 3");
    EXPECT_FALSE(data::KivonatHasznalhato(*db_, "Szamfejt_001"));
    testsupport::EvetNyit(dir_.string());
    EXPECT_EQ(Valtozat(), data::kEvValtozat);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_TRUE(data::KivonatHasznalhato(*db_, "Szamfejt_001"));
    KivonatIgaz("Szamfejt_001");
    // The row of 500 renumbered onto the row of 100 of its payment, which the REPLACE removes.
    db_->Exec("UPDATE OR REPLACE Szamfejt_001 SET SF_SORSZAM = 1 WHERE SF_JCKOD = '500'");
    EXPECT_FALSE(data::KivonatHasznalhato(*db_, "Szamfejt_001"));
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"500", "500"}));
}

// The record's schema is read once for as long as the schema stays as it is, not at every default
// read; a change of it by another workstation (a trigger dropped) is seen at the next read, which
// goes to the pass.
// A year of version 4 kept an index of every column of the record, whole, and one of version 5 fewer,
// some partial, and no months' rows: its opening makes the record of this build, without an index, and
// a backup's copy of those indexes is still accepted.
TEST_F(HatarKivonatTest, AYearOfVersionFourOrFiveGetsTheRecordOfThisBuildWhenOpened) {
    Ceg("001", "Első Kft.");
    Tetel("10000000001", 3, "2015-03-05", "1", "100", nullptr, "40");
    Tetel("10000000001", 3, "2015-03-05", "1", "900", "7", "40");
    Tetel("10000000002", 3, "2015-03-05", "2", "500", "8", nullptr);
    Tetel("10000000002", 4, "2015-04-05", "2", "300", "9", "3");
    const std::string k = data::KivonatNev("Szamfejt_001");
    for (const int valtozat : {4, 5}) {
        SCOPED_TRACE(valtozat);
        // Each index as that version made it: the payment date and every column whole (4); the largest
        // values where they differ from the smallest, the payments with an empty row alone (5).
        std::vector<std::pair<std::string, std::string>> indexek = {{"SF_KIFIZDAT", ""}};
        for (const data::HatarKeres& m : data::KivonatMezok()) {
            const std::string tol = m.mezo + "_TOL", ig = m.mezo + "_IG", ures = m.mezo + "_URES";
            if (m.uresElol)
                indexek.push_back({ures, valtozat == 5 ? engine::QuoteIdentifier(ures) : ""});
            indexek.push_back({tol, ""});
            indexek.push_back({ig, valtozat == 5 ? engine::QuoteIdentifier(ig) + " IS NOT " +
                                                       engine::QuoteIdentifier(tol) + " COLLATE BINARY"
                                                 : ""});
        }
        db_->DropTable(data::HonapokNev("Szamfejt_001"));
        for (const auto& [o, feltetel] : indexek) {
            const std::string nev = engine::QuoteIdentifier(k + "#" + o);
            const std::string sql = "CREATE INDEX " + nev + " ON " + engine::QuoteIdentifier(k) + " (" +
                                    engine::QuoteIdentifier(o) + ")" +
                                    (feltetel.empty() ? "" : " WHERE " + feltetel);
            db_->Exec(sql);
            EXPECT_TRUE(data::KorabbiKivonatObjektum("Szamfejt_001", "index", k + "#" + o, sql)) << o;
        }
        db_->Exec("PRAGMA user_version = " + std::to_string(valtozat));
        EXPECT_FALSE(data::KivonatRendben(*db_, "Szamfejt_001"));
        testsupport::EvetNyit(dir_.string());
        EXPECT_EQ(Valtozat(), data::kEvValtozat);
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        EXPECT_TRUE(data::KivonatHasznalhato(*db_, "Szamfejt_001"));
        EXPECT_EQ(Indexek(k), std::vector<std::string>{});
        EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"100", "900"}));
        EXPECT_EQ(data::HatarokUresElol("Szamfejt_001", "SF_GYUJTO"), (P{"", "40"}));
        EXPECT_EQ(data::HatarokUresElol("Szamfejt_001", "SF_MUNKSZAM"), (P{"", "9"}));
        EXPECT_EQ(Alapertekek(), Menet());
        KivonatIgaz("Szamfejt_001");
    }
}

// A month's row of ranges follows its payments as the store keeps the record: a payment within the
// month's ranges leaves it as it was, one beyond them widens it, one that takes away a value of an end
// leaves the month to the record's rows, which the defaults then read, until the next opening makes
// the month's row exact again (or removes it, the month's payments gone). An opening while another
// workstation writes leaves it for a later one, without a wait or a word.
TEST_F(HatarKivonatTest, AMonthsRangesFollowItsPaymentsAndAnEndTakenAwayIsReadFromTheRecord) {
    Ceg("001", "Első Kft.");
    const std::string t = "Szamfejt_001";
    const auto torles = [&](const char* dg, int honap, const char* kifizdat) {
        db_->Exec("DELETE FROM Szamfejt_001 WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = ? AND SF_KIFIZDAT = ?",
                  {engine::Value(dg), engine::Value(honap), engine::Value(kifizdat)});
        data::KifizetesKivonata(*db_, t, engine::Value(dg), engine::Value(honap), engine::Value(kifizdat));
    };
    const auto pontos = [&](int honap) {
        const auto h = HonapSorok(t);
        const auto it = h.find(std::to_string(honap));
        return it == h.end() ? std::string("<nincs>") : it->second.substr(0, 4);
    };
    Tetel("10000000001", 3, "2015-03-05", "2", "100", nullptr, "40");
    Tetel("10000000001", 3, "2015-03-05", "2", "500", " 7", "40");
    Tetel("10000000002", 3, "2015-03-10", "5", "300", nullptr, nullptr);
    Tetel("10000000003", 4, "2015-04-10", "3", "200", nullptr, "1");
    EXPECT_EQ(pontos(3), "'1' ");
    const std::string marc = HonapSorok(t).at("3");

    Tetel("10000000004", 3, "2015-03-10", "3", "250", "7", "40"); // within March's ranges
    EXPECT_EQ(HonapSorok(t).at("3"), marc);
    Tetel("10000000005", 3, "2015-03-20", "9", "900", nullptr, "40"); // beyond them
    EXPECT_EQ(pontos(3), "'1' ");
    EXPECT_EQ(data::Hatarok(t, "SF_JCKOD"), (P{"100", "900"}));
    EXPECT_EQ(data::Hatarok(t, "SF_MHKOD"), (P{"2", "9"}));
    EXPECT_EQ(Alapertekek(), Menet());
    KivonatIgaz(t);

    struct Eset {
        const char* mit;
        std::function<void()> iras;
        P jckod, mhkod;
    };
    const Eset esetek[] = {
        {"the payment with the largest pay code and workplace deleted",
         [&] { torles("10000000005", 3, "2015-03-20"); },
         {"100", "500"},
         {"2", "5"}},
        {"the smallest pay code's row deleted",
         [&] {
             db_->Exec("DELETE FROM Szamfejt_001 WHERE SF_JCKOD = '100'");
             data::KifizetesKivonata(*db_, t, engine::Value("10000000001"), engine::Value(3),
                                     engine::Value("2015-03-05"));
         },
         {"200", "900"},
         {"2", "9"}},
        {"the only job number cleared",
         [&] {
             db_->Exec("UPDATE Szamfejt_001 SET SF_MUNKSZAM = NULL WHERE SF_JCKOD = '500'");
             data::KifizetesKivonata(*db_, t, engine::Value("10000000001"), engine::Value(3),
                                     engine::Value("2015-03-05"));
         },
         {"100", "900"},
         {"2", "9"}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mit);
        engine::Database::Transaction eset(*db_);
        e.iras();
        EXPECT_EQ(pontos(3), "'0' ");
        EXPECT_EQ(data::Hatarok(t, "SF_JCKOD"), e.jckod);
        EXPECT_EQ(data::Hatarok(t, "SF_MHKOD"), e.mhkod);
        EXPECT_EQ(Alapertekek(), Menet());
        // A payment beyond the month's ranges stored meanwhile counts too.
        Tetel("10000000006", 3, "2015-03-25", "1", "050", nullptr, nullptr);
        EXPECT_EQ(pontos(3), "'0' ");
        EXPECT_EQ(data::Hatarok(t, "SF_JCKOD"), (P{"050", e.jckod.second}));
        EXPECT_EQ(Alapertekek(), Menet());
        KivonatIgaz(t);
        eset.Rollback();
    }

    // Left to the record, March is made exact by the next opening; not while another workstation
    // writes.
    torles("10000000005", 3, "2015-03-20");
    ASSERT_EQ(pontos(3), "'0' ");
    {
        engine::Database masik(engine::DatabasePathInFolder(dir_.string()));
        masik.Exec("BEGIN IMMEDIATE");
        testsupport::EvetNyit(dir_.string());
        masik.Exec("ROLLBACK");
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(pontos(3), "'0' ");
    testsupport::EvetNyit(dir_.string());
    EXPECT_EQ(pontos(3), "'1' ");
    EXPECT_EQ(HonapSorok(t).at("3"), marc.substr(0, 4) + HonapSorok(t).at("3").substr(4));
    EXPECT_EQ(Alapertekek(), Menet());
    KivonatIgaz(t);

    // March's payments gone: the defaults are April's, and the opening removes March's row.
    for (const auto& [dg, d] : {std::pair<const char*, const char*>{"10000000001", "2015-03-05"},
                                {"10000000002", "2015-03-10"},
                                {"10000000004", "2015-03-10"}})
        torles(dg, 3, d);
    EXPECT_EQ(data::Hatarok(t, "SF_JCKOD"), (P{"200", "200"}));
    EXPECT_EQ(data::Hatarok(t, "SF_KIFIZDAT"), (P{"2015.04.10", "2015.04.10"}));
    EXPECT_EQ(Alapertekek(), Menet());
    KivonatIgaz(t);
    data::KivonatEpites(*db_, t);
    torles("10000000003", 4, "2015-04-10");
    EXPECT_EQ(pontos(4), "'0' ");
    EXPECT_EQ(Alapertekek(), Menet());
    testsupport::EvetNyit(dir_.string());
    EXPECT_EQ(pontos(4), "<nincs>");
    EXPECT_EQ(data::Hatarok(t, "SF_JCKOD"), (P{"", ""}));
}

TEST_F(HatarKivonatTest, TheRecordsSchemaIsReadOnceWhileItStaysAsItIs) {
    Ceg("001", "Első Kft.");
    Tetel("10000000001", 3, "2015-03-05", "1000", "100", nullptr, "40");
    std::vector<std::string> sql;
    sqlite3_trace_v2(
        db_->Handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* c, void* p, void*) {
            const std::string s = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
            if (s.find("sqlite_master WHERE type IN ('index', 'trigger')") != std::string::npos)
                static_cast<std::vector<std::string>*>(c)->push_back(s);
            return 0;
        },
        &sql);
    const std::vector<P> elso = Alapertekek();
    EXPECT_EQ(sql.size(), 1u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Alapertekek(), elso);
    EXPECT_EQ(sql.size(), 1u);
    {
        engine::Database masik(engine::DatabasePathInFolder(dir_.string()));
        masik.Exec("DROP TRIGGER \"Szamfejt_001#HATAR#TORLES\"");
    }
    EXPECT_FALSE(data::KivonatHasznalhato(*db_, "Szamfejt_001"));
    EXPECT_EQ(sql.size(), 2u);
    db_->Exec("DELETE FROM Szamfejt_001 WHERE SF_JCKOD = '100'"); // unmarked now: the pass sees it
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"", ""}));
    sqlite3_trace_v2(db_->Handle(), 0, nullptr, nullptr);
}

// A year of a build before the record, whose upgrade meets another workstation writing for longer
// than the engine waits: the clerk is told and the year opens as it was, its defaults by the pass;
// the next opening does the steps left. The 108 pay code's flag is given once: a value the clerk
// gives it afterwards stays, also when the record is made again.
TEST_F(HatarKivonatTest, AnUpgradeTheDatabaseCannotTakeNowIsToldAndDoneAtTheNextOpeningOnce) {
    Ceg("001", "Első Kft.");
    Tetel("10000000001", 3, "2015-03-05", "1", "100", nullptr, nullptr);
    Tetel("10000000002", 3, "2015-03-05", "2", "500", nullptr, nullptr);
    for (const char* t : {"Szamfejt", "Szamfejt_001"})
        data::KivonatTorlese(*db_, t);
    db_->Exec("PRAGMA user_version = 0");
    db_->Exec("UPDATE Jogcim_001 SET JC_BERJELL = 'N' WHERE JC_KOD = '108'");
    {
        engine::Database masik(engine::DatabasePathInFolder(dir_.string()));
        masik.Exec("BEGIN IMMEDIATE");
        testsupport::EvetNyit(dir_.string());
        masik.Exec("ROLLBACK");
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().front().rfind("Az év adatbázisát a program nem tudta felkészíteni a mostani "
                                       "változatára (a hiányzó sablontáblák és indexek): ",
                                       0),
              0u)
        << Messages().front();
    EXPECT_NE(Messages().front().find("A program az év következő megnyitásakor újra megpróbálja."),
              std::string::npos);
    EXPECT_EQ(Valtozat(), 0);
    EXPECT_EQ(Jc108("Jogcim_001"), "N");
    EXPECT_FALSE(data::VanKivonat(*db_, "Szamfejt_001"));
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"100", "500"}));

    testsupport::EvetNyit(dir_.string());
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Valtozat(), data::kEvValtozat);
    EXPECT_EQ(Jc108("Jogcim_001"), "I");
    EXPECT_TRUE(data::KivonatHasznalhato(*db_, "Szamfejt_001"));
    KivonatIgaz("Szamfejt_001");

    // The clerk makes 108 not wage-type; a program drops the record and writes past the store.
    db_->Exec("UPDATE Jogcim_001 SET JC_BERJELL = 'N' WHERE JC_KOD = '108'");
    data::KivonatTorlese(*db_, "Szamfejt_001");
    testsupport::EvetNyit(dir_.string());
    db_->Exec("UPDATE Szamfejt_001 SET SF_JCKOD = '999' WHERE SF_JCKOD = '100'");
    EXPECT_FALSE(data::KivonatHasznalhato(*db_, "Szamfejt_001"));
    testsupport::EvetNyit(dir_.string());
    EXPECT_TRUE(data::KivonatHasznalhato(*db_, "Szamfejt_001"));
    KivonatIgaz("Szamfejt_001");
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"500", "999"}));
    EXPECT_EQ(Jc108("Jogcim_001"), "N");
    EXPECT_EQ(Messages().size(), 1u);
}

// An earlier build's store on another workstation, replayed by the statements it issues: it writes the
// payment's rows and its row of the record, and knows nothing of the months' rows. The build of
// version 5 (6f5f067) removes the payment's mark and writes only what moved of the record's row; the
// build before the version check (92ad5ae) deletes the record's row and makes it again, leaving the
// mark, so this build's next store finds the row already as the rows make it. Either way the defaults
// are those of a pass, before and after this build's next store and opening.
TEST_F(HatarKivonatTest, AnEarlierBuildsStoreThatKnowsNothingOfTheMonthsIsFollowedIntoThem) {
    Ceg("001", "Első Kft.");
    const std::string t = "Szamfejt_001";
    Tetel("10000000011", 2, "2015-02-10", "1", "100", nullptr, "40");
    Tetel("10000000011", 2, "2015-02-10", "1", "300", nullptr, "40");
    Tetel("10000000012", 2, "2015-02-10", "7", "200", nullptr, nullptr); // February's only workplace 7
    Tetel("10000000012", 3, "2015-03-10", "1", "757", nullptr, nullptr);
    Tetel("10000000013", 3, "2015-03-10", "1", "200", nullptr, nullptr);
    const std::string k = engine::QuoteTableName(data::KivonatNev(t));
    const std::string kulcs = " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 AND SF_KIFIZDAT = ?3";
    // The record's row of a payment as those builds make it of its rows.
    std::string oszlopok, ertekek;
    for (const data::HatarKeres& m : data::KivonatMezok()) {
        const std::string e = data::HatarKifejezes(m.mezo, m.uresElol);
        if (m.uresElol) {
            oszlopok += m.mezo + "_URES, ";
            ertekek += "COUNT(*) > COUNT(" + e + "), ";
        }
        oszlopok += m.mezo + "_TOL, " + m.mezo + "_IG, ";
        ertekek += "MIN(" + e + "), MAX(" + e + "), ";
    }
    oszlopok += "UTOLSO_SOR";
    ertekek += "MAX(rowid)";
    const std::string sorai = "SELECT " + ertekek + " FROM Szamfejt_001" + kulcs;
    const std::string beszuras = "INSERT INTO " + k + " (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, " + oszlopok +
                                 ") SELECT SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, " + ertekek +
                                 " FROM Szamfejt_001" + kulcs +
                                 " GROUP BY SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT";
    const std::string modositas = "UPDATE " + k + " SET (" + oszlopok + ") = (" + sorai + ")" + kulcs;
    const std::string torles = "DELETE FROM " + k + kulcs;
    const std::string jelTorles = "DELETE FROM " + engine::QuoteTableName(data::ElavultNev(t)) + kulcs;
    struct Kifizetes {
        const char* dg;
        int honap;
        const char* kifizdat;
        std::vector<std::string> sorok; // the payment's rows, written before its record
    };
    const Kifizetes februar9 = {
        "10000000011",
        2,
        "2015-02-10",
        {"DELETE FROM Szamfejt_001 WHERE SF_DGTORZSSZAM = '10000000011' AND SF_HONAP = 2",
         "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, "
         "SF_SORSZAM, SF_MHKOD, SF_DGMHKOD, SF_DGKHKOD) VALUES ('10000000011', 2, "
         "'2015-02-10', '100', 1, '9', '9', '9'), ('10000000011', 2, '2015-02-10', "
         "'300', 2, '9', '9', '9')"}};
    const Kifizetes majus = {"10000000012",
                             5,
                             "2015-06-10",
                             {"INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, "
                              "SF_SORSZAM, SF_MHKOD, SF_DGMHKOD, SF_DGKHKOD) VALUES ('10000000012', 5, "
                              "'2015-06-10', '100', 1, '1', '1', '1')"}};
    const Kifizetes februar7 = {
        "10000000012",
        2,
        "2015-02-10",
        {"DELETE FROM Szamfejt_001 WHERE SF_DGTORZSSZAM = '10000000012' AND SF_HONAP = 2"}};
    const Kifizetes marcius = {"10000000012",
                               3,
                               "2015-03-10",
                               {"DELETE FROM Szamfejt_001 WHERE SF_DGTORZSSZAM = '10000000012' AND "
                                "SF_HONAP = 3 AND SF_JCKOD = '757'",
                                "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, "
                                "SF_SORSZAM, SF_MHKOD, SF_DGMHKOD, SF_DGKHKOD) VALUES ('10000000012', 3, "
                                "'2015-03-10', '300', 9, '1', '1', '1')"}};
    struct Eset {
        const char* mit;
        Kifizetes kifizetes;
        std::vector<std::string> kivonat; // the statements of the record, after the rows
        P mhkod, kifizdat, jckod;         // worked out from the rows, this build's payment of April included
    };
    const std::vector<std::string> v5Uj = {jelTorles, beszuras}, v5Mod = {jelTorles, modositas},
                                   v5Torles = {jelTorles, torles}, regi = {torles, beszuras};
    const Eset esetek[] = {
        {"6f5f067: February at workplace 9",
         februar9,
         v5Mod,
         {"1", "9"},
         {"2015.02.10", "2015.04.10"},
         {"100", "757"}},
        {"6f5f067: a new payment in May",
         majus,
         v5Uj,
         {"1", "7"},
         {"2015.02.10", "2015.06.10"},
         {"100", "757"}},
        {"6f5f067: February's only payment at workplace 7 deleted",
         februar7,
         v5Torles,
         {"1", "1"},
         {"2015.02.10", "2015.04.10"},
         {"100", "757"}},
        {"6f5f067: March's largest pay code lowered",
         marcius,
         v5Mod,
         {"1", "7"},
         {"2015.02.10", "2015.04.10"},
         {"100", "300"}},
        {"92ad5ae: February at workplace 9",
         februar9,
         regi,
         {"1", "9"},
         {"2015.02.10", "2015.04.10"},
         {"100", "757"}},
        {"92ad5ae: a new payment in May",
         majus,
         regi,
         {"1", "7"},
         {"2015.02.10", "2015.06.10"},
         {"100", "757"}},
        {"92ad5ae: February's only payment at workplace 7 deleted",
         februar7,
         regi,
         {"1", "1"},
         {"2015.02.10", "2015.04.10"},
         {"100", "757"}},
        {"92ad5ae: March's largest pay code lowered",
         marcius,
         regi,
         {"1", "7"},
         {"2015.02.10", "2015.04.10"},
         {"100", "300"}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mit);
        engine::Database::Transaction eset(*db_); // rolled back after the case
        const Kifizetes& f = e.kifizetes;
        const std::vector<engine::Value> kulcsa = {engine::Value(f.dg), engine::Value(f.honap),
                                                   engine::Value(f.kifizdat)};
        for (const std::string& sql : f.sorok)
            db_->Exec(sql);
        for (const std::string& sql : e.kivonat)
            db_->Exec(sql, kulcsa);
        EXPECT_EQ(Alapertekek(), Menet());
        // This build's next store, of another payment.
        Tetel("10000000014", 4, "2015-04-10", "1", "150", nullptr, nullptr);
        const std::vector<P> h = Alapertekek();
        EXPECT_EQ(h, Menet());
        EXPECT_EQ(h[2], e.mhkod);
        EXPECT_EQ(h[1], e.kifizdat);
        EXPECT_EQ(h[5], e.jckod);
        EXPECT_TRUE(data::KivonatHasznalhato(*db_, t));
        KivonatIgaz(t);
        eset.Rollback();
    }
}

// A write to the months' rows of ranges themselves (another program, a repair by hand) is compared
// with the record's rows at the next opening, and the month made again of them.
TEST_F(HatarKivonatTest, AWriteToTheMonthsRowsIsMendedByTheNextOpening) {
    Ceg("001", "Első Kft.");
    const std::string t = "Szamfejt_001";
    Tetel("10000000001", 1, "2015-01-10", "1", "100", nullptr, "40");
    Tetel("10000000002", 2, "2015-02-10", "3", "757", " 5", nullptr);
    Tetel("10000000003", 2, "2015-02-10", "2", "200", nullptr, nullptr);
    const std::string h = engine::QuoteTableName(data::HonapokNev(t));
    const std::vector<P> jo = Alapertekek();
    const char* const esetek[] = {
        "UPDATE Szamfejt_001#HATAR#HONAPOK SET SF_JCKOD_IG = '999X' WHERE SF_HONAP = 2",
        "UPDATE Szamfejt_001#HATAR#HONAPOK SET SF_MHKOD_TOL = '2', SF_MUNKSZAM_IG = NULL WHERE SF_HONAP = 2",
        "DELETE FROM Szamfejt_001#HATAR#HONAPOK WHERE SF_HONAP = 1",
        "INSERT INTO Szamfejt_001#HATAR#HONAPOK (SF_HONAP, PONTOS, SF_JCKOD_TOL, SF_JCKOD_IG) VALUES (7, 1, "
        "'0', "
        "'999')",
        "UPDATE Szamfejt_001#HATAR#HONAPOK SET SF_HONAP = 5 WHERE SF_HONAP = 1",
    };
    for (const char* sql : esetek) {
        SCOPED_TRACE(sql);
        std::string s = sql;
        s.replace(s.find("Szamfejt_001#HATAR#HONAPOK"), std::string_view("Szamfejt_001#HATAR#HONAPOK").size(),
                  h);
        db_->Exec(s);
        testsupport::EvetNyit(dir_.string());
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        EXPECT_EQ(Alapertekek(), jo);
        EXPECT_EQ(Alapertekek(), Menet());
        KivonatIgaz(t);
    }
}

// Another program that drops a table of the record, empties it, or writes the record's rows or marks
// so that it no longer accounts for the table's last row: the next opening makes the record anew of
// the rows, and the defaults are those of a pass again. Each case follows the one before, on the
// record the opening made.
TEST_F(HatarKivonatTest, ARecordDroppedEmptiedOrThatLostTheLastPaymentIsMadeAnewByTheNextOpening) {
    Ceg("001", "Első Kft.");
    const std::string t = "Szamfejt_001";
    Tetel("10000000001", 1, "2015-01-10", "1", "100", nullptr, "40");
    Tetel("10000000002", 2, "2015-02-10", "3", "757", " 5", nullptr);
    Tetel("10000000002", 3, "2015-03-10", "2", "200", nullptr, nullptr); // March's only payment, the last
    const std::string k = engine::QuoteTableName(data::KivonatNev(t)),
                      j = engine::QuoteTableName(data::ElavultNev(t)),
                      h = engine::QuoteTableName(data::HonapokNev(t));
    struct Eset {
        const char* mit;
        std::vector<std::string> sql;
        P honap, kifizdat; // worked out from the rows
    };
    const P marcius = {"1", "3"}, marciusDat = {"2015.01.10", "2015.03.10"};
    const Eset esetek[] = {
        {"the record dropped", {"DROP TABLE " + k}, marcius, marciusDat},
        {"its marks dropped", {"DROP TABLE " + j}, marcius, marciusDat},
        {"its months dropped", {"DROP TABLE " + h}, marcius, marciusDat},
        {"the record emptied", {"DELETE FROM " + k}, marcius, marciusDat},
        {"its months emptied", {"DELETE FROM " + h}, marcius, marciusDat},
        {"March's row of the record deleted",
         {"DELETE FROM " + k + " WHERE SF_HONAP = 3"},
         marcius,
         marciusDat},
        {"its marks emptied after a payment of April written past the store",
         {"INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM) VALUES "
          "('10000000003', 4, '2015-05-10', '999', 1)",
          "DELETE FROM " + j},
         {"1", "4"},
         {"2015.01.10", "2015.05.10"}},
        {"the record emptied and its months with it",
         {"DELETE FROM " + k, "DELETE FROM " + h},
         {"1", "4"},
         {"2015.01.10", "2015.05.10"}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mit);
        for (const std::string& sql : e.sql)
            db_->Exec(sql);
        testsupport::EvetNyit(dir_.string());
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        const std::vector<P> a = Alapertekek();
        EXPECT_EQ(a, Menet());
        EXPECT_EQ(a[0], e.honap);
        EXPECT_EQ(a[1], e.kifizdat);
        EXPECT_TRUE(data::KivonatHasznalhato(*db_, t));
        KivonatIgaz(t);
    }
    // A row the look-ups do not reach (January's) deleted is made anew by hand, as the docs say: the
    // record's table dropped by the sqlite3 program, which knows nothing of the program's collation,
    // and the year opened.
    db_->Exec("DELETE FROM " + k + " WHERE SF_HONAP = 1");
    sqlite3* masik = nullptr;
    ASSERT_EQ(sqlite3_open(engine::DatabasePathInFolder(dir_.string()).c_str(), &masik), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(masik, "DROP TABLE \"Szamfejt_001#HATAR\"", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(masik);
    sqlite3_close(masik);
    testsupport::EvetNyit(dir_.string());
    EXPECT_EQ(Alapertekek(), Menet());
    EXPECT_EQ(Alapertekek()[0], (P{"1", "4"}));
    KivonatIgaz(t);
}

// Another program takes rows of the record, and a payment is stored before the next opening: the
// store adds the row of its own payment, the one the opening's check looks at. This build's store
// sees the loss before it writes and makes the record anew, saying so; after a store of the build
// before this one, which never checks, the opening sees an emptied record by the table's first row,
// and says it repairs the record (no first opening's work). Each case follows the one before, on the
// record the case before left; a payment of May is stored in each.
TEST_F(HatarKivonatTest, ARecordThatLostRowsIsMadeAnewWhateverWasStoredBeforeTheNextOpening) {
    Ceg("001", "Első Kft.");
    const std::string t = "Szamfejt_001";
    Tetel("10000000001", 1, "2015-01-10", "1", "100", nullptr, "40");
    Tetel("10000000002", 2, "2015-02-10", "3", "757", " 5", nullptr);
    Tetel("10000000002", 3, "2015-03-10", "2", "200", nullptr, nullptr);
    const std::string k = engine::QuoteTableName(data::KivonatNev(t)),
                      j = engine::QuoteTableName(data::ElavultNev(t)),
                      h = engine::QuoteTableName(data::HonapokNev(t));
    const std::vector<std::string> tarolasSzava = {
        "A számfejtés kifizetéseinek kivonata nem egyezik a számfejtés tételeivel, a program most elkészíti "
        "újra."};
    const std::vector<std::string> nyitasSzava = {
        "A program most helyreállítja az év adatbázisában a számfejtés kifizetéseinek kivonatát a számfejtés "
        "tételeiből; nagy adatállománynál több percig is tarthat."};
    const std::vector<std::string> semmi;
    struct Eset {
        const char* mit;
        std::vector<std::string> sql;
        bool korabbi;                                   // stored by the build before this one
        std::vector<std::string> tarolaskor, nyitaskor; // the waits told
        P jckod;                                        // worked out from the rows
    };
    const P kodok = {"100", "757"}, aprilissal = {"100", "999"};
    const Eset esetek[] = {
        {"nothing written past the store", {}, false, semmi, semmi, kodok},
        {"the record emptied", {"DELETE FROM " + k}, false, tarolasSzava, semmi, kodok},
        {"the row of the payment written last deleted",
         {"DELETE FROM " + k + " WHERE UTOLSO_SOR = (SELECT MAX(rowid) FROM Szamfejt_001)"},
         false,
         tarolasSzava,
         semmi,
         kodok},
        {"the record emptied and its months with it",
         {"DELETE FROM " + k, "DELETE FROM " + h},
         false,
         tarolasSzava,
         semmi,
         kodok},
        {"the record emptied, stored by the build before",
         {"DELETE FROM " + k},
         true,
         semmi,
         nyitasSzava,
         kodok},
        {"the record and its months emptied, stored by the build before",
         {"DELETE FROM " + k, "DELETE FROM " + h},
         true,
         semmi,
         nyitasSzava,
         kodok},
        {"the marks emptied after a payment of April written past the store",
         {"INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM) VALUES "
          "('10000000003', 4, '2015-04-20', '999', 1)",
          "DELETE FROM " + j},
         false,
         tarolasSzava,
         semmi,
         aprilissal},
    };
    int dolgozo = 10;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mit);
        for (const std::string& sql : e.sql)
            db_->Exec(sql);
        dialogs_->varakozasok.clear();
        const std::string dg = "100000000" + std::to_string(++dolgozo);
        if (e.korabbi) {
            Tetel(dg.c_str(), 5, "2015-05-10", "5", "120", nullptr, nullptr);
        } else {
            // As every writer of this build: the record's check first, inside the write's transaction.
            engine::Database::Transaction tx(*db_);
            data::KivonatPotlasa(*db_, t);
            Tetel(dg.c_str(), 5, "2015-05-10", "5", "120", nullptr, nullptr);
            tx.Commit();
        }
        EXPECT_EQ(dialogs_->varakozasok, e.tarolaskor);
        dialogs_->varakozasok.clear();
        testsupport::EvetNyit(dir_.string());
        EXPECT_EQ(dialogs_->varakozasok, e.nyitaskor);
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        const std::vector<P> a = Alapertekek();
        EXPECT_EQ(a, Menet());
        EXPECT_EQ(a[0], (P{"1", "5"}));
        EXPECT_EQ(a[1], (P{"2015.01.10", "2015.05.10"}));
        EXPECT_EQ(a[4], (P{"10000000001", dg}));
        EXPECT_EQ(a[5], e.jckod);
        EXPECT_TRUE(data::KivonatHasznalhato(*db_, t));
        KivonatIgaz(t);
    }
}

// The record's tables and triggers as the program makes them are pinned in
// tests/data/golden/HatarKivonat.sql: a change to the code that generates them (the month triggers run
// to thousands of characters) fails here with the lines it changed, under the name of each object.
// PELONAR_GOLDEN_WRITE=1 writes the file anew, to be read line by line before a commit.
TEST_F(HatarKivonatTest, TheRecordsGeneratedSqlIsTheOneKept) {
    Ceg("001", "Első Kft.");
    const std::string t = "Szamfejt_001";
    std::string most;
    for (const std::string& tabla : {data::KivonatNev(t), data::ElavultNev(t), data::HonapokNev(t)}) {
        engine::Statement st(*db_, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?");
        st.Bind(1, engine::Value(tabla));
        ASSERT_TRUE(st.Step()) << tabla;
        most += SqlSorokra("table", tabla, st.Column(0).AsString());
    }
    for (const data::KivonatObjektum& o : data::KivonatObjektumok(t))
        most += SqlSorokra(o.tipus, o.nev, o.sql);
    const std::string fajl = std::string(PELONAR_DATA_TEST_DIR) + "/golden/HatarKivonat.sql";
    if (std::getenv("PELONAR_GOLDEN_WRITE")) {
        std::ofstream(fajl, std::ios::binary) << most;
        return;
    }
    std::ifstream in(fajl, std::ios::binary);
    ASSERT_TRUE(in) << fajl;
    const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(kept == most) << "The record's SQL differs from " << fajl << " (- kept, + now):\n"
                              << SorKulonbseg(kept, most);
}

} // namespace
