#include "app/Adatbazis.h"

#include "app/Naplo.h"
#include "app/Program.h"
#include "common/DbSetup.h"
#include "common/Dialogs.h"
#include "common/EvSajatFajlok.h"
#include "data/DataModule1.h"
#include "data/Jelenlet.h"
#include "data/Mentes.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"

#include <memory>

namespace app {

namespace {
std::unique_ptr<engine::Database> g_db;
// This workstation's presence in the year of g_db, for as long as it is open.
std::unique_ptr<data::EvJelenlet> g_jelenlet;

// A path as the shell takes it in a command the clerk copies.
std::string Parancsban(const std::string& ut) {
    if (ut.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+") ==
        std::string::npos)
        return ut;
    std::string s = "'";
    for (char c : ut)
        s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

// A year folder every account of the machine may write in: named, with what any of them could do
// and how the office's group shares it instead (README.md).
std::string MindenkiIrhatjaUzenet(const std::string& adatkonyvtar) {
    const std::string m = Parancsban(adatkonyvtar);
    return "Az év mappájába (" + adatkonyvtar +
           ") a számítógép minden felhasználója írhat, így bármelyikük törölheti vagy kicserélheti az év "
           "adatait.\rA mappát adja az iroda csoportjának 2770-es jogosultsággal, például:\rchgrp iroda " +
           m + " && chmod 2770 " + m;
}

} // namespace

engine::Database& AdatbazisNyit(const std::string& adatkonyvtar) {
    if (!g_db || g_db->Path() != engine::DatabasePathInFolder(adatkonyvtar)) {
        // A fresh directory gets the year's tables and shipped rows, as an installer would lay them down.
        data::EnsureYearDatabase(adatkonyvtar);
        // What an earlier build opened to every account of the machine is closed again by its owner's
        // start, also one that the opening then refuses, before any box waits for the clerk: the
        // database (again by the opening), the backups kept in the year's backup folder, the log.
        common::EvAdatFajl(adatkonyvtar, engine::DatabasePathInFolder(adatkonyvtar));
        common::EvAdatFajlok(adatkonyvtar, data::MentesKonyvtar(adatkonyvtar).string());
        try {
            common::EvAdatFajl(adatkonyvtar, NaploFajl());
        } catch (const std::exception&) {
            // no alias to name the log by: no log to mend
        }
        // Told before the opening, which may then fail for the rights: the clerk learns what to mend.
        if (common::EvMappaMindenkie(adatkonyvtar))
            common::Dlg().Warning(MindenkiIrhatjaUzenet(adatkonyvtar));
        // Known to the other workstations before the opening, which a full restore waits for: one
        // that finds the opening lock free finds this presence too. Given up when the opening fails.
        auto jelenlet = std::make_unique<data::EvJelenlet>(adatkonyvtar);
        // A damaged file is told now, once, and the start goes on in reduced mode, in which a
        // backup can be restored; without the check it would fail later, on whichever table was
        // read first.
        std::unique_ptr<engine::Database> db = data::OpenYearDatabase(adatkonyvtar);
        if (data::DM1)
            data::DM1->SetDatabase(db.get());
        common::RegisterAliasDatabase(AliasNev, db.get());
        g_db = std::move(db);
        // Without its presence this workstation is unseen by another one's restore, which would
        // replace the year under it: the clerk is told, so that the folder's rights get mended.
        if (!jelenlet->Hiba().empty())
            common::Dlg().Warning(
                "Ez a munkaállomás nem tudja jelezni a többieknek, hogy az évet megnyitotta, "
                "ezért egy másik munkaállomás visszatöltése nem várja meg.\r" +
                jelenlet->Hiba());
        g_jelenlet = std::move(jelenlet);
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
    g_jelenlet.reset();
}

std::filesystem::path Jelenlet() {
    return g_jelenlet ? g_jelenlet->Fajl() : std::filesystem::path();
}

} // namespace app
