// Tables shown in a grid: a post of one row at 1 000 and at 50 000 rows (it must not depend on the
// table's size), and a walk under a record filter with the grid attached, at 1 000 and 4 000 rows.
// Run: build-bench/bench/bench_grid --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "ItemTable.h"

#include "ui/DBGrid.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace engine;
using namespace benchitems;

namespace {

// The items table shown in a grid of five columns, as a window shows it.
struct Shown {
    Database db;
    Table t{&db, "Szamfejt_001"};
    ui::DataSource src{&t};
    ui::DBGrid grid;
    explicit Shown(int rows) : db(FreshCopy(rows, "grid_" + std::to_string(rows))) {
        t.SetFieldDefs(ItemDef("x").fields);
        t.Open();
        grid.SetDataSource(&src);
        for (const char* f : {"SF_DGTORZSSZAM", "SF_HONAP", "SF_JCKOD", "SF_OSSZEG", "SF_MEGJ"})
            grid.AddColumn(f, 80);
        grid.resize(500, 300);
        grid.show();
        QApplication::processEvents();
    }
};

// Edit, change an amount, post (its own durable transaction), and the grid painted again.
void BM_GridPost(benchmark::State& state) {
    Shown s(static_cast<int>(state.range(0)));
    s.t.SetRecNo(static_cast<int>(state.range(0)) / 2);
    QApplication::processEvents();
    Field& amount = s.t.FieldByName("SF_OSSZEG");
    for (auto _ : state) {
        s.t.Edit();
        amount.SetAsFloat(amount.AsFloat() + 1);
        s.t.Post();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_GridPost)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Walk every row under a record filter that accepts one in two, the grid following the cursor.
void BM_GridFilteredWalk(benchmark::State& state) {
    Shown s(static_cast<int>(state.range(0)));
    Field& serial = s.t.FieldByName("SF_SORSZAM");
    s.t.OnFilterRecord = [&](DataSet&) { return serial.AsInteger() % 2 == 0; };
    s.t.SetFiltered(true);
    QApplication::processEvents();
    long seen = 0;
    for (auto _ : state) {
        seen = 0;
        for (s.t.First(); !s.t.Eof(); s.t.Next())
            ++seen;
        QApplication::processEvents();
    }
    state.counters["records"] = static_cast<double>(seen);
}
BENCHMARK(BM_GridFilteredWalk)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// The same walk without a grid, for comparison.
void BM_FilteredWalk(benchmark::State& state) {
    Database db(FreshCopy(static_cast<int>(state.range(0)), "walk"));
    Table t(&db, "Szamfejt_001");
    t.SetFieldDefs(ItemDef("x").fields);
    t.Open();
    Field& serial = t.FieldByName("SF_SORSZAM");
    t.OnFilterRecord = [&](DataSet&) { return serial.AsInteger() % 2 == 0; };
    t.SetFiltered(true);
    for (auto _ : state)
        for (t.First(); !t.Eof(); t.Next())
            benchmark::DoNotOptimize(serial.AsInteger());
}
BENCHMARK(BM_FilteredWalk)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
