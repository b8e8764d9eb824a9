// The payslip window and its report: defaults and options, the pages a clerk gets, and the clean-up.
#include "../support/FormsFixture.h"
#include "../support/QtErtekKiiras.h"
#include "BerlapFixture.h"
#include "Lapok.h"

#include "common/Szoveg.h"
#include "documents/Berlap.h"
#include "documents/windows/List_Berlap.h"
#include "forms/ExportPack.h"
#include "forms/ReportExportSource.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <map>

using documents::TList_BerlapForm;
using documentstest::BerlapAlap;
using documentstest::Lapok;
using documentstest::Sorok;

namespace {

const report::TextRun* Szoveg(const report::Page& p, const std::string& t) {
    for (const auto& r : p.texts)
        if (r.text == t)
            return &r;
    return nullptr;
}

class BerlapAblak : public BerlapAlap<testsupport::FormsTest> {
  protected:
    void SetUp() override {
        BerlapAlap::SetUp();
        CapturePreviews();
    }
    std::unique_ptr<TList_BerlapForm> Nyit() {
        auto w = std::make_unique<TList_BerlapForm>();
        testsupport::ShowActive(*w);
        return w;
    }
    // A run over March 10 for the employees from..to, the window otherwise as it opens.
    std::vector<report::Page> Futtat(TList_BerlapForm& w, const std::string& tol, const std::string& ig) {
        // The month first: leaving it moves the payment date to the month's latest payment.
        w.CurrencyEdit1->setFocus();
        w.CurrencyEdit1->setText("03");
        w.DateEdit1->setFocus();
        w.DateEdit1->SetDate(QDate(2015, 3, 10));
        w.MaskEdit5->SetValue(tol);
        w.MaskEdit6->SetValue(ig);
        const size_t elotte = previews.size();
        QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(previews.size(), elotte + 1) << LastMessage();
        return previews.size() > elotte ? previews.back() : std::vector<report::Page>{};
    }
    std::vector<report::Page> Futtat(const std::string& tol, const std::string& ig) {
        auto w = Nyit();
        return Futtat(*w, tol, ig);
    }
};

TEST_F(BerlapAblak, OpensOnTheLatestMonthAndPaymentAndSpansTheStoredCodes) {
    auto w = Nyit();
    EXPECT_EQ(w->windowTitle(), "Kifizetési listák/Bérlap");
    EXPECT_EQ(w->CurrencyEdit1->text(), "04");
    EXPECT_EQ(w->DateEdit1->Date(), QDate(2015, 4, 10));
    EXPECT_EQ(common::Trim(w->MaskEdit1->Value()), "1");
    EXPECT_EQ(common::Trim(w->MaskEdit2->Value()), "2");
    EXPECT_EQ(common::Trim(w->MaskEdit3->Value()), "01");
    EXPECT_EQ(common::Trim(w->MaskEdit4->Value()), "02");
    EXPECT_EQ(common::Trim(w->MaskEdit5->Value()), "10000000001");
    EXPECT_EQ(common::Trim(w->MaskEdit6->Value()), "20000000002");
    EXPECT_FALSE(w->CheckBox3->isChecked());
    EXPECT_TRUE(w->CheckBox2->isChecked());
    EXPECT_TRUE(w->AktualisDatumCheckBox->isChecked());
    EXPECT_FALSE(w->CheckBox4->isChecked());
    EXPECT_FALSE(w->CheckBox5->isChecked());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_GE(w->AktualisDatumCheckBox->x(), 0); // the longest caption is not cut at the edge
    EXPECT_TRUE(w->grab().save(QString(PELONAR_DOCUMENTS_SHOTS) + "/berlap_ablak.png"));

    // Leaving the month moves the payment date to the month's latest payment.
    w->CurrencyEdit1->setFocus();
    w->CurrencyEdit1->selectAll();
    QTest::keyClicks(w->CurrencyEdit1, "3");
    QTest::keyClick(w->CurrencyEdit1, Qt::Key_Return);
    EXPECT_EQ(w->DateEdit1->Date(), QDate(2015, 3, 25));

    // A monthly payslip does without the payment date: the field goes, its caption greys, and the
    // run does not wait for it.
    w->DateEdit1->ClearDate();
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    QTest::mouseClick(w->CheckBox3, Qt::LeftButton);
    EXPECT_TRUE(w->CheckBox3->isChecked());
    EXPECT_TRUE(w->DateEdit1->isHidden());
    ASSERT_TRUE(w->Label2);
    EXPECT_EQ(w->Label2->text(), "Kifizetés dátuma :");
    EXPECT_FALSE(w->Label2->isEnabled());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->grab().save(QString(PELONAR_DOCUMENTS_SHOTS) + "/berlap_ablak_havi.png"));
    QTest::mouseClick(w->CheckBox3, Qt::LeftButton);
    EXPECT_FALSE(w->DateEdit1->isHidden());
    EXPECT_TRUE(w->Label2->isEnabled());
    EXPECT_FALSE(w->BitBtn1->isEnabled());
}

