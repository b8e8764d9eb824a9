// A company's dependants (M292) read one employee at a time, for the assessment's file and its
// printed annex. The table has no key to order an employee's rows by, nor an index on the employee,
// so a look for one employee's rows is a pass over the whole table: read so for every employee, a run
// grows with the square of the company. Where each employee's rows are is read once, in one pass
// (Olvas); an employee's rows are then read by their row ids (Nyit), by a statement prepared once for
// the run (Lekerdezes), in the order they were entered.
#pragma once

#include <string>
#include <unordered_map>

namespace data {
class TDM1;
}
namespace engine {
class Query;
}

namespace annualtax {

class M29Eltartottak {
  public:
    // Reads where each employee's dependants are (their row ids, in the order entered), in one pass
    // over the current company's table; what was read before is dropped.
    void Olvas(const data::TDM1& dm);
    // Forgets what Olvas read.
    void Urit() { sorai_.clear(); }

    // Gives q the statement of one employee's rows, every field of the table, kept prepared between
    // the employees.
    static void Lekerdezes(engine::Query& q, const data::TDM1& dm);
    // Opens q (given its statement by Lekerdezes) on the dependants of employee torzsszam as Olvas
    // found them, in the order they were entered; none for an employee Olvas found none of.
    void Nyit(engine::Query& q, const std::string& torzsszam) const;

  private:
    std::unordered_map<std::string, std::string> sorai_; // employee → "[rowid,...]"
};

} // namespace annualtax
