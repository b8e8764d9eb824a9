#include "summaries/Cimletjegyzek.h"

#include "common/Errors.h"
#include "common/SegedUnit.h"

namespace summaries {

std::array<int64_t, common::kCimletek.size()> CimletTetelFelbontas(double osszeg) {
    std::array<int64_t, common::kCimletek.size()> db{};
    double maradek = osszeg;
    for (size_t i = 0; i < common::kCimletek.size(); ++i) {
        const int64_t n = common::Kerekit(maradek) / common::kCimletek[i];
        db[i] = n;
        maradek -= static_cast<double>(n * common::kCimletek[i]);
    }
    return db;
}

void CimletOsszesito::Tetel(double tetel) {
    osszeg += tetel;
    const auto db = CimletTetelFelbontas(tetel);
    for (size_t i = 0; i < db.size(); ++i)
        common::Hozzaad(darab[i], db[i]);
}

void CimletOsszesito::Hozzaad(const CimletOsszesito& masik) {
    osszeg += masik.osszeg;
    for (size_t i = 0; i < darab.size(); ++i)
        common::Hozzaad(darab[i], masik.darab[i]);
}

} // namespace summaries
