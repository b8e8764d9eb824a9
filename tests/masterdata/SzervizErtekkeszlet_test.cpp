// The value-set window: both parts of the key locked while modifying and kept without blanks, F2 in
// the grid search dialog, and the parameter rows that the program reads protected from deletion.
#include "../support/FormsFixture.h"

#include "forms/uKVSearch.h"
#include "masterdata/windows/SzervizErtekkeszlet.h"
#include "masterdata/windows/VedettParameterek.h"
#include "payroll/Szamf.h"
#include "ui/DBGrid.h"

#include <QTest>

using common::MsgButton;
using testsupport::FormsTest;

using namespace masterdata;

namespace {

class ErtekkeszletWindow : public FormsTest {
  protected:
    std::unique_ptr<TSzervizErtekkeszletForm> Open() {
        auto w = std::make_unique<TSzervizErtekkeszletForm>();
        testsupport::ShowActive(*w);
        return w;
    }
    engine::Table& T() { return dm_->TableErtekkeszlet; }
    bool Van(const std::string& tipus, const std::string& ertek) {
        engine::Statement st(*db_, "SELECT 1 FROM Ertekkeszlet_001 WHERE EK_TIPUS = ? AND EK_ERTEK = ?");
        st.Bind(1, engine::Value(tipus));
        st.Bind(2, engine::Value(ertek));
        return st.Step();
    }
    void Ra(TSzervizErtekkeszletForm&, const std::string& tipus, const std::string& ertek) {
        ASSERT_TRUE(T().Locate("EK_TIPUS;EK_ERTEK", {engine::Value(tipus), engine::Value(ertek)}));
    }
};

TEST_F(ErtekkeszletWindow, TheTableIsWritableOnlyWhileTheWindowIsOpen) {
    ASSERT_TRUE(T().ReadOnly);
    {
        auto w = Open();
        EXPECT_EQ(w->windowTitle(), "Szerviz/Értékkészlet karbantartás");
        EXPECT_TRUE(T().Active());
        EXPECT_FALSE(T().ReadOnly);
        EXPECT_FALSE(w->BitBtn8->isVisible()); // no list
        EXPECT_EQ(T().TableName(), "Ertekkeszlet_001");
        Answer({MsgButton::No});
        QTest::keyClick(w->BitBtn5, Qt::Key_Escape);
        EXPECT_EQ(LastMessage(), "Valóban kilép az értékkészlet karbantartásából?");
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_FALSE(T().Active());
    EXPECT_TRUE(T().ReadOnly);
}

TEST_F(ErtekkeszletWindow, ANewRowIsKeptWithoutBlanksAroundItsKeyAndEnterNeverSaves) {
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    ASSERT_EQ(QApplication::focusWidget(), w->DBEdit1);
    QTest::keyClicks(w->DBEdit1, "P");
    QTest::keyClick(w->DBEdit1, Qt::Key_Return);
    testsupport::Keys(w->DBEdit2, "Pénztár típus");
    QTest::keyClick(w->DBEdit2, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w->DBEdit3);
    QTest::keyClicks(w->DBEdit3, " X ");
    for (ui::DBEdit* e : {w->DBEdit3, w->DBEdit4, w->DBEdit5})
        QTest::keyClick(e, Qt::Key_Return);
    QTest::keyClicks(w->DBEdit6, "12,5");
    QTest::keyClick(w->DBEdit6, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), w->BitBtn11); // every edit moves on; none goes to the save
    ASSERT_TRUE(w->BitBtn11->isEnabled());
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_TRUE(Van("P", "X"));
    EXPECT_FALSE(Van("P", " X "));
    const auto p = data::EvParameterek::Betolt(*db_, "Ertekkeszlet_001");
    EXPECT_EQ(p.Szam("P", "X"), 12.5);
    EXPECT_EQ(p.KodNev("P", "X"), "");
}

TEST_F(ErtekkeszletWindow, ModifyingLocksTypeAndCodeAndStartsAtTheTypeName) {
    auto w = Open();
    Ra(*w, "0", "32");
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_FALSE(w->DBEdit1->isEnabled());
    EXPECT_FALSE(w->DBEdit3->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit2);
    // Esc on a button cancels the edit as well: "Mégsem" is the window's cancel button.
    w->BitBtn9->setFocus();
    QTest::keyClick(w->BitBtn9, Qt::Key_Escape);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_TRUE(w->DBEdit1->isEnabled());
    EXPECT_TRUE(w->DBEdit3->isEnabled());
    EXPECT_EQ(T().FieldByName("EK_ERTEK").AsString(), "32");
}

// Every parameter row that the program reads is refused; a code of a list or an unread parameter is
// deleted after the question, whose default is No.
TEST_F(ErtekkeszletWindow, ParametersTheProgramReadsCannotBeDeleted) {
    // The rows the application core, the calculation and the master data read by key.
    for (const char* k : {"02", "04", "17", "18", "19", "19p", "20", "21", "23", "26", "28", "30", "31",
                          "32", "33", "34", "35", "44", "45",  "46", "52", "55", "58", "59", "60"})
        EXPECT_TRUE(VedettParameter("0", k)) << k;
    // A key added to a calculation step's list is protected with it.
    for (const std::string& k : payroll::SzamfejtesParameterKulcsai())
        EXPECT_TRUE(VedettParameter("0", k)) << k;
    // So are the rows the monthly return's derived cells read.
    for (const char* k : {"61", "62", "63"})
        EXPECT_TRUE(VedettParameter("0", k)) << k;
    EXPECT_FALSE(VedettParameter("0", "32a"));
    EXPECT_FALSE(VedettParameter("0", "43")) << "the entrepreneur's floor reads the minimum wage \"32\"";
    EXPECT_FALSE(VedettParameter("P", "17"));

    auto w = Open();
    for (const char* k : {"17", "02", "30"}) {
        Ra(*w, "0", k);
        QTest::keyClick(w->BitBtn5, Qt::Key_Delete);
        EXPECT_EQ(LastMessage(),
                  "A(z) \"0\"/\"" + std::string(k) + "\" paramétert a program használja, nem törölhető!");
        EXPECT_TRUE(Van("0", k));
        EXPECT_EQ(T().FieldByName("EK_ERTEK").AsString(), k); // the record stays current
    }
    const size_t kerdesek = dialogs_->shown.size();

    Ra(*w, "0", "32a");
    Answer({MsgButton::No});
    QTest::keyClick(w->BitBtn5, Qt::Key_Delete);
    ASSERT_EQ(dialogs_->shown.size(), kerdesek + 1);
    EXPECT_EQ(LastMessage(), "Valóban törölni szeretné a rekordot?");
    EXPECT_EQ(dialogs_->shown.back().request.defaultButton, MsgButton::No);
    EXPECT_TRUE(Van("0", "32a"));

    Ra(*w, "P", "O");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn7, Qt::LeftButton);
    EXPECT_FALSE(Van("P", "O"));
}

