// The report preview as the documents' benchmarks drive it: the wait window shown, the preview shown
// and prepared to its last page, then what the benchmark does with the prepared preview, then the
// preview closed.
#pragma once

#include "forms/Nyomtatas.h"
#include "ui/Modal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <chrono>
#include <ctime>
#include <functional>
#include <utility>

namespace bench {

// Processes events until kesz() holds (half an hour at the most).
template <class Pred> void Var(Pred kesz) {
    QElapsedTimer t;
    t.start();
    while (!kesz() && t.elapsed() < 1800000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Called with the preview once its preparation has ended, and the preparation's seconds.
using ElonezetKesz = std::function<void(TNyomtatasForm&, double elokeszitesMp)>;

// The process's CPU seconds so far, all its threads.
inline double ProcesszorMp() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The modal script of the previews: each is prepared to its last page, handed to kesz and closed; the
// wait window is shown. kesz is not called for a preview that closed by itself (a failed preparation).
// Where cpuMp is given, it gets the preparation's CPU seconds before kesz is called.
inline ui::ModalScript ElonezetSzkript(ElonezetKesz kesz, double* cpuMp = nullptr) {
    return [kesz = std::move(kesz), cpuMp](QDialog& d) {
        auto* w = dynamic_cast<TNyomtatasForm*>(&d);
        if (!w) { // the wait window
            d.show();
            return 0;
        }
        const double cpuKezd = ProcesszorMp();
        const auto kezd = std::chrono::steady_clock::now();
        bool vege = false;
        QObject::connect(w, &TNyomtatasForm::preparationEnded, [&] { vege = true; });
        QPointer<TNyomtatasForm> el(w);
        d.show();
        Var([&] { return vege || !el; });
        if (cpuMp)
            *cpuMp = ProcesszorMp() - cpuKezd;
        if (!el || !w->Report())
            return 0;
        kesz(*w, std::chrono::duration<double>(std::chrono::steady_clock::now() - kezd).count());
        w->close();
        return 0;
    };
}

// Every preview the program shows from here on: prepared to its last page, handed to kesz (its pages
// still there) and closed.
inline void ElonezetVegig(std::function<void(TNyomtatasForm&)> kesz) {
    ui::SetModalScript(ElonezetSzkript([kesz = std::move(kesz)](TNyomtatasForm& w, double) { kesz(w); }));
}

} // namespace bench
