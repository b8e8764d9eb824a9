// A whole workplace's December: 1 000 employees (monthly and hourly wages, children, recurring
// payments, benefits and deductions, leave and sick leave in the earlier months), January to
// November stored; the calculation and storing of December for the whole workplace
// (payroll::MunkahelySzamfejtes) against raw SQLite prepared statements that only write the same
// December rows, one transaction per employee, on the same database in the same run; each with the
// payroll table's indexes of the lists' range defaults and without them (the raw writer also with
// the pay item's index alone and with all but it).
//
// Run: build-bench/bench/bench_payroll (a minute of set-up: the eleven earlier months are calculated
// through the same pipeline first).
#include "BerCeg.h"
#include "Memoria.h"
#include "NyersKotes.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "payroll/CegAdatok.h"
#include "payroll/MunkahelySzamfejtes.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/Szamf.h"
#include "payroll/TetelTarolas.h"
#include "payroll/Tetelfelvitel.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kDolgozok = 1000;
constexpr const char* kCeg = "001";
constexpr const char* kMunkahely = "1";

using bench::Torzsszam;

engine::Date Kifizetes(int honap) {
    return honap == 12 ? engine::Date::FromYmd(2016, 1, 8) : engine::Date::FromYmd(2015, honap + 1, 10);
}

void CegLetrehozas(engine::Database& db) {
    bench::BerCegLetrehozas(db, kCeg, kMunkahely, kDolgozok);
}

// An absence the clerk enters after the calculation: days of leave or sick leave, paid by the code's
// formula, then the partial recalculation.
void Tavollet(payroll::Kornyezet& k, payroll::TetelLista& l, const char* kod, int napok) {
    payroll::Tetel t = payroll::UjTetel(k, kod);
    t.SF_NAP = napok;
    t.SF_ORA = 8.0 * napok;
    const double osszeg = payroll::OsszegSzamitas(k, l, t);
    t.SF_OSSZEG = osszeg;
    t.SF_ADOALAP = t.SF_JARALAP = payroll::UresHaNulla(osszeg);
    l.Hozzaad(std::move(t));
    payroll::UjraSzamol(k, l, kod);
}

struct Adatok {
    std::string dir;
    std::unique_ptr<engine::Database> db;
    std::unique_ptr<payroll::CegAdatok> ceg;
    // December's rows as the calculation stored them, by employee: what the raw writer writes.
    std::vector<std::vector<std::vector<engine::Value>>> december;
};

void DecemberTorlese(engine::Database& db) {
    db.Exec("DELETE FROM " + engine::QuoteTableName(data::CegTablaNev("Szamfejt", kCeg)) +
                " WHERE SF_HONAP = ?",
            {engine::Value(12)});
}

// The company, made on first use and removed with its folder at the end of the run (main).
std::unique_ptr<Adatok>& Peldany() {
    static std::unique_ptr<Adatok> a;
    return a;
}

Adatok& Ceg() {
    std::unique_ptr<Adatok>& a = Peldany();
    if (!a) {
        a = std::make_unique<Adatok>();
        Adatok* d = a.get();
        std::string tmpl = (std::filesystem::temp_directory_path() / "pelonar-bench-payroll-XXXXXX").string();
        d->dir = ::mkdtemp(tmpl.data());
        data::EnsureYearDatabase(d->dir);
        d->db = std::make_unique<engine::Database>(engine::DatabasePathInFolder(d->dir));
        CegLetrehozas(*d->db);
        d->ceg = std::make_unique<payroll::CegAdatok>(payroll::CegAdatok::Betolt(*d->db, kCeg));

        // January to November, calculated and stored as the clerk would, with absences entered by hand.
        // Only the set-up goes without the durable commit.
        d->db->Exec("PRAGMA synchronous = OFF");
        const std::string sf = d->ceg->Tabla("Szamfejt");
        for (int honap = 1; honap <= 11; ++honap) {
            engine::Database::Transaction tx(*d->db);
            for (int i = 0; i < kDolgozok; ++i) {
                payroll::Kornyezet k =
                    payroll::Kornyezet::Betolt(*d->ceg, {2015, honap, Kifizetes(honap)}, Torzsszam(i));
                payroll::TetelLista l;
                payroll::Szamf(k, l);
                if (i % 10 == 3 && honap % 2 == 1)
                    Tavollet(k, l, "111", 2);
                if (i % 25 == 7 && honap % 3 == 0)
                    Tavollet(k, l, "103", 3);
                payroll::TetelekRogzitese(*d->db, sf, {Torzsszam(i), honap, Kifizetes(honap)}, l, {});
            }
            tx.Commit();
        }
        d->db->Exec("PRAGMA synchronous = FULL");

        // December once, to learn the rows the raw writer writes.
        payroll::MunkahelySzamfejtes(*d->ceg, {2015, 12, Kifizetes(12)}, kMunkahely);
        const auto& mezok = data::TablaDefinicio("Szamfejt").fields;
        engine::Statement st(*d->db, "SELECT * FROM " + engine::QuoteTableName(sf) +
                                         " WHERE SF_HONAP = 12 ORDER BY SF_DGTORZSSZAM, SF_SORSZAM");
        std::string elozo;
        while (st.Step()) {
            std::vector<engine::Value> sor;
            for (int c = 0; c < st.ColumnCount(); ++c)
                sor.push_back(st.Column(c, mezok[static_cast<size_t>(c)].type));
            const std::string id = st.Column(0).AsString(); // SELECT * leads with SF_DGTORZSSZAM
            if (id != elozo) {
                d->december.emplace_back();
                elozo = id;
            }
            d->december.back().push_back(std::move(sor));
        }
        DecemberTorlese(*d->db);
    }
    return *a;
}

