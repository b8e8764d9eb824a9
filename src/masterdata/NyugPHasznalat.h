// Whether a pension fund is in use: the fund table is shared by every company of the year, and an
// employee names a fund by its code (DG_MNYP, the fund; DG_ELOZOMNYP, the previous one). A fund so
// named cannot be deleted, or the employee's pension items and fund lists would name nothing.
#pragma once

#include "engine/Database.h"

#include <optional>
#include <string>

namespace masterdata {

struct NyugPHasznalat {
    std::string cegKod;    // CG_KOD
    std::string torzsszam; // DG_TORZSSZAM
    std::string nev;       // DG_NEV
};

// The first employee, company by company in code order, who names the fund `kod` in DG_MNYP or
// DG_ELOZOMNYP; nullopt when nobody does. A company whose employee table does not exist has none.
std::optional<NyugPHasznalat> NyugPHasznalata(engine::Database& db, const std::string& kod);

} // namespace masterdata
