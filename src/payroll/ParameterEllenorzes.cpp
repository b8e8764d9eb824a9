#include "payroll/ParameterEllenorzes.h"

#include <algorithm>

namespace payroll {

std::vector<std::string> KulcsokEgyszer(std::initializer_list<ParameterKulcsok> csaladok) {
    std::vector<std::string> kulcsok;
    for (ParameterKulcsok csalad : csaladok)
        for (std::string_view kulcs : csalad)
            if (std::find(kulcsok.begin(), kulcsok.end(), kulcs) == kulcsok.end())
                kulcsok.emplace_back(kulcs);
    return kulcsok;
}

void ParameterekEllenorzese(const data::EvParameterek& p, std::initializer_list<ParameterKulcsok> csaladok) {
    p.SzamokEllenorzese(KulcsokEgyszer(csaladok));
}

} // namespace payroll
