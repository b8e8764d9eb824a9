// The windows of the editable grid (ui::DBEditGrid) at 1 000 and 4 000 employees, each pair in one
// run, offscreen, as the clerk uses them:
//
// - BM_NyenyiAblak: the NYENYI window ("Szervíz/NYENYI adatszolgáltatás") opened over the year of
//   bench/NyenyiEv.h, its collection ("Lekérdezés", 11 000 / 44 000 records of 96 fields into the
//   grid), then the grid moved to its last record and back to its first. "MB" is the resident memory
//   at the peak above the open window (VmHWM, reset when the window stands open and empty, the freed
//   memory given back first), "heap_MB" the heap in use afterwards above the open window, while it
//   still shows the records;
// - BM_M30Szerkeszto: the M30 editor ("Adó/M30 Módosítás") opened over 1 000 / 4 000 certificates of
//   every field filled (and the employee's name, a lookup into the register), then moved to the last
//   certificate and back. "MB" is the resident memory at the peak above the program before the
//   window opened, "heap_MB" the heap in use with the window open.
//
// Run: taskset -c 2-7 build-bench/bench/bench_racs (set-up: a few seconds a size).
#include "AblakosFo.h"
#include "CegValtas.h"
#include "Memoria.h"
#include "MeretMappa.h"
#include "NyenyiEv.h"

#include "annualtax/windows/Ado_M30mod.h"
#include "common/Dialogs.h"
#include "common/ProgramAdatok.h"
#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "dataservices/windows/NYENYIadatszolg.h"
#include "engine/Database.h"
#include "engine/Names.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kCeg = "001";

std::filesystem::path Mappa(int dolgozok) {
    return bench::MeretMappa("racs", dolgozok);
}

// The certificates as the totalling leaves them, one an employee, every field filled: amounts in the
// number fields, a short text in the text fields.
void M30Tabla(engine::Database& db, int dolgozok) {
    const std::string nev = data::CegTablaNev("M30", kCeg);
    db.CopyTable("M30", nev);
    const engine::TableDef def = data::TablaDefinicio("M30");
    std::string mezok, jelek;
    for (const engine::FieldDef& f : def.fields) {
        mezok += (mezok.empty() ? "" : ", ") + f.name;
        jelek += jelek.empty() ? "?" : ", ?";
    }
    engine::Database::Transaction tx(db);
    engine::Statement ir(db, "INSERT INTO " + engine::QuoteTableName(nev) + " (" + mezok + ") VALUES (" +
                                 jelek + ")");
    for (int i = 0; i < dolgozok; ++i) {
        ir.Reset();
        int k = 0;
        for (const engine::FieldDef& f : def.fields) {
            ++k;
            engine::Value v;
            if (f.name == "M30_DGTORZSSZAM")
                v = engine::Value(bench::Torzsszam(i));
            else if (f.type == engine::FieldType::Float || f.type == engine::FieldType::Integer ||
                     f.type == engine::FieldType::SmallInt)
                v = engine::Value(static_cast<int64_t>(100000 + (i * 37 + k) % 500000));
            else if (f.type == engine::FieldType::Date)
                v = engine::Value(std::string("2015-12-31"));
            else if (f.type == engine::FieldType::String || f.type == engine::FieldType::Memo)
                v = engine::Value(std::string("A12345678").substr(0, f.size > 0 ? std::min(f.size, 9) : 9));
            ir.Bind(k, v);
        }
        ir.Exec();
    }
    tx.Commit();
}

struct Ev {
    std::unique_ptr<engine::Database> db;
};

data::TDM1& Dm() {
    static data::TDM1 dm;
    return dm;
}

