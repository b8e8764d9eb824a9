// Tags and component names. A window's controls are known by their component names (object names:
// "DBEdit1", "BitBtn6") and steered by their Tag: buttons share one click handler that dispatches
// on it, and Enter in an edit moves on by it. The kit's own controls declare Tag as a Qt property;
// any other widget (a plain QPushButton, QLabel) carries it as a dynamic property of the same name,
// so TagOf reads both alike.
#pragma once

#include <QObject>
#include <QVariant>

namespace ui {

inline int TagOf(const QObject* o) {
    return o ? o->property("Tag").toInt() : 0;
}
inline void SetTag(QObject* o, int tag) {
    o->setProperty("Tag", tag);
}

// Names a new control: auto* DBEdit1 = ui::Named(new ui::DBEdit(this), "DBEdit1", 0);
template <class W> W* Named(W* w, const char* name, int tag = 0) {
    w->setObjectName(QString::fromUtf8(name));
    SetTag(w, tag);
    return w;
}

} // namespace ui
