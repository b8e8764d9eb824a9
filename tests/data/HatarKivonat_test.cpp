// The payroll table's record of its payments, which the lists' range defaults read: the defaults read
// from it are exactly those of a pass over the rows, a payment's row follows the payment's rows, and a
// year laid down before it (with the indexes the defaults were read from before, or before those)
// gets it when opened, those indexes dropped.
#include "../support/YearDataFixture.h"

#include "data/HatarKivonat.h"
#include "data/Hatarok.h"
#include "engine/Names.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

using P = std::pair<std::string, std::string>;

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
    // A row added past the writers' rule: the record no longer accounts for the table's last row, and
    // the defaults come from the pass until it does again.
    db_->Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM) "
              "VALUES ('10000000003', 5, '2015-06-05', '999', 1)");
    EXPECT_FALSE(data::KivonatHasznalhato(*db_, "Szamfejt_001"));
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"100", "999"}));
    EXPECT_EQ(data::UtolsoKifizDatum(5), "2015.06.05");
    kivonat("10000000003", 5, "2015-06-05");
    EXPECT_TRUE(data::KivonatHasznalhato(*db_, "Szamfejt_001"));
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"100", "999"}));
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
        db_->DropTable(data::KivonatNev(t));
    for (const char* t : {"Jogcim", "Jogcim_001", "Jogcim_002"})
        db_->Exec("UPDATE " + engine::QuoteTableName(t) + " SET JC_BERJELL = 'N' WHERE JC_KOD = '108'");
    KorabbiIndexek("Szamfejt");
    KorabbiIndexek("Szamfejt_001");
    ASSERT_EQ(Indexek("Szamfejt_001").size(), 9u);
    data::OpenYearDatabase(dir_.string());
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
        auto db = data::OpenYearDatabase(dir_.string());
        std::vector<std::string> sql;
        sqlite3_trace_v2(
            db->Handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* c, void* p, void*) {
                static_cast<std::vector<std::string>*>(c)->push_back(
                    sqlite3_sql(static_cast<sqlite3_stmt*>(p)));
                return 0;
            },
            &sql);
        data::AddMissingIndexes(*db);
        sqlite3_trace_v2(db->Handle(), 0, nullptr, nullptr);
        EXPECT_TRUE(std::none_of(sql.begin(), sql.end(),
                                 [](const std::string& s) { return s.rfind("BEGIN", 0) == 0; }));
    }
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"100", "100"}));
}

} // namespace
