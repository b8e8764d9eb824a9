// The payroll window's workplace mode against the calculation's own workplace driver
// (payroll::MunkahelySzamfejtes), at two sizes four times apart (250 and 1 000 employees of one
// workplace, two companies of one year database), in the same run: February calculated and stored
// employee by employee, January stored before. The window is driven as a clerk drives it: the month,
// the payment date, the workplace and Enter, then "Rögzítés" for every employee to "Nincs több
// dolgozó!" (offscreen, message boxes answered at once).
//
// Run: build-bench/bench/bench_payroll_window
#include "AblakosFo.h"
#include "BerCeg.h"
#include "BerEv.h"
#include "CegValtas.h"
#include "common/Dialogs.h"
#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "payroll/CegAdatok.h"
#include "payroll/MunkahelySzamfejtes.h"
#include "payroll/windows/Szamfejt.h"
#include "ui/DateEdit.h"
#include "ui/MaskEdit.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

constexpr const char* kMunkahely = "1";
const engine::Date kJanuar = engine::Date::FromYmd(2015, 2, 10);
const engine::Date kFebruar = engine::Date::FromYmd(2015, 3, 10);

std::string CegKod(int dolgozok) {
    return dolgozok == 250 ? "001" : "002";
}

struct Ev {
    std::unique_ptr<bench::BerEv> ev;                         // the year's folder, database and data module
    std::map<int, std::unique_ptr<payroll::CegAdatok>> cegek; // by size
};

// Made at the first benchmark that asks for it, dropped (and its folder removed) by main.
std::unique_ptr<Ev> g_adatok;

Ev& Adatok() {
    if (!g_adatok) {
        auto d = std::make_unique<Ev>();
        d->ev = bench::UresEvLetrehozas("payroll-window", 1000);
        engine::Database& db = *d->ev->db;
        d->ev->dm = std::make_unique<data::TDM1>();
        d->ev->dm->SetDatabase(&db);
        for (int n : {250, 1000}) {
            bench::BerCegLetrehozas(db, CegKod(n), kMunkahely, n);
            auto ceg = std::make_unique<payroll::CegAdatok>(payroll::CegAdatok::Betolt(db, CegKod(n)));
            payroll::MunkahelySzamfejtes(*ceg, {2015, 1, kJanuar}, kMunkahely);
            d->cegek[n] = std::move(ceg);
        }
        g_adatok = std::move(d);
    }
    return *g_adatok;
}

void CegValtas(Ev& e, int dolgozok) {
    bench::CegreAllas(*e.ev->dm, *e.ev->db, CegKod(dolgozok));
}

void FebruarTorlese(Ev& e, int dolgozok) {
    e.ev->db->Exec("DELETE FROM " + engine::QuoteTableName(data::CegTablaNev("Szamfejt", CegKod(dolgozok))) +
                       " WHERE SF_HONAP = ?",
                   {engine::Value(2)});
}

std::size_t Tarolt(Ev& e, int dolgozok) {
    engine::Statement st(*e.ev->db,
                         "SELECT COUNT(DISTINCT SF_DGTORZSSZAM) FROM " +
                             engine::QuoteTableName(data::CegTablaNev("Szamfejt", CegKod(dolgozok))) +
                             " WHERE SF_HONAP = 2");
    st.Step();
    return static_cast<std::size_t>(st.ColumnInt(0));
}

void Szamlalok(benchmark::State& state, int dolgozok) {
    state.counters["employees"] = dolgozok;
    state.counters["per_employee"] = benchmark::Counter(
        dolgozok, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Munkahely_Ablak(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Ev& e = Adatok();
    CegValtas(e, n);
    for (auto _ : state) {
        state.PauseTiming();
        FebruarTorlese(e, n);
        auto w = std::make_unique<payroll::TSzamfejtForm>();
        w->SzamfejtBeallit(1);
        w->show();
        QApplication::setActiveWindow(w.get());
        if (!QTest::qWaitForWindowActive(w.get()))
            state.SkipWithError("the window did not become active");
        w->CurrencyEdit1->setValue(2);
        w->DateEdit1->SetDate(QDate(2015, 3, 10));
        state.ResumeTiming();
        // The workplace and Enter start the first employee; "Rögzítés" stores and opens the next.
        w->MaskEdit3->setFocus();
        w->MaskEdit3->SetValue(kMunkahely);
        QTest::keyClick(w->MaskEdit3, Qt::Key_Return);
        while (w->SzamfejtesNyitott)
            w->BitBtnClick(11);
        state.PauseTiming();
        w.reset();
        if (Tarolt(e, n) != static_cast<std::size_t>(n))
            state.SkipWithError("not every employee was stored");
        state.ResumeTiming();
    }
    Szamlalok(state, n);
}

void BM_Munkahely_Szamfejtes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Ev& e = Adatok();
    for (auto _ : state) {
        state.PauseTiming();
        FebruarTorlese(e, n);
        state.ResumeTiming();
        payroll::MunkahelySzamfejtes(*e.cegek.at(n), {2015, 2, kFebruar}, kMunkahely);
        state.PauseTiming();
        if (Tarolt(e, n) != static_cast<std::size_t>(n))
            state.SkipWithError("not every employee was stored");
        state.ResumeTiming();
    }
    Szamlalok(state, n);
}

} // namespace

BENCHMARK(BM_Munkahely_Ablak)
    ->Arg(250)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_Munkahely_Szamfejtes)
    ->Arg(250)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

int main(int argc, char** argv) {
    bench::AblakosFuttatas(argc, argv);
    g_adatok.reset();
    return 0;
}
