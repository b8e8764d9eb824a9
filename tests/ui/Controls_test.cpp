// Date and numeric edits, the keys and pastes an edit refuses, the modal-window hook and the Enter
// chain by Tag.
#include "../support/QtErtekKiiras.h"
#include "../support/ValodiUzenetek.h"

#include "common/Dialogs.h"
#include "ui/Bevitel.h"
#include "ui/Button.h"
#include "ui/DateEdit.h"
#include "ui/EnterNavigator.h"
#include "ui/MaskEdit.h"
#include "ui/Modal.h"
#include "ui/NumEdit.h"
#include "ui/Tag.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct ScriptedSeam {
    std::shared_ptr<common::ScriptedDialogs> dlg = std::make_shared<common::ScriptedDialogs>();
    std::shared_ptr<common::Dialogs> previous = common::SetDialogs(dlg);
    ~ScriptedSeam() { common::SetDialogs(previous); }
};

TEST(DateEdit, EmptyMeansNoDateAndShowsTheBlankMask) {
    ui::DateEdit e;
    EXPECT_EQ(e.EditText(), ui::DateEdit::kEmptyText);
    EXPECT_EQ(e.Kind(), ui::DateEdit::TextKind::Empty);
    EXPECT_FALSE(e.Date().has_value());

    e.SetDate(QDate(2015, 3, 1));
    EXPECT_EQ(e.EditText(), "2015.03.01");
    EXPECT_EQ(e.Date(), QDate(2015, 3, 1));

    e.ClearDate();
    EXPECT_EQ(e.EditText(), "    .  .  ");
    EXPECT_EQ(e.Value(), ""); // no day, not the mask's literals
}

TEST(DateEdit, TypedDigitsFillTheDate) {
    ui::DateEdit e;
    e.home(false);
    QTest::keyClicks(&e, "20150228");
    EXPECT_EQ(e.EditText(), "2015.02.28");
    EXPECT_EQ(e.Kind(), ui::DateEdit::TextKind::Date);

    ui::DateEdit partial;
    partial.home(false);
    QTest::keyClicks(&partial, "2015");
    EXPECT_EQ(partial.Kind(), ui::DateEdit::TextKind::NoDate);
}

// The date edit of every window (the lists', the payroll's, the master data's) takes a date typed as
// the other doors read one: a month or a day of one digit ended by its point, blanks around the
// numbers, the day's closing point; the digits after a short month go into the day, not the month.
TEST(DateEdit, ADateIsTypedInEveryFormTheOtherDoorsRead) {
    const struct {
        const char* gepelt;
        const char* latszik;
        QDate nap; // invalid: no day
    } esetek[] = {
        {"2012.1.15", "2012.01.15", QDate(2012, 1, 15)},
        {"2012.1.1", "2012.01.1 ", QDate(2012, 1, 1)},
        {"2012.12.1", "2012.12.1 ", QDate(2012, 12, 1)},
        {"2012. 01. 01.", "2012.01.01", QDate(2012, 1, 1)},
        {"2012.1.1.", "2012.01.01", QDate(2012, 1, 1)},
        {"2012 .3 .4 .", "2012.03.04", QDate(2012, 3, 4)},
        {"2012.02.3", "2012.02.3 ", QDate(2012, 2, 3)},
        {"2012.2.30", "2012.02.30", QDate()},
        {"2012.1", "2012.1 .  ", QDate()},
    };
    for (const auto& c : esetek) {
        SCOPED_TRACE(c.gepelt);
        ui::DateEdit e;
        e.home(false);
        QTest::keyClicks(&e, QString::fromUtf8(c.gepelt));
        EXPECT_EQ(e.EditText(), c.latszik);
        EXPECT_EQ(e.Date().value_or(QDate()), c.nap);
    }
}

