#include "payroll/BeirtErtek.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace payroll {

bool SzamEgyezik(const std::optional<double>& a, const std::optional<double>& b) {
    if (!a || !b)
        return a.has_value() == b.has_value();
    return std::fabs(*a - *b) <= 1e-6 * std::max(1.0, std::fabs(*a));
}

std::string SzamIrasa(const std::optional<double>& v) {
    if (!v)
        return "üres érték";
    if (*v == std::round(*v))
        return std::to_string(std::llround(*v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", *v);
    std::string s = buf;
    while (s.back() == '0')
        s.pop_back();
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string Nevelovel(std::string_view felirat) {
    static constexpr std::string_view maganhangzok[] = {"A", "Á", "E", "É", "I", "Í", "O",
                                                        "Ó", "Ö", "Ő", "U", "Ú", "Ü", "Ű"};
    const bool az = std::any_of(std::begin(maganhangzok), std::end(maganhangzok),
                                [&](std::string_view m) { return felirat.starts_with(m); });
    return std::string(az ? "az \"" : "a \"") + std::string(felirat) + "\"";
}

std::string MegtartottUzenet(std::string_view ok, const std::vector<FelulirtAdat>& adatok) {
    if (adatok.empty())
        return {};
    std::string s = "Figyelem!\r" + std::string(ok) + " A program nem számolta újra ";
    if (adatok.size() == 1) {
        const FelulirtAdat& a = adatok.front();
        s += Nevelovel(a.felirat) + " kézzel beírt értékét: a beírt " + SzamIrasa(a.beirt) +
             " maradt, a számított " + SzamIrasa(a.szamitott) +
             " helyett.\rHa a számított értéket kéri, írja át a tételt!";
        return s;
    }
    s += "a kézzel beírt értékeket:";
    for (const FelulirtAdat& a : adatok)
        s += "\n\"" + a.felirat + "\": a beírt " + SzamIrasa(a.beirt) + " maradt, a számított " +
             SzamIrasa(a.szamitott) + " helyett";
    return s + "\rHa a számított értékeket kéri, írja át a tételt!";
}

} // namespace payroll
