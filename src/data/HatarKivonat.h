// The payroll table's record of its payments, which the lists' range defaults read (data/Hatarok.h):
// one row a payment (month, payment date, employee) with the smallest and largest value of each field
// a default comes from, over the payment's rows. A default is the smallest or largest value over
// the whole table, which is the smallest or largest over the payments.
//
// The record is kept true whatever writes the payroll table (this build's store, an earlier build on
// another workstation, another program, a repair by hand), in whichever form (a REPLACE included,
// whose removed rows fire no delete trigger): the table's triggers, kept with the record, mark each
// payment whose rows an insert, update or delete changed, in the record's table of marks
// ("Szamfejt_001#HATAR#ELAVULT", the payment's key; a write that gives a row the id of another row
// marks that row's payment too). Every writer of this build makes the record's row of the payments it
// wrote itself and removes their marks (KifizetesKivonata, inside its transaction), and makes again
// the payments other writers left marked; so does the next opening of the year. While any payment is
// marked the defaults are read by the pass over the table. So are the defaults of a table whose
// record lacks its triggers or its months' rows in the very text the program makes them with (a year
// the opening could not make ready yet, a record made by an earlier build).
//
// The defaults are read from the months' rows of ranges ("Szamfejt_001#HATAR#HONAPOK", a row a month
// with each field's smallest and largest value over the month's payments), a dozen rows, so the record
// needs no index beside its key. The record's own triggers keep the months' rows, whichever build or
// program writes the record's rows (the earlier builds write them and know nothing of the months): a
// row written widens its month's row where its values lie beyond it; a row that held a value of an end
// and goes or changes leaves the month (PONTOS 0) to the record's rows of the month, which the defaults
// then read (a range of the record's key). The next opening compares every month's row with the
// record's rows and makes again those that differ (HonapokPontositasa): a month left to the record, or
// a months' row written past the triggers.
//
// The record's own rows and marks are trusted as far as a look-up into each key tells: the record is
// made anew when a table of it is missing, or when it no longer accounts for the table's first and
// last rows (KivonatEgyezik: another program emptied it, say), by every writer of this build before it
// writes (KivonatPotlasa: its write would add the row the check looks at, and hide the loss), and by
// the next opening. A row another program changed elsewhere in the record stays until the record is
// made anew by hand: its table dropped, and the year opened.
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
// "SF_JCKOD_IG"), and for a field that rows may leave empty whether one does ("SF_GYUJTO_URES"), the
// row id of the payment's last row ("UTOLSO_SOR", which the record's check reads: KivonatEgyezik).
std::string KivonatNev(const std::string& tabla);

// The record's table of marks: the key of each payment whose rows a write changed since its row of
// the record was made ("Szamfejt_001#HATAR#ELAVULT"); empty as a rule.
std::string ElavultNev(const std::string& tabla);

// The record's months' rows of ranges: "Szamfejt_001#HATAR#HONAPOK". Its key is the month; then
// whether the row is exact ("PONTOS"), and the record's columns after its key (UTOLSO_SOR left out),
// each the smallest or largest over the month's payments. Every month of the record has its row.
std::string HonapokNev(const std::string& tabla);

// Whether the database holds the record of the payroll table `tabla` (a read only).
bool VanKivonat(engine::Database& db, const std::string& tabla);

// The triggers that keep the record of the payroll table `tabla` (named without a schema): the
// payroll table's, which mark the payments, and the record's, which keep the months' rows; each with
// the text SQLite keeps of it ("CREATE TRIGGER ..."): a backup's copy of one is accepted only under
// that very text.
struct KivonatObjektum {
    std::string tipus; // "index", "trigger"
    std::string nev, sql;
};
std::vector<KivonatObjektum> KivonatObjektumok(const std::string& tabla);
// A field's defaults read from the record of the payroll table `tabla` (a field of KivonatMezok),
// each an expression of SQL, a scalar subquery over the months' rows of ranges (and the record's rows
// of a month not exact): the smallest of the payments' smallest values, the largest of their
// largest, and (a field rows may leave empty) whether a payment has a row without a value (1 or 0).
std::string KivonatLegkisebb(const std::string& tabla, const HatarKeres& k);
std::string KivonatLegnagyobb(const std::string& tabla, const HatarKeres& k);
std::string KivonatUres(const std::string& tabla, const HatarKeres& k);
// The first (or the last) payment date of the payroll table `tabla`, read as it stands: a look-up into
// the record's key for each month.
std::string KivonatKifizDat(const std::string& tabla, bool legnagyobb);

