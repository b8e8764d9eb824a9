#include "masterdata/ProgramAdatok.h"

#include "common/Dialogs.h"
#include "common/forms/Kivalaszt.h"
#include "ui/Modal.h"
#include "data/DataModule1.h"
#include "engine/Errors.h"

namespace masterdata {

namespace {
ProgramAdatok& Adatok() {
    static ProgramAdatok p;
    return p;
}
KivalasztFn& Kivalaszt() {
    static KivalasztFn fn;
    return fn;
}
HibaKezeloFn& Hiba() {
    static HibaKezeloFn fn;
    return fn;
}
} // namespace

void SetHibaKezelo(HibaKezeloFn fn) { Hiba() = std::move(fn); }
void HibaKezeles(const std::exception& e) {
    if (dynamic_cast<const engine::AbortError*>(&e)) return;
    if (Hiba()) Hiba()(e);
    else common::Dlg().Error(e.what());
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

void SetProgramAdatok(ProgramAdatok p) { Adatok() = std::move(p); }
const ProgramAdatok& GetProgramAdatok() { return Adatok(); }

void SetKivalaszt(KivalasztFn fn) { Kivalaszt() = std::move(fn); }
const KivalasztFn& GetKivalaszt() {
    // Without a hook of the program's own: the shared pick dialog, created for the showing.
    static const KivalasztFn alap = [](const KivalasztBeallitas& b) {
        forms::TKivalasztForm f;
        f.KivalasztBeallit(b.mod, b.tipus, b.mezo1, b.szel1, b.mezo2, b.szel2, b.mezo3, b.szel3, b.pozicio);
        ui::ShowModal(f);
        return f.ErtekAtad();
    };
    return Kivalaszt() ? Kivalaszt() : alap;
}

std::string FelhasznaloNev() {
    if (Adatok().Felhasznalo) return Adatok().Felhasznalo();
    if (!data::DM1 || !data::DM1->TableErtekkeszlet.Active()) return {};
    return data::DM1->TableErtekkeszlet
        .Lookup("EK_TIPUS;EK_ERTEK", {engine::Value("0"), engine::Value("02")}, "EK_ERTEKCHAR")
        .AsString();
}

std::string AktualisCegKod() {
    if (Adatok().CegKod) return Adatok().CegKod();
    if (!data::DM1) return {};
    const std::string& nev = data::DM1->TableSzamfejt.TableName();
    return nev.size() > 9 ? nev.substr(9, 3) : std::string();
}

std::string AktualisCegNev() {
    if (!data::DM1 || !data::DM1->TableCegek.Active()) return {};
    auto& cegek = data::DM1->TableCegek;
    if (!cegek.Locate("CG_KOD", {engine::Value(AktualisCegKod())})) return {};
    return cegek.FieldByName("CG_NEV").AsString();
}

} // namespace masterdata
