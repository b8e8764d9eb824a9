// The work folder of a benchmark's year of a given number of employees: in the temporary folder,
// named after the benchmark, the process and the size, so that two runs side by side never share one.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include <unistd.h>

namespace bench {

inline std::filesystem::path MeretMappa(const std::string& nev, int dolgozok) {
    return std::filesystem::temp_directory_path() /
           ("pelonar-bench-" + nev + "-" + std::to_string(::getpid()) + "-" + std::to_string(dolgozok));
}

// Removes the folders of the sizes a benchmark made (its years live to the end of the run).
inline void MeretMappakTorlese(const std::string& nev, std::initializer_list<int> meretek = {1000, 4000}) {
    for (int n : meretek) {
        std::error_code ec;
        std::filesystem::remove_all(MeretMappa(nev, n), ec);
    }
}

} // namespace bench
