// The days of the program year as the annual certificates mark them: each day entitled ("I"), absent
// ("N") or outside the employment ("X"). Day 1 is 1 January; the last day is 31 December, day 365 or
// 366 by the year's length. A period that starts before the year or runs past it is clipped to the
// year, so an absence from 20 December of the year before marks the year's first days only.
#pragma once

#include "engine/Value.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace annualtax {

class EvNapjai {
  public:
    explicit EvNapjai(int ev);

    int Ev() const { return ev_; }
    int NapokSzama() const { return static_cast<int>(jelek_.size()); }
    // The day number of a date (1 = 1 January; outside the year below 1 or above the last day).
    int Napszam(engine::Date d) const { return d.days - elso_.days + 1; }
    engine::Date Datum(int nap) const { return engine::Date(elso_.days + nap - 1); }

    char Jel(int nap) const { return jelek_[static_cast<size_t>(nap - 1)]; }
    void Jelol(int nap, char jel) { jelek_[static_cast<size_t>(nap - 1)] = jel; }
    // Marks the days of [tol, ig] that fall inside the year; false when none does (or ig < tol).
    bool Jelol(engine::Date tol, engine::Date ig, char jel);
    // The employment (common::MunkaviszonyAzEvben): its first and last day numbers inside the year,
    // every other day marked "X". An employment that covers no day of the year (an entry after it, a
    // leaving before it) marks every day "X" and gives nullopt.
    std::optional<std::pair<int, int>> Munkaviszony(const engine::Value& belepes,
                                                    const engine::Value& kilepes);
    // The runs of consecutive days marked jel, first and last day numbers, in order.
    std::vector<std::pair<int, int>> Szakaszok(char jel) const;
    // How many days of [tol, ig] fall inside the year and inside [elso, utolso].
    int NapokBenne(engine::Date tol, engine::Date ig, int elso, int utolso) const;

  private:
    int ev_;
    engine::Date elso_;
    std::vector<char> jelek_;
};

} // namespace annualtax
