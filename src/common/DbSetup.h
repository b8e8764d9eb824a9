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

// What the start learns of the configuration file before it uses it. `hiba`: the box's text when the
// file holds a line the program does not understand (EngineConfig::HibasSor), or when it names
// aliases but not the year's one (`aliasNev`) nor another it knows (`ismertAliasok`, the previous
// year's): the file, the line's number and text, what is wrong, that the file is not written over,
// and what to do; empty otherwise. `evMegvan`: the year's alias names its folder (PATH, a full
// path). With the
// box and without the folder the program ends: it never makes a year of the clerk's own in place of
// the one a line it could not read may name.
struct BeallitasAllapot {
    std::string hiba;
    bool evMegvan = true;
};
BeallitasAllapot BeallitasVizsgal(const std::string& aliasNev, const std::vector<std::string>& ismertAliasok);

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
