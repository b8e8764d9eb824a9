// The three banks' windows, driven as a clerk would: the defaults of the dates, the pay code's check,
// name and F2 pick, the date checks, the fields "Küldés" waits for, Enter's way to "Küldés", and the
// file each window writes for the month the program calculated.
#include "../support/QtErtekKiiras.h"
#include "BankiUtalasFixture.h"

#include "../support/FormsFixture.h"

#include "common/Szoveg.h"
#include "dataservices/windows/BankiUt.h"
#include "dataservices/windows/BankiUtAtutal.h"
#include "forms/Kivalaszt.h"
#include "ui/Vedett.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <memory>

namespace {

using namespace dataservicestest;
using dataservices::TBankiUtBPBForm;
using dataservices::TBankiUtForm;
using dataservices::TBankiUtMKBForm;

// Saves a grab of the window next to the test binary.
void Kepernyokep(QWidget& w, const std::string& nev) {
    // The folder comes from the build's PELONAR_DATASERVICES_SHOTS macro; the result of save is
    // dropped, so a grab that cannot be written does not fail the test.
    w.grab().save(QString::fromStdString(std::string(PELONAR_DATASERVICES_SHOTS) + "/" + nev + ".png"));
}

// Drives the bank windows through QTest key and mouse events over the bank transfer fixture, with
// the F2 pick replaced by a recorder whose answer each test sets.
class BankiUtAblak : public BankiUtalasTest {
  protected:
    void SetUp() override {
        BankiUtalasTest::SetUp();
        // Each pick is recorded in order. The hook reports a choice only when pickAnswer is
        // non-empty and Locate finds it on the field's key column, so with pickAnswer empty every
        // F2 comes back with nothing chosen.
        forms::SetKivalaszt([this](const forms::KivalasztBeallitas& b) {
            picks.push_back(b);
            return !pickAnswer.empty() && b.mezo->Tabla().Locate(b.mezo->kod, {engine::Value(pickAnswer)});
        });
        ui::SetHibaKezelo({});
    }
    void TearDown() override {
        // The hook's lambda captures this, so it is reset before the base teardown to keep a later
        // test from calling into a destroyed fixture.
        forms::SetKivalaszt({});
        BankiUtalasTest::TearDown();
    }

    // The window is shown active because focus checks rely on QApplication::focusWidget, which
    // reports only the active window's focus; the caller owns the window until the test ends.
    template <class W> std::unique_ptr<W> Nyit() {
        auto w = std::make_unique<W>();
        testsupport::ShowActive(*w);
        return w;
    }
    // Focus is set first so the typed field is the one that later sees Enter, Tab or F2 and the
    // leaving check.
    static void Gepel(QWidget* w, const char* szoveg) {
        w->setFocus();
        QTest::keyClicks(w, szoveg);
    }
    static QWidget* Fokusz() { return QApplication::focusWidget(); }

    // Every pick request in arrival order; tests check its count and which field asked.
    std::vector<forms::KivalasztBeallitas> picks;
    // The code the pick hook locates; empty means the pick chooses nothing.
    std::string pickAnswer;
};

// The month is calculated and stored before the window opens, and the payment date then shows that
// month's 2015.04.10.
TEST_F(BankiUtAblak, TheOtpWindowWaitsForItsFieldsAndWritesTheMonthsFile) {
    HaromDolgozo();
    Marcius();
    auto w = Nyit<TBankiUtForm>();

    EXPECT_EQ(w->windowTitle(), "Szerviz/Banki utalás - OTP");
    EXPECT_EQ(w->BitBtn1->text(), "Küldés");
    // The shipped transfer code and the payment its items were stored under: nothing to retype.
    EXPECT_EQ(w->MaskEdit7->Value(), "420 ");
    EXPECT_EQ(w->Label31->text(), "Bankszámlára utalás");
    EXPECT_EQ(w->DateEdit3->Date(), QDate(2015, 4, 10)) << "March's payment";
    // The fixture's clock stands at 2015.04.09 14:00, so today and tomorrow are fixed.
    EXPECT_EQ(w->DateEdit1->Date(), QDate(2015, 4, 9)) << "today";
    EXPECT_EQ(w->DateEdit2->Date(), QDate(2015, 4, 10)) << "tomorrow";
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn1->toolTip().isEmpty());
    EXPECT_EQ(Fokusz(), w->MaskEdit7) << "the window opens on its first field";

