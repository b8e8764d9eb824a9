#include "app/Adatbazis.h"

#include "app/Naplo.h"
#include "app/Program.h"
#include "common/DbSetup.h"
#include "common/Dialogs.h"
#include "common/EvMappaJogok.h"
#include "common/EvSajatFajlok.h"
#include "common/FajlRendszer.h"
#include "data/DataModule1.h"
#include "data/Jelenlet.h"
#include "data/Mentes.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/EngineConfig.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {
namespace fs = std::filesystem;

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

std::string FiokNeve(uid_t uid) {
    const struct passwd* p = ::getpwuid(uid);
    return p ? p->pw_name : std::to_string(uid);
}

// How root hands the year's folder to the office's group when it is not the group's yet: the group
// made first, with the clerks `fiokok` in it (README.md: the others are put in it the same way), then
// the folder and its files given to it. Every line is typed as it stands.
std::string IrodanakAdas(const std::string& adatkonyvtar, const std::vector<std::string>& fiokok) {
    std::string s =
        "Ha a csoport még nincs meg, előbb hozza létre, és vegye fel bele az ügyintézőket (ők utána "
        "jelentkezzenek be újra; a többi ügyintézőt ugyanígy, a saját felhasználónevével):\r"
        "groupadd -f iroda";
    for (const std::string& f : fiokok)
        s += "\rusermod -aG iroda " + Parancsban(f);
    return s + "\rMajd:\r" + CsoportnakAdas("iroda", adatkonyvtar);
}

std::string CsoportNeve(gid_t gid) {
    const struct group* g = ::getgrgid(gid);
    return g ? g->gr_name : std::to_string(gid);
}

// Whether this account is a member of the group `gid` by the group database (the account's primary
// group, or listed among the group's members) while this process is not: a clerk put in the office's
// group since she logged in keeps the groups of her login until she logs in again.
bool CsoportTagjaUjBelepesUtan(gid_t gid) {
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> most(n > 0 ? static_cast<std::size_t>(n) : 0);
    if (n < 0 || ::getgroups(n, most.data()) < 0)
        return false;
    if (::getegid() == gid || std::find(most.begin(), most.end(), gid) != most.end())
        return false;
    const struct passwd* p = ::getpwuid(::geteuid());
    if (!p)
        return false;
    if (p->pw_gid == gid)
        return true;
    const struct group* g = ::getgrgid(gid);
    for (char** t = g ? g->gr_mem : nullptr; t && *t; ++t)
        if (std::string(*t) == p->pw_name)
            return true;
    return false;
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
std::string IrodaParancsai(const std::string& adatkonyvtar, const std::vector<std::string>& fiokok) {
    if (const auto g = IrodaCsoportja(adatkonyvtar))
        return CsoportnakAdas(CsoportNeve(*g), adatkonyvtar);
    return IrodanakAdas(adatkonyvtar, fiokok);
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
           IrodaParancsai(adatkonyvtar, {FiokNeve(::geteuid()), tulajdonos});
}

// A year folder this account may not use (a clerk outside its group, or every clerk after the
// folder went to root's group): whom to ask and what root types. Empty where the folder is usable.
std::string MappaJogHianyUzenet(const std::string& adatkonyvtar) {
    if (::access(adatkonyvtar.c_str(), R_OK | W_OK | X_OK) == 0 || errno != EACCES)
        return {};
    const std::string felhasznalo = FiokNeve(::geteuid());
    struct stat ev {};
    if (::stat(adatkonyvtar.c_str(), &ev) == 0 && (ev.st_mode & S_IRWXG) == S_IRWXG &&
        CsoportTagjaUjBelepesUtan(ev.st_gid))
        return "Az év mappája (" + adatkonyvtar + ") a(z) " + CsoportNeve(ev.st_gid) +
               " csoporté. Ez a felhasználó (" + felhasznalo +
               ") már tagja a csoportnak, de a tagság csak a következő bejelentkezéstől érvényes: "
               "jelentkezzen "
               "ki, majd jelentkezzen be újra (ha ez sem segít, indítsa újra a számítógépet), és utána "
               "indítsa el a programot.";
    if (const auto g = IrodaCsoportja(adatkonyvtar))
        return "Az év mappája (" + adatkonyvtar + ") a(z) " + CsoportNeve(*g) +
               " csoporté, ez a felhasználó (" + felhasznalo +
               ") nem tagja. A rendszergazda (root) vegye fel a csoportba (a felhasználó utána jelentkezzen "
               "be újra):\rusermod -aG " +
               Parancsban(CsoportNeve(*g)) + " " + Parancsban(felhasznalo);
    return "Az év mappájához (" + adatkonyvtar + ") ennek a felhasználónak (" + felhasznalo +
           ") nincs hozzáférése. A rendszergazda (root) adja a mappát és a benne levő fájlokat az iroda "
           "csoportjának. " +
           IrodanakAdas(adatkonyvtar, {felhasznalo});
}

// Where a year kept on a stick or in a folder the system empties belongs: the README's folder of the
// office's year, under the year's own name.
std::string UjHelye(const std::string& adatkonyvtar) {
    fs::path p = fs::path(adatkonyvtar).lexically_normal();
    if (!p.has_filename())
        p = p.parent_path();
    return "/srv/pelonar/" + p.filename().string();
}

// Why a year's folder is refused, after what is wrong with it.
constexpr const char* kNemNyitjaMeg =
    "A program ebben a mappában nem nyitja meg az évet, és semmit sem ír bele.\r";

} // namespace

