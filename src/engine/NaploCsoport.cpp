#include "engine/NaploCsoport.h"

#include <sqlite3.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

sqlite3_vfs* g_alap = nullptr;
sqlite3_vfs g_sajat;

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
        return true; // one is there already (left by a killed write): SQLite decides on it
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
    if (nev && (jelzok & SQLITE_OPEN_MAIN_JOURNAL) && (jelzok & SQLITE_OPEN_CREATE) &&
        !NaploElokeszit(nev, sqlite3_filename_database(nev))) {
        fajl->pMethods = nullptr;
        errno = EPERM;
        return SQLITE_CANTOPEN;
    }
    return g_alap->xOpen(g_alap, nev, fajl, jelzok, kimeno);
}

} // namespace

void NaploCsoportBeallit() {
    static const bool kesz = [] {
        g_alap = sqlite3_vfs_find(nullptr);
        if (!g_alap)
            return false;
        g_sajat = *g_alap;
        g_sajat.zName = "Pelonar";
        g_sajat.pNext = nullptr;
        g_sajat.xOpen = Nyit;
        return sqlite3_vfs_register(&g_sajat, 1) == SQLITE_OK;
    }();
    (void)kesz;
}

} // namespace engine
