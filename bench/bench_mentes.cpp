// What the integrity checks of the year database cost on a large year: SQLite's quick check run at
// every start (data::CheckYearDatabase, through data::OpenYearDatabase), and for comparison the full
// integrity check that every restore runs on the archived database. And how soon a restore's check
// (data::CheckBackupDatabase) refuses an archive whose index of a name it takes (one of the payroll
// indexes of the build before the record of payments) carries an expression of its own of several
// megabytes (PELONAR_BENCH_KIFEJEZES_MB, 5 by default). The run stops with an error when that archive
// is not what it claims: taken unchanged, refused for that index once changed.
// The year: a data directory laid down by the program with one company whose payroll item table
// holds about 200 MB of rows. Run: build-bench/bench/bench_mentes
// (PELONAR_BENCH_MB sets another size; the year is built once in the temporary folder, in about a
// minute, and removed at the end.)
#include "common/EvSajatFajlok.h"
#include "data/HatarKivonat.h"
#include "data/Mentes.h"
#include "data/MentesAdatbazis.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/Names.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path Folder() {
    return fs::temp_directory_path() / ("pelonar-bench-mentes-" + std::to_string(::getpid()));
}

// Fills Szamfejt_001 until the file reaches the wanted size: rows shaped like payroll items (an
// employee, a month, a payment date, a pay code, amounts and texts).
void BuildYear(std::uintmax_t megabytes) {
    fs::remove_all(Folder());
    data::EnsureYearDatabase(Folder().string());
    engine::Database db(engine::DatabasePathInFolder(Folder().string()));
    db.Exec("INSERT INTO Cegek (CG_KOD, CG_NEV) VALUES ('001', 'Mérő Kft')");
    db.CreateTable(data::CegTablaDefinicio("Szamfejt", "001"));
    const std::string fill =
        "WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ? + 99999) "
        "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, SF_DGNEV, "
        "SF_JCNEV, SF_OSSZEG, SF_ADOALAP, SF_JARALAP, SF_NAP, SF_ORA, SF_MHKOD, SF_SZAMLA) "
        "SELECT printf('%011d', i / 120), i % 12 + 1, printf('2015-%02d-10', i % 12 + 1), printf('%04d', i % "
        "900), "
        "i, printf('Dolgozó %d', i / 120), printf('Jogcím %d', i % 900), i * 17 % 900000, i * 13 % 800000, "
        "i * 11 % 700000, i % 23, i % 180, printf('%06d', i % 40), '11700000-22222222-33333333' FROM n";
    std::int64_t from = 0;
    while (fs::file_size(engine::DatabasePathInFolder(Folder().string())) < megabytes << 20) {
        engine::Database::Transaction tx(db);
        db.Exec(fill, {engine::Value(from), engine::Value(from)});
        tx.Commit();
        from += 100000;
    }
}

// The year opened as the start opens it: the program's folder of the year opened once and checked,
// the year's database through it. One function, never inlined, that a count of instructions can
// take whole (docs/PERFORMANCE.md).
namespace {
[[gnu::noinline]] std::unique_ptr<engine::Database> EvNyitasaInditaskor(const std::string& ev) {
    const common::EvSajatMappa sajat(ev);
    return data::OpenYearDatabase(sajat);
}
} // namespace

void BM_QuickCheckAtStart(benchmark::State& state) {
    for (auto _ : state) {
        auto db = EvNyitasaInditaskor(Folder().string());
        benchmark::DoNotOptimize(db.get());
    }
    state.counters["MB"] =
        static_cast<double>(fs::file_size(engine::DatabasePathInFolder(Folder().string())) >> 20);
}

// The same from a cold start: the file's pages dropped from the system's cache first, as after a
// reboot (only this file's pages; the machine's cache is left alone).
void BM_QuickCheckAtStartCold(benchmark::State& state) {
    const std::string path = engine::DatabasePathInFolder(Folder().string());
    for (auto _ : state) {
        state.PauseTiming();
        int fd = ::open(path.c_str(), O_RDONLY);
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
        state.ResumeTiming();
        auto db = EvNyitasaInditaskor(Folder().string());
        benchmark::DoNotOptimize(db.get());
    }
}

void BM_OpenWithoutCheck(benchmark::State& state) {
    for (auto _ : state) {
        engine::Database db(engine::DatabasePathInFolder(Folder().string()));
        benchmark::DoNotOptimize(db.Handle());
    }
}

