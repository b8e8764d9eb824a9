// The rules an employee passes when a company starts the year from elsewhere: brought over from the
// previous year's data or imported from the other payroll program. One place for both, so that the
// two ways in agree on who is kept and what is reset. Plain C++ over the current record of any
// dataset with the employee table's fields.
#pragma once

#include "engine/Dataset.h"
#include "engine/Value.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace masterdata {

// Where the employee comes from: its creation mode ("E" previous year, "S" import) and the few
// rules that only one of the two ways makes.
enum class EvkezdoForras { ElozoEv, Import };

// The year values of the rules.
struct EvkezdoAdatok {
    int programEv = 0; // the tax year (2015)
    engine::Date ma;   // today: the employee's creation date
    // The declared minimum wage base (DG_VALLALKMINBER) uplifts, applied in this order, each to the
    // result of the one before: last year's minimum wage becomes this year's, then last year's
    // guaranteed wage minimum becomes this year's.
    std::vector<std::pair<double, double>> minberEmelesek;
};

// The employee left before the program year: a leaving date before its 1 January. Such an employee
// is not kept.
bool KilepettEvElott(const engine::DataSet& dolgozo, int programEv);

// An employee the year start leaves out, named in the report of the transfer or the import, so that
// nobody stays behind without a line saying so.
struct KihagyottDolgozo {
    std::string torzsszam; // "" when the row had none
    std::string nev;
    std::string ok; // why, in the program's words
};
// The entry of an employee who left before the program year: his leaving date and, when it is also
// before his entry date, that too.
KihagyottDolgozo KilepettEvElottKihagyva(const engine::DataSet& dolgozo);
// One line of the report: "00003 Kiss Ágnes: kilépett az év előtt (2014.12.31)".
std::string KihagyottSor(const KihagyottDolgozo& k);
// The report's block of them ("" for none): "Nem került át N dolgozó:" and a line each ("\r" between
// lines), at most `legfeljebb` lines and then how many more.
std::string KihagyottakSzovege(const std::vector<KihagyottDolgozo>& k, std::size_t legfeljebb = 20);

// The year-start rules (the dataset in insert or edit state), in both ways: creation date and mode,
// wage form "0" for category 6, the default work schedule and legal-relation serial, the family
// contribution allowance "N", the minimum wage base uplifts, the programme dates cleared and their
// flags "N", the leave of the year by age (category "1", "2" or "5"; otherwise the leave fields
// cleared). From the previous year also: the family allowance and the previous pension fund cleared,
// the tax statement and EKHO flags "N". From the import also: the liabilities the
// file left empty by the employee's kind (HianyzoKotelezettsegekKitoltese), the health-service
// contribution for category 8, the flag DG_SZHA "I", the pension category "11" cleared.
void EvkezdoSzabalyok(engine::DataSet& dolgozo, const EvkezdoAdatok& ev, EvkezdoForras forras);

} // namespace masterdata
