#include "engine/AdatbazisFajlok.h"

#include "engine/Errors.h"
#include "engine/IdegenFajl.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

sqlite3_vfs* g_alap = nullptr;
sqlite3_vfs g_sajat;

using NyitoFv = int (*)(const char*, int, int);
// The system's open as SQLite's own file system calls it.
NyitoFv g_rendszerNyit = nullptr;

// The database file the next main-database opening on this thread must be (VartAdatbazisFajl).
thread_local struct stat t_vartFajl {};
thread_local const struct stat* t_vart = nullptr;
// The main database being opened on this thread under that check.
thread_local const char* t_vartNev = nullptr;

// The file whose last checked opening on this thread was refused, and why (an errno); empty when it
// opened.
thread_local std::string t_elutasitottFajl;
thread_local int t_elutasitas = 0;

int Elutasit(const char* nev, int hiba) {
    t_elutasitottFajl = nev;
    t_elutasitas = hiba;
    errno = hiba; // what SQLite reports as the system's cause
    return -1;
}

// The open of every file SQLite's file system makes. SQLite opens each file of a database never
// through a link (O_NOFOLLOW): those are checked, on the very descriptor SQLite then reads and writes
// (engine::HasznalhatoFajlNyit against the file's own folder). What it opens otherwise (the folder it
// syncs after it made or removed a file, the system's random source) is none of a database's files.
int Nyito(const char* nev, int jelzok, int mod) {
    if (!nev || !(jelzok & O_NOFOLLOW))
        return g_rendszerNyit(nev, jelzok, mod);
    t_elutasitottFajl.clear();
    t_elutasitas = 0;
    const bool vart = t_vart && t_vartNev && std::strcmp(nev, t_vartNev) == 0;
    struct stat st {};
    // Under a check only the file checked is used: nothing is made at the name.
    const int fd = HasznalhatoFajlNyit(AT_FDCWD, nev, vart ? jelzok & ~O_CREAT : jelzok,
                                       static_cast<mode_t>(mod), Mappaja(nev), &st);
    if (fd < 0)
        // Removed since the check: the file is gone, not its folder.
        return Elutasit(nev, vart && fd == -ENOENT ? kCsereltFajl : -fd);
    if (vart && (st.st_dev != t_vart->st_dev || st.st_ino != t_vart->st_ino)) {
        ::close(fd);
        return Elutasit(nev, kCsereltFajl);
    }
    return fd;
}

// Lays the journal `nev` of the database `adatbazis` down with the database's group, where the
// group SQLite would give it differs. False where the group cannot be given.
bool NaploElokeszit(const char* nev, const char* adatbazis) {
    struct stat db {};
    // A database kept from the group (or of this account's group anyway) needs nothing: its mode
    // keeps the journal from the other accounts whatever the journal's group.
    if (!adatbazis || ::stat(adatbazis, &db) != 0 || !(db.st_mode & S_IRWXG) || db.st_gid == ::getegid())
        return true;
    const int fd = ::open(nev, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return true; // one is there already: the opening checks whose it is
    struct stat most {};
    // A setgid folder gave it the right group already.
    const bool jo = (::fstat(fd, &most) == 0 && most.st_gid == db.st_gid) ||
                    ::fchown(fd, static_cast<uid_t>(-1), db.st_gid) == 0;
    ::close(fd);
    if (!jo)
        ::unlink(nev);
    return jo;
}

int Nyit(sqlite3_vfs*, const char* nev, sqlite3_file* fajl, int jelzok, int* kimeno) {
    if (nev && (jelzok & SQLITE_OPEN_MAIN_DB) && t_vart) {
        t_vartNev = nev;
        const int rc = g_alap->xOpen(g_alap, nev, fajl, jelzok & ~SQLITE_OPEN_CREATE, kimeno);
        t_vartNev = nullptr;
        return rc;
    }
    if (nev && (jelzok & SQLITE_OPEN_MAIN_JOURNAL) && (jelzok & SQLITE_OPEN_CREATE) &&
        !NaploElokeszit(nev, sqlite3_filename_database(nev))) {
        fajl->pMethods = nullptr;
        Elutasit(nev, EPERM);
        return SQLITE_CANTOPEN;
    }
    return g_alap->xOpen(g_alap, nev, fajl, jelzok, kimeno);
}

// A work folder's file reached through the folder's descriptor (/proc/self/fd/N/name) keeps that name:
// SQLite would otherwise read the link the system shows for the descriptor and open the journal and
// the database by the folder's path, whatever another account laid at that path meanwhile. Every
// other name is SQLite's own work.
constexpr const char kLeiroMappa[] = "/proc/self/fd/";

int TeljesNev(sqlite3_vfs*, const char* nev, int hossz, char* kimeno) {
    if (nev && std::strncmp(nev, kLeiroMappa, sizeof kLeiroMappa - 1) == 0) {
        const std::size_t n = std::strlen(nev);
        if (n + 1 > static_cast<std::size_t>(hossz))
            return SQLITE_CANTOPEN;
        std::memcpy(kimeno, nev, n + 1);
        return SQLITE_OK;
    }
    return g_alap->xFullPathname(g_alap, nev, hossz, kimeno);
}

} // namespace

void AdatbazisFajlokBeallit() {
    static const bool kesz = [] {
        g_alap = sqlite3_vfs_find(nullptr);
        if (!g_alap || g_alap->iVersion < 3 || !g_alap->xGetSystemCall || !g_alap->xSetSystemCall)
            return false;
        g_rendszerNyit = reinterpret_cast<NyitoFv>(g_alap->xGetSystemCall(g_alap, "open"));
        if (!g_rendszerNyit ||
            g_alap->xSetSystemCall(g_alap, "open", reinterpret_cast<sqlite3_syscall_ptr>(Nyito)) != SQLITE_OK)
            return false;
        g_sajat = *g_alap;
        g_sajat.zName = "Pelonar";
        g_sajat.pNext = nullptr;
        g_sajat.xOpen = Nyit;
        g_sajat.xFullPathname = TeljesNev;
        return sqlite3_vfs_register(&g_sajat, 1) == SQLITE_OK;
    }();
    // Without it no file SQLite opens would be checked: no database is opened at all then.
    if (!kesz)
        throw DatabaseError("Az adatbázis nem nyitható meg: az SQLite könyvtár nem engedi, hogy a program "
                            "ellenőrizze az általa megnyitott fájlokat.");
}

VartAdatbazisFajl::VartAdatbazisFajl(const struct stat& vart) {
    AdatbazisFajlokBeallit();
    t_vartFajl = vart;
    t_vart = &t_vartFajl;
}

VartAdatbazisFajl::~VartAdatbazisFajl() {
    t_vart = nullptr;
}

int ElutasitottFajl(std::string& fajl) {
    if (t_elutasitas != 0)
        fajl = t_elutasitottFajl;
    return t_elutasitas;
}

} // namespace engine
