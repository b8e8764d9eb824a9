// The wage card window with its two reports, driven as a clerk drives it.
#include "BerkartonFixture.h"
#include "Lapok.h"

#include "../support/FormsFixture.h"

#include "common/Szoveg.h"
#include "data/MunkaTabla.h"
#include "documents/windows/List_Berkarton.h"

#include <QProgressBar>

using documents::TList_BerkartonForm;
using BerkartonAblakTest = documentstest::BerkartonAlap<testsupport::FormsTest>;
using documentstest::Sorok;

namespace {

const std::string kMappa = PELONAR_DOCUMENTS_SHOTS;

class BerkartonAblak : public BerkartonAblakTest {
  protected:
    void SetUp() override {
        BerkartonAblakTest::SetUp();
        CapturePreviews();
    }
    std::unique_ptr<TList_BerkartonForm> Nyit() {
        auto w = std::make_unique<TList_BerkartonForm>();
        testsupport::ShowActive(*w);
        return w;
    }
    std::vector<report::Page> Kattint(QAbstractButton* gomb) {
        const size_t elotte = previews.size();
        QTest::mouseClick(gomb, Qt::LeftButton);
        EXPECT_EQ(previews.size(), elotte + 1) << LastMessage();
        return previews.size() > elotte ? previews.back() : std::vector<report::Page>{};
    }
};

TEST_F(BerkartonAblak, OpensOnTheStoredRangesAndRunsBothListsOnlyWhenEveryFieldIsFilled) {
    auto w = Nyit();
    EXPECT_EQ(w->windowTitle(), "Eseti listák/Bérkarton");
    EXPECT_EQ(w->BitBtn1->text(), "Bérkarton");
    EXPECT_EQ(w->BitBtn3->text(), "Távollétek");
    EXPECT_EQ(common::Trim(w->MaskEdit1->Value()), "1");
    EXPECT_EQ(common::Trim(w->MaskEdit2->Value()), "3");
    EXPECT_EQ(common::Trim(w->MaskEdit5->Value()), "10000000001");
    EXPECT_EQ(common::Trim(w->MaskEdit6->Value()), "20000000001");
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled());
    // Both bars across the bottom, one under the other.
    EXPECT_EQ(w->ProgressBar2->y(), w->ProgressBar1->y() + w->ProgressBar1->height());
    EXPECT_EQ(w->ProgressBar2->geometry().bottom(), w->height() - 1);
    EXPECT_TRUE(w->grab().save(QString::fromStdString(kMappa) + "/berkarton_ablak.png"));

    w->MaskEdit6->setFocus();
    w->MaskEdit6->SetValue({});
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_FALSE(w->BitBtn3->isEnabled());
    w->MaskEdit6->SetValue("10000000002");
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled());
    // Enter in the last field goes to the first run button.
    QTest::keyClick(w->MaskEdit6, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->BitBtn1);
}

TEST_F(BerkartonAblak, TheWageCardPrintsEachEmployeeOnAPageOfItsOwn) {
    auto w = Nyit();
    const auto lapok = Kattint(w->BitBtn1);
    // Tóth Gábor has no item on the wage card: no page.
    ASSERT_EQ(lapok.size(), 3u);
    const std::vector<std::string> elso = Sorok(lapok[0]);
    const std::vector<std::string> vart = {
        "Pelonar bérszámfejtés 2015 | Pelonar fejlesztők | Lapszám : | 1",
        "Felhasználó : | Kovács Anna | Dátum : | 2015.03.31",
        "Minta Kft.",
        "Bérkarton",
        "10000000001 | Dr. Kiss Ilona | Belépés : | 2010.05.01",
        "Alapbér : | 250000 | Kilépés :",
        "Munkahely : | 1 | Központ | Fogyatékos: | N",
        "Január | Február | Március | Április | Május | Június | Július | Auguszt. | Szept. | Október | "
        "November | December | Összesen",
        "____",
        // Amounts, and the days and hours under them.
        "100 | Havi alapbér | 0 | 0 | 320000 | 150000 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 470000",
        "0 | 0 | 0 | 0 | 23 | 176 | 10 | 6 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | "
        "33 | 182",
        "110 | Szabadság | 0 | 0 | 30000 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 30000",
        "0 | 0 | 0 | 0 | 3 | 24 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 3 "
        "| 24",
        // Without days or hours: one line.
        "328A | Kedvezmény 328A | 0 | 0 | 10000 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 10000",
        "Érv | kedv | 0 | 0 | 10000 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 10000",
    };
    EXPECT_EQ(elso, vart);
    // The employee no longer in the register: the payroll's name, nothing of the register.
    const std::vector<std::string> harmadik = Sorok(lapok[2]);
    ASSERT_GE(harmadik.size(), 7u);
    EXPECT_EQ(harmadik[4], "20000000001 | Régi Rezső | Belépés :");
    EXPECT_EQ(harmadik[6], "Munkahely : | Fogyatékos:");
    EXPECT_EQ(harmadik.back(), "Érv | kedv | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0");
    EXPECT_TRUE(lapok[1].HasText("Nagy Péter"));
    EXPECT_TRUE(lapok[1].HasText("15000"));
    EXPECT_TRUE(documentstest::Ment(lapok, kMappa, "berkarton"));

    // Nothing of the run is left, and the window can run again.
    EXPECT_FALSE(dm_->Table1.Active());
    EXPECT_TRUE(dm_->Table1.TableName().empty());
    EXPECT_FALSE(db_->TableExists(data::MunkaTabla::NevOf(documents::kBerkartonTabla)));
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled());
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_EQ(w->ProgressBar2->value(), 0);
    EXPECT_EQ(Kattint(w->BitBtn1).size(), 3u);
}

