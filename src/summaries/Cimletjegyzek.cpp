#include "summaries/Cimletjegyzek.h"

#include "common/Errors.h"
#include "common/SegedUnit.h"
#include "engine/Names.h"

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

KeszpenzOsszesito NettoOsszesites(engine::Database& db, const std::string& tabla, const data::Feltetelek& f) {
    data::Feltetelek netto = f;
    netto.Egyenlo("SF_JCKOD", engine::Value(kNettoJogcim));
    engine::Statement st(db, "SELECT SF_OSSZEG FROM " + engine::QuoteTableName(tabla) + netto.Where());
    netto.Kot(st);
    KeszpenzOsszesito o;
    while (st.Step())
        if (!st.Column(0).IsNull())
            o.Tetel(st.Column(0).AsFloat());
    return o;
}

bool CimletOsszesito::Tetel(double tetel) {
    if (!KeszpenzOsszesito::Tetel(tetel))
        return false;
    const auto db = CimletTetelFelbontas(tetel);
    for (size_t i = 0; i < db.size(); ++i)
        common::Hozzaad(darab[i], db[i]);
    return true;
}

void CimletOsszesito::Hozzaad(const CimletOsszesito& masik) {
    KeszpenzOsszesito::Hozzaad(masik);
    for (size_t i = 0; i < darab.size(); ++i)
        common::Hozzaad(darab[i], masik.darab[i]);
}

} // namespace summaries
