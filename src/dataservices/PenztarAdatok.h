// What the private pension fund's data service, lists and returns read alike: a register row by one
// statement, its fields as text and number, the address line, the dates as printed, and the start
// and end of the membership relationship within a month.
#pragma once

#include "dataservices/AdatSor.h"
#include "engine/Database.h"
#include "engine/Value.h"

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

} // namespace dataservices