TEST_F(BerkartonAblak, LongNamesAndEightDigitAmountsStayInsideTheirCells) {
    Jc("196", "Munkaszüneti napi bérpótlék 100%", "1", "I");
    for (int honap = 1; honap <= 12; ++honap)
        Sf({.dg = "10000000003", .honap = honap, .jc = "196", .osszeg = 12345678, .nap = 31, .ora = 248});
    auto w = Nyit();
    const auto lapok = Kattint(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 4u);
    // Tóth Gábor's card: every amount of the year in eight digits, the total in nine.
    const report::Page& toth = lapok[2];
    ASSERT_TRUE(toth.HasText("148148136"));
    for (const report::Page& p : lapok)
        EXPECT_EQ(documentstest::Utkozesek(p), std::vector<std::string>{}) << p.number;
    EXPECT_TRUE(documentstest::Ment({toth}, kMappa, "berkarton_szeles"));
}

TEST_F(BerkartonAblak, AFillingErrorIsShownAndNothingIsPrinted) {
    Sf({.dg = "10000000001", .honap = 5, .jc = "100", .osszeg = 3e9});
    auto w = Nyit();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(previews.empty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("HIBA történt a lista táblájának feltöltésekor! \n", 0), 0u)
        << Messages()[0];
    EXPECT_FALSE(db_->TableExists(data::MunkaTabla::NevOf(documents::kBerkartonTabla)));
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled());
}

TEST_F(BerkartonAblak, TheAbsencesListPrintsTheLeaveOfEachEmployeeOnAPageOfItsOwn) {
    auto w = Nyit();
    const auto lapok = Kattint(w->BitBtn3);
    ASSERT_EQ(lapok.size(), 2u);
    const std::vector<std::string> vart = {
        "Pelonar bérszámfejtés 2015 | Pelonar fejlesztők | Lapszám : | 2",
        "Felhasználó : | Kovács Anna | Dátum : | 2015.03.31",
        "Minta Kft.",
        "Távollétek",
        // The name without the title.
        "10000000002 | Nagy Péter | Belépés : | 2015.02.01",
        "Alapbér : | 180000 | Kilépés : | 2015.11.30",
        "Munkahely : | 2 | Telephely | Fogyatékos: | I",
        "Jogcím | Nap | Tól | - | Ig",
        "____",
        "120 | Betegszabadság | 3 | 2015.01.10 | - | 2015.01.12",
        "190 | Gyermekgondozási díj | 28 | 2015.02.01 | - | 2015.02.28",
    };
    EXPECT_EQ(Sorok(lapok[1]), vart);
    EXPECT_TRUE(lapok[0].HasText("Kiss Ilona"));
    EXPECT_FALSE(lapok[0].HasText("Dr. Kiss Ilona"));
    EXPECT_TRUE(lapok[0].HasText("2015.03.16"));
    EXPECT_TRUE(documentstest::Ment(lapok, kMappa, "tavollet"));
    EXPECT_FALSE(dm_->Query1.Active());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled());
}

} // namespace
