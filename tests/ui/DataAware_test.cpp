// Data-aware controls and the grid over an in-memory table: showing, following moves, no editing of
// their own, writing back in edit state, and the grid's column set-up.
#include "common/Dialogs.h"
#include "engine/Errors.h"
#include "engine/MemTable.h"
#include "ui/DBControls.h"
#include "ui/DBGrid.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using engine::DataSetState;
using engine::FieldType;

// A small payment-place-like table with a field of every kind the controls show.
struct Table {
    engine::MemTable t;
    Table() {
        t.Name = "RxMemory1";
        t.SetFieldDefs({
            {"KH_KOD", FieldType::String, 6, true, "Kód", "999999;1;_"},
            {"KH_NEV", FieldType::String, 30, true, "Megnevezés"},
            {"KH_NYUGDIJAS", FieldType::String, 1, false, "Nyugdíjas"},
            {"KH_BELEPDAT", FieldType::Date, 0, false, "Belépés"},
            {"KH_ALAPBER", FieldType::Float, 0, false, "Alapbér"},
            {"KH_HONAP", FieldType::SmallInt, 0, false, "Hónap"},
            {"KH_NEM", FieldType::String, 1, false, "Nem"},
        });
        t.Open();
        Add("1", "Budapest", "I", "2015.01.05", 150000, 3, "1");
        Add("2", "Debrecen", "N", "", 0, 0, "2");
        Add("30", "Szeged", "", "", -1, -1, "");
    }
    void Add(const char* kod, const char* nev, const char* nyd, const char* date, double ber, int ho,
             const char* nem) {
        t.Append();
        t.FieldByName("KH_KOD").SetAsString(kod);
        t.FieldByName("KH_NEV").SetAsString(nev);
        t.FieldByName("KH_NYUGDIJAS").SetAsString(nyd);
        t.FieldByName("KH_BELEPDAT").SetAsString(date);
        if (ber >= 0)
            t.FieldByName("KH_ALAPBER").SetAsFloat(ber);
        if (ho >= 0)
            t.FieldByName("KH_HONAP").SetAsInteger(ho);
        t.FieldByName("KH_NEM").SetAsString(nem);
        t.Post();
    }
};

TEST(DataAware, ControlsShowTheCurrentRecordAndFollowMoves) {
    Table tb;
    tb.t.First();
    ui::DataSource src(&tb.t);
    ui::DBEdit kod;
    kod.Bind(&src, "KH_KOD");
    ui::DBText nev;
    nev.Bind(&src, "KH_NEV");
    ui::DBDateEdit date;
    date.Bind(&src, "KH_BELEPDAT");
    ui::DBNumEdit ber;
    ber.Bind(&src, "KH_ALAPBER");
    ui::DBNumEdit ho;
    ho.Bind(&src, "KH_HONAP");

    EXPECT_EQ(kod.EditText(), "1_____"); // the field's mask
    EXPECT_EQ(nev.text(), "Budapest");
    EXPECT_EQ(date.EditText(), "2015.01.05");
    EXPECT_EQ(ber.text(), "150000");
    EXPECT_EQ(ho.text(), "3");

    tb.t.Next();
    EXPECT_EQ(kod.EditText(), "2_____");
    EXPECT_EQ(nev.text(), "Debrecen");
    EXPECT_EQ(date.EditText(), "    .  .  "); // no date
    EXPECT_EQ(ber.text(), "0");               // 0 is a value
    tb.t.Next();
    EXPECT_EQ(ber.text(), ""); // no value is not 0
    EXPECT_EQ(ho.text(), "");

    tb.t.Close();
    EXPECT_EQ(nev.text(), "");
}

TEST(DataAware, NoControlStartsEditingOnItsOwn) {
    Table tb;
    tb.t.First();
    ui::DataSource src(&tb.t);
    ui::DBEdit nev;
    nev.Bind(&src, "KH_NEV");
    ui::DBCheckBox nyd(QStringLiteral("Nyugdíjas"));
    nyd.Bind(&src, "KH_NYUGDIJAS");
    ui::DBDateEdit date;
    date.Bind(&src, "KH_BELEPDAT");
    nev.show();

    EXPECT_TRUE(nev.isReadOnly());
    nev.setFocus();
    nev.end(false);
    QTest::keyClicks(&nev, "XY");
    QTest::keyClick(&date, Qt::Key_5);
    QTest::mouseClick(&nyd, Qt::LeftButton, {}, nyd.rect().center());

    EXPECT_EQ(tb.t.State(), DataSetState::Browse);
    EXPECT_EQ(tb.t.FieldByName("KH_NEV").AsString(), "Budapest");
    EXPECT_EQ(nev.text(), "Budapest");
    EXPECT_TRUE(nyd.isChecked());
    EXPECT_EQ(tb.t.FieldByName("KH_NYUGDIJAS").AsString(), "I");
}

