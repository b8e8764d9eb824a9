#include "payroll/BeirtErtek.h"

#include "common/SzamSzoveg.h"
#include "payroll/Tetel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace payroll {

bool SzamEgyezik(const std::optional<double>& a, const std::optional<double>& b) {
    if (!a || !b)
        return a.has_value() == b.has_value();
    return std::fabs(*a - *b) <= 1e-6 * std::max(1.0, std::fabs(*a));
}

bool Beirt(const Tetel& t, BeirtMezo m) {
    return t.SF_BEIRT && t.SF_BEIRT->find(static_cast<char>(m)) != std::string::npos;
}

void BeirtJelol(Tetel& t, BeirtMezo m, bool beirt) {
    std::string& jelek = t.SF_BEIRT ? *t.SF_BEIRT : t.SF_BEIRT.emplace();
    const size_t i = jelek.find(static_cast<char>(m));
    if (beirt && i == std::string::npos)
        jelek += static_cast<char>(m);
    else if (!beirt && i != std::string::npos)
        jelek.erase(i, 1);
}

std::string SzamIrasa(const std::optional<double>& v) {
    if (!v)
        return "üres érték";
    const double kerek = std::round(*v * 100) / 100;
    const double egesz = std::trunc(kerek);
    std::string s = common::TagoltSzam(static_cast<int64_t>(egesz));
    if (egesz == 0 && kerek < 0)
        s = "-" + s;
    if (kerek == egesz)
        return s;
    const long long szazad = std::llround(std::fabs(kerek - egesz) * 100); // 1..99
    std::string tort = {static_cast<char>('0' + szazad / 10), static_cast<char>('0' + szazad % 10)};
    while (tort.back() == '0')
        tort.pop_back();
    return s + "," + tort;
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
