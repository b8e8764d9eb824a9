#include "ui/EnterNavigator.h"

#include "ui/Tag.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace ui {

namespace {
bool IsEditControl(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           (qobject_cast<QAbstractButton*>(w) && w->inherits("QCheckBox"));
}
} // namespace

EnterNavigator::EnterNavigator(QWidget* window) : QObject(window), window_(window) {
    for (QWidget* w : window->findChildren<QWidget*>())
        if (IsEditControl(w))
            Watch(w);
}

void EnterNavigator::Watch(QWidget* control) {
    // An editable combo box gets its keys in its line edit.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
    control->installEventFilter(this);
}

void EnterNavigator::FocusNext(QWidget* from) {
    if (!from)
        return;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(from, &tab);
}

void EnterNavigator::FocusIfEnabled(QWidget* target) {
    if (target && target->isEnabled() && target->isVisible())
        target->setFocus(Qt::TabFocusReason);
}

bool EnterNavigator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    auto* control = qobject_cast<QWidget*>(watched);
    // The line edit inside a combo box carries no tag of its own: the combo box does.
    if (control && control->parentWidget() && qobject_cast<QComboBox*>(control->parentWidget()))
        control = control->parentWidget();
    if (Active && !Active())
        return true;
    int tag = TagOf(control);
    if (tag == 0)
        FocusNext(control);
    else if (OnTag)
        OnTag(tag, control);
    return true;
}

} // namespace ui
