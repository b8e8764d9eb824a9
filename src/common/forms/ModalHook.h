// Modal showing of the shared windows goes through one hook, so that a test can show a window
// without blocking and drive it, instead of waiting in QDialog::exec.
#pragma once

#include <functional>

class QDialog;

namespace forms {

using ShowModalFn = std::function<int(QDialog&)>;

// Shows d modally (QDialog::exec unless a hook is installed) and returns its result.
int ShowModal(QDialog& d);
// Installs a hook (empty: back to exec) and returns the previous one.
ShowModalFn SetShowModal(ShowModalFn fn);

} // namespace forms
