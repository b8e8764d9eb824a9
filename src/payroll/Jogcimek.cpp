/*
 * Records sit in a vector in the order their codes were first seen. index_ maps each JC_KOD to
 * that record's position, and Keres and Kell read through it.
 */
#include "payroll/Jogcimek.h"

#include "engine/Names.h"
#include "payroll/Hibak.h"

namespace payroll {

Jogcimek Jogcimek::Betolt(engine::Database& db, const std::string& tabla) {
    Jogcimek j;
    engine::Statement st(db, "SELECT * FROM " + engine::QuoteTableName(tabla));
    for (Rekord& r : RekordokOlvasasa(st, tabla))
        j.Beallit(std::move(r));
    return j;
}

void Jogcimek::Beallit(Rekord jc) {
    std::string kod = jc.Szoveg("JC_KOD");
    auto it = index_.find(kod);
    // A code already present keeps its slot and its record is overwritten. A duplicate row in the
    // table therefore leaves only the later row, and Meret counts codes rather than rows.
    if (it != index_.end()) {
        sorok_[it->second] = std::move(jc);
        return;
    }
    // The index is taken before push_back, so it equals the new record's position.
    index_.emplace(std::move(kod), sorok_.size());
    sorok_.push_back(std::move(jc));
}

const Rekord* Jogcimek::Keres(std::string_view kod) const {
    auto it = index_.find(kod);
    return it == index_.end() ? nullptr : &sorok_[it->second];
}

const Rekord& Jogcimek::Kell(std::string_view kod) const {
    if (const Rekord* jc = Keres(kod))
        return *jc;
    throw IsmeretlenJogcim(std::string(kod));
}

} // namespace payroll