const std::vector<std::string> kFejlec = {
    "Pelonar bérszámfejtés 2015 | Pelonar fejlesztők | Lapszám : | 1",
    "Felhasználó : | Kovács Anna | Dátum : | 2015.03.31",
    "Bérlap",
};

TEST_F(BerlapAblak, APayslipPageWithItsBlocksSignaturesAndCashSplit) {
    db_->Exec("UPDATE Cegek SET CG_RNEV = 'Minta' WHERE CG_KOD = '001'");
    auto w = Nyit();
    const auto lapok = Futtat(*w, "10000000001", "10000000001");
    ASSERT_EQ(lapok.size(), 1u);
    std::vector<std::string> vart = {
        "Pelonar bérszámfejtés 2015 | Pelonar fejlesztők | Lapszám : | 1",
        "Felhasználó : | Kovács Anna | Dátum : | 2015.03.31",
        "Minta", // the company's short name
        "Bérlap",
        "10000000001 | Zöld Zoltán | Hónap : | 3",
        "Munkahely : | Központ | Kifiz. dát. : | 2015.03.10",
        "Kifizető hely : | Központi pénztár",
        "____",
        "Alapbére: 300000",
        "Kód | Jogcím | Nap | Óra | Juttatás | Kifizetés",
        "100 | Havi alapbér | 21 | 168 | 300000 | 300000",
        "111 | Szabadság (távolléti díj) | 2 | 16 | 28571 | 28571",
        "272 | Erzsébet-utalvány | 0 | 0 | 10000 | 0",
        "500 | Utólagos jutalom | 0 | 0 | 1000 | 1000",
        "____",
        "Kód | Jogcím | Alap | Levonás | Kifizetés",
        "300 | Nyugdíjjárulék | 328571 | 32857 | -32857",
        "320 | Személyi jövedelemadó-előleg | 328571 | 49286 | -49286",
        "340C | EKHO nyugdíjas dolgozói 11,1% | 1000 | 111 | -111",
        "410 | Egyéb levonás | 0 | 0",
        "____",
        "Juttatás | Levonás | Kifizetés",
        "Összesen | 339571 | 82254",
        "Kerekítési különbözet | -2",
        "Kifizetendő | 247315",
        "____",
        "Munkáltatói terhek és figyelembe vehető kedvezmények",
        "Kód | Jogcím | Alap | Összeg",
        "330 | Szociális hozzájárulási adó | 328571 | 88714",
        "340C | EKHO nyugdíjas dolgozói 11,1% | 1000 | 111",
        "____",
        "Tájékoztató jellegű adatok",
        "Kód | Jogcím | Összeg",
        "241 | Lakáscélú támogatás | 5000",
        "____",
        "Felhasznált | Szab. ker.",
        "Szabadság | 11 | 25",
        "Beteg szabadság | 4 | 15",
        "Számfejtette : | " + std::string(72, '.') + " | Ellenőrizte : | " + std::string(72, '.'),
        "Aláírás | Aláírás",
        "A fenti összeget és a bérlapot átvettem. | " + std::string(72, '.'),
        "Aláírás",
        // 247 315 = 12 × 20 000 + 5 000 + 2 000 + 200 + 100 + 10 + 5; the 2 and 1 coins are not printed
        "Címlet : | 20e | 10e | 5000 | 2000 | 1000 | 500 | 200 | 100 | 50 | 20 | 10 | 5",
        "12 | 0 | 1 | 1 | 0 | 0 | 1 | 1 | 0 | 0 | 1 | 1",
    };
    EXPECT_EQ(Sorok(lapok[0]), vart);
    // Amounts stand right-aligned in their columns; the long title runs across them.
    const report::TextRun* osszeg = Szoveg(lapok[0], "247315");
    ASSERT_TRUE(osszeg);
    EXPECT_EQ(osszeg->align, report::Align::Right);
    const report::TextRun* cim = Szoveg(lapok[0], "Munkáltatói terhek és figyelembe vehető kedvezmények");
    ASSERT_TRUE(cim);
    EXPECT_GT(cim->w, 1000);

    // The page as a picture and as a PDF file, to look at.
    EXPECT_TRUE(
        report::RenderPageImage(lapok[0], 100).save(QString(PELONAR_DOCUMENTS_SHOTS) + "/berlap_lap.png"));
    Lapok forras(lapok);
    forms::TExportQR pdf;
    pdf.Report = &forras;
    EXPECT_TRUE(pdf.ExportToPDF(std::string(PELONAR_DOCUMENTS_SHOTS) + "/berlap", true, 0));

    // Nothing of the run is left: the shared table is detached, the work table gone, the window
    // ready for another run.
    EXPECT_FALSE(dm_->Table1.Active());
    EXPECT_TRUE(dm_->Table1.TableName().empty());
    EXPECT_FALSE(db_->TableExists(data::MunkaTabla::NevOf(documents::kBerlapTabla)));
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn2->isEnabled());
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BerlapAblak, AMonthlyPayslipHasNoPaymentDateNoBaseAndNoCashSplit) {
    auto w = Nyit();
    QTest::mouseClick(w->CheckBox3, Qt::LeftButton);
    const auto lapok = Futtat(*w, "10000000001", "10000000001");
    ASSERT_EQ(lapok.size(), 1u);
    const auto sorok = Sorok(lapok[0]);
    const std::vector<std::string> fej(sorok.begin() + 3, sorok.begin() + 9);
    EXPECT_EQ(fej, (std::vector<std::string>{"10000000001 | Zöld Zoltán | Hónap : | 3",
                                             "Munkahely : | Központ", "Kifizető hely : | Központi pénztár",
                                             "____", "Kód | Jogcím | Nap | Óra | Juttatás | Kifizetés",
                                             "100 | Havi alapbér | 21 | 168 | 300000 | 300000"}));
    auto van = [&](const std::string& s) { return std::find(sorok.begin(), sorok.end(), s) != sorok.end(); };
    EXPECT_TRUE(van("111 | Szabadság (távolléti díj) | 3 | 24 | 42856 | 42856"));
    EXPECT_TRUE(van("Kód | Jogcím | Levonás | Kifizetés"));
    EXPECT_TRUE(van("300 | Nyugdíjjárulék | 32857 | -32857"));
    EXPECT_TRUE(van("Kifizetendő | 281600"));
    EXPECT_TRUE(van("A fenti összeget és a bérlapot átvettem. | " + std::string(72, '.')));
    EXPECT_EQ(sorok.back(), "Aláírás");
    EXPECT_FALSE(lapok[0].HasText("Címlet :"));
    EXPECT_FALSE(lapok[0].HasText("Kifiz. dát. :"));
}

