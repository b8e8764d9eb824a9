// The listing by pay item: Hungarian name order, unrounded items and a rounded total, an empty
// selection, and the run that waits for a pay item code.
#include "../support/QtErtekKiiras.h"
#include "OsszesitoFixture.h"

#include "summaries/windows/List_Jogcim.h"

#include <QLabel>

using summaries::TList_JogcimForm;
using summariestest::Torzs;

namespace {

class JogcimLista : public summariestest::OsszesitoTest {
  protected:
    void SetUp() override {
        OsszesitoTest::SetUp();
        CapturePreviews();
    }
};

TEST_F(JogcimLista, ItemsInNameOrderThenDateWithTheTotalRoundedHalfAwayFromZero) {
    Tarol({{"10000000002", "Ábel Anna", 3, "2015-03-25", "500", 0.25},
           {"10000000003", "Csonka Csaba", 3, "2015-03-10", "500", 0.25, {}, {}, "02"}});
    auto w = Nyit<TList_JogcimForm>();
    EXPECT_EQ(w->windowTitle(), "Kifizetési listák/Listázás jogcímenként");
    EXPECT_EQ(w->DateEdit1->Date(), QDate(2015, 3, 25)); // both: the latest payment of all
    EXPECT_EQ(w->DateEdit2->Date(), QDate(2015, 3, 25));
    EXPECT_FALSE(w->BitBtn1->isEnabled()); // no pay item code yet
    w->MaskEdit7->setFocus();
    QTest::keyClicks(w->MaskEdit7, "500");
    w->DateEdit1->setFocus(); // leaving the code names it
    EXPECT_EQ(w->Label31->text(), "Utólagos jutalom");
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->grab().save(QString(PELONAR_SUMMARIES_SHOTS) + "/jogcim_ablak.png"));

    w->DateEdit1->SetDate(QDate(2015, 3, 1));
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    // Ábel before Csonka before Zöld (the accented letter sorts with its plain one), Ábel's two
    // items by date; 100,5 + 200 + 0,25 + 0,25 = 301 rounded.
    EXPECT_EQ(Torzs(lapok[0]), (std::vector<std::string>{
                                   "Hónap : | 03 - 03 | Kifiz. dát. : | 2015.03.01 - 2015.03.25",
                                   "Munkahely : | 1 - 2 | Dolgozó : | 10000000001 - 20000000001",
                                   "Jogcím : | 500 Utólagos jutalom",
                                   "Dolgozó | Összeg | Kifiz. dát. | Számlaszám",
                                   "10000000002 | Ábel Anna | 200 | 2015.03.10",
                                   "10000000002 | Ábel Anna | 0,25 | 2015.03.25",
                                   "10000000003 | Csonka Csaba | 0,25 | 2015.03.10",
                                   "10000000001 | Zöld Zoltán | 100,5 | 2015.03.10 | 11111111-22222222",
                                   "összesen : | 301",
                               }));
    report::RenderPageImage(lapok[0], 100).save(QString(PELONAR_SUMMARIES_SHOTS) + "/jogcim_lap.png");
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_FALSE(dm_->Query1.Active());
}

TEST_F(JogcimLista, NothingSelectedPrintsTheHeadersAndAZeroTotal) {
    auto w = Nyit<TList_JogcimForm>();
    w->MaskEdit7->SetValue("500");
    w->MaskEdit1->SetValue("2"); // the employees' workplace: none of the bonuses was paid there
    w->MaskEdit2->SetValue("2");
    w->DateEdit1->SetDate(QDate(2015, 3, 1));
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    const auto sorok = Torzs(lapok[0]);
    ASSERT_EQ(sorok.size(), 5u);
    EXPECT_EQ(sorok[3], "Dolgozó | Összeg | Kifiz. dát. | Számlaszám");
    EXPECT_EQ(sorok[4], "összesen : | 0");
}

} // namespace
