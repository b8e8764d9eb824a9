// The pages of one employee header of the monthly return while the totalling builds them: for each
// employee sheet (MAB04-MAB13, MAB09a) its pages in the order they were made, every page a row of the
// sheet's fields. The payroll items are added into the cells here, in memory, and the header's pages
// are written in one go when the employee's month is placed (MabOsszesites.h).
#pragma once

#include "engine/Dataset.h"
#include "engine/Value.h"
#include "monthlydecl/MabFej.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace monthlydecl {

// The employee sheets in the order the totalling works them.
inline constexpr std::array<const char*, 11> kMunkavallaloiLapok = {
    "MAB04", "MAB05", "MAB06", "MAB07", "MAB08", "MAB09", "MAB09a", "MAB10", "MAB11", "MAB12", "MAB13"};

// How LapMezoNovel writes: add, subtract, or replace the cell.
enum class Elojel { Hozzaad, Levon, Csere };
// The kind of the value given: a number (the cell is counted in whole forints or days) or anything
// else (a text or a date, stored as it is).
enum class ErtekFajta { Szam, Szoveg };

// One sheet of a header: the table's fields and the pages.
struct MabLap {
    std::string tabla;
    const engine::TableDef* def = nullptr;
    std::vector<std::vector<engine::Value>> lapok; // a page: the values in the order of def->fields

    // The index of the field in def->fields, or -1 when the sheet has no such field.
    int Mezo(std::string_view nev) const;
};

class MabLapok {
  public:
    MabLapok(MabFejKulcs kulcs, std::string adoszam);

    const MabFejKulcs& Kulcs() const { return kulcs_; }
    const std::string& Adoszam() const { return adoszam_; }

    // Appends a page that carries only the header's key (and the tax identifier).
    void UjLap(std::string_view tabla);

    // Adds value into the cell mezo of one of the pages of the sheet tabla. Nothing happens when
    // the value is empty or the sheet has no such field. Without szabadSor the first page is taken,
    // with it the first page whose cell is empty; a new page when none is. A number: the cell's whole
    // value plus (Levon: minus) the value times szorzo rounded to whole forints, or that rounded
    // product alone (Csere); the result must fit 32 bits (std::overflow_error naming the cell). Any
    // other value replaces the cell as it is.
    void LapMezoNovel(std::string_view mezo, std::string_view tabla, bool szabadSor, double szorzo,
                      Elojel elojel, ErtekFajta fajta, const engine::Value& ertek);
    // LapMezoNovel on every employee sheet: the value lands on the sheet (or sheets) with the field.
    void Novel(std::string_view mezo, bool szabadSor, double szorzo, Elojel elojel, ErtekFajta fajta,
               const engine::Value& ertek);

    // The sheet of that table.
    const MabLap& Lap(std::string_view tabla) const;
    const std::vector<MabLap>& Lapok() const { return lapok_; }
    // The value of the cell on the sheet's first page; nullptr when the sheet has no page or no such
    // field.
    const engine::Value* ElsoLapon(std::string_view tabla, std::string_view mezo) const;

    // How many cells LapMezoNovel has written so far: an item that leaves it unchanged reached no
    // cell of the return.
    int64_t Irasok() const { return irasok_; }

  private:
    MabLap& LapIr(std::string_view tabla);
    std::vector<engine::Value>& UjLapIr(MabLap& l);

    MabFejKulcs kulcs_;
    std::string adoszam_;
    std::vector<MabLap> lapok_;
    int64_t irasok_ = 0;
};

// A cell holds nothing: empty, or a blank text.
bool UresErtek(const engine::Value& v);

} // namespace monthlydecl
