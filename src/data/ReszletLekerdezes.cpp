#include "data/ReszletLekerdezes.h"

#include "engine/Names.h"

namespace data {

ReszletLekerdezes::ReszletLekerdezes(engine::Database& db, engine::DataSet& mester, const std::string& sql)
    : mester_(mester), sorok_(&db) {
    sorok_.SetSQL(sql);
}

void ReszletLekerdezes::Frissit() {
    sorok_.Close();
    for (const std::string& p : sorok_.ParamNames())
        if (engine::Field* f = mester_.FindField(p))
            sorok_.ParamByName(p) = f->AsValue();
    sorok_.Open();
    sorok_.First();
}

std::string DolgozoSzamfejtSorai(const std::string& tabla, const Feltetelek& tovabbi,
                                 const std::string& oszlopok) {
    return "SELECT " + oszlopok + " FROM " + engine::QuoteTableName(tabla) +
           " WHERE SF_DGTORZSSZAM = :SF_DGTORZSSZAM" + tovabbi.And();
}

} // namespace data
