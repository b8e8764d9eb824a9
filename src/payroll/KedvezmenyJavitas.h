// The January allowance repair: a one-off service over stored payrolls. The relief items "327L",
// "327M", "328L" and "328M" of month 1 are due only to employees employed for the whole of January
// without absence; the repair finds every employee with such items and, where January was not full,
// recodes the items to "999X" (every other field stays), one item per code and employee in a run.
//
// The window (windows/SzervizJav.h) asks first and lists what was recoded. The whole run is one
// transaction: an error leaves nothing recoded.
#pragma once

#include "engine/Database.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

// The relief codes the repair looks for, in the order it recodes them, and the code they get.
inline constexpr std::array<std::string_view, 4> kJanuariKedvezmenyKodok = {"327L", "327M", "328L", "328M"};
inline constexpr std::string_view kHibasKedvezmenyKod = "999X";
// Items of these codes in a month make it not full (sick pay, child-care benefits, unpaid leave,
// unexcused absence).
inline constexpr std::array<std::string_view, 6> kTavolletKodok = {"200", "204", "205", "210", "230", "232"};

// Whether employment covers the whole month `honap` of year `ev`: the first day is the entry day when
// the entry date falls in the month (else 1), the last day the exit day when the exit date falls in
// it (else the month's length); a month of which fewer days are covered is not full. A missing date
// falls in no month; an exit day before the entry day leaves the month full, as the rule gives it.
bool FoglalkoztatasTeljesHonap(int ev, int honap, std::optional<engine::Date> belepes,
                               std::optional<engine::Date> kilepes);

// The full-month test: employment covers the month, and the employee has no absence item stored in
// the month under any payment date (`szamfejtTabla`, "Szamfejt_001").
bool TeljesHonap(engine::Database& db, const std::string& szamfejtTabla, const std::string& torzsszam, int ev,
                 int honap, std::optional<engine::Date> belepes, std::optional<engine::Date> kilepes);

// One recoded item and its line in the window's list.
struct JavitottTetel {
    std::string torzsszam; // DG_TORZSSZAM
    std::string nev;       // DG_NEV
    int honap = 0;         // SF_HONAP
    std::string jcnev;     // SF_JCNEV, the relief's name
    double osszeg = 0;     // SF_OSSZEG
};
// "Törzsszám: ... / Név: ... / Hónap: 1 / Hibás kedvezmény: ... / Hibás kedvezmény összege: 12345".
std::string JavitasSor(const JavitottTetel& t);

// The message that closes a run that went through.
inline constexpr const char* kJavitasKesz = "A javítás sikeresen befejeződött!";

// The employees of the payroll table `szamfejtTabla` with January relief items, in number order.
std::vector<std::string> JavitandoDolgozok(engine::Database& db, const std::string& szamfejtTabla);

// The repair over the company's payroll table `szamfejtTabla` and employee table `dolgozoTabla`, for
// January of year `ev`, in one transaction. For each employee of JavitandoDolgozok, in that order: an
// employee missing from `dolgozoTabla` is passed over; one whose January is not full gets the first
// item (in key order) of each relief code recoded. `folyamat(kesz, osszes)` is called with 0 before
// the first employee and after each one examined. Returns the recoded items in the order recoded. Any
// error rolls back the whole run and goes to the caller.
std::vector<JavitottTetel>
JanuariKedvezmenyJavitas(engine::Database& db, const std::string& szamfejtTabla,
                         const std::string& dolgozoTabla, int ev,
                         const std::function<void(int kesz, int osszes)>& folyamat = {});

} // namespace payroll
