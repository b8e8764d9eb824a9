// The assessment's windows as the clerk uses them over the sample company: the totalling window
// (ranges, checks, the run and its button after a failure), the assessments' editor (the pick, the
// kind's drop-down and upper-casing, the derived cells of a new row, "Adószámítás", the questions),
// and the dependants' and co-debtors' editors (an employee required, any number of rows); a
// screenshot of each.
#include "../support/MintaCegAblak.h"
#include "../support/ValodiUzenetek.h"

#include "annualtax/windows/Ado_M292mod.h"
#include "annualtax/windows/Ado_M29mod.h"
#include "annualtax/windows/Ado_M29ossz.h"
#include "common/Szoveg.h"

namespace {

using namespace testsupport::minta;
using common::MsgButton;

class M29AblakTest : public testsupport::MintaCegTest {
  protected:
    void SetUp() override {
        MintaCegTest::SetUp();
        for (const char* t : {"Nyilat", "M30", "M29", "M292", "M294"}) {
            db_->CopyTable(t, std::string(t) + "_001");
            dm_->FindTable("Table" + std::string(t))->SetTableName(std::string(t) + "_001");
        }
        db_->Exec("UPDATE Dolgozo_001 SET DG_ADOAZ = '8000000001' WHERE DG_TORZSSZAM = ?",
                  {engine::Value(kGabor)});
        db_->Exec("UPDATE Dolgozo_001 SET DG_ADOAZ = '8000000002' WHERE DG_TORZSSZAM = ?",
                  {engine::Value(kNora)});
        for (const char* t : {kGabor, kNora}) {
            db_->Exec("INSERT INTO M30_001 (M30_DGTORZSSZAM, M30_S1D, M30_S55D) VALUES (?, 1000000, 100000)",
                      {engine::Value(t)});
            db_->Exec("INSERT INTO Nyilat_001 (NY_DGTORZSSZAM, NY_ONADOZO) VALUES (?, 'N')",
                      {engine::Value(t)});
        }
    }
    std::string Sql(const std::string& sql) {
        engine::Query q(db_.get());
        q.SetSQL(sql);
        q.Open();
        return q.Eof() ? "" : q.Fields(0).AsString();
    }
    void Oszlopra(ui::DBEditGrid* g, int oszlop) {
        g->setCurrentIndex(g->model()->index(g->currentIndex().row(), oszlop));
    }
    void Kep(QWidget& w, const char* nev) {
        EXPECT_TRUE(w.grab().save(QString(PELONAR_ANNUALTAX_SHOTS) + "/" + nev + ".png"));
    }
};

TEST_F(M29AblakTest, TheTotallingWindowChecksItsRangesAndRuns) {
    auto w = Nyit<annualtax::TAdo_M29osszForm>();
    EXPECT_EQ(w->windowTitle(), "Adó/M29 összesítés");
    EXPECT_EQ(w->BitBtn1->text(), "Összesít");
    // The tax ids default to the register's smallest and largest.
    EXPECT_EQ(common::Trim(w->MaskEdit5->Value()), "8000000001");
    EXPECT_EQ(common::Trim(w->MaskEdit6->Value()), Adoazonosito(kPeter)); // the youngest's, born 1995
    w->MaskEdit6->setFocus();
    w->MaskEdit6->selectAll();
    QTest::keyClicks(w->MaskEdit6, "99");
    QTest::keyClick(w->MaskEdit6, Qt::Key_Tab);
    EXPECT_EQ(LastMessage(), "A(z) \"Adóazonosító -ig\" mező: Ilyen Adóazonosító nem létezik!");
    EXPECT_EQ(common::Trim(w->MaskEdit6->Value()), "99");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    // F2 picks the employee and gives his tax id.
    pickAnswer = "8000000002";
    w->MaskEdit6->setFocus();
    QTest::keyClick(w->MaskEdit6, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(common::Trim(w->MaskEdit6->Value()), "8000000002");
    QTest::keyClick(w->MaskEdit6, Qt::Key_Tab);
    ASSERT_TRUE(w->BitBtn1->isEnabled());
    Kep(*w, "Ado_M29osszForm");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Az összesítés befejeződött!");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM M29_001 WHERE M29_JELLEG = 'E'"), "2");
    EXPECT_EQ(Sql("SELECT M29_S69C FROM M29_001 WHERE M29_DGADOAZ = '8000000002'"), "60000");
    // A failing run gives its button back and leaves the table as it was.
    db_->Exec("UPDATE M30_001 SET M30_S1D = 2147483000, M30_S4D = 1000");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_NE(LastMessage(), "Az összesítés befejeződött!");
    EXPECT_EQ(w->BitBtn1->text(), "Összesít");
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_EQ(Sql("SELECT M29_S1D FROM M29_001 WHERE M29_DGADOAZ = '8000000002'"), "1000000");
}

