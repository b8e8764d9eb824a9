// What the shared windows need to know of the program: the page header's title and maker line, the
// program folder (where the help, the files for authorities and the PDF exports go) and the program
// year. The program sets them once at start-up; until then they are empty.
#pragma once

#include <string>

namespace common {

struct ProgramAdatok {
    std::string ProgramCim;   // the program title, the header's first line
    std::string KeszitoSor;   // the maker line, the header's second line
    std::string AlapKonyvtar; // the program folder
    int TargyEv = 0;          // the program year (2015): the age for the leave, the leaving date's year
};

void SetProgramAdatok(ProgramAdatok p);
const ProgramAdatok& GetProgramAdatok();

// The program's own folder in a year's data directory, without a "/" at its end (with one the system
// would follow a link laid at its place; common::EvKozosKonyvtar opens it never through one): the
// locks and records it keeps between runs and between workstations (the year's opening lock, the
// presences, the record of unfinished file writes). A folder, so that a backup, which packs the
// directory's files, never takes it.
std::string EvSajatKonyvtar(const std::string& evKonyvtar);

} // namespace common
