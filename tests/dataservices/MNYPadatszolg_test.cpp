// The private pension fund's data service window over the sample company, driven as a clerk would.
#include "../support/MintaCegAblak.h"

#include "common/Dialogs.h"
#include "common/ProgramAdatok.h"
#include "dataservices/windows/MNYPadatszolg.h"
#include "engine/Dataset.h"
#include "ui/Button.h"
#include "ui/DBEditGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class MNYPadatszolgTest : public testsupport::MintaCegTest {
  protected:
    void SetUp() override {
        MintaCegTest::SetUp();
        common::SetProgramAdatok({"Pelonar bérszámfejtés 2015", "Pelonar fejlesztők", dir_.string(), 2015});
        common::Clock::Set({2015, 4, 9, 14, 0, 0});
        db_->Exec("INSERT INTO NyugP (NP_KOD, NP_NEV, NP_BANKSZLA) VALUES "
                  "('0001', 'Első Magánnyugdíjpénztár', '10200971-21508242-00000000')");
        dlg_ = std::make_shared<common::ScriptedDialogs>();
        regi_ = common::SetDialogs(dlg_);
    }
    void TearDown() override {
        common::SetDialogs(regi_);
        MintaCegTest::TearDown();
    }
    static std::string Beolvas(const std::string& f) {
        std::ifstream in(f, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::shared_ptr<common::ScriptedDialogs> dlg_;
    std::shared_ptr<common::Dialogs> regi_;
};

TEST_F(MNYPadatszolgTest, CollectCorrectWriteAndPrint) {
    auto w = Nyit<dataservices::TMNYPadatszolgForm>();
    EXPECT_EQ(w->windowTitle(), "Szerviz/MNYP adatszolgáltatás");
    EXPECT_EQ(w->CurrencyEdit1->text().trimmed(), "3");
    EXPECT_EQ(w->MaskEdit7->Value(), "0001");
    EXPECT_EQ(w->Label2->text(), "Első Magánnyugdíjpénztár");
    const std::string alap = dir_.string() + "/ADATSZLG/2015/MNYP_0001/03/";
    EXPECT_EQ(w->Edit1->text().toStdString(), alap);
    EXPECT_EQ(w->Edit5->text().toStdString(), alap + "F00001/");
    EXPECT_EQ(w->Edit2->text().toStdString(), alap + "F00001/B00001F5.mar");
    EXPECT_EQ(w->Edit3->text().toStdString(), alap + "F00001/B00001T5.mar");
    EXPECT_EQ(w->Edit4->text().toStdString(), alap + "BEVA1503.001");
    EXPECT_TRUE(w->BitBtn1->isEnabled());

    // Nothing collected yet.
    QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(dlg_->Messages().back(), "A műveletet nem lehet végrehajtani...");
    EXPECT_TRUE(previews.empty());

    w->ComboBox1->setCurrentIndex(2);
    w->ComboBox2->setCurrentIndex(2);
    EXPECT_EQ(w->Label4->text(), "V");
    EXPECT_EQ(w->Label5->text(), "2");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(dlg_->Messages().back(), "A lekérdezés befejeződött.");
    ASSERT_EQ(w->mdHaviForg.RecordCount(), 1);
    EXPECT_EQ(w->mdFoglOssz.FieldByName("FO_BEVALLJELL").AsString(), "V");
    EXPECT_EQ(w->mdFoglOssz.FieldByName("FO_BEVALLFAJT").AsString(), "2");
    w->grab().save(QString(PELONAR_DATASERVICES_SHOTS) + "/mnyp_ablak.png");

    // The fee corrected in the members' grid, the cell still being edited when "Adatszolg." is pressed.
    const int oszlop = 7; // HF_TAGDIJ
    ASSERT_EQ(w->DBGrid2->ColumnField(oszlop), "HF_TAGDIJ");
    w->DBGrid2->setFocus();
    w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(0, oszlop));
    QTest::keyClick(w->DBGrid2, Qt::Key_F2);
    QWidget* szerk = w->DBGrid2->CellEditor();
    ASSERT_NE(szerk, nullptr);
    auto* le = qobject_cast<QLineEdit*>(szerk);
    ASSERT_NE(le, nullptr);
    le->selectAll();
    QTest::keyClicks(le, "21000");
    QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(dlg_->Messages().back(), "Az adatszolgáltatás fájlok elkészültek.") << dlg_->Messages().back();
    const std::string tetel = Beolvas(w->Edit3->text().toStdString());
    const std::string fej = Beolvas(w->Edit2->text().toStdString());
    ASSERT_EQ(tetel.size(), 165u);
    ASSERT_EQ(fej.size(), 780u);
    EXPECT_EQ(tetel.substr(77, 7), "  21000");
    EXPECT_EQ(fej.substr(442, 12), "       21000");
    EXPECT_EQ(fej.substr(583, 2), "V2");
    EXPECT_TRUE(std::filesystem::exists(w->Edit4->text().toStdString()));

    const auto lapok = Futtat(w->BitBtn3);
    ASSERT_EQ(lapok.size(), 1u);
    const std::vector<std::string> t = lapok[0].Texts();
    auto van = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); };
    EXPECT_TRUE(van("Magánnyugdíjpénztári összesítő adatlap"));
    EXPECT_TRUE(van("Tagdíj összesen"));
    EXPECT_TRUE(van("21000"));
    EXPECT_TRUE(van("B00001T5.mar"));
    EXPECT_TRUE(van("Cégszerű aláírás"));
}

