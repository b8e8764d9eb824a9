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

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The administrator's commands that hand the year's folder and every file already in it to the
// office's group `csoport` (the group's read and write rights, nothing for the others, the setgid bit
// that gives the group to every file made there later), as typed by root.
std::string CsoportnakAdas(const std::string& csoport, const std::string& adatkonyvtar) {
    const std::string m = Parancsban(adatkonyvtar), c = Parancsban(csoport);
    return "chgrp -R " + c + " " + m + " && chmod -R g+rwX,o-rwx " + m + " && chmod g+s " + m;
}

// A year folder every account of the machine may write in: named, with what any of them could do
// and how the office's group shares it instead (README.md): who does it, the group made first.
std::string MindenkiIrhatjaUzenet(const std::string& adatkonyvtar) {
    return "Az év mappájába (" + adatkonyvtar +
           ") a számítógép minden felhasználója írhat, így bármelyikük törölheti vagy kicserélheti az év "
           "adatait.\rA rendszergazda (root) adja a mappát és a benne levő fájlokat az iroda csoportjának. "
           "Ha a csoport még nincs meg, előbb hozza létre, és vegye fel bele az ügyintézőket (ők utána "
           "jelentkezzenek be újra):\rgroupadd -f iroda\rusermod -aG iroda <felhasználó>\rMajd:\r" +
           CsoportnakAdas("iroda", adatkonyvtar);
}

std::string FiokNeve(uid_t uid) {
    const struct passwd* p = ::getpwuid(uid);
    return p ? p->pw_name : std::to_string(uid);
}

std::string CsoportNeve(gid_t gid) {
    const struct group* g = ::getgrgid(gid);
    return g ? g->gr_name : std::to_string(gid);
}

// A year database this account may not open, made by another account's start before the folder was
// the office's (its owner's alone, or of its owner's own group): what either clerk or the
// administrator does about it, in words. Empty where the file is not another account's.
std::string MasikFiokFajljaUzenet(const std::string& adatkonyvtar) {
    const std::string db = engine::DatabasePathInFolder(adatkonyvtar);
    struct stat st {
    }, ev{};
    if (::stat(db.c_str(), &st) != 0 || ::stat(adatkonyvtar.c_str(), &ev) != 0 || st.st_uid == ::geteuid() ||
        ::access(db.c_str(), R_OK | W_OK) == 0)
        return {};
    const std::string tulajdonos = FiokNeve(st.st_uid);
    return "Az év adatbázisát egy másik felhasználó (" + tulajdonos +
           ") programja hozta létre, és a fájl nem nyílik meg ennek a felhasználónak. Ha a mappa az iroda "
           "csoportjáé, " +
           tulajdonos +
           " következő indítása átadja a fájlokat a mappa csoportjának; addig a rendszergazda (root) is "
           "átadhatja őket:\r" +
           CsoportnakAdas(CsoportNeve(ev.st_gid), adatkonyvtar);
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
        std::unique_ptr<engine::Database> db;
        try {
            db = data::OpenYearDatabase(adatkonyvtar);
        } catch (const engine::EngineError& e) {
            const std::string mit =
                e.Code() == engine::ecCannotOpen ? MasikFiokFajljaUzenet(adatkonyvtar) : "";
            if (mit.empty())
                throw;
            throw engine::EngineError(engine::ecCannotOpen, std::string(e.what()) + "\r" + mit);
        }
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
