// The pension insurance data service (NYENYI) of a year of 1 000 and of 4 000 employees (every one
// an employee of legal relation code "20"; twelve months of wage, pension contribution and pension
// insurance contribution items, one in twenty with a sick pay interruption and one in fifty with a
// childcare fee from September, which splits his period into months):
//
// - BM_Nyenyi_Futas: the clerk's run in the window, the collection ("Lekérdezés") and the file
//   ("Adatszolg."), by the program's own routines; the counter "MB" is the resident memory the run
//   adds at its peak above the open window (the record set empty, the freed memory of the set-up
//   given back first). Run it alone in a fresh process for the memory figure:
//     build-bench/bench/bench_nyenyi --benchmark_filter=Futas/4000
// - BM_Nyenyi_XmlIras: the file alone, from the collected set;
// - BM_Nyenyi_XmlPadlo: its floor in the same run: the employee codes read by raw SQLite, every
//   value of the record set read, and the very bytes of the file written line by line through the
//   program's file writer (temporary name, flush to disk, rename), as any file of the program is.
//
// Run: build-bench/bench/bench_nyenyi (set-up: a few seconds a size).
#include "Memoria.h"
#include "MeretMappa.h"
#include "NyenyiEv.h"

#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "dataservices/NyenyiLekerdezes.h"
#include "dataservices/NyenyiXmlIras.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "files/Ertesitesek.h"
#include "files/KimenoFajl.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr const char* kCeg = "001";

// The record set's type as the collection takes it.
template <class> struct HarmadikParameter;
template <class R, class A, class B, class C, class D> struct HarmadikParameter<R (*)(A, B, C, D)> {
    using T = std::remove_reference_t<C>;
};
using Rekordok = HarmadikParameter<decltype(&dataservices::NyenyiLekerdezes)>::T;

struct Ev {
    std::filesystem::path dir;
    std::unique_ptr<engine::Database> db;
    std::string fajl;
    std::vector<std::string> sorok; // the file's lines, CR LF included, as the writer wrote them
};

std::unique_ptr<Ev> EvLetrehozas(int dolgozok) {
    auto e = std::make_unique<Ev>();
    e->dir = bench::MeretMappa("nyenyi", dolgozok);
    std::filesystem::remove_all(e->dir);
    data::EnsureYearDatabase(e->dir.string());
    e->db = std::make_unique<engine::Database>(engine::DatabasePathInFolder(e->dir.string()));
    engine::Database& db = *e->db;
    bench::NyenyiEvLetrehozas(db, kCeg, dolgozok);
    e->fajl = (e->dir / dataservices::NyenyiFajlnev(kCeg)).string();
    return e;
}

Ev& Adat(int dolgozok) {
    static std::map<int, std::unique_ptr<Ev>> m;
    auto& e = m[dolgozok];
    if (!e) {
        e = EvLetrehozas(dolgozok);
        static bool torles = [] {
            std::atexit([] {
                for (auto& [n, x] : m) {
                    const auto dir = x->dir;
                    x.reset();
                    std::filesystem::remove_all(dir);
                }
            });
            return true;
        }();
        (void)torles;
    }
    return *e;
}

dataservices::NyenyiFeltetelek Feltetelek() {
    return {kCeg, 2015, "0", "999999", "0", "99999999999"};
}

// The clerk's run: the collection, then the file.
void Futas(Ev& e, Rekordok& rekordok) {
    const dataservices::NyenyiEredmeny r = dataservices::NyenyiLekerdezes(*e.db, Feltetelek(), rekordok);
    if (!dataservices::NyenyiXmlIras(*e.db, kCeg, 2015, r.tbKifHely, rekordok, e.fajl)) {
        std::fprintf(stderr, "the file was not written\n");
        std::exit(1);
    }
}

void BM_Nyenyi_Futas(benchmark::State& state) {
    Ev& e = Adat(static_cast<int>(state.range(0)));
    long tobblet = 0;
    for (auto _ : state) {
        Rekordok rekordok;
        ::malloc_trim(0);
        const long kezdet = benchmem::ResetPeak();
        Futas(e, rekordok);
        tobblet = std::max(tobblet, benchmem::PeakKb() - kezdet);
    }
    state.counters["MB"] = static_cast<double>(tobblet) / 1024;
}

// The collected set of a size, kept for the file's benchmarks.
Rekordok& Gyujtott(Ev& e, bool& tbKifHely) {
    static std::map<Ev*, std::unique_ptr<Rekordok>> m;
    static std::map<Ev*, bool> tb;
    auto& r = m[&e];
    if (!r) {
        r = std::make_unique<Rekordok>();
        tb[&e] = dataservices::NyenyiLekerdezes(*e.db, Feltetelek(), *r).tbKifHely;
        dataservices::NyenyiXmlIras(*e.db, kCeg, 2015, tb[&e], *r, e.fajl);
        std::ifstream in(e.fajl, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string s = ss.str();
        for (size_t p = 0; p < s.size();) {
            const size_t q = s.find("\r\n", p);
            const size_t v = q == std::string::npos ? s.size() : q + 2;
            e.sorok.push_back(s.substr(p, v - p));
            p = v;
        }
    }
    tbKifHely = tb[&e];
    return *r;
}

void BM_Nyenyi_XmlIras(benchmark::State& state) {
    Ev& e = Adat(static_cast<int>(state.range(0)));
    bool tb = false;
    Rekordok& r = Gyujtott(e, tb);
    for (auto _ : state)
        benchmark::DoNotOptimize(dataservices::NyenyiXmlIras(*e.db, kCeg, 2015, tb, r, e.fajl));
    state.counters["lines"] = static_cast<double>(e.sorok.size());
}

// Reading the rows the file reads and writing the bytes it writes, without building anything.
void BM_Nyenyi_XmlPadlo(benchmark::State& state) {
    Ev& e = Adat(static_cast<int>(state.range(0)));
    bool tb = false;
    Rekordok& r = Gyujtott(e, tb);
    const std::string sql =
        "SELECT DG_TORZSSZAM, DG_NYENYIJOGVKOD FROM " + data::CegTablaNev("Dolgozo", kCeg);
    for (auto _ : state) {
        int64_t n = 0;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(e.db->Handle(), sql.c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            n += sqlite3_column_bytes(st, 0) + sqlite3_column_bytes(st, 1);
        sqlite3_finalize(st);
        r.CheckBrowseMode();
        for (r.First(); !r.Eof(); r.Next())
            for (int i = 0; i < r.FieldCount(); ++i)
                n += r.Fields(i).IsNull() ? 0 : 1;
        benchmark::DoNotOptimize(n);
        files::FajlIrasa(e.fajl + ".padlo", [&](files::KimenoFajl& f, files::Ertesitesek&) {
            for (const std::string& s : e.sorok)
                f.Ir(s);
        });
    }
    state.counters["lines"] = static_cast<double>(e.sorok.size());
}

void Meretek(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_Nyenyi_Futas)->Apply(Meretek)->Iterations(1);
BENCHMARK(BM_Nyenyi_XmlIras)->Apply(Meretek);
BENCHMARK(BM_Nyenyi_XmlPadlo)->Apply(Meretek);

BENCHMARK_MAIN();
