// A company brought over from the previous year's data ("Egy cégre"), and its recurring pay items
// brought over again ("Rendsz. Jogc."). Plain C++ over the year's database, with the previous year's
// database attached read-only under a schema name.
//
// The company window runs the transfer in this order:
//   1. ElozoEviCsatolas csatolas(db, path): the previous year attached (before any transaction).
//   2. ElozoEviCegMezok(db, sema, code): its company record; nullopt: "#04". AdoszamLetezik:
//      refused. Then the save question, asked before the transaction opens.
//   3. ev = ElozoEviAdatok(db, sema, code, year, today): the year values of the employee rules.
//   4. In one engine::Database::Transaction: the company added as "Felvitel" does with the fields
//      of step 2 (its tables made), then ElozoEviAdatokAtvitele(db, sema, code, new code, ev), then
//      Commit. Any exception leaves the transaction uncommitted: nothing of the company stays.
#pragma once

#include "engine/Database.h"
#include "engine/Dataset.h"
#include "masterdata/DolgozoEvkezdet.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace masterdata {

// What is missing from the year data the transfer needs (the text says what, in the program's words).
class ElozoEviHiba : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The previous year's database attached read-only under its own schema name for the life of the
// object, detached again at the end. Attaching is impossible inside a transaction: make it first.
class ElozoEviCsatolas {
  public:
    // Throws engine::EngineError naming the file when it cannot be attached.
    ElozoEviCsatolas(engine::Database& db, const std::string& utvonal);
    ~ElozoEviCsatolas();
    ElozoEviCsatolas(const ElozoEviCsatolas&) = delete;
    ElozoEviCsatolas& operator=(const ElozoEviCsatolas&) = delete;
    // The schema name: tables are named Sema() + ".Dolgozo_001".
    const std::string& Sema() const { return sema_; }

  private:
    engine::Database& db_;
    std::string sema_;
};

// The fields of the new company's record taken from the previous year's company (every field but
// CG_KOD, CG_NYITDAT, CG_NYITMOD, CG_ELOZOEVIKOD and the spare fields), with its creation date, mode
// "E" and previous code; nullopt when the previous year has no company of that code.
using MezoErtekek = std::vector<std::pair<std::string, engine::Value>>;
std::optional<MezoErtekek> ElozoEviCegMezok(engine::Database& db, const std::string& sema,
                                            const std::string& elozoKod, engine::Date ma);

// The year values of the employee rules (masterdata/DolgozoEvkezdet.h).
using ElozoEviAdatok = EvkezdoAdatok;

// The uplifts of the declared minimum wage base: last year's minimum wage and guaranteed minimum to
// this year's, both read from the table of wage minimums by year (Berminimum), the one place the
// transfer and the import read them from (a company imported from the other payroll program has no
// value sets of last year, and a clerk's edit of a company's value set must not make the two ways
// raise different amounts). ElozoEviHiba naming the year that is missing.
std::vector<std::pair<double, double>> BerminimumEmelesek(engine::Database& db, int programEv);

// The year values of the transfer: the year, today and BerminimumEmelesek.
ElozoEviAdatok ElozoEviAdatokBetolt(engine::Database& db, int programEv, engine::Date ma);

// Progress: the step's name ("Kifizetőhely", ...; "" when done), rows done of the step's source rows.
using ElozoEviFolyamat = std::function<void(const std::string& lepes, std::size_t kesz, std::size_t osszes)>;

struct ElozoEviEredmeny {
    std::size_t kifhely = 0, mhely = 0, dolgozo = 0, dolgRegi = 0, rjogcim = 0;
    std::size_t kilepett = 0;                  // employees who left before the year, not brought over
    std::vector<KihagyottDolgozo> kihagyottak; // the same employees, by key, name and reason
    std::size_t rjogcimMaradt = 0;             // recurring items left behind (code or employee not here)
};

// Copies the previous company's payment places, workplaces, employees still employed (through the
// year-start rules of DolgozoEvkezdet.h), their change history and their recurring items of the codes this
// year's template has, into the new company's tables (ujKod; they exist and are empty). One transaction (a
// savepoint of the caller's). Errors of the store go to the caller (engine::DatabaseError).
ElozoEviEredmeny ElozoEviAdatokAtvitele(engine::Database& db, const std::string& sema,
                                        const std::string& elozoKod, const std::string& ujKod,
                                        const ElozoEviAdatok& ev, const ElozoEviFolyamat& folyamat = {});

// "Rendsz. Jogc.": the previous year's recurring items of company kod (brought over from elozoKod)
// again: those whose code the company's own pay item codes have, whose employee was employed in the
// previous year and did not leave before this year, and which the company does not have yet (same
// employee, code and serial). Existing items are not changed. One transaction. Returns how many were
// added.
std::size_t RendszeresJogcimekAtvitele(engine::Database& db, const std::string& sema,
                                       const std::string& elozoKod, const std::string& kod, int programEv,
                                       const ElozoEviFolyamat& folyamat = {});

} // namespace masterdata
