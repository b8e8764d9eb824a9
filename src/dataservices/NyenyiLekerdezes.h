// The collection of the pension insurance data service ("Lekérdezés"): the record set of
// NyenyiRekordok.h for the current company and the program year, from the master data and the year's
// payroll items. For every employee in the ranges who has payroll items and a pension insurance legal
// relation code (DG_NYENYIJOGVKOD above "00"): personal data (04), address (05), legal relation (07),
// fund membership (08), insured period (09), working time (11), occupation (12), activity (15), and
// the records 16 to 20; an interruption (10) for each item whose pay code has an insured-period code
// and both dates; the period's amounts summed by the rules of NyenyiNaptar.h. A childcare benefit
// item ("205", "210") splits the employee's period into one record per month and kind.
//
// The payroll table is read once, in its own (key) order; the master rows are read once into memory,
// only the fields the records take.
#pragma once

#include "dataservices/NyenyiHiba.h"
#include "dataservices/NyenyiKimaradt.h"
#include "dataservices/NyenyiRekordok.h"
#include "engine/Database.h"

#include <functional>
#include <string>
#include <vector>

namespace dataservices {

struct NyenyiFeltetelek {
    std::string cegKod;                   // "001"
    int ev = 0;                           // the program year
    std::string mhTol, mhIg, dgTol, dgIg; // workplace and employee number ranges, as typed
};

struct NyenyiEredmeny {
    // The year's payroll holds an item of pay code "200", "205" or "210" (of any employee): the
    // employer's "tbKifHely".
    bool tbKifHely = false;
    // What the user should know: employees whose fund entry date is empty (the period start is used),
    // amounts that found no period.
    std::vector<std::string> ertesitesek;
    // The employees of the ranges with payroll items whom no record is built for, and why.
    std::vector<NyenyiKimaradt> kimaradtak;
    // The employees whose records are built with an empty TAJ number (NyenyiTajNelkulUzenet).
    std::vector<NyenyiKimaradt> tajNelkul;
};

// Lays the set out and fills it, sorted. lepes(done, all) after every payroll row. The value-set
// parameter "32" (the monthly minimum wage, for the service days of part-time employees) is read
// first: missing, not a number or zero refuses the collection (NyenyiHiba naming it) before anything
// is built. Other errors (an overflow of a sum) end it with the records built so far in the set.
NyenyiEredmeny NyenyiLekerdezes(engine::Database& db, const NyenyiFeltetelek& f, NyenyiRekordTabla& rekordok,
                                const std::function<void(int, int)>& lepes = {});

} // namespace dataservices
