/*
 * Tests of collecting a private pension fund's monthly data for the sample company. Each test
 * first changes the database, then calls the fixture's Gyujt with the conditions from Feltetelek,
 * then reads the results as text through HF and FO. Gyujt fills haviForg_ with the members' rows
 * and foglOssz_ with the summary, and puts notices into ertesitesek_. MnypOsszesitoFrissit
 * rebuilds the summary from rows edited after collection, and MnypSzazalek turns a rate into its
 * fixed text.
 */
#include "MnypFixture.h"

#include "files/FixRekord.h"

#include <gtest/gtest.h>

using namespace dataservicestest;
namespace minta = testsupport::minta;

// Pál's March "301" item holds a fee of 20 000 on a base of 200 000, which gives exactly one
// member row and a summary with no notice.
TEST_F(MnypTest, PalIsTheOneMemberOfHisFundInMarch) {
    const double dij = Osszeg(minta::kPal, "301", "SF_OSSZEG", 3);
    const double alap = Osszeg(minta::kPal, "301", "SF_JARALAP", 3);
    ASSERT_DOUBLE_EQ(dij, 20000); // 10 % of his 200 000
    ASSERT_DOUBLE_EQ(alap, 200000);
    ASSERT_TRUE(Gyujt(Feltetelek()));
    EXPECT_TRUE(ertesitesek_.empty());
    ASSERT_EQ(haviForg_.RecordCount(), 1);
    haviForg_.First();
    EXPECT_EQ(HF("HF_NEV"), "Pénztártag Pál");
    // The identifier type follows the length of the company's tax number, as test
    // TheCompanysTaxNumberDecidesTheIdentifierType shows with both kinds.
    EXPECT_EQ(HF("HF_AZONTIP"), "1"); // an 11-character company tax number
    EXPECT_EQ(HF("HF_MUNKADOSZ"), "12345676213");
    EXPECT_EQ(HF("HF_BEVALLIDOSZ"), "201503");
    EXPECT_EQ(HF("HF_JARALAP"), "200000");
    EXPECT_EQ(HF("HF_TAGDIJ"), "20000");
    EXPECT_EQ(HF("HF_MUNKKIEG"), "0");
    EXPECT_EQ(HF("HF_MUNKVALLKIEG"), "0");
    EXPECT_EQ(HF("HF_OSSZBEVALL"), "20000");
    EXPECT_EQ(HF("HF_MUNKVALLKIEGSZAZ"), "0"); // the rate, written "00.000"
    EXPECT_EQ(HF("HF_ALKMINKEZD"), "");        // joined in 2000, employed since 2008
    EXPECT_EQ(HF("HF_ALKMINVEG"), "");
    EXPECT_EQ(HF("HF_ASZOLGDAT"), "20150409");
    EXPECT_EQ(HF("HF_PENZTARKOD"), "0001");
    EXPECT_EQ(HF("HF_ELTEROADAT"), "N");
    EXPECT_EQ(HF("HF_EKHO"), "N");

    ASSERT_EQ(foglOssz_.RecordCount(), 1);
    EXPECT_EQ(FO("FO_TERMSZEM"), "F");
    EXPECT_EQ(FO("FO_PENZFJELZ"), "1177301601234565");
    EXPECT_EQ(FO("FO_FOGLMEGN"), "Minta Kft.");
    EXPECT_EQ(FO("FO_CIM"), "Fő utca 1");
    EXPECT_EQ(FO("FO_PENZTARNEV"), "Első Magánnyugdíjpénztár");
    EXPECT_EQ(FO("FO_PENZTARPENZFJ"), "102009712150824200000000");
    EXPECT_EQ(FO("FO_TAGSZAM"), "1");
    EXPECT_EQ(FO("FO_HFAJLREKORDSZ"), "1");
    EXPECT_EQ(FO("FO_JARALAP"), "200000");
    EXPECT_EQ(FO("FO_TAGDIJ"), "20000");
    EXPECT_EQ(FO("FO_BEFIZ"), "20000");
    EXPECT_EQ(FO("FO_MUNKKIEGMERT"), "0");
    EXPECT_EQ(FO("FO_BEVALLDAT"), "20150409");
    EXPECT_EQ(FO("FO_HFAJLNEV"), "B00001T5.mar");
    EXPECT_EQ(FO("FO_BEVALLTIP"), "T");
    EXPECT_EQ(FO("FO_BEVALLTELJADOSZ"), "87654323243");
}

