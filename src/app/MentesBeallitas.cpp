#include "app/MentesBeallitas.h"

#include "app/Adatbazis.h"
#include "app/Fomenu.h"
#include "app/Program.h"
#include "common/Clock.h"
#include "common/DbSetup.h"
#include "data/DataModule1.h"
#include "engine/Database.h"
#include "engine/Errors.h"
#include "forms/Kivalaszt.h"

namespace app {

forms::MentesZipBeallitas MentesZipBeallitasKeszit(TFomenuForm& w) {
    forms::MentesZipBeallitas b;
    b.kornyezet.adatkonyvtar = common::AliasUtvonal(AliasNev);
    b.kornyezet.aliasNev = AliasNev;
    b.kornyezet.adatbazisNev = engine::kDatabaseFileName;
    b.kornyezet.sajatJelenlet = Jelenlet();
    b.kornyezet.adatbazisKicserelve = [] {
        const engine::Database* db = data::DM1 ? data::DM1->GetDatabase() : nullptr;
        return db && db->Kicserelve();
    };
    b.kornyezet.tablaBezar = [] {
        if (data::DM1)
            data::DM1->TablaBezar();
    };
    b.cegKeres = [](const std::string& kod) -> std::optional<forms::MentesCeg> {
        engine::Table& c = data::DM1->TableCegek;
        if (!c.Active())
            return std::nullopt;
        const std::vector<engine::Value> kulcs{engine::Value(kod)};
        if (c.Lookup("CG_KOD", kulcs, "CG_KOD").IsNull())
            return std::nullopt;
        return forms::MentesCeg{c.Lookup("CG_KOD", kulcs, "CG_NEV").AsString(),
                                c.Lookup("CG_KOD", kulcs, "CG_RNEV").AsString()};
    };
    TFomenuForm* ablak = &w;
    b.cegValaszt = [ablak] { return forms::KivalasztCegMentesHez(ablak); };
    b.cegekNyit = [ablak] {
        engine::Table& c = data::DM1->TableCegek;
        if (c.Active())
            return;
        c.ReadOnly = true;
        try {
            c.Open();
        } catch (const engine::DatabaseError&) {
            // Every table of the year lives in one database: when it is damaged, the companies
            // cannot be read either. Reduced mode keeps this window usable precisely so that a
            // backup can be restored then; without companies no code is accepted, and the full
            // restore still works.
            if (!ablak->Csokkentett())
                throw;
        }
    };
    b.cegekZar = [] {
        engine::Table& c = data::DM1->TableCegek;
        c.Close();
        c.ReadOnly = false;
    };
    b.programVege = [ablak] { ablak->ProgramBefejez(); };
    b.most = [] {
        const common::DateTime m = common::Clock::Now();
        std::tm t{};
        t.tm_year = m.year - 1900;
        t.tm_mon = m.month - 1;
        t.tm_mday = m.day;
        t.tm_hour = m.hour;
        t.tm_min = m.minute;
        t.tm_sec = m.second;
        return t;
    };
    return b;
}

} // namespace app
