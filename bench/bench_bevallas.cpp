// The derived cells of the monthly return's employee sheets for a month of 1 000 and of 4 000
// employees: each header with its pages as the placement leaves them (sheets 04, 05, 06 and 09, the
// wage, the tax and the contributions), worked in one transaction as the totalling does it, then
// rolled back so that every repetition works the same pages. Beside it, raw SQLite: reading every
// page of those headers and writing one cell back on each, the least a pass over the pages costs.
//
// The return's file of the month (monthlydecl::MABXmlIras) over the same headers and pages, beside
// its floor in the same run: raw SQLite reading the same rows (the employer's header and sheets,
// every employee header, each header's pages of every employee sheet) and the file's very bytes
// written as the program writes a file (a temporary file, synced, renamed over the name).
//
// Run: build-bench/bench/bench_bevallas
#include "BerCeg.h"
#include "CegValtas.h"
#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "monthlydecl/MabXml.h"
#include "monthlydecl/SzarmaztatottCellak.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kCeg = "001";
const char* const kLapok[] = {"MAB00", "MAB04",  "MAB05", "MAB06", "MAB07", "MAB08",
                              "MAB09", "MAB09a", "MAB10", "MAB11", "MAB12", "MAB13"};
// The employer part: its header and its sheets (the month's header row only, as for a small firm).
const char* const kMunkaltatoiLapok[] = {"MABOSZ",   "MABOSZ01",  "MABOSZ01b",
                                         "MABOSZ02", "MABOSZ02b", "MABOSZ02c"};

struct Honap {
    std::filesystem::path dir;
    std::unique_ptr<engine::Database> db;
    std::unique_ptr<data::TDM1> dm;
    std::vector<monthlydecl::MabFejKulcs> fejek;
};

std::unique_ptr<Honap> Epit(int dolgozok) {
    auto h = std::make_unique<Honap>();
    h->dir = std::filesystem::temp_directory_path() / ("pelonar_bench_bevallas_" + std::to_string(dolgozok));
    std::filesystem::remove_all(h->dir);
    data::EnsureYearDatabase(h->dir.string());
    h->db = std::make_unique<engine::Database>(engine::DatabasePathInFolder(h->dir.string()));
    engine::Database& db = *h->db;
    bench::BerCegLetrehozas(db, kCeg, "1", dolgozok);
    for (const char* l : kLapok)
        db.CopyTable(l, data::CegTablaNev(l, kCeg));
    for (const char* l : kMunkaltatoiLapok)
        db.CopyTable(l, data::CegTablaNev(l, kCeg));
    h->dm = std::make_unique<data::TDM1>();
    bench::CegreAllas(*h->dm, db, kCeg);

    const engine::Date tol = engine::Date::FromYmd(2015, 1, 1);
    const engine::Date ig = engine::Date::FromYmd(2015, 1, 31);
    const std::map<std::string, std::vector<std::pair<std::string, int>>> lapok = {
        {"MAB04", {{"S360D", 300000}, {"S401B", 48000}}},
        {"MAB05", {}},
        {"MAB06", {}},
        {"MAB09",
         {{"S564C", 300000},
          {"S565C", 12000},
          {"S567C", 12000},
          {"S568C", 300000},
          {"S569C", 9000},
          {"S571C", 9000},
          {"S572C", 300000},
          {"S573C", 4500},
          {"S574C", 300000},
          {"S577C", 30000},
          {"S579C", 30000}}},
    };
    engine::Database::Transaction tx(db);
    db.Exec("INSERT INTO " + data::CegTablaNev("MABOSZ", kCeg) +
                " (HONAP, JELLEG, TOL, IG, CEGNEV, CEGADOSZAM, CEGUGYINT) VALUES (1, 'E', ?, ?, 'Mérő Kft.',"
                " '12345676213', 'Kovács Anna')",
            {engine::Value(tol), engine::Value(ig)});
    for (int i = 0; i < dolgozok; ++i) {
        monthlydecl::MabFejKulcs f{bench::Torzsszam(i), 1, "E", tol, ig};
        const std::vector<engine::Value> kulcs = {engine::Value(f.torzsszam), engine::Value(1),
                                                  engine::Value("E"), engine::Value(tol), engine::Value(ig)};
        std::vector<engine::Value> fej = kulcs;
        fej.emplace_back("Dolgozó " + std::to_string(i));
        fej.emplace_back(bench::Adoazonosito(i));
        db.Exec("INSERT INTO " + data::CegTablaNev("MAB00", kCeg) +
                    " (TORZSSZAM, HONAP, JELLEG, TOL, IG, DOLGNEV, DOLGADOAZ, CEGNEV) VALUES (?, ?, ?, ?, ?, "
                    "?, ?,"
                    " 'Mérő Kft.')",
                fej);
        for (const auto& [lap, cellak] : lapok) {
            std::string mezok = "TORZSSZAM, HONAP, JELLEG, TOL, IG, LAPSORSZ";
            std::string helyek = "?, ?, ?, ?, ?, 1";
            std::vector<engine::Value> ertekek = kulcs;
            for (const auto& [c, v] : cellak) {
                mezok += ", " + c;
                helyek += ", ?";
                ertekek.emplace_back(v);
            }
            db.Exec("INSERT INTO " + data::CegTablaNev(lap, kCeg) + " (" + mezok + ") VALUES (" + helyek +
                        ")",
                    ertekek);
        }
        h->fejek.push_back(f);
    }
    tx.Commit();
    return h;
}

