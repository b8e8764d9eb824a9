// The window benchmarks' main: offscreen unless a platform is named, every message box answered by
// the dialogs given (a scripted one: each box its default button, none shown), then the benchmarks
// the command line names.
#pragma once

#include "common/Dialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <utility>

namespace bench {

inline void
AblakosFuttatas(int argc, char** argv,
                std::shared_ptr<common::Dialogs> d = std::make_shared<common::ScriptedDialogs>()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    common::SetDialogs(std::move(d));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

} // namespace bench