// The input rule: every key stays, nothing is written while the clerk types, and the post writes
// the whole text checked against the field's type, or refuses it with the text kept and the field
// as it was.
TEST(DataAware, TypedTextIsWrittenWholeAtThePostOrRefused) {
    Table tb;
    tb.t.First();
    ui::DataSource src(&tb.t);
    ui::DBEdit kod, nev;
    kod.Bind(&src, "KH_KOD");
    nev.Bind(&src, "KH_NEV");
    ui::DBText label;
    label.Bind(&src, "KH_NEV");
    ui::DBNumEdit ber, ho;
    ber.Bind(&src, "KH_ALAPBER");
    ho.Bind(&src, "KH_HONAP");
    ui::DBDateEdit date;
    date.Bind(&src, "KH_BELEPDAT");
    auto dlg = std::make_shared<common::ScriptedDialogs>();
    const auto elozo = common::SetDialogs(dlg);

    tb.t.Edit();
    EXPECT_FALSE(nev.isReadOnly());
    nev.selectAll();
    QTest::keyClicks(&nev, "Pecs");
    ber.selectAll();
    QTest::keyClicks(&ber, "1234,5");
    date.home(false);
    QTest::keyClicks(&date, "20150228");
    // Nothing reaches the record while typing; a value written by the program into another field
    // leaves the typed texts alone.
    EXPECT_EQ(tb.t.FieldByName("KH_NEV").AsString(), "Budapest");
    tb.t.FieldByName("KH_NEM").SetAsString("2");
    EXPECT_EQ(nev.text(), "Pecs");
    EXPECT_EQ(ber.text(), "1234,5");
    tb.t.Post();
    EXPECT_EQ(tb.t.FieldByName("KH_NEV").AsString(), "Pecs");
    EXPECT_EQ(label.text(), "Pecs"); // another control on the same field follows
    EXPECT_DOUBLE_EQ(tb.t.FieldByName("KH_ALAPBER").AsFloat(), 1234.5);
    EXPECT_EQ(tb.t.FieldByName("KH_BELEPDAT").AsString(), "2015.02.28");
    EXPECT_TRUE(dlg->shown.empty());

    // Refused whole, whichever the text: the post stops, the record stays in its edit with every
    // field as it was, and the text stays for mending.
    struct Eset {
        QLineEdit* edit;
        const char* mezo;
        const char* gepelt;
        const char* uzenet;
    };
    const Eset esetek[] = {
        {&ho, "KH_HONAP", "3000000000",
         "A(z) \"Hónap\" mező értéke nem megengedett! -32\u00A0768 és 32\u00A0767 közötti érték adható meg!"},
        {&ho, "KH_HONAP", "12,5", "A(z) \"Hónap\" mező értéke csak egész szám lehet!"},
        {&ber, "KH_ALAPBER", "1e15", "A(z) \"Alapbér\" mezőbe nem számot írt: \"1e15\"!"},
        {&ber, "KH_ALAPBER", "12a45", "A(z) \"Alapbér\" mezőbe nem számot írt: \"12a45\"!"},
        {&date, "KH_BELEPDAT", "20150230", "A(z) \"Belépés\" mező: Ilyen dátum nem létezik!"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.gepelt);
        tb.t.Edit();
        const std::string elotte = tb.t.FieldByName(e.mezo).AsString();
        e.edit->selectAll();
        if (e.edit == &date)
            date.home(false);
        QTest::keyClicks(e.edit, e.gepelt);
        const QString gepelt = e.edit->displayText();
        dlg->shown.clear();
        EXPECT_THROW(tb.t.Post(), engine::AbortError);
        ASSERT_EQ(dlg->shown.size(), 1u);
        EXPECT_EQ(dlg->shown[0].request.text, e.uzenet);
        EXPECT_EQ(tb.t.State(), DataSetState::Edit);
        EXPECT_EQ(tb.t.FieldByName(e.mezo).AsString(), elotte);
        EXPECT_EQ(e.edit->displayText(), gepelt);
        tb.t.Cancel();
        EXPECT_EQ(tb.t.FieldByName(e.mezo).AsString(), elotte);
    }

    tb.t.Cancel();
    EXPECT_EQ(nev.text(), "Pecs");
    EXPECT_TRUE(nev.isReadOnly());

    // A code entered as two digits through "999999;1;_" is stored as those two characters.
    tb.t.Append();
    kod.home(false);
    QTest::keyClicks(&kod, "12");
    EXPECT_EQ(kod.EditText(), "12____");
    nev.setText(QStringLiteral("Győr"));
    tb.t.Post();
    EXPECT_EQ(tb.t.FieldByName("KH_KOD").AsString(), "12");
    EXPECT_EQ(tb.t.FieldByName("KH_NEV").AsString(), "Győr");
    common::SetDialogs(elozo);
}

