// Enter moves on, steered by the controls' Tag.
//
// In the master-data windows Enter in an edit does what Tab does when the edit's Tag is 0; a
// non-zero Tag k marks the last edit of a section: the window decides what k means (show page k
// and focus its first control; in a window without pages, move to "Rögzítés" if it is enabled).
// The Enter character never reaches the edit (no beep, no default button pressed).
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace ui {

class EnterNavigator : public QObject {
    Q_OBJECT
  public:
    // Watches every edit, combo box, check box and date/numeric edit that window holds now.
    explicit EnterNavigator(QWidget* window);

    // Also watch a control added later.
    void Watch(QWidget* control);

    // Whether Enter navigates now (the windows navigate in adding and modifying state only).
    // Unset: always. When it says no, Enter is still swallowed by edits.
    std::function<bool()> Active;
    // Called for Enter on a control whose Tag is not 0.
    std::function<void(int tag, QWidget* control)> OnTag;

    // Moves the focus to the next control in tab order, as Tab would.
    static void FocusNext(QWidget* from);
    // The single-page rule: focus target when it is enabled, otherwise leave the focus alone.
    static void FocusIfEnabled(QWidget* target);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> window_;
};

} // namespace ui
