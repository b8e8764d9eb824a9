// The wage cards in the preview as a clerk makes them at the year's end: the wage card window
// ("Eseti listák/Bérkarton") run over a workplace of 1 000 and of 4 000 employees whose January the
// calculation stored (bench/BerEv.h) and whose February to December repeat January's stored rows (some
// 300 000 and 1.2 million payroll rows), every employee of the workplace selected: the work table filled, the
// preview prepared to its last page, paged to its last page and that page drawn. Both sizes in one run, the
// process's peak of each beside the other's:
//
//   bench_berkarton
//
// Counters: pages; the fill and the preparation in seconds; "MB", the resident peak of the run above
// the open window (VmHWM reset there, the set-up's freed memory given back first), "fill_MB" the part
// of it before the preview opened; "peak_MB", the process's resident peak during the run; "held_MB",
// the heap in use above the open window while the preview shows every page; "pages_mem_MB" and
// "pages_file_MB", the packed pages in memory and in the temporary file.
#include "AblakosFo.h"
#include "BerEv.h"
#include "Elonezet.h"
#include "Memoria.h"
#include "data/TableDefs.h"
#include "documents/windows/List_Berkarton.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "forms/QRPreview.h"
#include "ui/Modal.h"

#include <benchmark/benchmark.h>

#include <QPushButton>

#include <malloc.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

// February to December: January's stored rows again, a month later each.
void EvTobbiHonapja(engine::Database& db) {
    const std::string szamfejt = engine::QuoteTableName(data::CegTablaNev("Szamfejt", bench::kBerEvCeg));
    db.Exec("CREATE TEMP TABLE Honap AS SELECT * FROM " + szamfejt + " WHERE SF_HONAP = 1");
    engine::Database::Transaction tx(db);
    for (int honap = 2; honap <= 12; ++honap) {
        db.Exec("UPDATE temp.Honap SET SF_HONAP = " + std::to_string(honap) +
                ", SF_KIFIZDAT = date(SF_KIFIZDAT, '+1 month'), SF_TOL = date(SF_TOL, '+1 month'),"
                " SF_IG = date(SF_IG, '+1 month')");
        db.Exec("INSERT INTO " + szamfejt + " SELECT * FROM temp.Honap");
    }
    tx.Commit();
    db.Exec("DROP TABLE temp.Honap");
}

double Mb(long kb) {
    return static_cast<double>(kb) / 1024.0;
}

struct Futas {
    double toltes = 0, elokeszites = 0;
    long kezdetKb = 0, heapElotteKb = 0; // the open window's resident size and heap
    long toltesKb = 0, heapKb = 0;
    double memoriaMb = 0, fajlMb = 0; // where the preview keeps its pages
    int lapok = 0, utolso = 0;
    bool rajzolva = false;
};

void BM_BerkartonElonezet(benchmark::State& state) {
    const int dolgozok = static_cast<int>(state.range(0));
    const auto ev = bench::BerEvLetrehozas("berkarton", dolgozok);
    EvTobbiHonapja(*ev->db);
    Futas f;
    const ui::ModalScript elonezet = bench::ElonezetSzkript([&f](TNyomtatasForm& w, double elokeszitesMp) {
        f.elokeszites = elokeszitesMp;
        f.heapKb = benchmem::HeapKb() - f.heapElotteKb;
        f.lapok = w.QRPreview1->PageCount();
        const auto& lapok = *w.Report()->Printer();
        f.memoriaMb = static_cast<double>(lapok.BytesInMemory()) / (1 << 20);
        f.fajlMb = static_cast<double>(lapok.BytesInFile()) / (1 << 20);
        w.BitBtn9->click(); // the last page
        f.utolso = w.QRPreview1->PageNumber();
        f.rajzolva = !w.QRPreview1->grab().isNull();
    });
    for (auto _ : state) {
        documents::TList_BerkartonForm w;
        w.show();
        QCoreApplication::processEvents();
        w.MaskEdit1->SetValue(bench::kBerEvMunkahely);
        w.MaskEdit2->SetValue(bench::kBerEvMunkahely);
        w.MaskEdit5->SetValue(bench::Torzsszam(0));
        w.MaskEdit6->SetValue(bench::Torzsszam(dolgozok - 1));
        QCoreApplication::processEvents();
        ::malloc_trim(0);
        f.heapElotteKb = benchmem::HeapKb();
        f.kezdetKb = benchmem::ResetPeak();
        const auto kezd = std::chrono::steady_clock::now();
        // The fill ends where the preview opens, the first window shown modally.
        bool nyitva = false;
        ui::SetModalScript([&](QDialog& d) {
            if (!nyitva) {
                nyitva = true;
                f.toltesKb = benchmem::PeakKb() - f.kezdetKb;
                f.toltes = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezd).count();
            }
            return elonezet(d);
        });
        w.BitBtn1Click();
    }
    const long csucsKb = benchmem::PeakKb();
    if (f.lapok < dolgozok || f.utolso != f.lapok || !f.rajzolva)
        state.SkipWithError("the preview does not hold a page an employee up to the last");
    state.counters["pages"] = f.lapok;
    state.counters["fill_s"] = f.toltes;
    state.counters["prepare_s"] = f.elokeszites;
    state.counters["MB"] = Mb(csucsKb - f.kezdetKb);
    state.counters["fill_MB"] = Mb(f.toltesKb);
    state.counters["peak_MB"] = Mb(csucsKb);
    state.counters["held_MB"] = Mb(f.heapKb);
    state.counters["pages_mem_MB"] = f.memoriaMb;
    state.counters["pages_file_MB"] = f.fajlMb;
}

BENCHMARK(BM_BerkartonElonezet)->Arg(1000)->Arg(4000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    bench::AblakosFuttatas(argc, argv);
    return 0;
}
