// A stored year of 1 000 and of 4 000 employees (26 items a month, twelve months: 312 000 and
// 1 248 000 payroll rows), each figure beside raw SQLite on the same file in the same run:
// - the year's pay item totals ("Jogcím összesítő", months 1 to 12, every range at its default):
//   the window's run until its preview has every page, against one GROUP BY of the same selection
//   (and against one GROUP BY with the month condition only);
// - opening the window (its range defaults) over the payroll table with its record of payments
//   (argument 1, as the program makes it: data/HatarKivonat.h; also at 16 000 employees, 4 992 000
//   rows; argument 2, December's row of ranges left to the record's rows) and without it (argument 0, as a
//   year the opening could not give one: a pass over the table for the fields and one for each payment date
//   default), against MIN and MAX of the same columns in one statement and in a statement each, and against a
//   sorted read of the whole columns (how the defaults were read before that);
// - making that record of the year's rows, the opening's step for a year laid down before it.
//
// Run: build-bench/bench/bench_osszesitok (set-up: about half a minute for the two years).
#include "AblakosFo.h"
#include "CegValtas.h"
#include "Elonezet.h"
#include "Memoria.h"
#include "MeretMappa.h"
#include "common/Dialogs.h"
#include "data/CegTablak.h"
#include "data/DataModule1.h"
#include "data/HatarKivonat.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "forms/Nyomtatas.h"
#include "summaries/windows/List_JogcimOssz.h"
#include "ui/Modal.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QPointer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTetelHavonta = 26;
constexpr const char* kCeg = "001";
// The columns whose range defaults the window reads from the payroll table.
const std::vector<std::string> kHatarMezok = {"SF_HONAP",       "SF_KIFIZDAT", "SF_MHKOD",    "SF_DGKHKOD",
                                              "SF_DGTORZSSZAM", "SF_JCKOD",    "SF_MUNKSZAM", "SF_GYUJTO"};

std::string Torzsszam(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "2%010d", i);
    return b;
}

std::string JogcimKod(int k) {
    return std::to_string(100 + k * 10);
}

struct Ev {
    std::filesystem::path dir;
    std::unique_ptr<engine::Database> db;
    std::string szamfejt;
    std::size_t sorok = 0;
};

void Exec(sqlite3* h, const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), err ? err : "");
        std::exit(1);
    }
}

