// The payslips of a month to PDF as a clerk makes them: the payslip window ("Kifizetési listák/Bérlap")
// run for January over a workplace of 1 000 or 4 000 employees whose January the calculation stored,
// its preview prepared to the last page, and the preview's pages exported to a PDF file (palette
// images at 150 dpi, what the preview's "PDF" button writes). One size a process, the first export of
// a fresh process, since that is the one a clerk waits for:
//
//   bench_berlap_pdf --benchmark_filter='/1000/'    and    bench_berlap_pdf --benchmark_filter='/4000/'
//
// Counters: the preview's preparation and the export in seconds, the export's seconds a page, pages,
// the export's own peak resident memory in MB.
//
// BM_BerlapElonezet is the preview alone, as a clerk opens it before printing: the window's run, the
// preview prepared to its last page and closed, three times over the one year. Counters: the
// preparation's wall and CPU seconds (each the mean of the three), pages.
// Set-up (the month calculated through the payroll pipeline, bench/BerEv.h): some 10 s a thousand
// employees.
#include "AblakosFo.h"
#include "BerEv.h"
#include "Elonezet.h"
#include "Memoria.h"
#include "documents/windows/List_Berlap.h"
#include "forms/ExportPack.h"
#include "forms/ReportExportSource.h"
#include "ui/Modal.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QDate>

#include <chrono>
#include <memory>
#include <string>

namespace {

struct Futas {
    double elokeszites = 0, export_ = 0;
    long exportKb = 0; // the export's own peak: VmHWM less the resident size at its start
    int lapok = 0;
    bool kiirva = false;
};

// The preview, prepared to its last page: its pages go to the PDF file as the "PDF" button sends
// them.
void ElonezetExport(Futas& f, const std::string& fajl) {
    ui::SetModalScript(bench::ElonezetSzkript([&f, fajl](TNyomtatasForm& w, double elokeszitesMp) {
        f.elokeszites = elokeszitesMp;
        const auto kezd = std::chrono::steady_clock::now();
        forms::PreparedPagesSource lapok(w.Report()->Printer());
        f.lapok = lapok.PageCount();
        forms::TExportQR exporter(&w);
        exporter.Report = &lapok;
        const long rss = benchmem::ResetPeak();
        f.kiirva = exporter.ExportToPDF(fajl, true, 0);
        f.export_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezd).count();
        f.exportKb = benchmem::PeakKb() - rss;
    }));
}

// The payslip window's run for January, its preview prepared to the last page.
void Berlapok(documents::TList_BerlapForm& w) {
    w.show();
    QCoreApplication::processEvents();
    w.CurrencyEdit1->setText("01");
    w.CheckBox3->setChecked(true);
    w.CheckBox3Click();
    w.BitBtn1Click();
}

void BM_BerlapPdf(benchmark::State& state) {
    const int dolgozok = static_cast<int>(state.range(0));
    const auto ev = bench::BerEvLetrehozas("berlap", dolgozok);
    const std::string fajl = (ev->dir / "berlap").string();
    Futas f;
    for (auto _ : state) {
        ElonezetExport(f, fajl);
        documents::TList_BerlapForm w;
        Berlapok(w);
        if (!f.kiirva)
            state.SkipWithError("no PDF was written");
    }
    state.counters["pages"] = f.lapok;
    state.counters["prepare_s"] = f.elokeszites;
    state.counters["export_s"] = f.export_;
    state.counters["export_s_per_page"] = f.lapok > 0 ? f.export_ / f.lapok : 0;
    state.counters["export_peak_mb"] = f.exportKb / 1024.0;
}

BENCHMARK(BM_BerlapPdf)->Arg(1000)->Arg(4000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BM_BerlapElonezet(benchmark::State& state) {
    const auto ev = bench::BerEvLetrehozas("berlap-elonezet", static_cast<int>(state.range(0)));
    double mp = 0, cpu = 0, osszMp = 0, osszCpu = 0;
    int lapok = 0;
    ui::SetModalScript(bench::ElonezetSzkript(
        [&](TNyomtatasForm& w, double elokeszitesMp) {
            mp = elokeszitesMp;
            lapok = w.Report()->Printer()->PageCount();
        },
        &cpu));
    for (auto _ : state) {
        mp = cpu = 0;
        lapok = 0;
        documents::TList_BerlapForm w;
        Berlapok(w);
        if (lapok == 0)
            state.SkipWithError("the preview has no page");
        osszMp += mp;
        osszCpu += cpu;
    }
    state.counters["pages"] = lapok;
    state.counters["prepare_s"] = osszMp / static_cast<double>(state.iterations());
    state.counters["prepare_cpu_s"] = osszCpu / static_cast<double>(state.iterations());
}

BENCHMARK(BM_BerlapElonezet)->Arg(1000)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    bench::AblakosFuttatas(argc, argv);
    return 0;
}
