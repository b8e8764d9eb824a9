#include "files/KimenoFajl.h"

#include "common/Dialogs.h"
#include "common/ProgramAdatok.h"
#include "files/Konyvtar.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

std::function<void(std::string_view)> KeszletLepesFigyelo;

namespace {

constexpr std::size_t kBlokk = 64 * 1024;
// The random part of a hidden name (".XXXXXX" of mkstemps).
constexpr std::size_t kVeg = 6;

// The ends of the writer's own hidden names (see KimenoFajl.h).
constexpr std::string_view kUjVeg = ".pelonar-uj";
constexpr std::string_view kElozoVeg = ".pelonar-elozo";
constexpr std::string_view kNaploVeg = ".pelonar-keszlet";
constexpr std::string_view kKeszVeg = ".pelonar-kesz";

std::string KonyvtarVagyPont(const std::string& konyvtar) {
    return konyvtar.empty() ? std::string(".") : konyvtar;
}

// The folder's lock, held while leftovers are looked for and a temporary file is made and locked.
// A file system without locks leaves it unheld; the write goes on without it.
class KonyvtarZar {
  public:
    explicit KonyvtarZar(const std::string& konyvtar)
        : fd_(::open(KonyvtarVagyPont(konyvtar).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~KonyvtarZar() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    KonyvtarZar(const KonyvtarZar&) = delete;
    KonyvtarZar& operator=(const KonyvtarZar&) = delete;

  private:
    int fd_;
};

// ".<name>.XXXXXX<veg>": a hidden name of the writer's own of that kind.
bool SajatNev(const std::string& nev, std::string_view veg) {
    if (nev.size() < 3 + kVeg + veg.size() || nev[0] != '.' ||
        nev.compare(nev.size() - veg.size(), veg.size(), veg) != 0)
        return false;
    const std::size_t eleje = nev.size() - veg.size() - kVeg;
    if (nev[eleje - 1] != '.')
        return false;
    for (std::size_t i = eleje; i < eleje + kVeg; ++i)
        if (!std::isalnum(static_cast<unsigned char>(nev[i])))
            return false;
    return true;
}

// A file the writer may have made: a plain file of this user with mode 0600.
bool SajatFajl(const std::string& ut) {
    struct stat st {};
    return ::lstat(ut.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 07777) == (S_IRUSR | S_IWUSR);
}

// Locks the file for as long as the returned descriptor stays open; -1 when it cannot be opened.
int FajlZarolas(const std::string& utvonal) {
    const int fd = ::open(utvonal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0)
        ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

// A descriptor of the file with its lock taken when no running write holds it; -1 otherwise.
int SzabadFajl(const std::string& ut) {
    const int fd = ::open(ut.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void KonyvtarSzinkron(const std::string& konyvtar) {
    const int dfd = ::open(KonyvtarVagyPont(konyvtar).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

bool Letezik(const std::string& ut, struct stat* st = nullptr) {
    struct stat s {};
    const bool van = ::lstat(ut.c_str(), &s) == 0;
    if (st)
        *st = s;
    return van;
}

void Lepes(std::string_view lepes) {
    if (KeszletLepesFigyelo)
        KeszletLepesFigyelo(lepes);
}

// One file of a set in its record: the names relative to the record's folder, and the new file
// (device and inode), by which a final name is known to hold it.
struct NaploTetel {
    std::string vegleges, ideiglenes, elozo;
    unsigned long long eszkoz = 0, inode = 0;
};

// The record's content: fields ended by a zero byte (no file name holds one): a head, five fields a
// file and an end mark, so that a record cut short by a kill is known as such.
constexpr std::string_view kNaploFej = "PELONAR-KESZLET 1";
constexpr std::string_view kNaploVege = "VEGE";

std::string NaploSzoveg(const std::vector<NaploTetel>& tetelek) {
    std::string s;
    const auto mezo = [&](std::string_view m) {
        s += m;
        s += '\0';
    };
    mezo(kNaploFej);
    for (const NaploTetel& t : tetelek) {
        mezo(t.vegleges);
        mezo(t.ideiglenes);
        mezo(t.elozo);
        mezo(std::to_string(t.eszkoz));
        mezo(std::to_string(t.inode));
    }
    mezo(kNaploVege);
    return s;
}

// A name of a record: relative to the record's folder and not leading out of it.
bool NaploNev(const std::string& nev) {
    if (nev.empty() || nev.front() == '/')
        return false;
    for (std::size_t i = 0; i <= nev.size();) {
        const std::size_t j = std::min(nev.find('/', i), nev.size());
        if (nev.compare(i, j - i, "..") == 0)
            return false;
        i = j + 1;
    }
    return true;
}

// The files of a whole record; nullopt for a record cut short or not of this writer.
std::optional<std::vector<NaploTetel>> NaploOlvasas(int fd) {
    std::string s;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::pread(fd, buf, sizeof buf, static_cast<off_t>(s.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        s.append(buf, static_cast<std::size_t>(n));
    }
    std::vector<std::string> mezok;
    std::size_t i = 0;
    for (std::size_t j; (j = s.find('\0', i)) != std::string::npos; i = j + 1)
        mezok.push_back(s.substr(i, j - i));
    if (i != s.size() || mezok.size() < 2 || mezok.front() != kNaploFej || mezok.back() != kNaploVege ||
        (mezok.size() - 2) % 5 != 0)
        return std::nullopt;
    std::vector<NaploTetel> tetelek;
    for (std::size_t k = 1; k + 1 < mezok.size(); k += 5) {
        NaploTetel t{mezok[k], mezok[k + 1], mezok[k + 2]};
        try {
            t.eszkoz = std::stoull(mezok[k + 3]);
            t.inode = std::stoull(mezok[k + 4]);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (!NaploNev(t.vegleges) || !NaploNev(t.ideiglenes) || !NaploNev(t.elozo) ||
            !SajatNev(NevResz(t.ideiglenes), kUjVeg) || !SajatNev(NevResz(t.elozo), kElozoVeg))
            return std::nullopt;
        tetelek.push_back(std::move(t));
    }
    return tetelek;
}

// Puts back what the names of a record's set held before it, last file first: a kept file goes
// back under its name; a name that held nothing before and now holds the set's new file is
// removed; the temporary files go. False when a file could not be put back (the record stays then,
// for the next write to try again).
bool Visszaallitas(const std::string& konyvtar, const std::vector<NaploTetel>& tetelek) noexcept {
    bool rendben = true;
    for (auto it = tetelek.rbegin(); it != tetelek.rend(); ++it) {
        const std::string vegleges = konyvtar + it->vegleges, ideiglenes = konyvtar + it->ideiglenes,
                          elozo = konyvtar + it->elozo;
        ::unlink(ideiglenes.c_str());
        struct stat st {};
        if (Letezik(elozo)) {
            // Kept as a second name of the file still under its name, the rename leaves both names:
            // the second one goes.
            if (::rename(elozo.c_str(), vegleges.c_str()) != 0 ||
                (Letezik(elozo) && ::unlink(elozo.c_str()) != 0))
                rendben = false;
        } else if (Letezik(vegleges, &st) && static_cast<unsigned long long>(st.st_dev) == it->eszkoz &&
                   static_cast<unsigned long long>(st.st_ino) == it->inode) {
            if (::unlink(vegleges.c_str()) != 0)
                rendben = false;
        }
        KonyvtarSzinkron(KonyvtarResz(vegleges));
    }
    return rendben;
}

// Once the set is in place: a file's kept file and any temporary file left go. False when one
// stays.
bool ElozoTorlese(const std::string& konyvtar, const NaploTetel& t) noexcept {
    bool rendben = true;
    for (const std::string* nev : {&t.elozo, &t.ideiglenes})
        if (::unlink((konyvtar + *nev).c_str()) != 0 && errno != ENOENT)
            rendben = false;
    return rendben;
}

// With the folder's lock held: settles the unlocked records of sets killed there, then removes the
// unlocked temporary files of the writer's own names.
void Takaritas(const std::string& konyvtar) {
    DIR* d = ::opendir(KonyvtarVagyPont(konyvtar).c_str());
    if (!d)
        return;
    std::vector<std::string> naplok, ideiglenesek;
    while (const dirent* e = ::readdir(d)) {
        const std::string nev = e->d_name;
        if (SajatNev(nev, kNaploVeg) || SajatNev(nev, kKeszVeg))
            naplok.push_back(nev);
        else if (SajatNev(nev, kUjVeg))
            ideiglenesek.push_back(konyvtar + nev);
    }
    ::closedir(d);
    for (const std::string& nev : naplok) {
        const std::string ut = konyvtar + nev;
        // A running set holds its record's lock.
        const int fd = SajatFajl(ut) ? SzabadFajl(ut) : -1;
        if (fd < 0)
            continue;
        // A record cut short was written before anything was changed: it just goes.
        const auto tetelek = NaploOlvasas(fd);
        bool rendben = true;
        if (tetelek && SajatNev(nev, kKeszVeg)) {
            for (const NaploTetel& t : *tetelek)
                rendben = ElozoTorlese(konyvtar, t) && rendben;
        } else if (tetelek) {
            rendben = Visszaallitas(konyvtar, *tetelek);
        }
        if (rendben)
            ::unlink(ut.c_str());
        ::close(fd);
    }
    for (const std::string& ut : ideiglenesek) {
        // A running write holds its lock; only a killed write's file can be locked here.
        const int fd = SajatFajl(ut) ? SzabadFajl(ut) : -1;
        if (fd < 0)
            continue;
        ::unlink(ut.c_str());
        ::close(fd);
    }
}

} // namespace

void ElhagyottIdeiglenesekTorlese(const std::string& konyvtar) {
    KonyvtarZar zar(konyvtar);
    Takaritas(konyvtar);
}

void AdatszolgKonyvtarakRendezese() {
    namespace fs = std::filesystem;
    const common::ProgramAdatok& p = common::GetProgramAdatok();
    if (p.AlapKonyvtar.empty())
        return;
    // Folders only, never through a link.
    const auto rendez = [](const fs::path& k, int melyseg, const auto& tovabb) -> void {
        std::error_code ec;
        if (!fs::is_directory(fs::symlink_status(k, ec)))
            return;
        if (melyseg > 0)
            for (fs::directory_iterator it(k, ec), vege; !ec && it != vege; it.increment(ec))
                tovabb(it->path(), melyseg - 1, tovabb);
        ElhagyottIdeiglenesekTorlese(k.string() + "/");
    };
    rendez(fs::path(p.AlapKonyvtar) / "ADATSZLG" / std::to_string(p.TargyEv), 3, rendez);
}

std::string RendszerHibaSzoveg(int hibaszam) {
    switch (hibaszam) {
    case ENOSPC:
        return "Nincs elég hely a lemezen.";
    case EDQUOT:
        return "Elfogyott a felhasználó lemezkvótája.";
    case EFBIG:
        return "A fájl túllépte a megengedett méretet.";
    case EACCES:
    case EPERM:
        return "Nincs jogosultság a mappa vagy a fájl írásához.";
    case EROFS:
        return "A mappa csak olvasható lemezen van.";
    case ENOENT:
    case ENOTDIR:
        return "A mappa nem létezik.";
    case EISDIR:
        return "Ezen a néven egy mappa áll.";
    case EIO:
        return "Lemezhiba (írási vagy olvasási hiba).";
    case ENAMETOOLONG:
        return "Túl hosszú a fájl neve.";
    default:
        return std::strerror(hibaszam);
    }
}

KimenoFajl::KimenoFajl(std::string utvonal) : utvonal_(std::move(utvonal)) {
    const std::string nev = NevResz(utvonal_);
    if (nev.empty())
        throw FajlHiba("Hiányzik a fájl neve.");
    const std::string konyvtar = KonyvtarResz(utvonal_);
    std::string minta = konyvtar + "." + nev + ".XXXXXX" + std::string(kUjVeg);
    std::vector<char> buf(minta.begin(), minta.end());
    buf.push_back('\0');
    {
        KonyvtarZar zar(konyvtar);
        Takaritas(konyvtar);
        // mkstemps makes the file with mode 0600, readable by its owner only.
        fd_ = ::mkstemps(buf.data(), static_cast<int>(kUjVeg.size()));
        if (fd_ < 0)
            throw FajlHiba(RendszerHibaSzoveg(errno));
        ideiglenes_.assign(buf.data());
        // The lock is held on a descriptor of its own, so that the written one can be closed (and
        // its errors seen) before the rename.
        zarFd_ = FajlZarolas(ideiglenes_);
    }
    ::fchmod(fd_, S_IRUSR | S_IWUSR);
    puffer_.reserve(kBlokk);
}

KimenoFajl::~KimenoFajl() {
    Eldob();
}

void KimenoFajl::Eldob() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!ideiglenes_.empty()) {
        ::unlink(ideiglenes_.c_str());
        ideiglenes_.clear();
    }
    if (zarFd_ >= 0) {
        ::close(zarFd_);
        zarFd_ = -1;
    }
}

void KimenoFajl::Ir(std::string_view bajtok) {
    if (fd_ < 0)
        throw FajlHiba("A fájl már le van zárva.");
    puffer_.append(bajtok);
    if (puffer_.size() >= kBlokk)
        Kiir();
}

void KimenoFajl::Kiir() {
    const char* p = puffer_.data();
    std::size_t maradt = puffer_.size();
    while (maradt > 0) {
        const ssize_t n = ::write(fd_, p, maradt);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            Eldob();
            throw FajlHiba(RendszerHibaSzoveg(err));
        }
        p += n;
        maradt -= static_cast<std::size_t>(n);
    }
    irt_ += puffer_.size();
    puffer_.clear();
}

void KimenoFajl::Lezar() {
    if (fd_ < 0)
        throw FajlHiba("A fájl már le van zárva.");
    Kiir();
    if (::fsync(fd_) != 0) {
        const int err = errno;
        Eldob();
        throw FajlHiba(RendszerHibaSzoveg(err));
    }
    const int zar = ::close(fd_);
    fd_ = -1;
    if (zar != 0) {
        const int err = errno;
        Eldob();
        throw FajlHiba(RendszerHibaSzoveg(err));
    }
}

void KimenoFajl::Elhelyez() {
    if (fd_ >= 0 || ideiglenes_.empty())
        throw FajlHiba("A fájl nincs lezárva.");
    if (::rename(ideiglenes_.c_str(), utvonal_.c_str()) != 0) {
        const int err = errno;
        Eldob();
        throw FajlHiba(RendszerHibaSzoveg(err));
    }
    ideiglenes_.clear();
    if (zarFd_ >= 0) {
        ::close(zarFd_);
        zarFd_ = -1;
    }
    // The new name itself reaches the disk with the folder.
    KonyvtarSzinkron(KonyvtarResz(utvonal_));
}

bool FajlIrasa(const std::string& utvonal, const std::function<void(KimenoFajl&, Ertesitesek&)>& iro) {
    Ertesitesek ertesitesek;
    try {
        KimenoFajl fajl(utvonal);
        iro(fajl, ertesitesek);
        fajl.Befejez();
    } catch (const std::exception& e) {
        common::MessageRequest r;
        r.caption = "Üzenet";
        r.icon = common::MsgIcon::Error;
        r.text = "Hiba történt a(z) " + utvonal + " fájl írása során...\n" + e.what();
        common::Dlg().Message(r);
        return false;
    }
    if (!ertesitesek.Ures())
        common::Dlg().Warning(
            "Figyelmeztetések a(z) " + utvonal + " fájl írása során:\n" + ertesitesek.Uzenet(), "Üzenet");
    return true;
}

namespace {

// The record of a set being put in place (see FajlokIrasa), locked for as long as the run lasts.
class KeszletNaplo {
  public:
    // Writes the record into konyvtar and flushes it to the disk with its name. FajlHiba when it
    // cannot; nothing stays behind then.
    KeszletNaplo(std::string konyvtar, const std::string& nev, std::vector<NaploTetel> tetelek)
        : konyvtar_(std::move(konyvtar)), tetelek_(std::move(tetelek)) {
        for (const NaploTetel& t : tetelek_)
            if (Letezik(konyvtar_ + t.elozo))
                throw FajlHiba(RendszerHibaSzoveg(EEXIST));
        std::string minta = konyvtar_ + "." + nev + ".XXXXXX" + std::string(kNaploVeg);
        std::vector<char> buf(minta.begin(), minta.end());
        buf.push_back('\0');
        {
            KonyvtarZar zar(konyvtar_);
            fd_ = ::mkstemps(buf.data(), static_cast<int>(kNaploVeg.size()));
            if (fd_ < 0)
                throw FajlHiba(RendszerHibaSzoveg(errno));
            ut_.assign(buf.data());
            ::flock(fd_, LOCK_EX | LOCK_NB);
        }
        // Whatever the umask: the clean-up settles only a record of mode 0600.
        ::fchmod(fd_, S_IRUSR | S_IWUSR);
        const std::string s = NaploSzoveg(tetelek_);
        std::size_t irt = 0;
        while (irt < s.size()) {
            const ssize_t n = ::write(fd_, s.data() + irt, s.size() - irt);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                Hiba(errno);
            irt += static_cast<std::size_t>(n);
        }
        if (::fsync(fd_) != 0)
            Hiba(errno);
        KonyvtarSzinkron(konyvtar_);
    }
    ~KeszletNaplo() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    KeszletNaplo(const KeszletNaplo&) = delete;
    KeszletNaplo& operator=(const KeszletNaplo&) = delete;

    // Keeps each file the set replaces under a second name (on a file system without them, the
    // file itself is moved aside), and flushes the folders. FajlHiba naming the file in hibas.
    void Elozok(std::string& hibas) {
        std::vector<std::string> konyvtarak;
        for (const NaploTetel& t : tetelek_) {
            const std::string vegleges = konyvtar_ + t.vegleges, elozo = konyvtar_ + t.elozo;
            hibas = vegleges;
            struct stat st {};
            if (!Letezik(vegleges, &st) || S_ISDIR(st.st_mode))
                continue;
            if (::link(vegleges.c_str(), elozo.c_str()) != 0 &&
                (errno == EEXIST || ::rename(vegleges.c_str(), elozo.c_str()) != 0))
                throw FajlHiba(RendszerHibaSzoveg(errno));
            Lepes("elozo");
            if (std::find(konyvtarak.begin(), konyvtarak.end(), KonyvtarResz(vegleges)) == konyvtarak.end())
                konyvtarak.push_back(KonyvtarResz(vegleges));
        }
        for (const std::string& k : konyvtarak)
            KonyvtarSzinkron(k);
    }

    // The commit of the set: the record is marked done. FajlHiba when it cannot be.
    void Kesz() {
        const std::string kesz = ut_.substr(0, ut_.size() - kNaploVeg.size()) + std::string(kKeszVeg);
        if (::rename(ut_.c_str(), kesz.c_str()) != 0)
            throw FajlHiba(RendszerHibaSzoveg(errno));
        ut_ = kesz;
        KonyvtarSzinkron(konyvtar_);
    }

    // After the commit: the kept files go, then the record (which stays for the next write when a
    // kept file cannot be removed).
    void Lezaras() noexcept {
        bool rendben = true;
        Utana("kesz");
        for (const NaploTetel& t : tetelek_) {
            rendben = ElozoTorlese(konyvtar_, t) && rendben;
            Utana("takaritas");
        }
        if (rendben)
            ::unlink(ut_.c_str());
        Utana("vege");
    }

    // After a failure before the commit: every name back as it was and the record removed. False
    // when a file could not be put back (the record stays for the next write then).
    bool Visszaallit() noexcept {
        const bool rendben = Visszaallitas(konyvtar_, tetelek_);
        if (rendben)
            ::unlink(ut_.c_str());
        return rendben;
    }

  private:
    [[noreturn]] void Hiba(int hibaszam) {
        ::unlink(ut_.c_str());
        ::close(fd_);
        fd_ = -1;
        throw FajlHiba(RendszerHibaSzoveg(hibaszam));
    }
    // A step after the commit: the set is in place, a failure standing for one changes nothing.
    static void Utana(std::string_view lepes) noexcept {
        try {
            Lepes(lepes);
        } catch (...) {
        }
    }

    std::string konyvtar_;
    std::vector<NaploTetel> tetelek_;
    std::string ut_;
    int fd_ = -1;
};

// The folder that holds every file of the set (each given by its path).
std::string KozosKonyvtar(const std::vector<KeszletFajl>& fajlok) {
    std::string kozos = KonyvtarResz(fajlok.front().utvonal);
    for (const KeszletFajl& k : fajlok)
        while (KonyvtarResz(k.utvonal).compare(0, kozos.size(), kozos) != 0)
            kozos = KonyvtarResz(kozos.substr(0, kozos.size() - 1));
    return kozos;
}

} // namespace

bool FajlokIrasa(const std::vector<KeszletFajl>& fajlok) {
    if (fajlok.empty())
        return true;
    Ertesitesek ertesitesek;
    std::string hibas = fajlok.front().utvonal;
    bool visszaallt = true;
    try {
        const std::string kozos = KozosKonyvtar(fajlok);
        // A set killed there earlier is settled before this one reads or replaces anything.
        ElhagyottIdeiglenesekTorlese(kozos);
        std::vector<std::unique_ptr<KimenoFajl>> kesz;
        std::vector<NaploTetel> tetelek;
        for (const KeszletFajl& k : fajlok) {
            hibas = k.utvonal;
            auto f = std::make_unique<KimenoFajl>(k.utvonal);
            k.iro(*f, ertesitesek);
            f->Lezar();
            struct stat st {};
            if (::stat(f->Ideiglenes().c_str(), &st) != 0)
                throw FajlHiba(RendszerHibaSzoveg(errno));
            NaploTetel t;
            t.vegleges = f->Utvonal().substr(kozos.size());
            t.ideiglenes = f->Ideiglenes().substr(kozos.size());
            t.elozo = t.ideiglenes.substr(0, t.ideiglenes.size() - kUjVeg.size()) + std::string(kElozoVeg);
            // Paths that share no folder a record could name them from (one relative, one not).
            if (!NaploNev(t.vegleges))
                throw FajlHiba("Az összetartozó fájlok nem egy közös mappa alatt vannak.");
            t.eszkoz = static_cast<unsigned long long>(st.st_dev);
            t.inode = static_cast<unsigned long long>(st.st_ino);
            tetelek.push_back(std::move(t));
            kesz.push_back(std::move(f));
            Lepes("ideiglenes");
        }
        // Every file is whole: the set goes in place under its record.
        hibas = fajlok.front().utvonal;
        KeszletNaplo naplo(kozos, NevResz(fajlok.front().utvonal), std::move(tetelek));
        try {
            Lepes("naplo");
            naplo.Elozok(hibas);
            for (const auto& f : kesz) {
                hibas = f->Utvonal();
                f->Elhelyez();
                Lepes("csere");
            }
            hibas = fajlok.front().utvonal;
            naplo.Kesz();
        } catch (...) {
            visszaallt = naplo.Visszaallit();
            throw;
        }
        naplo.Lezaras();
    } catch (const std::exception& e) {
        std::string felsorolas;
        for (const KeszletFajl& k : fajlok)
            felsorolas += (felsorolas.empty() ? "" : ", ") + NevResz(k.utvonal);
        common::MessageRequest r;
        r.caption = "Üzenet";
        r.icon = common::MsgIcon::Error;
        r.text = "Hiba történt a(z) " + hibas + " fájl írása során...\n" + e.what() +
                 (visszaallt ? "\nAz összetartozó fájlok (" + felsorolas + ") egyike sem változott."
                             : "\nAz összetartozó fájlok (" + felsorolas +
                                   ") korábbi változata most nem állítható vissza; a program a következő "
                                   "íráskor visszaállítja.");
        common::Dlg().Message(r);
        return false;
    }
    if (!ertesitesek.Ures())
        common::Dlg().Warning("Figyelmeztetések a fájlok írása során:\n" + ertesitesek.Uzenet(), "Üzenet");
    return true;
}

std::optional<std::string> CelFajlValasztas(const std::string& cim, const std::string& konyvtar,
                                            const std::string& javasolt, const std::string& szuro,
                                            const std::string& kiterjesztes) {
    return common::Dlg().SaveFileAs(cim, konyvtar + javasolt, szuro, [&](const std::string& valasztott) {
        const std::string nev = NevResz(valasztott);
        if (kiterjesztes.empty() || nev.find('.') != std::string::npos)
            return valasztott;
        return valasztott + kiterjesztes;
    });
}

} // namespace files
