// The employer part's window as the clerk uses it, over the sample company with employee headers
// filled by hand.
#include "../support/MintaCegAblak.h"
#include "KeziLapok.h"

#include "monthlydecl/windows/MABOSZosszesites.h"

#include <QComboBox>
#include <QProgressBar>
#include <QTest>

namespace {

using namespace testsupport::minta;
using keziLapok::Fej;
using V = engine::Value;

// Each test starts from the sample company plus the tables that keziLapok::BevallasTablak creates.
class MABOSZosszesitesTest : public testsupport::MintaCegTest {
  protected:
    void SetUp() override {
        MintaCegTest::SetUp();
        keziLapok::BevallasTablak(*db_);
    }
    // Tab moves focus out of the field, which is what triggers the month check.
    static void Kilep(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
};

TEST_F(MABOSZosszesitesTest, OpensOnTheLatestPayrollMonthAndChecksTheMonth) {
    auto w = Nyit<monthlydecl::TMABOSZosszesitesForm>();
    EXPECT_EQ(w->windowTitle(), "Havi adó/Havi adóbevallás összesített adatok összesítés");
    // The window opens on month 3 and kind E, and the kind list holds 21 entries.
    EXPECT_EQ(w->MaskEdit1->text().trimmed(), "3");
    EXPECT_EQ(w->ComboBox1->currentText(), "E");
    EXPECT_EQ(w->ComboBox1->count(), 21);
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->grab().save(QStringLiteral(PELONAR_MONTHLYDECL_SHOTS "/MABOSZosszesites.png")));

    w->MaskEdit1->setFocus();
    // Month 13 is refused when the field is left, and focus stays there. An empty month disables
    // the run button.
    w->MaskEdit1->SetValue("13");
    Kilep(w->MaskEdit1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Ilyen hónap nem létezik!"});
    EXPECT_TRUE(w->MaskEdit1->hasFocus());
    w->MaskEdit1->SetValue("");
    EXPECT_FALSE(w->BitBtn1->isEnabled());

    // Enter moves from the month to the kind, and from the kind to the run.
    w->MaskEdit1->SetValue("05");
    // Enter leaves the month and turns "05" into 5.
    QTest::keyClick(w->MaskEdit1, Qt::Key_Return);
    EXPECT_EQ(w->MaskEdit1->text().trimmed(), "5");
    EXPECT_TRUE(w->ComboBox1->hasFocus());
    QTest::keyClick(w->ComboBox1, Qt::Key_Return);
    EXPECT_TRUE(w->BitBtn1->hasFocus());
}

// "05" is month 5: its earlier employer part is replaced; a month without employee headers has
// nothing to total.
TEST_F(MABOSZosszesitesTest, TotalsTheMonthChosen) {
    // A May employee header with one MAB04 row is seeded. Employer rows for month 5 are seeded
    // with BEVSZAM 9 and S70C 1, so the run's replacement can be seen.
    const Fej maj{kGabor, "8111111111", 5, "E", "2015-05-01", "2015-05-31"};
    keziLapok::Fejlec(*db_, maj);
    keziLapok::Lap(*db_, "MAB04", maj, {{"S401B", V(300000)}});
    keziLapok::Insert(*db_, keziLapok::T("MABOSZ"), {{"HONAP", V(5)}, {"JELLEG", V("E")}, {"BEVSZAM", V(9)}});
    keziLapok::Insert(*db_, keziLapok::T("MABOSZ02"), {{"HONAP", V(5)}, {"JELLEG", V("E")}, {"S70C", V(1)}});

    auto w = Nyit<monthlydecl::TMABOSZosszesitesForm>();
    w->MaskEdit1->setFocus();
    w->MaskEdit1->SetValue("05");
    Kilep(w->MaskEdit1);
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(Messages(), std::vector<std::string>{"Az összesítés befejeződött!"});
    EXPECT_EQ(dialogs_->shown.back().request.caption, "Üzenetkezelő");
    // After the run, BEVSZAM reads 1 and S70C reads 300000, and MABOSZ02 keeps a single row.
    EXPECT_EQ(SqlSzam("SELECT BEVSZAM FROM MABOSZ_001 WHERE HONAP = 5 AND JELLEG = 'E'"), 1);
    EXPECT_EQ(SqlSzam("SELECT S70C FROM MABOSZ02_001 WHERE HONAP = 5"), 300000);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM MABOSZ02_001"), 1);
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_EQ(w->ProgressBar2->value(), 0);
    EXPECT_TRUE(w->BitBtn1->isEnabled());

    // Kind H1 has no employee header, so the run reports nothing to total and the employer header
    // count stays at 1.
    w->ComboBox1->setCurrentText("H1");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Messages().back(), "Nincs összesíthető adat!");
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM MABOSZ_001"), 1);
}

// A run that fails shows why, and the employer part stays as it was.
TEST_F(MABOSZosszesitesTest, AFailureIsShownAndChangesNothing) {
    // The seeded rows make the run fail.
    const Fej maj{kGabor, "8111111111", 3, "E"};
    keziLapok::Fejlec(*db_, maj);
    keziLapok::Lap(*db_, "MAB04", maj, {{"S401B", V(2000000000)}});
    keziLapok::Lap(*db_, "MAB06", maj, {{"S478A", V(2000000000)}});
    keziLapok::Insert(*db_, keziLapok::T("MABOSZ"), {{"HONAP", V(3)}, {"JELLEG", V("E")}, {"BEVSZAM", V(9)}});
    auto w = Nyit<monthlydecl::TMABOSZosszesitesForm>();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 1u);
    // Exactly one message is shown. rfind at position 0 checks that it starts with the error
    // prefix, and the seeded BEVSZAM 9 is kept.
    EXPECT_EQ(Messages()[0].rfind("HIBA történt az összesítéskor! \r", 0), 0u) << Messages()[0];
    EXPECT_EQ(SqlSzam("SELECT BEVSZAM FROM MABOSZ_001"), 9);
    EXPECT_TRUE(w->BitBtn1->isEnabled());
}

} // namespace
