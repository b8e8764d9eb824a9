// What the private pension fund's data service, lists and returns read alike: a register row by one
// statement, its fields as text and number, the address line, the dates as printed, the start and
// end of the membership relationship within a month, and a member's sum of payroll items.
#pragma once

#include "dataservices/AdatSor.h"
#include "engine/Database.h"
#include "engine/Value.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dataservices {

// A row as column name -> value; empty when the statement gave none.
using MnypSor = AdatSor;

MnypSor MnypEgySor(engine::Database& db, const std::string& sql, const std::vector<engine::Value>& p);
std::string MnypSzoveg(const MnypSor& s, const std::string& mezo); // null or missing: ""
double MnypSzam(const MnypSor& s, const std::string& mezo);        // null, missing or blank: 0

// The street, its kind, house number, building, staircase, floor and door (elotag "CG_", "DG_",
// "CG_KULFM") joined by one blank each; an empty part still leaves its blank.
std::string MnypCim(const MnypSor& s, const std::string& elotag);

// A stored date as "YYYY.MM.DD"; "" when empty or no date.
std::string MnypDatumSzoveg(const std::string& ertek);

// The membership relationship within month honap of year ev: its start is the later of joining the
// fund (DG_MNYPBEDAT) and entering employment (DG_BELEPDAT) that fall in the month, its end the
// earlier of leaving the previous fund (DG_ELOZOMNYPKIDAT) and leaving employment (DG_KILEPDAT)
// that fall in the month; 0 when no such date lies in the month.
struct MnypJogviszony {
    int kezdet = 0, vege = 0; // days of the month
};
MnypJogviszony MnypJogviszonyHonapban(const MnypSor& dg, int ev, int honap);

// A member's sum of payroll items of one kind as the fund's file, the contribution list and the
// returns all give it, so that they agree to the forint: each item is taken in whole fillér (halves
// away from zero), the fillér are added exactly, and the sum is rounded to whole forints, halves away
// from zero (five items of 0.30 make 150 fillér, 2 forints; a sum of doubles would make 1.4999...).
class MnypOsszeg {
  public:
    // common::OverflowError for an amount out of range (also NaN and infinities).
    void Hozzaad(double forint);
    int64_t Forint() const;

  private:
    int64_t filler_ = 0;
};

} // namespace dataservices
