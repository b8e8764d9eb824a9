// The monthly return's totalling of the employee sheets ("08M összesítés") for a month of 1 000 and of
// 4 000 employees (26 payroll items each: the wage, the tax advance, the contributions and the helper
// items of a monthly paid employee; one in fifty shares a tax identifier with the next), beside raw
// SQLite writing the same header and page rows (a prepared INSERT per row, the earlier rows deleted
// first, one transaction) on the same file in the same run, and beside raw SQLite reading the month's
// items by the run's statement and writing those rows. The totalling replaces its earlier result
// in every iteration as the clerk's second run does.
//
// Run: build-bench/bench/bench_mab (set-up: a few seconds for the two months).
#include "BerCeg.h"
#include "CegValtas.h"
#include "MeretMappa.h"
#include "SzamfejtTetelek.h"

#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "monthlydecl/MabLapok.h"
#include "monthlydecl/MabOsszesites.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kCeg = "001";
constexpr int kHonap = 3;

// The items of one employee's month: code, amount, tax base, contribution base as shares of the wage.
struct Tetel {
    const char* kod;
    double osszeg, adoalap, jaralap;
};
const Tetel kTetelek[] = {
    {"100", 1, 1, 1},     {"270", 1, 0, 0},         {"271", 1, 0, 0},     {"300", 0.1, 0, 1},
    {"304", 0.015, 0, 1}, {"306", 0.04, 0, 1},      {"307", 0.03, 0, 1},  {"309", 0.16, 1, 0},
    {"320", 0.16, 1, 0},  {"330", 0.27, 0, 1},      {"351", 0.015, 0, 1}, {"700A", 0.1, 0, 1},
    {"706A", 0.04, 0, 1}, {"707A", 0.03, 0, 1},     {"748", 0.655, 0, 0}, {"749", 0, 0, 0},
    {"750", 0.655, 0, 0}, {"751", 0, 0, 0},         {"752", 0.185, 0, 0}, {"753", 0.16, 0, 0},
    {"754", 0, 0, 0},     {"755", 0.655, 0, 0},     {"756", 0.285, 0, 0}, {"757", 0, 0, 0},
    {"273", 0.05, 0, 0},  {"334", 0.0095, 0, 0.05},
};

std::vector<std::string> Tablak() {
    std::vector<std::string> v = {"MAB00"};
    for (const char* t : monthlydecl::kMunkavallaloiLapok)
        v.emplace_back(t);
    return v;
}

struct Honap {
    std::filesystem::path dir;
    std::unique_ptr<engine::Database> db;
    std::unique_ptr<data::TDM1> dm;
    // The rows the totalling writes, per table, as the raw side inserts them.
    std::map<std::string, std::vector<std::vector<engine::Value>>> sorok;
    size_t sorSzam = 0;
};

std::unique_ptr<Honap> HonapLetrehoz(int dolgozok) {
    auto h = std::make_unique<Honap>();
    h->dir = bench::MeretMappa("mab", dolgozok);
    std::filesystem::remove_all(h->dir);
    data::EnsureYearDatabase(h->dir.string());
    h->db = std::make_unique<engine::Database>(engine::DatabasePathInFolder(h->dir.string()));
    engine::Database& db = *h->db;
    bench::BerCegLetrehozas(db, kCeg, "1", dolgozok);
    for (const std::string& t : Tablak())
        db.CopyTable(t, data::CegTablaNev(t, kCeg));
    const std::string dolgozo = data::CegTablaNev("Dolgozo", kCeg);
    db.Exec("UPDATE " + dolgozo +
            " SET DG_ALKMINADATSZ = '20', DG_ADOAZ = '8' || substr(DG_TORZSSZAM, 3, 9)");
    // One in fifty shares the tax identifier of the next employee.
    db.Exec(
        "UPDATE " + dolgozo +
        " SET DG_ADOAZ = '8' || substr(printf('2%010d', CAST(substr(DG_TORZSSZAM, 2) AS INTEGER) + 1), 3, 9) "
        "WHERE CAST(substr(DG_TORZSSZAM, 2) AS INTEGER) % 50 = 0");
    {
        engine::Database::Transaction tx(db);
        bench::SzamfejtIro ir(db, kCeg);
        for (int i = 0; i < dolgozok; ++i) {
            const double ber = 150000 + (i % 40) * 5000;
            int sorszam = 0;
            for (const Tetel& t : kTetelek)
                ir.Ir({bench::Torzsszam(i), kHonap, "2015-04-10", t.kod, ++sorszam,
                       static_cast<double>(static_cast<int64_t>(ber * t.osszeg)),
                       t.adoalap ? std::optional<double>(ber * t.adoalap) : std::nullopt,
                       t.jaralap ? std::optional<double>(ber * t.jaralap) : std::nullopt});
        }
        tx.Commit();
    }
    h->dm = std::make_unique<data::TDM1>();
    bench::CegreAllas(*h->dm, db, kCeg);

    // One run of the totalling gives the rows the raw side writes.
    std::vector<std::string> uzenetek;
    monthlydecl::MABosszesit(*h->dm, {2015, kHonap, "E", "0", "99999999999"}, uzenetek);
    for (const std::string& t : Tablak()) {
        engine::Statement st(db, "SELECT * FROM " + data::CegTablaNev(t, kCeg));
        while (st.Step()) {
            std::vector<engine::Value> sor;
            for (int c = 0; c < st.ColumnCount(); ++c)
                sor.push_back(st.Column(c));
            h->sorok[t].push_back(std::move(sor));
            ++h->sorSzam;
        }
    }
    return h;
}

