#include "payroll/ParameterEllenorzes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace payroll {

void ParameterekEllenorzese(const data::EvParameterek& p, std::initializer_list<ParameterKulcsok> csaladok) {
    std::vector<std::string> kulcsok;
    for (ParameterKulcsok csalad : csaladok)
        for (std::string_view kulcs : csalad)
            if (std::find(kulcsok.begin(), kulcsok.end(), kulcs) == kulcsok.end())
                kulcsok.emplace_back(kulcs);
    p.SzamokEllenorzese(kulcsok);
}

} // namespace payroll