// A year's folder open to every account on a file system that keeps no Unix owners and rights
// (common::TulajdonosNelkuliLemez): the commands that work there. The device mounted again as the
// clerk's and the office's group's, nothing for the others (the group's gid looked up by root's shell,
// as the group is made by its name), or the year copied to a Linux folder that outlives a restart,
// then handed to the office's group as any year folder is.
std::string TulajdonosNelkuliLemezElutasitas(const std::string& adatkonyvtar,
                                             const common::TulajdonosNelkuliCsatolas& lemez) {
    const std::string hely = lemez.hely.empty() ? std::string("<csatolási mappa>") : Parancsban(lemez.hely);
    const std::string eszkoz = lemez.eszkoz.empty() ? std::string("<eszköz>") : Parancsban(lemez.eszkoz);
    const std::string cel = UjHelye(adatkonyvtar);
    const std::string lemezNeve = lemez.tipus + (lemez.eszkoz.empty() ? "" : ": " + lemez.eszkoz);
    return "Az év mappája (" + adatkonyvtar + ") olyan lemezen van" +
           (lemezNeve.empty() ? std::string() : " (" + lemezNeve + ")") +
           ", amely nem tárolja a fájlok tulajdonosát és jogait: rajta mindent a számítógép minden "
           "felhasználója írhat, a chgrp és a chmod parancs pedig nem működik rajta. " +
           kNemNyitjaMeg +
           "A rendszergazda (root) csatolja újra a lemezt úgy, hogy ennek a felhasználónak (" +
           FiokNeve(::geteuid()) +
           ") és az iroda csoportjának legyen, a többieknek semmi joguk ne legyen rajta:\rumount " + hely +
           "\rmount -o uid=" + std::to_string(::geteuid()) +
           ",gid=$(getent group iroda | cut -d: -f3),umask=007 " + eszkoz + " " + hely +
           "\rvagy másolja az évet a számítógép egy mappájába, amely újraindítás után is megmarad, és "
           "adja az iroda csoportjának:\rmkdir -p /srv/pelonar && cp -r " +
           Parancsban(adatkonyvtar) + " " + Parancsban(cel) + "\r" + CsoportnakAdas("iroda", cel) +
           "\rés a program beállítófájljában (" + engine::EngineConfig::DefaultPath() +
           ") a PATH sor legyen:\rPATH=" + cel;
}

