#include "ui/Modal.h"

namespace ui {

namespace {
ModalScript& Script() {
    static ModalScript script;
    return script;
}
} // namespace

int ShowModal(QDialog& window) {
    if (Script()) {
        // A copy: the script may install another one while it runs (a window opening a window).
        ModalScript s = Script();
        return s(window);
    }
    return window.exec();
}

ModalScript SetModalScript(ModalScript script) {
    ModalScript previous = std::move(Script());
    Script() = std::move(script);
    return previous;
}

} // namespace ui
