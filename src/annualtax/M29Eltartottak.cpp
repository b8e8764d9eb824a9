#include "annualtax/M29Eltartottak.h"

#include "annualtax/Tabla.h"
#include "data/DataModule1.h"
#include "engine/Database.h"
#include "engine/Query.h"

namespace annualtax {

void M29Eltartottak::Olvas(const data::TDM1& dm) {
    sorai_.clear();
    engine::Statement st(*dm.GetDatabase(),
                         "SELECT M292_DGTORZSSZAM, rowid FROM " + Tabla(dm.TableM292) +
                             " WHERE M292_DGTORZSSZAM IS NOT NULL ORDER BY M292_DGTORZSSZAM, rowid");
    while (st.Step()) {
        std::string& lista = sorai_[st.Column(0).AsString()];
        lista += (lista.empty() ? "[" : ",") + std::to_string(st.ColumnInt(1));
    }
    for (auto& [torzsszam, lista] : sorai_)
        lista += ']';
}

void M29Eltartottak::Lekerdezes(engine::Query& q, const data::TDM1& dm) {
    q.KeepPrepared = true;
    q.SetSQL("SELECT * FROM " + Tabla(dm.TableM292) +
             " WHERE rowid IN (SELECT value FROM json_each(:sorok)) ORDER BY rowid");
}

void M29Eltartottak::Nyit(engine::Query& q, const std::string& torzsszam) const {
    q.Close();
    const auto e = sorai_.find(torzsszam);
    q.ParamByName("sorok") = engine::Value(e == sorai_.end() ? std::string("[]") : e->second);
    q.Open();
}

} // namespace annualtax