// A year's folder that lies open to every account of the machine (common::EvMappaNyitott): the
// program will not work in it. Named, with why, and with what root types to close it: the year's
// folder handed to the office's group, a folder above it closed to the others (or given the sticky
// bit, where the others must still write in it). Empty where the folder is closed.
std::string EvMappaElutasitas(const std::string& adatkonyvtar) {
    const std::optional<common::NyitottMappa> m = common::EvMappaNyitott(adatkonyvtar);
    if (!m)
        return {};
    const std::string nem = kNemNyitjaMeg;
    // On a stick or a Windows disk the rights are the mount's: chgrp and chmod fail there.
    if (const auto lemez = common::TulajdonosNelkuliLemez(m->mappa))
        return TulajdonosNelkuliLemezElutasitas(adatkonyvtar, *lemez);
    // Where the system empties the folder the year is not to be handed to the office, but moved.
    if (const std::string urul = EvMappaUrul(adatkonyvtar, engine::EngineConfig::DefaultPath());
        !urul.empty())
        return "A(z) " + m->mappa +
               " mappába az irodán kívüli felhasználók is írhatnak, így kicserélhetik vagy törölhetik az év "
               "adatait. " +
               nem + urul +
               "\rAz új helyén a rendszergazda adja a mappát és a benne levő fájlokat az iroda "
               "csoportjának. " +
               IrodanakAdas(UjHelye(adatkonyvtar), {FiokNeve(::geteuid())});
    if (m->elsodleges) {
        std::string fiokok;
        for (const std::string& f : m->fiokok)
            fiokok += (fiokok.empty() ? "" : ", ") + f;
        return "Az év mappájába (" + adatkonyvtar + ") a(z) " + CsoportNeve(m->csoportGid) +
               " csoport írhat, amely más felhasználóknak is az elsődleges csoportja (" + fiokok +
               "), így bármelyikük törölheti, kicserélheti vagy a sajátjával felülírhatja az év adatait. " +
               nem + "A rendszergazda (root) adja a mappát és a benne levő fájlokat az iroda csoportjának. " +
               IrodanakAdas(adatkonyvtar, {FiokNeve(::geteuid())});
    }
    if (m->ev)
        return "Az év mappájába (" + adatkonyvtar +
               ") a számítógép minden felhasználója írhat, így bármelyikük törölheti, kicserélheti vagy a "
               "sajátjával felülírhatja az év adatait. " +
               nem + "A rendszergazda (root) adja a mappát és a benne levő fájlokat az iroda csoportjának. " +
               IrodanakAdas(adatkonyvtar, {FiokNeve(::geteuid())});
    const std::string p = Parancsban(m->mappa);
    if (m->idegenTulaj)
        return "Az év mappája (" + adatkonyvtar + ") egy olyan mappában van (" + m->mappa +
               "), amely egy az irodán kívüli felhasználóé (" + FiokNeve(m->tulaj) +
               "), így ő átnevezheti az év mappáját, és a helyére a sajátját teheti. " + nem +
               "A rendszergazda (root) tegye az év mappáját olyan mappába, amely a rendszergazdáé vagy az "
               "irodáé, vagy adja ezt a mappát a rendszergazdának:\rchown root " +
               p;
    if (m->csoport) {
        const std::string csoport = CsoportNeve(m->csoportGid);
        return "Az év mappája (" + adatkonyvtar + ") egy olyan mappában van (" + m->mappa +
               "), amelybe a(z) " + csoport +
               " csoport minden tagja írhat, az irodán kívüliek is, így bármelyikük átnevezheti az év "
               "mappáját, és a helyére a sajátját teheti. " +
               nem + "A rendszergazda (root) vegye el a csoport írási jogát attól a mappától:\rchmod g-w " +
               p +
               "\rvagy, ha abba a mappába a csoportnak is írnia kell, adja meg neki a ragadós bitet, "
               "amellyel mindenki csak a saját fájljait és mappáit nevezheti át vagy törölheti:\rchmod +t " +
               p;
    }
    return "Az év mappája (" + adatkonyvtar + ") egy olyan mappában van (" + m->mappa +
           "), amelybe a számítógép minden felhasználója írhat, így bármelyikük átnevezheti az év mappáját, "
           "és a helyére a sajátját teheti. " +
           nem + "A rendszergazda (root) vegye el a többiek írási jogát attól a mappától:\rchmod o-w " + p +
           "\rvagy, ha abba a mappába a többieknek is írniuk kell, adja meg neki a ragadós bitet, "
           "amellyel mindenki csak a saját fájljait és mappáit nevezheti át vagy törölheti:\rchmod +t " +
           p;
}

