// The payroll items of a month whose amount reaches no cell of the monthly return: their code has no
// placement and no special rule writes their amount (KulonJogcimek.h: TetelElhelyezese). What a side
// rule writes for an item, the pension base of S574C or a line of the insured periods, does not place
// it: an own code with a contribution flag and no placement is listed too. The totalling lists them in its
// notices and the declaration file's window repeats them before it writes, each closing with
// kHianyosBevallas, so no liability of the month is missing from the return without a word.
//
// Items that are on no form of the return by their nature are not listed: totals (type "5"),
// deductions from the net pay, the calculation's helpers, tax-free and unpaid absences, fringe
// benefits whose tax the return takes from their own codes, the union fee (docs/TEMPLATES.md).
#pragma once

#include "engine/Value.h"
#include "monthlydecl/MabTetel.h"

#include <string>
#include <vector>

namespace data {
class TDM1;
}

namespace monthlydecl {

struct ElhelyezetlenTetel {
    std::string torzsszam; // the employee
    std::string kod;       // JC_KOD
    std::string nev;       // JC_NEV
    engine::Value osszeg;  // SF_OSSZEG
};

inline constexpr const char* kHianyosBevallas =
    "A bevallás hiányos: a fenti tételek a bevallás egyetlen cellájába sem kerültek, azokat kézzel kell "
    "a bevallásba felvenni!";

// Whether an item of the code and its pay item type (JC_TIPUS) belongs on the return at all.
bool BevallasbaTartozik(const std::string& kod, const std::string& tipus);

// Whether the item, when it reached no cell, is one to list: it has an amount other than 0 and
// belongs on the return.
bool Felsorolando(const ElhelyezetlenTetel& t, const std::string& tipus);

// The notice line of an item: employee, code, name and amount.
std::string ElhelyezetlenUzenet(const ElhelyezetlenTetel& t);

// The items of the month of the employees whose headers of that month and kind are stored, that
// reach no cell: each is placed again by the totalling's rules on empty pages of its own.
std::vector<ElhelyezetlenTetel> HonapElhelyezetlenTetelei(data::TDM1& dm, int honap,
                                                          const std::string& jelleg);

} // namespace monthlydecl
