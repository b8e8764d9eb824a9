// Where an error that a window's handler lets through goes: the program installs its exception
// handling (log, then the "Üzenetkezelő" box) once; until then the box alone. The silent abort of a
// post that the data module has already explained (engine::AbortError) never arrives there.
//
// Every handler of a window runs under Vedett, so that no error travels through Qt's event loop:
//
//   connect(b, &QPushButton::clicked, this, [this] { ui::Vedett(this, [&] { BitBtn1Click(); }); });
#pragma once

#include "engine/Errors.h"

#include <exception>
#include <functional>

#include <QEvent>

class QObject;

namespace ui {

// sender: the window (or control) in whose handling the error arose; the log names its class.
using HibaKezeloFn = std::function<void(const QObject* sender, const std::exception& e)>;
// Installs the program's handling; empty: back to the plain error box.
void SetHibaKezelo(HibaKezeloFn fn);
// Hands an error to the installed handling (an AbortError is dropped here).
void HibaKezeles(const QObject* sender, const std::exception& e);

// Runs fn; an error it lets through goes to HibaKezeles.
template <class F> void Vedett(const QObject* sender, F&& fn) {
    try {
        fn();
    } catch (const engine::AbortError&) {
    } catch (const std::exception& e) {
        HibaKezeles(sender, e);
    }
}

// The close of a window that asks first (its FormCloseQuery): the question runs under Vedett once
// per close; false when the user keeps the window (the event is ignored), true when the close goes
// on (zarul set, so the reject and done that follow do not ask again).
template <class F> bool BezarasKerdessel(const QObject* sender, bool& zarul, QEvent* e, F&& kerdes) {
    if (zarul)
        return true;
    bool ok = false;
    Vedett(sender, [&] { ok = kerdes(); });
    if (!ok) {
        e->ignore();
        return false;
    }
    zarul = true;
    return true;
}

} // namespace ui