TEST_F(M29AblakTest, TheEditorPicksTheEmployeeAndComputesTheNewRow) {
    auto w = Nyit<annualtax::TAdo_M29modForm>();
    EXPECT_EQ(w->windowTitle(), "Adó/M29 módosítás");
    EXPECT_EQ(w->DBGrid1->PickList(1).size(), 12);
    auto& t = dm_->TableM29;
    QTest::mouseClick(w->BitBtn5, Qt::LeftButton);
    EXPECT_FALSE(w->BitBtn1->isEnabled()); // "Adószámítás" waits for the row
    // A row without an employee is refused and stays open.
    t.FieldByName("M29_JELLEG").SetAsString("h1");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Ilyen Törzsszámú dolgozó nem létezik!");
    EXPECT_EQ(t.State(), engine::DataSetState::Insert);
    // F2 in the employee number's column: the pick gives the number and the tax id.
    pickAnswer = kGabor;
    Oszlopra(w->DBGrid1, 2);
    QTest::keyClick(w->DBGrid1, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(t.FieldByName("M29_DGTORZSSZAM").AsString(), kGabor);
    EXPECT_EQ(t.FieldByName("M29_DGADOAZ").AsString(), "8000000001");
    t.FieldByName("M29_S1D").SetAsInteger(1000000);
    t.FieldByName("M29_HOZOTTJOV").SetAsString("i");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(t.State(), engine::DataSetState::Browse);
    // Stored in upper case, its derived cells at once.
    EXPECT_EQ(Sql("SELECT M29_JELLEG || M29_HOZOTTJOV || '/' || M29_S29C FROM M29_001"), "H1I/160000");
    EXPECT_EQ(w->DBText2->text(), "Gyermekes Gábor");
    Kep(*w, "Ado_M29modForm");
    // A kind outside the twelve typed over the drop-down is refused.
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    t.FieldByName("M29_JELLEG").SetAsString("Q");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(t.State(), engine::DataSetState::Edit);
    QTest::mouseClick(w->BitBtn9, Qt::LeftButton);
    // "Adószámítás" numbers the row within its kind.
    db_->Exec("UPDATE M29_001 SET M29_SORSZAM = 7");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Sql("SELECT M29_SORSZAM FROM M29_001"), "1");
    // Del asks; No keeps the row.
    Answer({MsgButton::No});
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(LastMessage(), "Valóban törölni szeretné a rekordot?");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM M29_001"), "1");
}

