#include "common/forms/ModalHook.h"

#include <QDialog>

namespace forms {

namespace {
ShowModalFn& Hook() {
    static ShowModalFn hook;
    return hook;
}
} // namespace

int ShowModal(QDialog& d) {
    if (Hook()) return Hook()(d);
    return d.exec();
}

ShowModalFn SetShowModal(ShowModalFn fn) {
    ShowModalFn old = std::move(Hook());
    Hook() = std::move(fn);
    return old;
}

} // namespace forms
