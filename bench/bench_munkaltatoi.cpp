// The employer part of the monthly return (1508A) totalled from a year of employee sheets: 1 000 and
// 4 000 employees, twelve months of kind "E", each header with one page on seven sheets (MAB04, MAB05,
// MAB06, MAB07, MAB09, MAB11, MAB12: 84 000 and 336 000 pages), measured for March and for December
// (which adds the whole year's training contribution).
//
// Run: build-bench/bench/bench_munkaltatoi
#include "MeretMappa.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "monthlydecl/MunkaltatoiOsszesites.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds one year database per employee count in a folder of its own and times
// monthlydecl::MunkaltatoiOsszesites over it for company kCeg and kind "E". EvMeret builds each
// size at first use and keeps it, so both months of a size share one set-up. EvLetrehoz fills the
// employees, then for every month and employee one MAB00 header and one page on each sheet of
// kLapCellak, all in a single transaction. Each Ev removes its folder when the program's static
// objects are destroyed.
constexpr const char* kCeg = "001";

// Owns the year's folder and its open database.
struct Ev {
    std::filesystem::path dir;
    std::unique_ptr<engine::Database> db;
    // The database is reset in the body because members are destroyed only after it, and removing
    // the folder must come after the file is closed.
    ~Ev() {
        db.reset();
        std::filesystem::remove_all(dir);
    }
};

std::string T(const std::string& alap) {
    return data::CegTablaNev(alap, kCeg);
}

// Gives '2' followed by i padded to ten digits, so i = 42 gives 20000000042: eleven characters,
// which fit in b with the terminator.
std::string Torzsszam(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "2%010d", i);
    return b;
}

// A 2015 date: (3, 28) gives 2015-03-28; headers and pages take the 1st and the 28th of their
// month as TOL and IG.
std::string Nap(int honap, int nap) {
    char b[16];
    std::snprintf(b, sizeof b, "2015-%02d-%02d", honap, nap);
    return b;
}

// The cells each page carries: a few of those the sum lines read on every sheet.
const std::map<std::string, std::vector<std::string>> kLapCellak = {
    {"MAB04", {"S401B"}},
    {"MAB05", {"S428E", "S442C", "S443C", "S446C"}},
    {"MAB06", {"S453A", "S460A", "S467C", "S478A"}},
    {"MAB07", {"S494B", "S498B", "S500A"}},
    {"MAB09", {"S555C", "S557C", "S559C", "S567C", "S579C", "L09_BERKIVJUT", "L09_SZAKKEPZESIALAP"}},
    {"MAB11", {"S643C", "S644C", "S653C"}},
    {"MAB12", {"S674A", "S679C"}},
};

