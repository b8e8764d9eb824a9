// The private pension fund contribution list over the sample company, run from its window.
#include "../support/QtErtekKiiras.h"
#include "PenztarListaFixture.h"

#include "dataservices/windows/List_MNYP.h"

#include "common/Szoveg.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace dataservicestest;

namespace {

class ListMNYP : public PenztarListaTest {
  protected:
    // The window with the whole year selected and the fund range given.
    std::unique_ptr<dataservices::TList_MNYPForm> Ablak(const std::string& tol = "",
                                                        const std::string& ig = "") {
        auto w = Nyit<dataservices::TList_MNYPForm>();
        w->CurrencyEdit1->setText("01");
        w->CurrencyEdit2->setText("12");
        w->DateEdit1->SetDate(QDate(2015, 1, 1));
        w->DateEdit2->SetDate(QDate(2015, 12, 31));
        w->MaskEdit7->SetValue(tol);
        w->MaskEdit8->SetValue(ig);
        w->NyomtatasMehet();
        return w;
    }
};

TEST_F(ListMNYP, OpensOnTheLatestMonthAndListsPal) {
    auto w = Nyit<dataservices::TList_MNYPForm>();
    EXPECT_EQ(w->windowTitle(), "Kifizetési listák/Magán-nyugdíjpénztári lista");
    EXPECT_EQ(w->CurrencyEdit1->text(), "03");
    EXPECT_EQ(w->CurrencyEdit2->text(), "03");
    EXPECT_EQ(w->DateEdit1->Date(), QDate(2015, 3, 1));
    EXPECT_EQ(w->DateEdit2->Date(), QDate(2015, 4, 10));
    EXPECT_EQ(w->MaskEdit7->Value(), "0001");
    EXPECT_EQ(w->MaskEdit8->Value(), "0001");
    ASSERT_TRUE(w->BitBtn1->isEnabled());
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    const auto s = Sorok(lapok[0]);
    EXPECT_TRUE(Van(s, "Magán-nyugdíjpénztári lista")) << Osszes(lapok);
    EXPECT_TRUE(Van(s, "MNYP : | 0001 - 0001")) << Osszes(lapok);
    EXPECT_TRUE(Van(s, "Dolgozó | MNYP | TAJ | Alap | Normál | Dolgozói | Vállalati | Összesen | Időszak"));
    // 10 % of his 200 000.
    EXPECT_TRUE(
        Van(s, "10000000014 | Pénztártag Pál | 0001 | 100005187 | 200000 | 20000 | 0 | 0 | 20000 | 2015/3"))
        << Osszes(lapok);
    EXPECT_TRUE(Van(s, "Összesen : | 200000 | 20000 | 0 | 0 | 20000")) << Osszes(lapok);
    EXPECT_TRUE(Van(s, "Mindösszesen : | 200000 | 20000 | 0 | 0 | 20000")) << Osszes(lapok);
    Ment(lapok, "list_mnyp");

    // A blank fund range is allowed: every fund.
    w->MaskEdit7->SetValue("");
    w->MaskEdit8->SetValue("");
    w->NyomtatasMehet();
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    w->MaskEdit5->SetValue("");
    w->NyomtatasMehet();
    EXPECT_FALSE(w->BitBtn1->isEnabled());
}

TEST_F(ListMNYP, TwoPaymentsAFundChangeAndTheFundRange) {
    // March paid twice (the second on 2015.04.20); in February Pál's supplement 302 went to fund
    // "0002" without a fee there; an employer's supplement 333 in March.
    PalTetel(3, "301", 1000.4, 10000.2, "0001", "2015.04.20");
    PalTetel(2, "302", 1500.4, 0, "0002");
    PalTetel(3, "333", 700);

    const std::string jan =
        "10000000014 | Pénztártag Pál | 0001 | 100005187 | 200000 | 20000 | 0 | 0 | 20000 | 2015/1";
    const std::string feb =
        "10000000014 | Pénztártag Pál | 0001 | 100005187 | 200000 | 20000 | 0 | 0 | 20000 | 2015/2";
    // 200 000 + 10 000.2 and 20 000 + 1 000.4, each sum rounded; the total 21 000 + 700.
    const std::string mar =
        "10000000014 | Pénztártag Pál | 0001 | 100005187 | 210000 | 21000 | 0 | 700 | 21700 | 2015/3";
    const std::string feb2 =
        "10000000014 | Pénztártag Pál | 0002 | 100005187 | 0 | 0 | 1500 | 0 | 1500 | 2015/2";
    {
        auto w = Ablak();
        const auto lapok = Futtat(w->BitBtn1);
        ASSERT_EQ(lapok.size(), 1u);
        const auto s = Sorok(lapok[0]);
        const std::string o = Osszes(lapok);
        for (const auto& sor : {jan, feb, mar, feb2})
            EXPECT_TRUE(Van(s, sor)) << sor << "\n" << o;
        // The fund "0001": 3 × 200 000 + 10 000, 3 × 20 000 + 1 000; then "0002" on its own.
        EXPECT_LT(o.find(mar), o.find("Összesen : | 610000 | 61000 | 0 | 700 | 61700"));
        EXPECT_LT(o.find("Összesen : | 610000 | 61000 | 0 | 700 | 61700"), o.find(feb2));
        EXPECT_LT(o.find(feb2), o.find("Összesen : | 0 | 0 | 1500 | 0 | 1500"));
        EXPECT_TRUE(Van(s, "Mindösszesen : | 610000 | 61000 | 1500 | 700 | 63200")) << o;
        EXPECT_TRUE(Van(s, "MNYP : |  - ")) << o; // the range as entered: blank
    }
    struct Eset {
        std::string tol, ig;
        bool egy, ketto;
    };
    for (const Eset& e :
         {Eset{"0002", "", false, true}, Eset{"0001", "0001", true, false}, Eset{"", "0001", true, false}}) {
        auto w = Ablak(e.tol, e.ig);
        const std::string o = Osszes(Futtat(w->BitBtn1));
        EXPECT_EQ(o.find(jan) != std::string::npos, e.egy) << e.tol << "-" << e.ig << "\n" << o;
        EXPECT_EQ(o.find(feb2) != std::string::npos, e.ketto) << e.tol << "-" << e.ig << "\n" << o;
    }
}

TEST_F(ListMNYP, PaymentDatesOutsideTheRangeGiveAnEmptyListWithZeroTotals) {
    auto w = Ablak("0001", "0001");
    w->DateEdit1->SetDate(QDate(2015, 5, 1));
    w->DateEdit2->SetDate(QDate(2015, 5, 31));
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    const auto s = Sorok(lapok[0]);
    EXPECT_TRUE(Van(s, "Mindösszesen : | 0 | 0 | 0 | 0 | 0")) << Osszes(lapok);
    EXPECT_EQ(Osszes(lapok).find("Összesen : |"), std::string::npos);
}

TEST_F(ListMNYP, AnEmployeeMissingFromTheRegisterIsListedWithoutNameAndTaj) {
    db_->Exec("DELETE FROM " + minta::Tabla("Dolgozo") + " WHERE DG_TORZSSZAM = '" + minta::kPal + "'");
    auto w = Ablak("0001", "0001");
    w->MaskEdit5->SetValue(minta::kPal);
    w->MaskEdit6->SetValue(minta::kPal);
    w->CurrencyEdit1->setText("03");
    w->CurrencyEdit2->setText("03");
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    EXPECT_TRUE(Van(Sorok(lapok[0]), "10000000014 | 0001 | 200000 | 20000 | 0 | 0 | 20000 | 2015/3"))
        << Osszes(lapok);
}

TEST_F(ListMNYP, AnUnknownFundCodeIsRefusedAndKeptAndABlankEndRuns) {
    const std::string hiba = "A(z) \"MNYP -tól\" mező: Ez a kód nem létezik!";
    auto w = Nyit<dataservices::TList_MNYPForm>();
    w->MaskEdit7->setFocus();
    w->MaskEdit7->SetValue("0009");
    w->MaskEdit8->setFocus();
    EXPECT_EQ(LastMessage(), hiba);
    EXPECT_EQ(common::Trim(w->MaskEdit7->Value()), "0009");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_EQ(w->BitBtn1->toolTip().toStdString(), hiba);
    w->MaskEdit7->SetValue("");
    EXPECT_TRUE(w->BitBtn1->isEnabled()); // a blank fund end is allowed
}

} // namespace
