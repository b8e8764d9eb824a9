// The benchmarks' print preview: every preview the program shows from here on is prepared to its last
// page as the clerk's preview window prepares it, handed to `kesz` (its pages still there) and closed;
// any other modal window is shown as it is.
#pragma once

#include "forms/Nyomtatas.h"
#include "ui/Modal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <functional>

namespace bench {

// The events run until kesz() holds, for ten minutes at the most.
template <class Pred> void Var(Pred kesz) {
    QElapsedTimer t;
    t.start();
    while (!kesz() && t.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

inline void ElonezetVegig(std::function<void(TNyomtatasForm&)> kesz) {
    ui::SetModalScript([kesz = std::move(kesz)](QDialog& d) {
        auto* w = dynamic_cast<TNyomtatasForm*>(&d);
        if (!w) {
            d.show();
            return 0;
        }
        bool vege = false;
        QObject::connect(w, &TNyomtatasForm::preparationEnded, [&] { vege = true; });
        QPointer<TNyomtatasForm> el(w);
        d.show();
        Var([&] { return vege || !el; });
        if (el) {
            kesz(*w);
            w->close();
        }
        return 0;
    });
}

} // namespace bench
