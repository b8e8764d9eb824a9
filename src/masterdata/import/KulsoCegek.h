// "Felgyűjtés": the companies of a folder of the other payroll program, read from its company list
// "cegek.dbf". Plain C++.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace masterdata::import {

// The company list's file name (found in any letter case).
inline constexpr const char* kCegekFajl = "cegek.dbf";

struct KulsoCeg {
    std::string sorszam; // the company's number with its blanks as zeros ("00003")
    std::string nev;     // its name

    // The drop-down list's item: the number, three blanks and the name ("00003   Minta Kft.").
    std::string ListaElem() const { return sorszam + "   " + nev; }
};

// The companies of the folder's company list, in file order (deleted rows left out).
// ImportHiba (what(): the error's text, shown after kUzenet05) when the folder has no company list,
// or it cannot be read.
std::vector<KulsoCeg> KulsoCegekFelgyujt(const std::filesystem::path& mappa);

} // namespace masterdata::import
