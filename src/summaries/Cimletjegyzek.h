// The totals of the cash lists (the payment list, the cash denomination list) and the counts of the
// cash denomination list: how many notes and coins of each denomination pay out the net pay items of
// a payment place, and of the whole list.
//
// A debt is never cash: a negative net pay item is what its employee owes (his contributions withheld
// with nothing to withhold them from), no money to pay out. It counts in no total of cash and in no
// notes; the lists add it up apart, as a positive figure, and show it as what the employee owes.
//
// Each item is split on its own, from its stored amount: the remainder stays a floating-point number
// and is rounded half away from zero (common::Kerekit) before every division, which truncates towards
// zero. So 123 is one 100, one 20, one 2 and one 1; 100,5 is one 100 and one 1. The counts are 32-bit
// and checked: a sum that leaves the range raises common::OverflowError rather than wrapping round.
#pragma once

#include "common/Cimlet.h"
#include "data/Feltetelek.h"
#include "engine/Database.h"
#include "payroll/Vegosszeg.h"

#include <array>
#include <cstdint>
#include <string>

namespace summaries {

// The net pay's code and the rule of its totals are the payroll's (payroll/Vegosszeg.h).
using payroll::KeszpenzOsszesito;
using payroll::kNettoJogcim;

// The caption of what the employees owe, added up apart from the cash wherever the net pay items
// are totalled (a payment place's band, a list's total, the pay item totals' line of the net pay).
inline constexpr const char* kTartozasokFelirat = "A dolgozók tartozása :";

using CimletDarabok = std::array<int32_t, common::kCimletek.size()>;

// The counts of one amount, in the order of common::kCimletek (64-bit: they are checked when added up).
std::array<int64_t, common::kCimletek.size()> CimletTetelFelbontas(double osszeg);

// The net pay items (kNettoJogcim) of the rows `f` selects in the payroll table `tabla`, each added on
// its own: the cash and, apart, the debts. The one way a total of the net pay is made, so that no
// total under "Kifizetendő" nets a debt against the cash.
KeszpenzOsszesito NettoOsszesites(engine::Database& db, const std::string& tabla, const data::Feltetelek& f);

// A running total of amounts and their counts (a payment place's band, the list's total).
struct CimletOsszesito : KeszpenzOsszesito {
    CimletDarabok darab{};

    // One item: its amount added, its split added to the counts; a debt only to `tartozas`.
    bool Tetel(double tetel);
    void Hozzaad(const CimletOsszesito& masik);
};

} // namespace summaries
