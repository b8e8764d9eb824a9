// The totalling of the monthly return's employee part (1508M) from the stored payroll: for one month,
// one kind of declaration and a range of register numbers, a header per employee (MAB00) and the
// pages of the employee sheets (MAB04-MAB13, MAB09a) with every payroll item of the month placed on
// them (the special rules of KulonJogcimek.h, then the generic rule of AltalanosSzabaly.h), the
// derived cells (SzarmaztatottCellak.h), people with one tax identifier merged (AdoszamOsszevonas.h)
// and sheets 04-06 folded to one page (LapokOsszevonasa.h).
//
// The run is one transaction: it replaces the earlier result of the same month, kind and range (and
// of the tax identifiers of the range's employees) whole, or, on any failure, leaves the return as it
// was before the run.
#pragma once

#include "monthlydecl/MabFej.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace data {
class TDM1;
}

namespace monthlydecl {

struct MabOsszesitesParameterek {
    int ev = 0;               // the program year
    int honap = 0;            // 1..12
    std::string jelleg;       // the kind: "E", "O", "O1".."O9", "H", "H1".."H9"
    std::string tolTorzsszam; // the range of register numbers, compared as texts
    std::string igTorzsszam;
    // The derived cells of the sheets are computed after the placement (without them the sheets
    // hold the placed items alone, as the placement's own checks read them).
    bool szarmaztatottCellak = true;
};

// The run's progress: the pass (0 placing the items, 1 the derived cells, 2 the merge, 3 the fold,
// 4 done) and the position within it.
using MabHaladas = std::function<void(int passz, int pozicio, int maximum)>;

// "Ilyen hónap nem létezik!"
inline constexpr const char* kNincsIlyenHonap = "Ilyen hónap nem létezik!";
// The month has no payroll item (of a code below "800") in the range: a run before the month's
// payroll. Nothing is changed; what() tells the clerk in the employer part's words for a month
// without data (kMunkaltatoiOsszesitesNincsAdat), then the month, the range and that the month's
// payroll comes first.
class MabNincsSzamfejtes : public std::runtime_error {
  public:
    explicit MabNincsSzamfejtes(const MabOsszesitesParameterek& p);
};

// The three lines the notices begin with when the window opens.
const std::vector<std::string>& MabKezdoUzenetek();

// The run. Notices for the clerk (employees left out, items that could not be placed) are added to
// uzenetek, also when the run fails; a run that left employees out ends them with the line
// "<n> dolgozó kimaradt: " and the fields they lack. Returns the headers built, under the register number
// they ended under. Throws on failure, after rolling everything back: the value sets' parameters the derived
// cells need missing (their text), a month outside 1..12, a month without payroll in the range
// (MabNincsSzamfejtes, before anything is changed), a cell overflowing, an engine error.
std::vector<MabFejKulcs> MABosszesit(data::TDM1& dm, const MabOsszesitesParameterek& p,
                                     std::vector<std::string>& uzenetek, const MabHaladas& haladas = {});

} // namespace monthlydecl