// A whole date pasted is taken as the day it stands for; a paste refused is not taken: a text of a
// date's form that is no day is told in the words a typed one is refused with, a text with a
// character no date holds in the mask's words, and the edit keeps the day it had.
TEST(DateEdit, APasteRefusedIsToldAndNotTaken) {
    const struct {
        const char* beillesztett;
        const char* marad;
        const char* szo;
    } esetek[] = {
        {"2012.1.5", "2012.01.05", ""},
        {"2012.1.32", "2015.03.10", "A(z) \"Nap\" mező: Ilyen dátum nem létezik!"},
        {" 2012.13.1 ", "2015.03.10", "A(z) \"Nap\" mező: Ilyen dátum nem létezik!"},
        {"2012.01.1x", "2015.03.10", "A(z) \"Nap\" mezőbe csak számjegy írható: \"2012.01.1x\"!"},
        // A letter O for a zero: the reason is the letter, not a group short of a digit.
        {"2O12.01.15", "2015.03.10", "A(z) \"Nap\" mezőbe csak számjegy írható: \"2O12.01.15\"!"},
        {"201201015", "2015.03.10", "A(z) \"Nap\" mezőbe több karakter nem írható!"},
    };
    for (const auto& c : esetek) {
        SCOPED_TRACE(c.beillesztett);
        QWidget w;
        auto* l = new QVBoxLayout(&w);
        auto* felirat = new QLabel(QStringLiteral("Nap :"), &w);
        auto* e = new ui::DateEdit(&w);
        e->SetDate(QDate(2015, 3, 10));
        felirat->setBuddy(e);
        l->addWidget(felirat);
        l->addWidget(e);
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        e->setFocus();
        e->selectAll();
        QToolTip::hideText();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.beillesztett));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->displayText().toStdString(), c.marad);
        EXPECT_EQ(QToolTip::text().toStdString(), c.szo);
    }
}

TEST(DateEdit, CheckOnLeavingAcceptsEmptyRefusesNoDayAndOutOfRange) {
    ScriptedSeam seam;
    ui::DateEdit e;

    EXPECT_TRUE(ui::CheckDateOnExit(e)); // empty is no date, accepted
    EXPECT_TRUE(seam.dlg->shown.empty());

    e.SetValue("2015.02.30");
    EXPECT_FALSE(ui::CheckDateOnExit(e));
    EXPECT_EQ(seam.dlg->Messages().back(), "Ilyen dátum nem létezik!");
    EXPECT_EQ(e.EditText(), "2015.02.30"); // kept for mending

    e.SetDate(QDate(2080, 1, 1));
    EXPECT_FALSE(ui::CheckDateOnExit(e));
    EXPECT_EQ(seam.dlg->Messages().back(), "Ellenőrizze le helyesen írta-e be a dátumot!");
    EXPECT_EQ(e.EditText(), "2080.01.01"); // kept

    for (QDate limit : {QDate(1900, 1, 1), QDate(2026, 12, 13), QDate(2079, 12, 31)}) {
        e.SetDate(limit);
        EXPECT_TRUE(ui::CheckDateOnExit(e)) << limit.toString().toStdString();
    }
    e.SetDate(QDate(1899, 12, 31));
    EXPECT_FALSE(ui::CheckDateOnExit(e));
}

TEST(DateEdit, CalendarPicksADayButNotWhenReadOnly) {
    ui::DateEdit e;
    e.show();
    e.ShowCalendar();
    ASSERT_TRUE(e.Calendar()->isVisible());
    emit e.Calendar()->clicked(QDate(2015, 5, 4));
    EXPECT_EQ(e.EditText(), "2015.05.04");
    EXPECT_FALSE(e.Calendar()->isVisible());

    e.setReadOnly(true);
    e.ShowCalendar();
    EXPECT_FALSE(e.Calendar()->isVisible());
}

