// The contribution totals ("Járulék összesítő"): for one payroll month, each employee's income tax,
// contributions and their bases, the 328 allowance on the social contribution tax and the public
// burden of simplified employment, in 13 columns, grouped by the employee's employment quality
// (DG_ALKMIN of the register) with a total per group and a grand total.
//
// Each employee's figures are rounded to whole forints before they are added up; the totals are
// 32-bit and a total that leaves that range abandons the list.
//
//   engine::Query dolgozok(&db);
//   JarulOsszDolgozokLekerdezes(dolgozok, szamfejt, dolgozo, v);   // pALKMIN, pDOLGOZO, DG_NEV
//   dolgozok.Open();
//   data::ReszletLekerdezes tetelek(db, dolgozok, JarulOsszTetelekSql(szamfejt, f));
//   JarulOsszTetelFeltetelek(v).Kot(tetelek.Sorok());
//   for each employee: JarulOsszDolgozo d; walk tetelek: d.Hozzaad(...); total.Hozzaad(d.Kerekitve());
#pragma once

#include "documents/Kod328.h"
#include "engine/Query.h"
#include "summaries/SzamfejtValasztas.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace summaries {

inline constexpr int kJarulOszlopok = 13;
// Column 12 (0-based 11): the 328 allowance, taken off.
inline constexpr int kKod328Oszlop = 11;

struct JarulOszlop {
    const char* felirat;                 // the lower caption, over the amount
    bool alap;                           // the column has an upper figure, the base ("alap")
    std::vector<std::string_view> kodok; // the pay item codes it sums (none: the 328 allowance)
};
extern const std::array<JarulOszlop, kJarulOszlopok> kJarulOszlopokLeirasa;

// One employee's figures rounded to whole forints (bases of the columns without one stay 0).
struct JarulOsszSor {
    std::array<int64_t, kJarulOszlopok> alap{}, osszeg{};
};

// One employee's sums, row by row.
class JarulOsszDolgozo {
  public:
    // A payroll row: its amount goes to every column whose codes hold the pay item code, its
    // contribution base (SF_JARALAP) to the column's base.
    void Hozzaad(std::string_view jcKod, double osszeg, double jaralap);
    // Rounded with Kerekit; column 12 is minus the allowance (the larger of groups A and B, B on a
    // tie, plus C).
    JarulOsszSor Kerekitve() const;

  private:
    std::array<double, kJarulOszlopok> alap_{}, osszeg_{};
    documents::Kod328Osszeg kod328_;
};

// A group's or the list's totals of the rounded figures: 32-bit, common::OverflowError or
// RangeError when one leaves that range.
struct JarulOsszOsszeg {
    std::array<int32_t, kJarulOszlopok> alap{}, osszeg{};
    void Hozzaad(const JarulOsszSor& s);
};

// The selection: the month, the payment dates, the items' own workplaces (SF_MHKOD) and the
// employees.
struct JarulOsszValasztas {
    int honap = 0;
    DatumTartomany kifizDatum;
    KodTartomany munkahely, dolgozo;
};

// The employees of the selection, one row each with their employment quality (pALKMIN, "" when the
// register gives none or has no such employee, so that their items are counted in a group of their
// own), registration number (pDOLGOZO) and name (DG_NEV), in employment quality then registration
// number order.
void JarulOsszDolgozokLekerdezes(engine::Query& q, const std::string& szamfejtTabla,
                                 const std::string& dolgozoTabla, const JarulOsszValasztas& v);
// The detail statement of one employee's items of the month and payment dates (":pDOLGOZO", bound
// from the master), whatever their workplace; bind JarulOsszTetelFeltetelek(v) to it.
std::string JarulOsszTetelekSql(const std::string& szamfejtTabla, const JarulOsszValasztas& v);
data::Feltetelek JarulOsszTetelFeltetelek(const JarulOsszValasztas& v);

} // namespace summaries
