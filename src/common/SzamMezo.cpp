#include "common/SzamMezo.h"

#include "common/MezoSzabaly.h"

namespace common {

const engine::FieldDef* MezoDef(const engine::TableDef& t, std::string_view nev) {
    for (const engine::FieldDef& d : t.fields)
        if (d.name == nev)
            return &d;
    return nullptr;
}

SzamBevitel SzamMezoOlvasas(const engine::FieldDef& d, std::string_view felirat, std::string_view szoveg) {
    const MezoBevitel b = MezoOlvasas(d, felirat, szoveg);
    if (!b.Rendben())
        return {{}, b.hiba};
    if (b.ertek.IsNull())
        return {};
    return {b.ertek.AsFloat(), {}};
}

} // namespace common
