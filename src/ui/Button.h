// The window button with a Tag (the platform's bitmap button): the master-data windows give all
// their tagged buttons one click handler that dispatches on the tag. It never turns into the
// dialog's default button, so Enter in an edit never presses a button behind the user's back;
// Enter on the focused button itself presses it, as Space does (the Enter navigation of the windows
// ends on "Rögzítés" or "Lekérdezés" so that the next Enter saves or runs).
#pragma once

#include <QKeyEvent>
#include <QPushButton>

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
            if (isEnabled())
                click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }

  private:
    int tag_ = 0;
};

} // namespace ui
