#include "common/forms/PickKeys.h"

#include <QKeyEvent>

namespace forms {

PickKey PickGridKey(const QKeyEvent& e, const QString& current, int maxLength, QString& text) {
    const int key = e.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return PickKey::Choose;
    if (key == Qt::Key_Escape)
        return PickKey::Cancel;
    if (key == Qt::Key_Backspace) {
        text = current;
        text.chop(1);
        return PickKey::Text;
    }
    const QString ch = e.text();
    if (ch.isEmpty() || !ch.at(0).isPrint() || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return PickKey::Grid;
    text = (current + ch).left(maxLength);
    return PickKey::Text;
}

} // namespace forms
