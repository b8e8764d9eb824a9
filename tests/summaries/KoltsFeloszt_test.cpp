// The cost allocation: the shares of a payment's charges in proportion to the items, the items
// without a positive share left out, each payment with its own charges, and the landscape report
// grouped by job number with the group's and the list's sums.
#include "OsszesitoFixture.h"

#include "summaries/KoltsFeloszt.h"
#include "summaries/windows/List_KoltsFeloszt.h"

#include <QProgressBar>

using summaries::KoltsKotelezettseg;
using summaries::KoltsReszesedes;
using summaries::KoltsTerhek;
using summariestest::Torzs;

namespace {

TEST(KoltsReszesedes, SharesInProportionToTheItemRoundedHalfAwayFromZero) {
    KoltsTerhek t;
    t.Tetel("330", 300000, 39000);
    t.Tetel("330", 999999, 99999); // only the payment's first item of a code counts
    t.Tetel("324", 100000, 0);     // the bases of 324, 327 and 328 add to the 330 base
    t.Tetel("336", 0, 9750);
    t.Tetel("332", 0, 1000);
    t.Tetel("333", 50000, 5000);
    t.Tetel("351", 300000, 6000);
    const KoltsKotelezettseg mind{true, true, true, true};

    const auto r = KoltsReszesedes(t, mind, 100000);
    EXPECT_EQ(r.tbjNyb, 9750); // 39 000 × 100 000 / 400 000
    EXPECT_EQ(r.tbjEb, 2438);  // 2 437,5
    EXPECT_EQ(r.maj, 250);
    EXPECT_EQ(r.mnypv, 10000);  // 5 000 × 100 000 / 50 000: the 333 base alone
    EXPECT_EQ(r.szakkep, 1500); // 6 000 × 100 000 / (300 000 + 100 000)
    EXPECT_EQ(r.tbjEbp + r.start10 + r.start20 + r.korbizJar, 0);

    // A correction gets negative shares, halves rounded away from zero.
    const auto neg = KoltsReszesedes(t, mind, -100000);
    EXPECT_EQ(neg.tbjNyb, -9750);
    EXPECT_EQ(neg.tbjEb, -2438);
    EXPECT_LT(neg.Osszeg(), 0);

    // Each charge only for the items liable to it.
    const auto csakNyj = KoltsReszesedes(t, {false, false, true, false}, 100000);
    EXPECT_EQ(csakNyj.Osszeg(), 10000);

    // No 330, 324, 327, 328 bases: only a 333 base can still give a share.
    KoltsTerhek ures;
    ures.Tetel("330", 0, 39000);
    ures.Tetel("333", 40000, 4000);
    const auto u = KoltsReszesedes(ures, mind, 100000);
    EXPECT_EQ(u.Osszeg(), u.mnypv);
    EXPECT_EQ(u.mnypv, 10000);
}

class KoltsFelosztTest : public summariestest::OsszesitoTest {
  protected:
    void SetUp() override {
        OsszesitoTest::SetUp();
        db_->Exec("UPDATE Jogcim_001 SET JC_SZHAKOT = 'N', JC_MADOJKOT = 'N', JC_NYJKOT = 'N', JC_SZAKKEPZES "
                  "= 'N'");
        for (const char* kod : {"100", "500"}) {
            db_->Exec("INSERT OR IGNORE INTO Jogcim_001 (JC_KOD, JC_NEV, JC_TIPUS) VALUES (?, 'x', '1')",
                      {engine::Value(kod)});
            db_->Exec("UPDATE Jogcim_001 SET JC_SZHAKOT = 'I' WHERE JC_KOD = ?", {engine::Value(kod)});
        }
        // The charges: Zöld Zoltán's payment on the 10th; Csonka Csaba's on the 10th and the 25th,
        // the second with a correction.
        Tarol({{"10000000001", "Zöld Zoltán", 3, "2015-03-10", "330", 39000},
               {"10000000001", "Zöld Zoltán", 3, "2015-03-10", "336", 6000},
               {"10000000003", "Csonka Csaba", 3, "2015-03-10", "330", 39000, {}, {}, "02", "2"},
               {"10000000003", "Csonka Csaba", 3, "2015-03-25", "100", 10000, 1, 8, "02", "2", "000200"},
               {"10000000003", "Csonka Csaba", 3, "2015-03-25", "100", -5000, {}, {}, "02", "2", "000200"},
               {"10000000003", "Csonka Csaba", 3, "2015-03-25", "330", 1950, {}, {}, "02", "2"}});
        Alap("10000000001", "2015-03-10", 400000);
        Alap("10000000003", "2015-03-10", 200000);
        Alap("10000000003", "2015-03-25", 10000);
        CapturePreviews();
    }
    void Alap(const char* dg, const char* datum, double alap) {
        db_->Exec("UPDATE Szamfejt_001 SET SF_JARALAP = ? WHERE SF_JCKOD = '330' AND SF_DGTORZSSZAM = ? AND "
                  "SF_KIFIZDAT = ?",
                  {engine::Value(alap), engine::Value(dg), engine::Value(engine::Date::FromIso(datum))});
    }
};

TEST_F(KoltsFelosztTest, TheItemsWithASharePrintedByJobNumberWithTheirSums) {
    auto w = Nyit<summaries::TList_KoltsFelosztForm>();
    EXPECT_EQ(w->windowTitle(), "Összesítő listák/Költségfelosztás");
    EXPECT_EQ(w->CurrencyEdit1->text(), "03");
    EXPECT_TRUE(w->grab().save(QString(PELONAR_SUMMARIES_SHOTS) + "/koltsfeloszt_ablak.png"));
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    EXPECT_EQ(lapok[0].orientation, report::Orientation::Landscape);
    // The items without a job number first; the correction (its shares not above 0) and the items of
    // payments without charges left out.
    EXPECT_EQ(
        Torzs(lapok[0]),
        (std::vector<std::string>{
            "Hónap : | 03",
            "Munkasz. | Törzssz. | Jogcím | Összeg | TBJ_EB | TBJ_EBP | TBJ_NYB | MPJ | MNYPV | TERMADO | "
            "START10 | START20 | SZAKKEP | KORBIZJAR | KTERMADO",
            "10000000001 | 500 | 100,5 | 2 | 0 | 10 | 0 | 0 | 0 | 0 | 0 | 0",
            "Összesen: | 100,5 | 2 | 0 | 10 | 0 | 0 | 0 | 0 | 0 | 0",
            "000100 | 10000000001 | 100 | 300000 | 4500 | 0 | 29250 | 0 | 0 | 0 | 0 | 0 | 0",
            "Összesen: | 000100 | 300000 | 4500 | 0 | 29250 | 0 | 0 | 0 | 0 | 0 | 0",
            // Csonka Csaba's two payments, each with its own 330 charge.
            "000200 | 10000000003 | 100 | 200000 | 0 | 0 | 39000 | 0 | 0 | 0 | 0 | 0 | 0",
            "000200 | 10000000003 | 100 | 10000 | 0 | 0 | 1950 | 0 | 0 | 0 | 0 | 0 | 0",
            "Összesen: | 000200 | 210000 | 0 | 0 | 40950 | 0 | 0 | 0 | 0 | 0 | 0",
            "Mindösszesen: | 510100,5 | 4502 | 0 | 70210 | 0 | 0 | 0 | 0 | 0 | 0"}));
    EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages().back());
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn2->isEnabled());
    report::RenderPageImage(lapok[0], 100).save(QString(PELONAR_SUMMARIES_SHOTS) + "/koltsfeloszt_lap.png");
}

} // namespace
