// The database side of backup and restore, over the engine's Database: a consistent snapshot of a
// live database, the check that a database from an archive is whole and holds nothing but tables
// the program knows, the rebuilding of those tables from the program's definitions with the
// archive's rows, and the swap of a rebuilt year database into the live one.
// Plain C++: no Qt. Every failure throws std::runtime_error with a text for the user.
#pragma once

#include "engine/Dataset.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace data {

// Checks the first 100 bytes of a database file (its header) against the size of the whole file: a
// database is exactly its page size times the page count its header declares. Throws the damaged
// archive message naming `name` otherwise (too short, no SQLite header, a page count the header
// does not vouch for, a size that does not match, a version below 0).
void CheckDatabaseHeader(std::string_view header, std::uint64_t fileSize, const std::string& name);

// The version (SQLite's user version, data/YearDirectory.h: kEvValtozat) that the header of a
// database declares; 0 for a header too short to tell.
int AdatbazisValtozata(std::string_view header);

// Copies the database `source` into the new private file `target` (made exclusively, never through
// a link) through SQLite's online backup, which reads one committed state even while other
// connections write. Waits up to timeoutMs for writers. With `ellenorzott` (the fstat of a descriptor
// the caller opened at `source` and checked) SQLite reads only that very file: one put at the name
// since is refused, named (engine::VartAdatbazisFajl).
void SnapshotDatabase(const std::filesystem::path& source, const std::filesystem::path& target,
                      int timeoutMs = 30000, const struct stat* ellenorzott = nullptr);

// A table of an archived year database that the program knows, and what it is rebuilt from.
struct ArchivedTable {
    std::string name;     // as stored ("Szamfejt_001", "Cegek")
    std::string cegKod;   // the company whose table it is; empty for a table of the year
    engine::TableDef def; // the program's definition under `name`
    // The columns copied: the definition's field name and the archived column's name. A field the
    // archived table lacks stays empty.
    std::vector<std::pair<std::string, std::string>> columns;
};

// Checks a year database unpacked from an archive and lists its tables. Throws unless the file is
// a whole SQLite database (header, size, PRAGMA integrity_check) holding the companies table and
// otherwise only tables the program's definitions know: the year's tables, the company templates
// and the tables of the companies its `Cegek` lists, each with known fields only, and the indexes
// their definitions make (and those the payroll's range defaults were once read from), each stored
// under the very text the program makes it with. The payroll's record of payments
// (data/HatarKivonat.h) is passed over: the restore makes it again from the restored rows. A view, a
// trigger, an index of its own (or one of a defined name over another expression), or any other
// table is refused with a message naming it. The schema is compared before anything of it runs:
// the integrity check comes last, over the program's own indexes only and without the tables' own
// conditions (never restored), so that no expression of the archive is evaluated.
std::vector<ArchivedTable> CheckBackupDatabase(const std::filesystem::path& file);

// The number of tables of the year database `file` that a full restore of it puts back: the
// companies table, the year's tables, the templates and the tables of the companies it lists.
// A backup reports this count, so that it and the restore of the same archive speak of the same
// thing (each of these tables was one file of the data directory once).
int RestorableTableCount(const std::filesystem::path& file);

// Builds the new private file `target` with `tables`, each created from its definition and filled
// with the rows of the checked archive `archived` (a payroll table with its record of payments made
// from them), in one transaction. It carries the archive's version: the steps of the upgrade that
// the archived year had not had run at its next opening.
void BuildDatabase(const std::filesystem::path& target, const std::filesystem::path& archived,
                   const std::vector<ArchivedTable>& tables);

// Replaces in the database `live` each of `tables`: created again from its definition and filled
// with the rows of the checked archive `archived`; all in one transaction, so either every table is
// restored or the live database is as it was. An archive of a later version than this build's is
// refused. Returns the number of tables restored.
int CopyTables(const std::filesystem::path& live, const std::filesystem::path& archived,
               const std::vector<ArchivedTable>& tables);

// Puts the content of the checked database `fresh` in place of the live database, so that at every
// instant the file holds either the old or the new database, also when the process is killed: the
// live database is first taken exclusively (refused with "Nem törölhető: " when another workstation
// holds it for longer than lockTimeoutMs), then the new pages are written into it under SQLite's
// rollback journal, which the next opening of the file plays back should the copy stop half way.
// Workstations that have the file open read the new data afterwards. A live file that is no
// readable database at all is replaced by a rename instead. `workDir` is a private folder on the
// same disk; `progress` gets the percentage copied.
void ReplaceDatabase(const std::filesystem::path& live, const std::filesystem::path& fresh,
                     const std::filesystem::path& workDir, int lockTimeoutMs,
                     const std::function<void(int percent)>& progress);

} // namespace data