// An "E" row corrected in the editor is marked beside the table (whose layout stays that of the older
// year folders); the next run over its tax id asks first: Enter on the real box (its default) and
// "No" change nothing, "Yes" builds it
// again and takes the mark away. A hand-made row of another kind is no correction of a run's row.
TEST_F(M29AblakTest, ARunAsksBeforeItReplacesACorrectedAssessment) {
    {
        auto o = Nyit<annualtax::TAdo_M29osszForm>();
        QTest::mouseClick(o->BitBtn1, Qt::LeftButton);
        ASSERT_EQ(LastMessage(), "Az összesítés befejeződött!");
    }
    {
        auto e = Nyit<annualtax::TAdo_M29modForm>();
        auto& t = dm_->TableM29;
        ASSERT_EQ(t.FieldByName("M29_DGADOAZ").AsString(), "8000000001");
        QTest::keyClick(e->DBGrid1, Qt::Key_F12);
        t.FieldByName("M29_S4D").SetAsInteger(5000);
        QTest::mouseClick(e->BitBtn11, Qt::LeftButton);
        ASSERT_EQ(t.State(), engine::DataSetState::Browse);
        // A hand-made "H" row of Nóra's.
        pickAnswer = kNora;
        QTest::mouseClick(e->BitBtn5, Qt::LeftButton);
        t.FieldByName("M29_JELLEG").SetAsString("H");
        Oszlopra(e->DBGrid1, 2);
        QTest::keyClick(e->DBGrid1, Qt::Key_F2);
        QTest::mouseClick(e->BitBtn11, Qt::LeftButton);
        ASSERT_EQ(t.State(), engine::DataSetState::Browse);
        Answer({MsgButton::Yes});
        e->close();
    }
    EXPECT_EQ(Sql("SELECT GROUP_CONCAT(M29_DGADOAZ) FROM M29Kezi_001"), "8000000001");
    auto w = Nyit<annualtax::TAdo_M29osszForm>();
    const std::string kerdes =
        "A tartományban 1 kézzel javított M29 sor van. Az összesítés felülírja őket. Folytatja?";
    {
        // Enter on the real box: its default, No, keeps the correction.
        testsupport::ValodiUzenetekKozott valodi;
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(valodi.dobozok->szovegek, std::vector<std::string>{kerdes}) << "no run, no closing message";
        EXPECT_EQ(Sql("SELECT M29_S4D FROM M29_001 WHERE M29_DGADOAZ = '8000000001'"), "5000");
    }
    const size_t elotte = Messages().size();
    Answer({MsgButton::No});
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), kerdes);
    EXPECT_EQ(Messages().size(), elotte + 1) << "no run, no closing message";
    EXPECT_EQ(Sql("SELECT M29_S4D FROM M29_001 WHERE M29_DGADOAZ = '8000000001'"), "5000");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM M29_001"), "3");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Az összesítés befejeződött!");
    EXPECT_EQ(Sql("SELECT M29_S4D FROM M29_001 WHERE M29_DGADOAZ = '8000000001' AND M29_JELLEG = 'E'"), "0");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM M29Kezi_001"), "0");
    // The table keeps its layout: the mark is no field of it.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM pragma_table_info('M29_001') WHERE name LIKE '%KEZI%'"), "0");
}

TEST_F(M29AblakTest, TheDependantsEditorNeedsAnEmployeeAndTakesAnyNumberOfRows) {
    auto w = Nyit<annualtax::TAdo_M292modForm>();
    EXPECT_EQ(w->windowTitle(), "Adó/Gyermekek");
    EXPECT_EQ(w->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), "Dolgozó törzsszám");
    EXPECT_EQ(w->DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), "Dolgozó adóazon.");
    auto& t = dm_->TableM292;
    pickAnswer = kNora;
    for (const char* nev : {"Első", "Második"}) {
        QTest::mouseClick(w->BitBtn5, Qt::LeftButton);
        t.FieldByName("M292_KERESZT").SetAsString(nev);
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        EXPECT_EQ(LastMessage(), "Ilyen Törzsszámú dolgozó nem létezik!");
        Oszlopra(w->DBGrid1, 0);
        QTest::keyClick(w->DBGrid1, Qt::Key_F2);
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        EXPECT_EQ(t.State(), engine::DataSetState::Browse);
    }
    EXPECT_EQ(Sql("SELECT GROUP_CONCAT(M292_KERESZT) FROM M292_001 WHERE M292_DGTORZSSZAM = '" +
                  std::string(kNora) + "'"),
              "Első,Második");
    EXPECT_EQ(w->DBText2->text(), "Nagycsaládos Nóra");
    Kep(*w, "Ado_M292modForm");
    // Esc while browsing asks before closing.
    Answer({MsgButton::No});
    QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
    EXPECT_EQ(LastMessage(), "Valóban ki szeretne lépni?");
    EXPECT_TRUE(w->isVisible());
}

TEST_F(M29AblakTest, TheCoDebtorsEditorKeepsItsRows) {
    auto w = Nyit<annualtax::TAdo_M294modForm>();
    EXPECT_EQ(w->windowTitle(), "Adó/Adóstárs");
    auto& t = dm_->TableM294;
    pickAnswer = kGabor;
    QTest::mouseClick(w->BitBtn5, Qt::LeftButton);
    Oszlopra(w->DBGrid1, 0);
    QTest::keyClick(w->DBGrid1, Qt::Key_F2);
    t.FieldByName("M294_VEZETEK").SetAsString("Adóstárs");
    t.FieldByName("M294_HRSZ").SetAsString("12345/2010");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(Sql("SELECT M294_DGTORZSSZAM || '/' || M294_HRSZ FROM M294_001"),
              std::string(kGabor) + "/12345/2010");
    EXPECT_EQ(w->DBGrid1->model()->data(w->DBGrid1->model()->index(0, 1)).toString(), "8000000001");
    Kep(*w, "Ado_M294modForm");
}

} // namespace
