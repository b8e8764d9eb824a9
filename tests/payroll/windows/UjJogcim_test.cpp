// The pay item entry dialog driven with the keyboard: a code taken with Enter or F2, the fields left
// one after the other, "OK" and "Mégsem", the period dates' closing rule.
#include "SzamfejtAblakFixture.h"

#include "../../support/ValodiUzenetek.h"

#include "common/Datum.h"
#include "common/FileKezelesUnit.h"
#include "common/MezoSzabaly.h"
#include "common/SzamMezo.h"
#include "common/Szoveg.h"
#include "data/tables/Tables.h"
#include "payroll/Szamf.h"
#include "payroll/Tetelfelvitel.h"
#include "payroll/windows/UjJogcim.h"

#include <QLabel>
#include <QTest>
#include <QToolTip>

using payroll::TUjJogcimForm;

namespace {

constexpr const char* kHavibe = "10000000002"; // monthly wage 300 000

class UjJogcimTest : public payrolltest::SzamfejtAblakTest {
  protected:
    void SetUp() override {
        SzamfejtAblakTest::SetUp();
        dm_->TableJogcim.Open();
        dm_->TableMhely.Open();
    }
    // The dialog over an employee's March payment, shown as the payroll window shows it.
    std::unique_ptr<TUjJogcimForm> Nyit(int mode = 0, const payroll::Tetel* t = nullptr) {
        k_.emplace(K(kHavibe, 3, "2015.04.10"));
        auto f = std::make_unique<TUjJogcimForm>(*k_, l_);
        f->UjJogcimBeallit(mode, t);
        testsupport::ShowActive(*f);
        return f;
    }
    // Leaves the focused field with Enter (to the next one).
    static void Enter() { QTest::keyClick(Fokusz(), Qt::Key_Return); }
    // On with Enter to the bank account, the last field, and from there to "OK", which Enter takes.
    static void EnterAzOkig(TUjJogcimForm& f) {
        while (Fokusz() != f.DBEdit12)
            Enter();
        Enter();
        ASSERT_EQ(Fokusz(), f.BitBtn1);
        Enter();
    }
    static void Gepel(const QString& s) {
        QWidget* w = Fokusz();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, s);
    }
    std::optional<payroll::Kornyezet> k_;
    payroll::TetelLista l_;
};

TEST_F(UjJogcimTest, ACodeTakenWithEnterFillsTheItemAndTheAmountGivesItsBases) {
    JogcimMezo("130", "JC_SZAZ", "50"); // formula "08" at 50 %
    auto f = Nyit();
    EXPECT_EQ(f->windowTitle(), "Új jogcím");
    EXPECT_EQ(Fokusz(), f->MaskEdit1);
    EXPECT_FALSE(f->BitBtn1->isEnabled()) << "no code, no OK";
    EXPECT_FALSE(f->DBEdit2->isEnabled());
    EXPECT_TRUE(f->DBEdit1->isEnabled()) << "only the EHO deduction before the code";

    QTest::keyClicks(f->MaskEdit1, "130");
    EXPECT_TRUE(f->BitBtn1->isEnabled());
    Enter();
    EXPECT_EQ(f->Label13->text(), "Bérpótlék");
    EXPECT_FALSE(f->MaskEdit1->isEnabled());
    // Enter goes on in the order the window shows its fields: the amount, then the days.
    EXPECT_EQ(Fokusz(), f->DBEdit2) << "on to the amount";
    EXPECT_EQ(f->DBEdit8->text().trimmed(), "1") << "the employee's workplace";
    Enter();
    EXPECT_EQ(Fokusz(), f->DBEdit3) << "then the days";
    QTest::keyClick(Fokusz(), Qt::Key_Backtab); // back to the amount
    ASSERT_EQ(Fokusz(), f->DBEdit2);
    Gepel("10001");
    Enter(); // leaving the amount: both bases R(5 000.5)
    EXPECT_EQ(f->DBEdit11->Value(), 5001);
    EXPECT_EQ(f->DBEdit13->Value(), 5001);

    EnterAzOkig(*f);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(f->tetel().SF_JCKOD, "130");
    EXPECT_EQ(f->tetel().SF_OSSZEG, 10001);
    EXPECT_EQ(f->tetel().SF_ADOALAP, 5001);
    EXPECT_EQ(f->tetel().SF_JARALAP, 5001);
    EXPECT_TRUE(l_.Ures()) << "the list is the payroll window's to change";
    EXPECT_TRUE(Uzenetek().empty()) << Uzenetek().front();
}

// A code's letter is taken in the shipped codes' case: "102f" typed is the shipped 102F, found and
// taken without a word.
TEST_F(UjJogcimTest, ACodesLetterIsTakenInTheShippedCodesCase) {
    auto f = Nyit();
    QTest::keyClicks(f->MaskEdit1, "102f");
    EXPECT_EQ(f->MaskEdit1->Value(), "102F");
    Enter();
    EXPECT_EQ(f->Label13->text(), "Fizetett ünnep távolléti díja");
    EXPECT_FALSE(f->MaskEdit1->isEnabled()) << "the code is taken";
    EXPECT_TRUE(Uzenetek().empty()) << Uzenetek().front();
}

TEST_F(UjJogcimTest, AnUnknownCodeIsKeptForMendingAndF2PicksOne) {
    auto f = Nyit();
    QTest::keyClicks(f->MaskEdit1, "999");
    Enter();
    EXPECT_EQ(LastMessage(), "Ez a kód nem létezik!");
    EXPECT_EQ(f->MaskEdit1->Value(), "999 ") << "the typed code stays for mending";
    EXPECT_TRUE(f->MaskEdit1->hasSelectedText());
    EXPECT_TRUE(f->MaskEdit1->isEnabled());
    EXPECT_EQ(Fokusz(), f->MaskEdit1);
    EXPECT_FALSE(f->DBEdit2->isEnabled()) << "no item without a code";

    pickAnswer = "120";
    QTest::keyClick(f->MaskEdit1, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].mezo, &forms::kJogcim);
    EXPECT_EQ(f->Label13->text(), "Prémium");
    Enter();
    EXPECT_EQ(f->tetel().SF_JCKOD, "120");
    EXPECT_EQ(Fokusz(), f->DBEdit2) << "a bonus's amount goes into the amount";

    // The workplace: an unknown one is refused and kept for mending, F2 picks one and names it.
    f->DBEdit8->setFocus();
    Gepel("7");
    Enter();
    EXPECT_EQ(LastMessage(), "Ez a kód nem létezik!");
    EXPECT_EQ(Fokusz(), f->DBEdit8);
    EXPECT_EQ(common::Trim(f->DBEdit8->Value()), "7");
    pickAnswer = "2";
    QTest::keyClick(f->DBEdit8, Qt::Key_F2);
    EXPECT_EQ(picks.back().mezo, &forms::kMunkahely);
    EXPECT_EQ(f->Label14->text(), "Telephely");
}

