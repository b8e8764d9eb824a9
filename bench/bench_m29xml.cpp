// The employer's annual assessment (M29) of 1 000 and of 4 000 employees, each with the assessment
// row and the declaration row (the employee asks the employer for the assessment) and, for one in six,
// two dependants with their dates of birth:
// - the file (13M29, annualtax::M29XmlIras), beside its floor in the same run: raw SQLite reading the
//   same rows (the assessment joined to the register and the declarations; where each employee's
//   dependants are in one pass, then each employee's rows by their row ids) and the file's very bytes
//   written as the program writes a file (a temporary file, synced, renamed over the name);
// - the printed assessment ("Adó/M29 lista", offscreen): the main sheet ("M29", three pages an
//   assessment) and the dependants' annex ("M29-02"), each run from the window until its preview has
//   every page.
//
// Run: taskset -c 2-7 build-bench/bench/bench_m29xml (set-up: a few seconds a size).
#include "AblakosFo.h"
#include "BerCeg.h"
#include "CegValtas.h"
#include "Elonezet.h"
#include "MeretMappa.h"

#include "annualtax/M29Xml.h"
#include "annualtax/windows/List_M29.h"
#include "common/Dialogs.h"
#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/Names.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr const char* kCeg = "001";

struct Ev {
    std::filesystem::path dir;
    std::unique_ptr<engine::Database> db;
};

// The one data module of the run (the windows use it), switched between the two years.
data::TDM1& Dm() {
    static data::TDM1 dm;
    return dm;
}

std::unique_ptr<Ev> Epit(int dolgozok) {
    auto ev = std::make_unique<Ev>();
    ev->dir = bench::MeretMappa("m29", dolgozok);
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
        const std::string id = bench::Torzsszam(i), adoaz = bench::Adoazonosito(i);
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
        db.Exec("INSERT INTO " + tabla("Nyilat") + " (NY_DGTORZSSZAM, NY_ONADOZO) VALUES (?, 'N')",
                {engine::Value(id)});
        if (i % 6 == 0)
            for (const char* nev : {"Anna", "Béla"})
                db.Exec("INSERT INTO " + tabla("M292") +
                            " (M292_DGTORZSSZAM, M292_ELTARTOTT, M292_VEZETEK, M292_KERESZT, M292_ADOAZON,"
                            " M292_SZULDAT) VALUES (?, '1', 'Dolgozó', ?, '8200000001', '2010-05-01')",
                        {engine::Value(id), engine::Value(std::string(nev))});
    }
    tx.Commit();
    return ev;
}

// The year of that many employees made the data module's, as after the company switch.
Ev& Adat(int dolgozok) {
    static std::map<int, std::unique_ptr<Ev>> evek;
    static int aktualis = -1;
    auto& ev = evek[dolgozok];
    if (!ev)
        ev = Epit(dolgozok);
    if (aktualis != dolgozok) {
        bench::CegreAllas(Dm(), *ev->db, kCeg);
        aktualis = dolgozok;
    }
    return *ev;
}

void BM_M29Xml(benchmark::State& state) {
    Ev& ev = Adat(static_cast<int>(state.range(0)));
    const std::string fajl = (ev.dir / "13M29_001_E.xml").string();
    for (auto _ : state)
        if (annualtax::M29XmlIras(Dm(), kCeg, fajl, "E") != static_cast<int>(state.range(0)))
            state.SkipWithError("the file was not written whole");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(fajl));
}

