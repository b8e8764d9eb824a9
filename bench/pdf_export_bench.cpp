// Export of a 100-page report to PDF against rendering the same pages to PNG with Qt alone.
// Counters: pages/s (items_per_second) and bytes a page of the output.
#include "FakeReport.h"

#include "common/forms/ExportPack.h"

#include <benchmark/benchmark.h>

#include <QBuffer>

#include <filesystem>
#include <unistd.h>

namespace {

constexpr int kPages = 100;

void BM_PdfExport(benchmark::State& state) {
    fake::EnsureApp();
    fake::PayslipReport report(kPages);
    forms::TExportQR exporter;
    exporter.Report = &report;
    exporter.Dpi = static_cast<double>(state.range(0));
    const bool palette = state.range(1) != 0;
    const auto base = std::filesystem::temp_directory_path() / ("pel_bench_" + std::to_string(::getpid()));
    std::uintmax_t size = 0;
    for (auto _ : state) {
        if (!exporter.ExportToPDF(base.string(), palette, 0))
            state.SkipWithError("export failed");
        size = std::filesystem::file_size(base.string() + ".PDF");
    }
    std::filesystem::remove(base.string() + ".PDF");
    state.SetItemsProcessed(state.iterations() * kPages);
    state.counters["bytes_per_page"] = static_cast<double>(size) / kPages;
    state.SetLabel(palette ? "palette" : "jpeg");
}

void BM_QtPng(benchmark::State& state) {
    fake::EnsureApp();
    fake::PayslipReport report(kPages);
    const double dpi = static_cast<double>(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (int i = 0; i < kPages; ++i) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            report.RenderPage(i, dpi).save(&buffer, "PNG");
            bytes += png.size();
        }
    }
    state.SetItemsProcessed(state.iterations() * kPages);
    state.counters["bytes_per_page"] = static_cast<double>(bytes) / kPages;
}

// Drawing the pages alone, the share both of the above spend in the renderer.
void BM_QtRenderOnly(benchmark::State& state) {
    fake::EnsureApp();
    fake::PayslipReport report(kPages);
    const double dpi = static_cast<double>(state.range(0));
    for (auto _ : state)
        for (int i = 0; i < kPages; ++i)
            benchmark::DoNotOptimize(report.RenderPage(i, dpi));
    state.SetItemsProcessed(state.iterations() * kPages);
}

} // namespace

BENCHMARK(BM_QtRenderOnly)->Arg(96)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PdfExport)->Args({96, 1})->Args({150, 1})->Args({150, 0})->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_QtPng)->Arg(96)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
