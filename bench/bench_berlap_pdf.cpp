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
// Set-up (the month calculated through the payroll pipeline): some 10 s a thousand employees.
#include "AblakosFo.h"
#include "BerCeg.h"
#include "CegValtas.h"
#include "Memoria.h"
#include "common/Dialogs.h"
#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "documents/windows/List_Berlap.h"
#include "engine/Database.h"
#include "forms/ExportPack.h"
#include "forms/Nyomtatas.h"
#include "forms/ReportExportSource.h"
#include "payroll/CegAdatok.h"
#include "payroll/MunkahelySzamfejtes.h"
#include "ui/Modal.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QElapsedTimer>
#include <QPointer>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kCeg = "001";
constexpr const char* kMunkahely = "1";

struct Ev {
    std::filesystem::path dir;
    std::unique_ptr<engine::Database> db;
    std::unique_ptr<data::TDM1> dm;
};

// A year with the company, its employees and January calculated and stored; the data module over it
// as after the company switch.
std::unique_ptr<Ev> Letrehoz(int dolgozok) {
    auto ev = std::make_unique<Ev>();
    ev->dir = std::filesystem::temp_directory_path() /
              ("pelonar-bench-berlap-" + std::to_string(::getpid()) + "-" + std::to_string(dolgozok));
    std::filesystem::remove_all(ev->dir);
    data::EnsureYearDatabase(ev->dir.string());
    ev->db = std::make_unique<engine::Database>(engine::DatabasePathInFolder(ev->dir.string()));
    engine::Database& db = *ev->db;
    bench::BerCegLetrehozas(db, kCeg, kMunkahely, dolgozok);
    db.Exec("PRAGMA synchronous = OFF");
    const payroll::CegAdatok ceg = payroll::CegAdatok::Betolt(db, kCeg);
    payroll::MunkahelySzamfejtes(ceg, {2015, 1, engine::Date::FromYmd(2015, 2, 10)}, kMunkahely);
    db.Exec("PRAGMA synchronous = FULL");
    ev->dm = std::make_unique<data::TDM1>();
    bench::CegreAllas(*ev->dm, db, kCeg);
    return ev;
}

template <class Pred> void Var(Pred kesz) {
    QElapsedTimer t;
    t.start();
    while (!kesz() && t.elapsed() < 1800000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Futas {
    double elokeszites = 0, export_ = 0;
    long exportKb = 0; // the export's own peak: VmHWM less the resident size at its start
    int lapok = 0;
    bool kiirva = false;
};

// The preview, when shown, is prepared to its last page; then its pages go to the PDF file as the
// "PDF" button sends them, and the preview closes.
void ElonezetExport(Futas& f, const std::string& fajl) {
    ui::SetModalScript([&f, fajl](QDialog& d) {
        auto* w = dynamic_cast<TNyomtatasForm*>(&d);
        if (!w) { // the wait window
            d.show();
            return 0;
        }
        const auto kezd = std::chrono::steady_clock::now();
        bool vege = false;
        QObject::connect(w, &TNyomtatasForm::preparationEnded, [&] { vege = true; });
        QPointer<TNyomtatasForm> el(w);
        d.show();
        Var([&] { return vege || !el; });
        const auto elokeszitve = std::chrono::steady_clock::now();
        f.elokeszites = std::chrono::duration<double>(elokeszitve - kezd).count();
        if (!el || !w->Report())
            return 0;
        forms::PreparedPagesSource lapok(w->Report()->Printer());
        f.lapok = lapok.PageCount();
        forms::TExportQR exporter(w);
        exporter.Report = &lapok;
        const long rss = benchmem::ResetPeak();
        f.kiirva = exporter.ExportToPDF(fajl, true, 0);
        f.export_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - elokeszitve).count();
        f.exportKb = benchmem::PeakKb() - rss;
        w->close();
        return 0;
    });
}

void BM_BerlapPdf(benchmark::State& state) {
    const int dolgozok = static_cast<int>(state.range(0));
    auto ev = Letrehoz(dolgozok);
    const std::string fajl = (ev->dir / "berlap").string();
    Futas f;
    for (auto _ : state) {
        ElonezetExport(f, fajl);
        documents::TList_BerlapForm w;
        w.show();
        QCoreApplication::processEvents();
        w.CurrencyEdit1->setText("01");
        w.CheckBox3->setChecked(true);
        w.CheckBox3Click();
        w.BitBtn1Click();
        if (!f.kiirva)
            state.SkipWithError("no PDF was written");
    }
    state.counters["pages"] = f.lapok;
    state.counters["prepare_s"] = f.elokeszites;
    state.counters["export_s"] = f.export_;
    state.counters["export_s_per_page"] = f.lapok > 0 ? f.export_ / f.lapok : 0;
    state.counters["export_peak_mb"] = f.exportKb / 1024.0;
    std::error_code ec;
    std::filesystem::remove_all(ev->dir, ec);
}

BENCHMARK(BM_BerlapPdf)->Arg(1000)->Arg(4000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    bench::AblakosFuttatas(argc, argv);
    return 0;
}
