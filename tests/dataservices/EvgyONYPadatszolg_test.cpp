// The voluntary pension fund's window over the sample company, driven as a clerk would: the grid's
// cells read their fields' rules as the clerk types them into the cells' own editors.
#include "../support/MintaCegAblak.h"

#include "common/Dialogs.h"
#include "common/ProgramAdatok.h"
#include "dataservices/windows/EvgyONYPadatszolg.h"
#include "engine/Dataset.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class EvgyONYPadatszolgTest : public testsupport::MintaCegTest {
  protected:
    void SetUp() override {
        MintaCegTest::SetUp();
        common::SetProgramAdatok({"Pelonar bérszámfejtés 2015", "Pelonar fejlesztők", dir_.string(), 2015});
        dlg_ = std::make_shared<common::ScriptedDialogs>();
        regi_ = common::SetDialogs(dlg_);
    }
    void TearDown() override {
        common::SetDialogs(regi_);
        common::SetProgramAdatok({});
        MintaCegTest::TearDown();
    }
    std::shared_ptr<common::ScriptedDialogs> dlg_;
    std::shared_ptr<common::Dialogs> regi_;
};

// The tax identifier is read by its check (ten digits, the first 8, the last the check digit), the
// amounts as whole forints never below nothing ("2.500" is 2 500); a refused text is told naming the
// field by the column's caption and the cell keeps its value; what is taken goes into the file.
TEST_F(EvgyONYPadatszolgTest, EveryCellReadsItsFieldsRule) {
    auto w = Nyit<dataservices::TEvgyONYPadatszolgForm>();
    w->MaskEdit7->SetValue("100");
    ASSERT_TRUE(w->BitBtn3->isEnabled());
    QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
    engine::MemTable& t = w->mdONYP;
    ASSERT_GT(t.RecordCount(), 0);
    t.First();
    const std::string adoaz = t.FieldByName("ON_ADOAZ").AsString();
    ASSERT_EQ(adoaz.size(), 10u);

    const auto gepel = [&](const std::string& mezo, const QString& szoveg) {
        int oszlop = 0;
        while (w->DBGrid1->ColumnField(oszlop) != mezo)
            ++oszlop;
        w->DBGrid1->setFocus();
        w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(0, oszlop));
        QTest::keyClick(w->DBGrid1, Qt::Key_F2);
        auto* le = qobject_cast<QLineEdit*>(w->DBGrid1->CellEditor());
        ASSERT_NE(le, nullptr) << mezo;
        le->selectAll();
        QTest::keyClicks(le, szoveg);
        QTest::keyClick(le, Qt::Key_Return);
        QCoreApplication::processEvents();
        // A refused text stays in the editor for mending: given up here; a taken one is posted.
        if (w->DBGrid1->CellEditor())
            QTest::keyClick(w->DBGrid1->CellEditor(), Qt::Key_Escape);
        if (t.State() != engine::DataSetState::Browse)
            t.Post();
    };
    const std::string adoazHiba = "A(z) \"Adóazonosító\" mező: Hibás adóazonosító jel! Tíz számjegy, az első "
                                  "8, az utolsó az ellenőrző szám.";
    const struct {
        const char* mezo;
        const char* szoveg;
        const char* uzenet; // the refusal; nullptr: taken
        std::string tarolt;
    } esetek[] = {
        {"ON_ADOAZ", "8414090108", adoazHiba.c_str(), adoaz},
        {"ON_ADOAZ", "0", adoazHiba.c_str(), adoaz},
        {"ON_TAGDIJ", "-5",
         "A(z) \"Tagdíj\" mező értéke nem megengedett! 0 és 2\u00A0147\u00A0483\u00A0647 közötti érték "
         "adható meg!",
         "0"},
        {"ON_MUNKRTAM", "-1",
         "A(z) \"Munkáltatói rendsz. tám.\" mező értéke nem megengedett! 0 és 2\u00A0147\u00A0483\u00A0"
         "647 közötti érték adható meg!",
         "0"},
        {"ON_TAGDIJ", "2.500", nullptr, "2500"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(std::string(e.mezo) + " \"" + e.szoveg + "\"");
        dlg_->shown.clear();
        gepel(e.mezo, QString::fromUtf8(e.szoveg));
        EXPECT_EQ(t.FieldByName(e.mezo).AsString(), e.tarolt);
        if (e.uzenet) {
            ASSERT_EQ(dlg_->Messages().size(), 1u);
            EXPECT_EQ(dlg_->Messages().back(), e.uzenet);
        } else {
            EXPECT_TRUE(dlg_->Messages().empty()) << dlg_->Messages().back();
        }
    }
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(dlg_->Messages().back(), "Az adatszolgáltatás fájl elkészült.") << dlg_->Messages().back();
    std::ifstream in(w->Edit4->text().toStdString(), std::ios::binary);
    const std::string fajl{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(fajl.rfind(adoaz + ",2500,", 0), 0u) << fajl;
}

// A fee still being typed when "Adatszolg." is pressed is the clerk's last word: refused, it stops
// the file (told once, the text kept in its cell); mended, it is what the file carries.
TEST_F(EvgyONYPadatszolgTest, ARefusedCellBeingTypedStopsTheFile) {
    auto w = Nyit<dataservices::TEvgyONYPadatszolgForm>();
    w->MaskEdit7->SetValue("100");
    QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
    engine::MemTable& t = w->mdONYP;
    ASSERT_GT(t.RecordCount(), 0);
    t.First();
    const std::string adoaz = t.FieldByName("ON_ADOAZ").AsString();
    const std::string tagdij = t.FieldByName("ON_TAGDIJ").AsString();
    int oszlop = 0;
    while (w->DBGrid1->ColumnField(oszlop) != "ON_TAGDIJ")
        ++oszlop;
    w->DBGrid1->setFocus();
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(0, oszlop));
    QTest::keyClick(w->DBGrid1, Qt::Key_F2);
    auto* le = qobject_cast<QLineEdit*>(w->DBGrid1->CellEditor());
    ASSERT_NE(le, nullptr);
    le->selectAll();
    QTest::keyClicks(le, "-5");
    dlg_->shown.clear();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(dlg_->Messages().size(), 1u);
    EXPECT_EQ(dlg_->Messages().back(), "A(z) \"Tagdíj\" mező értéke nem megengedett! 0 és "
                                       "2\u00A0147\u00A0483\u00A0647 közötti érték adható meg!");
    EXPECT_FALSE(std::filesystem::exists(w->Edit4->text().toStdString())) << "no file beside a refusal";
    EXPECT_EQ(t.FieldByName("ON_TAGDIJ").AsString(), tagdij);
    ASSERT_EQ(w->DBGrid1->CellEditor(), le) << "the text stays in its cell for mending";
    EXPECT_EQ(le->text().trimmed(), "-5");
    w->grab().save(QString(PELONAR_DATASERVICES_SHOTS) + "/onyp_elutasitott_cella.png");

    le->selectAll();
    QTest::keyClicks(le, "2500");
    dlg_->shown.clear();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(dlg_->Messages().size(), 1u);
    EXPECT_EQ(dlg_->Messages().back(), "Az adatszolgáltatás fájl elkészült.");
    std::ifstream in(w->Edit4->text().toStdString(), std::ios::binary);
    const std::string fajl{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(fajl.rfind(adoaz + ",2500,", 0), 0u) << fajl;
}

} // namespace

namespace {

// Enter walks the fields in the order the window shows them: the month, the pay code, then the
// collection's button, focused and not pressed; Enter on it, gone to with the keys, collects.
TEST_F(EvgyONYPadatszolgTest, EnterGoesFromTheMonthToThePayCodeAndToTheCollection) {
    auto w = Nyit<dataservices::TEvgyONYPadatszolgForm>();
    w->MaskEdit1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->MaskEdit1, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w->MaskEdit7);
    QTest::keyClicks(w->MaskEdit7, "100");
    dlg_->shown.clear();
    QTest::keyClick(w->MaskEdit7, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w->BitBtn3);
    EXPECT_TRUE(dlg_->Messages().empty()) << "nothing pressed";
    EXPECT_FALSE(w->mdONYP.Active() && w->mdONYP.RecordCount() > 0);
    QTest::keyClick(w->BitBtn3, Qt::Key_Return);
    ASSERT_FALSE(dlg_->Messages().empty());
    EXPECT_EQ(dlg_->Messages().back(), "A lekérdezés befejeződött.");
    EXPECT_GT(w->mdONYP.RecordCount(), 0);
}

} // namespace
