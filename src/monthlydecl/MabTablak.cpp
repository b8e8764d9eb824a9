#include "monthlydecl/MabTablak.h"

#include "data/TableDefs.h"

#include <stdexcept>

namespace monthlydecl {

std::string MabTablaNev(data::TDM1& dm, std::string_view alap) {
    // Never the empty template of the year: a company whose return's tables were not made yet has no
    // return to write.
    engine::Table* t = dm.FindTable("Table" + std::string(alap));
    if (!t || dm.CegKod().empty() || t->TableName() != data::CegTablaNev(alap, dm.CegKod()))
        throw std::runtime_error("A(z) " + std::string(alap) + " tábla nincs megnyitva a cég számára.");
    return t->TableName();
}

std::string MabKulcsEgyezik(std::string_view a, std::string_view b) {
    std::string s;
    for (const char* m : {"TORZSSZAM", "HONAP", "JELLEG", "TOL", "IG"}) {
        if (!s.empty())
            s += " AND ";
        s += std::string(a) + "." + m + " = " + std::string(b) + "." + m;
    }
    return s;
}

std::pair<engine::Date, engine::Date> HonapIdoszaka(int ev, int honap) {
    if (honap < 1 || honap > 12)
        throw std::invalid_argument("Ilyen hónap nem létezik!");
    return {engine::Date::FromYmd(ev, honap, 1),
            engine::Date::FromYmd(ev, honap, engine::Date::DaysInMonth(ev, honap))};
}

} // namespace monthlydecl