TEST(NumEdit, EmptyIsNoValueAndCommaIsTheSeparator) {
    ui::NumEdit n;
    EXPECT_FALSE(n.Value().has_value());
    n.SetValue(0.0);
    EXPECT_EQ(n.text(), "0");
    n.SetValue(8.5);
    EXPECT_EQ(n.text(), "8,5");
    n.SetDecimals(2);
    n.SetValue(-1234.5);
    EXPECT_EQ(n.text(), "-1234,50");
    n.SetValue(std::nullopt);
    EXPECT_EQ(n.text(), "");

    // Typed as a Hungarian clerk writes: the decimal comma, the thousands grouped by "." or a blank;
    // "." is never a decimal point.
    ui::NumEdit typed;
    QTest::keyClicks(&typed, "12x,25");
    EXPECT_EQ(typed.text(), "12,25");
    EXPECT_DOUBLE_EQ(*typed.Value(), 12.25);
    typed.clear();
    QTest::keyClicks(&typed, "1.500");
    EXPECT_EQ(typed.Value(), 1500);
    typed.setText("1.5");
    EXPECT_FALSE(typed.Value().has_value());
    typed.SetDecimals(0);
    typed.setText("12,5");
    EXPECT_FALSE(typed.Value().has_value()) << "no decimals, no decimal comma";
    typed.setText("105 000");
    EXPECT_EQ(typed.Value(), 105000);
}

TEST(Modal, ScriptRunsInsteadOfBlocking) {
    int seen = 0;
    ui::ScopedModalScript script([&](QDialog& w) {
        ++seen;
        EXPECT_EQ(w.objectName(), "TTorzskezKifhelyForm");
        return int(QDialog::Accepted);
    });
    struct Form : QDialog {
        Form() { setObjectName("TTorzskezKifhelyForm"); }
    };
    EXPECT_EQ(ui::RunModal<Form>(), QDialog::Accepted);
    EXPECT_EQ(seen, 1);
}

// A small window: three edits in tab order, the last with tag 1, and a save button.
struct EnterWindow : QDialog {
    ui::MaskEdit* DBEdit1 = ui::Named(new ui::MaskEdit(this), "DBEdit1", 0);
    ui::DateEdit* DBDateEdit1 = ui::Named(new ui::DateEdit(this), "DBDateEdit1", 0);
    ui::NumEdit* DBEdit2 = ui::Named(new ui::NumEdit(this), "DBEdit2", 1);
    ui::Button* BitBtn11 = ui::Named(new ui::Button(QStringLiteral("Rögzítés"), this), "BitBtn11", 11);
    ui::EnterNavigator* nav = nullptr;
    bool editing = true;
    EnterWindow() {
        auto* l = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, DBDateEdit1, DBEdit2, BitBtn11})
            l->addWidget(w);
        nav = new ui::EnterNavigator(this);
        nav->Active = [this] { return editing; };
        nav->OnTag = [this](int tag, QWidget*) {
            if (tag == 1)
                ui::EnterNavigator::FocusIfEnabled(BitBtn11);
        };
    }
};

TEST(EnterNavigator, EnterMovesByTagAndStopsBeforeADisabledSave) {
    EnterWindow w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(ui::TagOf(w.DBEdit2), 1);
    EXPECT_EQ(ui::TagOf(w.BitBtn11), 11);

    w.DBEdit1->setFocus();
    QTest::keyClick(w.DBEdit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.DBDateEdit1);
    QTest::keyClick(w.DBDateEdit1, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), w.DBEdit2);

    // The last edit: to "Rögzítés" only while it is enabled.
    w.BitBtn11->setEnabled(false);
    QTest::keyClick(w.DBEdit2, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.DBEdit2);
    w.BitBtn11->setEnabled(true);
    QTest::keyClick(w.DBEdit2, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.BitBtn11);

    // In browse state Enter moves nothing, and never reaches a default button.
    w.editing = false;
    bool clicked = false;
    QObject::connect(w.BitBtn11, &QPushButton::clicked, [&] { clicked = true; });
    w.DBEdit1->setFocus();
    QTest::keyClick(w.DBEdit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.DBEdit1);
    EXPECT_FALSE(clicked);
    EXPECT_TRUE(w.isVisible());

    // Enter on the focused button itself presses it, as Space does; not while it is disabled.
    w.BitBtn11->setFocus();
    QTest::keyClick(w.BitBtn11, Qt::Key_Return);
    EXPECT_TRUE(clicked);
    clicked = false;
    QTest::keyClick(w.BitBtn11, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(clicked);
    clicked = false;
    w.BitBtn11->setEnabled(false);
    QTest::keyClick(w.BitBtn11, Qt::Key_Return);
    EXPECT_FALSE(clicked);
}

} // namespace

