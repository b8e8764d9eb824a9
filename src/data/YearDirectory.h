// A year's data directory: one SQLite file (engine::kDatabaseFileName, "pelonar.db") holding every
// table of the year. When the program finds the year's folder without that file it lays the file
// down the way an installer lays down the shipped data files: every year table and every company
// template, filled with the rows the templates start with.
#pragma once

#include "data/EvValtozat.h" // kEvValtozat, kJogcim108Valtozat
#include "engine/Database.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace common {
class EvSajatMappa;
}

namespace data {

class EvJelenlet;

// Makes sure folder holds the year's database; creates the folder and the database when missing.
// Returns true when it created the database now. First it settles what killed restores and backups
// left (FelbeszakadtMuveletekRendezese), so that an interrupted restore never gets an empty database
// laid over it. The file appears whole or not at all: it is built in a private work folder and put
// in place only when complete, so a failure (a full disk, a template row that does not fit) leaves
// no half-made database behind for the next start to trust. It is open to the year folder's group
// where the group may write there (common::EvAdatFajl), never to the others, whatever the folder's
// rights.
// Throws engine::EngineError on failure: what the system refused (a folder this account may not
// search) as engine::ecCannotOpen, naming the path and the cause in the clerk's words.
bool EnsureYearDatabase(const std::string& folder);

// SQLite's quick check of an opened year database (every page and record readable and in order), and
// that it holds every table the set-up lays down but the optional templates, which the opening makes
// when a year of an earlier build lacks them (an empty file or one emptied of its tables is no
// year database): damage is found when the year is opened, not when one table is read later. Throws
// engine::EngineError with ecCorruptFile and a message for the user that names the file.
void CheckYearDatabase(engine::Database& db);

// What the clerk is told of a year of a later version (a later build used it), the year's database
// or the backup of one named by `path`: it asks for the program to be updated.
std::string UjabbValtozatUzenet(const std::string& path);

// Whether another workstation made the year of `db` one of a later version since this one opened it
// (its version read now; false when it cannot be read): a write of this build that failed on the
// year's structure failed for that.
bool EvUjabbValtozatu(engine::Database& db);
// What the clerk is told of a write that failed so, the year's database named by `path`: another
// workstation updated the year, and this program must be updated.
std::string MasikFrissitetteUzenet(const std::string& path);

// Opens the year database of folder and checks it (CheckYearDatabase), then makes it ready for this
// build (UpgradeYearDatabase) when it needs a write for that: once, by one workstation, under the
// year's opening lock, with "Várjon" and the reason (common::Varjon); another workstation opening the
// year meanwhile waits for it, saying so. A file that is no database at all gets the same message as
// a damaged one; a year of a later version (a later build used it) is refused with a message that
// asks for the program to be updated (engine::EngineError). The opener's own database is given the
// year's rights first (common::EvAdatFajl), so that one an earlier build made private opens to the
// office's other accounts from then on, and one an earlier build opened to every account of the
// machine is closed to them.
// A step of the upgrade (the year of an earlier version) runs only when no other workstation has the
// year open (data/Jelenlet.h): the opening waits for them to leave, naming them, through
// common::Dialogs::VarakozasAmig; the clerk's "Mégse", or a year's folder that does not tell who has
// the year open, refuses the opening (engine::ecLocked) with nothing written. An opening of a year of
// this version waits for nobody. `jelenlet`, when given, receives this workstation's presence in the
// year, made at the end of the opening while its lock is held.
// The program's folder of the year (its lock, its presences, the upgrade's wait) is the one `sajat`
// the start holds: nothing walks the year's path again.
std::unique_ptr<engine::Database> OpenYearDatabase(const common::EvSajatMappa& sajat,
                                                   std::unique_ptr<EvJelenlet>* jelenlet = nullptr);

// Brings a year of an earlier build up to this one, by the steps of one upgrade, each run once, in a
// transaction of its own that records it as the year's version: (1) the optional templates and the
// indexes of the tables' definitions the year lacks, (2) the 108 pay code's flag beside each payroll
// table without its record of payments (KorabbiJogcimekJavitasa), (3) each payroll table's record of
// payments kept by the database (data/HatarKivonat.h), the indexes the defaults were read from
// before it dropped, (4), (5), (6), (7) that record made anew at each change of its make-up (its
// table of marks; fewer index rows; its months' rows of ranges in place of indexes; those months'
// rows kept by the record's own triggers), so that a build of the version before refuses the year.
// A step that cannot run now (the database busy past the engine's
// wait, or read-only) is told to the clerk and left, with the steps after it, to the next opening;
// nothing is thrown. A year at this version gets again what another build or program took from it since (a
// template, an index, a record in order, its rows left behind by a write), never the 108 flag; an
// opening that finds nothing to do only reads.
void UpgradeYearDatabase(engine::Database& db);

// A year directory laid down by an earlier build lacks the templates of the optional company tables
// that later builds define (the monthly return's, say): they are created empty, in one transaction,
// so that the company switch can copy them. Nothing else is made: a missing base template is damage,
// which the start reports, and existing tables are never touched.
void AddMissingYearTables(engine::Database& db);

// A payroll table without its record of payments was laid down by an earlier build (or restored
// from one), and so were the pay codes beside it (the template's, or the company's of the same code).
// Those builds shipped the parent's working-time allowance (108) as not wage-type, which left it out
// of a part month's relief limit: its row is given the shipped flag once, by the year's upgrade (or
// the restore of such a backup), so that a company kept since then is paid as a new one. A code the
// clerk changed since is not touched again.
void KorabbiJogcimekJavitasa(engine::Database& db, const std::string& szamfejtTabla);

// Creates, in db, every defined table of the year directory that is laid down with it: the year
// tables and the templates of the company tables (not the employee history, which each company gets
// from field definitions).
void CreateYearTables(engine::Database& db);

// Fills the new templates with the rows they start with.
void LoadTemplateRows(engine::Database& db);

// Appends rows to a table from text cells (nullopt = empty), each converted to its field's type.
// Columns name fields of the table; the table's other fields stay empty.
void FillTable(engine::Database& db, const std::string& table, const std::vector<std::string>& columns,
               const std::vector<std::vector<std::optional<std::string>>>& rows);

} // namespace data
