// The totalling window as a clerk uses it over the sample company: the defaults from the payroll,
// the month and employee checks, the run with its notices, and the placement refresh by button and by
// itself.
#include "monthlydecl/windows/MABosszesites.h"

#include "../support/MintaCegAblak.h"
#include "MabOsszesitesFixture.h"

#include "common/Szoveg.h"
#include "engine/Database.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace monthlydecl;
using namespace testsupport::minta;

namespace {

class MABosszesitesTest : public testsupport::MintaCegTest {
  protected:
    void SetUp() override {
        MintaCegTest::SetUp();
        // The return's tables, as the company switch makes them from their templates.
        for (const char* t : {"MAB00", "MAB04", "MAB05", "MAB06", "MAB07", "MAB08", "MAB09", "MAB09a",
                              "MAB10", "MAB11", "MAB12", "MAB13"}) {
            db_->CopyTable(t, std::string(t) + "_001");
            dm_->FindTable(std::string("Table") + t)->SetTableName(std::string(t) + "_001");
        }
    }
    std::vector<std::string> Lista(const TMABosszesitesForm& w) {
        std::vector<std::string> v;
        for (int i = 0; i < w.ListBox1->count(); ++i)
            v.push_back(w.ListBox1->item(i)->text().toStdString());
        return v;
    }
    int Fejek() {
        engine::Statement st(*db_, "SELECT COUNT(*) FROM MAB00_001");
        st.Step();
        return static_cast<int>(st.ColumnInt(0));
    }
};

TEST_F(MABosszesitesTest, OpensOnTheLatestMonthAndTheWholeRangeWithTheNoticeLines) {
    auto w = Nyit<TMABosszesitesForm>();
    EXPECT_EQ(w->windowTitle().toStdString(), "Havi adó/Havi adóbevallás összesítés");
    EXPECT_EQ(common::Trim(w->MaskEdit1->Value()), "3");
    EXPECT_EQ(w->MaskEdit5->Value(), kGabor);
    EXPECT_EQ(w->MaskEdit6->Value(), kPal);
    EXPECT_EQ(w->Label9->text().toStdString(), "Gyermekes Gábor");
    EXPECT_EQ(w->Label10->text().toStdString(), "Pénztártag Pál");
    EXPECT_EQ(w->ComboBox1->currentText().toStdString(), "E");
    EXPECT_EQ(w->ComboBox1->count(), 21);
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_EQ(Lista(*w),
              (std::vector<std::string>{
                  "Figyelem!", "Az összesítés adószámra történik.",
                  "Azonos adószámon nyilvántartott dolgozó esetén az összesítés a kisebb törzsszámon "
                  "összevontan fog megjelenni."}));
    EXPECT_TRUE(Messages().empty()) << "the sample company's placement needs no refresh";
    w->grab().save(QStringLiteral("MABosszesites.png"));
}

TEST_F(MABosszesitesTest, AMonthIsWrittenWithoutItsLeadingZeroAndAWrongOneIsRefused) {
    auto w = Nyit<TMABosszesitesForm>();
    struct Eset {
        const char* beirt;
        const char* marad;
        bool uzenet;
    };
    for (const Eset& e : {Eset{"05", "5", false}, Eset{"13", "13", true}, Eset{"0", "0", true}}) {
        w->MaskEdit1->setFocus();
        w->MaskEdit1->SetValue("");
        w->MaskEdit1->setCursorPosition(0);
        testsupport::Keys(w->MaskEdit1, e.beirt);
        const size_t elotte = Messages().size();
        QTest::keyClick(w->MaskEdit1, Qt::Key_Tab);
        EXPECT_EQ(common::Trim(w->MaskEdit1->Value()), e.marad) << e.beirt;
        EXPECT_EQ(Messages().size(), elotte + (e.uzenet ? 1 : 0)) << e.beirt;
        if (e.uzenet) {
            EXPECT_EQ(LastMessage(), "Ilyen hónap nem létezik!");
        }
    }
}

TEST_F(MABosszesitesTest, EnterMovesThroughTheFieldsToTheRunButton) {
    auto w = Nyit<TMABosszesitesForm>();
    w->MaskEdit1->setFocus();
    for (QWidget* kovetkezo : std::initializer_list<QWidget*>{w->MaskEdit5, w->MaskEdit6, w->ComboBox1}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), kovetkezo) << kovetkezo->objectName().toStdString();
    }
    QTest::keyClick(w->ComboBox1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->BitBtn1);
    EXPECT_TRUE(Messages().empty()) << "Enter starts nothing";
}