// The year of that many employees made the data module's, as after the company switch.
void Hasznal(int dolgozok) {
    static std::map<int, std::unique_ptr<Ev>> evek;
    static int aktualis = -1;
    auto& ev = evek[dolgozok];
    if (!ev) {
        ev = std::make_unique<Ev>();
        const auto dir = Mappa(dolgozok);
        std::filesystem::remove_all(dir);
        data::EnsureYearDatabase(dir.string());
        ev->db = std::make_unique<engine::Database>(engine::DatabasePathInFolder(dir.string()));
        bench::NyenyiEvLetrehozas(*ev->db, kCeg, dolgozok);
        M30Tabla(*ev->db, dolgozok);
    }
    if (aktualis != dolgozok) {
        bench::CegreAllas(Dm(), *ev->db, kCeg);
        common::SetProgramAdatok(
            {"Pelonar bérszámfejtés 2015", "Pelonar fejlesztők", Mappa(dolgozok).string(), 2015});
        aktualis = dolgozok;
    }
}

// The grid to its last record and back to its first, as the clerk's Ctrl+End and Ctrl+Home do.
void Vegig(ui::DBEditGrid& g) {
    const int n = g.model()->rowCount();
    if (n == 0)
        return;
    g.setCurrentIndex(g.model()->index(n - 1, 0));
    QCoreApplication::processEvents();
    g.setCurrentIndex(g.model()->index(0, 0));
    QCoreApplication::processEvents();
}

// The message boxes, answered by the script and kept for a failed run's report.
const std::shared_ptr<common::ScriptedDialogs>& Parbeszedek() {
    static const auto d = std::make_shared<common::ScriptedDialogs>();
    return d;
}

double Mb(long kb) {
    return static_cast<double>(kb) / 1024.0;
}

void BM_NyenyiAblak(benchmark::State& state) {
    const int dolgozok = static_cast<int>(state.range(0));
    Hasznal(dolgozok);
    benchmem::Szakaszok memoria;
    int rekordok = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<dataservices::TNYENYIadatszolgForm>();
        w->show(); // the range defaults
        QCoreApplication::processEvents();
        // The year's items carry no workplace: the workplace range is typed, as the clerk would.
        w->MaskEdit1->SetValue("1");
        w->MaskEdit2->SetValue("1");
        QCoreApplication::processEvents();
        memoria.Kezd();
        state.ResumeTiming();
        w->BitBtn1->click();
        QCoreApplication::processEvents();
        Vegig(*w->DBGrid1);
        state.PauseTiming();
        memoria.Zar();
        rekordok = w->DBGrid1->model()->rowCount();
        w.reset();
        state.ResumeTiming();
    }
    if (rekordok < dolgozok) {
        for (const std::string& m : Parbeszedek()->Messages())
            std::fprintf(stderr, "%s\n", m.c_str());
        std::fprintf(stderr, "records: %d\n", rekordok);
        state.SkipWithError("the collection left too few records");
    }
    state.counters["records"] = rekordok;
    state.counters["MB"] = Mb(memoria.CsucsKb());
    state.counters["heap_MB"] = Mb(memoria.HeapNovekedesKb());
}

void BM_M30Szerkeszto(benchmark::State& state) {
    const int dolgozok = static_cast<int>(state.range(0));
    Hasznal(dolgozok);
    benchmem::Szakaszok memoria;
    int sorok = 0;
    for (auto _ : state) {
        state.PauseTiming();
        memoria.Kezd();
        state.ResumeTiming();
        auto w = std::make_unique<annualtax::TAdo_M30modForm>();
        w->show();
        QCoreApplication::processEvents();
        Vegig(*w->DBGrid1);
        state.PauseTiming();
        memoria.Zar();
        sorok = w->DBGrid1->model()->rowCount();
        w->close();
        w.reset();
        state.ResumeTiming();
    }
    if (sorok != dolgozok)
        state.SkipWithError("the editor does not show every certificate");
    state.counters["records"] = sorok;
    state.counters["MB"] = Mb(memoria.CsucsKb());
    state.counters["heap_MB"] = Mb(memoria.HeapNovekedesKb());
}

void Meretek(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
}

} // namespace

BENCHMARK(BM_NyenyiAblak)->Apply(Meretek);
BENCHMARK(BM_M30Szerkeszto)->Apply(Meretek);

int main(int argc, char** argv) {
    bench::AblakosFuttatas(argc, argv, Parbeszedek());
    for (engine::Table* t : Dm().Tablak())
        t->Close();
    bench::MeretMappakTorlese("racs");
    return 0;
}
