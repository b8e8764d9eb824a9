#include "masterdata/ErtekHatarok.h"

#include "common/Bankszamla.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace masterdata {

namespace {

// A limit as the clerk reads it: groups of three digits, a decimal comma where there is a fraction.
std::string Szam(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(v));
    std::string s = buf;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    size_t pont = s.find('.');
    if (pont != std::string::npos)
        s[pont] = ',';
    size_t egesz = pont == std::string::npos ? s.size() : pont;
    for (size_t i = egesz; i > 3; i -= 3)
        s.insert(i - 3, " ");
    return (v < 0 ? "-" : "") + s;
}

std::string Mezo(std::string_view felirat) {
    return "A(z) \"" + std::string(felirat) + "\" mező";
}

bool Szamjegy(char c) {
    return c >= '0' && c <= '9';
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
    // Blanks at the ends only: "300 000" could be two numbers as well as one.
    const size_t eleje = szoveg.find_first_not_of(' ');
    if (eleje == std::string_view::npos)
        return {};
    const std::string_view t = szoveg.substr(eleje, szoveg.find_last_not_of(' ') - eleje + 1);
    std::string s;
    bool tizedes = false, jegy = false;
    for (const char c : t) {
        if (Szamjegy(c)) {
            jegy = true;
            s += c;
        } else if ((c == '-' || c == '+') && s.empty()) {
            s += c;
        } else if ((c == ',' || c == '.') && !tizedes) {
            tizedes = true;
            s += '.';
        } else {
            jegy = false;
            break;
        }
    }
    if (!jegy)
        return {std::nullopt, Mezo(felirat) + "be nem számot írt: \"" + std::string(szoveg) + "\"!"};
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

const std::vector<HataroltMezo>& DolgozoHataroltMezok() {
    static const std::vector<HataroltMezo> v = {
        {"DG_ALAPBER", "Alapbér", kAlapberHatar},
        {"DG_NAPIKOTORA", "Napi kötelező óra", kNapiOraHatar},
        {"DG_HETIKOTORA", "Heti kötelező óra", kHetiOraHatar},
        {"DG_VALLALKMINBER", "Vállalkozói minimálbér", kAlapberHatar},
        {"DG_JARALAP", "Vállalt járulékalap", kAlapberHatar},
        {"DG_TAVDIJKORR", "Távolléti díj korr.", kOsszegHatar},
        {"DG_NAPIATL", "Napi átlag", kAlapberHatar},
        {"DG_CSALKEDV", "Családi kedvezmény", kAlapberHatar},
        {"DG_ELOSZAB", "Előző évi szabadság", kElozoSzabadsagHatar},
        {"DG_EVISZAB", "Tárgyévi szabadság", kSzabadsagHatar},
        {"DG_POTSZAB", "Pótszabadság", kSzabadsagHatar},
        {"DG_BETEGSZABKER", "Betegszab. keret", kSzabadsagHatar},
    };
    return v;
}

const HataroltMezo* DolgozoHataroltMezo(std::string_view mezo) {
    for (const HataroltMezo& m : DolgozoHataroltMezok())
        if (mezo == m.mezo)
            return &m;
    return nullptr;
}

bool BankszamlaMezo(std::string_view mezo) {
    static constexpr std::array<std::string_view, 9> kSzamlak{
        "CG_BANKSZLA",     "JC_BANKSZAMLA", "NP_BANKSZLA", "NY_S139BANK", "NY_S149BANK",
        "RJ_KEDVSZAMLASZ", "RJ_SZAMLASZ",   "SF_SZAMLA",   "UT_SZAMLA"};
    return std::find(kSzamlak.begin(), kSzamlak.end(), mezo) != kSzamlak.end();
}

std::string SzamlaHiba(std::string_view mezo, std::string_view ertek) {
    if (!BankszamlaMezo(mezo))
        return "";
    const std::string hiba = common::BankszamlaHiba(ertek);
    return hiba.empty() ? "" : "nem létező bankszámlaszám ('" + std::string(ertek) + "'): " + hiba;
}

} // namespace masterdata
