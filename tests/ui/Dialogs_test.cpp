// The dialog seam: the Qt boxes carry caption, icon, buttons and default button; the scripted
// implementation answers a confirmation with No.
#include "common/Dialogs.h"
#include "ui/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct ScriptedSeam {
    std::shared_ptr<common::ScriptedDialogs> dlg = std::make_shared<common::ScriptedDialogs>();
    std::shared_ptr<common::Dialogs> previous = common::SetDialogs(dlg);
    ~ScriptedSeam() { common::SetDialogs(previous); }
};

TEST(Dialogs, ScriptedDeleteConfirmationAnsweredNo) {
    ScriptedSeam seam;
    seam.dlg->buttonAnswers = {common::MsgButton::No};
    bool yes = common::Dlg().Confirm("Valóban törölni szeretné a rekordot?", common::MsgIcon::Question, true);
    EXPECT_FALSE(yes);
    ASSERT_EQ(seam.dlg->shown.size(), 1u);
    const auto& r = seam.dlg->shown[0].request;
    EXPECT_EQ(r.caption, "Üzenet");
    EXPECT_EQ(r.icon, common::MsgIcon::Question);
    EXPECT_EQ(r.defaultButton, common::MsgButton::No);
    EXPECT_EQ(seam.dlg->Messages(), std::vector<std::string>{"Valóban törölni szeretné a rekordot?"});
}

TEST(Dialogs, QtBoxCarriesCaptionIconButtonsAndDefault) {
    common::MessageRequest confirm{"Üzenet",
                                   "Valóban törölni szeretné a rekordot?",
                                   common::MsgIcon::Question,
                                   {common::MsgButton::Yes, common::MsgButton::No},
                                   common::MsgButton::No};
    std::unique_ptr<QMessageBox> box(ui::BuildMessageBox(confirm));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Üzenet"));
    EXPECT_EQ(box->text(), QStringLiteral("Valóban törölni szeretné a rekordot?"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::No));

    common::MessageRequest error{"Üzenetkezelő", "Hiba történt\nx", common::MsgIcon::Error};
    std::unique_ptr<QMessageBox> err(ui::BuildMessageBox(error));
    EXPECT_EQ(err->windowTitle(), QStringLiteral("Üzenetkezelő"));
    EXPECT_EQ(err->icon(), QMessageBox::Critical);
    EXPECT_EQ(err->standardButtons(), QMessageBox::Ok);

    // The program's "\r" line breaks are line breaks in the box.
    common::MessageRequest sorok{"Üzenet", "Figyelem!\rA mezőt ki kell tölteni!\r\nVége"};
    std::unique_ptr<QMessageBox> s(ui::BuildMessageBox(sorok));
    EXPECT_EQ(s->text(), QStringLiteral("Figyelem!\nA mezőt ki kell tölteni!\nVége"));

    // A plain box without caption shows the program's title.
    common::MessageRequest plain{"", "Üres az adatbázis!"};
    std::unique_ptr<QMessageBox> p(ui::BuildMessageBox(plain));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Pelonar"));
    EXPECT_EQ(p->icon(), QMessageBox::NoIcon);
}

TEST(Dialogs, QtBoxAnswersWithTheButtonClicked) {
    // The real box, answered by a click once it is up (exec runs its own event loop).
    ui::QtDialogs qt;
    common::MessageRequest confirm{"Üzenet",
                                   "Félbeszakítja a műveletet?",
                                   common::MsgIcon::Exclamation,
                                   {common::MsgButton::Yes, common::MsgButton::No},
                                   common::MsgButton::Yes};
    QMetaObject::invokeMethod(
        qApp,
        [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                    box->button(QMessageBox::No)->click();
        },
        Qt::QueuedConnection);
    EXPECT_EQ(qt.Message(confirm), common::MsgButton::No);
}

// The user name's box takes no more than its field holds: the Qt box stops the typing, the scripted
// one cuts the answer as the box would (characters, not bytes).
TEST(Dialogs, InputBoxStopsAtItsLength) {
    std::unique_ptr<QInputDialog> box(ui::BuildInputBox("Felhasználó", "Felhasználó neve :", "", 26));
    auto* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->maxLength(), 26);
    box->show();
    // Typed key by key (QTest's own typing knows no accented letters).
    for (QChar c : QStringLiteral("Árvíztűrő Tükörfúrógép Kovácsné")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
    EXPECT_EQ(box->textValue(), QStringLiteral("Árvíztűrő Tükörfúrógép Kov"));
    std::unique_ptr<QInputDialog> any(ui::BuildInputBox("Cím", "Szöveg :", "", 0));
    EXPECT_EQ(any->findChild<QLineEdit*>()->maxLength(), 32767);

    ScriptedSeam seam;
    seam.dlg->textAnswers = {std::string("Árvíztűrő Tükörfúrógép Kovácsné"), std::string("Rövid")};
    EXPECT_EQ(common::Dlg().Input("Felhasználó", "Felhasználó neve :", "", 26), "Árvíztűrő Tükörfúrógép Kov");
    EXPECT_EQ(common::Dlg().Input("Felhasználó", "Felhasználó neve :", "", 26), "Rövid");
    EXPECT_EQ(seam.dlg->shown[0].maxLength, 26);
}

} // namespace
