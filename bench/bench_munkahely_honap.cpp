// A month's workplace run with paid holidays in it, of monthly-paid and of hourly-paid workers: two
// companies of one year database, each a workplace of 100 employees made as bench_payroll's
// (bench/BerCeg.h) but all of one pay form, January to April stored through the workplace run in the
// set-up. Measured: May (1 and 25 May are paid holidays on workdays) of the whole workplace through
// payroll::MunkahelySzamfejtes, the code the payroll window's workplace mode runs for each employee
// (open, calculate, store); May is deleted before each repetition. The paid holiday item of either
// pay form ("102", "102F") and an hourly wage's absence pay read the six months' absence pay
// correction (TavolletiDij.h) from the stored months.
//
// Run: build-bench/bench/bench_munkahely_honap. For the count of instructions the run is
// bench::MunkahelyHonapFutasa (docs/PERFORMANCE.md).
#include "BerCeg.h"
#include "BerEv.h"
#include "data/TableDefs.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "payroll/CegAdatok.h"
#include "payroll/MunkahelySzamfejtes.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace bench {

// The measured run, a function of its own so that a profiler can count it alone.
[[gnu::noinline]] std::size_t MunkahelyHonapFutasa(const payroll::CegAdatok& ceg, int honap,
                                                   engine::Date kifiz, const std::string& munkahely) {
    return payroll::MunkahelySzamfejtes(ceg, {2015, honap, kifiz}, munkahely).dolgozok.size();
}

} // namespace bench

namespace {

constexpr const char* kMunkahely = "1";
constexpr int kMajus = 5;

engine::Date Kifizetes(int honap) {
    return engine::Date::FromYmd(2015, honap + 1, 10);
}

// The company of pay form `forma` ("1" monthly, "2" hourly).
std::string CegKod(int forma) {
    return forma == 1 ? "001" : "002";
}

struct Ev {
    std::unique_ptr<bench::BerEv> ev; // the year's folder and database, removed with it
    std::map<int, std::unique_ptr<payroll::CegAdatok>> cegek; // by pay form
};

constexpr int kDolgozok = 100;

// Made at the first benchmark that asks for it, dropped (and its folder removed) by main.
std::unique_ptr<Ev> g_adatok;

Ev& Adatok() {
    if (!g_adatok) {
        auto d = std::make_unique<Ev>();
        d->ev = bench::UresEvLetrehozas("munkahely-honap", kDolgozok);
        engine::Database& db = *d->ev->db;
        for (int forma : {1, 2}) {
            const std::string kod = CegKod(forma);
            bench::BerCegLetrehozas(db, kod, kMunkahely, kDolgozok);
            // Every employee of the company of the one pay form: the wages of BerCeg.h's.
            const std::string dolgozo = engine::QuoteTableName(data::CegTablaNev("Dolgozo", kod));
            if (forma == 1)
                db.Exec("UPDATE " + dolgozo +
                        " SET DG_BERFORM = '1', DG_ALAPBER = 105000 + "
                        "(CAST(substr(DG_TORZSSZAM, 2) AS INTEGER) % 40) * 12500");
            else
                db.Exec(
                    "UPDATE " + dolgozo +
                    " SET DG_BERFORM = '2', DG_ALAPBER = 1000 + CAST(substr(DG_TORZSSZAM, 2) AS INTEGER)");
            auto ceg = std::make_unique<payroll::CegAdatok>(payroll::CegAdatok::Betolt(db, kod));
            for (int honap = 1; honap < kMajus; ++honap)
                payroll::MunkahelySzamfejtes(*ceg, {2015, honap, Kifizetes(honap)}, kMunkahely);
            d->cegek[forma] = std::move(ceg);
        }
        g_adatok = std::move(d);
    }
    return *g_adatok;
}

void MajusTorlese(Ev& e, int forma) {
    e.ev->db->Exec("DELETE FROM " + engine::QuoteTableName(data::CegTablaNev("Szamfejt", CegKod(forma))) +
                       " WHERE SF_HONAP = ?",
                   {engine::Value(kMajus)});
}

std::size_t Tarolt(Ev& e, int forma) {
    engine::Statement st(*e.ev->db, "SELECT COUNT(DISTINCT SF_DGTORZSSZAM) FROM " +
                                        engine::QuoteTableName(data::CegTablaNev("Szamfejt", CegKod(forma))) +
                                        " WHERE SF_HONAP = ?");
    st.Bind(1, engine::Value(kMajus));
    st.Step();
    return static_cast<std::size_t>(st.ColumnInt(0));
}

// Arguments: the employees (one size), the pay form (1 monthly, 2 hourly).
void BM_MunkahelyHonap(benchmark::State& state) {
    const int forma = static_cast<int>(state.range(1));
    Ev& e = Adatok();
    for (auto _ : state) {
        state.PauseTiming();
        MajusTorlese(e, forma);
        state.ResumeTiming();
        const std::size_t n =
            bench::MunkahelyHonapFutasa(*e.cegek.at(forma), kMajus, Kifizetes(kMajus), kMunkahely);
        state.PauseTiming();
        if (n != static_cast<std::size_t>(kDolgozok) ||
            Tarolt(e, forma) != static_cast<std::size_t>(kDolgozok))
            state.SkipWithError("not every employee was stored");
        state.ResumeTiming();
    }
    state.counters["employees"] = kDolgozok;
    state.counters["per_employee"] = benchmark::Counter(
        kDolgozok, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_MunkahelyHonap)
    ->Args({kDolgozok, 1})
    ->Args({kDolgozok, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_adatok.reset();
    return 0;
}
