// The database set-up routines: the shared-access setting, the year's alias, the folder behind an
// alias, and creating a table from parallel arrays of field names, types and sizes with one primary
// index. The rest of the program never touches the engine configuration directly.
//
// Messages go through common::Dlg(). The configuration file is engine::EngineConfig's (its path
// from EngineConfig::DefaultPath(), which tests point elsewhere with PELONAR_CONFIG).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Database;
}

namespace common {

// Field-type codes of the data-access layer, as the table builders pass them.
enum DbFieldTypeCode : uint8_t {
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftBoolean = 5,
    ftFloat = 6,
    ftDate = 9,
};

// The "LOCAL SHARE" value under "\SYSTEM\INIT" (the names in any case), trimmed and upper-cased,
// is "TRUE".
bool LocalShareVizsgal();

// What the start learns of the configuration file before it uses it. A file that is there is the
// office's word: the year is looked for only where it says. `hiba`: the box's text, empty when there
// is nothing to tell: a line the program does not understand (EngineConfig::HibasSor), or aliases
// named but neither the year's (`aliasNev`) nor another it knows (`ismertAliasok`, the previous
// year's): the file, the line's number and text, what is wrong, that the file is not written over,
// and what to do; a file without the year's alias (last year's only, only the system settings,
// nothing): what is missing and the lines to write (README.md, step 4), or to remove the file for a
// year of the clerk's own in `sajatEv`; a year's folder that is not there or no folder: the PATH line
// and what to write. `evMegvan`: the year's alias names a folder that is there (PATH, a full path).
// Without it the program ends, with the box: it never makes a year, nor a folder, nor writes the file
// in place of what a line it could not read may name. `fajlVan`: the file is there; without it there
// is nothing to tell, and the program makes the clerk's own year and the file.
struct BeallitasAllapot {
    std::string hiba;
    bool evMegvan = true;
    bool fajlVan = false;
};
BeallitasAllapot BeallitasVizsgal(const std::string& aliasNev, const std::vector<std::string>& ismertAliasok,
                                  const std::string& sajatEv);

// Switches the workstations' shared access on (LOCAL SHARE=TRUE under \SYSTEM\INIT, the section made
// where missing) and saves the file. What the clerk is told: where the clerk's file said otherwise,
// what it said and that the program changed it; where it could not be switched on, what to set by
// hand; empty where the file was the program's own new one.
std::string LocalShareBekapcsol();

// entry: configuration path + ";" + entry name ("\SYSTEM\INIT\;LOCAL SHARE"). Sets an existing
// entry; every failure is shown in an error box and the routine returns normally.
void BdeKonfigBeallit(const std::string& entry, const std::string& value);

// Creates a standard alias (driver "PARADOX", PATH = folder) unless one of that name exists.
void AliasLetrehoz(const std::string& aliasName, const std::string& folder);

// The alias's folder as stored: the value of its PATH setting, wherever it stands among the alias's
// settings. Raises DatabaseError when the alias is unknown or has no PATH.
std::string AliasUtvonal(const std::string& aliasName);

// Creates (replacing) table tableName in the database of alias databaseName. indexFields: field
// names separated by ";" (blanks allowed); blank: no primary index. Shows the error box and returns
// false on any failure.
bool ParadoxTablaLetrehoz(const std::string& databaseName, const std::string& tableName,
                          const std::vector<std::string>& names, const std::string& indexFields,
                          const std::vector<uint8_t>& types, const std::vector<int32_t>& sizes);

// The open database of an alias, so that table creation shares the program's connection; without
// one, ParadoxTablaLetrehoz opens the alias folder's database file for the call.
void RegisterAliasDatabase(const std::string& aliasName, engine::Database* db);

} // namespace common
