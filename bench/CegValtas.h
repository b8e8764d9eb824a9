// The benchmarks' company switch: the data module over a year's database with the company tables
// named after one company's, as the program's company switch leaves them (the tables the company
// lacks keep their names), every table closed first.
#pragma once

#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "engine/Database.h"

#include <string>

namespace bench {

inline void CegreAllas(data::TDM1& dm, engine::Database& db, const std::string& ceg) {
    for (engine::Table* t : dm.Tablak())
        t->Close();
    dm.SetDatabase(&db);
    for (const data::TDM1::CegesTabla& c : dm.CegesTablak())
        if (db.TableExists(data::CegTablaNev(c.alap, ceg)))
            c.tabla->SetTableName(data::CegTablaNev(c.alap, ceg));
    dm.SetCegKod(ceg);
}

} // namespace bench