// Whether an index or trigger of a backup is one of the record as an earlier build kept it (the build
// before the marks: its index of the rows left behind, its three triggers; the builds of the year's
// version 4: an index of each column, whole; of version 5: fewer, some partial; the builds up to
// version 6: the insert's trigger, after the insert): a backup of those builds is accepted too.
bool KorabbiKivonatObjektum(const std::string& tabla, const std::string& tipus, const std::string& nev,
                            const std::string& sql);

// Whether the payroll table `tabla` has its record, its marks and its months' rows of ranges, with every
// trigger of the record in its own text (a read of the schema, once for as long as the schema stays
// as it is).
bool KivonatRendben(engine::Database& db, const std::string& tabla);

// Whether a payment is marked as left behind by a write (a look-up). Throws when the table has no
// record of this build's form.
bool VanElavultSor(engine::Database& db, const std::string& tabla);

// Whether the record of the payroll table `tabla`, in order and with no payment marked, accounts for
// the table's rows as far as a look-up into each key tells: the record's row of the payment that
// holds the table's last row (its largest row id) has that row as its payment's last (UTOLSO_SOR),
// the payment that holds its first row (its smallest) has its row, whose last row lies at or after
// it, and an empty table has an empty record. Another program that emptied the record, took the row
// of the payment written last, or took the marks of a payment it wrote, fails it; so does a record
// emptied and then stored into by a build that never asks (the first row's payment, stored before,
// has no row). The next writer of this build (KivonatPotlasa) or the opening then makes the record
// anew.
bool KivonatEgyezik(engine::Database& db, const std::string& tabla);

// Compares every month's row of ranges with the one the record's rows of the month make now, and
// makes again those that differ (left to the record's rows, missing, or written past the record's
// triggers), removing those of months without a payment: a read of the record, and a write (its own
// transaction, or the caller's) only where a month differs.
void HonapokPontositasa(engine::Database& db, const std::string& tabla);

// Whether the defaults of the table `tabla` may be read from its record: a payroll table with its
// record in order (KivonatRendben) and no row of it left behind.
bool KivonatHasznalhato(engine::Database& db, const std::string& tabla);

// Makes the record's row of every marked payment again of the payment's rows and removes the marks
// (its own transaction, or the caller's).
void ElavultSorokEpitese(engine::Database& db, const std::string& tabla);

// Makes the record of the payroll table `tabla` anew from all its rows (a pass over the table), with
// its months' rows of ranges and the triggers that keep them, replacing those there were: when the
// table is made or filled other than through the store (a new company's copy of the template, a restore, a
// year laid down before the record). In one transaction (the caller's, when one is open).
void KivonatEpites(engine::Database& db, const std::string& tabla);

// Drops the record with its marks, its months' rows and the triggers that keep them: the table as a
// build before the record kept it.
void KivonatTorlese(engine::Database& db, const std::string& tabla);

// Called by every writer of the payroll table `tabla` inside its transaction, before its first write:
// a record of which another program dropped a table, whose triggers then fail every write of the
// table, or that no longer accounts for the table's rows (KivonatEgyezik, after the payments left
// marked are made again), is made anew of the table's rows (KivonatEpites, a pass over the table,
// with "Várjon" and why) on a year of this build's version: the write would add its own payment's
// row, the last, and the next opening's check would pass over the loss. A year of another version,
// whose record may lack a table by its make-up, is left to the opening. A record in order costs a
// step of a statement kept prepared: a look-up into the marks and into each key at the table's ends.
void KivonatPotlasa(engine::Database& db, const std::string& tabla);

// Makes the record's row of one payment again from the payment's rows as the table holds them now,
// or removes it when the payment has none left, writing only the values that moved (the record's
// triggers keep the month's row); then the rows other writers left behind (ElavultSorokEpitese). Called by
// every writer of the payroll table after it changed the payment's rows, inside its transaction. The key is
// bound as the writers bind it against the payroll table. Nothing is done when the table has no record.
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
