// The selection of the payroll rows every summary reads: which rows each kind of range admits, with
// every value bound, and the defaults of the ranges that rows may leave empty.
#include "../support/YearDataFixture.h"

#include "data/DataModule1.h"
#include "data/Hatarok.h"
#include "engine/Names.h"
#include "summaries/SzamfejtValasztas.h"

namespace {

using summaries::SzamfejtValasztas;

class SzamfejtValasztasTest : public testsupport::YearDataTest {
  protected:
    void SetUp() override {
        YearDataTest::SetUp();
        Ceg("001", "Minta Kft.");
    }
    // One row, numbered by its serial; the job number and the collector as given (nullopt: NULL).
    void Sor(int sorszam, int honap, const char* datum, std::optional<std::string> munkaszam,
             std::optional<std::string> gyujto = std::nullopt, const char* mh = "1", const char* jc = "100") {
        auto opt = [](const std::optional<std::string>& s) {
            return s ? engine::Value(*s) : engine::Value();
        };
        db_->Exec(
            "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, "
            "SF_MHKOD, SF_DGMHKOD, SF_DGKHKOD, SF_MUNKSZAM, SF_GYUJTO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {engine::Value("10000000001"), engine::Value(honap), engine::Value(engine::Date::FromIso(datum)),
             engine::Value(sorszam), engine::Value(jc), engine::Value(mh), engine::Value("1"),
             engine::Value("01"), opt(munkaszam), opt(gyujto)});
    }
    // The serials of the rows the selection admits.
    std::vector<int> Sorszamok(const SzamfejtValasztas& v) {
        const data::Feltetelek f = summaries::SzamfejtFeltetelek(v);
        engine::Query q(db_.get());
        q.SetSQL("SELECT SF_SORSZAM FROM " + engine::QuoteTableName("Szamfejt_001") + f.Where() +
                 " ORDER BY SF_SORSZAM");
        f.Kot(q);
        q.Open();
        std::vector<int> out;
        for (q.First(); !q.Eof(); q.Next())
            out.push_back(static_cast<int>(q.Fields(0).AsInteger()));
        return out;
    }
};

TEST_F(SzamfejtValasztasTest, JobNumberAndCollectorRangesAreHalfOpenAndLetEmptyValuesIn) {
    Sor(1, 3, "2015-03-10", std::nullopt);
    Sor(2, 3, "2015-03-10", "");
    Sor(3, 3, "2015-03-10", "      "); // a blank masked field
    Sor(4, 3, "2015-03-10", "000050");
    Sor(5, 3, "2015-03-10", "000100");
    Sor(6, 3, "2015-03-10", "000150");
    Sor(7, 3, "2015-03-10", "000200");
    Sor(8, 3, "2015-03-10", "000300");
    struct Eset {
        const char* tol;
        const char* ig;
        std::vector<int> vart;
    };
    for (const Eset& e : std::vector<Eset>{
             {"000100", "", {1, 2, 3, 5, 6, 7, 8}}, // from 000100 up, and those without a job number
             {"000100", "000200", {5, 6, 7}},       // both ends: none without a job number
             {"", "000100", {1, 2, 3, 4, 5}},       // up to 000100, and those without
             {"", "", {1, 2, 3, 4, 5, 6, 7, 8}},    // no condition
             {"000200", "000100", {}},              // from above to: nothing
         }) {
        SzamfejtValasztas v;
        v.munkaszam = {{e.tol, e.ig}};
        EXPECT_EQ(Sorszamok(v), e.vart) << "munkaszám " << e.tol << "-" << e.ig;
        // The cost collector is selected the same way; here every row has none.
        SzamfejtValasztas g;
        g.gyujto = {{e.tol, e.ig}};
        EXPECT_EQ(Sorszamok(g).size(), std::string(e.tol).empty() || std::string(e.ig).empty() ? 8u : 0u);
    }
}

TEST_F(SzamfejtValasztasTest, MonthsCompareAsNumbersDatesAsDatesCodesAsBoundText) {
    Sor(1, 2, "2015-02-10", {});
    Sor(2, 10, "2015-10-10", {});
    Sor(3, 11, "2015-11-05", {}, {}, "2");
    Sor(4, 12, "2015-12-10", {}, {}, "1", "750");
    SzamfejtValasztas v;
    v.honap = {{2, 11}}; // as text, "2" > "11" would select nothing
    EXPECT_EQ(Sorszamok(v), (std::vector<int>{1, 2, 3}));
    v.kifizDatum = {{engine::Date::FromYmd(2015, 10, 10), engine::Date::FromYmd(2015, 12, 31)}};
    EXPECT_EQ(Sorszamok(v), (std::vector<int>{2, 3}));
    v.munkahely = {{"2", "2"}};
    EXPECT_EQ(Sorszamok(v), std::vector<int>{}); // the employee's workplace is "1" on every row
    v.munkahelyMezo = "SF_MHKOD";                // the item's own
    EXPECT_EQ(Sorszamok(v), std::vector<int>{3});

    SzamfejtValasztas j;
    j.egyJogcim = "750";
    EXPECT_EQ(Sorszamok(j), std::vector<int>{4});
    j.egyJogcim = "750' OR '1'='1"; // typed text never becomes part of the statement
    EXPECT_EQ(Sorszamok(j), std::vector<int>{});
    SzamfejtValasztas k;
    k.jogcim = {{"101", "999"}};
    k.dolgozo = {{"10000000001", "10000000001"}};
    k.kifizetohely = {{"01", "01"}};
    EXPECT_EQ(Sorszamok(k), std::vector<int>{4});

    // With an alias and a prefix of their own, the conditions stand in a joined statement.
    const data::Feltetelek f = summaries::SzamfejtFeltetelek(v, "s", "t");
    EXPECT_NE(f.Where().find("\"t\".\"SF_HONAP\" >= :s1"), std::string::npos) << f.Where();
}

TEST_F(SzamfejtValasztasTest, TheDefaultsOfAnEmptiableRangeAdmitEveryRow) {
    auto hatarok = [&](const char* mezo) { return data::HatarokUresElol("Szamfejt_001", mezo); };
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(hatarok("SF_MUNKSZAM"), P("", "")); // no rows at all
    Sor(1, 3, "2015-03-10", "000300", "G2");
    Sor(2, 3, "2015-03-10", "000100", "G1");
    EXPECT_EQ(hatarok("SF_MUNKSZAM"), P("000100", "000300"));
    Sor(3, 3, "2015-03-10", std::nullopt, "  ");
    EXPECT_EQ(hatarok("SF_MUNKSZAM"), P("", "000300"));
    EXPECT_EQ(hatarok("SF_GYUJTO"), P("", "G2")); // a blank value counts as none
    SzamfejtValasztas v;
    v.munkaszam = {{"", "000300"}};
    EXPECT_EQ(Sorszamok(v), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(dm_->Query1.Active());
    EXPECT_TRUE(dm_->Query1.SQL().empty());
}

} // namespace
