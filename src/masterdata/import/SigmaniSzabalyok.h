// The rules the import from the other payroll program applies to what it reads: the company's
// numbers, the new company's record, an employee's special status and the year-start rules of an
// imported employee. Plain C++; the employee rules work on the current record of any dataset with
// the employee table's fields (a table being appended to, or an in-memory table in tests).
#pragma once

#include "common/DBaseFile.h"
#include "engine/Dataset.h"
#include "engine/Value.h"
#include "masterdata/DolgozoSzabalyok.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace masterdata::import {

// --- the company's number in the source program

// Every blank replaced by "0": the company list's number "    3" becomes "00003".
std::string SzokozNullara(std::string_view s);
// The first five characters read as a whole number, without leading zeros ("00003   Név" -> "3"):
// the name of the company's subfolder. ImportHiba when they are not digits.
std::string KodSzamma(std::string_view s);

// --- the new company's record

struct MezoErtek {
    std::string mezo;
    engine::Value ertek;
};
using CegMezok = std::vector<MezoErtek>;

// The value of field in mezok (NULL when it is not there).
engine::Value Ertek(const CegMezok& mezok, std::string_view field);

// The fields of the new company's record (`Cegek`) from the source company's parameter file
// (kparam, its first record) and its row of the company list (cegek, record cegekSor, the row of
// the chosen company's number). ma is the creation date. An empty name or short name becomes
// "Üres", an empty tax number "00000000000". The code and the yes/no defaults are the company
// window's adding. ImportHiba naming the file and field when a field the import reads is missing.
CegMezok SigmaniCegMezok(const common::DBaseFile& kparam, const common::DBaseFile& cegek,
                         std::size_t cegekSor, engine::Date ma);

// --- the employee

// The year-dependent values of the employee rules.
struct EvAdatok {
    int programEv = 0; // the tax year of the program (2015)
    engine::Date ma;   // the current date: the employee's creation date
    // The declared minimum wage base uplifts, applied in this order, each to the result of the one
    // before: 101 500 becomes 105 000, then 118 000 becomes 122 000.
    std::vector<std::pair<double, double>> vallalkMinberEmeles = {{101500, 105000}, {118000, 122000}};
};

// The yearly base leave by age is the employee record's own rule (masterdata/DolgozoSzabalyok.h).
using masterdata::AlapszabadsagKor;

// The employee's special status from the source program's code SZHAKTIP ("01" .. "11"; a one-digit
// code is read with a leading zero): its yes/no field set to "I" and, for the statuses that have
// them, its start, end and change dates (empty dates stay empty). Any other code sets nothing.
// The dataset is in insert or edit state.
void SzakTipusBeallit(engine::DataSet& dolgozo, std::string_view szhaktip, const engine::Value& kezd,
                      const engine::Value& veg, const engine::Value& valt);

// The employee left before the program year: a leaving date before 1 January of it.
bool KilepettEvElott(const engine::DataSet& dolgozo, int programEv);

// The rules an imported employee passes before it is stored (the dataset in insert or edit state):
// creation date and mode "S", health-service contribution for category 8, wage form "0" for
// category 6, the yearly flags, the default work schedule and legal-relation serial, the pension
// category "11" cleared, the leave of the year, the programme dates cleared and their flags "N",
// the minimum wage base uplifts.
void DolgozoSzabalyok(engine::DataSet& dolgozo, const EvAdatok& ev);

} // namespace masterdata::import
