#include "monthlydecl/XmlAdatok.h"

#include "common/MezoSzabaly.h"
#include "common/ProgramAdatok.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "engine/Names.h"
#include "files/FajlDatum.h"
#include "monthlydecl/MabTablak.h"

#include <stdexcept>

namespace monthlydecl {

std::unique_ptr<engine::Query> Lekerdezes(data::TDM1& dm, const std::string& sql,
                                          const std::vector<std::pair<std::string, engine::Value>>& param,
                                          const std::string& nev) {
    auto q = std::make_unique<engine::Query>(dm.GetDatabase());
    q->Name = nev;
    q->SetSQL(sql);
    for (const auto& [n, v] : param)
        q->ParamByName(n) = v;
    q->Open();
    return q;
}

std::unique_ptr<engine::Query> CegSor(data::TDM1& dm) {
    return Lekerdezes(dm, "SELECT * FROM Cegek WHERE CG_KOD = :kod", {{"kod", engine::Value(dm.CegKod())}},
                      "TableCegek");
}

std::string Szoveg(const engine::DataSet& q, const std::string& mezo) {
    return common::Trim(Tarolt(q, mezo));
}

void AzonositoHibak(engine::DataSet& ds, const char* alap, const std::string& ki,
                    std::vector<std::string>& hibak) {
    const engine::TableDef* def = data::FindTablaDefinicio(alap);
    if (!def)
        return;
    for (const engine::FieldDef& d : def->fields) {
        if (d.szabaly.azonosito == engine::Azonosito::Nincs || !ds.FindField(d.name))
            continue;
        const std::string ertek = Tarolt(ds, d.name);
        if (const std::string h = common::IrasHiba(d, engine::Value(ertek)); !h.empty())
            hibak.push_back(ki + ": " + h + " " + common::ZarojelesErtek(common::Trim(ertek)));
    }
}

std::string AzonositoHibaUzenet(const std::vector<std::string>& hibak,
                                const std::vector<std::string>& adatok) {
    const std::string mit = hibak.empty()    ? "hibás adatot"
                            : adatok.empty() ? "hibás azonosítót"
                                             : "hibás azonosítót és hibás adatot";
    std::vector<std::string> sorok = hibak;
    sorok.insert(sorok.end(), adatok.begin(), adatok.end());
    return "A bevallás fájlja nem készült el: " + mit +
           " tartalmazna. Javítsa a bevallás lapjain vagy a törzsadatok között, majd készítse el újra!\r" +
           common::Join(sorok, "\r");
}

std::string Tarolt(const engine::DataSet& q, const std::string& mezo) {
    const engine::Field& f = q.FieldByName(mezo);
    return f.IsNull() ? std::string() : f.AsString();
}

std::string Datum(const engine::DataSet& q, const std::string& mezo) {
    const engine::Field& f = q.FieldByName(mezo);
    return f.IsNull() ? std::string() : files::FajlDatum(engine::Value(f.AsDate()));
}

std::string NevOsszefuz(const std::vector<std::string>& reszek) {
    std::vector<std::string> v;
    for (const std::string& r : reszek)
        if (!common::Trim(r).empty())
            v.push_back(common::Trim(r));
    return common::Join(v, " ");
}

std::string HonapElso(int ev, int honap) {
    return files::FajlDatum(engine::Value(HonapIdoszaka(ev, honap).first));
}

std::string HonapUtolso(int ev, int honap) {
    return files::FajlDatum(engine::Value(HonapIdoszaka(ev, honap).second));
}

int ProgramEv() {
    return common::GetProgramAdatok().TargyEv;
}

} // namespace monthlydecl
