// The employer's annual assessment file (13M29, annualtax::M29XmlIras) of 1 000 and of 4 000
// employees, each with the assessment row, the declaration row and, for one in six, two dependants;
// beside its floor in the same run: raw SQLite reading the same rows (the assessment joined to the
// register and the declarations, each employee's dependants by the employee's key) and the file's
// very bytes written as the program writes a file (a temporary file, synced, renamed over the name).
//
// Run: build-bench/bench/bench_m29xml (set-up: a few seconds).
#include "BerCeg.h"
#include "annualtax/M29Xml.h"
#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/Names.h"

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

struct Ev {
    std::filesystem::path dir;
    std::unique_ptr<engine::Database> db;
    std::unique_ptr<data::TDM1> dm;
};

std::unique_ptr<Ev> Epit(int dolgozok) {
    auto ev = std::make_unique<Ev>();
    ev->dir = std::filesystem::temp_directory_path() /
              ("pelonar-bench-m29-" + std::to_string(::getpid()) + "-" + std::to_string(dolgozok));
    std::filesystem::remove_all(ev->dir);
    data::EnsureYearDatabase(ev->dir.string());
    ev->db = std::make_unique<engine::Database>(engine::DatabasePathInFolder(ev->dir.string()));
    engine::Database& db = *ev->db;
    bench::BerCegLetrehozas(db, kCeg, "1", dolgozok);
    for (const char* t : {"M29", "Nyilat", "M292"})
        db.CreateTable(data::CegTablaDefinicio(t, kCeg));
    const auto tabla = [](const char* t) { return engine::QuoteTableName(data::CegTablaNev(t, kCeg)); };
    engine::Database::Transaction tx(db);
    for (int i = 0; i < dolgozok; ++i) {
        const std::string id = bench::Torzsszam(i), adoaz = std::to_string(8100000000LL + i);
        db.Exec("UPDATE " + tabla("Dolgozo") + " SET DG_ADOAZ = ? WHERE DG_TORZSSZAM = ?",
                {engine::Value(adoaz), engine::Value(id)});
        db.Exec(
            "INSERT INTO " + tabla("M29") +
                " (M29_DGTORZSSZAM, M29_DGADOAZ, M29_JELLEG, M29_SORSZAM, M29_HOZOTTJOV, M29_S1D, M29_S2B,"
                " M29_S17D, M29_S24D, M29_S25C, M29_S29C, M29_S38C, M29_S51C, M29_S69C, M29_S70C)"
                " VALUES (?, ?, 'E', ?, 'N', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {engine::Value(id), engine::Value(adoaz), engine::Value(i + 1), engine::Value(3600000 + i),
             engine::Value(3600000 + i), engine::Value(3600000 + i), engine::Value(540000),
             engine::Value(540000), engine::Value(0), engine::Value(0), engine::Value(540000),
             engine::Value(0), engine::Value(0)});
        db.Exec("INSERT INTO " + tabla("Nyilat") + " (NY_DGTORZSSZAM) VALUES (?)", {engine::Value(id)});
        if (i % 6 == 0)
            for (const char* nev : {"Anna", "Béla"})
                db.Exec("INSERT INTO " + tabla("M292") +
                            " (M292_DGTORZSSZAM, M292_ELTARTOTT, M292_VEZETEK, M292_KERESZT, M292_ADOAZON)"
                            " VALUES (?, '1', 'Dolgozó', ?, '8200000000')",
                        {engine::Value(id), engine::Value(std::string(nev))});
    }
    tx.Commit();
    ev->dm = std::make_unique<data::TDM1>();
    ev->dm->SetDatabase(&db);
    for (const data::TDM1::CegesTabla& c : ev->dm->CegesTablak())
        if (db.TableExists(data::CegTablaNev(c.alap, kCeg)))
            c.tabla->SetTableName(data::CegTablaNev(c.alap, kCeg));
    ev->dm->SetCegKod(kCeg);
    return ev;
}

