// The contribution totals as a clerk runs them: the window as it opens, the groups by employment
// quality with and without the employee lines, the items' own workplace, rounding before totalling,
// an empty selection.
#include "../support/QtErtekKiiras.h"
#include "BevallasFixture.h"

#include "common/Szoveg.h"
#include "summaries/windows/List_JarulOssz.h"

#include "../documents/Lapok.h"

#include <QCheckBox>

using summaries::TList_JarulOsszForm;
using summariestest::Dg;
using summariestest::Sorok;

namespace {

class JarulOsszAblak : public summariestest::BevallasTest {
  protected:
    void SetUp() override {
        BevallasTest::SetUp();
        Dolgozo({"10000000001", "Alap Aladár"});
        Dolgozo({"10000000002", "Fél Ferenc"});
        Dolgozo({.kod = "10000000003", .nev = "Megbízott Marcell", .alkmin = "3"});
        Dolgozo({.kod = "10000000004", .nev = "Üres Ödön", .alkmin = ""});
        Dolgozo({"10000000005", "Telepi Tamás"});
        Tarol({
            {"10000000001", 3, "2015-03-10", "320", 30000},
            {"10000000001", 3, "2015-03-10", "330", 27000.5, 100000.4},
            {"10000000001", 3, "2015-03-10", "328A", 5000},
            {"10000000001", 3, "2015-03-10", "328L", 5000},
            {.dg = "10000000001",
             .honap = 3,
             .datum = "2015-03-10",
             .jc = "306",
             .osszeg = 7000,
             .jaralap = 100000,
             .mh = "2"},
            {"10000000001", 2, "2015-02-10", "320", 99999}, // another month
            {"10000000002", 3, "2015-03-10", "330", 0.5, 1.5},
            {"10000000003", 3, "2015-03-10", "320", 10000},
            {"10000000003", 3, "2015-03-10", "281B", 1000},
            {"10000000004", 3, "2015-03-10", "342", 7050},
            {.dg = "10000000005", .honap = 3, .datum = "2015-03-10", .jc = "320", .osszeg = 500, .mh = "2"},
        });
    }
    // The lines after the common header, the selection line and the column headings.
    static std::vector<std::string> Test(const std::vector<report::Page>& lapok) {
        if (lapok.size() != 1)
            return {"pages: " + std::to_string(lapok.size())};
        const auto s = Sorok(lapok[0]);
        return s.size() > 7 ? std::vector<std::string>(s.begin() + 7, s.end()) : std::vector<std::string>{};
    }
};

TEST_F(JarulOsszAblak, OpensOnTheLatestMonthWithTheWholeRanges) {
    auto w = Nyit<TList_JarulOsszForm>();
    EXPECT_EQ(w->windowTitle(), "Összesítő listák/Járulék összesítő");
    EXPECT_EQ(w->CurrencyEdit1->text(), "03");
    EXPECT_EQ(w->DateEdit1->Date(), QDate(2015, 3, 1));
    EXPECT_EQ(w->DateEdit2->Date(), QDate(2015, 3, 10));
    auto kod = [](const ui::MaskEdit* e) { return common::Trim(e->Value()); };
    EXPECT_EQ(kod(w->MaskEdit1), "1"); // the items' own workplaces
    EXPECT_EQ(kod(w->MaskEdit2), "2");
    EXPECT_EQ(kod(w->MaskEdit5), "10000000001");
    EXPECT_EQ(kod(w->MaskEdit6), "10000000005");
    EXPECT_FALSE(w->CheckBox1->isChecked());
    EXPECT_TRUE(w->CheckBoxListaDatum->isChecked());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->grab().save(QString(PELONAR_SUMMARIES_SHOTS) + "/jarulossz_ablak.png"));

    // Leaving the month changes nothing else; Enter runs down to "Tételes" and on to the run button.
    w->CurrencyEdit1->setFocus();
    w->CurrencyEdit1->selectAll();
    QTest::keyClicks(w->CurrencyEdit1, "2");
    QTest::keyClick(w->CurrencyEdit1, Qt::Key_Return);
    EXPECT_EQ(w->DateEdit1->Date(), QDate(2015, 3, 1));
    EXPECT_EQ(w->DateEdit2->Date(), QDate(2015, 3, 10));
    w->MaskEdit6->setFocus();
    QTest::keyClick(w->MaskEdit6, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->CheckBox1);
    QTest::keyClick(w->CheckBox1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->BitBtn1);

    // An unknown workplace is refused and stops the run.
    w->MaskEdit1->setFocus();
    w->MaskEdit1->SetValue("9");
    w->MaskEdit2->setFocus();
    EXPECT_EQ(Messages().back(), "A(z) \"Munkahely -tól\" mező: Ilyen munkahely nem létezik!");
    EXPECT_EQ(kod(w->MaskEdit1), "9");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
}

