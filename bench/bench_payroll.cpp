// A whole workplace's December: 1 000 and 4 000 employees (monthly and hourly wages, children,
// recurring payments, benefits and deductions, leave and sick leave in the earlier months), January
// to November stored; the calculation and storing of December for the whole workplace
// (payroll::MunkahelySzamfejtes) against raw SQLite prepared statements that only write the same
// December rows, one transaction per employee, on the same database in the same run. The second
// argument says what the payroll table keeps for the lists' range defaults: nothing (0, as before
// they were read from anything but the rows), the record of its payments (1, as the program makes
// the table: data/HatarKivonat.h), or the nine indexes they were read from before that record (2).
// The program's store alone (BM_December_Tarolas) stores the same lists calculated in the set-up.
//
// Run: build-bench/bench/bench_payroll (set-up: the eleven earlier months are calculated through the
// same pipeline first, about a minute for each 1 000 employees; --benchmark_filter=/1000/ or /4000/
// picks a size).
#include "BerCeg.h"
#include "Memoria.h"
#include "MeretMappa.h"
#include "NyersKotes.h"
#include "data/HatarKivonat.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "payroll/CegAdatok.h"
#include "payroll/MunkahelySzamfejtes.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/Szamf.h"
#include "payroll/SzamfejtesNyitas.h"
#include "payroll/TetelTarolas.h"
#include "payroll/Tetelfelvitel.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kCeg = "001";
constexpr const char* kMunkahely = "1";

using bench::Torzsszam;

engine::Date Kifizetes(int honap) {
    return honap == 12 ? engine::Date::FromYmd(2016, 1, 8) : engine::Date::FromYmd(2015, honap + 1, 10);
}

void CegLetrehozas(engine::Database& db, int dolgozok) {
    bench::BerCegLetrehozas(db, kCeg, kMunkahely, dolgozok);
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
    int dolgozok = 0;
    std::string dir;
    std::unique_ptr<engine::Database> db;
    std::unique_ptr<payroll::CegAdatok> ceg;
    // December's rows as the calculation stored them, by employee: what the raw writer writes.
    std::vector<std::vector<std::vector<engine::Value>>> december;
    // The same as each employee's item list: what the program's store alone stores.
    std::vector<payroll::TetelLista> listak;
};

// December's rows gone, and their payments and month from the record when the table keeps one: the
// month is stored afresh.
void DecemberTorlese(engine::Database& db) {
    const std::string sf = data::CegTablaNev("Szamfejt", kCeg);
    db.Exec("DELETE FROM " + engine::QuoteTableName(sf) + " WHERE SF_HONAP = ?", {engine::Value(12)});
    if (data::VanKivonat(db, sf))
        for (const std::string& t : {data::KivonatNev(sf), data::ElavultNev(sf), data::HonapokNev(sf)})
            db.Exec("DELETE FROM " + engine::QuoteTableName(t) + " WHERE SF_HONAP = ?", {engine::Value(12)});
}

// The company of each size, made on first use and removed with its folder at the end of the run
// (main).
std::map<int, std::unique_ptr<Adatok>>& Peldanyok() {
    static std::map<int, std::unique_ptr<Adatok>> a;
    return a;
}