// A cell of either grid reads the text by its field's rule, as the clerk types it into the cell's own
// editor: a TAJ number or an account failing its check is refused naming the field, and so is a fee with
// fillér; a fee with a thousands point is that many forints; the rate is read with its decimal comma
// and written with the three decimals of its place. The cell keeps what it held when refused.
TEST_F(MNYPadatszolgTest, EveryCellReadsItsFieldsRule) {
    auto w = Nyit<dataservices::TMNYPadatszolgForm>();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(w->mdHaviForg.RecordCount(), 1);
    const auto gepel = [&](ui::DBEditGrid* racs, engine::DataSet& t, const std::string& mezo,
                           const QString& szoveg) {
        int oszlop = 0;
        while (racs->ColumnField(oszlop) != mezo)
            ++oszlop;
        racs->setFocus();
        racs->setCurrentIndex(racs->model()->index(0, oszlop));
        QTest::keyClick(racs, Qt::Key_F2);
        auto* le = qobject_cast<QLineEdit*>(racs->CellEditor());
        ASSERT_NE(le, nullptr) << mezo;
        le->selectAll();
        QTest::keyClicks(le, szoveg);
        QTest::keyClick(le, Qt::Key_Return);
        QCoreApplication::processEvents();
        // A refused text stays in the editor for mending: given up here; a taken one is posted.
        if (racs->CellEditor())
            QTest::keyClick(racs->CellEditor(), Qt::Key_Escape);
        if (t.State() != engine::DataSetState::Browse)
            t.Post();
    };
    const std::string taj =
        "A(z) \"Tajszám\" mező: Hibás TAJ szám! Kilenc számjegy, az utolsó az ellenőrző szám.";
    const struct {
        bool fej; // the summary's grid; else the members'
        const char* mezo;
        const char* szoveg;
        const char* uzenet; // the refusal; nullptr: taken
        const char* tarolt; // what the field holds afterwards
    } esetek[] = {
        {false, "HF_TAJSZ", "123456789", taj.c_str(), "100005187"},
        {false, "HF_TAJSZ", "100005186", taj.c_str(), "100005187"},
        {false, "HF_TAGDIJ", "1,5", "A(z) \"Tagdíj\" mező értéke csak egész szám lehet!", "20000"},
        {false, "HF_TAGDIJ", "-5",
         "A(z) \"Tagdíj\" mező értéke nem megengedett! 0 és 9\u00A0999\u00A0999 közötti érték adható meg!",
         "20000"},
        {false, "HF_TAGDIJ", "21.000", nullptr, "21000"},
        {false, "HF_MUNKVALLKIEGSZAZ", "1,5", nullptr, "1.5"},
        // The rate's place holds 99,999 at most: the message names that limit, not "100".
        {false, "HF_MUNKVALLKIEGSZAZ", "100",
         "A(z) \"Munkváll. kieg. %\" mező értéke nem megengedett! 0 és 99,999 közötti érték adható meg!",
         "1.5"},
        {false, "HF_MUNKVALLKIEGSZAZ", "99,999", nullptr, "99.999"},
        {false, "HF_MUNKVALLKIEGSZAZ", "1,5", nullptr, "1.5"},
        {true, "FO_PENZFJELZ", "1177301601234567",
         "A(z) \"Pénzforgalmi jelzőszám\" mező: A bankszámlaszám ellenőrző számjegye hibás.", ""},
        {true, "FO_MUNKKIEGMERT", "12,25", nullptr, "12.25"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(std::string(e.mezo) + " \"" + e.szoveg + "\"");
        dlg_->shown.clear();
        engine::DataSet& t = e.fej ? static_cast<engine::DataSet&>(w->mdFoglOssz) : w->mdHaviForg;
        gepel(e.fej ? w->DBGrid1 : w->DBGrid2, t, e.mezo, QString::fromUtf8(e.szoveg));
        EXPECT_EQ(t.FieldByName(e.mezo).AsString(), e.tarolt);
        if (e.uzenet) {
            ASSERT_EQ(dlg_->Messages().size(), 1u);
            EXPECT_EQ(dlg_->Messages().back(), e.uzenet);
        } else {
            EXPECT_TRUE(dlg_->Messages().empty()) << dlg_->Messages().back();
        }
    }
    // The fee and the rates as typed go into the files.
    QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(dlg_->Messages().back(), "Az adatszolgáltatás fájlok elkészültek.") << dlg_->Messages().back();
    const std::string tetel = Beolvas(w->Edit3->text().toStdString());
    const std::string fej = Beolvas(w->Edit2->text().toStdString());
    EXPECT_EQ(tetel.substr(77, 7), "  21000");
    EXPECT_EQ(tetel.substr(91, 6), "01.500");
    EXPECT_EQ(fej.substr(474, 6), "12.250");
}

// An unknown fund stays for mending, told once and naming its field; the data service waits for it
// (its button says why, the run refuses and writes nothing).
TEST_F(MNYPadatszolgTest, AnUnknownFundCodeStaysAndTheRunWaitsUntilItIsMended) {
    const std::string hiba = "A(z) \"MNYP\" mező: Ez a kód nem létezik!";
    auto w = Nyit<dataservices::TMNYPadatszolgForm>();
    const std::string jo = w->MaskEdit7->Value();
    const size_t volt = dlg_->Messages().size();
    w->MaskEdit7->setFocus();
    w->MaskEdit7->SetValue("0009");
    w->CurrencyEdit1->setFocus();
    ASSERT_EQ(dlg_->Messages().size(), volt + 1);
    EXPECT_EQ(dlg_->Messages().back(), hiba);
    EXPECT_EQ(w->MaskEdit7->Value(), "0009");
    EXPECT_EQ(QApplication::focusWidget(), w->MaskEdit7);
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_EQ(w->BitBtn1->toolTip().toStdString(), hiba);
    QCoreApplication::processEvents();
    w->BitBtn1Click();
    ASSERT_EQ(dlg_->Messages().size(), volt + 2);
    EXPECT_EQ(dlg_->Messages().back(), hiba);
    EXPECT_FALSE(std::filesystem::exists(w->Edit4->text().toStdString())) << "nothing written";
    w->MaskEdit7->SetValue(jo);
    EXPECT_EQ(w->BitBtn1->isEnabled(), !jo.empty());
}

// A fee still being typed when "Adatszolg." or the summary sheet is pressed is the clerk's last
// word: refused, it stops the files and the sheet (told once, the text kept in its cell).
TEST_F(MNYPadatszolgTest, ARefusedCellBeingTypedStopsTheFilesAndTheSheet) {
    auto w = Nyit<dataservices::TMNYPadatszolgForm>();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(w->mdHaviForg.RecordCount(), 1);
    int oszlop = 0;
    while (w->DBGrid2->ColumnField(oszlop) != "HF_TAGDIJ")
        ++oszlop;
    w->DBGrid2->setFocus();
    w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(0, oszlop));
    QTest::keyClick(w->DBGrid2, Qt::Key_F2);
    auto* le = qobject_cast<QLineEdit*>(w->DBGrid2->CellEditor());
    ASSERT_NE(le, nullptr);
    le->selectAll();
    QTest::keyClicks(le, "1,5");
    const std::string hiba = "A(z) \"Tagdíj\" mező értéke csak egész szám lehet!";
    for (ui::Button* gomb : {w->BitBtn4, w->BitBtn3}) {
        SCOPED_TRACE(gomb->text().toStdString());
        QCoreApplication::processEvents(); // a click of its own, after the box before has closed
        dlg_->shown.clear();
        previews.clear();
        QTest::mouseClick(gomb, Qt::LeftButton);
        ASSERT_EQ(dlg_->Messages().size(), 1u);
        EXPECT_EQ(dlg_->Messages().back(), hiba);
        EXPECT_TRUE(previews.empty()) << "no sheet beside a refusal";
        for (QLineEdit* f : {w->Edit2, w->Edit3, w->Edit4})
            EXPECT_FALSE(std::filesystem::exists(f->text().toStdString())) << "no file beside a refusal";
        EXPECT_EQ(w->mdHaviForg.FieldByName("HF_TAGDIJ").AsString(), "20000");
        ASSERT_EQ(w->DBGrid2->CellEditor(), le) << "the text stays in its cell for mending";
        EXPECT_EQ(le->text().trimmed(), "1,5");
    }
}

} // namespace