TEST_F(BerlapAblak, TheReceiptDateLineAndTheCurrentDateAreOptions) {
    auto w = Nyit();
    QTest::mouseClick(w->CheckBox4, Qt::LeftButton); // "Átvétel dátuma :" on
    const auto lapok = Futtat(*w, "10000000002", "10000000002");
    ASSERT_EQ(lapok.size(), 1u);
    auto sorok = Sorok(lapok[0]);
    const std::vector<std::string> alairas(sorok.end() - 7, sorok.end() - 2);
    EXPECT_EQ(alairas,
              (std::vector<std::string>{
                  "Számfejtette : | " + std::string(72, '.') + " | Ellenőrizte : | " + std::string(72, '.'),
                  "Aláírás | Aláírás", "Dátum : | " + std::string(72, '.'),
                  "A fenti összeget és a bérlapot átvettem. | " + std::string(72, '.'), "Aláírás"}));
    // The receipt date stands one line (8 mm) above the sentence.
    const report::Unit datumSora = Szoveg(lapok[0], "A fenti összeget és a bérlapot átvettem.")->y - 80;

    // Off, the sentence stands where the receipt date stood; without the current date the header
    // has neither the date nor its caption.
    QTest::mouseClick(w->CheckBox4, Qt::LeftButton);
    QTest::mouseClick(w->AktualisDatumCheckBox, Qt::LeftButton);
    const auto ki = Futtat(*w, "10000000002", "10000000002");
    ASSERT_EQ(ki.size(), 1u);
    EXPECT_EQ(Szoveg(ki[0], "A fenti összeget és a bérlapot átvettem.")->y, datumSora);
    sorok = Sorok(ki[0]);
    EXPECT_EQ(std::count_if(sorok.begin(), sorok.end(),
                            [](const std::string& s) { return s.rfind("Dátum", 0) == 0; }),
              0);
    EXPECT_EQ(sorok[1], "Felhasználó : | Kovács Anna");
}

