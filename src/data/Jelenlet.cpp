#include "data/Jelenlet.h"

#include "common/EvSajatFajlok.h"
#include "common/ProgramAdatok.h"
#include "engine/Errors.h"
#include "engine/IdegenFajl.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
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

fs::path JelenletKonyvtar(const std::string& evKonyvtar) {
    return fs::path(common::EvSajatKonyvtar(evKonyvtar)) / "jelenlet";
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
        return engine::FajlHibaOka(hibaszam);
    case ENOLCK:
    case EINVAL:
    case ENOSYS:
    case EOPNOTSUPP:
        return "a lemez nem támogatja a zárolást";
    default:
        return "rendszerhiba, kód: " + std::to_string(hibaszam);
    }
}

std::string HibaSzoveg(const std::string& mi, int hibaszam) {
    return "Nem állapítható meg, mely munkaállomásokon van megnyitva az év: " + mi + " (" + Ok(hibaszam) +
           ")";
}

// The program's folder in the year and its presence folder, made when missing; 0 or the errno, and
// the one that failed in `hibas`.
int Konyvtarak(const std::string& evKonyvtar, std::string& hibas) {
    for (const std::string& k : {common::EvSajatKonyvtar(evKonyvtar), JelenletKonyvtar(evKonyvtar).string()})
        if (const int h = common::EvKozosKonyvtar(evKonyvtar, k); h != 0) {
            hibas = k;
            return h;
        }
    return 0;
}

} // namespace

EvJelenlet::EvJelenlet(const std::string& evKonyvtar) {
    const fs::path k = JelenletKonyvtar(evKonyvtar);
    std::string hibas;
    if (const int h = Konyvtarak(evKonyvtar, hibas); h != 0) {
        hiba_ = HibaSzoveg(hibas, h);
        return;
    }
    std::string minta = (k / (std::string(kKeszulo) + "XXXXXX")).string();
    fd_ = ::mkostemp(minta.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int h = errno;
        hiba_ = HibaSzoveg(k.string(), h);
        return;
    }
    // Readable to the year folder's group, whose clerks can open the year: their restore looks at its
    // lock.
    common::EvKozosFajl(evKonyvtar, fd_);
    const std::string szoveg = Szamitogep() + "\n" + Felhasznalo() + "\n" + std::to_string(::getpid()) + "\n";
    fs::path vegleges = k / fs::path(minta).filename().string().substr(1);
    if (::flock(fd_, LOCK_EX) != 0 ||
        ::write(fd_, szoveg.data(), szoveg.size()) != static_cast<ssize_t>(szoveg.size()) ||
        ::rename(minta.c_str(), vegleges.c_str()) != 0) {
        const int h = errno;
        hiba_ = HibaSzoveg(minta, h);
        ::unlink(minta.c_str());
        ::close(fd_);
        fd_ = -1;
        return;
    }
    fajl_ = std::move(vegleges);
}

EvJelenlet::~EvJelenlet() {
    if (fd_ < 0)
        return;
    // The file first, while the lock still says it is this workstation's.
    ::unlink(fajl_.c_str());
    ::close(fd_);
}

std::vector<std::string> EvetHasznalok(const std::string& evKonyvtar, const fs::path& kiveve) {
    std::set<std::string> nevek;
    std::error_code ec;
    const auto most = fs::file_time_type::clock::now();
    const fs::path k = JelenletKonyvtar(evKonyvtar);
    fs::directory_iterator lista(k, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        throw JelenletHiba(HibaSzoveg(k.string(), ec.value()));
    for (const auto& de : lista) {
        const std::string nev = de.path().filename().string();
        const bool keszulo = nev.rfind(kKeszulo, 0) == 0;
        // A link is none of the program's: passed over without following it.
        const bool fajl = !de.is_symlink(ec) && !ec && de.is_regular_file(ec);
        if (ec && ec != std::errc::no_such_file_or_directory)
            throw JelenletHiba(HibaSzoveg(de.path().string(), ec.value()));
        if (!fajl)
            continue;
        if (!kiveve.empty() && fs::equivalent(de.path(), kiveve, ec))
            continue;
        if (keszulo && most - de.last_write_time(ec) < kKeszuloKora)
            continue;
        // Never waiting on a pipe laid down in its place since the look above.
        const int fd = ::open(de.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            const int h = errno;
            if (h == ENOENT)
                continue; // its workstation left meanwhile
            throw JelenletHiba(HibaSzoveg(de.path().string(), h));
        }
        // Its owner holds it alone: a shared lock is had only when the owner is gone. Several
        // workstations looking at once do not hold each other up.
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
            ::unlink(de.path().c_str());
        } else if (errno == EWOULDBLOCK) {
            if (!keszulo)
                nevek.insert(Nev(fd));
        } else {
            const int h = errno;
            ::close(fd);
            throw JelenletHiba(HibaSzoveg(de.path().string(), h));
        }
        ::close(fd);
    }
    return {nevek.begin(), nevek.end()};
}

std::string EvNyitasZarFajl(const std::string& evKonyvtar) {
    return common::EvSajatKonyvtar(evKonyvtar) + "/evnyitas.zar";
}

int EvNyitasZarNyitas(const std::string& evKonyvtar) {
    // Made in the folder just checked, through its descriptor: never in one that a link laid
    // meanwhile at the folder's place names.
    const int sajat = common::EvKozosKonyvtarNyit(evKonyvtar, common::EvSajatKonyvtar(evKonyvtar));
    if (sajat < 0)
        return sajat;
    // Never waiting on a pipe laid at its place (only locked, never read).
    const int fd =
        ::openat(sajat, "evnyitas.zar", O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    const int h = errno;
    ::close(sajat);
    if (fd < 0)
        return -h;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -(S_ISDIR(st.st_mode) ? EISDIR : ENXIO);
    }
    // Every account that can open the year takes it, shared at its opening.
    common::EvKozosFajl(evKonyvtar, fd);
    return fd;
}

EvNyitasTiltas::EvNyitasTiltas(const std::string& evKonyvtar) {
    // Made when missing, so that a workstation that starts to open the year meanwhile waits for it.
    fd_ = EvNyitasZarNyitas(evKonyvtar);
    if (fd_ < 0) {
        const int h = -fd_;
        // The folder missing, or what another account laid at its place, is not the file: name the
        // one that failed.
        struct stat st {};
        const std::string sajat = common::EvSajatKonyvtar(evKonyvtar);
        const bool mappa =
            h != engine::kIdegenFajl && ::lstat(sajat.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        throw JelenletHiba(HibaSzoveg(mappa ? EvNyitasZarFajl(evKonyvtar) : sajat, h));
    }
    megvan_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    if (!megvan_ && errno != EWOULDBLOCK) {
        const int h = errno;
        ::close(fd_);
        fd_ = -1;
        throw JelenletHiba(HibaSzoveg(EvNyitasZarFajl(evKonyvtar), h));
    }
}

EvNyitasTiltas::~EvNyitasTiltas() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace data