TEST_F(UjJogcimTest, PeriodDatesOutOfOrderKeepTheDialogOpenButMegsemAlwaysCloses) {
    auto f = Nyit();
    QTest::keyClicks(f->MaskEdit1, "120");
    Enter();
    f->DBDateEdit1->setFocus();
    Gepel("20150310");
    Enter();
    Gepel("20150301");
    Enter();
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_EQ(LastMessage(), "A 'Tól' mezőnek kisebbnek kel lennie mint az 'Ig' mezőnek!");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Fokusz(), f->DBDateEdit1);

    // Only the start: refused the same way.
    f->DBDateEdit2->ClearDate();
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_EQ(Uzenetek().size(), 2u);
    EXPECT_TRUE(f->isVisible());

    QTest::keyClick(Fokusz(), Qt::Key_Escape); // "Mégsem", whatever the dates say
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(Uzenetek().size(), 2u);
}

// More days than the month has are refused in words when the days are left and at "OK" (March: 31),
// and leave ("111") of more days than March's 22 workdays; the most allowed is taken.
TEST_F(UjJogcimTest, MoreDaysThanTheMonthHasAreRefused) {
    struct Eset {
        const char* kod;
        const char* tul;
        const char* legtobb;
        const char* uzenet;
    };
    const Eset esetek[] = {
        {"110", "32", "31",
         "A(z) 110 jogcím napjai (32): a napok száma nem lehet több, mint a hónap napjainak száma (31)!"},
        {"111", "23", "22",
         "A(z) 111 jogcím napjai (23) több munkanapot tesznek ki, mint ahány munkanapon a dolgozó a hónapban "
         "munkaviszonyban áll (22)!"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kod);
        auto f = Nyit();
        QTest::keyClicks(f->MaskEdit1, e.kod);
        Enter();
        f->DBEdit3->setFocus();
        Gepel(e.tul);
        UzenetekTorlese();
        Enter();
        EXPECT_EQ(Uzenetek(), (std::vector<std::string>{e.uzenet}));
        EXPECT_EQ(Fokusz(), f->DBEdit3) << "back to the days";
        QCoreApplication::processEvents(); // the box closed: "OK" is an action of its own
        QTest::keyClick(f->BitBtn1, Qt::Key_Return);
        EXPECT_TRUE(f->isVisible()) << "OK refused too";
        EXPECT_EQ(Uzenetek().size(), 2u);

        Gepel(e.legtobb);
        Enter();
        EXPECT_EQ(Uzenetek().size(), 2u);
        QTest::keyClick(f->BitBtn1, Qt::Key_Return);
        EXPECT_EQ(f->result(), QDialog::Accepted);
        EXPECT_EQ(f->tetel().SF_NAP, std::stoi(e.legtobb));
    }
}

// The item's account goes to the bank's file: one that cannot exist is refused when the field is
// left and when "OK" is pressed; a right one is taken.
TEST_F(UjJogcimTest, TheItemsBankAccountIsChecked) {
    auto f = Nyit();
    QTest::keyClicks(f->MaskEdit1, "120");
    Enter();
    f->DBEdit12->setFocus();
    Gepel("117730161111112");
    Enter();
    EXPECT_EQ(Uzenetek(),
              (std::vector<std::string>{"A(z) \"Számla\" mező: A bankszámlaszám 15 számjegyű; 16 vagy 24 "
                                        "számjegy kell."}));
    EXPECT_EQ(Fokusz(), f->DBEdit12) << "back to the account";
#ifdef PELONAR_PAYROLL_SHOTS
    f->grab().save(QStringLiteral(PELONAR_PAYROLL_SHOTS "/ujjogcim_szamla.png"));
#endif
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_TRUE(f->isVisible()) << "OK refused too";

    Gepel("1177301611111112"); // a wrong check digit
    Enter();
    EXPECT_EQ(Uzenetek().back(), "A(z) \"Számla\" mező: A bankszámlaszám ellenőrző számjegye hibás.");
    // Tab out of the account is told as Enter is.
    for (const int kulcs : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QCoreApplication::processEvents();
        UzenetekTorlese();
        f->DBEdit12->setFocus();
        Gepel("1177301611111112");
        QTest::keyClick(f->DBEdit12, static_cast<Qt::Key>(kulcs));
        EXPECT_EQ(Uzenetek(), (std::vector<std::string>{
                                  "A(z) \"Számla\" mező: A bankszámlaszám ellenőrző számjegye hibás."}))
            << kulcs;
        EXPECT_EQ(Fokusz(), f->DBEdit12) << "back to the account";
    }
    Gepel("1177301611111111");
    Enter();
    const std::size_t n = Uzenetek().size();
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(Uzenetek().size(), n);
    EXPECT_EQ(common::SzamjegySzur(f->tetel().SF_SZAMLA), "1177301611111111");
    EXPECT_EQ(f->tetel().SF_SZAMLA, "11773016-11111111") << "no hyphen after the last group";
}

// An account typed with hyphens as the clerk reads it off a paper: one typed inside a group is refused
// beside the field and the digits go on in the group; no blanks are stored inside the account.
TEST_F(UjJogcimTest, AnAccountTypedWithAHyphenInsideAGroupKeepsNoBlanks) {
    auto f = Nyit();
    QTest::keyClicks(f->MaskEdit1, "120");
    Enter();
    f->DBEdit12->setFocus();
    QToolTip::hideText();
    Gepel("11773016-1111-1111");
    EXPECT_EQ(
        QToolTip::text().toStdString(),
        "A(z) \"Számla\" mezőbe a \"-\" csak a teljes csoport után írható: itt még 4 számjegy hiányzik!");
    Enter();
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(f->tetel().SF_SZAMLA, "11773016-11111111");
    EXPECT_TRUE(Uzenetek().empty()) << Uzenetek().front();
}

