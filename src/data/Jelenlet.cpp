#include "data/Jelenlet.h"

#include "common/EvSajatFajlok.h"
#include "common/ProgramAdatok.h"
#include "engine/Errors.h"
#include "engine/IdegenFajl.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace fs = std::filesystem;

namespace {

// A presence is made under a name beginning with this mark, locked, filled and only then renamed to
// its own name: a workstation that looks at the folder meanwhile never takes a presence whose lock
// is not held yet for one that a crash left.
constexpr const char* kKeszulo = "~";
// A presence being made that is older than this was left by a crash between its making and its
// renaming.
constexpr auto kKeszuloKora = std::chrono::minutes(1);

constexpr const char* kJelenlet = "jelenlet";

fs::path JelenletKonyvtar(const common::EvSajatMappa& sajat) {
    return fs::path(sajat.Ut()) / kJelenlet;
}

std::string Szamitogep() {
    char nev[256] = {};
    if (::gethostname(nev, sizeof nev - 1) != 0 || !nev[0])
        return "?";
    return nev;
}

std::string Felhasznalo() {
    if (const passwd* p = ::getpwuid(::geteuid()); p && p->pw_name && *p->pw_name)
        return p->pw_name;
    const char* u = std::getenv("USER");
    return u ? u : "";
}

// What a presence file says, as the list shows it: its first two lines, the computer and the
// user, without control characters and at most 200 characters.
std::string Nev(int fd) {
    char buf[512];
    const ssize_t n = ::pread(fd, buf, sizeof buf, 0);
    std::string szoveg(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    const std::size_t sor = szoveg.find('\n');
    std::string gep = szoveg.substr(0, sor);
    std::string felh = sor == std::string::npos ? std::string() : szoveg.substr(sor + 1);
    felh = felh.substr(0, felh.find('\n'));
    for (std::string* s : {&gep, &felh}) {
        std::replace_if(
            s->begin(), s->end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
        if (s->size() > 100)
            s->resize(100);
    }
    if (gep.empty())
        gep = "?";
    return felh.empty() ? gep : gep + " (" + felh + ")";
}

// Why a folder or file of the presences could not be used, as the clerk is told.
std::string Ok(int hibaszam) {
    switch (hibaszam) {
    case EACCES:
    case EPERM:
        return "nincs hozzá jogosultság";
    case EROFS:
        return "csak olvasható lemezen van";
    case ENOENT:
        return "nem létezik";
    case ENOTDIR:
        return "nem mappa";
    // What another account laid at the place: never followed nor used.
    case ELOOP:
    case ENXIO:
    case EISDIR:
    case engine::kIdegenFajl:
        return engine::SajatFajlHibaOka(hibaszam);
    case ENOLCK:
    case EINVAL:
    case ENOSYS:
    case EOPNOTSUPP:
        return "a lemez nem támogatja a zárolást";
    default:
        return "rendszerhiba, kód: " + std::to_string(hibaszam);
    }
}

// Why a presence could not be put under its own name where the file system does not rename without
// replacing what stands at the new name.
constexpr const char* kAtnevezesNemMegy =
    "a mappa fájlrendszere nem támogatja a jelenléti fájlok felülírás nélküli átnevezését, amelyet a "
    "program megkövetel; a közös évet olyan mappában tartsa, amelynek fájlrendszere ezt támogatja";

std::string HibaSzoveg(const std::string& mi, const std::string& ok) {
    return "Nem állapítható meg, mely munkaállomásokon van megnyitva az év: " + mi + " (" + ok + ")";
}

std::string HibaSzoveg(const std::string& mi, int hibaszam) {
    return HibaSzoveg(mi, Ok(hibaszam));
}

// The presence folder, made when missing, opened from the program's folder of the year and checked
// (common::EvSajatMappa::MappaNyit): its descriptor, or minus the errno with the folder that failed in
// `hibas` (a link or another account's folder at the program's own folder's place is told by its
// name). With `keszit` false nothing is made.
int KonyvtarNyit(const common::EvSajatMappa& sajat, bool keszit, std::string& hibas) {
    const int fd = sajat.MappaNyit(kJelenlet, keszit);
    if (fd < 0)
        hibas = sajat.Fd() < 0 ? sajat.Ut() : JelenletKonyvtar(sajat).string();
    return fd;
}

int Atnevez(int konyvtar, const std::string& regi, const std::string& uj) {
    // Never over a file another account laid at the name; a file system that cannot tell (an older
    // network share) renames as it can: the name is a random one.
    if (::renameat2(konyvtar, regi.c_str(), konyvtar, uj.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    return ::renameat(konyvtar, regi.c_str(), konyvtar, uj.c_str());
}

} // namespace

EvJelenlet::EvJelenlet(const common::EvSajatMappa& sajat) {
    const std::string& evKonyvtar = sajat.Ev();
    const fs::path k = JelenletKonyvtar(sajat);
    std::string hibas;
    konyvtar_ = KonyvtarNyit(sajat, true, hibas);
    if (konyvtar_ < 0) {
        hiba_ = HibaSzoveg(hibas, -konyvtar_);
        konyvtar_ = -1;
        return;
    }
    // Made, filled and renamed in the folder just checked, through its descriptor: never in one a
    // link laid meanwhile at the folder's place names, and never at a name another account laid down.
    std::string keszulo;
    fd_ = common::EvUjFajl(konyvtar_, kKeszulo, keszulo);
    if (fd_ < 0) {
        hiba_ = HibaSzoveg(k.string(), -fd_);
        fd_ = -1;
        Bezar();
        return;
    }
    // Readable to the year folder's group, whose clerks can open the year: their restore looks at its
    // lock.
    common::EvKozosFajl(evKonyvtar, fd_);
    const std::string szoveg = Szamitogep() + "\n" + Felhasznalo() + "\n" + std::to_string(::getpid()) + "\n";
    const std::string vegleges = keszulo.substr(std::string(kKeszulo).size());
    const bool kesz = ::flock(fd_, LOCK_EX) == 0 &&
                      ::write(fd_, szoveg.data(), szoveg.size()) == static_cast<ssize_t>(szoveg.size());
    if (!kesz || Atnevez(konyvtar_, keszulo, vegleges) != 0) {
        const int h = errno;
        // A file system that refuses the renaming that never replaces a file (RENAME_NOREPLACE) as an
        // operation it does not know: no lock is at fault.
        hiba_ = kesz && h == EOPNOTSUPP ? HibaSzoveg((k / keszulo).string(), kAtnevezesNemMegy)
                                        : HibaSzoveg((k / keszulo).string(), h);
        ::unlinkat(konyvtar_, keszulo.c_str(), 0);
        ::close(fd_);
        fd_ = -1;
        Bezar();
        return;
    }
    nev_ = vegleges;
    fajl_ = k / vegleges;
}

EvJelenlet::~EvJelenlet() {
    if (fd_ < 0)
        return;
    // The file first, while the lock still says it is this workstation's.
    ::unlinkat(konyvtar_, nev_.c_str(), 0);
    ::close(fd_);
    Bezar();
}

void EvJelenlet::Bezar() {
    if (konyvtar_ >= 0)
        ::close(konyvtar_);
    konyvtar_ = -1;
}

std::vector<std::string> EvetHasznalok(const common::EvSajatMappa& mappa, const fs::path& kiveve) {
    const std::string& evKonyvtar = mappa.Ev();
    std::set<std::string> nevek;
    const fs::path k = JelenletKonyvtar(mappa);
    std::string hibas;
    const int dfd = KonyvtarNyit(mappa, false, hibas);
    if (dfd == -ENOENT)
        return {};
    if (dfd < 0)
        throw JelenletHiba(HibaSzoveg(hibas, -dfd));
    DIR* d = ::fdopendir(dfd);
    if (!d) {
        const int h = errno;
        ::close(dfd);
        throw JelenletHiba(HibaSzoveg(k.string(), h));
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> lista(d, ::closedir);
    // The asking workstation's own presence, by its file, looked up by its name in the folder listed
    // here: its path would walk whatever stands at the program's folder now, and a link laid there
    // since the start would make this workstation count itself as another and wait on itself.
    struct stat sajat {};
    const bool sajatVan = !kiveve.empty() &&
                          ::fstatat(dfd, kiveve.filename().c_str(), &sajat, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISREG(sajat.st_mode);
    const auto most = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    errno = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string nev = e->d_name;
        if (nev == "." || nev == "..")
            continue;
        const fs::path ut = k / nev;
        const bool keszulo = nev.rfind(kKeszulo, 0) == 0;
        struct stat st {};
        if (::fstatat(dfd, nev.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue; // its workstation left meanwhile
            throw JelenletHiba(HibaSzoveg(ut.string(), errno));
        }
        // A link, a pipe or a folder is none of the program's: passed over, never followed or waited on.
        if (!S_ISREG(st.st_mode))
            continue;
        if (sajatVan && st.st_dev == sajat.st_dev && st.st_ino == sajat.st_ino)
            continue;
        if (keszulo &&
            most - st.st_mtime < std::chrono::duration_cast<std::chrono::seconds>(kKeszuloKora).count())
            continue;
        // Opened from the folder's descriptor and checked on what was opened: another account's own
        // file laid at a presence's place is neither read back as a presence nor removed, but told.
        const int fd = common::EvFajlNyitAt(evKonyvtar, dfd, nev, O_RDONLY);
        if (fd == -ENOENT)
            continue;
        if (fd == -ELOOP || fd == -EISDIR || fd == -ENXIO)
            continue; // laid in its place since the look above
        if (fd < 0)
            throw JelenletHiba(HibaSzoveg(ut.string(), -fd));
        // Its owner holds it alone: a shared lock is had only when the owner is gone. Several
        // workstations looking at once do not hold each other up.
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
            // Removed only while the name still holds the file whose lock was free.
            struct stat nyitott {
            }, nevnel{};
            if (::fstat(fd, &nyitott) == 0 &&
                ::fstatat(dfd, nev.c_str(), &nevnel, AT_SYMLINK_NOFOLLOW) == 0 &&
                nyitott.st_dev == nevnel.st_dev && nyitott.st_ino == nevnel.st_ino)
                ::unlinkat(dfd, nev.c_str(), 0);
        } else if (errno == EWOULDBLOCK) {
            if (!keszulo)
                nevek.insert(Nev(fd));
        } else {
            const int h = errno;
            ::close(fd);
            throw JelenletHiba(HibaSzoveg(ut.string(), h));
        }
        ::close(fd);
    }
    return {nevek.begin(), nevek.end()};
}

std::string EvNyitasZarFajl(const std::string& evKonyvtar) {
    return common::EvSajatKonyvtar(evKonyvtar) + "/" + kEvNyitasZarNev;
}

int EvNyitasZarNyitas(const common::EvSajatMappa& sajat) {
    // Made in the program's folder the opening checked, through its descriptor: never in one that a
    // link laid meanwhile at the folder's place names. Never waiting on a pipe laid at its place
    // (only locked, never read), and never another account's file: whoever holds its lock holds
    // every opening of the year.
    const int fd = sajat.FajlNyit(kEvNyitasZarNev, O_RDONLY | O_CREAT);
    if (fd < 0)
        return fd;
    // Every account that can open the year takes it, shared at its opening.
    common::EvKozosFajl(sajat.Ev(), fd);
    return fd;
}

EvNyitasTiltas::EvNyitasTiltas(const common::EvSajatMappa& sajat) {
    // Made when missing, so that a workstation that starts to open the year meanwhile waits for it.
    fd_ = EvNyitasZarNyitas(sajat);
    if (fd_ < 0) {
        // The folder missing, or what another account laid at its place, is not the file: name the
        // one that failed.
        throw JelenletHiba(HibaSzoveg(sajat.Fd() < 0 ? sajat.Ut() : EvNyitasZarFajl(sajat.Ev()), -fd_));
    }
    megvan_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    if (!megvan_ && errno != EWOULDBLOCK) {
        const int h = errno;
        ::close(fd_);
        fd_ = -1;
        throw JelenletHiba(HibaSzoveg(EvNyitasZarFajl(sajat.Ev()), h));
    }
}

EvNyitasTiltas::~EvNyitasTiltas() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace data
