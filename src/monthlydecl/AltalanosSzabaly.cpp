#include "monthlydecl/AltalanosSzabaly.h"

#include "common/Szoveg.h"

#include <cctype>
#include <cstdint>
#include <string_view>

namespace monthlydecl {

namespace {

enum class Alap { Adoalap, Jarulekalap };

struct Tarsmezo {
    std::string_view cella;
    std::string_view tars;
    Alap alap;
    bool ujLapSzerint; // on a free row while the group's new-page flag is raised
};

// The cells whose item carries its base into a second cell of the same row.
constexpr Tarsmezo kTarsmezok[] = {
    {"S361B", "S361D", Alap::Adoalap, false},     {"S362B", "S362D", Alap::Adoalap, false},
    {"S365B", "S365D", Alap::Adoalap, false},     {"S366B", "S366D", Alap::Adoalap, false},
    {"S369B", "S369D", Alap::Adoalap, false},     {"S370B", "S370D", Alap::Adoalap, false},
    {"S423B", "S423C", Alap::Adoalap, false},     {"S426B", "S426C", Alap::Adoalap, false},
    {"S427B", "S427C", Alap::Adoalap, false},     {"S472B", "S472D", Alap::Adoalap, false},
    {"S446C", "S445C", Alap::Jarulekalap, false}, {"S467C", "S466C", Alap::Jarulekalap, false},
    {"S469C", "S468C", Alap::Jarulekalap, false}, {"S557C", "S556C", Alap::Jarulekalap, true},
    {"S567C", "S564C", Alap::Jarulekalap, true},  {"S571C", "S568C", Alap::Jarulekalap, true},
    {"S573C", "S572C", Alap::Jarulekalap, true},  {"S577C", "S574C", Alap::Jarulekalap, true},
    {"S639C", "S639A", Alap::Jarulekalap, false}, {"S640C", "S640A", Alap::Jarulekalap, false},
    {"S641C", "S641A", Alap::Jarulekalap, false}, {"S652C", "S652A", Alap::Jarulekalap, false},
    {"S662C", "S662A", Alap::Jarulekalap, false}, {"S663C", "S663A", Alap::Jarulekalap, false},
};

} // namespace

std::string AltalanosCella(const MabTetel& t) {
    const std::string sor = common::Trim(t.havibevSor);
    std::string oszlop = common::Trim(t.havibevOszl);
    if (sor.empty() || oszlop.empty())
        return {};
    for (char& c : oszlop)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "S" + sor + oszlop;
}

bool AltalanosSzabaly(MabLapok& lapok, const MabTetel& t, bool ujLap) {
    const std::string cella = AltalanosCella(t);
    if (cella.empty())
        return false;
    for (const Tarsmezo& m : kTarsmezok)
        if (m.cella == cella) {
            lapok.Novel(m.tars, m.ujLapSzerint && ujLap, 1, Elojel::Hozzaad, ErtekFajta::Szam,
                        m.alap == Alap::Adoalap ? t.adoalap : t.jaralap);
            break;
        }
    // Sheets 08 and 09 take a new page's amounts on their free rows; every other sheet adds up on
    // its first page.
    const int64_t irasok = lapok.Irasok();
    for (const MabLap& l : lapok.Lapok())
        if (l.Mezo(cella) >= 0)
            lapok.LapMezoNovel(cella, l.tabla, ujLap && (l.tabla == "MAB08" || l.tabla == "MAB09"), 1,
                               Elojel::Hozzaad, ErtekFajta::Szam, t.osszeg);
    return lapok.Irasok() != irasok;
}

} // namespace monthlydecl
