// Export of a 100-page report to PDF against rendering the same pages to PNG with Qt alone.
// Counters: pages/s (items_per_second) and bytes a page of the output.
#include "FakeReport.h"

#include "forms/ExportPack.h"
#include "forms/ReportExportSource.h"
#include "report/Render.h"
#include "report/Report.h"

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

// The same through the report engine: a wage-card list of 100 employees, one page each (page header
// with framed headings, 30 detail lines of four fields and a rule), prepared once.
std::shared_ptr<const report::PreparedPages> WageCards() {
    using namespace report;
    static MemoryRowSource rows({"KOD", "NEV", "JOGCIM", "MEGNEVEZES", "NAP", "OSSZEG"});
    static std::shared_ptr<const PreparedPages> pages;
    if (pages)
        return pages;
    for (int e = 0; e < kPages; ++e)
        for (int l = 0; l < 30; ++l)
            rows.AddRow({std::to_string(10000 + e), "Dolgozó Név " + std::to_string(e),
                         std::to_string(100 + l), "Jogcím megnevezése " + std::to_string(l),
                         Cell(int64_t{l % 23}), Cell(123456.0 + e * 7 + l)});
    static Report r;
    r.DataSet = &rows;
    auto* ph = r.AddBand(BandType::PageHeader, "QRBand1", 30);
    ph->AddLabel("QRLabel1", "Minta Kft.", 0, 0);
    auto* title = ph->AddLabel("Title", "Bérkarton", 0, 8, r.BandWidth());
    title->Alignment = Align::Center;
    title->Bold = true;
    ph->AddDBText("Kod", "KOD", 0, 16, 30);
    ph->AddDBText("Nev", "NEV", 30, 16, 80);
    for (auto [n, c, x, w] : {std::tuple{"H1", "Jogcím", 0.0, 20.0},
                              {"H2", "Megnevezés", 20.0, 90.0},
                              {"H3", "Nap", 110.0, 20.0},
                              {"H4", "Összeg", 130.0, 60.0}}) {
        auto* h = ph->AddLabel(n, c, x, 23, w, 6);
        h->Frame.All();
        h->Alignment = Align::Center;
    }
    r.AddGroup("QRGroup1", 0, "KOD")->ForceNewPage = true;
    auto* d = r.AddBand(BandType::Detail, "QRBand2", 6);
    d->AddDBText("T1", "JOGCIM", 1, 0.5, 18);
    d->AddDBText("T2", "MEGNEVEZES", 21, 0.5, 88);
    d->AddDBText("T3", "NAP", 111, 0.5, 18)->Alignment = Align::Right;
    d->AddDBText("T4", "OSSZEG", 131, 0.5, 58)->Alignment = Align::Right;
    d->AddShape("Rule", ShapeKind::HorizontalLine, 0, 5.8, r.BandWidth(), 0)->Pen = 0.1;
    r.Prepare();
    pages = r.Printer();
    return pages;
}

void BM_PdfExportReportEngine(benchmark::State& state) {
    fake::EnsureApp();
    forms::PreparedPagesSource source(WageCards());
    forms::TExportQR exporter;
    exporter.Report = &source;
    const auto base = std::filesystem::temp_directory_path() / ("pel_bench_re_" + std::to_string(::getpid()));
    std::uintmax_t size = 0;
    for (auto _ : state) {
        if (!exporter.ExportToPDF(base.string(), true, 0))
            state.SkipWithError("export failed");
        size = std::filesystem::file_size(base.string() + ".PDF");
    }
    std::filesystem::remove(base.string() + ".PDF");
    state.SetItemsProcessed(state.iterations() * source.PageCount());
    state.counters["pages"] = source.PageCount();
    state.counters["bytes_per_page"] = static_cast<double>(size) / source.PageCount();
}

void BM_QtPngReportEngine(benchmark::State& state) {
    fake::EnsureApp();
    auto pages = WageCards();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& page : pages->Pages()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            report::RenderPageImage(page, 150).save(&buffer, "PNG");
            bytes += png.size();
        }
    }
    state.SetItemsProcessed(state.iterations() * pages->PageCount());
    state.counters["bytes_per_page"] = static_cast<double>(bytes) / pages->PageCount();
}

} // namespace

BENCHMARK(BM_PdfExportReportEngine)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_QtPngReportEngine)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_QtRenderOnly)->Arg(96)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PdfExport)
    ->Args({96, 1})
    ->Args({150, 1})
    ->Args({150, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_QtPng)->Arg(96)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
