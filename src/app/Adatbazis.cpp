#include "app/Adatbazis.h"

#include "app/Program.h"
#include "common/DbSetup.h"
#include "data/DataModule1.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"

#include <memory>

namespace app {

namespace {
std::unique_ptr<engine::Database> g_db;
}

engine::Database& AdatbazisNyit(const std::string& adatkonyvtar) {
    if (!g_db || g_db->Path() != engine::DatabasePathInFolder(adatkonyvtar)) {
        // A fresh directory gets the year's tables and shipped rows, as an installer would lay them down.
        data::EnsureYearDatabase(adatkonyvtar);
        // A damaged file is told now, once, and the start goes on in reduced mode, in which a
        // backup can be restored; without the check it would fail later, on whichever table was
        // read first.
        std::unique_ptr<engine::Database> db = data::OpenYearDatabase(adatkonyvtar);
        if (data::DM1)
            data::DM1->SetDatabase(db.get());
        common::RegisterAliasDatabase(AliasNev, db.get());
        g_db = std::move(db);
    } else if (data::DM1 && data::DM1->GetDatabase() != g_db.get()) {
        data::DM1->SetDatabase(g_db.get());
    }
    return *g_db;
}

engine::Database* Adatbazis() {
    return g_db.get();
}

void AdatbazisZar() {
    if (!g_db)
        return;
    common::RegisterAliasDatabase(AliasNev, nullptr);
    if (data::DM1 && data::DM1->GetDatabase() == g_db.get()) {
        data::DM1->TablaBezar();
        data::DM1->Query1.Close();
        data::DM1->SetDatabase(nullptr);
    }
    g_db.reset();
}

} // namespace app
