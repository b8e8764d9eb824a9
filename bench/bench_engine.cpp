// The table engine against raw SQLite prepared statements on the same data: 100 000 rows of a
// 50-field table shaped like the payroll item table. Run: build-bench/bench/bench_engine
#include "NyersKotes.h"
#include "engine/Database.h"
#include "engine/Table.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using namespace engine;

namespace {

constexpr int kRows = 100000;

TableDef ItemDef(const std::string& name) {
    TableDef t;
    t.name = name;
    t.fields = {{"SF_DGTORZSSZAM", FieldType::String, 11},
                {"SF_HONAP", FieldType::SmallInt},
                {"SF_KIFIZDAT", FieldType::Date},
                {"SF_JCKOD", FieldType::String, 4},
                {"SF_SORSZAM", FieldType::Integer},
                {"SF_RJSORSZAM", FieldType::SmallInt},
                {"SF_OSSZEG", FieldType::Float},
                {"SF_ADOALAP", FieldType::Float},
                {"SF_JARALAP", FieldType::Float},
                {"SF_NAP", FieldType::Float},
                {"SF_ORA", FieldType::Float},
                {"SF_SZAZALEK", FieldType::Float},
                {"SF_TOL", FieldType::Date},
                {"SF_IG", FieldType::Date},
                {"SF_MHKOD", FieldType::String, 4},
                {"SF_MUNKASZAM", FieldType::String, 10},
                {"SF_KTGVISELO", FieldType::String, 10},
                {"SF_BANKSZLA", FieldType::String, 26},
                {"SF_DGMHKOD", FieldType::String, 4},
                {"SF_DGKHKOD", FieldType::String, 4},
                {"SF_DGNYPKOD", FieldType::String, 4},
                {"SF_MEGJ", FieldType::String, 30}};
    for (int i = static_cast<int>(t.fields.size()); i < 50; ++i) {
        FieldType ty = i % 3 == 0 ? FieldType::Float : i % 3 == 1 ? FieldType::Integer : FieldType::String;
        t.fields.push_back({"SF_X" + std::to_string(i), ty, ty == FieldType::String ? 8 : 0});
    }
    t.primaryKey = {"SF_DGTORZSSZAM", "SF_HONAP", "SF_KIFIZDAT", "SF_JCKOD", "SF_SORSZAM"};
    return t;
}

std::string Emp(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "%011d", i / 50);
    return b;
}

Value RowValue(const FieldDef& f, int i, int k) {
    switch (k) {
    case 0:
        return Value(Emp(i));
    case 1:
        return Value(1 + (i % 12));
    case 2:
        return Value(Date::FromYmd(2015, 1 + (i % 12), 10));
    case 3:
        return Value(std::to_string(100 + (i % 50) * 10));
    case 4:
        return Value(i);
    default:
        break;
    }
    switch (f.type) {
    case FieldType::String:
        return Value(std::string(static_cast<size_t>(f.size > 6 ? 6 : f.size), 'A' + k % 26));
    case FieldType::Date:
        return Value(Date::FromYmd(2015, 3, 1 + k % 28));
    case FieldType::Float:
        return Value(1000.0 * k + i % 997);
    default:
        return Value(k + i % 31);
    }
}

std::string Dir() {
    static std::string d = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pelonar-bench-XXXXXX").string();
        return std::string(::mkdtemp(tmpl.data()));
    }();
    return d;
}

// A database with the filled table, made once and shared by the read benchmarks.
Database& Filled() {
    static Database* db = [] {
        std::string path = Dir() + "/filled.db";
        auto* d = new Database(path);
        TableDef def = ItemDef("Szamfejt_001");
        d->CreateTable(def);
        Statement ins(
            *d, "INSERT INTO Szamfejt_001 VALUES (" + [] {
                std::string m;
                for (int i = 0; i < 50; ++i)
                    m += i ? ",?" : "?";
                return m;
            }() + ")");
        Database::Transaction tx(*d);
        for (int i = 0; i < kRows; ++i) {
            for (int k = 0; k < 50; ++k)
                ins.Bind(k + 1, RowValue(def.fields[static_cast<size_t>(k)], i, k));
            ins.Exec();
        }
        tx.Commit();
        return d;
    }();
    return *db;
}

long PeakKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

