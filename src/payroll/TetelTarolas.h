// Loading and storing one payment's items: an employee's rows of one month and payment date in the
// company's `Szamfejt` table.
//
// Both go by the table's key (employee, month, payment date, serial), so they read and write a range
// of the key, never the whole table. Storing replaces the payment's rows in one transaction: when it
// fails, the rows stored before are still there, whole.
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

// The stored items of the payment from the table `tabla` ("Szamfejt_001"), in list order.
TetelLista TetelekBetoltese(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs);

// Replaces the stored items of the payment with the list's items, numbered 1..n in list order
// (SF_SORSZAM), in one transaction; an empty list removes the payment's rows. The list is not
// changed. Every item must belong to the payment (SzamfejtesHiba, nothing written, otherwise).
// Texts are stored as the table keeps them: cut to the field's size, trailing blanks dropped.
void TetelekRogzitese(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs,
                      const TetelLista& lista);

// Adds the items to the table `tabla` as they are (serials included), in one transaction (a savepoint
// of the caller's, when one is open): all of them or none. A key already stored is the engine's key
// violation (9729). Texts are stored as TetelekRogzitese stores them.
void TetelekBeszurasa(engine::Database& db, const std::string& tabla, const std::vector<Tetel>& tetelek);

// The item as the values of its table row, in the fields' order (`Szamfejt`'s definition), and back.
std::vector<engine::Value> TetelSor(const Tetel& t);
Tetel SorTetel(const std::vector<engine::Value>& sor);

} // namespace payroll
