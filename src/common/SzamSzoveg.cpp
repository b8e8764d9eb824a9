#include "common/SzamSzoveg.h"

#include "common/Errors.h"
#include "common/Szoveg.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace common {

namespace {

// The value rounded to 15 significant decimal digits, as the program's number formatting always
// did, so that sums of amounts print as on a calculator.
double Significant15(double v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    if (ec != std::errc())
        return v;
    double out = v;
    std::from_chars(buf, p, out);
    return out;
}

} // namespace

std::string SzamSzoveg(double v) {
    if (v == 0)
        return "0";
    v = Significant15(v);
    char buf[64];
    const auto fmt = std::fabs(v) < 1e15 ? std::chars_format::fixed : std::chars_format::general;
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, fmt);
    std::string s(buf, ec == std::errc() ? p : buf);
    for (auto& c : s) {
        if (c == '.')
            c = kTizedesJel;
        else if (c == 'e')
            c = 'E';
    }
    return s;
}

std::string TagoltSzam(int64_t v) {
    // The magnitude as unsigned, so that the smallest value has one too.
    const uint64_t n = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    const std::string jegyek = std::to_string(n);
    std::string s = v < 0 ? "-" : "";
    for (size_t i = 0; i < jegyek.size(); ++i) {
        if (i > 0 && (jegyek.size() - i) % 3 == 0)
            s += kNemTorhetoSzokoz;
        s += jegyek[i];
    }
    return s;
}

std::string ForintSzoveg(int64_t osszeg) {
    return TagoltSzam(osszeg) + kNemTorhetoSzokoz + "Ft";
}

std::string TagoltTizedes(double v) {
    std::string s = SzamSzoveg(v);
    if (s.find('E') != std::string::npos)
        return s;
    const size_t eleje = s[0] == '-' ? 1 : 0;
    const size_t vege = std::min(s.find(kTizedesJel), s.size());
    for (size_t i = vege; i > eleje + 3; i -= 3)
        s.insert(i - 3, kNemTorhetoSzokoz);
    return s;
}

double SzovegSzam(std::string_view s) {
    std::string t = Trim(s);
    const std::string eredeti = t;
    for (auto& c : t)
        if (c == kTizedesJel)
            c = '.';
    const char* first = t.data();
    if (!t.empty() && t[0] == '+')
        ++first;
    double v = 0;
    auto [p, ec] = std::from_chars(first, t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v))
        throw ConversionError(eredeti, ConversionError::Kind::FloatingPoint);
    return v;
}

} // namespace common
