// What the shared windows need to know of the program: the page header's title and maker line, the
// program folder (where the help, the files for authorities and the PDF exports go) and the program
// year (the calendar's year, the year of the dates a window proposes). The
// program sets them once at start-up; until then they are empty.
#pragma once

#include <string>

namespace common {

struct ProgramAdatok {
    std::string ProgramCim;   // the program title, the header's first line
    std::string KeszitoSor;   // the maker line, the header's second line
    std::string AlapKonyvtar; // the program folder
    std::string TargyEv;      // the program year, four digits ("2015")
};

void SetProgramAdatok(ProgramAdatok p);
const ProgramAdatok& GetProgramAdatok();

} // namespace common
