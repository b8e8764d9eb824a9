// The pick dialog on 10 000 employees: opening it and typing three characters, against a plain
// indexed SQLite prefix query on the same data.
#include "data/DataModule1.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "forms/Kivalaszt.h"
#include "ui/DBGrid.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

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
        for (int i = 0; i < 10000; ++i) {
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
};

Env& E() {
    static Env e;
    return e;
}

void BM_PickOpen(benchmark::State& st) {
    forms::TKivalasztForm f;
    for (auto _ : st) {
        f.KivalasztBeallit(5, "", "DG_TORZSSZAM", 73, "DG_NEV", 336, "DG_MHKOD", 43, 0);
        f.show();
        f.reject();
    }
}
BENCHMARK(BM_PickOpen)->Unit(benchmark::kMillisecond);

void BM_PickKeystroke(benchmark::State& st) {
    forms::TKivalasztForm f;
    f.KivalasztBeallit(5, "", "DG_TORZSSZAM", 73, "DG_NEV", 336, "DG_MHKOD", 43, 0);
    f.show();
    f.DBGrid1->horizontalHeader();
    emit f.DBGrid1->TitleClicked(1); // search names
    for (auto _ : st) {
        QTest::keyClick(f.DBGrid1, 't');
        QTest::keyClick(f.DBGrid1, 'o');
        QTest::keyClick(f.DBGrid1, 't');
        st.PauseTiming();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f.DBGrid1, Qt::Key_Backspace);
        st.ResumeTiming();
    }
    st.counters["per_key_ms"] =
        benchmark::Counter(3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    f.reject();
}
BENCHMARK(BM_PickKeystroke)->Unit(benchmark::kMillisecond);

void BM_SqlitePrefix(benchmark::State& st) {
    for (auto _ : st)
        for (const char* p : {"t", "to", "tot"}) {
            auto s =
                E().db->Cached("SELECT DG_TORZSSZAM FROM Dolgozo WHERE DG_NEV >= ? ORDER BY DG_NEV LIMIT 1");
            s.Bind(1, engine::Value(std::string("T") + (p + 1)));
            benchmark::DoNotOptimize(s.Step());
            s.Reset();
        }
}
BENCHMARK(BM_SqlitePrefix)->Unit(benchmark::kMicrosecond);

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