    // Enter moves from field to field; on the value date it goes to "Küldés" once that is enabled.
    w->DateEdit3->ClearDate();
    // Without a payment date "Küldés" is disabled, and its tooltip gives the reason.
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_FALSE(w->BitBtn1->toolTip().isEmpty()) << "a disabled button says why";
    Gepel(w->MaskEdit7, "420");
    QTest::keyClick(w->MaskEdit7, Qt::Key_Return);
    EXPECT_EQ(Fokusz(), w->DateEdit3);
    EXPECT_EQ(w->Label31->text(), "Bankszámlára utalás");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    QTest::keyClicks(w->DateEdit3, "20150410");
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    QTest::keyClick(w->DateEdit3, Qt::Key_Return);
    EXPECT_EQ(Fokusz(), w->DateEdit1);
    QTest::keyClick(w->DateEdit1, Qt::Key_Return);
    EXPECT_EQ(Fokusz(), w->DateEdit2);
    // A file date of the 10th puts 20150410 in the header and gives the name its ".101": the day,
    // 10, then 1, as OtpFajlnev gives ".051" for the 5th.
    w->DateEdit1->SetDate(QDate(2015, 4, 10));
    QTest::keyClick(w->DateEdit2, Qt::Key_Return);
    EXPECT_EQ(Fokusz(), w->BitBtn1);
    Kepernyokep(*w, "banki_ut_otp");

    // The save dialog's answer is queued before the click; it is the proposed name.
    Mentes(Konyvtar("BankiUtOTP") + "M0123456.101");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Az utalás fájlja elkészült: " + Konyvtar("BankiUtOTP") +
                                                   "M0123456.101"});
    const std::vector<std::string> v = Rekordok(Olvas(Konyvtar("BankiUtOTP") + "M0123456.101"));
    ASSERT_EQ(v.size(), 5u);
    // "80201", the company account 11773016-01234565 without its hyphen in 16 places, the file
    // date, then "01".
    EXPECT_EQ(v[0].substr(0, 31), "80201" + L("1177301601234565", 16) + "2015041001");
    // Offset 49 is 5 + 16 + 8 + 2 + 18 blanks, as in OtpFej.
    EXPECT_EQ(v[0].substr(49, 8), "20150410") << "the value date as typed";
    // Item 2 is Szabados's 131 000; "88000" plus the 7-digit item number puts the 14-digit amount
    // at offset 12.
    EXPECT_EQ(v[2].substr(12, 14), "00000000131000");
    // Offset 73 is 5 + 16 + 8 + 2 + 42 blanks; the count is 3, and the total is 68 775 + 131 000 +
    // 136 000 = 335 775.
    EXPECT_EQ(v[4].substr(73, 21), "0000003" + N(335775, 14));
    EXPECT_TRUE(w->BitBtn1->isEnabled()) << "enabled again after the run";
    EXPECT_EQ(w->ProgressBar1->value(), 0);
}

