// The employer's data service about the private pension fund each member chose ("Adatszolgáltatás a
// pénztártagok pénztárválasztásáról"): one row per employee of a workplace and employee range who
// has a fund code, with the employer's data, the member's personal data and address, the start of
// membership and the fund, in the work table "List_PenztarVal" (31 text columns, each value cut to
// its column's width), keyed by the employee code.
#pragma once

#include "data/MunkaTabla.h"
#include "engine/Database.h"

#include <functional>
#include <memory>
#include <string>

namespace dataservices {

inline constexpr const char* kPenztarValTabla = "List_PenztarVal";

struct PenztarValFeltetelek {
    std::string munkahelyTol, munkahelyIg; // the employee's workplace DG_MHKOD
    std::string dolgozoTol, dolgozoIg;
    bool javito = false; // "Javító, módosító adatszolgáltatás": "X" in column 7
};

std::unique_ptr<data::MunkaTabla> PenztarValTablaLetrehoz(engine::Database& db);

// Fills the work table from the company's register. false after the error has been shown
// ("HIBA történt a lista táblájának feltöltésekor! ").
bool PenztarValFeltolt(engine::Database& db, const std::string& cegKod, const PenztarValFeltetelek& f,
                       const data::MunkaTabla& tabla,
                       const std::function<void(int kesz, int osszes)>& folyamat = {});

} // namespace dataservices