// A clerk's focus arrives by the program (Felvitel focuses the key edit) or by Tab: typing must
// start at the first position, not after the blanks a masked edit shows.
TEST(MaskEdit, TypingAfterFocusStartsAtTheFirstPosition) {
    for (Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::TabFocusReason}) {
        QWidget w;
        auto* elotte = new QLineEdit(&w);
        auto* e = new ui::MaskEdit(&w);
        auto* l = new QVBoxLayout(&w);
        l->addWidget(elotte);
        l->addWidget(e);
        e->SetEditMask("999;0; ");
        e->SetValue("7");
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        elotte->setFocus();
        e->setFocus(reason);
        QTest::keyClicks(e, "001");
        EXPECT_EQ(e->Value(), "001") << reason;
    }
}

// A click into a masked edit lands wherever the mouse is; past the typed part the mask would swallow
// the digits ("___9" from a click at the end of an empty postcode). Typing after a click goes to
// the first unfilled position; a click inside the typed part stays there, for a correction.
TEST(MaskEdit, AClickPastTheTypedPartTypesIntoTheFirstUnfilledPosition) {
    const struct {
        const char* maszk;
        const char* ertek; // before the click
        bool jobbSzelen;   // the click at the right edge, else at the left
        const char* gepelt;
        const char* eredmeny; // the value, trimmed
    } esetek[] = {
        {"9999;1;_", "", true, "1051", "1051"},  // the postcode, empty
        {"9999;1;_", "10", true, "51", "1051"},  // half filled
        {"9999;0; ", "", true, "7", "7"},        // the transfer's sequence number
        {"999a;1; ", "4", true, "20", "420"},    // a pay code
        {"9999;1;_", "1051", true, "9", "1051"}, // full: nothing to type into
        {"9999;1;_", "10", false, "9", "90"},    // inside the typed part: overwrites there
        {"99999999999;1;_", "", true, "10000000001", "10000000001"},
    };
    for (const auto& c : esetek) {
        QWidget w;
        auto* elotte = new QLineEdit(&w);
        auto* e = new ui::MaskEdit(&w);
        auto* l = new QVBoxLayout(&w);
        l->addWidget(elotte);
        l->addWidget(e);
        e->SetEditMask(c.maszk);
        e->SetValue(c.ertek);
        w.resize(300, 80);
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        elotte->setFocus();
        const QPoint hol(c.jobbSzelen ? e->width() - 4 : 3, e->height() / 2);
        QTest::mouseClick(e, Qt::LeftButton, {}, hol);
        ASSERT_EQ(QApplication::focusWidget(), e);
        QTest::keyClicks(e, c.gepelt);
        EXPECT_EQ(QString::fromStdString(e->Value()).trimmed().toStdString(), c.eredmeny)
            << c.maszk << " '" << c.ertek << "' " << e->EditText();
    }
}

