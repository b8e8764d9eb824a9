// The employee window's four read-only views through the grid search dialog (forms::KVSearchRecord):
// every employee (F3), every payroll item of the company (F4), the payroll items of one employee
// ("Számfejtések lekérdezése") and the earlier versions of one employee ("Előzmények"). The views
// change nothing and the window keeps its record whatever is chosen in them.
#pragma once

#include <string>
#include <vector>

namespace masterdata {

// A view's columns: field names and, in the same order, their captions, taken from the table
// definitions (src/data/tables).
struct NezetOszlopok {
    std::vector<std::string> mezok;
    std::vector<std::string> feliratok;
};
const NezetOszlopok& DolgozokOszlopai();   // the employees' main data
const NezetOszlopok& SzamfejtesOszlopai(); // a payroll item
// The history: the serial and the validity first, then every employee field the window keeps with a
// caption, in the window's order.
const NezetOszlopok& ElozmenyOszlopai();

void DolgozokNezet();                                        // F3
void SzamfejtesekNezet();                                    // F4
void DolgozoSzamfejteseiNezet(const std::string& torzsszam); // "Számfejtések lekérdezése"
void DolgozoElozmenyeiNezet(const std::string& torzsszam);   // "Előzmények"

} // namespace masterdata
