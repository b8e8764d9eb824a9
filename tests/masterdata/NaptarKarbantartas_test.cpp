// The calendar's rebuild, fill and snapshot as plain routines over a year database: a rebuilt year
// has one row a day with weekends at rest, and every write is whole or nothing.
#include "../support/YearDataFixture.h"

#include "common/Datum.h"
#include "common/Errors.h"
#include "masterdata/NaptarKarbantartas.h"

#include <map>

using namespace masterdata;

namespace {

class NaptarTest : public testsupport::YearDataTest {
  protected:
    int Sorok() {
        engine::Statement st(*db_, "SELECT COUNT(*) FROM Naptar");
        st.Step();
        return static_cast<int>(st.ColumnInt(0));
    }
    // How many days of each kind the column holds.
    std::map<std::string, int> Fajtak(const std::string& oszlop = "NT_ERTEK") {
        std::map<std::string, int> m;
        engine::Statement st(*db_, "SELECT " + oszlop + ", COUNT(*) FROM Naptar GROUP BY 1");
        while (st.Step())
            m[st.Column(0).AsString()] = static_cast<int>(st.ColumnInt(1));
        return m;
    }
    // Rows whose schedule columns differ from the general kind.
    int Elteresek() {
        std::string w;
        for (int n = 1; n <= 9; ++n)
            w += std::string(n > 1 ? " OR " : "") + "NT_ERTEK" + std::to_string(n) + " IS NOT NT_ERTEK";
        engine::Statement st(*db_, "SELECT COUNT(*) FROM Naptar WHERE " + w);
        st.Step();
        return static_cast<int>(st.ColumnInt(0));
    }
    std::string Nap(const char* datum, const char* mezo = "NT_ERTEK") {
        engine::Statement st(*db_, std::string("SELECT ") + mezo + " FROM Naptar WHERE NT_DATUM = ?");
        st.Bind(1, engine::Value(*common::ParseDate(datum)));
        return st.Step() ? st.Column(0).AsString() : "(nincs)";
    }
    // A store that fails on one day of the year, as a full disk would in the middle of a write.
    void HibaJunius15() {
        db_->Exec("CREATE TRIGGER hiba BEFORE INSERT ON Naptar WHEN NEW.NT_HONAP = 6 AND NEW.NT_NAP = 15 "
                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
};

TEST_F(NaptarTest, A2015RebuildHasEveryDayWithWeekendsAtRestAndNoHoliday) {
    ASSERT_EQ(Fajtak()["2"], 7); // the shipped calendar marks its paid holidays
    std::vector<int> haladas;
    NaptarUjraepites(*db_, 2015, [&](int kesz, int osszes) {
        EXPECT_EQ(osszes, 365);
        haladas.push_back(kesz);
    });
    EXPECT_EQ(Sorok(), 365);
    EXPECT_EQ(Fajtak(), (std::map<std::string, int>{{"0", 104}, {"1", 261}}));
    EXPECT_EQ(Elteresek(), 0);
    ASSERT_EQ(haladas.size(), 365u);
    EXPECT_EQ(haladas.back(), 365);

    // The first and last day, and the rows in date order as the payroll reads them.
    engine::Statement st(*db_, "SELECT NT_HONAP, NT_NAP, NT_DATUM, NT_MEGN FROM Naptar ORDER BY rowid");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Column(0).AsInteger(), 1);
    EXPECT_EQ(st.Column(1).AsInteger(), 1);
    EXPECT_EQ(st.Column(2, engine::FieldType::Date).AsString(), "2015.01.01");
    EXPECT_EQ(st.Column(3).AsString(), "Cs");
    std::string elozo = "2015.01.01", utolso;
    while (st.Step()) {
        utolso = st.Column(2, engine::FieldType::Date).AsString();
        EXPECT_LT(elozo, utolso);
        elozo = utolso;
    }
    EXPECT_EQ(utolso, "2015.12.31");
}

TEST_F(NaptarTest, DaysOfTheWeekAndTheLeapYear) {
    NaptarUjraepites(*db_, 2016);
    EXPECT_EQ(Sorok(), 366);
    EXPECT_EQ(Nap("2016.02.29", "NT_MEGN"), "H");
    // A week of 2016: Sunday to Saturday.
    const std::pair<const char*, const char*> het[] = {
        {"2016.03.06", "V"},  {"2016.03.07", "H"}, {"2016.03.08", "K"},  {"2016.03.09", "Sze"},
        {"2016.03.10", "Cs"}, {"2016.03.11", "P"}, {"2016.03.12", "Szo"}};
    for (const auto& [datum, megn] : het) {
        EXPECT_EQ(Nap(datum, "NT_MEGN"), megn) << datum;
        const bool hetvege = std::string(megn) == "V" || std::string(megn) == "Szo";
        EXPECT_EQ(Nap(datum, "NT_ERTEK9"), hetvege ? "0" : "1") << datum;
    }
    EXPECT_EQ(NapokSzama(2000), 366);
    EXPECT_EQ(NapokSzama(1900), 365);
    EXPECT_EQ(NapokSzama(2100), 365);
}

TEST_F(NaptarTest, AFailedRebuildOrAnImpossibleYearLeavesTheCalendarAsItWas) {
    HibaJunius15();
    EXPECT_THROW(NaptarUjraepites(*db_, 2015), engine::DatabaseError);
    EXPECT_EQ(Sorok(), 365);
    EXPECT_EQ(Fajtak()["2"], 7); // holidays and all: nothing of the rebuild stays
    EXPECT_THROW(NaptarUjraepites(*db_, 0), common::RangeError);
    EXPECT_THROW(NaptarUjraepites(*db_, 10000), common::RangeError);
    EXPECT_EQ(Sorok(), 365);
}

TEST_F(NaptarTest, TheFillCopiesTheGeneralKindIntoEverySchedule) {
    db_->Exec("UPDATE Naptar SET NT_ERTEK4 = '2', NT_ERTEK9 = NULL WHERE NT_HONAP = 3");
    ASSERT_GT(Elteresek(), 0);
    NaptarFeltoltes(*db_);
    EXPECT_EQ(Elteresek(), 0);
    EXPECT_EQ(Fajtak("NT_ERTEK4"), Fajtak());
}

TEST_F(NaptarTest, TheSnapshotPutsBackEveryRowOrNone) {
    const NaptarPillanatkep kep = NaptarPillanatkep::Felvesz(*db_);
    EXPECT_EQ(kep.Sorok(), 365u);
    NaptarUjraepites(*db_, 2016);
    db_->Exec("UPDATE Naptar SET NT_ERTEK3 = '2' WHERE NT_HONAP = 1");

    // A store failing half-way through the restore leaves the calendar it found.
    HibaJunius15();
    EXPECT_THROW(kep.Visszaallit(*db_), engine::DatabaseError);
    EXPECT_EQ(Sorok(), 366);
    db_->Exec("DROP TRIGGER hiba");

    kep.Visszaallit(*db_);
    EXPECT_EQ(Sorok(), 365);
    EXPECT_EQ(Fajtak()["2"], 7);
    EXPECT_EQ(Nap("2015.12.25"), "2");
    EXPECT_EQ(Nap("2015.01.05", "NT_ERTEK3"), "1");
    EXPECT_EQ(Nap("2015.01.01", "NT_MEGN"), "Cs");
}

} // namespace