// A text typed with blanks around it is stored as the same text pasted: without them (the paste
// trims them as it goes in, the store trims the typed one), a name never stored as " Pecs".
TEST(DataAware, ATypedTextIsTrimmedAsAPastedOneIs) {
    Table tb;
    tb.t.First();
    ui::DataSource src(&tb.t);
    QWidget w;
    auto* nev = new ui::DBEdit(&w);
    nev->Bind(&src, "KH_NEV");
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto dlg = std::make_shared<common::ScriptedDialogs>();
    const auto elozo = common::SetDialogs(dlg);

    tb.t.Edit();
    nev->setFocus();
    nev->selectAll();
    QTest::keyClicks(nev, " Pecs ");
    EXPECT_EQ(nev->text(), " Pecs "); // as typed until the post
    tb.t.Post();
    EXPECT_EQ(tb.t.FieldByName("KH_NEV").AsString(), "Pecs");

    tb.t.Edit();
    nev->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral(" Szeged "));
    QTest::keyClick(nev, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(nev->text(), "Szeged");
    tb.t.Post();
    EXPECT_EQ(tb.t.FieldByName("KH_NEV").AsString(), "Szeged");
    EXPECT_TRUE(dlg->shown.empty());
    common::SetDialogs(elozo);
}

TEST(DataAware, CheckBoxHoldsIAndN) {
    Table tb;
    tb.t.First();
    ui::DataSource src(&tb.t);
    ui::DBCheckBox box(QStringLiteral("Nyugdíjas"));
    box.Bind(&src, "KH_NYUGDIJAS");
    EXPECT_TRUE(box.isChecked()); // "I"
    tb.t.Next();
    EXPECT_FALSE(box.isChecked()); // "N"
    tb.t.Next();
    EXPECT_FALSE(box.isChecked()); // no value

    tb.t.Edit();
    box.click();
    EXPECT_EQ(tb.t.FieldByName("KH_NYUGDIJAS").AsString(), "I");
    tb.t.Post();
    tb.t.First();
    tb.t.Edit();
    box.click();
    EXPECT_EQ(tb.t.FieldByName("KH_NYUGDIJAS").AsString(), "N");
    tb.t.Post();

    tb.t.Last();
    EXPECT_TRUE(box.isChecked());
    tb.t.First();
    EXPECT_FALSE(box.isChecked());
}

TEST(DataAware, ComboBoxTakesAChoiceOnlyWhileEditing) {
    Table tb;
    tb.t.First();
    ui::DataSource src(&tb.t);
    ui::DBComboBox nem;
    nem.addItems({"1", "2"});
    nem.Bind(&src, "KH_NEM");
    EXPECT_EQ(nem.currentText(), "1");
    tb.t.Edit();
    nem.setCurrentIndex(1);
    EXPECT_EQ(tb.t.FieldByName("KH_NEM").AsString(), "2");
    tb.t.Cancel();
    EXPECT_EQ(nem.currentText(), "1");
}

// A box the clerk may type into follows the rule of the edits: nothing written while typing, the
// whole text checked at the post.
TEST(DataAware, EditableComboBoxKeepsTheTypedTextUntilThePost) {
    Table tb;
    tb.t.First();
    ui::DataSource src(&tb.t);
    ui::DBComboBox ho;
    ho.setEditable(true);
    ho.addItems({"1", "12"});
    ho.Bind(&src, "KH_HONAP");
    auto dlg = std::make_shared<common::ScriptedDialogs>();
    const auto elozo = common::SetDialogs(dlg);

    tb.t.Edit();
    ho.lineEdit()->selectAll();
    QTest::keyClicks(ho.lineEdit(), "3000000000");
    EXPECT_EQ(tb.t.FieldByName("KH_HONAP").AsString(), "3") << "written while typing";
    EXPECT_THROW(tb.t.Post(), engine::AbortError);
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(
        dlg->shown[0].request.text,
        "A(z) \"Hónap\" mező értéke nem megengedett! -32\u00A0768 és 32\u00A0767 közötti érték adható meg!");
    EXPECT_EQ(ho.currentText(), "3000000000");
    EXPECT_EQ(tb.t.FieldByName("KH_HONAP").AsString(), "3");

    ho.lineEdit()->selectAll();
    QTest::keyClicks(ho.lineEdit(), "7");
    tb.t.Post();
    EXPECT_EQ(tb.t.FieldByName("KH_HONAP").AsInteger(), 7);
    common::SetDialogs(elozo);
}

