// One employee's payment as the payroll window and the workplace calculation (MunkahelySzamfejtes.h)
// open and store it: one path, so that what is loaded, what is calculated and what is stored are the
// same whether the clerk or the workplace run takes the employee.
//
// Opening reads the payment's stored items (employee, month, payment date). The brought-forward items
// (codes from "800", HozottAdatok.h) are not the payment's calculation: they never count as the
// payment having been calculated, they never enter the list the calculation works on, and storing the
// list leaves them as they are. When no other item is stored the employee is calculated (Szamf),
// unless the master data cannot be calculated (DolgozoAdatHiba).
#pragma once

#include "payroll/CegAdatok.h"
#include "payroll/Kornyezet.h"
#include "payroll/Szamf.h"
#include "payroll/TetelLista.h"
#include "payroll/TetelTarolas.h"
#include "payroll/Vegosszeg.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

// Why the employee's master data cannot be calculated, naming the field: an empty employment kind
// (DG_ALKMIN) or pay form (DG_BERFORM), or pay by the hour (DG_BERFORM "2") with daily hours
// (DG_NAPIKOTORA) of 0. nullopt when the data can be calculated.
std::optional<std::string> DolgozoAdatHiba(const Rekord& dolgozo);

// The stored items of one payment: the calculated ones in list order, the brought-forward ones apart.
struct TaroltKifizetes {
    TetelLista tetelek;
    std::vector<Tetel> hozott;
};
TaroltKifizetes KifizetesBetoltese(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs);

// An employee's payment, opened.
struct NyitottSzamfejtes {
    // The calculation's context; empty when the employee cannot be opened (`hiba` says why: an
    // unknown employee or workplace, master data that cannot be calculated).
    std::optional<Kornyezet> k;
    TetelLista lista;    // the stored calculated items, or the items calculated now
    bool tarolt = false; // the list is what was stored: nothing was calculated
    // The stored calculated items the list was built from (none for a calculation): what storing
    // expects to find.
    TaroltAllapot alap;
    // With `k`: the calculation failed (the list is empty, the clerk may still add items); without it:
    // why nothing was opened.
    std::optional<std::string> hiba;
    std::vector<std::string> figyelmeztetesek; // the run's warnings
    Vegosszegek vegosszegek;                   // the totals of the list
    bool munkaviszonyNelkul = false;           // SzamfejtesEredmeny::munkaviszonyNelkul of the run
};

// Opens the payment of employee `torzsszam` for the month and payment date of `fej`: the stored
// calculated items when there are any (the year-to-date totals of the context computed, as a
// calculation would see them), else the full calculation, reporting progress through `folyamat`.
// The engine's own errors (the database) are raised.
NyitottSzamfejtes SzamfejtesNyitasa(const CegAdatok& ceg, const Fejadatok& fej, std::string_view torzsszam,
                                    const FolyamatJelzo& folyamat = {});

// The state of a payment's calculated items (brought-forward ones left out, as storing keeps them).
TaroltAllapot SzamfejtettAllapot(const TetelLista& tetelek);

// Stores the list as the payment's calculated items (TetelekRogzitese) in one transaction, the
// payment's brought-forward items kept as stored (one whose serial the list would take is numbered
// after the others). The errors of TetelekRogzitese; on any error nothing is changed. `alap` is the
// state the list was built from (NyitottSzamfejtes::alap): calculated items stored by another
// workstation since then are engine::ecRecordChanged (kMasikMunkaallomasModositotta); brought-forward
// items stored meanwhile are kept, as ever.
void SzamfejtesRogzitese(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs,
                         const TetelLista& lista, const TaroltAllapot& alap);

} // namespace payroll