// A refusal is told once for one action. The key that closes its box is the box's: the leaving that
// goes on after it (the control's own focus-out after the window's) is no new action and tells
// nothing more. The clerk's next key in the window is one, and is answered again.
TEST(Elutasitas, TheKeyThatClosesTheBoxIsNoNewAction) {
    QWidget ablak;
    auto* e = new QLineEdit(&ablak);
    auto* l = new QVBoxLayout(&ablak);
    l->addWidget(e);
    QWidget doboz;
    auto* ok = new QPushButton(QStringLiteral("OK"), &doboz);
    doboz.show();
    ablak.show();
    ablak.activateWindow();
    QApplication::setActiveWindow(&ablak);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    e->setFocus();
    struct Doboz : common::ScriptedDialogs {
        QWidget* ok = nullptr;
        QWidget* ablak = nullptr;
        common::MsgButton Message(const common::MessageRequest& r) override {
            QApplication::setActiveWindow(ok->window());
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Return);
            QApplication::setActiveWindow(ablak);
            return ScriptedDialogs::Message(r);
        }
    };
    auto d = std::make_shared<Doboz>();
    d->ok = ok;
    d->ablak = &ablak;
    const auto elozo = common::SetDialogs(d);
    e->setText(QStringLiteral("x"));
    ui::Elutasitas(e, "Hiba");
    ui::Elutasitas(e, "Hiba");
    EXPECT_EQ(d->Messages().size(), 1u) << "the same leaving";
    e->setFocus();
    QTest::keyClick(e, Qt::Key_End);
    ui::Elutasitas(e, "Hiba");
    EXPECT_EQ(d->Messages().size(), 2u) << "the clerk's next key";
    common::SetDialogs(elozo);
}

namespace {
// A window with an edit and a button after it, shown.
struct MezoEsGomb {
    explicit MezoEsGomb(const QString& felirat) : elotte(new QLineEdit(&w)), b(new ui::Button(felirat, &w)) {
        auto* l = new QVBoxLayout(&w);
        l->addWidget(elotte);
        l->addWidget(b);
        w.show();
    }
    // Makes the window active, as the window manager does.
    bool Aktiv() {
        QApplication::setActiveWindow(&w);
        return QTest::qWaitForWindowActive(&w);
    }
    QWidget w;
    QLineEdit* elotte;
    ui::Button* b;
};
} // namespace

