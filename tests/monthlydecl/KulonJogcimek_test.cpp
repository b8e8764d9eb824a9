// The pay items with rules of their own, one by one, on items of April (a month the sample company has
// not calculated, so each test's items are the month's only ones), and the generic placement's
// companion cell.
#include "MabOsszesitesFixture.h"

#include "monthlydecl/ElhelyezetlenTetelek.h"
#include "monthlydecl/KulonJogcimek.h"

#include <gtest/gtest.h>

using namespace mabtest;

namespace {

using Cellak_t = std::map<std::string, std::string>;

class KulonJogcimekTest : public MabOsszesitesTest {
  protected:
    void SetUp() override {
        MabOsszesitesTest::SetUp();
        // Codes the year's table does not ship, as a company adds them.
        db_->Exec("INSERT INTO Jogcim_001 (JC_KOD, JC_NEV, JC_JARULKOD, JC_NYJKOT) VALUES ('136', 'Fizetés "
                  "nélküli', "
                  "'00', 'N'), ('155', 'Végkielégítés', '00', 'N'), ('147', 'Egyéb', '00', 'N')");
    }
    // The cells of one sheet only, without the empty first pages of 04-06.
    Cellak_t Lap(const std::string& torzsszam, const std::string& tabla) {
        Cellak_t m;
        for (const auto& [k, v] : Cellak(torzsszam, 4))
            if (k.rfind(tabla + "/", 0) == 0 && k.find(' ') != std::string::npos)
                m[k] = v;
        return m;
    }
};

TEST_F(KulonJogcimekTest, AnItemOn361bAddsItsAmountAndItsTaxBaseBeside) {
    db_->Exec("UPDATE Jogcim_001 SET JC_HAVIBEVSOR = 361, JC_HAVIBEVOSZL = 'b' WHERE JC_KOD = '120'");
    Tetel(kGabor, 4, "120", 50000, 40000);
    Tetel(kGabor, 4, "120", 10000, 8000);
    Futtat(4);
    EXPECT_EQ(Lap(kGabor, "MAB04"), (Cellak_t{{"MAB04/1 S361B", "60000"}, {"MAB04/1 S361D", "48000"}}));
}

TEST_F(KulonJogcimekTest, AfterItem136TheNextItemOfAFilledCellOpensANewPage) {
    Tetel(kGabor, 4, "136", 0, std::nullopt, std::nullopt, "2015.04.01", "2015.04.10");
    Tetel(kGabor, 4, "300", 1000);
    Tetel(kGabor, 4, "301", 2000);
    // Without the new-page flag the same items add up on the first page.
    Tetel(kNora, 4, "300", 1000);
    Tetel(kNora, 4, "301", 2000);
    Futtat(4);
    EXPECT_EQ(Lap(kGabor, "MAB08"),
              (Cellak_t{{"MAB08/1 L08_BIZTOL", "2015-04-01"}, {"MAB08/1 L08_BIZIG", "2015-04-10"}}));
    EXPECT_EQ(Lap(kGabor, "MAB09"), (Cellak_t{{"MAB09/1 L09_BIZTOL", "2015-04-01"},
                                              {"MAB09/1 L09_BIZIG", "2015-04-10"},
                                              {"MAB09/1 S579C", "1000"},
                                              {"MAB09/2 S579C", "2000"}}));
    EXPECT_EQ(Lap(kNora, "MAB09"), (Cellak_t{{"MAB09/1 S579C", "3000"}}));
}

TEST_F(KulonJogcimekTest, TheInsuredPeriodLinesOverflowOntoNewPagesAtTheBlocksLastRow) {
    // Fifteen sick-pay items (200, contribution code "10"), one a day.
    for (int nap = 1; nap <= 15; ++nap) {
        const std::string d = "2015.04." + std::string(nap < 10 ? "0" : "") + std::to_string(nap);
        Tetel(kGabor, 4, "200", 1000, std::nullopt, std::nullopt, d, d);
    }
    Futtat(4);
    const Cellak_t lap = Lap(kGabor, "MAB08");
    // Rows 526 to 537 take the first twelve, row 538 the rest: on the first page, then on new ones.
    for (int sor = 526; sor <= 538; ++sor) {
        const std::string d = "2015-04-" + std::string(sor - 525 < 10 ? "0" : "") + std::to_string(sor - 525);
        const std::string s = "MAB08/1 S" + std::to_string(sor);
        EXPECT_EQ(lap.at(s + "A"), "10") << sor;
        EXPECT_EQ(lap.at(s + "B"), d) << sor;
        EXPECT_EQ(lap.at(s + "C"), d) << sor;
    }
    EXPECT_EQ(lap.at("MAB08/2 S538B"), "2015-04-14");
    EXPECT_EQ(lap.at("MAB08/3 S538B"), "2015-04-15");
    EXPECT_EQ(lap.size(), 13u * 3 + 2 * 3);
}

TEST_F(KulonJogcimekTest, SimplifiedEmploymentLinesOverflowAndADayCountIsNeverNegative) {
    for (int nap = 1; nap <= 18; ++nap) {
        const std::string d = "2015.04." + std::string(nap < 10 ? "0" : "") + std::to_string(nap);
        Tetel(kAladar, 4, "281A", 2500, std::nullopt, std::nullopt, d, d);
    }
    // The whole month on one line: 30 days; and one whose start is after its end.
    Tetel(kGabor, 4, "281A", 75000, std::nullopt, std::nullopt, "2015.04.01", "2015.04.30");
    Tetel(kGabor, 4, "281A", 5000, std::nullopt, std::nullopt, "2015.04.10", "2015.04.05");
    // Without an end date: no line.
    Tetel(kNora, 4, "281A", 5000, std::nullopt, std::nullopt, "2015.04.10");
    const std::vector<std::string> uzenetek = Futtat(4);

    const Cellak_t aladar = Lap(kAladar, "MAB13");
    EXPECT_EQ(aladar.at("MAB13/1 S700B"), "2015-04-01");
    EXPECT_EQ(aladar.at("MAB13/1 S714B"), "2015-04-15");
    EXPECT_EQ(aladar.at("MAB13/1 S715B"), "2015-04-16");
    EXPECT_EQ(aladar.at("MAB13/2 S715B"), "2015-04-17");
    EXPECT_EQ(aladar.at("MAB13/3 S715B"), "2015-04-18");
    EXPECT_EQ(aladar.at("MAB13/3 S715D"), "1");
    EXPECT_EQ(aladar.at("MAB13/3 S715E"), "2500");
    EXPECT_EQ(aladar.count("MAB13/4 S715B"), 0u);

    EXPECT_EQ(Lap(kGabor, "MAB13"), (Cellak_t{{"MAB13/1 S700B", "2015-04-01"},
                                              {"MAB13/1 S700C", "2015-04-30"},
                                              {"MAB13/1 S700D", "30"},
                                              {"MAB13/1 S700E", "75000"}}))
        << "Gábor has no kind of simplified employment: column A stays empty";
    // The two wages that made no line reached no cell of the return: named with the rest, and the
    // return called incomplete.
    EXPECT_EQ(uzenetek,
              (std::vector<std::string>{
                  "A \"10000000001\" törzsszámú dolgozó 281A jogcímű tételének kezdete "
                  "(2015.04.10) későbbi, mint a vége (2015.04.05), ezért nem került az "
                  "1508-13 lapra!",
                  "A \"10000000001\" törzsszámú dolgozó \"281A\" (Egyszerűsített fogl. "
                  "bére) jogcímű 5\u00A0000\u00A0Ft összegű tétele a bevallás egyetlen cellájába sem "
                  "került!",
                  "A \"10000000002\" törzsszámú dolgozó \"281A\" (Egyszerűsített fogl. "
                  "bére) jogcímű 5\u00A0000\u00A0Ft összegű tétele a bevallás egyetlen cellájába sem "
                  "került!",
                  monthlydecl::kHianyosBevallas}));
    EXPECT_TRUE(Lap(kNora, "MAB13").empty());
}

TEST_F(KulonJogcimekTest, ChildCareFeesAreAnInsuredPeriodOnlyWithoutWorkBesideThem) {
    struct Eset {
        const char* torzsszam;
        const char* mellette; // DG_GYEDGYESMELLETTI
        Cellak_t vart;
    };
    const Eset esetek[] = {
        // Working beside the child care fee: 205 gives row 544, 210 an insured period line.
        {kGabor,
         "1",
         {{"MAB08/1 S544B", "2015-04-01"},
          {"MAB08/1 S544C", "2015-04-30"},
          {"MAB08/1 S526A", "14"},
          {"MAB08/1 S526B", "2015-04-01"},
          {"MAB08/1 S526C", "2015-04-30"}}},
        // Working beside the child care allowance: 205 a line, 210 row 545.
        {kNora,
         "2",
         {{"MAB08/1 S526A", "13"},
          {"MAB08/1 S526B", "2015-04-01"},
          {"MAB08/1 S526C", "2015-04-30"},
          {"MAB08/1 S545B", "2015-04-01"},
          {"MAB08/1 S545C", "2015-04-30"}}},
        // Beside both: rows 544 and 545, no line.
        {kCsilla,
         "3",
         {{"MAB08/1 S544B", "2015-04-01"},
          {"MAB08/1 S544C", "2015-04-30"},
          {"MAB08/1 S545B", "2015-04-01"},
          {"MAB08/1 S545C", "2015-04-30"}}},
    };
    for (const Eset& e : esetek) {
        db_->Exec("UPDATE Dolgozo_001 SET DG_GYEDGYESMELLETTI = ? WHERE DG_TORZSSZAM = ?",
                  {engine::Value(e.mellette), engine::Value(e.torzsszam)});
        Tetel(e.torzsszam, 4, "205", 90000, std::nullopt, std::nullopt, "2015.04.01", "2015.04.30");
        Tetel(e.torzsszam, 4, "210", 28500, std::nullopt, std::nullopt, "2015.04.01", "2015.04.30");
    }
    Futtat(4);
    for (const Eset& e : esetek)
        EXPECT_EQ(Lap(e.torzsszam, "MAB08"), e.vart) << e.mellette;
}

TEST_F(KulonJogcimekTest, TheResearchersReliefBaseIsCappedByParameter61) {
    db_->Exec("UPDATE Ertekkeszlet_001 SET EK_ERTEKNUM = 30000 WHERE EK_TIPUS = '0' AND EK_ERTEK = '61'");
    Tetel(kGabor, 4, "327P", 50000);
    Tetel(kNora, 4, "327P", 20000);
    Futtat(4);
    EXPECT_EQ(Lap(kGabor, "MAB11"), (Cellak_t{{"MAB11/1 S662A", "30000"}}));
    EXPECT_EQ(Lap(kNora, "MAB11"), (Cellak_t{{"MAB11/1 S662A", "20000"}}));
}

TEST_F(KulonJogcimekTest, ThePersonalReliefLowersTheTaxEvenWhenNothingIsThereYet) {
    Tetel(kGabor, 4, "315", 1200);
    Futtat(4);
    EXPECT_EQ(Lap(kGabor, "MAB04"), (Cellak_t{{"MAB04/1 S400B", "-1200"}}));
}

TEST_F(KulonJogcimekTest, TheWorkingValuesForTheDerivedCellsAndTheEmployerPart) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_ALKMINADATSZ = '30' WHERE DG_TORZSSZAM = ?", {engine::Value(kNora)});
    Tetel(kGabor, 4, "155", 400000, 300000);
    Tetel(kGabor, 4, "334", 1904);
    Tetel(kGabor, 4, "334A", 1500);
    Tetel(kGabor, 4, "334B", 1666);
    Tetel(kGabor, 4, "351", 3000, std::nullopt, 200000);
    // "147" with 0 marks the contribution sheet of the relations that have one even when empty.
    Tetel(kGabor, 4, "147", 0);
    Tetel(kNora, 4, "147", 0);
    Futtat(4);
    EXPECT_EQ(Lap(kGabor, "MAB06"), (Cellak_t{{"MAB06/1 S465A", "300000"}}));
    EXPECT_EQ(Lap(kGabor, "MAB09"), (Cellak_t{{"MAB09/1 L09_BERKIVJUT", "1904"},
                                              {"MAB09/1 L09_BKJEHO", "1500"},
                                              {"MAB09/1 L09_BKJEHOKEDV", "1666"},
                                              {"MAB09/1 L09_SZAKKEPZESI", "3000"},
                                              {"MAB09/1 L09_SZAKKEPZESIALAP", "200000"}}));
    EXPECT_EQ(Lap(kNora, "MAB09"), (Cellak_t{{"MAB09/1 L09_NEMURESLAP", "I"}}));
}

TEST(BlokkSorTest, TheFirstEmptyRowOfTheFirstPageOrTheLastRow) {
    using namespace monthlydecl;
    MabLapok l({"10000000001", 4, "E", Datum("2015.04.01"), Datum("2015.04.30")}, "8123456701");
    EXPECT_EQ(BlokkSor(l, 526, 538, 'B'), 526) << "no page yet";
    l.Novel("S526B", false, 1, Elojel::Csere, ErtekFajta::Szoveg, engine::Value(Datum("2015.04.01")));
    l.Novel("S527A", false, 1, Elojel::Csere, ErtekFajta::Szoveg, engine::Value("10"));
    EXPECT_EQ(BlokkSor(l, 526, 538, 'B'), 527) << "only column B counts";
    for (int sor = 700; sor <= 715; ++sor)
        l.Novel("S" + std::to_string(sor) + "F", false, 1, Elojel::Hozzaad, ErtekFajta::Szam,
                engine::Value(1.0));
    EXPECT_EQ(BlokkSor(l, 700, 715, 'F'), 715);
    EXPECT_EQ(BlokkSor(l, 700, 715, 'B'), 700);
}

} // namespace