TEST_F(UjJogcimTest, BothDatesEmptyOrInOrderClose) {
    auto f = Nyit();
    QTest::keyClicks(f->MaskEdit1, "120");
    Enter();
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);

    auto g = Nyit();
    QTest::keyClicks(g->MaskEdit1, "120");
    Enter();
    g->DBDateEdit1->setFocus();
    Gepel("20150301");
    Enter();
    Gepel("20150310");
    Enter();
    QTest::keyClick(g->BitBtn1, Qt::Key_Return);
    EXPECT_EQ(g->result(), QDialog::Accepted);
    EXPECT_EQ(common::FormatDate(*g->tetel().SF_TOL), "2015.03.01");
    EXPECT_EQ(common::FormatDate(*g->tetel().SF_IG), "2015.03.10");
    EXPECT_TRUE(Uzenetek().empty());
}

// Leave of a period: its days are the period's workdays, which the base wage loses. The dates given
// make the days agree; days typed against the period afterwards are refused at "OK", named.
TEST_F(UjJogcimTest, LeaveTakesItsPeriodsWorkdaysAndDaysTypedAgainstThemAreRefused) {
    auto f = Nyit(); // March: 22 workdays, a day of 300 000 is 13 636.36
    QTest::keyClicks(f->MaskEdit1, "111");
    Enter();
    ASSERT_EQ(Fokusz(), f->DBEdit2);
    Enter();
    ASSERT_EQ(Fokusz(), f->DBEdit3);
    Gepel("3");
    Enter();
    ASSERT_EQ(f->DBEdit2->Value(), 40909);
    f->DBDateEdit1->setFocus();
    Gepel("20150309");
    Enter();
    EXPECT_EQ(f->DBEdit3->Value(), 3) << "one date is no period yet";
    Gepel("20150313");
    Enter();
    EXPECT_EQ(f->DBEdit3->Value(), 5) << "Monday to Friday";
    EXPECT_EQ(f->DBEdit4->Value(), 40);
    EXPECT_EQ(f->DBEdit2->Value(), 68182);
    // The days typed are replaced by the period's with a word; the amount was the dialog's own.
    EXPECT_EQ(Uzenetek(), (std::vector<std::string>{"Az időszak (\"Tól\", \"Ig\") megváltozott, ezért a "
                                                    "program újraszámolta a \"Nap\" értékét: a beírt 3 "
                                                    "helyett 5."}));
    UzenetekTorlese();

    f->DBEdit3->setFocus();
    Gepel("3");
    Enter();
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_TRUE(f->isVisible()) << "OK refused";
    ASSERT_EQ(Uzenetek().size(), 1u);
    EXPECT_EQ(Uzenetek()[0],
              "A(z) 111 jogcím napjainak száma (3) nem egyezik a tól-ig időszak (2015.03.09 - "
              "2015.03.13) munkanapjainak számával (5)!\rAz alapbérből az időszak munkanapjai "
              "vonódnak le, a tétel a saját napjait fizeti. Javítsa a napok számát vagy a tól-ig "
              "dátumot!");
    EXPECT_EQ(Fokusz(), f->DBEdit3) << "back to the days";
#ifdef PELONAR_PAYROLL_SHOTS
    f->grab().save(QStringLiteral(PELONAR_PAYROLL_SHOTS "/ujjogcim_idoszak.png"));
#endif

    Gepel("5");
    Enter();
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(f->tetel().SF_NAP, 5);
    EXPECT_EQ(f->tetel().SF_OSSZEG, 68182);
    EXPECT_EQ(Uzenetek().size(), 1u);
}

// Sick pay counts calendar days: its period's days become its days, whatever the field held, and days
// typed against them are refused at "OK" (the contributions and the return count the item's days).
TEST_F(UjJogcimTest, SickPayTakesItsPeriodsCalendarDaysAndDaysTypedAgainstThemAreRefused) {
    auto f = Nyit();
    QTest::keyClicks(f->MaskEdit1, "200");
    Enter();
    f->DBEdit2->setFocus();
    Gepel("30000");
    Enter();
    f->DBDateEdit1->setFocus();
    Gepel("20150302");
    Enter();
    Gepel("20150315");
    Enter();
    EXPECT_EQ(f->DBEdit3->Value(), 14) << "2 to 15 March, Sundays and all";
    EXPECT_EQ(f->DBEdit2->Value(), 30000) << "the amount typed stays";
    EXPECT_TRUE(Uzenetek().empty()) << Uzenetek().front();

    f->DBEdit3->setFocus();
    Gepel("10");
    Enter();
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_TRUE(f->isVisible()) << "OK refused";
    ASSERT_EQ(Uzenetek().size(), 1u);
    EXPECT_EQ(Uzenetek()[0],
              "A(z) 200 jogcím napjainak száma (10) nem egyezik a tól-ig időszak (2015.03.02 - "
              "2015.03.15) naptári napjainak számával (14)!\rA járulékok napjait és a bevallás kiesett "
              "napjait a program a tétel napjaiból számítja. Javítsa a napok számát vagy a tól-ig dátumot!");
    EXPECT_EQ(Fokusz(), f->DBEdit3) << "back to the days";
    Gepel("14");
    Enter();
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(f->tetel().SF_NAP, 14);
    EXPECT_EQ(f->tetel().SF_OSSZEG, 30000);
}

TEST_F(UjJogcimTest, ModifyingStartsOnTheDaysAndCopiesAnEditedTaxBase) {
    payroll::Tetel t = payroll::UjTetel(K(kHavibe, 3, "2015.04.10"), "120");
    t.SF_OSSZEG = 20000;
    t.SF_ADOALAP = 20000;
    t.SF_JARALAP = 20000;
    t.SF_SORSZAM = 1;
    const payroll::Tetel& tarolt = l_.Hozzaad(t);
    auto f = Nyit(1, &tarolt);
    EXPECT_FALSE(f->MaskEdit1->isEnabled());
    EXPECT_EQ(f->MaskEdit1->Value(), "120 ");
    EXPECT_EQ(f->Label13->text(), "Prémium");
    EXPECT_EQ(Fokusz(), f->DBEdit3);
    EXPECT_TRUE(f->BitBtn1->isEnabled());
    EXPECT_EQ(f->DBEdit2->Value(), 20000);

    f->DBEdit11->setFocus();
    Gepel("15000");
    Enter(); // leaving the tax base of a code liable to income tax
    EXPECT_EQ(f->DBEdit13->Value(), 15000);
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(f->tetel().SF_ADOALAP, 15000);
    EXPECT_EQ(f->tetel().SF_JARALAP, 15000);
    EXPECT_EQ(f->tetel().SF_SORSZAM, 1) << "the item keeps its place";
    EXPECT_EQ(l_[0].SF_ADOALAP, 20000) << "the list's item is untouched";
    payrolltest::Kepernyokep(*f, "UjJogcim");
}

