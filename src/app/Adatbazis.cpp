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

#include <cerrno>
#include <memory>
#include <optional>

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

// How root hands the year's folder to the office's group when it is not the group's yet: the group
// made first, with its clerks in it (README.md), then the folder and its files given to it.
std::string IrodanakAdas(const std::string& adatkonyvtar) {
    return "Ha a csoport még nincs meg, előbb hozza létre, és vegye fel bele az ügyintézőket (ők utána "
           "jelentkezzenek be újra):\rgroupadd -f iroda\rusermod -aG iroda <felhasználó>\rMajd:\r" +
           CsoportnakAdas("iroda", adatkonyvtar);
}

// A year folder every account of the machine may write in: named, with what any of them could do
// and how the office's group shares it instead (README.md): who does it, the group made first.
std::string MindenkiIrhatjaUzenet(const std::string& adatkonyvtar) {
    return "Az év mappájába (" + adatkonyvtar +
           ") a számítógép minden felhasználója írhat, így bármelyikük törölheti vagy kicserélheti az év "
           "adatait.\rA rendszergazda (root) adja a mappát és a benne levő fájlokat az iroda csoportjának. " +
           IrodanakAdas(adatkonyvtar);
}

std::string FiokNeve(uid_t uid) {
    const struct passwd* p = ::getpwuid(uid);
    return p ? p->pw_name : std::to_string(uid);
}

std::string CsoportNeve(gid_t gid) {
    const struct group* g = ::getgrgid(gid);
    return g ? g->gr_name : std::to_string(gid);
}

// The office's group where the year's folder is the group's already (its group's rights and setgid
// bit, nothing for the others, a group of its own and not root's).
std::optional<gid_t> IrodaCsoportja(const std::string& adatkonyvtar) {
    struct stat ev {};
    if (::stat(adatkonyvtar.c_str(), &ev) == 0 && ev.st_gid != 0 && (ev.st_mode & S_ISGID) &&
        (ev.st_mode & S_IRWXG) == S_IRWXG && (ev.st_mode & S_IRWXO) == 0)
        return ev.st_gid;
    return std::nullopt;
}

// The root's commands that give the year to every clerk of the office: where the folder is the
// group's already its group takes the files; else the office's group as the owner's box names it,
// made first. Never the folder's group as it happens to be: chgrp to root's group and o-rwx lock
// every clerk out, the owner too.
std::string IrodaParancsai(const std::string& adatkonyvtar) {
    if (const auto g = IrodaCsoportja(adatkonyvtar))
        return CsoportnakAdas(CsoportNeve(*g), adatkonyvtar);
    return IrodanakAdas(adatkonyvtar);
}

// A year database this account may not open, made by another account's start before the folder was
// the office's (its owner's alone, or of its owner's own group): what either clerk or the
// administrator does about it, in words. Empty where the file is not another account's.
std::string MasikFiokFajljaUzenet(const std::string& adatkonyvtar) {
    const std::string db = engine::DatabasePathInFolder(adatkonyvtar);
    struct stat st {};
    if (::stat(db.c_str(), &st) != 0 || st.st_uid == ::geteuid() || ::access(db.c_str(), R_OK | W_OK) == 0)
        return {};
    const std::string tulajdonos = FiokNeve(st.st_uid);
    return "Az év adatbázisát egy másik felhasználó (" + tulajdonos +
           ") programja hozta létre, és a fájl nem nyílik meg ennek a felhasználónak. Ha a mappa az iroda "
           "csoportjáé, " +
           tulajdonos +
           " következő indítása átadja a fájlokat a mappa csoportjának; addig a rendszergazda (root) is "
           "átadhatja őket:\r" +
           IrodaParancsai(adatkonyvtar);
}

// A year folder this account may not use (a clerk outside its group, or every clerk after the
// folder went to root's group): whom to ask and what root types. Empty where the folder is usable.
std::string MappaJogHianyUzenet(const std::string& adatkonyvtar) {
    if (::access(adatkonyvtar.c_str(), R_OK | W_OK | X_OK) == 0 || errno != EACCES)
        return {};
    const std::string felhasznalo = FiokNeve(::geteuid());
    if (const auto g = IrodaCsoportja(adatkonyvtar))
        return "Az év mappája (" + adatkonyvtar + ") a(z) " + CsoportNeve(*g) +
               " csoporté, ez a felhasználó (" + felhasznalo +
               ") nem tagja. A rendszergazda (root) vegye fel a csoportba (a felhasználó utána jelentkezzen "
               "be "
               "újra):\rusermod -aG " +
               Parancsban(CsoportNeve(*g)) + " " + Parancsban(felhasznalo);
    return "Az év mappájához (" + adatkonyvtar + ") ennek a felhasználónak (" + felhasznalo +
           ") nincs hozzáférése. A rendszergazda (root) adja a mappát és a benne levő fájlokat az iroda "
           "csoportjának. " +
           IrodanakAdas(adatkonyvtar);
}

} // namespace

engine::Database& AdatbazisNyit(const std::string& adatkonyvtar) {
    if (!g_db || g_db->Path() != engine::DatabasePathInFolder(adatkonyvtar)) {
        // A fresh directory gets the year's tables and shipped rows, as an installer would lay them down.
        // A folder this account may not use is told with what root types.
        try {
            data::EnsureYearDatabase(adatkonyvtar);
        } catch (const engine::EngineError& e) {
            const std::string mit = e.Code() == engine::ecCannotOpen ? MappaJogHianyUzenet(adatkonyvtar) : "";
            if (mit.empty())
                throw;
            throw engine::EngineError(engine::ecCannotOpen, std::string(e.what()) + "\r" + mit);
        }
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
        // Known to the other workstations from the end of the opening, which a full restore waits
        // for: one that finds the opening lock free finds this presence too. None when it fails.
        std::unique_ptr<data::EvJelenlet> jelenlet;
        // A damaged file is told now, once, and the start goes on in reduced mode, in which a
        // backup can be restored; without the check it would fail later, on whichever table was
        // read first.
        std::unique_ptr<engine::Database> db;
        try {
            db = data::OpenYearDatabase(adatkonyvtar, &jelenlet);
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
