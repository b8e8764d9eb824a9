#include "masterdata/NyugPHasznalat.h"

#include "data/TableDefs.h"
#include "engine/Names.h"

#include <vector>

namespace masterdata {

std::optional<NyugPHasznalat> NyugPHasznalata(engine::Database& db, const std::string& kod) {
    std::vector<std::string> cegek;
    {
        engine::Statement st(db, "SELECT CG_KOD FROM Cegek ORDER BY CG_KOD");
        while (st.Step())
            cegek.push_back(st.Column(0, engine::FieldType::String).AsString());
    }
    for (const std::string& ceg : cegek) {
        const std::string tabla = data::CegTablaNev("Dolgozo", ceg);
        if (!db.TableExists(tabla))
            continue;
        engine::Statement st(
            db, "SELECT DG_TORZSSZAM, DG_NEV FROM " + engine::QuoteTableName(tabla) +
                    " WHERE DG_MNYP = :kod OR DG_ELOZOMNYP = :kod ORDER BY DG_TORZSSZAM LIMIT 1");
        st.Bind(":kod", engine::Value(kod));
        if (st.Step())
            return NyugPHasznalat{ceg, st.Column(0, engine::FieldType::String).AsString(),
                                  st.Column(1, engine::FieldType::String).AsString()};
    }
    return std::nullopt;
}

} // namespace masterdata
