#include "data/AktualisCeg.h"

#include "data/DataModule1.h"

namespace data {

std::string AktualisCegKod() {
    return DM1 ? DM1->CegKod() : std::string();
}

std::string AktualisCegNev() {
    if (!DM1 || !DM1->TableCegek.Active())
        return {};
    auto& cegek = DM1->TableCegek;
    if (!cegek.Locate("CG_KOD", {engine::Value(AktualisCegKod())}))
        return {};
    return cegek.FieldByName("CG_NEV").AsString();
}

EvParameterek AktualisParameterek() {
    if (!DM1 || !DM1->GetDatabase() || DM1->TableErtekkeszlet.TableName().empty())
        return {};
    return EvParameterek::Betolt(*DM1->GetDatabase(), DM1->TableErtekkeszlet.TableName());
}

std::string FelhasznaloNev() {
    if (!DM1 || !DM1->TableErtekkeszlet.Active())
        return {};
    return AktualisParameterek().Szoveg(kFelhasznaloNevKulcs);
}

} // namespace data