// A year directory with company "001": one workplace, one payment place, the employees in Dolgozo,
// and twelve months of items stored month by month, as the monthly runs store them.
std::unique_ptr<Ev> EvLetrehoz(int dolgozok) {
    auto ev = std::make_unique<Ev>();
    ev->dir = bench::MeretMappa("osszesito", dolgozok);
    std::filesystem::remove_all(ev->dir);
    data::EnsureYearDatabase(ev->dir.string());
    ev->db = std::make_unique<engine::Database>(engine::DatabasePathInFolder(ev->dir.string()));
    engine::Database& db = *ev->db;
    db.Exec("INSERT INTO Cegek (CG_KOD, CG_NEV) VALUES (?, ?)",
            {engine::Value(kCeg), engine::Value("Mérő Kft.")});
    data::CegTablakLetrehoz(db, kCeg);
    const auto tabla = [](const char* alap) { return engine::QuoteTableName(data::CegTablaNev(alap, kCeg)); };
    ev->szamfejt = data::CegTablaNev("Szamfejt", kCeg);
    // The rows are written past the store, as a year laid down before the record holds them.
    data::KivonatTorlese(db, ev->szamfejt);
    sqlite3* h = db.Handle();
    Exec(h, "PRAGMA synchronous = OFF");
    Exec(h, "BEGIN");
    Exec(h, "INSERT INTO " + tabla("KifHely") + " (KH_KOD, KH_NEV) VALUES ('01', 'Központi pénztár')");
    Exec(h, "INSERT INTO " + tabla("MHely") + " (MH_KOD, MH_NEV, MH_KHKOD) VALUES ('1', 'Központ', '01')");
    sqlite3_stmt* dg = nullptr;
    sqlite3_prepare_v2(
        h,
        ("INSERT INTO " + tabla("Dolgozo") + " (DG_TORZSSZAM, DG_NEV, DG_MHKOD) VALUES (?, ?, '1')").c_str(),
        -1, &dg, nullptr);
    for (int i = 0; i < dolgozok; ++i) {
        const std::string id = Torzsszam(i), nev = "Dolgozó " + std::to_string(i);
        sqlite3_bind_text(dg, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(dg, 2, nev.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(dg);
        sqlite3_reset(dg);
    }
    sqlite3_finalize(dg);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        h,
        ("INSERT INTO " + engine::QuoteTableName(ev->szamfejt) +
         " (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, SF_DGNEV, SF_JCNEV, "
         "SF_OSSZEG, SF_NAP, SF_ORA, SF_MHKOD, SF_DGMHKOD, SF_DGKHKOD, SF_SZAMLA, SF_DGALKMIN) "
         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '1', '1', '01', '11773016-11111018-00000000', '1')")
            .c_str(),
        -1, &st, nullptr);
    for (int honap = 1; honap <= 12; ++honap) {
        char datum[16];
        std::snprintf(datum, sizeof datum, "2015-%02d-10", honap);
        for (int i = 0; i < dolgozok; ++i) {
            const std::string id = Torzsszam(i), nev = "Dolgozó " + std::to_string(i);
            for (int k = 0; k < kTetelHavonta; ++k) {
                const std::string kod = JogcimKod(k), jcnev = "Jogcím " + kod;
                sqlite3_bind_text(st, 1, id.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(st, 2, honap);
                sqlite3_bind_text(st, 3, datum, -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 4, kod.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(st, 5, k + 1);
                sqlite3_bind_text(st, 6, nev.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 7, jcnev.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(st, 8, 1000.0 * (k + 1) + i % 997);
                if (k < 3) {
                    sqlite3_bind_int(st, 9, 21);
                    sqlite3_bind_double(st, 10, 168);
                } else {
                    sqlite3_bind_null(st, 9);
                    sqlite3_bind_null(st, 10);
                }
                if (sqlite3_step(st) != SQLITE_DONE) {
                    std::fprintf(stderr, "%s\n", sqlite3_errmsg(h));
                    std::exit(1);
                }
                sqlite3_reset(st);
                ++ev->sorok;
            }
        }
    }
    sqlite3_finalize(st);
    Exec(h, "COMMIT");
    // The rows were written past the store: the record of payments is made of them, as the opening
    // of a year laid down without it makes it.
    data::KivonatEpites(db, ev->szamfejt);
    Exec(h, "PRAGMA synchronous = FULL");
    return ev;
}

data::TDM1& Dm() {
    static data::TDM1 dm;
    return dm;
}

// The year of that many employees made the data module's, as after the company switch.
Ev& Hasznal(int dolgozok) {
    static std::map<int, std::unique_ptr<Ev>> evek;
    static int aktualis = -1;
    auto& ev = evek[dolgozok];
    if (!ev)
        ev = EvLetrehoz(dolgozok);
    if (aktualis != dolgozok) {
        bench::CegreAllas(Dm(), *ev->db, kCeg);
        aktualis = dolgozok;
    }
    return *ev;
}

// Previews are prepared to their last page and closed; the page count of the last one is kept.
int& Lapok() {
    static int n = 0;
    return n;
}

void ElonezetFigyeles() {
    bench::ElonezetVegig(
        [](TNyomtatasForm& w) { Lapok() = w.Report() ? w.Report()->Printer()->PageCount() : 0; });
}

std::unique_ptr<summaries::TList_JogcimOsszForm> AblakNyit() {
    auto w = std::make_unique<summaries::TList_JogcimOsszForm>();
    w->show(); // FormShow: the range defaults
    QCoreApplication::processEvents();
    return w;
}

void Szamlalok(benchmark::State& state, const Ev& ev) {
    state.counters["rows"] = static_cast<double>(ev.sorok);
    state.counters["employees"] = static_cast<double>(state.range(0));
}

// --- the year's totals

void BM_JogcimOsszesito_Pelonar(benchmark::State& state) {
    Ev& ev = Hasznal(static_cast<int>(state.range(0)));
    ElonezetFigyeles();
    auto w = AblakNyit();
    w->CurrencyEdit1->setText("01");
    w->CurrencyEdit2->setText("12");
    w->DateEdit1->SetDate(QDate(2015, 1, 1));
    double csucs = 0;
    for (auto _ : state) {
        const long elotte = benchmem::ResetPeak();
        Lapok() = 0;
        w->BitBtn1->click();
        csucs = static_cast<double>(benchmem::PeakKb() - elotte) / 1024.0;
        if (Lapok() != 1)
            state.SkipWithError("the totals are not one page");
    }
    w->close();
    Szamlalok(state, ev);
    state.counters["run_peak_MB"] = csucs;
}

// The same selection as the window's at its defaults over the year: months 1 to 12, payment dates
// from January 1st to the last one, and the stored range of each code.
std::string GroupBy(const Ev& ev, bool csakHonap) {
    std::string sql = "SELECT SF_JCKOD, SUM(SF_OSSZEG), SUM(SF_NAP), SUM(SF_ORA) FROM " +
                      engine::QuoteTableName(ev.szamfejt) + " WHERE SF_HONAP >= 1 AND SF_HONAP <= 12";
    if (!csakHonap)
        sql += " AND SF_KIFIZDAT >= '2015-01-01' AND SF_KIFIZDAT <= '2015-12-10'"
               " AND SF_MHKOD >= '1' AND SF_MHKOD <= '1' AND SF_DGKHKOD >= '01' AND SF_DGKHKOD <= '01'"
               " AND SF_DGTORZSSZAM >= '" +
               Torzsszam(0) + "' AND SF_DGTORZSSZAM <= '" +
               Torzsszam(static_cast<int>(ev.sorok / 12 / kTetelHavonta) - 1) + "' AND SF_JCKOD >= '" +
               JogcimKod(0) + "' AND SF_JCKOD <= '" + JogcimKod(kTetelHavonta - 1) + "'";
    return sql + " GROUP BY SF_JCKOD ORDER BY SF_JCKOD";
}

void RawGroupBy(benchmark::State& state, bool csakHonap) {
    Ev& ev = Hasznal(static_cast<int>(state.range(0)));
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(ev.db->Handle(), GroupBy(ev, csakHonap).c_str(), -1, &st, nullptr);
    for (auto _ : state) {
        int kodok = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_double(st, 1));
            ++kodok;
        }
        sqlite3_reset(st);
        if (kodok != kTetelHavonta)
            state.SkipWithError("wrong number of codes");
    }
    sqlite3_finalize(st);
    Szamlalok(state, ev);
}

void BM_JogcimOsszesito_RawGroupBy(benchmark::State& state) {
    RawGroupBy(state, false);
}
void BM_JogcimOsszesito_RawGroupByMonthsOnly(benchmark::State& state) {
    RawGroupBy(state, true);
}

// --- the window's range defaults

// Makes or drops the payroll table's record of payments (argument 1: with it, every month's row of
// ranges exact; 2: with December's row left to the record's rows of the month, as after a store took
// away one of its ends, until the next opening), outside the timing.
void HatarKivonat(benchmark::State& state, Ev& ev) {
    if (state.range(1) == 0) {
        data::KivonatTorlese(*ev.db, ev.szamfejt);
        return;
    }
    if (!data::KivonatRendben(*ev.db, ev.szamfejt))
        data::KivonatEpites(*ev.db, ev.szamfejt);
    data::HonapokPontositasa(*ev.db, ev.szamfejt);
    if (state.range(1) == 2)
        ev.db->Exec("UPDATE " + engine::QuoteTableName(data::HonapokNev(ev.szamfejt)) +
                    " SET PONTOS = 0 WHERE SF_HONAP = 12");
}

void BM_AblakNyitas_Pelonar(benchmark::State& state) {
    Ev& ev = Hasznal(static_cast<int>(state.range(0)));
    HatarKivonat(state, ev);
    double csucs = 0;
    for (auto _ : state) {
        const long elotte = benchmem::ResetPeak();
        auto w = AblakNyit();
        csucs = static_cast<double>(benchmem::PeakKb() - elotte) / 1024.0;
        if (w->MaskEdit6->text().trimmed().toStdString() != Torzsszam(static_cast<int>(state.range(0)) - 1) ||
            w->MaskEdit8->text().trimmed().toStdString() != JogcimKod(kTetelHavonta - 1) ||
            w->CurrencyEdit1->text() != "12" || w->DateEdit2->Date() != QDate(2015, 12, 10))
            state.SkipWithError("wrong default");
        w->close();
    }
    Szamlalok(state, ev);
    state.counters["open_peak_MB"] = csucs;
}

// The record made of the year's rows, as the opening of a year laid down before it makes it (the
// step the opening's wait covers): a pass over the payroll table, in one transaction.
void BM_KivonatEpites(benchmark::State& state) {
    Ev& ev = Hasznal(static_cast<int>(state.range(0)));
    for (auto _ : state)
        data::KivonatEpites(*ev.db, ev.szamfejt);
    Szamlalok(state, ev);
}

enum class Olvasas { MinMaxEgyben, MinMaxMezonkent, Rendezve };

void RawHatarok(benchmark::State& state, Olvasas mod) {
    Ev& ev = Hasznal(static_cast<int>(state.range(0)));
    sqlite3* h = ev.db->Handle();
    std::vector<sqlite3_stmt*> st;
    if (mod == Olvasas::MinMaxEgyben) {
        std::string lista;
        for (const std::string& m : kHatarMezok)
            lista += (lista.empty() ? "" : ", ") + ("MIN(" + m + "), MAX(" + m + ")");
        st.emplace_back();
        sqlite3_prepare_v2(h, ("SELECT " + lista + " FROM " + engine::QuoteTableName(ev.szamfejt)).c_str(),
                           -1, &st.back(), nullptr);
    }
    for (const std::string& m : mod == Olvasas::MinMaxEgyben ? std::vector<std::string>{} : kHatarMezok) {
        const bool rendezve = mod == Olvasas::Rendezve;
        const std::string sql =
            rendezve ? "SELECT " + m + " FROM " + engine::QuoteTableName(ev.szamfejt) + " WHERE " + m +
                           " IS NOT NULL ORDER BY " + m
                     : "SELECT MIN(" + m + "), MAX(" + m + ") FROM " + engine::QuoteTableName(ev.szamfejt);
        st.emplace_back();
        sqlite3_prepare_v2(h, sql.c_str(), -1, &st.back(), nullptr);
    }
    for (auto _ : state) {
        for (sqlite3_stmt* s : st) {
            std::vector<std::string> ertekek; // a sorted read keeps the column, as the query did
            while (sqlite3_step(s) == SQLITE_ROW) {
                const auto* t = sqlite3_column_text(s, 0);
                ertekek.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
            }
            benchmark::DoNotOptimize(ertekek.data());
            sqlite3_reset(s);
        }
    }
    for (sqlite3_stmt* s : st)
        sqlite3_finalize(s);
    Szamlalok(state, ev);
}

void BM_AblakNyitas_RawMinMaxOneStatement(benchmark::State& state) {
    RawHatarok(state, Olvasas::MinMaxEgyben);
}
void BM_AblakNyitas_RawMinMax(benchmark::State& state) {
    RawHatarok(state, Olvasas::MinMaxMezonkent);
}
void BM_AblakNyitas_RawSortedColumns(benchmark::State& state) {
    RawHatarok(state, Olvasas::Rendezve);
}

void Meretek(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
}

} // namespace

BENCHMARK(BM_JogcimOsszesito_Pelonar)->Apply(Meretek);
BENCHMARK(BM_JogcimOsszesito_RawGroupBy)->Apply(Meretek);
BENCHMARK(BM_JogcimOsszesito_RawGroupByMonthsOnly)->Apply(Meretek);
// 16 000 employees with the record alone: the pass over their 5 million rows is known to grow with them.
// December left to the record's rows at 4 000 and 16 000.
BENCHMARK(BM_AblakNyitas_Pelonar)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({4000, 0})
    ->Args({4000, 1})
    ->Args({4000, 2})
    ->Args({16000, 1})
    ->Args({16000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);
BENCHMARK(BM_KivonatEpites)->Apply(Meretek);
BENCHMARK(BM_AblakNyitas_RawMinMaxOneStatement)->Apply(Meretek);
BENCHMARK(BM_AblakNyitas_RawMinMax)->Apply(Meretek);
BENCHMARK(BM_AblakNyitas_RawSortedColumns)->Apply(Meretek);

int main(int argc, char** argv) {
    bench::AblakosFuttatas(argc, argv);
    bench::MeretMappakTorlese("osszesito", {1000, 4000, 16000});
    return 0;
}
