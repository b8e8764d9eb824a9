// Brought-forward data: amounts that enter the year's records without being calculated here (earnings
// from an earlier employer, items of a program used before), kept as payroll items with pay codes
// from "800", one set per employee, month and recording date (stored as the payment date).
//
// The window (windows/HozottAdatok.h) shows one row for every such code with amount 0, lets the clerk
// type the amounts and stores the rows whose amount is not 0 after rounding. The rules here are plain:
// the proposed recording date, the rows of the list, which rows are stored, and the save itself.
#pragma once

#include "engine/Database.h"
#include "payroll/Tetel.h"
#include "payroll/TetelTarolas.h"

#include <optional>
#include <string>
#include <vector>

namespace payroll {

// The brought-forward pay codes are the codes from "800" in the order of codes
// (masterdata::HozottAdatKod): "800", "9" and "999X" are, "80" and "799" are not.

// Brought-forward items are numbered from 8001, apart from the items of a calculation (1..n) that may
// share their employee, month and date.
inline constexpr int kHozottElsoSorszam = 8001;

// The year the date proposals are built on: the value set's parameter "04" (the year as text) when it
// holds a year, else the program year.
int HozottEv(const std::string& parameter04, int programEv);

// The proposed recording date of month `honap` (1..12) of year `ev`: the 3rd of the next month. For
// December that is the 3rd of January of the next year.
engine::Date HozottDatumJavaslat(int ev, int honap);

// What a row of the list copies of the employee: DG_TORZSSZAM, DG_NEV, DG_MHKOD, DG_MNYP and the
// payment place MH_KHKOD of the employee's workplace.
struct HozottDolgozo {
    std::string torzsszam;
    std::string nev;
    std::string mhkod;
    std::string khkod;
    std::string mnyp;
};

// The employee of the company's `Dolgozo` table `dolgozoTabla`, the payment place read from `mhelyTabla`
// (empty when the workplace is missing); nullopt when the number names no employee.
std::optional<HozottDolgozo> HozottDolgozoOlvasas(engine::Database& db, const std::string& dolgozoTabla,
                                                  const std::string& mhelyTabla,
                                                  const std::string& torzsszam);

// The list to type into: one item for every brought-forward code of the company's pay code table
// `jogcimTabla`, in code order, with the code's name and type, amount 0, the month, the recording date
// and the employee. It never shows what is stored.
std::vector<Tetel> HozottLista(engine::Database& db, const std::string& jogcimTabla, const HozottDolgozo& d,
                               int honap, engine::Date datum);

// The items of the list that are stored: those whose amount is not 0 once rounded to forints (0.4 is
// not stored, 0.5 is); the amount stays as typed.
std::vector<Tetel> HozottTarolando(const std::vector<Tetel>& lista);

// Stores the brought-forward items of one employee, month and recording date in one transaction: with
// `regiekTorlese` the stored brought-forward items of the payment are deleted first; then every item
// of the list that HozottTarolando keeps is added, numbered after the highest serial stored for the
// payment, from 8001 (so the items kept on "No" keep their serials and the new ones never take theirs).
// Every item must belong to the payment and carry a brought-forward code (SzamfejtesHiba, nothing
// written, otherwise). On any error nothing is changed. Returns the number of items added.
int HozottAdatokRogzitese(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs,
                          const std::vector<Tetel>& lista, bool regiekTorlese);

} // namespace payroll