// The "301" row becomes 100.4 / 1000.3 and a second such item is added, so the sums 200.8 and
// 2000.6 round once to 201 and 2001. Rounding each item first would give 100 + 100 = 200.
TEST_F(MnypTest, TheMembersSumIsRoundedNotEachItem) {
    db_->Exec("UPDATE " + minta::Tabla("Szamfejt") +
              " SET SF_OSSZEG = 100.4, SF_JARALAP = 1000.3 WHERE SF_DGTORZSSZAM = '" + minta::kPal +
              "' AND SF_HONAP = 3 AND SF_JCKOD = '301'");
    PalTetel(3, "301", 100.4, 1000.3);
    PalTetel(3, "302", 50.5);
    PalTetel(3, "333", 30.2);
    PalTetel(3, "333", 30.2);
    // The employee's rate 1.5 comes out as HF_MUNKVALLKIEGSZAZ, and the employer's 12.25 as the
    // summary's FO_MUNKKIEGMERT.
    db_->Exec("UPDATE Dolgozo_001 SET DG_MNYPDOLKIEG = 1.5, DG_MNYPVALKIEG = 12.25 WHERE DG_TORZSSZAM = '" +
              std::string(minta::kPal) + "'");
    ASSERT_TRUE(Gyujt(Feltetelek()));
    haviForg_.First();
    EXPECT_EQ(HF("HF_TAGDIJ"), "201");           // 100.4 + 100.4
    EXPECT_EQ(HF("HF_JARALAP"), "2001");         // 1000.3 + 1000.3
    EXPECT_EQ(HF("HF_MUNKVALLKIEG"), "51");      // 50.5, halves away from zero
    EXPECT_EQ(HF("HF_MUNKKIEG"), "60");          // 30.2 + 30.2
    EXPECT_EQ(HF("HF_OSSZBEVALL"), "312");       // 201 + 51 + 60
    EXPECT_EQ(HF("HF_MUNKVALLKIEGSZAZ"), "1.5"); // written "01.500"
    EXPECT_EQ(FO("FO_MUNKKIEGMERT"), "12.25");   // written "12.250"
    EXPECT_EQ(FO("FO_TAGDIJ"), "201");
    EXPECT_EQ(FO("FO_BEFIZ"), "312");
}

// Each rate is written with two whole digits, a point and three decimals, so 2.0005 rounds up to
// "02.001".
TEST_F(MnypTest, RateTexts) {
    const std::pair<double, const char*> esetek[] = {
        {0, "00.000"}, {1.5, "01.500"}, {12.25, "12.250"}, {2.0005, "02.001"}, {10, "10.000"}};
    for (const auto& [szazalek, szoveg] : esetek)
        EXPECT_EQ(dataservices::MnypSzazalek(szazalek), szoveg) << szazalek;
}

TEST_F(MnypTest, TheCompanysTaxNumberDecidesTheIdentifierType) {
    const std::tuple<const char*, const char*, const char*> esetek[] = {{"8123456786", "8", "T"},
                                                                        {"12345676213", "1", "F"}};
    for (const auto& [adoszam, tipus, termszem] : esetek) {
        db_->Exec("UPDATE Cegek SET CG_ADOSZAM = ? WHERE CG_KOD = '001'", {engine::Value(adoszam)});
        ASSERT_TRUE(Gyujt(Feltetelek()));
        haviForg_.First();
        EXPECT_EQ(HF("HF_AZONTIP"), tipus);
        EXPECT_EQ(FO("FO_AZONTIP"), tipus);
        EXPECT_EQ(FO("FO_TERMSZEM"), termszem);
    }
}

// The columns are the fund entry, employment start, previous fund's end and leaving dates,
// followed by the expected start and end in March 2015. A start is given only when it falls in
// March, and it is the later date: 03-10 over 03-03. An end is given only when it falls in March,
// and it is the earlier date: 03-15 over 03-20. An April end leaves the field empty.
TEST_F(MnypTest, TheRelationshipsStartAndEndWithinTheMonth) {
    struct Eset {
        const char *bedat, *belep, *elozoKi, *kilep, *kezd, *veg;
    };
    const Eset esetek[] = {
        {"2015-03-10", "2015-03-03", "", "", "20150310", ""},
        {"2015-03-10", "2008-01-01", "", "", "20150310", ""},
        {"2000-01-01", "2015-03-03", "", "2015-03-20", "20150303", "20150320"},
        {"2000-01-01", "2008-01-01", "2015-03-15", "2015-03-20", "", "20150315"},
        {"2015-02-10", "2008-01-01", "2015-04-01", "", "", ""},
    };
    for (const Eset& e : esetek) {
        // NULLIF stores each empty string of a case as NULL.
        db_->Exec("UPDATE Dolgozo_001 SET DG_MNYPBEDAT = NULLIF(?, ''), DG_BELEPDAT = NULLIF(?, ''), "
                  "DG_ELOZOMNYPKIDAT = NULLIF(?, ''), DG_KILEPDAT = NULLIF(?, '') WHERE DG_TORZSSZAM = ?",
                  {engine::Value(e.bedat), engine::Value(e.belep), engine::Value(e.elozoKi),
                   engine::Value(e.kilep), engine::Value(minta::kPal)});
        ASSERT_TRUE(Gyujt(Feltetelek()));
        haviForg_.First();
        EXPECT_EQ(HF("HF_ALKMINKEZD"), e.kezd) << e.bedat << " " << e.belep;
        EXPECT_EQ(HF("HF_ALKMINVEG"), e.veg) << e.elozoKi << " " << e.kilep;
    }
}