std::string EvMappaUrul(const std::string& adatkonyvtar, const std::string& beallitoFajl) {
    const common::UrulesOka u = common::RendszerUriti(adatkonyvtar);
    std::string miert;
    switch (u.mod) {
    case common::UrulesModja::Nem:
        return {};
    case common::UrulesModja::Memoria:
        miert =
            "a gép memóriájában tartott lemezen van (" + (u.mappa.empty() ? std::string("tmpfs") : u.mappa) +
            "), amelynek a tartalma a számítógép minden újraindításakor elvész: az év adatai és mentései a "
            "következő újraindításkor elvesznek.";
        break;
    case common::UrulesModja::Ujrainditaskor:
        miert = "a(z) " + u.mappa +
                " mappában van, amelyet a rendszer a számítógép minden újraindításakor kiürít: az év adatai "
                "és mentései a következő újraindításkor elvesznek.";
        break;
    case common::UrulesModja::Regi:
        miert = "a(z) " + u.mappa +
                " mappában van, amely az ideiglenes fájloké: a rendszer törölheti belőle a régóta nem "
                "használt fájlokat, így az év régebbi mentéseit is.";
        break;
    }
    const std::string cel = UjHelye(adatkonyvtar);
    return "Az év mappája (" + adatkonyvtar + ") " + miert +
           "\rAz év helye olyan mappa, amely újraindítás után is megmarad, például a(z) " + cel +
           ". Miután minden ügyintéző kilépett a programból, a rendszergazda (root) helyezze át oda az "
           "évet:\r"
           "mkdir -p /srv/pelonar && mv " +
           Parancsban(adatkonyvtar) + " " + Parancsban(cel) + "\rés a program beállítófájljában (" +
           beallitoFajl + ") a PATH sor legyen:\rPATH=" + cel;
}

engine::Database& AdatbazisNyit(const std::string& adatkonyvtar) {
    if (!g_db || g_db->Path() != engine::DatabasePathInFolder(adatkonyvtar)) {
        // Nothing is opened or made in a folder another account of the machine may write in, or
        // replace: the start refuses it before (EvMappaElutasitas), this holds for any other opening.
        if (const std::string nyitott = EvMappaElutasitas(adatkonyvtar); !nyitott.empty())
            throw engine::EngineError(engine::ecCannotOpen, nyitott);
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
        // Known to the other workstations from the end of the opening, which a full restore waits
        // for: one that finds the opening lock free finds this presence too. None when it fails.
        std::unique_ptr<data::EvJelenlet> jelenlet;
        // A damaged file is told now, once, and the start goes on in reduced mode, in which a
        // backup can be restored; without the check it would fail later, on whichever table was
        // read first.
        std::unique_ptr<engine::Database> db;
        // The program's folder of the year is opened once, for the run: the opening's lock, its
        // wait, the presence and the record of unfinished writes all use its descriptor.
        common::ProgramEvSajatMappaNyit(adatkonyvtar);
        try {
            db = data::OpenYearDatabase(*common::ProgramEvSajatMappa(), &jelenlet);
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
    common::ProgramEvSajatMappaNyit({});
}

std::filesystem::path Jelenlet() {
    return g_jelenlet ? g_jelenlet->Fajl() : std::filesystem::path();
}

} // namespace app
