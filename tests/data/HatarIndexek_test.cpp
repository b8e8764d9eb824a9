// The payroll table's indexes of the lists' range defaults: the defaults read from them are exactly
// those of a pass over the rows, a year laid down before them gets them when it is opened, and no
// other statement's plan takes them.
#include "../support/YearDataFixture.h"

#include "data/Hatarok.h"
#include "engine/Names.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

using P = std::pair<std::string, std::string>;

class HatarIndexTest : public testsupport::YearDataTest {
  protected:
    void Tetel(const char* dg, int honap, const char* kifizdat, const char* mh, const char* jc,
               const char* munkszam, const char* gyujto) {
        const auto v = [](const char* s) { return s ? engine::Value(s) : engine::Value(); };
        db_->Exec(
            "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, "
            "SF_MHKOD, SF_DGMHKOD, SF_DGKHKOD, SF_MUNKSZAM, SF_GYUJTO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {v(dg), engine::Value(honap), v(kifizdat), v(jc), engine::Value(++sorszam_), v(mh), v(mh), v(mh),
             v(munkszam), v(gyujto)});
    }
    // The names of the indexes a table of the year has.
    std::vector<std::string> Indexek(const std::string& tabla) {
        std::vector<std::string> n;
        engine::Statement st(*db_, "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND "
                                   "sql IS NOT NULL ORDER BY name");
        st.Bind(1, engine::Value(tabla));
        while (st.Step())
            n.push_back(st.Column(0).AsString());
        return n;
    }
    std::vector<std::string> Definialt(const std::string& tabla) {
        std::vector<std::string> n;
        for (const engine::IndexDef& i : data::TablaDefinicio("Szamfejt").indexes)
            n.push_back(engine::Database::IndexName(tabla, i));
        std::sort(n.begin(), n.end());
        return n;
    }
    void Eldob(const std::string& tabla) {
        for (const std::string& i : Indexek(tabla))
            db_->Exec("DROP INDEX " + engine::QuoteIdentifier(i));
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

TEST_F(HatarIndexTest, TheDefaultsFromTheIndexesAreThoseOfAPassOverTheRows) {
    Ceg("001", "Első Kft.");
    // A new company's payroll table has every index its definition declares; so has the template.
    EXPECT_EQ(Indexek("Szamfejt_001"), Definialt("Szamfejt_001"));
    EXPECT_EQ(Indexek("Szamfejt"), Definialt("Szamfejt"));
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
    // Without the indexes (a year the program could not add them to) the pass gives the same.
    Eldob("Szamfejt_001");
    EXPECT_EQ(Alapertekek(), varhato);
}

TEST_F(HatarIndexTest, AYearLaidDownBeforeTheIndexesGetsThemWhenOpened) {
    Ceg("001", "Első Kft.");
    Ceg("002", "Második Bt.");
    Tetel("10000000001", 3, "2015-03-05", "1", "100", nullptr, nullptr);
    for (const char* t : {"Szamfejt", "Szamfejt_001", "Szamfejt_002"})
        Eldob(t);
    data::OpenYearDatabase(dir_.string());
    for (const std::string t : {"Szamfejt", "Szamfejt_001", "Szamfejt_002"})
        EXPECT_EQ(Indexek(t), Definialt(t)) << t;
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
    EXPECT_EQ(Indexek("Szamfejt_001"), Definialt("Szamfejt_001"));
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_JCKOD"), (P{"100", "100"}));
}

// The indexes are on the defaults' own expressions: a statement naming the bare fields is planned as
// it was without them (a month's items by a pass, a code range by no index of the payroll).
TEST_F(HatarIndexTest, NoOtherStatementsPlanTakesThem) {
    Ceg("001", "Első Kft.");
    for (const char* sql :
         {"SELECT * FROM Szamfejt_001 WHERE SF_HONAP = 3",
          "SELECT SF_JCKOD, SUM(SF_OSSZEG) FROM Szamfejt_001 WHERE SF_HONAP >= 1 AND SF_HONAP "
          "<= 12 AND SF_JCKOD >= '100' AND SF_JCKOD <= '999' GROUP BY SF_JCKOD",
          "SELECT * FROM Szamfejt_001 WHERE SF_MUNKSZAM IS NULL ORDER BY SF_KIFIZDAT",
          "SELECT MAX(SF_KIFIZDAT) FROM Szamfejt_001 WHERE SF_HONAP = 3"}) {
        engine::Statement st(*db_, std::string("EXPLAIN QUERY PLAN ") + sql);
        std::string terv;
        while (st.Step())
            terv += st.Column(3).AsString() + "\n";
        EXPECT_EQ(terv.find("HATAR"), std::string::npos) << sql << "\n" << terv;
    }
}

} // namespace
