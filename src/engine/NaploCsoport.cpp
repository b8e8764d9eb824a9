#include "engine/NaploCsoport.h"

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

// The journal this thread's SQLite file system is opening, and the year folder it is checked against.
struct NyitottNaplo {
    const char* nev;
    struct stat mappa;
    bool mappaVan;
};
thread_local const NyitottNaplo* t_naplo = nullptr;

// The database file the next main-database opening on this thread must be (VartAdatbazisFajl).
thread_local struct stat t_vartFajl {};
thread_local const struct stat* t_vart = nullptr;
// The main database being opened on this thread under that check.
thread_local const char* t_vartNev = nullptr;

// The journal whose last opening on this thread was refused, and why (an errno); empty when it opened.
thread_local std::string t_elutasitottNaplo;
thread_local int t_elutasitas = 0;

std::string Mappaja(const char* nev) {
    const char* per = std::strrchr(nev, '/');
    return !per ? std::string(".") : per == nev ? std::string("/") : std::string(nev, per);
}

// Why the opened descriptor is no regular file (an errno), 0 when it is; `st` its status.
int NemFajl(int fd, struct stat& st) {
    if (::fstat(fd, &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    return S_ISREG(st.st_mode) ? 0 : ENXIO;
}

// The checked descriptor handed to SQLite, blocking again where it asked for that; closed, with the
// refusal as errno, where `hiba` is not 0.
int Atadas(int fd, int jelzok, int hiba) {
    if (hiba != 0) {
        ::close(fd);
        errno = hiba;
        return -1;
    }
    if (!(jelzok & O_NONBLOCK))
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// The open of every file SQLite's file system makes: the journal being opened on this thread is
// opened never through a link and never waiting on a pipe, and used only where it is a regular file
// of this account's or, in a group folder, of the group's (engine::HasznalhatoFajl): the checks are
// made on the very descriptor SQLite then reads and writes, so nothing laid down in between is used.
int Nyito(const char* nev, int jelzok, int mod) {
    struct stat st {};
    if (t_vart && t_vartNev && nev && std::strcmp(nev, t_vartNev) == 0) {
        // Only the file checked: nothing is made at the name, nothing followed or waited on.
        const int fd = g_rendszerNyit(nev, (jelzok & ~O_CREAT) | O_NOFOLLOW | O_NONBLOCK, mod);
        if (fd < 0) {
            if (errno == ENOENT)
                errno = kCsereltFajl; // removed since the check: the file is gone, not its folder
            return -1;
        }
        int hiba = NemFajl(fd, st);
        if (hiba == 0 && (st.st_dev != t_vart->st_dev || st.st_ino != t_vart->st_ino))
            hiba = kCsereltFajl;
        return Atadas(fd, jelzok, hiba);
    }
    const NyitottNaplo* n = t_naplo;
    if (!n || !nev || std::strcmp(nev, n->nev) != 0)
        return g_rendszerNyit(nev, jelzok, mod);
    const int fd = g_rendszerNyit(nev, jelzok | O_NOFOLLOW | O_NONBLOCK, mod);
    if (fd < 0) {
        t_elutasitas = errno;
        return -1;
    }
    int hiba = NemFajl(fd, st);
    if (hiba == 0 && (!n->mappaVan || !HasznalhatoFajl(n->mappa, st)))
        hiba = kIdegenFajl;
    if (hiba != 0)
        t_elutasitas = hiba;
    return Atadas(fd, jelzok, hiba);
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
    if (!nev || !(jelzok & SQLITE_OPEN_MAIN_JOURNAL))
        return g_alap->xOpen(g_alap, nev, fajl, jelzok, kimeno);
    t_elutasitottNaplo.clear();
    t_elutasitas = 0;
    if ((jelzok & SQLITE_OPEN_CREATE) && !NaploElokeszit(nev, sqlite3_filename_database(nev))) {
        fajl->pMethods = nullptr;
        t_elutasitottNaplo = nev;
        t_elutasitas = EPERM;
        errno = EPERM;
        return SQLITE_CANTOPEN;
    }
    // Every opening of the journal (a write's, and the look for a hot journal and its playback, which
    // open one that is there) goes through the check.
    NyitottNaplo n{nev, {}, false};
    n.mappaVan = ::stat(Mappaja(nev).c_str(), &n.mappa) == 0;
    t_naplo = &n;
    const int rc = g_alap->xOpen(g_alap, nev, fajl, jelzok, kimeno);
    t_naplo = nullptr;
    if (rc != SQLITE_OK && t_elutasitas != 0) {
        t_elutasitottNaplo = nev;
        errno = t_elutasitas; // what SQLite reports as the system's cause
    }
    return rc;
}

} // namespace

void NaploCsoportBeallit() {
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
        return sqlite3_vfs_register(&g_sajat, 1) == SQLITE_OK;
    }();
    // Without it no file SQLite opens would be checked: no database is opened at all then.
    if (!kesz)
        throw DatabaseError("Az adatbázis nem nyitható meg: az SQLite könyvtár nem engedi, hogy a program "
                            "ellenőrizze az általa megnyitott fájlokat.");
}

VartAdatbazisFajl::VartAdatbazisFajl(const struct stat& vart) {
    NaploCsoportBeallit();
    t_vartFajl = vart;
    t_vart = &t_vartFajl;
}

VartAdatbazisFajl::~VartAdatbazisFajl() {
    t_vart = nullptr;
}

int NaploElutasitas(const std::string& naplo) {
    return !naplo.empty() && naplo == t_elutasitottNaplo ? t_elutasitas : 0;
}

} // namespace engine