TEST_F(JarulOsszAblak, GroupTotalsAreTheSameWithAndWithoutTheEmployeeLines) {
    auto w = Nyit<TList_JarulOsszForm>();
    // The columns: SZJA | NYJ | EBJ term | EBJ pénz | MPJ | SZHA | Kor.biz. | BKJ | EHO 14% | Szakkép. |
    // EÜ szolg. | SZHA kedv. | EFO. Bases above the amounts (none for SZJA, SZHA kedv., EFO).
    const std::string nullaAlap = "0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0";
    const std::vector<std::string> csoportok = {
        // The empty employment quality: Ödön.
        "Alkalmazási minőség :",
        nullaAlap,
        "Összesen : | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 7050 | 0 | 0",
        // "1": Aladár (his workplace-2 item counts too; 328A and 328L tie: L) and Ferenc, each
        // rounded first (0,5 → 1, base 1,5 → 2), and Tamás.
        "Alkalmazási minőség : | 1 | Teljes munkaidős munkaviszony",
        "0 | 100000 | 0 | 0 | 100002 | 0 | 0 | 0 | 0 | 0",
        "Összesen : | 30500 | 0 | 7000 | 0 | 0 | 27002 | 0 | 0 | 0 | 0 | 0 | -5000 | 0",
        "Alkalmazási minőség : | 3 | Megbízási jogviszony",
        nullaAlap,
        "Összesen : | 10000 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 1000",
        // The grand total.
        "0 | 100000 | 0 | 0 | 100002 | 0 | 0 | 0 | 0 | 0",
        "Összesen : | 40500 | 0 | 7000 | 0 | 0 | 27002 | 0 | 0 | 0 | 0 | 7050 | -5000 | 1000",
    };
    EXPECT_EQ(Test(Futtat(w->BitBtn1)), csoportok);

    QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
    const auto lapok = Futtat(w->BitBtn1);
    const auto tetelesen = Test(lapok);
    std::vector<std::string> osszesenek, csak;
    for (const std::string& s : tetelesen)
        if (s.rfind("Összesen", 0) == 0 || s.rfind("Alkalmazási", 0) == 0)
            osszesenek.push_back(s);
    for (const std::string& s : csoportok)
        if (s.rfind("Összesen", 0) == 0 || s.rfind("Alkalmazási", 0) == 0)
            csak.push_back(s);
    EXPECT_EQ(osszesenek, csak);
    const std::vector<std::string> aladar = {
        "0 | 100000 | 0 | 0 | 100000 | 0 | 0 | 0 | 0 | 0",
        "10000000001 | Alap Aladár | 30000 | 0 | 7000 | 0 | 0 | 27001 | 0 | "
        "0 | 0 | 0 | 0 | -5000 | 0"};
    const std::vector<std::string> ferenc = {
        "0 | 0 | 0 | 0 | 2 | 0 | 0 | 0 | 0 | 0",
        "10000000002 | Fél Ferenc | 0 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 | 0 "
        "| 0 | 0"};
    auto hol = std::find(tetelesen.begin(), tetelesen.end(), aladar[0]);
    ASSERT_NE(hol, tetelesen.end());
    EXPECT_EQ(std::vector<std::string>(hol, hol + 4),
              (std::vector<std::string>{aladar[0], aladar[1], ferenc[0], ferenc[1]}));
    EXPECT_NE(std::find(tetelesen.begin(), tetelesen.end(),
                        "10000000005 | Telepi Tamás | 500 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0"),
              tetelesen.end());
    EXPECT_TRUE(documentstest::Ment(lapok, PELONAR_SUMMARIES_SHOTS, "jarulossz_lap"));
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_FALSE(dm_->Query1.Active());
}

TEST_F(JarulOsszAblak, TheWorkplaceRangeListsEmployeesWhoseEveryItemThenCounts) {
    auto w = Nyit<TList_JarulOsszForm>();
    w->MaskEdit2->SetValue("1");
    const auto sorok = Test(Futtat(w->BitBtn1));
    // Tamás has items only on workplace 2 and is not listed; Aladár's workplace-2 item still counts.
    EXPECT_EQ(sorok.at(5), "Összesen : | 30000 | 0 | 7000 | 0 | 0 | 27002 | 0 | 0 | 0 | 0 | 0 | -5000 | 0");
}

TEST_F(JarulOsszAblak, AnEmptySelectionPrintsTheHeadingsAndZeroTotals) {
    auto w = Nyit<TList_JarulOsszForm>();
    w->CurrencyEdit1->setText("05");
    QTest::mouseClick(w->CheckBoxListaDatum, Qt::LeftButton);
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    const auto sorok = Sorok(lapok[0]);
    EXPECT_EQ(Test(lapok),
              (std::vector<std::string>{"0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0",
                                        "Összesen : | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0"}));
    EXPECT_EQ(std::count_if(sorok.begin(), sorok.end(),
                            [](const std::string& s) { return s.find("Dátum :") != std::string::npos; }),
              0);
    EXPECT_NE(std::find(sorok.begin(), sorok.end(),
                        "Hónap : | 05 | Munkahely : | 1 - 2 | Dolgozó : | "
                        "10000000001 - 10000000005"),
              sorok.end());
}

} // namespace