// The payroll table with the indexes of the lists' range defaults chosen by the argument, a bit for
// each index in the order the table declares them (0: none, as before they were defined; 511: all
// nine, as the program makes the table), made or dropped outside the timing.
void HatarIndexek(benchmark::State& state, engine::Database& db) {
    engine::TableDef def = data::CegTablaDefinicio("Szamfejt", kCeg);
    for (const engine::IndexDef& i : def.indexes)
        db.Exec("DROP INDEX IF EXISTS " + engine::QuoteIdentifier(engine::Database::IndexName(def.name, i)));
    std::vector<engine::IndexDef> valasztott;
    for (size_t k = 0; k < def.indexes.size(); ++k)
        if (state.range(0) & (int64_t{1} << k))
            valasztott.push_back(def.indexes[k]);
    def.indexes = std::move(valasztott);
    db.CreateMissingIndexes(def);
}

void Szamlalok(benchmark::State& state, std::size_t sorok) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kDolgozok);
    state.counters["per_employee"] = benchmark::Counter(
        kDolgozok, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["rows"] = static_cast<double>(sorok);
}

void BM_December_Pelonar(benchmark::State& state) {
    Adatok& a = Ceg();
    HatarIndexek(state, *a.db);
    std::size_t rogzitve = 0;
    long csucs = 0, folyamat = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DecemberTorlese(*a.db);
        // The set-up's data stay resident; the figure is what the run adds to them.
        const long elotte = benchmem::ResetPeak();
        state.ResumeTiming();
        const payroll::MunkahelyEredmeny m =
            payroll::MunkahelySzamfejtes(*a.ceg, {2015, 12, Kifizetes(12)}, kMunkahely);
        state.PauseTiming();
        folyamat = benchmem::PeakKb();
        csucs = folyamat - elotte;
        rogzitve = 0;
        for (const payroll::DolgozoSzamfejtes& d : m.dolgozok)
            rogzitve += d.eredmeny == payroll::DolgozoSzamfejtes::Eredmeny::Rogzitve;
        if (rogzitve != kDolgozok)
            state.SkipWithError("not every employee was stored");
        state.ResumeTiming();
    }
    std::size_t sorok = 0;
    for (const auto& d : a.december)
        sorok += d.size();
    Szamlalok(state, sorok);
    state.counters["peak_MB"] = static_cast<double>(csucs) / 1024.0;
    state.counters["process_peak_MB"] = static_cast<double>(folyamat) / 1024.0;
}

void BM_December_RawSqlite(benchmark::State& state) {
    Adatok& a = Ceg();
    HatarIndexek(state, *a.db);
    const std::string sf = engine::QuoteTableName(a.ceg->Tabla("Szamfejt"));
    const std::size_t n = a.december.front().front().size();
    std::string helyek;
    for (std::size_t i = 0; i < n; ++i)
        helyek += i ? ",?" : "?";
    // The positions of the payment's key fields in a row.
    std::size_t kulcs[3] = {};
    const auto& mezok = data::TablaDefinicio("Szamfejt").fields;
    for (std::size_t i = 0; i < mezok.size(); ++i) {
        if (mezok[i].name == "SF_DGTORZSSZAM")
            kulcs[0] = i;
        else if (mezok[i].name == "SF_HONAP")
            kulcs[1] = i;
        else if (mezok[i].name == "SF_KIFIZDAT")
            kulcs[2] = i;
    }
    sqlite3* h = a.db->Handle();
    sqlite3_stmt* torol = nullptr;
    sqlite3_stmt* beir = nullptr;
    sqlite3_prepare_v2(
        h,
        ("DELETE FROM " + sf + " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 AND SF_KIFIZDAT = ?3").c_str(),
        -1, &torol, nullptr);
    sqlite3_prepare_v2(h, ("INSERT INTO " + sf + " VALUES (" + helyek + ")").c_str(), -1, &beir, nullptr);
    std::size_t sorok = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DecemberTorlese(*a.db);
        state.ResumeTiming();
        sorok = 0;
        for (const auto& dolgozo : a.december) {
            sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (int i = 0; i < 3; ++i)
                NyersKotes(torol, i + 1, dolgozo.front()[kulcs[static_cast<std::size_t>(i)]]);
            sqlite3_step(torol);
            sqlite3_reset(torol);
            for (const auto& sor : dolgozo) {
                for (std::size_t i = 0; i < n; ++i)
                    NyersKotes(beir, static_cast<int>(i + 1), sor[i]);
                if (sqlite3_step(beir) != SQLITE_DONE)
                    state.SkipWithError(sqlite3_errmsg(h));
                sqlite3_reset(beir);
                ++sorok;
            }
            sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_finalize(torol);
    sqlite3_finalize(beir);
    Szamlalok(state, sorok);
}

} // namespace

// Argument: which of the payroll's range indexes the table has (see HatarIndexek): none, all, and
// for the raw writer the pay item's alone and all but it, the one index a payment's rows spread over.
BENCHMARK(BM_December_Pelonar)
    ->Arg(0)
    ->Arg(511)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7);
BENCHMARK(BM_December_RawSqlite)
    ->Arg(0)
    ->Arg(511)
    ->Arg(32)
    ->Arg(511 - 32)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (std::unique_ptr<Adatok>& a = Peldany()) {
        const std::string dir = a->dir;
        a.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return 0;
}