Honap& Adat(int dolgozok) {
    static std::map<int, std::unique_ptr<Honap>> honapok;
    auto& h = honapok[dolgozok];
    if (!h)
        h = Epit(dolgozok);
    return *h;
}

void BM_SzarmaztatottCellak(benchmark::State& state) {
    Honap& h = Adat(static_cast<int>(state.range(0)));
    std::vector<std::string> uzenetek;
    for (auto _ : state) {
        engine::Database::Transaction tx(*h.db);
        monthlydecl::SzarmaztatottCellakSzamol(*h.dm, h.fejek, uzenetek);
        tx.Rollback();
    }
    state.counters["fej/s"] = benchmark::Counter(static_cast<double>(h.fejek.size()) * state.iterations(),
                                                 benchmark::Counter::kIsRate);
}

// Raw SQLite: every page of the headers read by the header's key, one cell written back on each.
void BM_NyersLapokOlvasasaIrasa(benchmark::State& state) {
    Honap& h = Adat(static_cast<int>(state.range(0)));
    sqlite3* db = h.db->Handle();
    std::vector<sqlite3_stmt*> olvas, ir;
    for (const char* l : kLapok) {
        if (std::string(l) == "MAB00")
            continue;
        const std::string t = engine::QuoteTableName(data::CegTablaNev(l, kCeg));
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db,
                           ("SELECT rowid, * FROM " + t +
                            " WHERE TORZSSZAM = ?1 AND HONAP = 1 AND JELLEG = 'E'"
                            " AND TOL = '2015-01-01' AND IG = '2015-01-31' ORDER BY LAPSORSZ")
                               .c_str(),
                           -1, &s, nullptr);
        olvas.push_back(s);
        sqlite3_prepare_v2(db, ("UPDATE " + t + " SET LAPSORSZ = LAPSORSZ WHERE rowid = ?1").c_str(), -1, &s,
                           nullptr);
        ir.push_back(s);
    }
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const monthlydecl::MabFejKulcs& f : h.fejek) {
            for (size_t i = 0; i < olvas.size(); ++i) {
                sqlite3_bind_text(olvas[i], 1, f.torzsszam.c_str(), -1, SQLITE_TRANSIENT);
                while (sqlite3_step(olvas[i]) == SQLITE_ROW) {
                    for (int c = 0; c < sqlite3_column_count(olvas[i]); ++c)
                        benchmark::DoNotOptimize(sqlite3_column_text(olvas[i], c));
                    sqlite3_bind_int64(ir[i], 1, sqlite3_column_int64(olvas[i], 0));
                    sqlite3_step(ir[i]);
                    sqlite3_reset(ir[i]);
                }
                sqlite3_reset(olvas[i]);
            }
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    for (sqlite3_stmt* s : olvas)
        sqlite3_finalize(s);
    for (sqlite3_stmt* s : ir)
        sqlite3_finalize(s);
}