void BM_FullIntegrityCheck(benchmark::State& state) {
    for (auto _ : state) {
        engine::Database db(engine::DatabasePathInFolder(Folder().string()));
        engine::Statement s(db, "PRAGMA integrity_check");
        s.Step();
        benchmark::DoNotOptimize(s.Column(0).AsString());
    }
}

fs::path IdegenFolder() {
    return fs::temp_directory_path() / ("pelonar-bench-mentes-idegen-" + std::to_string(::getpid()));
}

// An index of the name a restore of this build takes from an archive: the build before the payroll's
// record of payments read the lists' range defaults from these, and its archives hold them.
const engine::IndexDef& KorabbiIndex() {
    return data::KorabbiHatarIndexDefek().front();
}

// A small year of that build: its payroll holds a few rows and those indexes, as the archive holds
// them. The text of one of them is then replaced by a CASE expression of the given size, as a
// hand-made archive would hold it. Returns false, saying why, when the year is not what is measured:
// taken as it is, refused once changed.
bool BuildForeignIndexYear(std::uintmax_t megabytes) {
    fs::remove_all(IdegenFolder());
    data::EnsureYearDatabase(IdegenFolder().string());
    const fs::path file = engine::DatabasePathInFolder(IdegenFolder().string());
    const std::string index = engine::Database::IndexName("Szamfejt_001", KorabbiIndex());
    {
        engine::Database db(file.string());
        db.Exec("INSERT INTO Cegek (CG_KOD, CG_NEV) VALUES ('001', 'Mérő Kft')");
        db.CreateTable(data::CegTablaDefinicio("Szamfejt", "001"));
        db.Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM) VALUES "
                "('00000000001', 3, '2015-03-10', 1), ('00000000002', 4, '2015-04-10', 2)");
        for (const engine::IndexDef& i : data::KorabbiHatarIndexDefek())
            db.Exec(engine::Database::StoredIndexSql("Szamfejt_001", i));
    }
    try {
        data::CheckBackupDatabase(file);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_mentes: the archive of the earlier build is refused unchanged: %s\n",
                     e.what());
        return false;
    }
    std::string kif = "CASE";
    for (int i = 0; kif.size() < megabytes << 20; ++i)
        kif += " WHEN SF_HONAP = " + std::to_string(i) + " THEN " + std::to_string(i);
    kif += " END";
    engine::Database db(file.string());
    db.Exec("PRAGMA writable_schema = ON");
    db.Exec("UPDATE sqlite_master SET sql = ? WHERE name = ?",
            {engine::Value("CREATE INDEX " + engine::QuoteIdentifier(index) + " ON \"Szamfejt_001\" (" + kif +
                           ")"),
             engine::Value(index)});
    db.Exec("PRAGMA writable_schema = OFF");
    engine::Statement s(db, "SELECT length(sql) FROM sqlite_master WHERE name = ?");
    s.Bind(1, engine::Value(index));
    if (!s.Step() || static_cast<std::uintmax_t>(s.ColumnInt(0)) < megabytes << 20) {
        std::fprintf(stderr, "bench_mentes: the index %s was not replaced\n", index.c_str());
        return false;
    }
    return true;
}

void BM_RefusalOfAForeignIndexExpression(benchmark::State& state) {
    const fs::path file = engine::DatabasePathInFolder(IdegenFolder().string());
    const std::string index = engine::Database::IndexName("Szamfejt_001", KorabbiIndex());
    for (auto _ : state) {
        bool elutasitva = false;
        try {
            data::CheckBackupDatabase(file);
        } catch (const std::runtime_error& e) {
            elutasitva = std::string(e.what()).find(index) != std::string::npos;
        }
        if (!elutasitva)
            state.SkipWithError("the archive was not refused for its index");
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(file)) / (1 << 20);
}

BENCHMARK(BM_OpenWithoutCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickCheckAtStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickCheckAtStartCold)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FullIntegrityCheck)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RefusalOfAForeignIndexExpression)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    const char* mb = std::getenv("PELONAR_BENCH_MB");
    BuildYear(mb ? std::strtoull(mb, nullptr, 10) : 200);
    const char* kif = std::getenv("PELONAR_BENCH_KIFEJEZES_MB");
    if (!BuildForeignIndexYear(kif ? std::strtoull(kif, nullptr, 10) : 5)) {
        fs::remove_all(Folder());
        fs::remove_all(IdegenFolder());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Folder());
    fs::remove_all(IdegenFolder());
    return 0;
}
