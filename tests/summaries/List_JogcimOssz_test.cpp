// The pay item totals: the window as it opens, the totals with and without the single items, the
// job number ranges, the item's own workplace and the run date option.
#include "../documents/Lapok.h"
#include "../support/QtErtekKiiras.h"
#include "OsszesitoFixture.h"

#include "common/Szoveg.h"
#include "summaries/windows/List_JogcimOssz.h"

#include <QCheckBox>

#include <algorithm>

using summaries::TList_JogcimOsszForm;
using summariestest::Torzs;

namespace {

class JogcimOssz : public summariestest::OsszesitoTest {
  protected:
    void SetUp() override {
        OsszesitoTest::SetUp();
        CapturePreviews();
    }
    // March, from the 1st to the 10th.
    void Marcius(TList_JogcimOsszForm& w) { w.DateEdit2->SetDate(QDate(2015, 3, 10)); }
    // The total lines of a run.
    static std::vector<std::string> Osszesenek(const std::vector<report::Page>& lapok) {
        std::vector<std::string> out;
        for (const auto& l : lapok)
            for (const std::string& s : Torzs(l))
                if (s.find("összesen :") != std::string::npos)
                    out.push_back(s);
        return out;
    }
};

TEST_F(JogcimOssz, OpensOnTheLatestMonthWithRangesThatAdmitEveryRow) {
    auto w = Nyit<TList_JogcimOsszForm>();
    EXPECT_EQ(w->windowTitle(), "Összesítő listák/Jogcím összesítő");
    EXPECT_EQ(w->CurrencyEdit1->text(), "03");
    EXPECT_EQ(w->CurrencyEdit2->text(), "03");
    EXPECT_EQ(w->DateEdit1->Date(), QDate(2015, 3, 1));  // the from month's first day
    EXPECT_EQ(w->DateEdit2->Date(), QDate(2015, 3, 25)); // the latest payment of all
    auto kod = [](const ui::MaskEdit* e) { return common::Trim(e->Value()); };
    EXPECT_EQ(kod(w->MaskEdit1), "1"); // the items' own workplaces
    EXPECT_EQ(kod(w->MaskEdit2), "2");
    EXPECT_EQ(kod(w->MaskEdit7), "100");
    EXPECT_EQ(kod(w->MaskEdit8), "998");
    // Rows without a job number leave the from end open; no row has a collector.
    EXPECT_EQ(kod(w->MaskEdit9), "");
    EXPECT_EQ(kod(w->MaskEdit10), "000200");
    EXPECT_EQ(kod(w->MaskEdit11), "");
    EXPECT_EQ(kod(w->MaskEdit12), "");
    EXPECT_FALSE(w->CheckBox1->isChecked());
    EXPECT_TRUE(w->CheckBoxListaDatum->isChecked());
    EXPECT_TRUE(w->BitBtn1->isEnabled()); // job numbers and collectors are not needed
    EXPECT_GE(w->CheckBoxListaDatum->x(), 0);
    EXPECT_TRUE(w->grab().save(QString(PELONAR_SUMMARIES_SHOTS) + "/jogcimossz_ablak.png"));

    // Leaving a month leaves the payment dates alone.
    w->CurrencyEdit1->setFocus();
    w->CurrencyEdit1->selectAll();
    QTest::keyClicks(w->CurrencyEdit1, "2");
    QTest::keyClick(w->CurrencyEdit1, Qt::Key_Return);
    EXPECT_EQ(w->CurrencyEdit1->text(), "02");
    EXPECT_EQ(w->DateEdit1->Date(), QDate(2015, 3, 1));
    EXPECT_EQ(w->DateEdit2->Date(), QDate(2015, 3, 25));

    // Enter runs down the fields to "Tételes", and from it to the run button.
    w->MaskEdit12->setFocus();
    QTest::keyClick(w->MaskEdit12, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->CheckBox1);
    QTest::keyClick(w->CheckBox1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->BitBtn1);

    // An unknown pay item code is refused and stops the run.
    w->MaskEdit7->setFocus();
    w->MaskEdit7->SetValue("777");
    w->MaskEdit8->setFocus();
    EXPECT_EQ(Messages().back(), "A(z) \"Jogcím -tól\" mező: Ilyen jogcím nem létezik!");
    EXPECT_EQ(kod(w->MaskEdit7), "777");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
}

TEST_F(JogcimOssz, OneTotalLinePerCodeAndTheSameTotalsUnderTheSingleItems) {
    auto w = Nyit<TList_JogcimOsszForm>();
    Marcius(*w);
    const auto osszes = Futtat(w->BitBtn1);
    ASSERT_EQ(osszes.size(), 1u);
    const std::vector<std::string> osszesenek = {
        "100 | Havi alapbér | összesen : | 700000 | 84 | 672,5",
        "500 | Utólagos jutalom | összesen : | 300,5 | 0 | 0", // no days or hours: "0"
        "750 | Kifizetendő | összesen : | 285303 | 0 | 0",
        "998 | összesen : | 5000 | 0 | 0", // not among the pay item codes: no name
    };
    EXPECT_EQ(Torzs(osszes[0]),
              (std::vector<std::string>{"Hónap : | 03 - 03 | Kifiz. dát. : | 2015.03.01 - 2015.03.10",
                                        "Munkahely : | 1 - 2 | Dolgozó : | 10000000001 - 20000000001",
                                        "Jogcím : | 100 - 998", "Jogcím | Összeg | Nap | Óra | Dolgozó",
                                        osszesenek[0], osszesenek[1], osszesenek[2], osszesenek[3]}));

    QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
    const auto tetelesen = Futtat(w->BitBtn1);
    ASSERT_EQ(tetelesen.size(), 1u);
    EXPECT_EQ(Osszesenek(tetelesen), osszesenek);
    const auto sorok = Torzs(tetelesen[0]);
    const std::vector<std::string> elso(sorok.begin() + 4, sorok.begin() + 9);
    // Each code's items in employee code order above its total, the groups parted by an empty line.
    EXPECT_EQ(elso, (std::vector<std::string>{
                        "100 | Tétel 100 | 300000 | 21 | 168 | 10000000001 | Zöld Zoltán",
                        "100 | Tétel 100 | 150000 | 21 | 168,5 | 10000000002 | Ábel Anna",
                        "100 | Tétel 100 | 200000 | 21 | 168 | 10000000003 | Csonka Csaba",
                        "100 | Tétel 100 | 50000 | 21 | 168 | 20000000001 | Régi Rezső", osszesenek[0]}));
    EXPECT_EQ(sorok.at(9), "500 | Tétel 500 | 100,5 | 0 | 0 | 10000000001 | Zöld Zoltán");
    const report::TextRun* t1 = nullptr;
    const report::TextRun* t2 = nullptr;
    for (const auto& r : tetelesen[0].texts) {
        if (r.text == "50000")
            t1 = &r;
        if (r.text == "Tétel 500" && !t2)
            t2 = &r;
    }
    ASSERT_TRUE(t1 && t2);
    EXPECT_GT(t2->y - t1->y, 2 * 45); // an empty line between the groups

    report::RenderPageImage(tetelesen[0], 100).save(QString(PELONAR_SUMMARIES_SHOTS) + "/jogcimossz_lap.png");
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_FALSE(dm_->Query1.Active());
}

TEST_F(JogcimOssz, ALongPayItemNameStaysClearOfItsTotal) {
    db_->Exec("UPDATE Jogcim_001 SET JC_NEV = 'Munkaszüneti napi bérpótlék 100%' WHERE JC_KOD = '500'");
    auto w = Nyit<TList_JogcimOsszForm>();
    Marcius(*w);
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    EXPECT_EQ(documentstest::Utkozesek(lapok[0]), std::vector<std::string>{});
    // The name whole, over two lines, the figures on the first.
    const auto sorok = Torzs(lapok[0]);
    const auto it =
        std::find(sorok.begin(), sorok.end(), "500 | Munkaszüneti napi | összesen : | 300,5 | 0 | 0");
    ASSERT_NE(it, sorok.end()) << common::Join(sorok, "\n");
    ASSERT_NE(it + 1, sorok.end());
    EXPECT_EQ(*(it + 1), "bérpótlék 100%");
    EXPECT_TRUE(documentstest::Ment(lapok, PELONAR_SUMMARIES_SHOTS, "jogcimossz_hosszu"));
}

TEST_F(JogcimOssz, AJobNumberRangeWithABlankEndAdmitsTheItemsWithoutOne) {
    auto w = Nyit<TList_JogcimOsszForm>();
    Marcius(*w);
    w->MaskEdit7->SetValue("100");
    w->MaskEdit8->SetValue("100");
    struct Eset {
        const char* tol;
        const char* ig;
        const char* vart;
    };
    for (const Eset& e : std::vector<Eset>{
             // From 000150 up: Csonka (000200) and the two without a job number, not Zöld (000100).
             {"000150", "", "100 | Havi alapbér | összesen : | 400000 | 63 | 504,5"},
             {"000100", "", "100 | Havi alapbér | összesen : | 700000 | 84 | 672,5"},
             // Both ends: Zöld and Csonka only.
             {"000100", "000200", "100 | Havi alapbér | összesen : | 500000 | 42 | 336"},
             {"000150", "000200", "100 | Havi alapbér | összesen : | 200000 | 21 | 168"}}) {
        w->MaskEdit9->SetValue(e.tol);
        w->MaskEdit10->SetValue(e.ig);
        EXPECT_EQ(Osszesenek(Futtat(w->BitBtn1)), std::vector<std::string>{e.vart}) << e.tol << "-" << e.ig;
    }
}

TEST_F(JogcimOssz, TheWorkplaceIsTheItemsOwnAndTheRunDateAnOption) {
    auto w = Nyit<TList_JogcimOsszForm>();
    Marcius(*w);
    // Zöld Zoltán is registered at workplace 1, but his base wage was paid for workplace 2.
    w->MaskEdit1->SetValue("2");
    w->MaskEdit2->SetValue("2");
    QTest::mouseClick(w->CheckBoxListaDatum, Qt::LeftButton);
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    const auto sorok = summariestest::Sorok(lapok[0]);
    EXPECT_EQ(sorok.at(1), "Felhasználó : | Kovács Anna"); // no "Dátum :", no date
    EXPECT_FALSE(lapok[0].HasText("Dátum :"));
    EXPECT_EQ(Osszesenek(lapok),
              (std::vector<std::string>{"100 | Havi alapbér | összesen : | 500000 | 42 | 336",
                                        "750 | Kifizetendő | összesen : | 37865 | 0 | 0"}));
}

} // namespace
