// A year of the payroll benchmarks' company (bench/BerCeg.h) with January calculated through the
// payroll pipeline and stored, and the data module over it as after the company switch: what the
// documents' windows read. Set-up: some 10 s a thousand employees.
#pragma once

#include "BerCeg.h"
#include "CegValtas.h"
#include "MeretMappa.h"
#include "data/DataModule1.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "payroll/CegAdatok.h"
#include "payroll/MunkahelySzamfejtes.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace bench {

inline constexpr const char* kBerEvCeg = "001";
inline constexpr const char* kBerEvMunkahely = "1";

struct BerEv {
    std::filesystem::path dir;
    std::unique_ptr<engine::Database> db;
    std::unique_ptr<data::TDM1> dm;

    BerEv() = default;
    BerEv(const BerEv&) = delete;
    BerEv& operator=(const BerEv&) = delete;
    ~BerEv() {
        dm.reset();
        db.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// An empty year (no company, no data module) in a temporary folder named after nev, the process and
// the size; the folder goes with the year.
inline std::unique_ptr<BerEv> UresEvLetrehozas(const std::string& nev, int dolgozok) {
    auto ev = std::make_unique<BerEv>();
    ev->dir = MeretMappa(nev, dolgozok);
    std::filesystem::remove_all(ev->dir);
    data::EnsureYearDatabase(ev->dir.string());
    ev->db = std::make_unique<engine::Database>(engine::DatabasePathInFolder(ev->dir.string()));
    return ev;
}

// The year in a temporary folder named after nev, the process and the size.
inline std::unique_ptr<BerEv> BerEvLetrehozas(const std::string& nev, int dolgozok) {
    auto ev = UresEvLetrehozas(nev, dolgozok);
    engine::Database& db = *ev->db;
    BerCegLetrehozas(db, kBerEvCeg, kBerEvMunkahely, dolgozok);
    db.Exec("PRAGMA synchronous = OFF");
    const payroll::CegAdatok ceg = payroll::CegAdatok::Betolt(db, kBerEvCeg);
    payroll::MunkahelySzamfejtes(ceg, {2015, 1, engine::Date::FromYmd(2015, 2, 10)}, kBerEvMunkahely);
    db.Exec("PRAGMA synchronous = FULL");
    ev->dm = std::make_unique<data::TDM1>();
    CegreAllas(*ev->dm, db, kBerEvCeg);
    return ev;
}

} // namespace bench
