#include "monthlydecl/MabLapok.h"

#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "data/tables/Tables.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace monthlydecl {

namespace {

// Looked up by a name's view, without making a string of it for every cell an item touches.
struct NevHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class T> using NevTerkep = std::unordered_map<std::string, T, NevHash, std::equal_to<>>;

// Every sheet's field positions, built once from the tables' definitions.
const NevTerkep<int>& MezoIndexek(std::string_view tabla) {
    static const NevTerkep<NevTerkep<int>> indexek = [] {
        NevTerkep<NevTerkep<int>> m;
        for (const char* t : kMunkavallaloiLapok) {
            const engine::TableDef& def = data::tables::BevallasDef(t);
            auto& ix = m[t];
            for (size_t i = 0; i < def.fields.size(); ++i)
                ix.emplace(def.fields[i].name, static_cast<int>(i));
        }
        return m;
    }();
    return indexek.find(tabla)->second;
}

// The sheets that have a field of that name (a cell is on one sheet; a working field such as
// CSALJARKEDV may be on two).
const std::vector<size_t>& MezoLapjai(std::string_view mezo) {
    static const NevTerkep<std::vector<size_t>> lapjai = [] {
        NevTerkep<std::vector<size_t>> m;
        for (size_t i = 0; i < kMunkavallaloiLapok.size(); ++i)
            for (const auto& [nev, ix] : MezoIndexek(kMunkavallaloiLapok[i]))
                m[nev].push_back(i);
        return m;
    }();
    static const std::vector<size_t> nincs;
    const auto it = lapjai.find(mezo);
    return it == lapjai.end() ? nincs : it->second;
}

} // namespace

int MabLap::Mezo(std::string_view nev) const {
    const auto& ix = MezoIndexek(tabla);
    const auto it = ix.find(nev);
    return it == ix.end() ? -1 : it->second;
}

bool UresErtek(const engine::Value& v) {
    return v.IsNull() || (v.IsString() && common::Trim(v.Str()).empty());
}

MabLapok::MabLapok(MabFejKulcs kulcs, std::string adoszam)
    : kulcs_(std::move(kulcs)), adoszam_(std::move(adoszam)) {
    lapok_.reserve(kMunkavallaloiLapok.size());
    for (const char* t : kMunkavallaloiLapok)
        lapok_.push_back({t, &data::tables::BevallasDef(t), {}});
}

const MabLap& MabLapok::Lap(std::string_view tabla) const {
    for (const MabLap& l : lapok_)
        if (l.tabla == tabla)
            return l;
    throw std::out_of_range("A(z) " + std::string(tabla) + " nem a munkavállalói lapok egyike.");
}

MabLap& MabLapok::LapIr(std::string_view tabla) {
    return const_cast<MabLap&>(Lap(tabla));
}

std::vector<engine::Value>& MabLapok::UjLapIr(MabLap& l) {
    std::vector<engine::Value> lap(l.def->fields.size());
    lap[static_cast<size_t>(l.Mezo("TORZSSZAM"))] = engine::Value(kulcs_.torzsszam);
    lap[static_cast<size_t>(l.Mezo("ADOSZAM"))] = engine::Value(adoszam_);
    lap[static_cast<size_t>(l.Mezo("HONAP"))] = engine::Value(kulcs_.honap);
    lap[static_cast<size_t>(l.Mezo("JELLEG"))] = engine::Value(kulcs_.jelleg);
    lap[static_cast<size_t>(l.Mezo("TOL"))] = engine::Value(kulcs_.tol);
    lap[static_cast<size_t>(l.Mezo("IG"))] = engine::Value(kulcs_.ig);
    lap[static_cast<size_t>(l.Mezo("LAPSORSZ"))] = engine::Value(static_cast<int>(l.lapok.size()) + 1);
    l.lapok.push_back(std::move(lap));
    return l.lapok.back();
}

void MabLapok::UjLap(std::string_view tabla) {
    UjLapIr(LapIr(tabla));
}

void MabLapok::LapMezoNovel(std::string_view mezo, std::string_view tabla, bool szabadSor, double szorzo,
                            Elojel elojel, ErtekFajta fajta, const engine::Value& ertek) {
    if (ertek.IsNull())
        return;
    MabLap& l = LapIr(tabla);
    const int ix = l.Mezo(mezo);
    if (ix < 0)
        return;
    const size_t i = static_cast<size_t>(ix);
    std::vector<engine::Value>* lap = nullptr;
    for (auto& p : l.lapok)
        if (!szabadSor || UresErtek(p[i])) {
            lap = &p;
            break;
        }
    if (!lap)
        lap = &UjLapIr(l);
    engine::Value& cella = (*lap)[i];
    const engine::FieldType celTipus = l.def->fields[i].type;
    ++irasok_;
    if (fajta == ErtekFajta::Szoveg) {
        cella = celTipus == engine::FieldType::String && !ertek.IsString() ? engine::Value(ertek.AsString())
                                                                           : ertek;
        return;
    }
    const int64_t szorzat = common::Kerekit(static_cast<long double>(ertek.AsFloat()) * szorzo);
    const int64_t regi = UresErtek(cella) ? 0 : cella.AsInteger();
    const int64_t uj = elojel == Elojel::Hozzaad ? regi + szorzat
                       : elojel == Elojel::Levon ? regi - szorzat
                                                 : szorzat;
    if (uj > std::numeric_limits<int32_t>::max() || uj < std::numeric_limits<int32_t>::min())
        throw std::overflow_error("A(z) " + std::string(mezo) + " mező értéke (" + std::to_string(uj) +
                                  ") nem fér el a bevallás mezőjében (" + l.tabla + ", " + kulcs_.torzsszam +
                                  " törzsszám).");
    cella = celTipus == engine::FieldType::String ? engine::Value(std::to_string(uj)) : engine::Value(uj);
}

void MabLapok::Novel(std::string_view mezo, bool szabadSor, double szorzo, Elojel elojel, ErtekFajta fajta,
                     const engine::Value& ertek) {
    for (size_t i : MezoLapjai(mezo))
        LapMezoNovel(mezo, lapok_[i].tabla, szabadSor, szorzo, elojel, fajta, ertek);
}

const engine::Value* MabLapok::ElsoLapon(std::string_view tabla, std::string_view mezo) const {
    const MabLap& l = Lap(tabla);
    const int ix = l.Mezo(mezo);
    if (ix < 0 || l.lapok.empty())
        return nullptr;
    return &l.lapok.front()[static_cast<size_t>(ix)];
}

} // namespace monthlydecl
