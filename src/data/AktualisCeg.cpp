#include "data/AktualisCeg.h"

#include "data/DataModule1.h"

namespace data {

std::string AktualisCegKod() {
    return DM1 ? DM1->CegKod() : std::string();
}

std::string AktualisCegAdat(const std::string& mezo) {
    if (!DM1 || !DM1->TableCegek.Active())
        return {};
    auto& cegek = DM1->TableCegek;
    if (!cegek.Locate("CG_KOD", {engine::Value(AktualisCegKod())}))
        return {};
    return cegek.FieldByName(mezo).AsString();
}

std::string AktualisCegNev() {
    return AktualisCegAdat("CG_NEV");
}

std::string FelhasznaloNev() {
    // Read from the table as stored, whether or not a window holds it open: the start closes the
    // value sets once it has asked for the name, and a printout may come from any window.
    if (!DM1 || !DM1->GetDatabase() || DM1->TableErtekkeszlet.TableName().empty())
        return {};
    return AktualisEvParameterek().Szoveg(kFelhasznaloNevKulcs);
}

EvParameterek AktualisEvParameterek() {
    if (!DM1 || !DM1->GetDatabase() || DM1->TableErtekkeszlet.TableName().empty())
        return {};
    return EvParameterek::Betolt(*DM1->GetDatabase(), DM1->TableErtekkeszlet.TableName());
}

} // namespace data
