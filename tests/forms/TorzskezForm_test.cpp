// A value-set coded field of a master-data window: its name label is read by the field's own type
// whatever filter the value-set table was left with, and the window leaves that table unfiltered
// (the pick dialog in its value-set mode filters it on the type and leaves it so).
#include "../support/FormsFixture.h"

#include "forms/TorzskezForm.h"
#include "ui/Tag.h"

#include <QTabWidget>

#include <QLabel>

namespace {

class ErtekkodosAblak : public forms::TTorzskezForm {
  public:
    ui::DBEdit* DBEdit1 = nullptr;
    ui::DBEdit* DBEdit2 = nullptr;
    QLabel* Label1 = nullptr;
    ErtekkodosAblak() : TTorzskezForm(data::DM1->TableMhely, QStringLiteral("Próba")) {
        DBEdit1 = Edit(QStringLiteral("Kód :"), "MH_KOD", "DBEdit1", 0);
        DBEdit2 = Edit(QStringLiteral("Járulék kód :"), "MH_MUNKSZAM", "DBEdit2", 1, &Label1, "Label1");
        KulcsEdit = DBEdit1;
        ElsoEdit = DBEdit2;
        OlvasottTablak = {&data::DM1->TableErtekkeszlet};
        KodosMezoFelvesz({.edit = DBEdit2, .kod = &forms::kErtekkeszlet, .tipus = "D", .nevLabel = Label1});
        FormCreate();
    }
};

class ErtekkodosMezo : public testsupport::FormsTest {};

TEST_F(ErtekkodosMezo, NameLabelIgnoresALeftOverTypeFilterAndTheFilterIsSwitchedOff) {
    AddKifhely("1", "Központ");
    AddMhely("1", "Iroda", "1");
    db_->Exec("UPDATE MHely_001 SET MH_MUNKSZAM = '10' WHERE MH_KOD = '1'");
    // As a pick dialog of another coded field (type "3") leaves it.
    auto& ek = dm_->TableErtekkeszlet;
    ek.SetFilter("EK_TIPUS='3'");
    ek.SetFiltered(true);

    ErtekkodosAblak w;
    EXPECT_EQ(w.Label1->text(), "Táppénz");
    EXPECT_FALSE(ek.Filtered());
    w.close();
}

} // namespace

namespace {

// A window with a head and two tab pages, as the pay item code and employee windows are built: tag 1
// ends the head, tag 2 the first page, tag 3 (the last control) goes to "Rögzítés".
class LapozoAblak : public forms::TTorzskezForm {
  public:
    ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5;
    ui::DBCheckBox* DBCheckBox1;
    LapozoAblak() : TTorzskezForm(data::DM1->TableJogcim, QStringLiteral("Próba")) {
        DBEdit1 = Edit(QStringLiteral("Jogcím :"), "JC_KOD", "DBEdit1", 0);
        DBEdit2 = Edit(QStringLiteral("Jogcím neve :"), "JC_NEV", "DBEdit2", 1);
        Lap(QStringLiteral("Általános"));
        DBEdit3 = Edit(QStringLiteral("Típusa :"), "JC_TIPUS", "DBEdit3", 0);
        DBEdit4 = Edit(QStringLiteral("Számítási kép :"), "JC_SZAMKEP", "DBEdit4", 2);
        Lap(QStringLiteral("Kötelezettségek"));
        DBCheckBox1 = ui::Named(new ui::DBCheckBox(QStringLiteral("Kifizetés"), Epites()), "DBCheckBox1", 0);
        DBCheckBox1->Bind(DataSource1, "JC_KIFIZ");
        AddRow(QString(), DBCheckBox1);
        DBEdit5 = Edit(QStringLiteral("Sorrend :"), "JC_SORREND", "DBEdit5", 3);
        KulcsEdit = DBEdit1;
        ElsoEdit = DBEdit2;
        KotelezoEditek = {DBEdit1, DBEdit2};
        IgenNemMezok = {DBCheckBox1};
        FormCreate();
    }
};

class LapozoAblakTest : public testsupport::FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        db_->Exec("DELETE FROM Jogcim_001");
    }
    void AddJogcim(const std::string& kod, const std::string& kifiz) {
        db_->Exec("INSERT INTO Jogcim_001 (JC_KOD, JC_NEV, JC_TIPUS, JC_SZAMKEP, JC_KIFIZ, JC_SZAZ) "
                  "VALUES (?, 'Alapbér', '1', '01', ?, 100)",
                  {engine::Value(kod), engine::Value(kifiz)});
    }
    static void Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
};