// A day that does not exist, typed over the item's stored day, is refused on leaving and stays for
// mending; "OK" refuses it again and the item keeps its day until the clerk types one that exists.
TEST_F(UjJogcimTest, AnImpossibleDayNeverErasesTheItemsStoredDay) {
    payroll::Tetel t = payroll::UjTetel(K(kHavibe, 3, "2015.04.10"), "120");
    t.SF_OSSZEG = 20000;
    t.SF_TOL = engine::Date::FromYmd(2015, 3, 2);
    t.SF_IG = engine::Date::FromYmd(2015, 3, 20);
    t.SF_SORSZAM = 1;
    const payroll::Tetel& tarolt = l_.Hozzaad(t);
    auto f = Nyit(1, &tarolt);
    f->DBDateEdit1->setFocus();
    Gepel("20151345");
    Enter();
    ASSERT_FALSE(Uzenetek().empty());
    EXPECT_EQ(Uzenetek().back(), "A(z) \"Tól\" mező: Ilyen dátum nem létezik!");
    EXPECT_EQ(Fokusz(), f->DBDateEdit1);
    EXPECT_EQ(f->DBDateEdit1->EditText(), "2015.13.45") << "the text stays for mending";
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(common::FormatDate(*f->tetel().SF_TOL), "2015.03.02");

    f->DBDateEdit1->setFocus();
    Gepel("20150305");
    Enter();
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(common::FormatDate(*f->tetel().SF_TOL), "2015.03.05");
    EXPECT_EQ(common::FormatDate(*f->tetel().SF_IG), "2015.03.20");
}

// Money, days and hours out of their ranges, or no plain number, are refused as typed, naming the
// field: leaving the field keeps the focus there, and "OK" does not take the item.
TEST_F(UjJogcimTest, NumbersOutOfRangeAreRefusedWholeNamingTheField) {
    struct Eset {
        ui::NumEdit* TUjJogcimForm::*mezo;
        const char* gepelt;
        const char* uzenet;
    };
    const Eset esetek[] = {
        {&TUjJogcimForm::DBEdit2, "1e15", "A(z) \"Összeg\" mezőbe nem számot írt: \"1e15\"!"},
        {&TUjJogcimForm::DBEdit2, "1234567890",
         "A(z) \"Összeg\" mező értéke nem megengedett! -99\u00A0999\u00A0999 és 99\u00A0999\u00A0999 közötti "
         "érték adható meg!"},
        {&TUjJogcimForm::DBEdit3, "-32",
         "A(z) \"Nap\" mező értéke nem megengedett! -31 és 99 közötti érték adható meg!"},
        {&TUjJogcimForm::DBEdit3, "40",
         "A(z) 120 jogcím napjai (40): a napok száma nem lehet több, mint a hónap napjainak száma (31)!"},
        {&TUjJogcimForm::DBEdit3, "2,5", "A(z) \"Nap\" mező értéke csak egész szám lehet!"},
        {&TUjJogcimForm::DBEdit4, "1300",
         "A(z) \"Óra\" mező értéke nem megengedett! -744 és 744 közötti érték adható meg!"},
        {&TUjJogcimForm::DBEdit11, "12a", "A(z) \"Adóalap\" mezőbe nem számot írt: \"12a\"!"},
        {&TUjJogcimForm::DBEdit13, "-100000000",
         "A(z) \"Járulék alap\" mező értéke nem megengedett! -99\u00A0999\u00A0999 és 99\u00A0999\u00A0999 "
         "közötti érték adható "
         "meg!"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.gepelt);
        auto f = Nyit();
        QTest::keyClicks(f->MaskEdit1, "120");
        Enter();
        ui::NumEdit* mezo = (*f).*e.mezo;
        mezo->setFocus();
        Gepel(QString::fromUtf8(e.gepelt));
        EXPECT_EQ(mezo->text(), QString::fromUtf8(e.gepelt)) << "typed text is kept whole";
        UzenetekTorlese();
        Enter();
        EXPECT_EQ(Uzenetek(), std::vector<std::string>{e.uzenet});
        EXPECT_EQ(Fokusz(), mezo);
        // "OK" checks again and takes nothing.
        UzenetekTorlese();
        QCoreApplication::processEvents(); // the box closed: "OK" is an action of its own
        f->BitBtn1->click();
        EXPECT_EQ(Uzenetek(), std::vector<std::string>{e.uzenet});
        EXPECT_NE(f->result(), QDialog::Accepted);
        EXPECT_TRUE(f->isVisible());
        // Corrected, it is taken.
        UzenetekTorlese();
        Gepel("12");
        f->BitBtn1->click();
        EXPECT_EQ(f->result(), QDialog::Accepted);
        EXPECT_TRUE(Uzenetek().empty());
    }
}

// Each number edit of the dialog is a field of the payroll item and follows the rule declared with
// it: a text gets the same answer in the dialog as through the field's rule (the grids, the import),
// a forint amount whole with its thousands grouped by ".". Days past the month are the days' own
// message.
TEST_F(UjJogcimTest, EachNumberEditFollowsItsFieldsDeclaredRule) {
    struct Mezo {
        ui::NumEdit* TUjJogcimForm::*edit;
        const char* nev;
        const char* felirat;
    };
    const Mezo mezok[] = {
        {&TUjJogcimForm::DBEdit2, "SF_OSSZEG", "Összeg"},
        {&TUjJogcimForm::DBEdit3, "SF_NAP", "Nap"},
        {&TUjJogcimForm::DBEdit4, "SF_ORA", "Óra"},
        {&TUjJogcimForm::DBEdit7, "SF_SZAZALEK", "Százalék"},
        {&TUjJogcimForm::DBEdit11, "SF_ADOALAP", "Adóalap"},
        {&TUjJogcimForm::DBEdit13, "SF_JARALAP", "Járulék alap"},
        {&TUjJogcimForm::DBEdit1, "SF_EHOSZAZLEV", "EHO száz. lev."},
    };
    struct Szoveg {
        const char* gepelt;
        bool napnak; // a day count within a month's days either way
    };
    const Szoveg szovegek[] = {{"105.000", false}, {"1.5", true},   {"12,5", true},   {"-20", true},
                               {"800", false},     {"1000", false}, {"-1000", false}, {"100000000", false},
                               {"1e3", true},      {"1 000", false}};
    int probalt = 0;
    for (const Mezo& m : mezok)
        for (const Szoveg& sz : szovegek) {
            if (std::string(m.nev) == "SF_NAP" && !sz.napnak)
                continue;
            SCOPED_TRACE(std::string(m.nev) + " " + sz.gepelt);
            auto f = Nyit();
            QTest::keyClicks(f->MaskEdit1, "120");
            Enter();
            ui::NumEdit* edit = (*f).*m.edit;
            if (!edit->isEnabled())
                continue;
            ++probalt;
            const common::MezoBevitel szabaly = common::MezoOlvasas(
                *common::MezoDef(data::tables::SzamfejtDef(), m.nev), m.felirat, sz.gepelt);
            edit->setFocus();
            Gepel(QString::fromUtf8(sz.gepelt));
            UzenetekTorlese();
            Enter();
            const std::string mezoHiba = std::string("A(z) \"") + m.felirat + "\" mez";
            std::vector<std::string> hibak;
            for (const std::string& u : Uzenetek())
                if (u.rfind(mezoHiba, 0) == 0)
                    hibak.push_back(u);
            if (szabaly.Rendben())
                EXPECT_TRUE(hibak.empty()) << hibak.front();
            else
                EXPECT_EQ(hibak, std::vector<std::string>{szabaly.hiba});
        }
    EXPECT_GE(probalt, 6 * 7) << "every edit but the days' is tried with every text";
}

} // namespace