TEST_F(BankiUtAblak, ThePayCodeIsCheckedOnLeavingAndPickedWithF2) {
    auto w = Nyit<TBankiUtForm>();
    // 999 is no stored pay code, so Tab out of the field is refused.
    Gepel(w->MaskEdit7, "999");
    QTest::keyClick(w->MaskEdit7, Qt::Key_Tab);
    EXPECT_EQ(Messages(), std::vector<std::string>{"A(z) \"Jogcím\" mező: Ilyen jogcím nem létezik!"});
    EXPECT_EQ(common::Trim(w->MaskEdit7->Value()), "999") << "kept for mending";
    EXPECT_EQ(Fokusz(), w->MaskEdit7) << "the focus stays on the refused code";

    // With "420" as the answer, F2 on the code field locates that code and fills it in, and the
    // label follows with its name.
    pickAnswer = "420";
    QTest::keyClick(w->MaskEdit7, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].mezo, &forms::kJogcim) << "the pay code pick: JC_KOD 37, JC_NEV 226";
    EXPECT_EQ(common::Trim(w->MaskEdit7->Value()), "420");
    EXPECT_EQ(w->Label31->text(), "Bankszámlára utalás");
}

TEST_F(BankiUtAblak, DatesAreCheckedOnLeavingAndAnEmptyDateHoldsBackTheRun) {
    auto w = Nyit<TBankiUtForm>();
    w->MaskEdit7->SetValue("420");
    w->DateEdit3->SetDate(QDate(2015, 4, 10));
    EXPECT_TRUE(w->BitBtn1->isEnabled());

    // The refused text stays for mending; while it is no day the run waits for it.
    struct Eset {
        const char* beirt;
        const char* lathato;
        const char* uzenet;
        bool mehet;
    };
    // 30 February is no day and holds the run back; 2080.01.01 is a real day that only draws a
    // warning, so "Küldés" stays enabled.
    for (const Eset& e :
         {Eset{"20150230", "2015.02.30", "A(z) \"Dátum\" mező: Ilyen dátum nem létezik!", false},
          Eset{"20800101", "2080.01.01", "A(z) \"Dátum\" mező: Ellenőrizze le helyesen írta-e be a dátumot!",
               true}}) {
        SCOPED_TRACE(e.beirt);
        // Cleared so Messages holds only this case's dialog.
        dialogs_->shown.clear();
        w->DateEdit1->ClearDate();
        w->DateEdit2->setFocus();
        Gepel(w->DateEdit1, e.beirt);
        QTest::keyClick(w->DateEdit1, Qt::Key_Tab);
        EXPECT_EQ(Messages(), std::vector<std::string>{e.uzenet});
        EXPECT_EQ(Fokusz(), w->DateEdit1);
        EXPECT_EQ(w->DateEdit1->text().toStdString(), e.lathato);
        EXPECT_EQ(w->BitBtn1->isEnabled(), e.mehet);
    }
    w->DateEdit1->SetDate(QDate(2015, 4, 10));
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    // The value date is needed as well.
    w->DateEdit2->ClearDate();
    EXPECT_FALSE(w->BitBtn1->isEnabled());
}

