#include "payroll/CegAdatok.h"

#include "data/TableDefs.h"
#include "engine/Names.h"
#include "payroll/Hibak.h"

namespace payroll {

bool ErvenyesCegKod(std::string_view kod) {
    if (kod.size() != 3)
        return false;
    for (char c : kod)
        if (c < '0' || c > '9')
            return false;
    return true;
}

CegAdatok CegAdatok::Betolt(engine::Database& db, const std::string& cegKod) {
    if (!ErvenyesCegKod(cegKod))
        throw SzamfejtesHiba("Hibás cégkód: \"" + cegKod + "\"!");
    CegAdatok c;
    c.db = &db;
    c.cegKod = cegKod;
    std::optional<Rekord> ceg = RekordKulcsra(db, "Cegek", "CG_KOD", engine::Value(cegKod));
    if (!ceg)
        throw SzamfejtesHiba("Nem létezik a(z) " + cegKod + " kódú cég!");
    c.ceg = std::move(*ceg);
    c.parameterek = data::EvParameterek::Betolt(db, c.Tabla("Ertekkeszlet"));
    c.jogcimek = Jogcimek::Betolt(db, c.Tabla("Jogcim"));
    c.naptar = Naptar::Betolt(db);
    engine::Statement st(db, "SELECT * FROM " + engine::QuoteTableName(c.Tabla("MHely")));
    for (Rekord& mh : RekordokOlvasasa(st, c.Tabla("MHely"))) {
        std::string kod = mh.Szoveg("MH_KOD");
        c.munkahelyek.emplace(std::move(kod), std::move(mh));
    }
    return c;
}

std::string CegAdatok::Tabla(std::string_view alap) const {
    return data::CegTablaNev(alap, cegKod);
}

const Rekord* CegAdatok::Munkahely(std::string_view kod) const {
    auto it = munkahelyek.find(kod);
    return it == munkahelyek.end() ? nullptr : &it->second;
}

} // namespace payroll