// A workplace the company does not have is refused and kept as typed, in the dialog as in the
// master-data windows: "OK" does not store the item without the workplace it had.
TEST_F(UjJogcimTest, AnUnknownWorkplaceKeepsTheItemsWorkplaceAndOkRefusesIt) {
    auto f = Nyit();
    QTest::keyClicks(f->MaskEdit1, "120");
    Enter();
    ASSERT_EQ(common::Trim(f->DBEdit8->Value()), "1") << "the employee's workplace";
    f->DBEdit2->setFocus();
    Gepel("1000");
    Enter();
    f->DBEdit8->setFocus();
    Gepel("7");
    Enter();
    EXPECT_EQ(Uzenetek(), std::vector<std::string>{"Ez a kód nem létezik!"});
    EXPECT_EQ(common::Trim(f->DBEdit8->Value()), "7");
    EXPECT_EQ(Fokusz(), f->DBEdit8);
    EXPECT_EQ(f->tetel().SF_MHKOD, "1");

    // "OK" refuses it, the dialog stays with the typed code.
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    ASSERT_TRUE(f->isVisible()) << "stored as " << f->tetel().SF_MHKOD;
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(LastMessage(), "Ez a kód nem létezik!");
    EXPECT_EQ(Fokusz(), f->DBEdit8);
    EXPECT_EQ(common::Trim(f->DBEdit8->Value()), "7");
    EXPECT_EQ(f->tetel().SF_MHKOD, "1");

    // Mended, it is taken.
    Gepel("2");
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(f->tetel().SF_MHKOD, "2");
    EXPECT_EQ(f->tetel().SF_OSSZEG, 1000);
}

// An amount and a percentage typed as a Hungarian clerk writes them: the thousands grouped by "." or
// a blank, the decimal comma in the percentage only; what is refused is told naming the field and
// kept as typed, and the item keeps what it had.
TEST_F(UjJogcimTest, AnAmountAndAPercentageAreReadAsAClerkWritesThem) {
    struct Eset {
        const char* mezo; // "Összeg" or "Százalék"
        const char* gepelt;
        std::optional<double> ertek; // nullopt: refused
    };
    const Eset esetek[] = {
        {"Összeg", "105.000", 105000},
        {"Összeg", "105 000", 105000},
        {"Összeg", "1.5", std::nullopt},
        {"Összeg", "12,5", std::nullopt},
        {"Százalék", "12,5", 12.5},
        {"Százalék", "1.5", std::nullopt},
        {"Százalék", "105.000", std::nullopt},
        {"Százalék", "105 000", std::nullopt},
        // no group of thousands after a leading 0: neither 500 nor a half
        {"Összeg", "0.500", std::nullopt},
        {"Összeg", "0 500", std::nullopt},
        {"Százalék", "0.500", std::nullopt},
        {"Százalék", "0 500", std::nullopt},
        {"Százalék", "0,5", 0.5},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(std::string(c.mezo) + " " + c.gepelt);
        auto f = Nyit();
        QTest::keyClicks(f->MaskEdit1, "120");
        Enter();
        ui::NumEdit* e = std::string(c.mezo) == "Összeg" ? f->DBEdit2 : f->DBEdit7;
        e->setFocus();
        Gepel(QString::fromUtf8(c.gepelt));
        UzenetekTorlese();
        Enter();
        QTest::keyClick(f->BitBtn1, Qt::Key_Return);
        const std::optional<double>& tarolt =
            std::string(c.mezo) == "Összeg" ? f->tetel().SF_OSSZEG : f->tetel().SF_SZAZALEK;
        if (c.ertek) {
            EXPECT_EQ(f->result(), QDialog::Accepted) << (Uzenetek().empty() ? "" : Uzenetek().front());
            EXPECT_EQ(tarolt, c.ertek);
        } else {
            EXPECT_NE(f->result(), QDialog::Accepted);
            ASSERT_FALSE(Uzenetek().empty());
            EXPECT_EQ(Uzenetek().front().rfind(std::string("A(z) \"") + c.mezo + "\" mező", 0), 0u)
                << Uzenetek().front();
            EXPECT_EQ(e->text().toStdString(), c.gepelt) << "kept as typed";
            EXPECT_EQ(Fokusz(), e);
            EXPECT_NE(tarolt, 105000);
        }
    }
}

