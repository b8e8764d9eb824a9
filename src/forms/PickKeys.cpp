#include "forms/PickKeys.h"

#include <QKeyEvent>

namespace forms {

bool PickGridKey(const QKeyEvent& e, const QString& current, int maxLength, const PickActions& actions) {
    const int key = e.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        actions.choose();
        return true;
    }
    if (key == Qt::Key_Escape) {
        actions.cancel();
        return true;
    }
    if (key == Qt::Key_Backspace) {
        QString text = current;
        text.chop(1);
        actions.typeAhead(text);
        return true;
    }
    const QString ch = e.text();
    if (ch.isEmpty() || !ch.at(0).isPrint() || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    actions.typeAhead((current + ch).left(maxLength));
    return true;
}

} // namespace forms