// The passport number goes into HF_UTLEVELSZ only when the TAJ number is missing.
TEST_F(MnypTest, PassportOnlyWithoutSocialSecurityNumber) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_UTLEVELSZ = 'AB123456' WHERE DG_TORZSSZAM = ?",
              {engine::Value(minta::kPal)});
    ASSERT_TRUE(Gyujt(Feltetelek()));
    haviForg_.First();
    EXPECT_FALSE(HF("HF_TAJSZ").empty());
    EXPECT_EQ(HF("HF_UTLEVELSZ"), "");
    db_->Exec("UPDATE Dolgozo_001 SET DG_TAJSZ = NULL WHERE DG_TORZSSZAM = ?", {engine::Value(minta::kPal)});
    ASSERT_TRUE(Gyujt(Feltetelek()));
    haviForg_.First();
    EXPECT_EQ(HF("HF_UTLEVELSZ"), "AB123456");
}

// A fund with no members still gets its summary, with zero counts and sums and the fund's name.
TEST_F(MnypTest, AFundWithoutMembersGivesAnEmptySummary) {
    db_->Exec("INSERT INTO NyugP (NP_KOD, NP_NEV) VALUES ('0002', 'Második Pénztár')");
    ASSERT_TRUE(Gyujt(Feltetelek(3, "0002")));
    EXPECT_EQ(haviForg_.RecordCount(), 0);
    EXPECT_EQ(FO("FO_TAGSZAM"), "0");
    EXPECT_EQ(FO("FO_TAGDIJ"), "0");
    EXPECT_EQ(FO("FO_BEFIZ"), "0");
    EXPECT_EQ(FO("FO_PENZTARNEV"), "Második Pénztár");
}

// Pál's payroll items stay after his register row is gone, so collection skips him and writes one
// notice that contains his number.
TEST_F(MnypTest, AnEmployeeMissingFromTheRegisterIsLeftOutWithANotice) {
    db_->Exec("DELETE FROM Dolgozo_001 WHERE DG_TORZSSZAM = ?", {engine::Value(minta::kPal)});
    ASSERT_TRUE(Gyujt(Feltetelek()));
    EXPECT_EQ(haviForg_.RecordCount(), 0);
    EXPECT_EQ(FO("FO_TAGSZAM"), "0");
    ASSERT_EQ(ertesitesek_.size(), 1u);
    EXPECT_NE(ertesitesek_[0].find(minta::kPal), std::string::npos);
}

// An unknown company code makes Gyujt fail before the members' table is opened.
TEST_F(MnypTest, ACompanyMissingFromCegekCollectsNothing) {
    auto f = Feltetelek();
    f.cegKod = "999";
    EXPECT_FALSE(Gyujt(f));
    EXPECT_FALSE(haviForg_.Active());
}

// Each row is posted before the refresh reads it, and the refresh sums 21 000 + 500 into the row's
// total and the summary.
TEST_F(MnypTest, ACorrectionInTheMembersGridReachesTheSummary) {
    ASSERT_TRUE(Gyujt(Feltetelek()));
    haviForg_.First();
    haviForg_.Edit();
    haviForg_.FieldByName("HF_TAGDIJ").SetAsString("21000");
    haviForg_.FieldByName("HF_MUNKKIEG").SetAsString("500");
    haviForg_.Post();
    dataservices::MnypOsszesitoFrissit(haviForg_, foglOssz_);
    haviForg_.First();
    EXPECT_EQ(HF("HF_OSSZBEVALL"), "21500");
    EXPECT_EQ(FO("FO_TAGDIJ"), "21000");
    EXPECT_EQ(FO("FO_MUNKKIEG"), "500");
    EXPECT_EQ(FO("FO_BEFIZ"), "21500");
    EXPECT_EQ(FO("FO_TAGSZAM"), "1");

    // The negative fee posts without error, and only the refresh rejects it with a RekordHiba that
    // names the member and the field.
    haviForg_.Edit();
    haviForg_.FieldByName("HF_TAGDIJ").SetAsString("-5");
    haviForg_.Post();
    try {
        dataservices::MnypOsszesitoFrissit(haviForg_, foglOssz_);
        FAIL() << "a negative fee was taken";
    } catch (const files::RekordHiba& e) {
        EXPECT_NE(std::string(e.what()).find("Pénztártag Pál"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Tagdíj"), std::string::npos) << e.what();
    }
}
