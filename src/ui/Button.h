// The window button with a Tag (the platform's bitmap button): the master-data windows give all
// their tagged buttons one click handler that dispatches on the tag. It never turns into the
// dialog's default button, so Enter in an edit never presses a button behind the user's back.
// Enter presses the focused button only when the clerk went to it with the keys (Tab, the Enter
// navigation of the windows, which ends on "Rögzítés" or "Lekérdezés" so that the next Enter saves
// or runs) or the window put it there (before it was shown, as the company dialog's "OK", or while
// it is open). These are not aimed at by an Enter, which is the tail of work done elsewhere:
// - a button that holds the focus because it was clicked, and keeps it when its window becomes
//   active again after a dialog;
// - the button that takes the focus only because it is the first of its window's chain when the
//   window first becomes active (the main window's "Cég kiválasztás" after the company dialog at
//   the start: the Enter that chose the company, pressed again, would open the dialog again);
// - a button whose own press opened another window for its own sake (a dialog, a menu), once the
//   focus is back on it: the Enter that pressed it has been answered there, and the next Enter, meant
//   for that window or typed after it closed, would press it again.
// A box that the press's work shows on its way (a notice, a question, an input box, a wait: the boxes
// of the dialog seam, ui/Doboz.h) is no such window: the clerk answers it, and the button's work
// still stands before them, so the next Enter presses it ("Rögzítés" of a workplace run has stored
// one employee and opened the next, whose opening told of his entry: Enter stores him; the question
// of a payment with no income answered No: Enter asks again).
// Space presses it whatever the focus came by.
#pragma once

#include "ui/Doboz.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

namespace ui {

class Button : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
  public:
    explicit Button(const QString& caption = {}, QWidget* parent = nullptr) : QPushButton(caption, parent) {
        setAutoDefault(false);
        setDefault(false);
    }
    int Tag() const { return tag_; }
    void SetTag(int t) { tag_ = t; }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        const auto mods = e->modifiers() & ~Qt::KeypadModifier;
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            e->accept();
            if (isEnabled() && celzott_ && !e->isAutoRepeat())
                Nyomas([this] { click(); });
            return;
        }
        Nyomas([&] { QPushButton::keyPressEvent(e); });
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        // Space presses on its release.
        Nyomas([&] { QPushButton::keyReleaseEvent(e); });
    }
    // A click aims the mouse, not the keys: also on a button that had the focus already (the main
    // window's first tool button holds it from the start).
    void mousePressEvent(QMouseEvent* e) override {
        celzott_ = false;
        QPushButton::mousePressEvent(e);
    }
    void showEvent(QShowEvent* e) override {
        // The focus its window gave it before showing: the window's choice, aimed at.
        valasztott_ = window()->focusWidget() == this;
        QPushButton::showEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        // The window becoming active gives back the focus it had: what brought it there first
        // still holds (a button the window focused before it was shown, as the company dialog's
        // "OK", stays aimed at; one clicked before a dialog opened does not become so). The first
        // such focus of a button the window did not choose is only its place in the chain.
        const Qt::FocusReason r = e->reason();
        if (r != Qt::ActiveWindowFocusReason)
            celzott_ = r != Qt::MouseFocusReason && r != Qt::PopupFocusReason;
        else if (!volt_ && !valasztott_)
            celzott_ = false;
        volt_ = true;
        QPushButton::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        // Its own press opened another window, not a box of the work: the Enter that pressed it is
        // spent.
        const Qt::FocusReason r = e->reason();
        if (nyomas_ &&
            (r == Qt::PopupFocusReason || (r == Qt::ActiveWindowFocusReason && !DobozAlatt::Fent())))
            celzott_ = false;
        QPushButton::focusOutEvent(e);
    }

  private:
    // Runs a key's own press of the button, whose handler may open another window.
    template <class Fn> void Nyomas(Fn fn) {
        const bool elozo = nyomas_;
        nyomas_ = true;
        const QPointer<Button> el(this); // a handler may close the window and free it
        fn();
        if (el)
            nyomas_ = elozo;
    }

    int tag_ = 0;
    bool celzott_ = true;     // the focus came by the keys or the window: Enter presses
    bool volt_ = false;       // it has had the focus
    bool valasztott_ = false; // its window focused it before showing it
    bool nyomas_ = false;     // a key's press is running its handler
};

} // namespace ui