// In the dialog as in the windows, with real boxes: a refused workplace or amount is told once, and
// what the clerk types after closing the box goes into the field.
TEST_F(UjJogcimTest, ARefusalInTheDialogIsToldOnceAndTheNextKeysGoIntoTheField) {
    auto f = Nyit();
    QTest::keyClicks(f->MaskEdit1, "120");
    Enter();
    struct Eset {
        QLineEdit* e;
        const char* gepelt;
        const char* uzenet;
        const char* javitott;
    };
    const Eset esetek[] = {
        {f->DBEdit8, "7", "Ez a kód nem létezik!", "2"},
        {f->DBEdit2, "1.5",
         "A(z) \"Összeg\" mezőbe nem számot írt: \"1.5\"! Egész számot írjon; az ezreseket szóköz vagy pont "
         "választja el, hármas csoportokban.",
         "1500"},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.gepelt);
        c.e->setFocus();
        Gepel(QString::fromUtf8(c.gepelt));
        testsupport::ValodiUzenetekKozott valodi;
        valodi.dobozok->utana = c.javitott;
#ifdef PELONAR_PAYROLL_SHOTS
        valodi.dobozok->kep = std::string(PELONAR_PAYROLL_SHOTS) + "/ujjogcim_elutasitas_" +
                              c.e->objectName().toStdString() + ".png";
#endif
        QTest::keyClick(c.e, Qt::Key_Tab);
        QApplication::setActiveWindow(f.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        EXPECT_EQ(valodi.dobozok->szovegek, std::vector<std::string>{c.uzenet});
        EXPECT_EQ(valodi.dobozok->elveszettBillentyuk, 0);
        EXPECT_EQ(Fokusz(), c.e);
        Gepel(QString::fromUtf8(c.javitott));
        QTest::keyClick(c.e, Qt::Key_Tab);
        EXPECT_EQ(valodi.dobozok->szovegek.size(), 1u);
    }
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(f->tetel().SF_MHKOD, "2");
    EXPECT_EQ(f->tetel().SF_OSSZEG, 1500);
}
// "OK" clicked with a wrong text in a field: the click leaves the field, whose refusal is the answer
// to the click as well, in one real box naming the field; the focus is back on the field and what the
// clerk types after closing the box goes into it, not into a second box. The corrected text is taken
// by the next "OK".
TEST_F(UjJogcimTest, OkWithAWrongTextIsRefusedOnce) {
    struct Eset {
        const char* mezo;
        const char* gepelt;
        const char* uzenet; // the refusal's beginning, naming the field
        const char* javitott;
    };
    const Eset esetek[] = {
        {"DBEdit2", "105,5", "A(z) \"Összeg\" mező", "105"},
        {"DBEdit7", "1.5", "A(z) \"Százalék\" mező", "1,5"},
        {"DBEdit12", "1177301611111112", "A(z) \"Számla\" mező: A bankszámlaszám ellenőrző számjegye hibás.",
         "1177301611111111"},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.mezo);
        auto f = Nyit();
        QTest::keyClicks(f->MaskEdit1, "120");
        Enter();
        auto* e = f->findChild<QLineEdit*>(c.mezo);
        ASSERT_NE(e, nullptr);
        e->setFocus();
        Gepel(QString::fromUtf8(c.gepelt));
        {
            testsupport::ValodiUzenetekKozott valodi;
            valodi.dobozok->utana = c.javitott;
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            QApplication::setActiveWindow(f.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
            ASSERT_EQ(valodi.dobozok->szovegek.size(), 1u) << valodi.dobozok->szovegek.back();
            EXPECT_EQ(valodi.dobozok->szovegek[0].rfind(c.uzenet, 0), 0u) << valodi.dobozok->szovegek[0];
            EXPECT_EQ(valodi.dobozok->elveszettBillentyuk, 0);
            EXPECT_NE(f->result(), QDialog::Accepted);
            EXPECT_EQ(Fokusz(), e);
            EXPECT_EQ(common::SzamjegySzur(e->text().toStdString()), common::SzamjegySzur(c.gepelt))
                << "kept as typed";
        }
        Gepel(QString::fromUtf8(c.javitott));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted) << (Uzenetek().empty() ? "" : Uzenetek().back());
    }
}

// An amount typed before Enter passes "Nap" is the clerk's: leaving the days unchanged computes nothing
// over it (the base wage, the paid holiday and the absence fee alike). Days changed compute the amount
// anew, and the clerk is told the typed and the computed figure.
TEST_F(UjJogcimTest, AnAmountTypedStaysThroughTheDaysAndIsReplacedOnlyWithAWord) {
    for (const char* kod : {"100", "102", "103"}) {
        SCOPED_TRACE(kod);
        UzenetekTorlese();
        auto f = Nyit();
        QTest::keyClicks(f->MaskEdit1, kod);
        Enter();
        ASSERT_EQ(Fokusz(), f->DBEdit2);
        const std::optional<double> nap = f->DBEdit3->Value();
        Gepel("5000");
        Enter();
        ASSERT_EQ(Fokusz(), f->DBEdit3);
        Enter(); // the days left as they stand
        EXPECT_EQ(Fokusz(), f->DBEdit4);
        EXPECT_EQ(f->DBEdit2->Value(), 5000) << "the amount typed stays";
        EXPECT_EQ(f->DBEdit3->Value(), nap);
        EXPECT_EQ(f->DBEdit11->Value(), 5000) << "the bases follow the amount typed";
        EXPECT_EQ(f->DBEdit13->Value(), 5000);
        EXPECT_TRUE(Uzenetek().empty()) << Uzenetek().front();
        EnterAzOkig(*f);
        EXPECT_EQ(f->result(), QDialog::Accepted);
        EXPECT_EQ(f->tetel().SF_OSSZEG, 5000);
        EXPECT_EQ(f->tetel().SF_ADOALAP, 5000);
    }

    // The base wage's days changed: 11 of March's 22 workdays of 300 000 are 150 000, told.
    UzenetekTorlese();
    auto f = Nyit();
    QTest::keyClicks(f->MaskEdit1, "100");
    Enter();
    Gepel("5000");
    Enter();
    Gepel("11");
    Enter();
    EXPECT_EQ(f->DBEdit2->Value(), 150000);
    EXPECT_EQ(f->DBEdit4->Value(), 88) << "the hours follow the days";
    EXPECT_EQ(f->DBEdit11->Value(), 150000);
    EXPECT_EQ(Uzenetek(),
              (std::vector<std::string>{"A \"Nap\" megváltozott, ezért a program újraszámolta az "
                                        "\"Összeg\" értékét: a beírt 5\u00A0000 helyett 150\u00A0000."}));
    payrolltest::Kepernyokep(*f, "UjJogcim_beirt_osszeg");
}