Honap& Adat(int dolgozok) {
    static std::map<int, std::unique_ptr<Honap>> m;
    auto& h = m[dolgozok];
    if (!h) {
        h = HonapLetrehoz(dolgozok);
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
    return *h;
}

void Exec(sqlite3* c, const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(c, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), err ? err : "");
        std::exit(1);
    }
}

void BM_MabOsszesites_Pelonar(benchmark::State& state) {
    Honap& h = Adat(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> uzenetek;
        benchmark::DoNotOptimize(
            monthlydecl::MABosszesit(*h.dm, {2015, kHonap, "E", "0", "99999999999"}, uzenetek));
    }
    state.counters["rows"] = static_cast<double>(h.sorSzam);
}

// The month's items as the totalling reads them (the same statement, every column read once).
int64_t TetelekOlvasasa(sqlite3* c) {
    const std::string sql =
        "SELECT SF_DGTORZSSZAM, SF_JCKOD, SF_OSSZEG, SF_ADOALAP, SF_JARALAP, SF_TOL, SF_IG FROM " +
        data::CegTablaNev("Szamfejt", kCeg) +
        " WHERE SF_DGTORZSSZAM >= '0' AND SF_DGTORZSSZAM <= '99999999999' AND SF_HONAP = 3 AND SF_JCKOD < "
        "'800' "
        "ORDER BY SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, SF_RJSORSZAM";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c, sql.c_str(), -1, &st, nullptr);
    int64_t n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        n += sqlite3_column_bytes(st, 0) + sqlite3_column_bytes(st, 1) + sqlite3_column_bytes(st, 5) +
             sqlite3_column_bytes(st, 6);
        n += static_cast<int64_t>(sqlite3_column_double(st, 2) + sqlite3_column_double(st, 3) +
                                  sqlite3_column_double(st, 4));
    }
    sqlite3_finalize(st);
    return n;
}

void Beszuras(Honap& h, sqlite3* c);

void BM_MabOsszesites_RawInsert(benchmark::State& state) {
    Honap& h = Adat(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Beszuras(h, h.db->Handle());
    state.counters["rows"] = static_cast<double>(h.sorSzam);
}

// The floor of any totalling: the month's items read, the rows written.
void BM_MabOsszesites_RawReadAndInsert(benchmark::State& state) {
    Honap& h = Adat(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(TetelekOlvasasa(h.db->Handle()));
        Beszuras(h, h.db->Handle());
    }
    state.counters["rows"] = static_cast<double>(h.sorSzam);
}

void Beszuras(Honap& h, sqlite3* c) {
    {
        Exec(c, "BEGIN");
        for (const auto& [t, sorok] : h.sorok) {
            const std::string nev = data::CegTablaNev(t, kCeg);
            Exec(c, "DELETE FROM " + nev);
            const size_t n = sorok.empty() ? 0 : sorok.front().size();
            std::string sql = "INSERT INTO " + nev + " VALUES (";
            for (size_t i = 0; i < n; ++i)
                sql += i ? ", ?" : "?";
            sql += ")";
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(c, sql.c_str(), -1, &st, nullptr);
            for (const auto& sor : sorok) {
                sqlite3_reset(st);
                for (size_t i = 0; i < sor.size(); ++i) {
                    const engine::Value& v = sor[i];
                    const int k = static_cast<int>(i) + 1;
                    if (v.IsNull())
                        sqlite3_bind_null(st, k);
                    else if (v.IsInteger())
                        sqlite3_bind_int64(st, k, v.Int());
                    else if (v.IsFloat())
                        sqlite3_bind_double(st, k, v.Dbl());
                    else {
                        const std::string s = v.AsString();
                        sqlite3_bind_text(st, k, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
                    }
                }
                if (sqlite3_step(st) != SQLITE_DONE) {
                    std::fprintf(stderr, "%s: %s\n", nev.c_str(), sqlite3_errmsg(c));
                    std::exit(1);
                }
            }
            sqlite3_finalize(st);
        }
        Exec(c, "COMMIT");
    }
}

void Meretek(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_MabOsszesites_Pelonar)->Apply(Meretek);
BENCHMARK(BM_MabOsszesites_RawInsert)->Apply(Meretek);
BENCHMARK(BM_MabOsszesites_RawReadAndInsert)->Apply(Meretek);

BENCHMARK_MAIN();
