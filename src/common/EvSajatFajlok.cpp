#include "common/EvSajatFajlok.h"

#include "common/ProgramAdatok.h"
#include "engine/IdegenFajl.h"

#include <cerrno>
#include <random>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

bool EvMappa(const std::string& evKonyvtar, struct stat& st) {
    return ::stat(evKonyvtar.empty() ? "." : evKonyvtar.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The rights and group of what this account made, when they differ from the wanted ones. A group
// the account is no member of is refused by the system: then the file or folder keeps the group it
// was made with (the account's primary group, which may be every clerk's `users`), and the group's
// bits would open it to that group: it is the owner's alone instead.
void Igazit(int fd, const struct stat& most, mode_t mod, gid_t csoport) {
    if (most.st_uid != ::geteuid())
        return;
    const bool csoportValtozott =
        most.st_gid != csoport && ::fchown(fd, static_cast<uid_t>(-1), csoport) == 0;
    if (most.st_gid != csoport && !csoportValtozott)
        mod &= ~(S_IRWXG | S_ISGID);
    // After the group: a change of group clears a folder's setgid bit.
    if ((most.st_mode & 07777) != mod || csoportValtozott)
        ::fchmod(fd, mod);
}

// The year's folder as a path to look at.
std::string EvUt(const std::string& evKonyvtar) {
    return evKonyvtar.empty() ? std::string(".") : evKonyvtar;
}

// A file of the year: the owner's read and write bits, and of the folder's group bits those that
// `csoportnak` lets through. One its owner made read-only (a closed year kept for reading) is shared
// for reading only.
mode_t FajlMod(mode_t csoportnak, mode_t most) {
    mode_t mod = csoportnak | S_IRUSR | S_IWUSR;
    if (!(most & S_IWUSR))
        mod &= ~(S_IWUSR | S_IWGRP);
    return mod;
}

// The year's data is shared with the folder's group only where the group may write in the folder,
// as working on the year needs (SQLite writes its journal there).
mode_t AdatCsoportnak(mode_t ev) {
    return (ev & S_IWGRP) ? S_IRGRP | S_IWGRP : 0;
}

void EvFajl(const std::string& evKonyvtar, int fd, mode_t (*csoportnak)(mode_t)) {
    struct stat ev {
    }, most{};
    if (fd < 0 || !EvMappa(evKonyvtar, ev) || ::fstat(fd, &most) != 0 || !S_ISREG(most.st_mode))
        return;
    Igazit(fd, most, FajlMod(csoportnak(ev.st_mode), most.st_mode), ev.st_gid);
}

// A folder of the year: the year's group rights with the owner's full ones, and its setgid and sticky
// bits; never a setuid bit, nor anything for the others: a backup folder every account could write in
// would let any of them delete or replace the year's backups. Where the group may not write in the
// year's folder (a clerk's own year under a 0755 home, of the clerk's primary group that every
// account may share) it is the owner's alone: no other account lists who has the year open.
mode_t KonyvtarMod(mode_t ev) {
    if (!(ev & S_IWGRP))
        return S_IRWXU;
    return (ev & (S_IRWXG | S_ISGID | S_ISVTX)) | S_IRWXU;
}

std::string Levag(std::string s) {
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

// The folder `konyvtar` as a folder to start from (`alap`, the year's folder where `konyvtar` is below
// it, otherwise the folder right above `konyvtar`) and the names below it (`alatta`). False where
// `konyvtar` names no folder below another one.
bool Alatta(const std::string& evKonyvtar, const std::string& konyvtar, std::string& alap,
            std::string& alatta) {
    const std::string ev = Levag(evKonyvtar), k = Levag(konyvtar);
    if (ev == "/" && k.size() > 1 && k[0] == '/') {
        alap = "/";
        alatta = k.substr(1);
        return true;
    }
    if (k.size() > ev.size() && k.compare(0, ev.size(), ev) == 0 && k[ev.size()] == '/') {
        alap = ev;
        alatta = k.substr(ev.size() + 1);
        return true;
    }
    if (ev == "." && !k.empty() && k[0] != '/') {
        alap = ".";
        alatta = k;
        return true;
    }
    const auto per = k.rfind('/');
    if (k.empty() || per == k.size() - 1)
        return false;
    alap = per == std::string::npos ? "." : per == 0 ? "/" : k.substr(0, per);
    alatta = per == std::string::npos ? k : k.substr(per + 1);
    return true;
}

// Walks down the folders `alatta` from the folder `dfd` (taken over: closed), each level opened
// from the descriptor of the one above it, never through a link: a link another account laid at the
// program's own folder would have this account make its files, and give its rights, wherever the
// link points. Only the last level is made (with `keszit`) when missing; a level above it that is
// missing is told (ENOENT). The last level's descriptor, or minus the errno.
int Lejar(int dfd, const std::string& alatta, const std::string& evKonyvtar, bool keszit) {
    struct stat ev {};
    const bool evVan = EvMappa(evKonyvtar, ev);
    const mode_t mod = evVan ? KonyvtarMod(ev.st_mode) : 0700;
    std::size_t eleje = 0;
    while (eleje < alatta.size()) {
        std::size_t vege = alatta.find('/', eleje);
        if (vege == std::string::npos)
            vege = alatta.size();
        const std::string nev = alatta.substr(eleje, vege - eleje);
        eleje = vege + 1;
        if (nev.empty() || nev == ".")
            continue;
        int hiba = 0;
        if (keszit && eleje >= alatta.size() && ::mkdirat(dfd, nev.c_str(), mod) != 0 && errno != EEXIST)
            hiba = errno;
        const int fd =
            hiba ? -1 : ::openat(dfd, nev.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat most {};
        if (!hiba && fd < 0) {
            hiba = errno;
            // O_DIRECTORY may answer a link to a folder with ENOTDIR.
            if (::fstatat(dfd, nev.c_str(), &most, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(most.st_mode))
                hiba = ELOOP;
        } else if (!hiba && (::fstat(fd, &most) != 0 || !engine::HasznalhatoFajl(EvUt(evKonyvtar), most))) {
            // Another account's folder (in a folder every account may write in, or of no group of
            // the office's): its presences and locks would be that account's to see and replace.
            hiba = engine::kIdegenFajl;
        }
        ::close(dfd);
        if (hiba) {
            if (fd >= 0)
                ::close(fd);
            return -hiba;
        }
        // Only this account's own folder is ever given rights (Igazit).
        if (evVan)
            Igazit(fd, most, mod, ev.st_gid);
        dfd = fd;
    }
    return dfd;
}

} // namespace

int EvKozosKonyvtarNyit(const std::string& evKonyvtar, const std::string& konyvtar, bool keszit) {
    // Walked down from the year's folder (or from the folder above, for a folder outside the year).
    std::string alap, alatta;
    if (!Alatta(evKonyvtar.empty() ? std::string(".") : evKonyvtar, konyvtar, alap, alatta))
        return -ENOTDIR;
    const int dfd = ::open(alap.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0)
        return -errno;
    return Lejar(dfd, alatta, evKonyvtar, keszit);
}

EvSajatMappa::EvSajatMappa(const std::string& evKonyvtar, bool keszit)
    : ev_(evKonyvtar), ut_(EvSajatKonyvtar(evKonyvtar)), fd_(EvKozosKonyvtarNyit(evKonyvtar, ut_, keszit)) {}

EvSajatMappa::~EvSajatMappa() {
    if (fd_ >= 0)
        ::close(fd_);
}

int EvSajatMappa::MappaNyit(const std::string& nev, bool keszit) const {
    if (fd_ < 0)
        return fd_;
    const int dfd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    return dfd < 0 ? -errno : Lejar(dfd, nev, ev_, keszit);
}

int EvSajatMappa::FajlNyit(const std::string& nev, int jelzok) const {
    return fd_ < 0 ? fd_ : EvFajlNyitAt(ev_, fd_, nev, jelzok);
}

namespace {
std::shared_ptr<const EvSajatMappa>& ProgramE() {
    static std::shared_ptr<const EvSajatMappa> m;
    return m;
}
} // namespace

std::shared_ptr<const EvSajatMappa> ProgramEvSajatMappa() {
    return ProgramE();
}

void ProgramEvSajatMappaNyit(const std::string& evKonyvtar) {
    ProgramE() = evKonyvtar.empty() ? nullptr : std::make_shared<const EvSajatMappa>(evKonyvtar);
}

std::string VeletlenNev(const std::string& elotag) {
    static constexpr char kJelek[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rd;
    std::string nev = elotag;
    for (int i = 0; i < 6; ++i)
        nev += kJelek[rd() % (sizeof kJelek - 1)];
    return nev;
}

int EvUjFajl(int konyvtarFd, const std::string& elotag, std::string& nev) {
    for (int probal = 0; probal < 100; ++probal) {
        nev = VeletlenNev(elotag);
        const int fd = ::openat(konyvtarFd, nev.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                S_IRUSR | S_IWUSR);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            return -errno;
    }
    return -EEXIST;
}

int EvFajlNyitAt(const std::string& evKonyvtar, int konyvtarFd, const std::string& nev, int jelzok) {
    return engine::HasznalhatoFajlNyit(konyvtarFd, nev.c_str(), jelzok, S_IRUSR | S_IWUSR, EvUt(evKonyvtar));
}

int EvKozosKonyvtar(const std::string& evKonyvtar, const std::string& konyvtar) {
    const int fd = EvKozosKonyvtarNyit(evKonyvtar, konyvtar);
    if (fd < 0)
        return -fd;
    ::close(fd);
    return 0;
}

int MappaKeszit(const std::string& mappa) {
    // The levels that are missing, from the top down; a folder that is there is not touched.
    std::vector<std::string> hianyzik;
    std::string ut = mappa;
    while (ut.size() > 1 && ut.back() == '/')
        ut.pop_back();
    struct stat st {};
    while (!ut.empty() && ut != "/" && ::lstat(ut.c_str(), &st) != 0 && errno == ENOENT) {
        hianyzik.push_back(ut);
        const auto per = ut.rfind('/');
        ut = per == std::string::npos ? std::string() : per == 0 ? std::string("/") : ut.substr(0, per);
    }
    for (auto it = hianyzik.rbegin(); it != hianyzik.rend(); ++it) {
        const auto per = it->rfind('/');
        const std::string felette = per == std::string::npos ? "." : per == 0 ? "/" : it->substr(0, per);
        if (const int h = EvKozosKonyvtar(felette, *it); h != 0)
            return h;
    }
    return ::stat(mappa.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

void EvKozosFajl(const std::string& evKonyvtar, int fd) {
    EvFajl(evKonyvtar, fd, [](mode_t ev) -> mode_t { return (ev & S_IWGRP) ? ev & (S_IRGRP | S_IWGRP) : 0; });
}

void EvAdatFajl(const std::string& evKonyvtar, int fd) {
    EvFajl(evKonyvtar, fd, AdatCsoportnak);
}

void EvAdatFajl(const std::string& evKonyvtar, const std::string& fajl) {
    const int fd =
        engine::HasznalhatoFajlNyit(AT_FDCWD, fajl.c_str(), O_RDONLY | O_NONBLOCK, 0, EvUt(evKonyvtar));
    if (fd < 0)
        return;
    EvAdatFajl(evKonyvtar, fd);
    ::close(fd);
}

int EvAdatFajlNyit(const std::string& evKonyvtar, const std::string& fajl, int jelzok) {
    // Another account's own file laid at the place (in a folder every account may write in) is neither
    // written into nor read back: the log's lines list the values of the clerk's open tables.
    const int fd = engine::HasznalhatoFajlNyit(AT_FDCWD, fajl.c_str(), jelzok & ~O_NONBLOCK,
                                               S_IRUSR | S_IWUSR, EvUt(evKonyvtar));
    if (fd < 0) {
        errno = -fd;
        return -1;
    }
    EvAdatFajl(evKonyvtar, fd);
    return fd;
}

int EvHelyeIdegen(const std::string& utvonal) {
    struct stat st {};
    return ::lstat(utvonal.c_str(), &st) != 0 ? 0 : engine::NemFajlOka(st.st_mode);
}

int EvMappaHelyeIdegen(const std::string& utvonal, const std::string& evKonyvtar) {
    struct stat st {};
    if (::lstat(utvonal.c_str(), &st) != 0)
        return 0;
    if (!S_ISDIR(st.st_mode))
        return S_ISLNK(st.st_mode) ? ELOOP : ENXIO;
    return evKonyvtar.empty() || engine::HasznalhatoFajl(evKonyvtar, st) ? 0 : engine::kIdegenFajl;
}

void EvAdatFajlok(const std::string& evKonyvtar, const std::string& konyvtar) {
    struct stat ev {};
    if (!EvMappa(evKonyvtar, ev))
        return;
    const int dfd = ::open(konyvtar.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dfd < 0)
        return;
    struct stat mappa {};
    if (::fstat(dfd, &mappa) == 0)
        Igazit(dfd, mappa, KonyvtarMod(ev.st_mode), ev.st_gid);
    DIR* d = ::fdopendir(dfd);
    if (!d) {
        ::close(dfd);
        return;
    }
    // Read by their names first: only a file of this account's whose rights differ is opened.
    while (const dirent* e = ::readdir(d)) {
        struct stat st {};
        if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid() ||
            ((st.st_mode & 07777) == FajlMod(AdatCsoportnak(ev.st_mode), st.st_mode) &&
             st.st_gid == ev.st_gid))
            continue;
        const int fd =
            engine::HasznalhatoFajlNyit(dfd, e->d_name, O_RDONLY | O_NONBLOCK, 0, EvUt(evKonyvtar));
        if (fd < 0)
            continue;
        EvAdatFajl(evKonyvtar, fd);
        ::close(fd);
    }
    ::closedir(d);
}

} // namespace common
