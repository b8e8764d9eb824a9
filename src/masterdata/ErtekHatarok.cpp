#include "masterdata/ErtekHatarok.h"

#include "common/Bankszamla.h"

#include <algorithm>
#include <array>
#include <string>

namespace masterdata {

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

namespace {

// Counts and serials: whole numbers from 0.
constexpr ErtekHatar kDarabHatar{0, 99, true};
constexpr ErtekHatar kSorszamHatar{0, 9999, true};
// A percentage of a pay code or a recurring item, never below 0 (a deduction is a code of its own).
constexpr ErtekHatar kPozitivSzazalekHatar{0, 999};
constexpr ErtekHatar kReszesedesHatar{0, 100};

struct MezoHatar {
    const char* mezo;
    ErtekHatar hatar;
};
constexpr std::array kMezoHatarok{
    // the employee's further amounts, counts and months
    MezoHatar{"DG_ATLAGKER", kAlapberHatar},
    MezoHatar{"DG_ATLAGHONAP", {0, 99}},
    MezoHatar{"DG_REHABKIEG", kAlapberHatar},
    MezoHatar{"DG_VEGKIHOTV", {0, 99}},
    MezoHatar{"DG_VEGKIHOTVFEL", {0, 99}},
    MezoHatar{"DG_PIACIERT", kAlapberHatar},
    MezoHatar{"DG_MASJOV", kAlapberHatar},
    MezoHatar{"DG_NYUGDIJ", kAlapberHatar},
    MezoHatar{"DG_EADOTERH", kAlapberHatar},
    MezoHatar{"DG_MNYPDOLKIEG", kAlapberHatar},
    MezoHatar{"DG_MNYPVALKIEG", kAlapberHatar},
    MezoHatar{"DG_SZABKER", {-366, 2 * 366}},
    MezoHatar{"DG_KTGHANYAD", {0, 100, true}},
    MezoHatar{"DG_GYERMSZAM", kDarabHatar},
    MezoHatar{"DG_BESZAMGYERM", kDarabHatar},
    MezoHatar{"DG_JSORSZADATSZ", kDarabHatar},
    MezoHatar{"DG_SORSZAM", {0, 999999, true}},
    // a pay code: its percentage, the linear tax's and the rows of the forms it is placed on
    MezoHatar{"JC_SZAZ", kPozitivSzazalekHatar},
    MezoHatar{"JC_LINADO", kReszesedesHatar},
    MezoHatar{"JC_ADATLSOR", kSorszamHatar},
    MezoHatar{"JC_ADOELSOR", kSorszamHatar},
    MezoHatar{"JC_JARULSOR", kSorszamHatar},
    MezoHatar{"JC_HAVIBEVSOR", kSorszamHatar},
    MezoHatar{"JC_EVBEVSOR", kSorszamHatar},
    // a recurring item: amounts from 0, its share of the pay
    MezoHatar{"RJ_SORSZAM", kSorszamHatar},
    MezoHatar{"RJ_OSSZEG", kAlapberHatar},
    MezoHatar{"RJ_SZAZ", kReszesedesHatar},
    MezoHatar{"RJ_TELJOSSZ", kAlapberHatar},
    MezoHatar{"RJ_MIN", kAlapberHatar},
    MezoHatar{"RJ_EDDIGLEVONT", kAlapberHatar},
    MezoHatar{"RJ_HATRALEK", kAlapberHatar},
    // a value set's number (a rate in percent with its decimals, an amount in forints), a transfer
    // item's amount
    MezoHatar{"EK_ERTEKNUM", {-kMaxOsszeg, kMaxOsszeg}},
    MezoHatar{"UT_OSSZEG", kOsszegHatar},
    // the calendar's month and day
    MezoHatar{"NT_HONAP", {1, 12, true}},
    MezoHatar{"NT_NAP", {1, 31, true}},
};

} // namespace

const ErtekHatar* MezoErtekHatar(std::string_view mezo) {
    if (const HataroltMezo* d = DolgozoHataroltMezo(mezo))
        return &d->hatar;
    for (const MezoHatar& m : kMezoHatarok)
        if (mezo == m.mezo)
            return &m.hatar;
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