// A base typed over the one computed stays while the amount it was typed beside stands: the amount
// left unchanged keeps it; an amount changed computes it anew, told with both figures. Hours typed
// stay through the days left as they stand.
TEST_F(UjJogcimTest, TypedBasesAndHoursStayUntilWhatTheyFollowChanges) {
    auto f = Nyit();
    QTest::keyClicks(f->MaskEdit1, "120");
    Enter();
    Gepel("20000");
    Enter();
    f->DBEdit11->setFocus();
    Gepel("15000");
    Enter(); // a code liable to income tax: the contribution base follows the tax base typed
    EXPECT_EQ(f->DBEdit13->Value(), 15000);
    f->DBEdit2->setFocus();
    Enter(); // the amount left as it stands
    EXPECT_EQ(f->DBEdit11->Value(), 15000) << "the tax base typed stays";
    EXPECT_EQ(f->DBEdit13->Value(), 15000);
    EXPECT_TRUE(Uzenetek().empty()) << Uzenetek().front();

    f->DBEdit2->setFocus();
    Gepel("30000");
    Enter();
    EXPECT_EQ(f->DBEdit11->Value(), 30000);
    EXPECT_EQ(f->DBEdit13->Value(), 30000);
    EXPECT_EQ(Uzenetek(),
              (std::vector<std::string>{"Az \"Összeg\" megváltozott, ezért a program újraszámolta "
                                        "a beírt értékeket:\n\"Adóalap\": 15\u00A0000 helyett 30\u00A0000\n"
                                        "\"Járulék alap\": 15\u00A0000 helyett 30\u00A0000"}));

    // The base wage's hours typed, then the days passed unchanged.
    UzenetekTorlese();
    auto g = Nyit();
    QTest::keyClicks(g->MaskEdit1, "100");
    Enter();
    g->DBEdit4->setFocus();
    Gepel("100");
    Enter();
    const std::optional<double> osszeg = g->DBEdit2->Value();
    g->DBEdit3->setFocus();
    Enter();
    EXPECT_EQ(g->DBEdit4->Value(), 100) << "the hours typed stay";
    EXPECT_EQ(g->DBEdit2->Value(), osszeg);
    g->DBEdit3->setFocus();
    Gepel("10");
    Enter();
    EXPECT_EQ(g->DBEdit4->Value(), 80);
    EXPECT_EQ(Uzenetek(), (std::vector<std::string>{"A \"Nap\" megváltozott, ezért a program újraszámolta az "
                                                    "\"Óra\" értékét: a beírt 100 helyett 80."}));
}

// Days and hours below 0 and a deduction's amount or percentage below 0 are refused in words when the
// field is left and again at "OK", naming the item, the figure and the month's limit, and nothing is taken;
// so is a leave of more hours than March's 176 in employment, of an hourly wage (Órabéres Ödön, 8 hours
// a day) and of a monthly one, and a paid holiday's hours in a March with no paid holiday on a workday.
// The figure corrected, the item is taken.
TEST_F(UjJogcimTest, NegativeFiguresAndHoursBeyondTheMonthAreRefusedOnLeavingAndAtOk) {
    constexpr const char* kOrabere = "10000000003";
    struct Eset {
        const char* id;
        const char* kod;
        ui::NumEdit* TUjJogcimForm::*mezo;
        const char* gepelt;
        const char* uzenet;
        double jo;
    };
    const Eset esetek[] = {
        {kHavibe, "108", &TUjJogcimForm::DBEdit3, "-3",
         "A(z) 108 jogcím napjai (-3) nem lehetnek negatívak: 0 és 22 közötti érték adható meg!", 2},
        {kHavibe, "200", &TUjJogcimForm::DBEdit3, "-3",
         "A(z) 200 jogcím napjai (-3) nem lehetnek negatívak: 0 és 31 közötti érték adható meg!", 3},
        {kHavibe, "110", &TUjJogcimForm::DBEdit4, "-5",
         "A(z) 110 jogcím órái (-5) nem lehetnek negatívak: 0 és 744 közötti érték adható meg!", 5},
        {kHavibe, "400", &TUjJogcimForm::DBEdit7, "-10",
         "A(z) 400 jogcím (Letiltás) százaléka (-10 %) nem lehet negatív: a levonás nem fizethet a "
         "dolgozónak!",
         10},
        {kHavibe, "410", &TUjJogcimForm::DBEdit2, "-50000",
         "A(z) 410 jogcím (Egyéb levonás) összege (-50\u00A0000 Ft) nem lehet negatív: a levonás nem "
         "fizethet a dolgozónak!",
         5000},
        {kOrabere, "111", &TUjJogcimForm::DBEdit4, "200",
         "A(z) 111 jogcím órái (200) több órát tesznek ki, mint ahány munkaórája a dolgozónak a hónapban a "
         "munkaviszonyában van (176)!",
         16},
        {kHavibe, "111", &TUjJogcimForm::DBEdit4, "200",
         "A(z) 111 jogcím órái (200) több órát tesznek ki, mint ahány munkaórája a dolgozónak a hónapban a "
         "munkaviszonyában van (176)!",
         16},
        {kOrabere, "102F", &TUjJogcimForm::DBEdit4, "16",
         "A(z) 102F jogcím órái (16) több órát tesznek ki, mint ahány fizetett ünnepnapi munkaórája a "
         "dolgozónak a hónapban a munkaviszonyában van (0)!",
         0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.kod) + " " + e.gepelt);
        k_.emplace(K(e.id, 3, "2015.04.10"));
        l_ = payroll::TetelLista();
        payroll::Szamf(*k_, l_);
        auto f = std::make_unique<TUjJogcimForm>(*k_, l_);
        f->UjJogcimBeallit(0);
        testsupport::ShowActive(*f);
        QTest::keyClicks(f->MaskEdit1, e.kod);
        Enter();
        ui::NumEdit* mezo = (*f).*e.mezo;
        mezo->setFocus();
        Gepel(QString::fromUtf8(e.gepelt));
        UzenetekTorlese();
        Enter();
        EXPECT_EQ(Uzenetek(), std::vector<std::string>{e.uzenet});
        EXPECT_EQ(Fokusz(), mezo) << "back to the field";
        UzenetekTorlese();
        QCoreApplication::processEvents(); // the box closed: "OK" is an action of its own
        f->BitBtn1->click();
        EXPECT_EQ(Uzenetek(), std::vector<std::string>{e.uzenet}) << "OK refused too";
        EXPECT_TRUE(f->isVisible());
        EXPECT_NE(f->result(), QDialog::Accepted);

        UzenetekTorlese();
        Gepel(QString::number(e.jo));
        Enter();
        QCoreApplication::processEvents();
        f->BitBtn1->click();
        EXPECT_EQ(f->result(), QDialog::Accepted);
        const payroll::Tetel& t = f->tetel();
        EXPECT_EQ(e.mezo == &TUjJogcimForm::DBEdit3   ? payroll::Szam(t.SF_NAP)
                  : e.mezo == &TUjJogcimForm::DBEdit4 ? payroll::Szam(t.SF_ORA)
                  : e.mezo == &TUjJogcimForm::DBEdit2 ? payroll::Szam(t.SF_OSSZEG)
                                                      : payroll::Szam(t.SF_SZAZALEK),
                  e.jo);
    }
}