void BM_M29Xml_Floor(benchmark::State& state) {
    Ev& ev = Adat(static_cast<int>(state.range(0)));
    const std::string fajl = (ev.dir / "13M29_001_E.xml").string();
    if (!annualtax::M29XmlIras(Dm(), kCeg, fajl, "E")) {
        state.SkipWithError("the file was not written");
        return;
    }
    std::ifstream be(fajl, std::ios::binary);
    const std::string bajtok((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
    sqlite3* db = ev.db->Handle();
    const auto tabla = [](const char* t) { return engine::QuoteTableName(data::CegTablaNev(t, kCeg)); };
    sqlite3_stmt *ceg = nullptr, *sorok = nullptr, *helyek = nullptr, *eltartott = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM Cegek WHERE CG_KOD = '001'", -1, &ceg, nullptr);
    sqlite3_prepare_v2(db,
                       ("SELECT M29.*, Nyilat.*, Dolg.* FROM " + tabla("M29") + " AS M29 JOIN " +
                        tabla("Dolgozo") + " AS Dolg ON M29_DGTORZSSZAM = DG_TORZSSZAM JOIN " +
                        tabla("Nyilat") +
                        " AS Nyilat ON M29_DGTORZSSZAM = NY_DGTORZSSZAM WHERE M29_JELLEG = 'E'"
                        " ORDER BY M29_SORSZAM, M29_DGADOAZ")
                           .c_str(),
                       -1, &sorok, nullptr);
    // M292 has no index on the employee: where each employee's dependants are is read in one pass,
    // then each dependant by its row id, in the order entered.
    sqlite3_prepare_v2(db,
                       ("SELECT M292_DGTORZSSZAM, rowid FROM " + tabla("M292") +
                        " WHERE M292_DGTORZSSZAM IS NOT NULL ORDER BY M292_DGTORZSSZAM, rowid")
                           .c_str(),
                       -1, &helyek, nullptr);
    sqlite3_prepare_v2(db, ("SELECT * FROM " + tabla("M292") + " WHERE rowid = ?1").c_str(), -1, &eltartott,
                       nullptr);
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
        std::unordered_map<std::string, std::vector<sqlite3_int64>> hol;
        while (sqlite3_step(helyek) == SQLITE_ROW)
            hol[reinterpret_cast<const char*>(sqlite3_column_text(helyek, 0))].push_back(
                sqlite3_column_int64(helyek, 1));
        sqlite3_reset(helyek);
        while (sqlite3_step(sorok) == SQLITE_ROW) {
            olvas(sorok);
            const auto* t = sqlite3_column_text(sorok, torzsszam);
            const auto e = hol.find(t ? reinterpret_cast<const char*>(t) : "");
            if (e == hol.end())
                continue;
            for (const sqlite3_int64 r : e->second) {
                sqlite3_bind_int64(eltartott, 1, r);
                while (sqlite3_step(eltartott) == SQLITE_ROW)
                    olvas(eltartott);
                sqlite3_reset(eltartott);
            }
        }
        sqlite3_reset(sorok);
        const int fd = ::open(ideiglenes.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, bajtok.data(), bajtok.size()) != static_cast<ssize_t>(bajtok.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(ideiglenes.c_str(), cel.c_str()) != 0)
            state.SkipWithError("the floor's file was not written");
    }
    sqlite3_finalize(ceg);
    sqlite3_finalize(sorok);
    sqlite3_finalize(helyek);
    sqlite3_finalize(eltartott);
    state.counters["bytes"] = static_cast<double>(bajtok.size());
}

// The printed assessment of a button's tag (290 the main sheet, 293 the dependants' annex) over every
// employee, run from the window as the clerk runs it, until the preview has every page.
void M29Lista(benchmark::State& state, int tag, int lapok) {
    const int dolgozok = static_cast<int>(state.range(0));
    Adat(dolgozok);
    int kesz = 0;
    bench::ElonezetVegig(
        [&](TNyomtatasForm& w) { kesz = w.Report() ? w.Report()->Printer()->PageCount() : 0; });
    annualtax::TList_M29Form w;
    w.show();
    QCoreApplication::processEvents();
    w.MaskEdit1->SetValue("1");
    w.MaskEdit2->SetValue("1");
    w.MaskEdit5->SetValue(bench::Torzsszam(0));
    w.MaskEdit6->SetValue(bench::Torzsszam(dolgozok - 1));
    for (auto _ : state) {
        kesz = 0;
        w.Futtat(tag);
    }
    ui::SetModalScript({});
    if (kesz != lapok)
        state.SkipWithError(
            ("the preview has " + std::to_string(kesz) + " pages, not " + std::to_string(lapok)).c_str());
    state.counters["pages"] = kesz;
}

void BM_M29Lista(benchmark::State& state) {
    M29Lista(state, 290, 3 * static_cast<int>(state.range(0)));
}

// One page an employee with dependants (one in six).
void BM_M29Lista02(benchmark::State& state) {
    M29Lista(state, 293, (static_cast<int>(state.range(0)) + 5) / 6);
}

void Meretek(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
}

} // namespace

BENCHMARK(BM_M29Xml)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_M29Xml_Floor)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_M29Lista)->Apply(Meretek);
BENCHMARK(BM_M29Lista02)->Apply(Meretek);

int main(int argc, char** argv) {
    bench::AblakosFuttatas(argc, argv);
    bench::MeretMappakTorlese("m29");
    return 0;
}
