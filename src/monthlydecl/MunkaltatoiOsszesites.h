// The employer part of the monthly return (form 1508A), totalled from the employee part (1508M) of
// the same month and kind: the employer header MABOSZ with the company's identity, the number of
// persons declared and of those working beside a pension, the period, and its five sheets summed
// from the employee sheets' pages (MunkaltatoiOsszegSorok.h), completed by the totals rows and the
// amounts in thousands of forints. December's vocational training contribution is the whole year's.
//
// The run replaces the employer part of its month and kind in one transaction: when anything fails,
// the earlier employer part stays as it was. Every number is a 32-bit integer, as the form's cells;
// a sum that leaves that range ends the run with an error.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Database;
}

namespace monthlydecl {

inline constexpr const char* kMunkaltatoiOsszesitesNincsAdat = "Nincs összesíthető adat!";
inline constexpr const char* kMunkaltatoiOsszesitesKesz = "Az összesítés befejeződött!";
inline constexpr const char* kMunkaltatoiOsszesitesHiba = "HIBA történt az összesítéskor! \r";

struct MunkaltatoiOsszesitesAdatok {
    std::string cegKod; // the company ("001")
    int honap = 0;      // 1 to 12
    std::string jelleg; // the kind of declaration ("E", "H1")
};

// How far the run is, for the window's two bars: stages of 10, and the sum lines of their number.
struct MunkaltatoiOsszesitesHaladas {
    std::function<void(int lepes)> szakasz;
    std::function<void(int kesz, int osszes)> sor;
};

enum class MunkaltatoiOsszesitesEredmeny {
    NincsAdat, // no employee header of the month and kind: nothing changed
    Elvetve,   // the clerk kept the employer part that holds entries of his own: nothing changed
    Kesz,      // the employer part was replaced
};

// The number of persons declared: the distinct tax identifiers of the month's employee headers (a
// header without one counts as one person more).
int BevallottSzemelyek(engine::Database& db, const MunkaltatoiOsszesitesAdatok& a);

// The number of persons working beside a pension: the distinct tax identifiers of the month's
// employee headers with a page of MAB08-MAB13 or MAB09a of the same identifier, month and kind whose
// ALKMIN1 is "7" or "8".
int NyugdijasDarab(engine::Database& db, const MunkaltatoiOsszesitesAdatok& a);

// The whole year's sum of one field of one employee sheet over the pages of the kind (every month).
// rehabNelkul leaves out the pages of employees whose DG_REHAB is "I" (and those missing from the
// register); an empty DG_REHAB is not "I". Summed in 64 bits: the sum is in forints, its cell in
// thousands.
int64_t EvesOsszeg(engine::Database& db, const MunkaltatoiOsszesitesAdatok& a, const std::string& lap,
                   const std::string& mezo, bool rehabNelkul);

// The run. When the employer part of the month and kind holds fields only a clerk fills (bar code,
// type, kind, the government office's flag, the reason for a return under a tax identifier, the tax
// adviser), it asks once through common::Dlg() whether to replace it; those fields are carried over
// into the new header. NyugdijasDarab and EvesOsszeg failing show their message and count 0; any
// other failure is thrown on, with nothing changed: a figure that does not fit its 32-bit cell
// (std::overflow_error naming the cell) leaves the earlier employer part whole.
MunkaltatoiOsszesitesEredmeny MunkaltatoiOsszesites(engine::Database& db,
                                                    const MunkaltatoiOsszesitesAdatok& a,
                                                    const MunkaltatoiOsszesitesHaladas& haladas = {});

} // namespace monthlydecl