std::unique_ptr<Ev> EvLetrehoz(int dolgozok) {
    auto ev = std::make_unique<Ev>();
    ev->dir = bench::MeretMappa("munkaltatoi", dolgozok);
    std::filesystem::remove_all(ev->dir);
    data::EnsureYearDatabase(ev->dir.string());
    ev->db = std::make_unique<engine::Database>(engine::DatabasePathInFolder(ev->dir.string()));
    engine::Database& db = *ev->db;
    db.Exec("INSERT INTO Cegek (CG_KOD, CG_NEV, CG_ADOSZAM) VALUES ('001', 'Mérő Kft.', '12345678213')");
    // Every sheet table gets its company-named copy, including those the loop below leaves empty.
    for (const char* t :
         {"Dolgozo", "MAB00", "MAB04", "MAB05", "MAB06", "MAB07", "MAB08", "MAB09", "MAB09a", "MAB10",
          "MAB11", "MAB12", "MAB13", "MABOSZ", "MABOSZ01", "MABOSZ01b", "MABOSZ02", "MABOSZ02b", "MABOSZ02c"})
        db.CopyTable(t, T(t));
    // One transaction around every insert; 4 000 employees make 48 000 headers and 336 000 pages,
    // which would otherwise each commit on their own.
    engine::Database::Transaction tx(db);
    {
        engine::Statement st(db, "INSERT INTO " + T("Dolgozo") +
                                     " (DG_TORZSSZAM, DG_NEV, DG_REHAB, DG_ALKMINADATSZ, DG_STARTNORMAL) "
                                     "VALUES (?, ?, ?, ?, ?)");
        for (int i = 0; i < dolgozok; ++i) {
            st.Bind(1, engine::Value(Torzsszam(i)));
            st.Bind(2, engine::Value("Dolgozó " + std::to_string(i)));
            // Every tenth employee is marked 'I', every seventh gets "25" rather than "20", every
            // fifth 'I'. So i = 35 gets no mark, "25" and 'I'.
            st.Bind(3, i % 10 == 0 ? engine::Value("I") : engine::Value());
            st.Bind(4, engine::Value(i % 7 == 0 ? "25" : "20"));
            st.Bind(5, engine::Value(i % 5 == 0 ? "I" : "N"));
            st.Exec();
            st.Reset();
        }
    }
    // JELLEG is fixed to 'E' in the SQL, so these six columns take five parameters, bound from k
    // in this order.
    const std::string kulcs = "TORZSSZAM, HONAP, JELLEG, TOL, IG, ADOSZAM";
    engine::Statement fej(db, "INSERT INTO " + T("MAB00") + " (" + kulcs + ") VALUES (?, ?, 'E', ?, ?, ?)");
    std::map<std::string, std::unique_ptr<engine::Statement>> lapok;
    for (const auto& [lap, cellak] : kLapCellak) {
        // Pages add LAPSORSZ 1 and one parameter per cell: MAB05 gives ?, ?, 'E', ?, ?, ?, 1, ?,
        // ?, ?, ?.
        std::string nevek = kulcs + ", LAPSORSZ", helyek = "?, ?, 'E', ?, ?, ?, 1";
        for (const std::string& c : cellak) {
            nevek += ", " + c;
            helyek += ", ?";
        }
        if (lap == "MAB12") {
            nevek += ", ADOKEDVJOGC";
            helyek += ", '07'";
        }
        lapok[lap] = std::make_unique<engine::Statement>(db, "INSERT INTO " + T(lap) + " (" + nevek +
                                                                 ") VALUES (" + helyek + ")");
    }
    for (int honap = 1; honap <= 12; ++honap)
        for (int i = 0; i < dolgozok; ++i) {
            // The tax number is '8' followed by 100000000 + i, so i = 7 gives 8100000007.
            const std::vector<engine::Value> k = {engine::Value(Torzsszam(i)), engine::Value(honap),
                                                  engine::Value(Nap(honap, 1)), engine::Value(Nap(honap, 28)),
                                                  engine::Value("8" + std::to_string(100000000 + i))};
            for (size_t j = 0; j < k.size(); ++j)
                fej.Bind(static_cast<int>(j + 1), k[j]);
            fej.Exec();
            fej.Reset();
            for (const auto& [lap, cellak] : kLapCellak) {
                engine::Statement& st = *lapok[lap];
                for (size_t j = 0; j < k.size(); ++j)
                    st.Bind(static_cast<int>(j + 1), k[j]);
                // Cells take 100 + their position, so MAB09's seven cells hold 100 to 106 on every
                // page and the totals grow only with employees and months.
                for (size_t c = 0; c < cellak.size(); ++c)
                    st.Bind(static_cast<int>(k.size() + c + 1), engine::Value(static_cast<int>(100 + c)));
                st.Exec();
                st.Reset();
            }
        }
    tx.Commit();
    return ev;
}

Ev& EvMeret(int dolgozok) {
    // Keyed by employee count; the map's destruction at exit runs each Ev's destructor and removes
    // the folders.
    static std::map<int, std::unique_ptr<Ev>> evek;
    auto& ev = evek[dolgozok];
    if (!ev)
        ev = EvLetrehoz(dolgozok);
    return *ev;
}

void BM_MunkaltatoiOsszesites(benchmark::State& state) {
    Ev& ev = EvMeret(static_cast<int>(state.range(0)));
    const int honap = static_cast<int>(state.range(1));
    for (auto _ : state) {
        const auto e = monthlydecl::MunkaltatoiOsszesites(*ev.db, {kCeg, honap, "E"});
        // Any result other than Kesz marks the benchmark failed, so no timing of an unfinished
        // total is reported as valid.
        if (e != monthlydecl::MunkaltatoiOsszesitesEredmeny::Kesz)
            state.SkipWithError("az összesítés nem készült el");
    }
    state.SetLabel(std::to_string(state.range(0)) + " dolgozó, " + std::to_string(honap) + ". hónap");
}
BENCHMARK(BM_MunkaltatoiOsszesites)
    ->Args({1000, 3})
    ->Args({1000, 12})
    ->Args({4000, 3})
    ->Args({4000, 12})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
