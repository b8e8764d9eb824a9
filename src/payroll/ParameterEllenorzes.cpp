#include "payroll/ParameterEllenorzes.h"

#include "payroll/AdoelolegSzamitas.h"
#include "payroll/EhoTagdij.h"
#include "payroll/Jarulekok.h"
#include "payroll/Kedvezmenyek.h"
#include "payroll/MinJaralap.h"
#include "payroll/NyugdijJarulek.h"
#include "payroll/OsszegSzamitas.h"

#include <algorithm>

namespace payroll {

namespace {
std::vector<std::string> Kulcsok(std::initializer_list<ParameterKulcsok> csaladok) {
    std::vector<std::string> kulcsok;
    for (ParameterKulcsok csalad : csaladok)
        for (std::string_view kulcs : csalad)
            if (std::find(kulcsok.begin(), kulcsok.end(), kulcs) == kulcsok.end())
                kulcsok.emplace_back(kulcs);
    return kulcsok;
}
} // namespace

void ParameterekEllenorzese(const data::EvParameterek& p, std::initializer_list<ParameterKulcsok> csaladok) {
    p.SzamokEllenorzese(Kulcsok(csaladok));
}

std::vector<std::string> SzamfejtesParameterKulcsai() {
    return Kulcsok({kKeresetParameterek, kEhoTagdijParameterek, kJarulekParameterek, kNyugdijParameterek,
                    kAdoelolegParameterek, kKedvezmenyParameterek, kMinJaralapParameterek});
}

} // namespace payroll
