#include "common/SzamOlvasas.h"

#include "common/SzamSzoveg.h"

#include <charconv>
#include <cmath>

namespace common {

namespace {

// A limit as the clerk reads it: groups of three digits held together by no-break spaces (a box
// never breaks "99 999 999" across two lines), a decimal comma where there is a fraction, with every
// decimal of the limit: a rate up to 99,999 is no "100", which the rule refuses.
std::string Szam(double v) {
    return TagoltTizedes(v);
}

// The field by its caption; a field no window, list or form captions is "the field" the clerk is at.
std::string Mezo(std::string_view felirat) {
    return felirat.empty() ? std::string("A mező") : "A(z) \"" + std::string(felirat) + "\" mező";
}

bool Szamjegy(char c) {
    return c >= '0' && c <= '9';
}

// The blanks a clerk's number may carry: a space, and the no-break space that a number copied from
// a spreadsheet or a formatted page brings along (U+00A0, U+202F).
constexpr std::string_view kSzokozok[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};

// The thousands separator at the start of t: a blank or "."; "" when t starts with neither.
std::string_view Elvalaszto(std::string_view t) {
    if (t.substr(0, 1) == ".")
        return t.substr(0, 1);
    for (const std::string_view b : kSzokozok)
        if (t.substr(0, b.size()) == b)
            return t.substr(0, b.size());
    return {};
}

// Two separators of one kind: "." with ".", any blank with any blank.
bool Azonos(std::string_view a, std::string_view b) {
    return (a == ".") == (b == ".");
}

// The text without the blanks at its ends.
std::string_view Levag(std::string_view t) {
    for (bool tovabb = true; tovabb;) {
        tovabb = false;
        for (const std::string_view b : kSzokozok) {
            if (t.substr(0, b.size()) == b) {
                t.remove_prefix(b.size());
                tovabb = true;
            }
            if (t.size() >= b.size() && t.substr(t.size() - b.size()) == b) {
                t.remove_suffix(b.size());
                tovabb = true;
            }
        }
    }
    return t;
}

} // namespace

std::string HatarHiba(std::string_view felirat, double ertek, const ErtekHatar& h) {
    if (!std::isfinite(ertek) || ertek < h.tol || ertek > h.ig)
        return Mezo(felirat) + " értéke nem megengedett! " + Szam(h.tol) + " és " + Szam(h.ig) +
               " közötti érték adható meg!";
    if (h.egesz && ertek != std::floor(ertek))
        return Mezo(felirat) + " értéke csak egész szám lehet!";
    return {};
}

SzamBevitel SzamOlvasas(std::string_view felirat, std::string_view szoveg, const ErtekHatar& h) {
    const std::string_view t = Levag(szoveg);
    if (t.empty())
        return {};
    const std::string nemSzam = Mezo(felirat) + "be nem számot írt: \"" + std::string(szoveg) + "\"!";
    // The digits of the number as a plain decimal text ("-105000.5"), the grouping left out.
    std::string s;
    size_t i = 0;
    if (t[0] == '-' || t[0] == '+')
        s += t[i++];
    // The whole part: digits, grouped by threes with one kind of separator, or not grouped at all.
    bool jegy = false, rosszCsoport = false;
    std::string_view jel; // the grouping separator, once one is met
    size_t csoport = 0;   // the digits since the last separator
    while (i < t.size() && t[i] != ',') {
        if (Szamjegy(t[i])) {
            jegy = true;
            s += t[i++];
            ++csoport;
            continue;
        }
        const std::string_view sep = Elvalaszto(t.substr(i));
        if (sep.empty())
            return {std::nullopt, nemSzam};
        // The first group has one to three digits, every later one three; one kind of separator. A
        // group of thousands never follows a leading 0: "0.500" and "0 500" are no 500.
        const bool elsoCsoport = jel.empty();
        if (csoport == 0 || csoport > 3 || (!elsoCsoport && (csoport != 3 || !Azonos(sep, jel))) ||
            (elsoCsoport && s[s.size() - csoport] == '0'))
            rosszCsoport = true;
        jel = sep;
        csoport = 0;
        i += sep.size();
    }
    if (!jel.empty() && csoport != 3)
        rosszCsoport = true;
    // The decimals after the comma, not grouped.
    bool tizedes = false;
    if (i < t.size()) {
        tizedes = true;
        s += '.';
        ++i;
        if (i == t.size())
            return {std::nullopt, nemSzam};
        for (; i < t.size(); ++i) {
            if (!Szamjegy(t[i]))
                return {std::nullopt, nemSzam};
            jegy = true;
            s += t[i];
        }
    }
    if (!jegy)
        return {std::nullopt, nemSzam};
    if (rosszCsoport)
        return {std::nullopt, nemSzam + (h.egesz ? " Egész számot írjon; az ezreseket szóköz vagy pont "
                                                   "választja el, hármas csoportokban."
                                                 : " A tizedesjel a vessző; az ezreseket szóköz vagy pont "
                                                   "választja el, hármas csoportokban.")};
    // A whole number's field has no decimal comma: "1,000" is no thousand here, nor 1.
    if (tizedes && h.egesz)
        return {std::nullopt, Mezo(felirat) + " értéke csak egész szám lehet!"};
    // Only digits, a sign and one point are left: a plain decimal number, read exactly as typed
    // (from_chars knows no locale and takes no "+").
    double v = 0;
    const char* szam = s.data() + (s[0] == '+' ? 1 : 0);
    if (std::from_chars(szam, s.data() + s.size(), v).ec != std::errc())
        v = HUGE_VAL; // beyond any double: beyond every range
    if (s[0] == '-' && v == HUGE_VAL)
        v = -HUGE_VAL;
    if (std::string hiba = HatarHiba(felirat, v, h); !hiba.empty())
        return {std::nullopt, std::move(hiba)};
    return {v, {}};
}

} // namespace common