TEST_F(BerlapAblak, EveryEmployeeOnAPageOfItsOwnInCodeOrNameOrder) {
    auto w = Nyit();
    auto nevek = [](const std::vector<report::Page>& lapok) {
        std::vector<std::string> out;
        for (const auto& l : lapok)
            out.push_back(Sorok(l).at(3));
        return out;
    };
    EXPECT_EQ(nevek(Futtat(*w, "10000000001", "10000000003")),
              (std::vector<std::string>{"10000000001 | Zöld Zoltán | Hónap : | 3",
                                        "10000000002 | Ábel Anna | Hónap : | 3",
                                        "10000000003 | Csonka Csaba | Hónap : | 3"}));
    QTest::mouseClick(w->CheckBox5, Qt::LeftButton);
    const auto lapok = Futtat(*w, "10000000001", "10000000003");
    EXPECT_EQ(nevek(lapok), (std::vector<std::string>{"10000000002 | Ábel Anna | Hónap : | 3",
                                                      "10000000003 | Csonka Csaba | Hónap : | 3",
                                                      "10000000001 | Zöld Zoltán | Hónap : | 3"}));
    for (size_t i = 0; i < lapok.size(); ++i)
        EXPECT_EQ(lapok[i].number, static_cast<int>(i) + 1);
}

TEST_F(BerlapAblak, NothingToPayInCashGivesTheCopySentenceAndNoCashSplit) {
    // Csonka Csaba has nothing to pay; Negatív Nóra's deductions exceed her earnings.
    Dolgozo("10000000004", "Negatív Nóra", "1", 1000, 20, 15);
    Fizetes("10000000004", "Negatív Nóra", 3, "2015.03.10", "1", "01", {{"100", 1000, 1}, {"410", 1008}});
    auto w = Nyit();
    const auto lapok = Futtat(*w, "10000000003", "10000000004");
    ASSERT_EQ(lapok.size(), 2u);
    for (const auto& l : lapok) {
        EXPECT_TRUE(l.HasText("A bérlap 1 példányát átvettem.")) << Sorok(l).at(3);
        EXPECT_FALSE(l.HasText("A fenti összeget és a bérlapot átvettem.")) << Sorok(l).at(3);
        EXPECT_FALSE(l.HasText("Címlet :")) << Sorok(l).at(3);
        EXPECT_EQ(Sorok(l).back(), "Aláírás");
    }
    // -8 rounds towards zero by 3: what she owes, in the payslip's words, never a negative amount to pay.
    const auto sorok = Sorok(lapok[1]);
    EXPECT_NE(std::find(sorok.begin(), sorok.end(), "A dolgozó tartozása | 5"), sorok.end());
    EXPECT_FALSE(lapok[1].HasText("Kifizetendő"));
    EXPECT_FALSE(lapok[1].HasText("-5"));
}

TEST_F(BerlapAblak, TheFamilyAllowanceThatReducedTheTaxIsAnInformationLine) {
    // Two children: 125 000 of the tax base free of tax, 20 000 less tax taken (32 000 - 20 000).
    Dolgozo("10000000004", "Gyermekes Gábor", "1", 200000, 20, 15);
    Fizetes("10000000004", "Gyermekes Gábor", 3, "2015.03.10", "1", "01",
            {{"100", 200000, 21, 168, 200000, 200000},
             {"300", 20000, {}, {}, 200000},
             {"314A", 125000},
             {"320", 12000, {}, {}, {}, 200000}});
    const auto lapok = Futtat("10000000004", "10000000004");
    ASSERT_EQ(lapok.size(), 1u);
    const std::vector<std::string> sorok = Sorok(lapok[0]);
    const auto cim = std::find(sorok.begin(), sorok.end(), "Tájékoztató jellegű adatok");
    ASSERT_NE(cim, sorok.end());
    ASSERT_LT(cim + 2, sorok.end());
    EXPECT_EQ(*(cim + 1), "Kód | Jogcím | Összeg");
    EXPECT_EQ(*(cim + 2), "314A | Családi kedvezmény | 125000");
    EXPECT_EQ(std::count_if(sorok.begin(), sorok.end(),
                            [](const std::string& s) { return s.rfind("314A", 0) == 0; }),
              1)
        << "in the information block only";
    EXPECT_TRUE(std::find(sorok.begin(), sorok.end(), "Kifizetendő | 168000") != sorok.end());
}

