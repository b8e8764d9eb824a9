#include "engine/IdegenFajl.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

bool HasznalhatoFajl(const struct stat& mappa, const struct stat& f) {
    if (f.st_uid == ::geteuid())
        return true;
    const bool csoportMappa =
        (mappa.st_mode & S_IWGRP) && !((mappa.st_mode & S_IWOTH) && (mappa.st_mode & S_ISGID));
    return csoportMappa && f.st_gid == mappa.st_gid && !(f.st_mode & S_IRWXO);
}

bool HasznalhatoFajl(const std::string& mappa, const struct stat& f) {
    if (f.st_uid == ::geteuid())
        return true; // the folder need not be looked at: the common case costs nothing more
    struct stat m {};
    return !mappa.empty() && ::stat(mappa.c_str(), &m) == 0 && S_ISDIR(m.st_mode) && HasznalhatoFajl(m, f);
}

std::string Mappaja(const std::string& nev) {
    const auto per = nev.rfind('/');
    return per == std::string::npos ? "." : per == 0 ? "/" : nev.substr(0, per);
}

int NemFajlOka(mode_t mod) {
    if (S_ISREG(mod))
        return 0;
    if (S_ISLNK(mod))
        return ELOOP;
    return S_ISDIR(mod) ? EISDIR : ENXIO;
}

int HasznalhatoFajlNyit(int konyvtarFd, const char* nev, int jelzok, mode_t mod, const std::string& mappa,
                        struct stat* st) {
    // O_NONBLOCK: a pipe laid at the place does not hold the program until someone writes into it.
    const int fd = ::openat(konyvtarFd, nev, jelzok | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mod);
    if (fd < 0) {
        // A link is refused by its own errno, but a pipe, a device or a folder may answer otherwise.
        const int h = errno;
        struct stat l {};
        if (h != ELOOP && h != ENOENT && ::fstatat(konyvtarFd, nev, &l, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISREG(l.st_mode))
            return -NemFajlOka(l.st_mode);
        return -h;
    }
    struct stat sajat {};
    struct stat& f = st ? *st : sajat;
    int hiba = ::fstat(fd, &f) != 0 ? errno : NemFajlOka(f.st_mode);
    if (hiba == 0 && !HasznalhatoFajl(mappa, f))
        hiba = kIdegenFajl;
    if (hiba != 0) {
        ::close(fd);
        return -hiba;
    }
    if (!(jelzok & O_NONBLOCK))
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace engine
