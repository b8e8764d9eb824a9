// The pick dialog on 10 000 employees: opening it, the heap it holds while open, the first key
// stroke after opening and key strokes in the name column, against raw SQLite queries of the shown
// columns on the same data (the first key stroke also against a prefix query run right after a read
// of every employee). Run: build-bench/bench/bench_pick --benchmark_repetitions=5
#include "data/DataModule1.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "forms/Kivalaszt.h"
#include "ui/DBGrid.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

constexpr int kEmployees = 10000;

struct Env {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "pelonar_bench_pick";
    std::unique_ptr<engine::Database> db;
    std::unique_ptr<data::TDM1> dm;
    Env() {
        std::filesystem::remove_all(dir);
        data::EnsureYearDatabase(dir.string());
        db = std::make_unique<engine::Database>(engine::DatabasePathInFolder(dir.string()));
        engine::Database::Transaction tx(*db);
        const char* nevek[] = {"Kovács", "Nagy", "Szabó", "Tóth", "Kiss", "Horváth", "Varga", "Molnár"};
        for (int i = 0; i < kEmployees; ++i) {
            char id[16];
            std::snprintf(id, sizeof id, "%05d", i);
            db->Exec("INSERT INTO Dolgozo (DG_TORZSSZAM, DG_NEV, DG_MHKOD) VALUES (?, ?, ?)",
                     {std::string(id), std::string(nevek[(i * 7) % 8]) + " " + std::to_string(i), "1"});
        }
        db->Exec("CREATE INDEX IF NOT EXISTS bench_nev ON Dolgozo (DG_NEV)");
        tx.Commit();
        dm = std::make_unique<data::TDM1>();
        dm->SetDatabase(db.get());
        dm->TableDolgozo.Open();
    }
    ~Env() {
        dm.reset();
        db.reset();
        std::filesystem::remove_all(dir);
    }
};

Env& E() {
    static Env e;
    return e;
}

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

void Open(forms::TKivalasztForm& f) {
    f.KivalasztBeallit(5, "", "DG_TORZSSZAM", 73, "DG_NEV", 336, "DG_MHKOD", 43, 0);
    f.show();
    QApplication::processEvents(); // shown and painted
}

void BM_PickOpen(benchmark::State& st) {
    forms::TKivalasztForm f;
    double extra = 0;
    for (auto _ : st) {
        size_t before = HeapInUse();
        Open(f);
        extra = static_cast<double>(HeapInUse() - before);
        st.PauseTiming(); // closing is not opening
        f.reject();
        st.ResumeTiming();
    }
    st.counters["extra_heap_MB"] = extra / (1024.0 * 1024.0);
}
BENCHMARK(BM_PickOpen)->Unit(benchmark::kMillisecond);

