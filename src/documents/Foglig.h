// The employer's certificate of the year's contributions (foglalkoztatói igazolás): for each
// employee of a range, the contributions deducted and paid over during the tax year with their
// bases, the employer's percentage health contributions and the social contribution tax less the
// year's 328 allowance.
//
// The employees are those with payroll rows in the employee range whose current workplace
// (DG_MHKOD of the register, not the workplace stored with the rows) lies in the workplace range.
// Every row of the employee in the payroll table counts: every month and payment of the year.
#pragma once

#include "data/ReszletLekerdezes.h"
#include "documents/Kod328.h"
#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Value.h"

#include <map>
#include <string>
#include <utility>

namespace documents {

// The selection (codes trimmed).
struct FogligBeallitas {
    std::string munkahelyTol, munkahelyIg; // DG_MHKOD, the employee's workplace now
    std::string dolgozoTol, dolgozoIg;
};

// Sets on q the statement of the certificate's employees (SF_DGTORZSSZAM, one row each, in code
// order) of company cegKod, with its values bound.
void FogligDolgozokLekerdezes(engine::Query& q, const std::string& cegKod, const FogligBeallitas& b);

// One payroll row as the certificate reads it.
struct FogligTetel {
    std::string jcKod, jcTipus;
    double osszeg = 0, jaralap = 0, adoalap = 0, ehoSzazLev = 0;
    bool ehoLev = false; // the pay item carries the percentage health contribution (JC_EHOLEV "I")
};

// The sums of one employee's year. One row may feed several sums.
struct FogligOsszegek {
    double s304 = 0, b304 = 0; // "304": amount / contribution base
    double s306 = 0, b306 = 0; // "306"
    double s307 = 0, b307 = 0; // "307"
    double s9 = 0, b9 = 0;     // type "9"
    double sA = 0, bA = 0;     // type "A"
    double s326 = 0;           // "326": amount
    double b14 = 0;            // tax base of the items charged with the 14% health contribution
    double sK = 0;             // type "K"
    double sG = 0;             // type "G"
    Kod328Osszeg kod328;       // the year's 328 allowance groups

    void Hozzaad(const FogligTetel& t);
    // The year's 328 allowance: the larger of A and B over the year's totals (not month by month),
    // plus C.
    double Kod328Osszegez() const { return kod328.Kedvezmeny(); }
    // "szociális hozzájárulási adó (kedvezménnyel csökkentett)": negative when the allowance is larger.
    double CsokkentettSzocho() const { return sG - Kod328Osszegez(); }
};

// "Jogviszony időtartama :": the later of the entry date and 1 January of the year, the earlier of
// the exit date and 31 December (a missing date counts as none). Without a four-digit year text the
// dates are not bounded by it.
std::pair<engine::Date, engine::Date> JogviszonyIdotartama(engine::Date belepes, engine::Date kilepes,
                                                           const std::string& evSzoveg);

// The sums of each employee of a master dataset (one row per employee, SF_DGTORZSSZAM), read from
// the payroll table of company cegKod for the master's current row.
class FogligOsszesito {
  public:
    FogligOsszesito(engine::Database& db, const std::string& cegKod, engine::DataSet& dolgozok);
    FogligOsszegek Osszegez();

  private:
    std::map<std::string, bool> ehoLev_; // pay item code -> JC_EHOLEV "I"
    data::ReszletLekerdezes tetelek_;
};

} // namespace documents
