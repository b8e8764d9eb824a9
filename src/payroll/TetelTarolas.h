// Loading and storing one payment's items: an employee's rows of one month and payment date in the
// company's `Szamfejt` table.
//
// Both go by the table's key (employee, month, payment date, serial), so they read and write a range
// of the key, never the whole table. Storing replaces the payment's rows in one transaction, with the
// payment's row of the table's record of payments (data/HatarKivonat.h): when it fails, the rows
// stored before are still there, whole.
//
// Several workstations share the tables. A list is built from the payment's rows as stored when it
// was loaded (or from none, when it was calculated afresh); storing it checks, inside its
// transaction, that the stored rows are still those, so that one workstation never silently
// replaces what another stored meanwhile, and that the employee still exists, so that no item is
// left without its employee.
#pragma once

#include "engine/Database.h"
#include "payroll/TetelLista.h"

#include <string>

namespace payroll {

// One payment of one employee: the key prefix of its rows.
struct TetelKulcs {
    std::string torzsszam; // SF_DGTORZSSZAM
    int honap = 0;         // SF_HONAP
    engine::Date kifizDat; // SF_KIFIZDAT
};

// The store found the payment's rows changed since its list was built (engine::ecRecordChanged), or
// the employee deleted (engine::ecRecordDeleted); the texts begin with these.
inline constexpr const char* kMasikMunkaallomasModositotta =
    "Egy másik munkaállomás időközben módosította a dolgozó számfejtését! Töltse be újra a "
    "számfejtést, és számolja újra!";
inline constexpr const char* kMasikMunkaallomasTorolte =
    "Egy másik munkaállomás időközben törölte a dolgozót! A számfejtése nem rögzíthető!";

// The payment's rows as they were stored when a list was built from them: what the store expects to
// find. Empty for a payment that had no rows.
struct TaroltAllapot {
    std::vector<std::vector<engine::Value>> sorok; // every field, in serial order
    bool Ures() const { return sorok.empty(); }
    bool operator==(const TaroltAllapot&) const = default;
};

// The stored items of the payment from the table `tabla` ("Szamfejt_001"), in list order; with
// `allapot`, also the rows they came from (the basis of a later store).
TetelLista TetelekBetoltese(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs,
                            TaroltAllapot* allapot = nullptr);
// The payment's rows as stored now.
TaroltAllapot TaroltAllapotOlvasasa(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs);

// Replaces the stored items of the payment with the list's items, numbered 1..n in list order
// (SF_SORSZAM), in one transaction; an empty list removes the payment's rows. The list is not
// changed. Every item must belong to the payment (SzamfejtesHiba, nothing written, otherwise).
// Texts are stored as the table keeps them: cut to the field's size, trailing blanks dropped.
// `alap` is what the list was built from: stored rows that differ from it now (another workstation
// stored the payment meanwhile) are engine::ecRecordChanged, an employee no longer in the company's
// `Dolgozo` (deleted meanwhile) with a list to store is engine::ecRecordDeleted; nothing is written.
void TetelekRogzitese(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs,
                      const TetelLista& lista, const TaroltAllapot& alap);

// Raises engine::ecRecordDeleted (kMasikMunkaallomasTorolte) when the employee is not in the
// company's `Dolgozo` (the company of the payroll table `tabla`). Called inside a store's
// transaction, so that a delete on another workstation cannot slip between the check and the write.
void DolgozoLetezikEllenorzes(engine::Database& db, const std::string& tabla, const std::string& torzsszam);

// Adds the items to the table `tabla` as they are (serials included), in one transaction (a savepoint
// of the caller's, when one is open): all of them or none. A key already stored is the engine's key
// violation (9729). Texts are stored as TetelekRogzitese stores them.
void TetelekBeszurasa(engine::Database& db, const std::string& tabla, const std::vector<Tetel>& tetelek);

// Makes the payroll table's record of the payment (data/HatarKivonat.h), which the lists' range
// defaults read, again from the payment's rows as stored now. The two stores above do it themselves;
// any other writer of the payroll table calls it for each payment whose rows it changed, inside its
// own transaction, so that the record stays true whichever workstation writes.
void KifizetesKivonata(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs);

// The item as the values of its table row, in the fields' order (`Szamfejt`'s definition), and back.
std::vector<engine::Value> TetelSor(const Tetel& t);
Tetel SorTetel(const std::vector<engine::Value>& sor);

} // namespace payroll
