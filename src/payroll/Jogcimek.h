// A company's pay item codes (`Jogcim_<company>`), read once and looked up by code.
//
// The steps read a code's flags through its record: jc.Igen("JC_SZJAKOT"), jc.Szoveg("JC_TIPUS").
// An item whose code is not among them counts in no sum (Keres gives nullptr); writing an item of such
// a code is refused (Kell raises IsmeretlenJogcim).
#pragma once

#include "masterdata/JogcimSzabalyok.h"
#include "payroll/Rekord.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace payroll {

class Jogcimek {
  public:
    Jogcimek() = default;
    // Every row of the table `tabla` ("Jogcim_001").
    static Jogcimek Betolt(engine::Database& db, const std::string& tabla);
    // Adds or replaces a code (tests, and a window that edits the table while a run is open).
    void Beallit(Rekord jc);

    const Rekord* Keres(std::string_view kod) const;
    // IsmeretlenJogcim naming the code when it is missing.
    const Rekord& Kell(std::string_view kod) const;
    std::size_t Meret() const { return sorok_.size(); }

  private:
    std::vector<Rekord> sorok_;
    std::unordered_map<std::string, std::size_t, Rekord::Sema::Hash, std::equal_to<>> index_;
};

// The code marks items whose period the calculation counts apart (insured-period code above "00",
// compared as text; an empty code is not).
inline bool JarulekKodos(const Rekord& jc) {
    return masterdata::JarulekKodos(jc.Szoveg("JC_JARULKOD"));
}

} // namespace payroll
