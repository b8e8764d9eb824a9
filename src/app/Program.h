// The program's constants: the tax year, the aliases of this and the previous year's data
// directory, the title, the base folder and the maker line. Fixed in the build and read by every
// subsystem; InditasiAdatok sets them once when the main window is created.
#pragma once

#include <string>

namespace app {

extern std::string TargyEv;          // "2015"
extern std::string AliasNev;         // the alias of this year's data directory
extern std::string ElozoEviAliasNev; // the alias of the previous year's data directory
extern std::string ProgramCim;       // the title: main window caption, first line of report headers
extern std::string AlapKonyvtar;     // the base folder: ~/Pelonar; the year's data are in <base>/<year>
extern std::string KeszitoSor;       // the maker line: main window caption, second line of report headers

inline constexpr const char* kVerzio = "v.: 15.011";
inline constexpr const char* kAlkalmazasCim = "Pelonar15";
inline constexpr int kTippSzunet = 10000; // hint hide pause, ms

void InditasiAdatok();

// The two-digit year of captions and file names ("15").
std::string KetjegyuEv();
// The folder this year's alias is created on: AlapKonyvtar + "/" + TargyEv.
std::string EvesKonyvtar();

} // namespace app
