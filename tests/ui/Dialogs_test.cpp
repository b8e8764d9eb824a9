// The dialog seam: the Qt boxes carry caption, icon, buttons and default button; the scripted
// implementation answers a confirmation with No.
#include "common/Dialogs.h"
#include "ui/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextLayout>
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

// A command the box gives to type is broken, where the box is narrower than it, only at its blanks,
// never at the hyphens and slashes inside its words (broken at "/srv/" it reads as two); a line of
// prose breaks as before. Copied from the box (Ctrl+C), the text comes as the program gave it.
TEST(Dialogs, ACommandInABoxIsNeverBrokenInsideAWord) {
    const std::string parancs = "chgrp -R iroda /srv/pelonar-iroda/2015-os-ev && chmod -R g+rwX,o-rwx "
                                "/srv/pelonar-iroda/2015-os-ev && chmod g+s /srv/pelonar-iroda/2015-os-ev";
    const std::string proza =
        "Az év mappájába (/srv/pelonar-iroda/2015-os-ev) a számítógép minden "
        "felhasználója írhat. A rendszergazda (root) adja a mappát az iroda csoportjának:";
    std::unique_ptr<QMessageBox> box(ui::BuildMessageBox(
        {"Üzenet", proza + "\r" + parancs + "\rusermod -aG iroda kovacs", common::MsgIcon::Error}));
    const QStringList sorok = box->text().split(QLatin1Char('\n'));
    ASSERT_EQ(sorok.size(), 3);
    // Where the box's line breaking may break each line, laid out as narrow as a word allows.
    const auto toresek = [&](const QString& sor) {
        QTextLayout l(sor, box->font());
        QTextOption o;
        o.setWrapMode(QTextOption::WordWrap);
        l.setTextOption(o);
        l.beginLayout();
        QStringList eleje;
        for (QTextLine s = l.createLine(); s.isValid(); s = l.createLine()) {
            s.setLineWidth(10);
            if (s.textStart() > 0)
                eleje << sor.mid(s.textStart() - 1, 2);
        }
        l.endLayout();
        return eleje;
    };
    for (int i = 1; i < 3; ++i)
        for (const QString& hol : toresek(sorok[i]))
            EXPECT_EQ(hol[0], QLatin1Char(' '))
                << sorok[i].toStdString() << " broken at " << hol.toStdString();
    // The prose keeps its breaks: a path in a sentence is no command.
    EXPECT_EQ(sorok[0], QString::fromStdString(proza));
    box->show();
    QApplication::clipboard()->clear();
    QKeyEvent masol(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(box.get(), &masol);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString::fromStdString(proza + "\n" + parancs + "\nusermod -aG iroda kovacs"));
    box->grab().save(QStringLiteral(PELONAR_UI_SHOTS "/parancs_doboz.png"));
    box->hide();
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