// The set-up alone (the copy and the search column), without showing the window.
void BM_PickSetUp(benchmark::State& st) {
    forms::TKivalasztForm f;
    for (auto _ : st) {
        f.KivalasztBeallit(5, "", "DG_TORZSSZAM", 73, "DG_NEV", 336, "DG_MHKOD", 43, 0);
        st.PauseTiming();
        f.reject();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_PickSetUp)->Unit(benchmark::kMillisecond);

// What the dialog shows, read by a plain query: the three columns of every employee in key order.
void BM_ShownColumns_Raw(benchmark::State& st) {
    for (auto _ : st) {
        auto s = E().db->Cached("SELECT DG_TORZSSZAM, DG_NEV, DG_MHKOD FROM Dolgozo ORDER BY DG_TORZSSZAM");
        std::vector<std::array<std::string, 3>> rows;
        while (s.Step())
            rows.push_back({s.Column(0).AsString(), s.Column(1).AsString(), s.Column(2).AsString()});
        s.Reset();
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_ShownColumns_Raw)->Unit(benchmark::kMillisecond);

// The first key stroke after opening, in the code column the dialog opens on.
void BM_PickFirstKeystroke(benchmark::State& st) {
    forms::TKivalasztForm f;
    for (auto _ : st) {
        st.PauseTiming();
        Open(f);
        st.ResumeTiming();
        QTest::keyClick(f.DBGrid1, '0');
        st.PauseTiming();
        f.reject();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_PickFirstKeystroke)->Unit(benchmark::kMicrosecond)->Iterations(300);

// Key strokes that move the cursor: "0", "01", "012" in the code column (rows 00000, 01000, 01200),
// and "k", "ko", "kov" in the name column after a click on its title.
void Keystrokes(benchmark::State& st, int column, const char* keys) {
    forms::TKivalasztForm f;
    Open(f);
    if (column == 1)
        emit f.DBGrid1->TitleClicked(1); // search names
    for (auto _ : st) {
        for (const char* k = keys; *k; ++k)
            QTest::keyClick(f.DBGrid1, *k);
        st.PauseTiming();
        for (const char* k = keys; *k; ++k)
            QTest::keyClick(f.DBGrid1, Qt::Key_Backspace);
        st.ResumeTiming();
    }
    st.counters["per_key_us"] =
        benchmark::Counter(static_cast<double>(std::strlen(keys)) * 1e-6,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    f.reject();
}
void BM_PickKeystroke_Code(benchmark::State& st) {
    Keystrokes(st, 0, "012");
}
void BM_PickKeystroke_Name(benchmark::State& st) {
    Keystrokes(st, 1, "kov");
}
BENCHMARK(BM_PickKeystroke_Code)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickKeystroke_Name)->Unit(benchmark::kMicrosecond);

void BM_SqlitePrefix_Code(benchmark::State& st) {
    for (auto _ : st) {
        auto s = E().db->Cached("SELECT DG_TORZSSZAM, DG_NEV, DG_MHKOD FROM Dolgozo WHERE DG_TORZSSZAM >= ? "
                                "ORDER BY DG_TORZSSZAM LIMIT 1");
        s.Bind(1, engine::Value(std::string("0")));
        benchmark::DoNotOptimize(s.Step());
        s.Reset();
    }
}
BENCHMARK(BM_SqlitePrefix_Code)->Unit(benchmark::kMicrosecond);

// The raw counterpart of the first key stroke: the prefix query right after the shown columns of
// every employee were read, as the dialog's first key stroke comes right after its open.
void BM_SqlitePrefix_CodeAfterRead(benchmark::State& st) {
    for (auto _ : st) {
        st.PauseTiming();
        {
            auto s =
                E().db->Cached("SELECT DG_TORZSSZAM, DG_NEV, DG_MHKOD FROM Dolgozo ORDER BY DG_TORZSSZAM");
            std::vector<std::array<std::string, 3>> rows;
            while (s.Step())
                rows.push_back({s.Column(0).AsString(), s.Column(1).AsString(), s.Column(2).AsString()});
            s.Reset();
            benchmark::DoNotOptimize(rows.data());
        }
        st.ResumeTiming();
        auto s = E().db->Cached("SELECT DG_TORZSSZAM, DG_NEV, DG_MHKOD FROM Dolgozo WHERE DG_TORZSSZAM >= ? "
                                "ORDER BY DG_TORZSSZAM LIMIT 1");
        s.Bind(1, engine::Value(std::string("0")));
        benchmark::DoNotOptimize(s.Step());
        s.Reset();
    }
}
BENCHMARK(BM_SqlitePrefix_CodeAfterRead)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_SqlitePrefix_Name(benchmark::State& st) {
    for (auto _ : st)
        for (const char* p : {"T", "To", "Tot"}) {
            auto s = E().db->Cached("SELECT DG_TORZSSZAM, DG_NEV, DG_MHKOD FROM Dolgozo WHERE DG_NEV >= ? "
                                    "ORDER BY DG_NEV LIMIT 1");
            s.Bind(1, engine::Value(std::string(p)));
            benchmark::DoNotOptimize(s.Step());
            s.Reset();
        }
    st.counters["per_query_us"] =
        benchmark::Counter(3e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SqlitePrefix_Name)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    E();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