TEST_F(ErtekkeszletWindow, F2SearchesTheWholeTableAndGoesToTheRecordChosen) {
    auto w = Open();
    Ra(*w, "0", "20");
    std::vector<std::string> oszlopok;
    std::string kezdet;
    ui::ScopedModalScript s([&](QDialog& d) {
        auto& f = static_cast<forms::TfrmKVSearch&>(d);
        for (int c = 0; c < f.DBGrid1->ColumnCount(); ++c)
            oszlopok.push_back(f.Table1.FieldByName(f.DBGrid1->ColumnField(c)).DisplayLabel());
        kezdet = f.Query1.FieldByName("EK_ERTEK").AsString();
        EXPECT_FALSE(f.MNU_Sugo_Nevjegy->isVisible());
        QTest::keyClick(f.DBGrid1, Qt::Key_Down);
        QTest::keyClick(f.DBGrid1, Qt::Key_Return);
        return d.result();
    });
    QTest::keyClick(w->BitBtn5, Qt::Key_F2);
    EXPECT_EQ(oszlopok, (std::vector<std::string>{
                            "Típus :", "Típus név :", "Értek :", "Érték név :", "Szöveg :", "Szám :"}));
    EXPECT_EQ(kezdet, "20"); // the dialog starts at the window's record
    EXPECT_EQ(T().FieldByName("EK_ERTEK").AsString(), "21");
    EXPECT_EQ(w->DBEdit3->Value(), "21");
}

TEST_F(ErtekkeszletWindow, ScreenshotOfTheWindow) {
    auto w = Open();
    Ra(*w, "0", "32");
    QTest::keyClick(w->BitBtn5, Qt::Key_F12); // shows the values and the locked key
    QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString(PELONAR_MASTERDATA_SHOTS) + "/ertekkeszlet_window.png"));
}

} // namespace