// A figure typed that gives nothing is told when its field is left: 0 % over a garnishment entered by
// hand at 10 % leaves its 26 200 deducted (the kind's rule: the amount stands), and a transfer of the
// net typed by hand at 50 % transfers nothing.
TEST_F(UjJogcimTest, APercentageThatGivesNothingIsToldOnLeavingItsField) {
    k_.emplace(K(kHavibe, 3, "2015.04.10"));
    payroll::Szamf(*k_, l_);
    for (const std::pair<const char*, double>& t : {std::pair{"120", 100000.0}, std::pair{"400", 10.0}}) {
        payroll::TetelBevitel b(*k_, l_);
        b.KodKilepes(t.first);
        if (std::string(t.first) == "400") {
            b.tetel.SF_SZAZALEK = t.second;
            b.SzazalekKilepes();
        } else {
            b.tetel.SF_OSSZEG = t.second;
            b.OsszegKilepes();
        }
        ASSERT_FALSE(b.Lezaras());
        l_.Hozzaad(b.tetel);
        payroll::UjraSzamol(*k_, l_, t.first);
    }
    ASSERT_EQ(payroll::KodOsszeg(l_, "400"), 26200);

    auto f = std::make_unique<TUjJogcimForm>(*k_, l_);
    f->UjJogcimBeallit(1, l_.Elso("400"));
    testsupport::ShowActive(*f);
    f->DBEdit7->setFocus();
    Gepel("0");
    UzenetekTorlese();
    Enter();
    EXPECT_EQ(Uzenetek(),
              std::vector<std::string>{"Figyelem!\rA(z) 400 jogcím (Letiltás) százaléka 0 %: a tétel a "
                                       "saját összegével (26\u00A0200 Ft) marad, a levonás "
                                       "folytatódik.\rHa nem kéri, törölje a tételt!"});
    EXPECT_EQ(f->DBEdit2->Value(), 26200);

    auto g = std::make_unique<TUjJogcimForm>(*k_, l_);
    g->UjJogcimBeallit(0);
    testsupport::ShowActive(*g);
    QTest::keyClicks(g->MaskEdit1, "420");
    Enter();
    g->DBEdit7->setFocus();
    Gepel("50");
    UzenetekTorlese();
    Enter();
    EXPECT_EQ(Uzenetek(),
              std::vector<std::string>{
                  "Figyelem!\rA(z) 420 jogcím (Bankszámlára utalás) kézzel felvitt tételének 50 %-a 0 "
                  "Ft: a nettó átutalását csak a dolgozó ismétlődő tétele adja, a kézzel felvitt tétel "
                  "nem utal semmit."});
}

// A garnishment the employee's recurring item sends to a court's account ("400", 20 000 a month). Typed
// by hand beside the recurring row with "Számla" left empty, the row would be withheld and sent to
// nobody: "OK" asks, "Nem" goes back to the account, "Igen" takes the row as it is. Typed in place of
// the recurring row the clerk deleted from the payment, the row takes the item's account as the code is
// given, and "OK" asks nothing.
TEST_F(UjJogcimTest, AGarnishmentWithoutAnAccountIsAskedAtOkAndOneInPlaceOfTheRecurringTakesItsAccount) {
    data::FillTable(
        *db_, Tabla("RJogcim"),
        {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG", "RJ_KEDVSZAMLASZ", "RJ_KEDVNEV"},
        {{std::string(kHavibe), std::string("400"), std::string("1"), std::string("20000"),
          std::string("11773016-11111018"), std::string("Bírósági végrehajtó")}});
    Ujratolt();
    payroll::Tetel ismetlodo = TaroltTetel(kHavibe, 3, "2015.04.10", "400", 20000);
    ismetlodo.SF_RJSORSZAM = 1;
    ismetlodo.SF_SZAMLA = "11773016-11111018";
    l_.Hozzaad(ismetlodo);

    // Beside the recurring row.
    {
        auto f = Nyit();
        QTest::keyClicks(f->MaskEdit1, "400");
        Enter();
        Gepel("15000");
        Enter();
        EXPECT_TRUE(f->DBEdit12->IsBlank());
        Answer({common::MsgButton::No});
        EnterAzOkig(*f);
        ASSERT_FALSE(Uzenetek().empty());
        EXPECT_EQ(LastMessage(),
                  "Figyelem!\rA(z) 400 jogcím (Letiltás) 15\u00a0000\u00a0Ft-os tételének nincs "
                  "bankszámlaszáma (\"Számla\"): a program levonja a dolgozótól, de a(z) "
                  "2015.04.10. napi utalás fájlja nem küldi el, és amíg a tételnek nincs "
                  "számlaszáma, a jogcím fájlja el sem készül.\rValóban számlaszám nélkül "
                  "veszi fel a tételt?");
        EXPECT_TRUE(f->isVisible()) << "\"Nem\": the dialog stays";
        EXPECT_EQ(Fokusz(), f->DBEdit12) << "back to the account";
        UzenetekTorlese();
        Answer({common::MsgButton::Yes});
        QTest::keyClick(f->BitBtn1, Qt::Key_Return);
        EXPECT_EQ(Uzenetek().size(), 1u);
        EXPECT_EQ(f->result(), QDialog::Accepted) << "\"Igen\": taken as it is";
        EXPECT_TRUE(f->tetel().SF_SZAMLA.empty());
    }
    // In place of the recurring row, deleted from the payment.
    UzenetekTorlese();
    l_.KeziTorles(*l_.Elso("400"));
    ASSERT_TRUE(l_.IsmetlodoTorolve("400", 1));
    auto f = Nyit();
    QTest::keyClicks(f->MaskEdit1, "400");
    Enter();
    EXPECT_EQ(common::Trim(f->DBEdit12->Value()), "11773016-11111018")
        << "the item's account, shown as the code is given";
    payrolltest::Kepernyokep(*f, "ujjogcim_helyettes_szamla");
    Gepel("15000");
    Enter();
    EnterAzOkig(*f);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(Uzenetek().empty()) << Uzenetek().front();
    EXPECT_EQ(f->tetel().SF_SZAMLA, "11773016-11111018");
}