TEST(DBGrid, ColumnsTitlesWidthsBoldTitleAndCursor) {
    Table tb;
    tb.t.First();
    ui::DataSource src(&tb.t);
    ui::DBGrid grid;
    QAbstractItemModelTester tester(grid.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    grid.SetDataSource(&src);
    grid.AddColumn("KH_KOD", 43);
    grid.AddColumn("KH_NEV", 226);
    grid.AddColumn("KH_NEM", 0); // an absent third column: width 0, hidden
    grid.resize(320, 200);
    grid.show();

    auto* m = grid.Model();
    ASSERT_EQ(m->columnCount(), 3);
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Kód");
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Megnevezés");
    EXPECT_EQ(grid.columnWidth(0), 43);
    EXPECT_EQ(grid.columnWidth(1), 226);
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_TRUE(m->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(m->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    grid.SetBoldColumn(1);
    EXPECT_FALSE(m->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(m->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m->data(m->index(1, 1)).toString(), "Debrecen");
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);

    // The cursor and the current record move together, both ways.
    EXPECT_EQ(grid.currentIndex().row(), 0);
    tb.t.Last();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(2, {}));
    int clicked = -1;
    QObject::connect(&grid, &ui::DBGrid::CellClicked, [&](int row, int) { clicked = row; });
    QRect cell = grid.visualRect(m->index(1, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(tb.t.RecNo(), 2);
    EXPECT_EQ(tb.t.FieldByName("KH_NEV").AsString(), "Debrecen");

    int title = -1;
    QObject::connect(&grid, &ui::DBGrid::TitleClicked, [&](int c) { title = c; });
    QHeaderView* h = grid.horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(title, 1);

    // Rows added, edited and sorted show up; the model stays consistent throughout.
    tb.Add("4", "Eger", "N", "", 1, 1, "1");
    EXPECT_EQ(m->rowCount(), 4);
    tb.t.First();
    tb.t.Edit();
    tb.t.FieldByName("KH_NEV").SetAsString("Buda");
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), "Buda");
    tb.t.Post();
    tb.t.SortOnFields("KH_NEV");
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), "Buda");
    EXPECT_EQ(m->data(m->index(3, 1)).toString(), "Szeged");
    tb.t.Close();
    EXPECT_EQ(m->rowCount(), 0);
}

TEST(DBGrid, KeysAndReleasesReachTheDialogs) {
    Table tb;
    tb.t.First();
    ui::DataSource src(&tb.t);
    ui::DBGrid grid;
    grid.SetDataSource(&src);
    grid.show();
    QString typed;
    QObject::connect(&grid, &ui::DBGrid::KeyPressed, [&](QKeyEvent* e, bool& handled) {
        if (!e->text().isEmpty() && e->text()[0].isLetter()) {
            typed += e->text();
            handled = true;
        }
    });
    std::vector<int> released;
    QObject::connect(&grid, &ui::DBGrid::KeyReleased, [&](int k) { released.push_back(k); });
    QTest::keyClicks(&grid, "ko");
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(typed, "ko");
    EXPECT_EQ(released.back(), Qt::Key_Down);
    EXPECT_EQ(tb.t.RecNo(), 2);
    // Default columns: every visible field.
    EXPECT_EQ(grid.Model()->columnCount(), 7);
}

} // namespace

// An account emptied in its edit is stored empty, not as the literals of its mask
// ("        -        -"), which a bank's file or a check would take for an account.
TEST(DataAware, AnEmptiedMaskedFieldIsStoredEmpty) {
    engine::MemTable t;
    t.Name = "RxMemory2";
    t.SetFieldDefs(
        {{"JC_BANKSZAMLA", FieldType::String, 26, false, "Bankszámla", "99999999-99999999-99999999;1;_"}});
    t.Open();
    t.Append();
    t.FieldByName("JC_BANKSZAMLA").SetAsString("11773016-11111018-00000000");
    t.Post();
    ui::DataSource src(&t);
    ui::DBEdit e;
    e.Bind(&src, "JC_BANKSZAMLA");
    t.Edit();
    e.selectAll();
    QTest::keyClick(&e, Qt::Key_Backspace);
    t.Post();
    EXPECT_EQ(t.FieldByName("JC_BANKSZAMLA").AsString(), "");
}