// The return's file of the month into the temporary folder.
void BM_MabXml(benchmark::State& state) {
    Honap& h = Adat(static_cast<int>(state.range(0)));
    const std::string fajl = (h.dir / "001_01_E.xml").string();
    for (auto _ : state)
        if (!monthlydecl::MABXmlIras(*h.dm, 1, "E", fajl, nullptr))
            state.SkipWithError("the file was not written");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(fajl));
}

// Its floor: the same rows read by raw SQLite and the file's bytes written the same way.
void BM_MabXml_Floor(benchmark::State& state) {
    Honap& h = Adat(static_cast<int>(state.range(0)));
    const std::string fajl = (h.dir / "001_01_E.xml").string();
    if (!monthlydecl::MABXmlIras(*h.dm, 1, "E", fajl, nullptr)) {
        state.SkipWithError("the file was not written");
        return;
    }
    std::ifstream be(fajl, std::ios::binary);
    const std::string bajtok((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
    sqlite3* db = h.db->Handle();
    const auto tabla = [](const char* l) { return engine::QuoteTableName(data::CegTablaNev(l, kCeg)); };
    const auto kesz = [&](const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        return s;
    };
    const auto olvas = [](sqlite3_stmt* s) {
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(s, c));
        sqlite3_reset(s);
    };
    std::vector<sqlite3_stmt*> munkaltatoi, lapok;
    for (const char* l : kMunkaltatoiLapok)
        munkaltatoi.push_back(kesz("SELECT * FROM " + tabla(l) + " WHERE HONAP = 1 AND JELLEG = 'E'"));
    sqlite3_stmt* fejek =
        kesz("SELECT * FROM " + tabla("MAB00") +
             " WHERE HONAP = 1 AND JELLEG = 'E' ORDER BY TORZSSZAM, HONAP, JELLEG, TOL, IG");
    for (const char* l : kLapok)
        if (std::string(l) != "MAB00")
            lapok.push_back(
                kesz("SELECT * FROM " + tabla(l) +
                     " WHERE TORZSSZAM = ?1 AND HONAP = 1 AND JELLEG = 'E' AND TOL = ?2 AND IG = ?3"
                     " ORDER BY LAPSORSZ"));
    const std::string ideiglenes = fajl + ".floor.tmp", cel = fajl + ".floor";
    for (auto _ : state) {
        for (sqlite3_stmt* s : munkaltatoi)
            olvas(s);
        while (sqlite3_step(fejek) == SQLITE_ROW) {
            int torzsszam = 0, kezdo = 0, vege = 0;
            for (int c = 0; c < sqlite3_column_count(fejek); ++c) {
                const std::string nev = sqlite3_column_name(fejek, c);
                torzsszam = nev == "TORZSSZAM" ? c : torzsszam;
                kezdo = nev == "TOL" ? c : kezdo;
                vege = nev == "IG" ? c : vege;
                benchmark::DoNotOptimize(sqlite3_column_text(fejek, c));
            }
            for (sqlite3_stmt* s : lapok) {
                sqlite3_bind_value(s, 1, sqlite3_column_value(fejek, torzsszam));
                sqlite3_bind_value(s, 2, sqlite3_column_value(fejek, kezdo));
                sqlite3_bind_value(s, 3, sqlite3_column_value(fejek, vege));
                olvas(s);
            }
        }
        sqlite3_reset(fejek);
        const int fd = ::open(ideiglenes.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, bajtok.data(), bajtok.size()) != static_cast<ssize_t>(bajtok.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(ideiglenes.c_str(), cel.c_str()) != 0)
            state.SkipWithError("the floor's file was not written");
    }
    for (sqlite3_stmt* s : munkaltatoi)
        sqlite3_finalize(s);
    for (sqlite3_stmt* s : lapok)
        sqlite3_finalize(s);
    sqlite3_finalize(fejek);
    state.counters["bytes"] = static_cast<double>(bajtok.size());
}

BENCHMARK(BM_SzarmaztatottCellak)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NyersLapokOlvasasaIrasa)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MabXml)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MabXml_Floor)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