TEST_F(LapozoAblakTest, EnterOnASectionsLastControlShowsTheNextPageAndFocusesItsFirstControl) {
    AddJogcim("100", "I");
    LapozoAblak w;
    testsupport::ShowActive(w);
    ASSERT_NE(w.PageControl1, nullptr);
    ASSERT_EQ(w.PageControl1->count(), 2);
    // Browse: the pages can be shown but their controls are inert.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(w.PageControl1->widget(i)->isEnabled()) << i;
    w.PageControl1->setCurrentIndex(1);

    QTest::keyClick(w.BitBtn5, Qt::Key_F12); // modify
    ASSERT_EQ(w.Allapot, forms::AblakAllapot::Modositas);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(w.PageControl1->widget(i)->isEnabled()) << i;
    EXPECT_EQ(w.PageControl1->currentIndex(), 0);

    Enter(w.DBEdit2); // tag 1: page 1
    EXPECT_EQ(w.PageControl1->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), w.DBEdit3);
    Enter(w.DBEdit3); // tag 0: the next control
    EXPECT_EQ(QApplication::focusWidget(), w.DBEdit4);
    EXPECT_TRUE(w.grab().save(QStringLiteral(PELONAR_FORMS_SHOTS "/lapozo_ablak.png")));
    Enter(w.DBEdit4); // tag 2: page 2, its first control is the check box
    EXPECT_EQ(w.PageControl1->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), w.DBCheckBox1);
    Enter(w.DBEdit5); // tag 3, one past the pages: "Rögzítés"
    EXPECT_EQ(QApplication::focusWidget(), w.BitBtn11);

    QTest::keyClick(w.DBEdit5, Qt::Key_Escape); // cancel: inert again, first page shown
    EXPECT_EQ(w.Allapot, forms::AblakAllapot::Bongeszes);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(w.PageControl1->widget(i)->isEnabled()) << i;
    EXPECT_EQ(w.PageControl1->currentIndex(), 0);
    w.close();
}

TEST_F(LapozoAblakTest, CheckBoxesShowNothingOnAnEmptyTableAndStartAtNoInANewRecord) {
    AddJogcim("100", "I");
    LapozoAblak w;
    testsupport::ShowActive(w);
    EXPECT_TRUE(w.DBCheckBox1->isChecked());
    Answer({common::MsgButton::Yes});
    QTest::keyClick(w.BitBtn5, Qt::Key_Delete);
    ASSERT_TRUE(dm_->TableJogcim.IsEmpty());
    EXPECT_FALSE(w.DBCheckBox1->isChecked());

    QTest::keyClick(w.BitBtn5, Qt::Key_Insert);
    EXPECT_EQ(dm_->TableJogcim.FieldByName("JC_KIFIZ").AsString(), "N");
    EXPECT_FALSE(w.DBCheckBox1->isChecked());
    // Ticked in the new record, then the adding is cancelled: nothing is left to show.
    QTest::mouseClick(w.DBCheckBox1, Qt::LeftButton);
    ASSERT_TRUE(w.DBCheckBox1->isChecked());
    QTest::keyClick(w.DBEdit1, Qt::Key_Escape);
    ASSERT_EQ(w.Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_FALSE(w.DBCheckBox1->isChecked());
    w.close();
}

} // namespace
