// The current company, the user name and the lists' defaults: plain queries over the data module,
// reached without a window.
#include "../support/YearDataFixture.h"

#include "data/AktualisCeg.h"
#include "data/Hatarok.h"

namespace {

class KornyezetTest : public testsupport::YearDataTest {
  protected:
    void Tetel(const std::string& dg, int honap, const char* kifizdat, const char* mh) {
        db_->Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, "
                  "SF_DGMHKOD) "
                  "VALUES (?, ?, ?, '100', ?, ?)",
                  {engine::Value(dg), engine::Value(honap),
                   kifizdat ? engine::Value(kifizdat) : engine::Value(), engine::Value(++sorszam_),
                   mh ? engine::Value(mh) : engine::Value()});
    }
    int sorszam_ = 0;
};

TEST_F(KornyezetTest, TheCurrentCompanyAndUserComeFromTheDataModule) {
    EXPECT_EQ(data::AktualisCegKod(), "");
    Ceg("002", "Második Bt.");
    Ceg("001", "Első Kft.");
    db_->Exec(
        "UPDATE Ertekkeszlet_001 SET EK_ERTEKCHAR = 'Kovács Anna' WHERE EK_TIPUS = '0' AND EK_ERTEK = '02'");
    EXPECT_EQ(data::AktualisCegKod(), "001");
    EXPECT_EQ(data::AktualisCegNev(), ""); // Cegek closed
    // The user name is read as stored whether or not a window holds the value sets open.
    EXPECT_FALSE(dm_->TableErtekkeszlet.Active());
    EXPECT_EQ(data::FelhasznaloNev(), "Kovács Anna");
    dm_->TableCegek.Open();
    dm_->TableErtekkeszlet.Open();
    dm_->TableCegek.Last();
    EXPECT_EQ(data::AktualisCegNev(), "Első Kft.");
    EXPECT_EQ(dm_->TableCegek.FieldByName("CG_KOD").AsString(), "001"); // positioned for the headers
    EXPECT_EQ(data::FelhasznaloNev(), "Kovács Anna");
    dm_->TableErtekkeszlet.Close();
    dm_->TableErtekkeszlet.SetTableName("");
    EXPECT_EQ(data::FelhasznaloNev(), ""); // before a company is chosen: no value sets named
}

// The user name and the value sets are read through the year parameter reader, from the table the
// data module names: a missing user row is said by its type and key, not printed as a blank.
TEST_F(KornyezetTest, TheValueSetsOfTheTableTheDataModuleNames) {
    dm_->TableErtekkeszlet.SetTableName("");
    EXPECT_FALSE(data::AktualisEvParameterek().Van("0", "17")); // no table named: an empty reader
    Ceg("001", "Első Kft.");
    db_->Exec("UPDATE Ertekkeszlet_001 SET EK_ERTEKNUM = 18.5 WHERE EK_TIPUS = '0' AND EK_ERTEK = '17'");
    EXPECT_EQ(data::AktualisEvParameterek().Szam("17"), 18.5);
    db_->Exec("DELETE FROM Ertekkeszlet_001 WHERE EK_TIPUS = '0' AND EK_ERTEK = '02'");
    try {
        data::FelhasznaloNev();
        FAIL() << "no error for a missing user row";
    } catch (const data::ParameterHiba& e) {
        EXPECT_EQ(e.Oka(), data::ParameterHiba::Ok::Hianyzik);
        EXPECT_EQ(e.Kulcs(), "02");
    }
}

TEST_F(KornyezetTest, DefaultsSpanTheStoredValuesAndLeaveTheSharedQueryEmpty) {
    Ceg("001", "Első Kft.");
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_DGMHKOD"), (std::pair<std::string, std::string>{}));
    Tetel("1", 2, "2015-02-10", "270");
    Tetel("2", 3, "2015-03-05", "1000");
    Tetel("3", 3, "2015-03-20", nullptr); // no workplace: no code to list from
    Tetel("4", 2, "2015-02-01", "300A");
    // Codes compare as byte strings: "1000" < "270" < "300A".
    EXPECT_EQ(data::Hatarok("Szamfejt_001", "SF_DGMHKOD"),
              (std::pair<std::string, std::string>{"1000", "300A"}));
    EXPECT_EQ(data::UtolsoKifizDatum(3), "2015.03.20");
    EXPECT_EQ(data::UtolsoKifizDatum(4), "");
    // Several fields in one pass give what each gives alone: a month as a number, a date as a date,
    // a field some rows leave empty with its empty first end.
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(
        data::Hatarok("Szamfejt_001", {{"SF_HONAP"}, {"SF_KIFIZDAT"}, {"SF_DGMHKOD", true}, {"SF_DGMHKOD"}}),
        (std::vector<P>{{"2", "3"}, {"2015.02.01", "2015.03.20"}, {"", "300A"}, {"1000", "300A"}}));
    EXPECT_EQ(data::HatarokUresElol("Szamfejt_001", "SF_DGMHKOD"), (P{"", "300A"}));
    EXPECT_EQ(data::HatarokUresElol("Szamfejt_001", "SF_MUNKSZAM"), (P{"", ""}));
    EXPECT_FALSE(dm_->Query1.Active());
    EXPECT_TRUE(dm_->Query1.SQL().empty());
    // A name with a quote in it is refused, never pasted into the statement.
    EXPECT_THROW(data::Hatarok("Szamfejt_001\" --", "SF_DGMHKOD"), engine::EngineError);
    EXPECT_FALSE(dm_->Query1.Active());
}

} // namespace
