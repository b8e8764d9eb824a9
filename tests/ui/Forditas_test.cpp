// Qt's own texts in Hungarian: the buttons of the message boxes, the file dialog. Screenshots of
// both go next to the test binary.
#include "ui/Forditas.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Installs the catalogue for one test and takes it away again, so that the other tests of this
// program see the toolkit as they expect.
struct Magyarul {
    bool betoltve = ui::MagyarForditasBetolt();
    ~Magyarul() {
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

QStringList Szovegek(const QWidget& w) {
    QStringList r;
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
        r << b->text();
    for (const QLabel* l : w.findChildren<QLabel*>())
        r << l->text();
    return r;
}

TEST(Forditas, MessageBoxButtonsSpeakHungarian) {
    Magyarul hu;
    ASSERT_TRUE(hu.betoltve) << "qt6-translations-l10n is not installed (scripts/setup.sh installs it)";
    common::MessageRequest kerdes{"Üzenetkezelő",
                                  "Biztos benne, hogy a mentésen lévő állapotot szeretné visszaállítani?",
                                  common::MsgIcon::Question,
                                  {common::MsgButton::Yes, common::MsgButton::No, common::MsgButton::Cancel},
                                  common::MsgButton::No};
    std::unique_ptr<QMessageBox> box(ui::BuildMessageBox(kerdes));
    box->show();
    EXPECT_EQ(box->button(QMessageBox::Yes)->text().remove('&'), QStringLiteral("Igen"));
    EXPECT_EQ(box->button(QMessageBox::No)->text().remove('&'), QStringLiteral("Nem"));
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text().remove('&'), QStringLiteral("Mégse"));
    EXPECT_TRUE(box->grab().save(QStringLiteral(PELONAR_UI_SHOTS "/uzenet_magyar.png")));

    std::unique_ptr<QMessageBox> ok(ui::BuildMessageBox({"", "Nem létező Alias!"}));
    EXPECT_EQ(ok->button(QMessageBox::Ok)->text().remove('&'), QStringLiteral("OK"));
}

TEST(Forditas, FileDialogSpeaksHungarian) {
    Magyarul hu;
    ASSERT_TRUE(hu.betoltve);
    // The widget dialog, as the program shows it where the desktop offers none of its own.
    QFileDialog d(nullptr, QStringLiteral("Visszatöltendő mentés kiválasztása"), QDir::tempPath(),
                  QStringLiteral("Zip fájl (QX15_\?\?-\?\?-\?\?_\?\?-\?\?-\?\?.zip)"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.resize(640, 400);
    d.show();
    const QStringList t = Szovegek(d);
    EXPECT_TRUE(t.contains(QStringLiteral("Mégse"))) << t.join('|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("&Megnyitás")) || t.contains(QStringLiteral("Megnyitás")))
        << t.join('|').toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Cancel")));
    EXPECT_FALSE(t.contains(QStringLiteral("&Open")));
    EXPECT_TRUE(d.grab().save(QStringLiteral(PELONAR_UI_SHOTS "/fajl_parbeszed_magyar.png")));
}

TEST(Forditas, MissingCatalogueKeepsEnglish) {
    EXPECT_FALSE(ui::MagyarForditasBetolt(QDir::tempPath() + QStringLiteral("/nincs_ilyen_mappa")));
    common::MessageRequest kerdes{"Üzenet",
                                  "?",
                                  common::MsgIcon::Question,
                                  {common::MsgButton::Yes, common::MsgButton::No},
                                  common::MsgButton::No};
    std::unique_ptr<QMessageBox> box(ui::BuildMessageBox(kerdes));
    EXPECT_EQ(box->button(QMessageBox::Yes)->text().remove('&'), QStringLiteral("Yes"));
}

} // namespace
