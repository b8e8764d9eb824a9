// The current company's names of the return's employee tables, as the data module points at them.
#pragma once

#include "data/DataModule1.h"

#include "engine/Value.h"

#include <string>
#include <string_view>
#include <utility>

namespace monthlydecl {

// The stored name of the header MAB00 or of an employee sheet ("MAB04" → "MAB04_001").
std::string MabTablaNev(data::TDM1& dm, std::string_view alap);

// The five key fields of a header, "a.TORZSSZAM = b.TORZSSZAM AND ..." between two aliases.
std::string MabKulcsEgyezik(std::string_view a, std::string_view b);

// The key of a header as bound values :torzsszam, :honap, :jelleg, :tol, :ig.
inline constexpr const char* kMabKulcsFeltetel =
    "TORZSSZAM = :torzsszam AND HONAP = :honap AND JELLEG = :jelleg AND TOL = :tol AND IG = :ig";

// The first and last day of month honap of year ev: the period of that month's headers, and the period
// the files name. A month outside 1 to 12 throws std::invalid_argument.
std::pair<engine::Date, engine::Date> HonapIdoszaka(int ev, int honap);

} // namespace monthlydecl
