// The payroll table's record of its payments, which the lists' range defaults read (data/Hatarok.h):
// one row a payment (month, payment date, employee) with the smallest and largest value of each field
// a default comes from, over the payment's rows. A default is the smallest or largest value over
// the whole table, which is the smallest or largest over the payments: a pass over some 50 000
// payments of a year of 4 000 employees instead of 1.25 million rows.
//
// The record is kept true by whatever writes the payroll table, inside the write's own transaction:
// the payment's row of the record is made again from the payment's rows as stored
// (KifizetesKivonata), so another workstation's write keeps it as true as this one's. Every writer
// of the payroll table goes through the payroll's store (payroll/TetelTarolas.h) or calls it
// itself. It costs a store one row of a small table, where an index a field cost a row each of the
// payment's rows: a payment's some 26 pay items landed in 26 places of the pay item's index.
//
// A table whose record is missing (a year laid down before it, which the opening could not write)
// has its defaults read by a pass over its rows: the same values, slower. So has a table whose record
// does not account for its last row (each payment's row keeps the row id of the payment's last row,
// which every write of the payment's rows moves): rows added past the writers' rule (by another
// program, or a build before the record on another workstation) are not left out of a default while
// they are the table's last.
#pragma once

#include "data/Hatarok.h"
#include "engine/Database.h"

#include <string>
#include <string_view>
#include <vector>

namespace data {

// The fields the record keeps, beside the payment's key: each as the defaults read it
// (HatarKifejezes). The month and the payment date are the record's key; the employee leads the
// payroll table's own key.
const std::vector<HatarKeres>& KivonatMezok();

// Whether the stored table `tabla` is a payroll table ("Szamfejt", the template, or a company's
// copy "Szamfejt_001"; a schema may lead it, "main.Szamfejt_001"), which keeps a record.
bool SzamfejtTabla(std::string_view tabla);

// The record's table of the payroll table `tabla`: "Szamfejt_001#HATAR". Its key is the payment's
// (month, payment date, employee), declared as the payroll table declares those fields; then for each
// field of KivonatMezok its smallest and largest value over the payment's rows ("SF_JCKOD_TOL",
// "SF_JCKOD_IG"), and for a field that rows may leave empty whether one does ("SF_GYUJTO_URES"), and
// the row id of the payment's last row ("UTOLSO_SOR").
std::string KivonatNev(const std::string& tabla);

// Whether the database holds the record of the payroll table `tabla` (a read only).
bool VanKivonat(engine::Database& db, const std::string& tabla);

// Whether the defaults of the table `tabla` may be read from its record: a payroll table with its
// record, in which the payment of the table's last row has that row as its last (two look-ups; an
// empty table with an empty record).
bool KivonatHasznalhato(engine::Database& db, const std::string& tabla);

// Makes the record of the payroll table `tabla` anew from all its rows (a pass over the table),
// replacing one there was: when the table is made or filled other than through the store (a new
// company's copy of the template, a restore, a year laid down before the record). In one
// transaction (the caller's, when one is open).
void KivonatEpites(engine::Database& db, const std::string& tabla);

// Makes the record's row of one payment again from the payment's rows as the table holds them now,
// or removes it when the payment has none left. Called by every writer of the payroll table after
// it changed the payment's rows, inside its transaction. The key is bound as the writers bind it
// against the payroll table. Nothing is done when the table has no record.
void KifizetesKivonata(engine::Database& db, const std::string& tabla, const engine::Value& torzsszam,
                       const engine::Value& honap, const engine::Value& kifizDat);

// The indexes the payroll table's definition declared for the defaults before the record replaced
// them ("HATAR_JCKOD", ...): a year or a backup made then holds them. The opening drops them (each
// made every store write a row more in as many places) and the restore accepts them without making
// them again.
const std::vector<std::string>& KorabbiHatarIndexek();
// Those indexes as the payroll table's definition declared them: a backup's copy of one is accepted
// only under the very text the program made it with.
const std::vector<engine::IndexDef>& KorabbiHatarIndexDefek();

} // namespace data