TEST_F(BerlapAblak, TheHeaderTakesTheRegisterAsItIsNow) {
    // Zöld Zoltán has moved to the other workplace since; the two who left are no longer there.
    db_->Exec("UPDATE Dolgozo_001 SET DG_MHKOD = '2', DG_TITULUS = 'Dr.' WHERE DG_TORZSSZAM = '10000000001'");
    const auto lapok = Futtat("10000000001", "20000000002");
    ASSERT_EQ(lapok.size(), 5u);
    auto fej = [](const report::Page& l) {
        const auto s = Sorok(l);
        return std::vector<std::string>(s.begin() + 3, s.begin() + 6);
    };
    EXPECT_EQ(fej(lapok[0]), (std::vector<std::string>{"10000000001 | Dr. Zöld Zoltán | Hónap : | 3",
                                                       "Munkahely : | Telephely | Kifiz. dát. : | 2015.03.10",
                                                       "Kifizető hely : | Telephelyi pénztár"}));
    EXPECT_EQ(fej(lapok[3]),
              (std::vector<std::string>{"20000000001 | Régi Rezső | Hónap : | 3",
                                        "Munkahely : | Kifiz. dát. : | 2015.03.10", "Kifizető hely :"}));
    EXPECT_EQ(Sorok(lapok[4]).at(3), "20000000002 | Volt Vilma | Hónap : | 3");
    EXPECT_TRUE(lapok[4].HasText("80005"));
}

TEST_F(BerlapAblak, ALongPayslipRunsOnWithItsEmployeesHeader) {
    std::vector<documentstest::Tetel> sok(70, {"100", 1000, 1});
    Fizetes("30000000001", "Hosszú Hanna", 3, "2015.03.10", "1", "01", sok);
    Fizetes("30000000002", "Rövid Rita", 3, "2015.03.10", "1", "01", {{"100", 5000, 1}});
    const auto lapok = Futtat("30000000001", "30000000002");
    ASSERT_GE(lapok.size(), 3u);
    for (size_t i = 0; i + 1 < lapok.size(); ++i) {
        const auto sorok = Sorok(lapok[i]);
        EXPECT_EQ(sorok.at(0),
                  "Pelonar bérszámfejtés 2015 | Pelonar fejlesztők | Lapszám : | " + std::to_string(i + 1));
        EXPECT_EQ(sorok.at(3), "30000000001 | Hosszú Hanna | Hónap : | 3") << i;
        EXPECT_FALSE(lapok[i].HasText("Rövid Rita"));
    }
    EXPECT_TRUE(lapok[lapok.size() - 2].HasText("A fenti összeget és a bérlapot átvettem."));
    EXPECT_EQ(Sorok(lapok.back()).at(3), "30000000002 | Rövid Rita | Hónap : | 3");
    EXPECT_TRUE(lapok.back().HasText("Kifizetendő"));
}

// The amount to pay fits no payslip: the employee is named, and nothing is left behind (with others
// in the selection, their payslips print: documents' Berlap_test).
TEST_F(BerlapAblak, AnAmountBeyondTheCashRangeIsNamedAndLeavesNothingBehind) {
    Fizetes("30000000001", "Milliárdos Marcell", 3, "2015.03.10", "1", "01", {{"100", 3e9, 1}});
    auto w = Nyit();
    w->CurrencyEdit1->setFocus();
    w->CurrencyEdit1->setText("03");
    w->DateEdit1->setFocus();
    w->DateEdit1->SetDate(QDate(2015, 3, 10));
    w->MaskEdit5->SetValue("30000000001");
    w->MaskEdit6->SetValue("30000000001");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind(documents::kBerlapKimaradt, 0), 0u) << Messages()[0];
    EXPECT_NE(
        Messages()[0].find("30000000001 Milliárdos Marcell: Az érték kívül esik a megengedett tartományon!"),
        std::string::npos)
        << Messages()[0];
    EXPECT_FALSE(dm_->Table1.Active());
    EXPECT_TRUE(dm_->Table1.TableName().empty());
    EXPECT_FALSE(db_->TableExists(data::MunkaTabla::NevOf(documents::kBerlapTabla)));
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->isVisible());
}

} // namespace
