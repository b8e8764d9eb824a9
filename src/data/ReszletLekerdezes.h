// The master/detail walk of the lists: the detail rows of the master's current row (an employee's
// payroll rows, a payment place's items of a payment date) read by a statement of their own, with
// the master's values bound to it. It stands where the program once put a record filter on a shared
// table of the data module for the length of a preview: nothing shared is filtered, and the detail
// goes by the stored table's key (the payroll table's key begins with the employee code, so one
// employee's rows are one range of it).
//
//   engine::Query dolgozok(&db);   // the master: one row per employee, in the list's order
//   data::ReszletLekerdezes tetelek(db, dolgozok,
//       data::DolgozoSzamfejtSorai(szamfejt, f) + " ORDER BY SF_JCKOD, SF_SORSZAM");
//   f.Kot(tetelek.Sorok());        // the fixed conditions, once
//   for (dolgozok.First(); !dolgozok.Eof(); dolgozok.Next())
//       for (tetelek.Frissit(); !tetelek.Sorok().Eof(); tetelek.Sorok().Next()) ...
//
// A report form does the same in its handlers: the master band's BeforePrint calls Frissit, a
// sub-detail band walks Sorok().
#pragma once

#include "data/Feltetelek.h"
#include "engine/Dataset.h"
#include "engine/Query.h"

#include <string>

namespace data {

class ReszletLekerdezes {
  public:
    // sql: the detail statement. Each of its parameters named like a field of the master
    // (":SF_DGTORZSSZAM") takes that field's value on every Frissit; the caller binds the others
    // once through Sorok().
    ReszletLekerdezes(engine::Database& db, engine::DataSet& mester, const std::string& sql);

    // Reads the detail rows of the master's current row and stands on the first.
    void Frissit();
    // Closes the detail (the master is left alone).
    void Bezar() { sorok_.Close(); }
    engine::Query& Sorok() { return sorok_; }

  private:
    engine::DataSet& mester_;
    engine::Query sorok_;
};

// The detail statement of one employee's payroll rows in the payroll table `tabla`, by the key's
// first field (":SF_DGTORZSSZAM", bound from the master), with further conditions (`tovabbi`, bound
// by the caller) and the select list `oszlopok`; the caller adds GROUP BY and ORDER BY.
std::string DolgozoSzamfejtSorai(const std::string& tabla, const Feltetelek& tovabbi = Feltetelek(),
                                 const std::string& oszlopok = "*");

} // namespace data
