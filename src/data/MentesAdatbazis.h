// The database side of backup and restore, over SQLite's C API: a consistent snapshot of a live
// database, the check that a database from an archive is whole and is a year database of ours,
// and the copy of chosen tables from such a database into the live one in one transaction.
// Plain C++: no Qt. Every failure throws std::runtime_error with a text for the user.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace data {

// Called on every connection opened here, before its first statement: the place where the engine's
// collations are registered, so that tables and indexes that use them can be checked and created.
using ConnectionSetup = std::function<void(sqlite3*)>;

// True when the file begins with SQLite's header.
bool IsSqliteDatabase(const std::filesystem::path& file);

// Copies the database `source` into the new file `target` through SQLite's online backup, which
// reads one committed state even while other connections write. Waits up to timeoutMs for writers.
void SnapshotDatabase(const std::filesystem::path& source, const std::filesystem::path& target,
                      const ConnectionSetup& setup, int timeoutMs = 30000);

// Throws unless `file` opens as a SQLite database, passes PRAGMA integrity_check and holds the
// table `requiredTable` (the companies table every year database has).
void CheckBackupDatabase(const std::filesystem::path& file, const std::string& requiredTable,
                         const ConnectionSetup& setup);

// The table names of a database (no SQLite internals), in name order.
std::vector<std::string> TableNames(const std::filesystem::path& file, const ConnectionSetup& setup);

// Replaces in `live` every table of `archived` whose name `select` accepts: drop, create from the
// archived definition (with its indexes), copy the rows; all in one transaction, so either every
// chosen table is restored or the live database is as it was. Names must pass IsSafeTableName.
// Returns the number of tables restored.
int CopyTables(const std::filesystem::path& live, const std::filesystem::path& archived,
               const std::function<bool(const std::string&)>& select, const ConnectionSetup& setup,
               int timeoutMs = 30000);

// Table and index names that may be quoted into a statement: a letter, then letters, digits, "_".
bool IsSafeTableName(const std::string& name);

} // namespace data
