// One window with every control of the kit over an in-memory table, drawn offscreen and saved as
// gallery.png next to the test binary, so that a person can look at what the kit shows.
#include "../support/QtErtekKiiras.h"
#include "engine/MemTable.h"
#include "ui/Button.h"
#include "ui/DBControls.h"
#include "ui/DBGrid.h"
#include "ui/Tag.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using engine::FieldType;

TEST(Gallery, EveryControlInOneWindow) {
    engine::MemTable t;
    t.SetFieldDefs({
        {"DG_TORZSSZAM", FieldType::String, 11, true, "Törzsszám", "99999999999;1;_"},
        {"DG_NEV", FieldType::String, 30, true, "Dolgozó neve"},
        {"DG_BELEPDAT", FieldType::Date, 0, true, "Belépés dátuma"},
        {"DG_NYUGDIJAS", FieldType::String, 1, false, "Nyugdíjas"},
        {"DG_MUNKAREND", FieldType::String, 1, false, "Munkarend", "9;1;_"},
        {"DG_ALAPBER", FieldType::Float, 0, false, "Alapbér"},
        {"DG_SZAMLA", FieldType::String, 26, false, "Számlaszám", "99999999-99999999-99999999;1;_"},
    });
    t.Open();
    const char* rows[][6] = {
        {"101", "Kovács Anna", "2010.03.01", "N", "1", "250000"},
        {"102", "Szabó Ödön", "2012.09.15", "I", "2", "198500"},
        {"1034", "Tóth Éva", "2014.11.03", "N", "1", ""},
    };
    for (auto& r : rows) {
        t.Append();
        t.FieldByName("DG_TORZSSZAM").SetAsString(r[0]);
        t.FieldByName("DG_NEV").SetAsString(r[1]);
        t.FieldByName("DG_BELEPDAT").SetAsString(r[2]);
        t.FieldByName("DG_NYUGDIJAS").SetAsString(r[3]);
        t.FieldByName("DG_MUNKAREND").SetAsString(r[4]);
        t.FieldByName("DG_ALAPBER").SetAsString(r[5]);
        t.FieldByName("DG_SZAMLA").SetAsString("11773016-01234567");
        t.Post();
    }
    t.First();
    t.Next();

    QDialog w;
    w.setObjectName("TGalleryForm");
    w.setWindowTitle(QStringLiteral("Dolgozók"));
    ui::DataSource src(&t);
    auto* form = new QFormLayout;
    auto* DBEdit1 = ui::Named(new ui::DBEdit(&w), "DBEdit1");
    DBEdit1->Bind(&src, "DG_TORZSSZAM");
    auto* DBEdit2 = ui::Named(new ui::DBEdit(&w), "DBEdit2", 1);
    DBEdit2->Bind(&src, "DG_NEV");
    auto* DBText1 = ui::Named(new ui::DBText(&w), "DBText1");
    DBText1->Bind(&src, "DG_NEV");
    auto* DBDateEdit1 = ui::Named(new ui::DBDateEdit(&w), "DBDateEdit1");
    DBDateEdit1->Bind(&src, "DG_BELEPDAT");
    auto* DBCheckBox1 = ui::Named(new ui::DBCheckBox(QStringLiteral("Nyugdíjas"), &w), "DBCheckBox1");
    DBCheckBox1->Bind(&src, "DG_NYUGDIJAS");
    auto* DBComboBox1 = ui::Named(new ui::DBComboBox(&w), "DBComboBox1");
    DBComboBox1->addItems({"1", "2", "3"});
    DBComboBox1->Bind(&src, "DG_MUNKAREND");
    auto* DBNumEdit1 = ui::Named(new ui::DBNumEdit(&w), "DBNumEdit1");
    DBNumEdit1->Bind(&src, "DG_ALAPBER");
    auto* DBEdit3 = ui::Named(new ui::DBEdit(&w), "DBEdit3");
    DBEdit3->Bind(&src, "DG_SZAMLA");
    auto* MaskEdit1 = ui::Named(new ui::MaskEdit(&w), "MaskEdit1");
    MaskEdit1->SetEditMask("999999;1; ");
    MaskEdit1->SetValue("12");
    form->addRow(QStringLiteral("Törzsszám (DBEdit) :"), DBEdit1);
    form->addRow(QStringLiteral("Dolgozó neve (DBEdit) :"), DBEdit2);
    form->addRow(QStringLiteral("Név (DBText) :"), DBText1);
    form->addRow(QStringLiteral("Belépés dátuma (DBDateEdit) :"), DBDateEdit1);
    form->addRow(QStringLiteral("(DBCheckBox) :"), DBCheckBox1);
    form->addRow(QStringLiteral("Munkarend (DBComboBox) :"), DBComboBox1);
    form->addRow(QStringLiteral("Alapbér (DBNumEdit) :"), DBNumEdit1);
    form->addRow(QStringLiteral("Számlaszám (masked DBEdit) :"), DBEdit3);
    form->addRow(QStringLiteral("Munkahely (MaskEdit) :"), MaskEdit1);

    auto* grid = ui::Named(new ui::DBGrid(&w), "DBGrid1");
    grid->SetDataSource(&src);
    grid->AddColumn("DG_TORZSSZAM", 73);
    grid->AddColumn("DG_NEV", 336);
    grid->AddColumn("DG_MUNKAREND", 43);
    grid->setMinimumHeight(110);

    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, int> captions[] = {{"Felvitel", 5}, {"Módosít", 6},   {"Törlés", 7},
                                                    {"Mégsem", 9},   {"Rögzítés", 11}, {"Kilépés", 0}};
    for (auto [caption, tag] : captions) {
        auto* b = new ui::Button(QString::fromUtf8(caption), &w);
        b->SetTag(tag);
        b->setEnabled(tag != 9 && tag != 11);
        buttons->addWidget(b);
    }
    auto* top = new QVBoxLayout(&w);
    top->addLayout(form);
    top->addWidget(grid);
    top->addLayout(buttons);
    w.resize(520, 560);
    w.show();

    // Every kind of control is in the window.
    EXPECT_EQ(DBEdit1->EditText(), "102________");
    EXPECT_EQ(DBText1->text(), QStringLiteral("Szabó Ödön"));
    EXPECT_TRUE(DBCheckBox1->isChecked());
    EXPECT_EQ(DBEdit3->EditText(), "11773016-01234567-________");
    EXPECT_EQ(grid->currentIndex().row(), 1);

    // The window and, beside it, the date edit's drop-down calendar.
    QPixmap window = w.grab();
    t.Edit(); // the calendar drops down only while the record is edited
    DBDateEdit1->ShowCalendar();
    ASSERT_TRUE(DBDateEdit1->Calendar()->isVisible());
    EXPECT_EQ(DBDateEdit1->Calendar()->selectedDate(), QDate(2012, 9, 15));
    QPixmap calendar = DBDateEdit1->Calendar()->grab();
    QImage shot(window.width() + calendar.width() + 10, std::max(window.height(), calendar.height()),
                QImage::Format_ARGB32);
    shot.fill(Qt::white);
    QPainter p(&shot);
    p.drawPixmap(0, 0, window);
    p.drawPixmap(window.width() + 10, 0, calendar);
    p.end();
    t.Cancel();
    QString path = QStringLiteral(PELONAR_UI_SHOTS) + QStringLiteral("/gallery.png");
    ASSERT_TRUE(shot.save(path)) << path.toStdString();
}

} // namespace
