// The return aid ("Bevallás segédlet"): the totals of the taxes and contributions stored in the
// payroll for a range of months and payment dates, each rounded to whole forints, in the order of
// the employer's monthly return, and the statistical headcount of the month or of the year.
//
//   engine::Query q(&db);
//   BevalSegLekerdezes(q, szamfejt, dolgozo, v);   // the rows of the selection, every value bound
//   q.Open();
//   BevalSegOsszesito o(params);                   // the year's value sets (parameters "17", "18")
//   for (q.First(); !q.Eof(); q.Next()) o.Hozzaad(BevalSegTetelOf(q));
//   for (const BevalSegSor& s : o.Sorok()) print(s.felirat, s.ertek);
//
//   long double letszam = HaviAllomanyiLetszam(AllomanyiDolgozok(db, szamfejt, dolgozo, v), 3);
#pragma once

#include "data/EvParameterek.h"
#include "engine/Database.h"
#include "engine/Dataset.h"
#include "engine/Query.h"
#include "summaries/SzamfejtValasztas.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace summaries {

// --- the statistical headcount

// An employee as the headcount reads the register: entry and exit dates (none when empty) and the
// weekly working hours.
struct AllomanyiDolgozo {
    std::optional<engine::Date> belepes, kilepes;
    double hetiOra = 0;
};

// The employees of company's payroll rows in the selection (months and payment dates) who are not
// flagged "I" in DG_JOGIALL ("Jogi állomány"), one each, from the register table `dolgozoTabla`.
// Rows whose employee is not in the register count nobody.
std::vector<AllomanyiDolgozo> AllomanyiDolgozok(engine::Database& db, const std::string& szamfejtTabla,
                                                const std::string& dolgozoTabla, const SzamfejtValasztas& v);

// The days of a month of the program year (February by its leap year) and of the program year.
int HonapNapjai(int honap);
int EvNapjai();

// Each employee counts hetiOra / 40 of a full-time employee for the share of the period's days
// on which he was employed, the entry and the exit day included. The days are those of the period
// between the entry and the exit: an employee who entered after the period or left before it
// (an item paid after leaving) counts 0, as does one whose exit precedes his entry.
//
// The month `honap` of the program year.
long double HaviAllomanyiLetszam(const std::vector<AllomanyiDolgozo>& dolgozok, int honap);
// The whole program year.
long double EvesAllomanyiLetszam(const std::vector<AllomanyiDolgozo>& dolgozok);

// The headcount line under the sheet: for the months 1 to 12 "Éves statisztikai állományi
// létszám:", for one month "Statisztikai állományi létszám:", with the headcount to two decimals
// right-aligned in ten characters ("      0,33"); both empty for any other range.
std::pair<std::string, std::string> LetszamSor(int honapTol, int honapIg, long double letszam);

// --- the sheet

// "Bevallási időszak :": the year text of the value sets ("0"/"04") + "/" + the from month
// ("2015/3"); empty when the value sets have no year text.
std::string BevallasiIdoszak(const data::EvParameterek& p, int honapTol);

// The payroll rows of the selection with each employee's foreign postal code, ordered by employee,
// month and pay item code. The register is joined by the row's own employee: a row whose employee
// is not in the register reads no other employee's data.
void BevalSegLekerdezes(engine::Query& q, const std::string& szamfejtTabla, const std::string& dolgozoTabla,
                        const SzamfejtValasztas& v);

// One payroll row as the sheet reads it.
struct BevalSegTetel {
    std::string dolgozo;   // SF_DGTORZSSZAM
    int honap = 0;         // SF_HONAP
    std::string jcKod;     // SF_JCKOD
    double osszeg = 0;     // SF_OSSZEG
    bool kulfoldi = false; // the employee has a foreign postal code (DG_KULFIRSZ not blank)
};
// The current row of the statement of BevalSegLekerdezes.
BevalSegTetel BevalSegTetelOf(const engine::DataSet& q);

// One line of the sheet: its caption and its total in whole forints.
struct BevalSegSor {
    const char* felirat;
    int64_t ertek;
};
inline constexpr int kBevalSegSorok = 22;

// The sums of the sheet, filled row by row.
class BevalSegOsszesito {
  public:
    // p: the value sets; the GYED, GYES, GYET pension contribution reads the rates "17" and "18"
    // at its first item (data::ParameterHiba when one cannot be read).
    explicit BevalSegOsszesito(const data::EvParameterek& p) : p_(p) {}

    void Hozzaad(const BevalSegTetel& t);
    // The 328 allowance of the rows so far: over each employee and month the larger of groups A and
    // B (B on a tie) plus C, taken off.
    double Kod328Osszegez() const;
    // The 22 lines in the order of the return, each total rounded to whole forints.
    std::array<BevalSegSor, kBevalSegSorok> Sorok() const;

  private:
    const data::EvParameterek& p_;
    std::optional<double> gyedSzazalek_; // "17" + "18", read at the first item that needs them
    std::array<long double, kBevalSegSorok> osszeg_{};
    // Rows 3 to 7 (16 %) and 13 (the GYED rates) sum the amounts the rate applies to: the rate is
    // applied once to the total (common/Kulcs.h), which is the exact sum of the rows' products rounded
    // once, where binary products summed could leave a half forint a hair below its half.
    std::array<long double, kBevalSegSorok> adoalap_{};
    std::map<std::pair<std::string, int>, std::array<double, 3>> kod328_; // employee, month -> A, B, C
};

} // namespace summaries
