// What every list and document prints about the program in its page header: the title and the
// maker line. The program sets them once at start-up; until then they are empty.
#pragma once

#include <string>

namespace common {

struct ProgramAdatok {
    std::string ProgramCim; // the program title, the header's first line
    std::string KeszitoSor; // the maker line, the header's second line
};

void SetProgramAdatok(ProgramAdatok p);
const ProgramAdatok& GetProgramAdatok();

} // namespace common
