// The stored rows of one employee's month and date as "code:serial:amount", in serial order: what
// the brought-forward tests compare.
#pragma once

#include "engine/Database.h"
#include "engine/Names.h"
#include "payroll/TetelTarolas.h"

#include <string>
#include <vector>

namespace payrolltest {

inline std::vector<std::string> TaroltSorok(engine::Database& db, const std::string& tabla,
                                            const payroll::TetelKulcs& k) {
    engine::Statement st(
        db, "SELECT SF_JCKOD, SF_SORSZAM, SF_OSSZEG FROM " + engine::QuoteTableName(tabla) +
                " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 AND SF_KIFIZDAT = ?3 ORDER BY SF_SORSZAM");
    st.Bind(1, engine::Value(k.torzsszam));
    st.Bind(2, engine::Value(k.honap));
    st.Bind(3, engine::Value(k.kifizDat));
    std::vector<std::string> v;
    while (st.Step())
        v.push_back(st.Column(0).AsString() + ":" + st.Column(1).AsString() + ":" + st.Column(2).AsString());
    return v;
}

} // namespace payrolltest