void BM_BulkAppend_Engine(benchmark::State& state) {
    TableDef def = ItemDef("Bulk");
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(Dir() + "/bulk_e.db");
        Database db(Dir() + "/bulk_e.db");
        db.CreateTable(def);
        Table t(&db, "Bulk");
        t.SetFieldDefs(def.fields);
        t.Open();
        state.ResumeTiming();
        Database::Transaction tx(db);
        for (int i = 0; i < kRows; ++i) {
            t.Append();
            for (int k = 0; k < 50; ++k)
                t.Fields(k).SetValue(RowValue(def.fields[static_cast<size_t>(k)], i, k));
            t.Post();
        }
        tx.Commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_BulkAppend_Raw(benchmark::State& state) {
    TableDef def = ItemDef("Bulk");
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(Dir() + "/bulk_r.db");
        Database db(Dir() + "/bulk_r.db");
        db.CreateTable(def);
        std::string marks;
        for (int i = 0; i < 50; ++i)
            marks += i ? ",?" : "?";
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db.Handle(), ("INSERT INTO Bulk VALUES (" + marks + ")").c_str(), -1, &st,
                           nullptr);
        state.ResumeTiming();
        sqlite3_exec(db.Handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kRows; ++i) {
            for (int k = 0; k < 50; ++k)
                NyersKotes(st, k + 1, RowValue(def.fields[static_cast<size_t>(k)], i, k));
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_exec(db.Handle(), "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(st);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_WalkFiltered_Engine(benchmark::State& state) {
    Database& db = Filled();
    long accepted = 0;
    for (auto _ : state) {
        Table t(&db, "Szamfejt_001");
        t.SetFieldDefs(ItemDef("x").fields);
        t.Open();
        Field& serial = t.FieldByName("SF_SORSZAM");
        t.OnFilterRecord = [&](DataSet&) { return serial.AsInteger() % 100 == 0; };
        t.SetFiltered(true);
        accepted = 0;
        for (t.First(); !t.Eof(); t.Next())
            ++accepted;
        benchmark::DoNotOptimize(accepted);
    }
    state.counters["accepted"] = static_cast<double>(accepted);
    state.counters["peak_MB"] = static_cast<double>(PeakKb()) / 1024.0;
}

void BM_WalkAll_Raw(benchmark::State& state) {
    Database& db = Filled();
    long accepted = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(
            db.Handle(),
            "SELECT * FROM Szamfejt_001 ORDER BY SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, "
            "SF_SORSZAM",
            -1, &st, nullptr);
        accepted = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            int64_t isum = 0;
            double dsum = 0;
            size_t len = 0;
            for (int k = 0; k < 50; ++k) {
                switch (sqlite3_column_type(st, k)) {
                case SQLITE_INTEGER:
                    isum += sqlite3_column_int64(st, k);
                    break;
                case SQLITE_FLOAT:
                    dsum += sqlite3_column_double(st, k);
                    break;
                case SQLITE_TEXT:
                    len += static_cast<size_t>(sqlite3_column_bytes(st, k));
                    sqlite3_column_text(st, k);
                    break;
                default:
                    break;
                }
            }
            benchmark::DoNotOptimize(isum);
            benchmark::DoNotOptimize(dsum);
            benchmark::DoNotOptimize(len);
            if (sqlite3_column_int64(st, 4) % 100 == 0)
                ++accepted;
        }
        sqlite3_finalize(st);
    }
    state.counters["accepted"] = static_cast<double>(accepted);
}

std::vector<int> RandomRows() {
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> d(0, kRows - 1);
    std::vector<int> out(10000);
    for (int& x : out)
        x = d(rng);
    return out;
}

void BM_KeySearch_Engine(benchmark::State& state) {
    Database& db = Filled();
    TableDef def = ItemDef("x");
    auto rows = RandomRows();
    Table t(&db, "Szamfejt_001");
    t.SetFieldDefs(def.fields);
    t.Open();
    for (auto _ : state) {
        int found = 0;
        for (int i : rows) {
            std::vector<Value> key;
            for (int k = 0; k < 5; ++k)
                key.push_back(RowValue(def.fields[static_cast<size_t>(k)], i, k));
            found += t.FindKey(key) ? 1 : 0;
        }
        if (found != 10000)
            state.SkipWithError("key not found");
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_KeySearch_Raw(benchmark::State& state) {
    Database& db = Filled();
    TableDef def = ItemDef("x");
    auto rows = RandomRows();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db.Handle(),
        "SELECT * FROM Szamfejt_001 WHERE SF_DGTORZSSZAM=? AND SF_HONAP=? AND SF_KIFIZDAT=? AND "
        "SF_JCKOD=? AND SF_SORSZAM=?",
        -1, &st, nullptr);
    for (auto _ : state) {
        int found = 0;
        for (int i : rows) {
            std::string emp = Emp(i), code = std::to_string(100 + (i % 50) * 10);
            std::string date = Date::FromYmd(2015, 1 + (i % 12), 10).Iso();
            sqlite3_bind_text(st, 1, emp.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 2, 1 + (i % 12));
            sqlite3_bind_text(st, 3, date.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 4, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 5, i);
            if (sqlite3_step(st) == SQLITE_ROW) {
                ++found;
                for (int k = 0; k < 50; ++k)
                    if (sqlite3_column_type(st, k) == SQLITE_TEXT)
                        benchmark::DoNotOptimize(sqlite3_column_text(st, k));
                    else
                        benchmark::DoNotOptimize(sqlite3_column_double(st, k));
            }
            sqlite3_reset(st);
        }
        if (found != 10000)
            state.SkipWithError("key not found");
    }
    sqlite3_finalize(st);
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_DurablePost_Engine(benchmark::State& state) {
    Database& db = Filled();
    Table t(&db, "Szamfejt_001");
    t.SetFieldDefs(ItemDef("x").fields);
    t.Open();
    t.First();
    double v = 0;
    for (auto _ : state) {
        t.Edit();
        t.FieldByName("SF_OSSZEG").SetAsFloat(++v);
        t.Post(); // its own committed, fully synced transaction
    }
}

} // namespace

BENCHMARK(BM_BulkAppend_Engine)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BulkAppend_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkFiltered_Engine)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WalkAll_Raw)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_KeySearch_Engine)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_KeySearch_Raw)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DurablePost_Engine)->Unit(benchmark::kMillisecond)->Iterations(50);

BENCHMARK_MAIN();