Adatok& Ceg(int dolgozok) {
    std::unique_ptr<Adatok>& a = Peldanyok()[dolgozok];
    if (!a) {
        a = std::make_unique<Adatok>();
        Adatok* d = a.get();
        d->dolgozok = dolgozok;
        d->dir = bench::MeretMappa("payroll", dolgozok).string();
        std::filesystem::remove_all(d->dir);
        data::EnsureYearDatabase(d->dir);
        d->db = std::make_unique<engine::Database>(engine::DatabasePathInFolder(d->dir));
        CegLetrehozas(*d->db, dolgozok);
        d->ceg = std::make_unique<payroll::CegAdatok>(payroll::CegAdatok::Betolt(*d->db, kCeg));

        // January to November, calculated and stored as the clerk would, with absences entered by hand.
        // Only the set-up goes without the durable commit.
        d->db->Exec("PRAGMA synchronous = OFF");
        const std::string sf = d->ceg->Tabla("Szamfejt");
        for (int honap = 1; honap <= 11; ++honap) {
            engine::Database::Transaction tx(*d->db);
            for (int i = 0; i < dolgozok; ++i) {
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
        for (const auto& dolgozo : d->december) {
            payroll::TetelLista& l = d->listak.emplace_back();
            for (const auto& sor : dolgozo)
                l.Hozzaad(payroll::SorTetel(sor));
        }
        DecemberTorlese(*d->db);
    }
    return *a;
}

// The indexes the lists' range defaults were read from before the record of payments, as the payroll
// table's definition declared them.
const std::vector<engine::IndexDef>& KorabbiIndexek() {
    return data::KorabbiHatarIndexDefek();
}

// What the payroll table keeps for the range defaults, by the second argument (0: nothing, 1: the
// record of payments, 2: the nine former indexes), made or dropped outside the timing.
void HatarAllapot(benchmark::State& state, engine::Database& db) {
    const std::string sf = data::CegTablaNev("Szamfejt", kCeg);
    engine::TableDef def = data::CegTablaDefinicio("Szamfejt", kCeg);
    def.indexes = KorabbiIndexek();
    for (const engine::IndexDef& i : def.indexes)
        db.Exec("DROP INDEX IF EXISTS " + engine::QuoteIdentifier(engine::Database::IndexName(def.name, i)));
    const int mod = static_cast<int>(state.range(1));
    if (mod != 1)
        data::KivonatTorlese(db, sf);
    else if (!data::KivonatRendben(db, sf))
        data::KivonatEpites(db, sf);
    if (mod == 2)
        db.CreateMissingIndexes(def);
}

void Szamlalok(benchmark::State& state, const Adatok& a, std::size_t sorok) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * a.dolgozok);
    state.counters["per_employee"] = benchmark::Counter(
        a.dolgozok, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["rows"] = static_cast<double>(sorok);
}

void BM_December_Pelonar(benchmark::State& state) {
    Adatok& a = Ceg(static_cast<int>(state.range(0)));
    HatarAllapot(state, *a.db);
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
        if (rogzitve != static_cast<std::size_t>(a.dolgozok))
            state.SkipWithError("not every employee was stored");
        state.ResumeTiming();
    }
    std::size_t sorok = 0;
    for (const auto& d : a.december)
        sorok += d.size();
    Szamlalok(state, a, sorok);
    state.counters["peak_MB"] = static_cast<double>(csucs) / 1024.0;
    state.counters["process_peak_MB"] = static_cast<double>(folyamat) / 1024.0;
}

// The program's store alone: each employee's December list, calculated in the set-up, stored as the
// workplace run and the payroll window store it (payroll::SzamfejtesRogzitese: the stored payment read
// and compared, its rows replaced and the record's row of the payment made again, in a transaction of
// its own with the durable commit), against the raw writer's same rows.
void BM_December_Tarolas(benchmark::State& state) {
    Adatok& a = Ceg(static_cast<int>(state.range(0)));
    HatarAllapot(state, *a.db);
    for (auto _ : state) {
        state.PauseTiming();
        DecemberTorlese(*a.db);
        state.ResumeTiming();
        for (const payroll::TetelLista& l : a.listak)
            payroll::SzamfejtesRogzitese(*a.ceg, {l[0].SF_DGTORZSSZAM, 12, Kifizetes(12)}, l, {});
    }
    std::size_t sorok = 0;
    for (const auto& d : a.december)
        sorok += d.size();
    Szamlalok(state, a, sorok);
}

void BM_December_RawSqlite(benchmark::State& state) {
    Adatok& a = Ceg(static_cast<int>(state.range(0)));
    HatarAllapot(state, *a.db);
    const bool kivonat = state.range(1) == 1;
    const std::string nev = a.ceg->Tabla("Szamfejt");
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
            // With the record, the transaction is the engine's: the record's upkeep (the program's
            // own code) nests its transactions in it, as in the store. Without, SQLite's own.
            std::optional<engine::Database::Transaction> tx;
            if (kivonat)
                tx.emplace(*a.db);
            else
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
            // The record's row of the payment, by the program's own statements.
            if (kivonat)
                data::KifizetesKivonata(*a.db, nev, dolgozo.front()[kulcs[0]], dolgozo.front()[kulcs[1]],
                                        dolgozo.front()[kulcs[2]]);
            if (tx)
                tx->Commit();
            else
                sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_finalize(torol);
    sqlite3_finalize(beir);
    Szamlalok(state, a, sorok);
}

} // namespace

// Arguments: the employees, and what the payroll table keeps for the range defaults (HatarAllapot):
// the program with nothing (the store as before the defaults were read from anything but the rows),
// with the record (now) and with the former indexes; the program's store alone with nothing and with
// the record; the raw writer with nothing (the floor) and with the record's row of each payment.
BENCHMARK(BM_December_Pelonar)
    ->ArgsProduct({{1000, 4000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_December_Tarolas)
    ->ArgsProduct({{1000, 4000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_December_RawSqlite)
    ->ArgsProduct({{1000, 4000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& [n, a] : Peldanyok()) {
        const std::string dir = a->dir;
        a.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return 0;
}