// Enter presses a button only where the clerk went with the keys (or the window put the focus): a
// button holding the focus because it was clicked, or because its window became active again when a
// box closed, was not aimed at (the main window's "Cég kiválasztás" opened again by the Enter that
// closed a box). Space presses it whatever brought the focus.
TEST(Button, EnterPressesOnlyAButtonTheClerkWentToWithTheKeys) {
    MezoEsGomb ablak(QStringLiteral("Cég"));
    ASSERT_TRUE(ablak.Aktiv());
    QLineEdit* elotte = ablak.elotte;
    ui::Button* b = ablak.b;
    int n = 0;
    QObject::connect(b, &QPushButton::clicked, [&n] { ++n; });
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(n, 1);
    ASSERT_EQ(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(n, 1) << "focused by the click";
    // The window active again (a dialog the click opened has closed): still the click's focus.
    QFocusEvent vissza(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(b, &vissza);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(n, 1) << "the window active again";
    QTest::keyClick(b, Qt::Key_Space);
    EXPECT_EQ(n, 2);
    elotte->setFocus();
    QTest::keyClick(elotte, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(n, 3) << "gone to with Tab";
    QApplication::sendEvent(b, &vissza);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(n, 4) << "gone to with Tab, the window active again";
    // A click on the button that has the focus already is a click, no aim of the keys.
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(n, 5);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(n, 5) << "clicked while focused";
}

// The button that has the focus only as the first of its window's chain, and one whose own Enter
// opened another window, are not aimed at by the next Enter: it is the tail of the work done there
// (the company chosen with Enter, and Enter again on the main window's "Cég kiválasztás").
TEST(Button, AnEnterAfterTheWindowItsPressOpenedPressesItNoMore) {
    QWidget w;
    auto* b = new ui::Button(QStringLiteral("Cég"), &w);
    auto* masik = new ui::Button(QStringLiteral("Dolgozó"), &w);
    auto* l = new QVBoxLayout(&w);
    l->addWidget(b);
    l->addWidget(masik);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(QApplication::focusWidget(), b) << "the first of the chain";
    int n = 0;
    QDialog d;
    QObject::connect(b, &QPushButton::clicked, [&] {
        ++n;
        d.show();
        QApplication::setActiveWindow(&d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        d.hide();
    });
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(n, 0) << "the window's first focus";
    QTest::keyClick(b, Qt::Key_Tab);
    QTest::keyClick(masik, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Return);
    ASSERT_EQ(n, 1) << "gone to with the keys";
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(n, 1) << "the Enter after the window it opened";
    QTest::keyClick(b, Qt::Key_Space);
    EXPECT_EQ(n, 2) << "Space presses whatever the focus came by";
}

// A box that the press's work shows on its way (a notice, a question answered No, an input box, a
// wait), real and modal, taking the window's activation and closed with Enter, leaves the button
// aimed at: the next Enter presses it again, as "Rögzítés" of a workplace run stores the employee
// whose opening told of his entry. A window the press opened for its own sake does not (above).
TEST(Button, AnEnterAfterABoxOfItsWorkPressesItAgain) {
    testsupport::ValodiUzenetekKozott valodi;
    MezoEsGomb ablak(QStringLiteral("Rögzítés"));
    ASSERT_TRUE(ablak.Aktiv());
    QLineEdit* elotte = ablak.elotte;
    ui::Button* b = ablak.b;
    struct Eset {
        const char* doboz;
        std::function<void()> mutat;
    };
    for (const Eset& e : {
             Eset{"a notice", [] { common::Dlg().ShowMessage("A dolgozó belépés dátuma : 2015.03.10"); }},
             Eset{"a question answered No",
                  [] {
                      EXPECT_FALSE(
                          common::Dlg().Confirm("Valóban így rögzíti?", common::MsgIcon::Question, true));
                  }},
             Eset{"an input box",
                  [] { EXPECT_EQ(common::Dlg().Input("Adatbekérő", "Megjegyzés: ", "x"), "x"); }},
             Eset{"a wait",
                  [] {
                      const common::Varjon varj("Egy másik munkaállomás ír.");
                      EXPECT_TRUE(QTest::qWaitFor([] {
                          const QWidget* a = QApplication::activeWindow();
                          return a && a->objectName() == QStringLiteral("VarakozasAblak");
                      }));
                  }},
         }) {
        SCOPED_TRACE(e.doboz);
        int n = 0;
        const QMetaObject::Connection c = QObject::connect(b, &QPushButton::clicked, [&] {
            ++n;
            e.mutat();
        });
        elotte->setFocus();
        QTest::keyClick(elotte, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Return);
        ASSERT_EQ(n, 1);
        ASSERT_TRUE(ablak.Aktiv()) << "the window manager gives the window its activation back";
        ASSERT_EQ(QApplication::focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_EQ(n, 2) << "the Enter after the box";
        QObject::disconnect(c);
        ASSERT_TRUE(ablak.Aktiv());
    }
}

// A key or a paste an edit drops is told beside it, once, in the words of the width's refusal or of
// the rule the edit holds: a letter where the mask asks for a digit, a digit of another script, a
// letter in a number edit, a paste the width would cut or holding characters the mask does not take.
// The text stays as it was (a paste refused is not taken, not even the part that would fit), and a
// key that goes in says nothing.
TEST(MaskEdit, AKeyOrAPasteTheEditDropsIsTold) {
    enum Hogyan { Gepel, AltGr, Beilleszt };
    const struct {
        const char* maszk; // nullptr: a number edit; "": a plain edit of 5 characters
        Hogyan hogyan;
        const char* szoveg;
        const char* marad; // the text after it
        const char* szo;   // the word beside the edit, "" for none
    } esetek[] = {
        {"999999;1;_", Gepel, "a", "______", "A(z) \"Kód\" mezőbe csak számjegy írható: \"a\"!"},
        {"999999;1;_", Gepel, "١", "______", "A(z) \"Kód\" mezőbe csak a 0-9 számjegyek írhatók: \"١\"!"},
        {"999999;1;_", Gepel, "1", "1_____", ""},
        {"lll;1;_", Gepel, "7", "___", "A(z) \"Kód\" mezőbe csak betű írható: \"7\"!"},
        {nullptr, Gepel, "a", "", "A(z) \"Kód\" mezőbe csak szám írható: \"a\"!"},
        {"999999;1;_", Beilleszt, "1234567", "______", "A(z) \"Kód\" mezőbe több karakter nem írható!"},
        {"999999;1;_", Beilleszt, "12ab", "______", "A(z) \"Kód\" mezőbe csak számjegy írható: \"12ab\"!"},
        {"99999999-99999999-99999999;1;_", Beilleszt, "1177301x6-11111018", "________-________-________",
         "A(z) \"Kód\" mezőbe csak számjegy írható: \"1177301x6-11111018\"!"},
        {"999999;1;_", Beilleszt, "123456", "123456", ""},
        {"99999999-99999999;1;_", Beilleszt, "11773016-11111018", "11773016-11111018", ""},
        {"", Beilleszt, "abcdefg", "", "A(z) \"Kód\" mezőbe legfeljebb 5 karakter írható!"},
        {nullptr, Beilleszt, "12a", "", "A(z) \"Kód\" mezőbe csak szám írható: \"12a\"!"},
        // The hyphens typed where the mask has them: the number is right, nothing to say.
        {"99999999-9-99;1;_", Gepel, "12345676-1-12", "12345676-1-12", ""},
        {"99999999-99999999-99999999;1;_", Gepel, "11773016-11111018-", "11773016-11111018-________", ""},
        // A hyphen typed inside a group would leave its rest blank inside the account: refused with a
        // word, the digits typed next go on in the group. A paste that would do so is refused whole.
        {"99999999-99999999-99999999;1;_", Gepel, "11773016-1111-1018", "11773016-11111018-________",
         "A(z) \"Kód\" mezőbe a \"-\" csak a teljes csoport után írható: itt még 4 számjegy hiányzik!"},
        {"99999999-99999999-99999999;1;_", Beilleszt, "11773016-1111-1018", "________-________-________",
         "A(z) \"Kód\" mezőbe a \"-\" csak a teljes csoport után írható: itt még 4 számjegy hiányzik!"},
        {"99999999-99999999-99999999;1;_", Beilleszt, "11773016-11111018", "11773016-11111018-________", ""},
        // The mask's blank character is no digit: the mask would take it as a position left empty
        // and store "11773016- 1111101-8".
        {"99999999-99999999-99999999;1;_", Beilleszt, "11773016_11111018", "________-________-________",
         "A(z) \"Kód\" mezőbe csak számjegy írható: \"11773016_11111018\"!"},
        {"99999999-99999999-99999999;1;_", Beilleszt, "11773016/11111018", "________-________-________",
         "A(z) \"Kód\" mezőbe csak számjegy írható: \"11773016/11111018\"!"},
        {"99999999-99999999-99999999;1;_", Gepel, "1_", "1_______-________-________",
         "A(z) \"Kód\" mezőbe csak számjegy írható: \"_\"!"},
        // Blanks around a pasted text are the copy's; around the hyphens, the print's.
        {"99999999-99999999-99999999;1;_", Beilleszt, " 11773016-11111018 ", "11773016-11111018-________",
         ""},
        {"99999999-99999999-99999999;1;_", Beilleszt, "11773016 - 11111018\n", "11773016-11111018-________",
         ""},
        {"", Beilleszt, " abc ", "abc", ""},
        // A TAJ number pasted as its card prints it: the blanks between the groups are the print's.
        {"999999999;1;_", Beilleszt, "123 456 788", "123456788", ""},
        {"999999999;1;_", Beilleszt, "123 456 7889", "_________",
         "A(z) \"Kód\" mezőbe több karakter nem írható!"},
        {"999a;1; ", Beilleszt, "12 3", "12 3", ""},
        // A character of the Hungarian keyboard's AltGr (Ctrl+Alt to the toolkit) is a key typed.
        {"999999;1;_", AltGr, "@", "______", "A(z) \"Kód\" mezőbe csak számjegy írható: \"@\"!"},
    };
    for (const auto& c : esetek) {
        SCOPED_TRACE(std::string(c.maszk ? c.maszk : "number") + " " + c.szoveg);
        QWidget w;
        auto* l = new QVBoxLayout(&w);
        auto* felirat = new QLabel(QStringLiteral("Kód :"), &w);
        QLineEdit* e = nullptr;
        if (c.maszk) {
            auto* m = new ui::MaskEdit(&w);
            m->SetEditMask(c.maszk);
            if (!*c.maszk)
                m->setMaxLength(5);
            e = m;
        } else {
            e = new ui::NumEdit(&w);
        }
        felirat->setBuddy(e);
        l->addWidget(felirat);
        l->addWidget(e);
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        e->setFocus();
        e->home(false);
        QToolTip::hideText();
        if (c.hogyan != Beilleszt) {
            // Key by key with its text, a key of another script too.
            const Qt::KeyboardModifiers mod =
                c.hogyan == AltGr ? Qt::ControlModifier | Qt::AltModifier : Qt::NoModifier;
            for (const QChar k : QString::fromUtf8(c.szoveg))
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(k), mod);
        } else {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.szoveg));
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(e->displayText().toStdString(), c.marad);
        EXPECT_EQ(QToolTip::text().toStdString(), c.szo);
    }
    // A refusal whose text the edit does not say names none: no empty quotes.
    EXPECT_EQ(ui::KarakterHiba("Kód", "csak számjegy írható", ""),
              "A(z) \"Kód\" mezőbe csak számjegy írható!");
}

// A paste from the edit's own menu is told as Ctrl+V's is: what the mask would drop is said, and the
// paste is not taken.
TEST(MaskEdit, APasteFromTheEditsMenuIsToldAsCtrlVIs) {
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* felirat = new QLabel(QStringLiteral("Kód :"), &w);
    auto* e = new ui::MaskEdit(&w);
    e->SetEditMask("999999;1;_");
    felirat->setBuddy(e);
    l->addWidget(felirat);
    l->addWidget(e);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    e->setFocus();
    e->home(false);
    QToolTip::hideText();
    QGuiApplication::clipboard()->setText(QStringLiteral("12ab"));
    QContextMenuEvent menuKeres(QContextMenuEvent::Mouse, QPoint(2, 2), e->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(e, &menuKeres);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* beillesztes = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().endsWith(QLatin1Char('\t') +
                               QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
            beillesztes = a;
    ASSERT_NE(beillesztes, nullptr);
    beillesztes->trigger();
    menu->close();
    EXPECT_EQ(e->displayText().toStdString(), "______");
    EXPECT_EQ(QToolTip::text().toStdString(), "A(z) \"Kód\" mezőbe csak számjegy írható: \"12ab\"!");
}

// A masked edit the clerk emptied holds no value, whatever literals its mask shows: an account's
// "        -        -" is no account and is not stored as one.
TEST(MaskEdit, AnEmptiedMaskHoldsNoValue) {
    for (const char* maszk :
         {"99999999-99999999-99999999;1;_", "99999999-99999999-99999999;1; ", "9999/99/99;1; ", "999a;1; "}) {
        SCOPED_TRACE(maszk);
        ui::MaskEdit e;
        e.SetEditMask(maszk);
        e.SetValue("1177301611111111");
        EXPECT_FALSE(e.Value().empty());
        e.selectAll();
        QTest::keyClick(&e, Qt::Key_Backspace);
        EXPECT_TRUE(e.IsBlank());
        EXPECT_EQ(e.Value(), "");
    }
}
