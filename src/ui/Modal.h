// Showing windows modally, and the test hook that replaces it.
//
// Every window that the program shows modally goes through ShowModal, so a test can run a script
// over the window instead of blocking in its event loop: set a ModalScript, and ShowModal calls it
// with the window and returns what it returns as the window's result.
//
//   auto w = std::make_unique<TTorzskezKifhelyForm>();   // create
//   ui::ShowModal(*w);                                   // show modally
//   w.reset();                                           // free (or leave the scope)
//
// or in one step: ui::RunModal<TTorzskezKifhelyForm>(args...).
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

namespace ui {

using ModalScript = std::function<int(QDialog&)>;

// Shows the window modally (exec) and returns its result, or runs the installed script.
int ShowModal(QDialog& window);

// Installs a script (empty: show for real again) and returns the one installed before.
ModalScript SetModalScript(ModalScript script);

// Installs a script for the life of the guard; tests use it so that a failure never leaves a
// script behind for the next test.
class ScopedModalScript {
  public:
    explicit ScopedModalScript(ModalScript s) : previous_(SetModalScript(std::move(s))) {}
    ~ScopedModalScript() { SetModalScript(std::move(previous_)); }
    ScopedModalScript(const ScopedModalScript&) = delete;
    ScopedModalScript& operator=(const ScopedModalScript&) = delete;

  private:
    ModalScript previous_;
};

// Creates the window, shows it modally and frees it; returns the window's result.
template <class W, class... Args> int RunModal(Args&&... args) {
    auto w = std::make_unique<W>(std::forward<Args>(args)...);
    return ShowModal(*w);
}

} // namespace ui