Ev& Adat(int dolgozok) {
    static std::map<int, std::unique_ptr<Ev>> evek;
    auto& ev = evek[dolgozok];
    if (!ev)
        ev = Epit(dolgozok);
    return *ev;
}

void BM_M29Xml(benchmark::State& state) {
    Ev& ev = Adat(static_cast<int>(state.range(0)));
    const std::string fajl = (ev.dir / "13M29_001_E.xml").string();
    for (auto _ : state)
        if (annualtax::M29XmlIras(*ev.dm, kCeg, fajl, "E") != static_cast<int>(state.range(0)))
            state.SkipWithError("the file was not written whole");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(fajl));
}

void BM_M29Xml_Floor(benchmark::State& state) {
    Ev& ev = Adat(static_cast<int>(state.range(0)));
    const std::string fajl = (ev.dir / "13M29_001_E.xml").string();
    if (!annualtax::M29XmlIras(*ev.dm, kCeg, fajl, "E")) {
        state.SkipWithError("the file was not written");
        return;
    }
    std::ifstream be(fajl, std::ios::binary);
    const std::string bajtok((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
    sqlite3* db = ev.db->Handle();
    const auto tabla = [](const char* t) { return engine::QuoteTableName(data::CegTablaNev(t, kCeg)); };
    sqlite3_stmt *ceg = nullptr, *sorok = nullptr, *eltartottak = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM Cegek WHERE CG_KOD = '001'", -1, &ceg, nullptr);
    sqlite3_prepare_v2(db,
                       ("SELECT M29.*, Nyilat.*, Dolg.* FROM " + tabla("M29") + " AS M29 JOIN " +
                        tabla("Dolgozo") + " AS Dolg ON M29_DGTORZSSZAM = DG_TORZSSZAM JOIN " +
                        tabla("Nyilat") +
                        " AS Nyilat ON M29_DGTORZSSZAM = NY_DGTORZSSZAM WHERE M29_JELLEG = 'E'"
                        " ORDER BY M29_SORSZAM, M29_DGADOAZ")
                           .c_str(),
                       -1, &sorok, nullptr);
    sqlite3_prepare_v2(
        db, ("SELECT * FROM " + tabla("M292") + " WHERE M292_DGTORZSSZAM = ?1 ORDER BY rowid").c_str(), -1,
        &eltartottak, nullptr);
    const auto olvas = [](sqlite3_stmt* s) {
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(s, c));
    };
    int torzsszam = 0;
    for (int c = 0; c < sqlite3_column_count(sorok); ++c)
        if (std::string(sqlite3_column_name(sorok, c)) == "M29_DGTORZSSZAM")
            torzsszam = c;
    const std::string ideiglenes = fajl + ".floor.tmp", cel = fajl + ".floor";
    for (auto _ : state) {
        while (sqlite3_step(ceg) == SQLITE_ROW)
            olvas(ceg);
        sqlite3_reset(ceg);
        while (sqlite3_step(sorok) == SQLITE_ROW) {
            olvas(sorok);
            sqlite3_bind_value(eltartottak, 1, sqlite3_column_value(sorok, torzsszam));
            while (sqlite3_step(eltartottak) == SQLITE_ROW)
                olvas(eltartottak);
            sqlite3_reset(eltartottak);
        }
        sqlite3_reset(sorok);
        const int fd = ::open(ideiglenes.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, bajtok.data(), bajtok.size()) != static_cast<ssize_t>(bajtok.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(ideiglenes.c_str(), cel.c_str()) != 0)
            state.SkipWithError("the floor's file was not written");
    }
    sqlite3_finalize(ceg);
    sqlite3_finalize(sorok);
    sqlite3_finalize(eltartottak);
    state.counters["bytes"] = static_cast<double>(bajtok.size());
}

BENCHMARK(BM_M29Xml)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_M29Xml_Floor)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