TEST_F(BankiUtAblak, TheMkbWindowWaitsForTheInitiatorTheSequenceAndBothDates) {
    HaromDolgozo();
    Marcius();
    auto w = Nyit<TBankiUtMKBForm>();

    EXPECT_EQ(w->windowTitle(), "Szerviz/Munkabér átutalás");
    EXPECT_EQ(w->DateEdit1->Date(), QDate(2015, 4, 9)) << "debit date: today";
    ASSERT_NE(w->DateEdit2, nullptr);
    EXPECT_EQ(w->DateEdit2->Date(), QDate(2015, 4, 10)) << "credit date: tomorrow";
    w->MaskEdit7->SetValue("420");
    w->DateEdit3->SetDate(QDate(2015, 4, 10));
    // The code and the payment date are set, yet the ATUTAL windows also wait for an initiator and
    // a sequence number.
    EXPECT_FALSE(w->BitBtn1->isEnabled()) << "no initiator, no sequence number";
    Gepel(w->Edit1, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(w->Edit1->Value(), "ABCDEFGHIJKLM") << "at most 13 characters";
    w->Edit1->SetValue("ABC");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    Gepel(w->MaskEdit1, "10");
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    w->DateEdit2->ClearDate();
    EXPECT_FALSE(w->BitBtn1->isEnabled()) << "the credit date is needed too";
    w->DateEdit2->SetDate(QDate(2015, 4, 13));

    // Enter on the debit date goes on to the credit date, and from there to "Küldés".
    w->DateEdit1->setFocus();
    QTest::keyClick(w->DateEdit1, Qt::Key_Return);
    EXPECT_EQ(Fokusz(), w->DateEdit2);
    QTest::keyClick(w->DateEdit2, Qt::Key_Return);
    EXPECT_EQ(Fokusz(), w->BitBtn1);
    Kepernyokep(*w, "banki_ut_mkb");

    // The name is the initiator, "_", the sequence number in four digits, then ".CAT" for MKB.
    const std::string fajl = Konyvtar("BankiUtMKB") + "ABC_0010.CAT";
    Mentes(fajl);
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Mentesek(), std::vector<std::string>{fajl}) << "a typed 0 is a digit of the sequence number";
    const std::vector<std::string> v = Rekordok(Olvas(fajl));
    ASSERT_EQ(v.size(), 5u);
    // Offset 9 follows "01ATUTAL0"; the header carries the 13-place initiator, the creation date
    // 20150409 from the clock (not the debit date), and the sequence 0010.
    EXPECT_EQ(v[0].substr(9, 25), L("ABC", 13) + "20150409" + "0010");
    // "02" and item number 2 in six digits, the typed credit date 20150413, then 131 000 in ten
    // digits.
    EXPECT_EQ(v[2].substr(0, 26), "02000002" + std::string("20150413") + "0000131000");
    // Offset 179 is 2 + 6 + 8 + 10 + 24 + 24 + 35 + 35 + 35; the record ends with this 70-byte
    // field.
    EXPECT_EQ(v[2].substr(179), L("Munkab\x82r", 70));
}

TEST_F(BankiUtAblak, TheBpbWindowHasNoCreditDateAndItsDebitDateLeadsToTheRun) {
    HaromDolgozo();
    Marcius();
    auto w = Nyit<TBankiUtBPBForm>();
    // The BPB window has neither the member nor a child widget named DateEdit2.
    EXPECT_EQ(w->DateEdit2, nullptr);
    EXPECT_EQ(w->findChild<ui::DateEdit*>("DateEdit2"), nullptr);
    w->MaskEdit7->SetValue("420");
    w->DateEdit3->SetDate(QDate(2015, 4, 10));
    w->Edit1->SetValue("ABC");
    Gepel(w->MaskEdit1, "12");
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    w->DateEdit1->setFocus();
    // Without a credit date, Enter on the debit date goes straight to "Küldés".
    QTest::keyClick(w->DateEdit1, Qt::Key_Return);
    EXPECT_EQ(Fokusz(), w->BitBtn1);

    // For BPB the ending is ".121", and sequence 12 becomes 0012.
    const std::string fajl = Konyvtar("BankiUtBPB") + "ABC_0012.121";
    Mentes(fajl);
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Mentesek(), std::vector<std::string>{fajl});
    const std::vector<std::string> v = Rekordok(Olvas(fajl));
    ASSERT_EQ(v.size(), 5u);
    // After "02" and the six-digit item number, the eight places that carry the credit date for
    // MKB stay blank.
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(v[i].substr(8, 8), Sp(8)) << "no credit date in a BPB item";
    // The trailer is 24 bytes: "03", a count of 3 in six digits, and 335 775 in sixteen.
    EXPECT_EQ(v[4], "03" + N(3, 6) + N(335775, 16));
}

// A date whose day is not typed yet is no day: "Küldés" waits for it and nothing is written.
TEST_F(BankiUtAblak, ADateWithoutItsDayIsNoDayToSendOn) {
    auto w = Nyit<TBankiUtForm>();
    w->MaskEdit7->SetValue("420");
    // setText leaves the day's places blank, which SetDate could not do.
    w->DateEdit3->setText("2015.04.  ");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    // A click on the disabled button triggers nothing, so no save dialog is shown.
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(Mentesek().empty());
}

} // namespace