// An unknown number at either end of the range stays for mending, told once and naming its field;
// the summary waits for it (its button says why, the run refuses), and runs once it is mended.
TEST_F(MABosszesitesTest, AnUnknownRegisterNumberStaysAndTheSummaryWaitsUntilItIsMended) {
    auto w = Nyit<TMABosszesitesForm>();
    for (auto [e, hiba] :
         {std::pair{w->MaskEdit5, "A(z) \"Dolgozó -tól\" mező: Ilyen törzsszám nem létezik!"},
          std::pair{w->MaskEdit6, "A(z) \"Dolgozó -ig\" mező: Ilyen törzsszám nem létezik!"}}) {
        const std::string elotte = e->Value();
        const size_t volt = Messages().size();
        e->setFocus();
        e->SetValue("19999999999");
        QTest::keyClick(e, Qt::Key_Tab);
        ASSERT_EQ(Messages().size(), volt + 1);
        EXPECT_EQ(LastMessage(), hiba);
        EXPECT_EQ(e->Value(), "19999999999");
        EXPECT_EQ(QApplication::focusWidget(), e);
        EXPECT_FALSE(w->BitBtn1->isEnabled());
        EXPECT_EQ(w->BitBtn1->toolTip().toStdString(), hiba);
        QCoreApplication::processEvents();
        w->BitBtn1Click();
        ASSERT_EQ(Messages().size(), volt + 2);
        EXPECT_EQ(LastMessage(), hiba) << "the run refuses, nothing summed";
        e->SetValue(elotte);
        EXPECT_TRUE(w->BitBtn1->isEnabled());
    }
    // F2 mends it as well.
    w->MaskEdit5->SetValue("19999999999");
    pickAnswer = kHugo;
    w->MaskEdit5->setFocus();
    QTest::keyClick(w->MaskEdit5, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(w->MaskEdit5->Value(), kHugo);
    EXPECT_EQ(w->Label9->text().toStdString(), "Hozott Hugó");
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Az összesítés befejeződött!");
}

TEST_F(MABosszesitesTest, TheRunBuildsTheMonthAndListsTheEmployeesLeftOut) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_JSORSZADATSZ = NULL WHERE DG_TORZSSZAM = ?", {engine::Value(kReka)});
    auto w = Nyit<TMABosszesitesForm>();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Az összesítés befejeződött!");
    // The employee left out, then Emese's items no cell took and the word that the return is
    // incomplete, then the closing line that counts the employee left out; all wrap inside the window.
    std::vector<std::string> vart{"A \"10000000005\" törzsszámú dolgozó \"Adatsz. Alk. min. - Jogv. "
                                  "sorsz.\" mezője nincs kitöltve, ezért a dolgozó adóbevallása nem "
                                  "készíthető el!"};
    const std::vector<std::string> emese = mabtest::EmeseEkhoSorai();
    vart.insert(vart.end(), emese.begin(), emese.end());
    vart.push_back("1 dolgozó kimaradt: az \"Adatsz. Alk. min. - Jogv. sorsz.\" mező üres (1 dolgozó).");
    EXPECT_EQ(Lista(*w), vart);
    EXPECT_TRUE(w->ListBox1->wordWrap());
    EXPECT_EQ(Fejek(), 13);
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled());
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_EQ(w->ProgressBar2->value(), 0);
}

TEST_F(MABosszesitesTest, AFailedRunSaysWhatFailedAndLeavesTheReturnAsItWas) {
    auto w = Nyit<TMABosszesitesForm>();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(Fejek(), 14);
    db_->Exec("UPDATE Szamfejt_001 SET SF_OSSZEG = 3000000000 WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = 3 AND "
              "SF_JCKOD = '100'",
              {engine::Value(kPal)});
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    const std::string uzenet = LastMessage();
    EXPECT_EQ(uzenet.rfind("HIBA történt az összesítéskor! ", 0), 0u) << uzenet;
    EXPECT_NE(uzenet.find("S360D"), std::string::npos) << uzenet;
    EXPECT_EQ(Fejek(), 14);
}

// April has no payroll in the sample company: a run typed for it says so, and March's return, built
// before, stays as it was. A range that holds no employee of a calculated month says the same.
TEST_F(MABosszesitesTest, ARunBeforeTheMonthsPayrollSaysTheMonthHasNone) {
    auto w = Nyit<TMABosszesitesForm>();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(Fejek(), 14);
    struct Eset {
        const char* honap;
        const char* tol;
        const char* ig;
    };
    for (const Eset& e : {Eset{"4", kGabor, kPal}, Eset{"3", "99999999990", "99999999999"}}) {
        w->MaskEdit1->SetValue(e.honap);
        w->MaskEdit5->SetValue(e.tol);
        w->MaskEdit6->SetValue(e.ig);
        dialogs_->shown.clear();
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        ASSERT_EQ(dialogs_->shown.size(), 1u) << e.honap;
        EXPECT_EQ(LastMessage(), std::string("Nincs összesíthető adat!\rA(z) ") + e.honap +
                                     ". hónapnak nincs számfejtése a megadott törzsszám-tartományban (" +
                                     e.tol + " - " + e.ig + "): előbb a hónap számfejtését kell elvégezni.");
        EXPECT_EQ(dialogs_->shown.back().request.icon, common::MsgIcon::Information);
        EXPECT_EQ(Fejek(), 14) << "March's return stays";
        EXPECT_TRUE(w->BitBtn1->isEnabled());
        EXPECT_EQ(w->ProgressBar2->value(), 0);
    }
}

TEST_F(MABosszesitesTest, ACompanyWithoutThePlacementIsRefreshedWhenTheWindowOpensAndByTheButton) {
    db_->Exec(
        "UPDATE Jogcim_001 SET JC_HAVIBEVSOR = NULL, JC_HAVIBEVOSZL = NULL WHERE JC_KOD IN ('313A', '100')");
    db_->Exec("UPDATE JC2015 SET JC_HAVIBEVSOR = 999 WHERE JC_KOD = '101'");
    auto w = Nyit<TMABosszesitesForm>();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(LastMessage(), "A(z) 101 számú jogcímhez nem rendelhető a(z) S999D számú feltöltőkód.\n"
                             "A jogcímek aktualizálása megtörtént");
    EXPECT_EQ(dialogs_->shown.back().request.caption, "Üzenet");
    engine::Statement st(*db_, "SELECT JC_HAVIBEVSOR || JC_HAVIBEVOSZL FROM Jogcim_001 WHERE JC_KOD = '100'");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Column(0).AsString(), "360D");
    EXPECT_EQ(w->BitBtn3->text().toStdString(), "Jogcímek aktualizálása");

    // The button runs it again: nothing left to change, the refused code told once more, in one box.
    QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1], Messages()[0]);
    EXPECT_TRUE(w->BitBtn3->isEnabled());
}

} // namespace
