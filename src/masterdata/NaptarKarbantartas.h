// The calendar's maintenance as plain routines over the year database: the rebuild of a year (one
// row a day, weekends rest days), the fill of the nine work-schedule columns from the general one,
// and the snapshot that puts a calendar back as it was.
//
// Each write runs in one transaction: an error leaves the calendar as it was, never half a year.
// The calendar is one table of the year directory, shared by every company and workstation.
#pragma once

#include "engine/Database.h"

#include <functional>
#include <string>
#include <vector>

namespace masterdata {

inline constexpr const char* kNaptarTabla = "Naptar";

// NT_MEGN of a day: "V" Sunday, "H" Monday, "K" Tuesday, "Sze" Wednesday, "Cs" Thursday, "P" Friday,
// "Szo" Saturday.
const char* NapRovidites(engine::Date nap);
// True on Saturday and Sunday.
bool Hetvege(engine::Date nap);
// 366 in a leap year, 365 otherwise.
int NapokSzama(int ev);

// Told after each day written: the days done and the days of the year.
using NaptarHaladas = std::function<void(int kesz, int osszes)>;

// Replaces every row of the calendar with the days of `ev` from 1 January to 31 December, in date
// order: NT_HONAP, NT_NAP, NT_DATUM, NT_MEGN, and the kind "0" on Saturday and Sunday, "1" on every
// other day, in NT_ERTEK and in NT_ERTEK1 .. NT_ERTEK9. Paid holidays are left to the user.
// common::RangeError for a year outside 1 .. 9999 (nothing is touched); engine errors roll the whole
// rebuild back.
void NaptarUjraepites(engine::Database& db, int ev, const NaptarHaladas& haladas = {},
                      const std::string& tabla = kNaptarTabla);

// Copies the general kind of every day (NT_ERTEK) into the nine work-schedule columns.
void NaptarFeltoltes(engine::Database& db, const std::string& tabla = kNaptarTabla);

// Every row of the calendar as it is stored, to be put back later.
class NaptarPillanatkep {
  public:
    static NaptarPillanatkep Felvesz(engine::Database& db, const std::string& tabla = kNaptarTabla);
    // Replaces every row of the table with the rows taken, in one transaction.
    void Visszaallit(engine::Database& db) const;
    size_t Sorok() const { return sorok_.size(); }

  private:
    std::string tabla_;
    std::vector<std::string> mezok_;
    std::vector<std::vector<engine::Value>> sorok_;
};

} // namespace masterdata
