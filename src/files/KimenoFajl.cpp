#include "files/KimenoFajl.h"

#include "common/Dialogs.h"
#include "files/Konyvtar.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <random>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

constexpr std::size_t kBlokk = 64 * 1024;
// The random end of a temporary name (".XXXXXX" of mkstemp).
constexpr std::size_t kVeg = 6;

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

// ".<name>.XXXXXX": the writer's own temporary names.
bool IdeiglenesNev(const std::string& nev) {
    if (nev.size() < 3 + kVeg || nev[0] != '.' || nev[nev.size() - kVeg - 1] != '.')
        return false;
    for (std::size_t i = nev.size() - kVeg; i < nev.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(nev[i])))
            return false;
    return true;
}

// Locks the file for as long as the returned descriptor stays open; -1 when it cannot be opened.
int FajlZarolas(const std::string& utvonal) {
    const int fd = ::open(utvonal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0)
        ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

// With the folder's lock held: removes the unlocked files of the writer's pattern.
void Takaritas(const std::string& konyvtar) {
    DIR* d = ::opendir(KonyvtarVagyPont(konyvtar).c_str());
    if (!d)
        return;
    std::vector<std::string> jeloltek;
    while (const dirent* e = ::readdir(d)) {
        const std::string nev = e->d_name;
        if (IdeiglenesNev(nev))
            jeloltek.push_back(konyvtar + nev);
    }
    ::closedir(d);
    for (const std::string& ut : jeloltek) {
        struct stat st {};
        if (::lstat(ut.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
            (st.st_mode & 07777) != (S_IRUSR | S_IWUSR))
            continue;
        const int fd = ::open(ut.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        // A running write holds its lock; only a killed write's file can be locked here.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(ut.c_str());
        ::close(fd);
    }
}

void KonyvtarSzinkron(const std::string& konyvtar) {
    const int dfd = ::open(KonyvtarVagyPont(konyvtar).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

} // namespace

void ElhagyottIdeiglenesekTorlese(const std::string& konyvtar) {
    KonyvtarZar zar(konyvtar);
    Takaritas(konyvtar);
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
    std::string minta = konyvtar + "." + nev + ".XXXXXX";
    std::vector<char> buf(minta.begin(), minta.end());
    buf.push_back('\0');
    {
        KonyvtarZar zar(konyvtar);
        Takaritas(konyvtar);
        // mkstemp makes the file with mode 0600, readable by its owner only.
        fd_ = ::mkstemp(buf.data());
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

// The file a name of a set held before the set was put in place, kept under a temporary name of
// the writer's own pattern (locked, so that no other write removes it) until every file of the set
// is in place; a failed rename puts it back.
class Elozmeny {
  public:
    explicit Elozmeny(std::string vegleges) : vegleges_(std::move(vegleges)) {}
    ~Elozmeny() {
        if (!mentes_.empty())
            ::unlink(mentes_.c_str());
        if (zarFd_ >= 0)
            ::close(zarFd_);
    }
    Elozmeny(const Elozmeny&) = delete;
    Elozmeny& operator=(const Elozmeny&) = delete;

    // Keeps the current file (when there is one) beside it: a second name of the same file where
    // the file system allows it, else the file itself moved aside. FajlHiba when it cannot.
    void Ment() {
        struct stat st {};
        if (::lstat(vegleges_.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return;
        const std::string konyvtar = KonyvtarResz(vegleges_);
        KonyvtarZar zar(konyvtar);
        static const char jelek[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::random_device rd;
        std::uniform_int_distribution<std::size_t> eloszlas(0, sizeof jelek - 2);
        for (int proba = 0; proba < 100; ++proba) {
            std::string nev = konyvtar + "." + NevResz(vegleges_) + ".";
            for (std::size_t i = 0; i < kVeg; ++i)
                nev += jelek[eloszlas(rd)];
            if (::link(vegleges_.c_str(), nev.c_str()) == 0) {
                mentes_ = nev;
            } else if (errno == EEXIST) {
                continue;
            } else {
                // No second name on this file system: the file itself goes aside.
                struct stat mar {};
                if (::lstat(nev.c_str(), &mar) == 0)
                    continue;
                if (::rename(vegleges_.c_str(), nev.c_str()) != 0)
                    throw FajlHiba(RendszerHibaSzoveg(errno));
                mentes_ = nev;
                arrebb_ = true;
            }
            zarFd_ = FajlZarolas(mentes_);
            return;
        }
        throw FajlHiba(RendszerHibaSzoveg(EEXIST));
    }
    // After a failure: the name holds what it held before the set.
    void Visszaallit() noexcept {
        if (mentes_.empty()) {
            if (!arrebb_)
                ::unlink(vegleges_.c_str());
            return;
        }
        if (::rename(mentes_.c_str(), vegleges_.c_str()) == 0)
            mentes_.clear();
    }
    // The file moved aside goes back when its new one could not be put in place.
    void Vissza() noexcept {
        if (arrebb_ && !mentes_.empty() && ::rename(mentes_.c_str(), vegleges_.c_str()) == 0)
            mentes_.clear();
    }

  private:
    std::string vegleges_;
    std::string mentes_;
    int zarFd_ = -1;
    bool arrebb_ = false;
};

} // namespace

bool FajlokIrasa(const std::vector<KeszletFajl>& fajlok) {
    Ertesitesek ertesitesek;
    std::string hibas;
    try {
        std::vector<std::unique_ptr<KimenoFajl>> kesz;
        for (const KeszletFajl& k : fajlok) {
            hibas = k.utvonal;
            auto f = std::make_unique<KimenoFajl>(k.utvonal);
            k.iro(*f, ertesitesek);
            f->Lezar();
            kesz.push_back(std::move(f));
        }
        // Every file is whole: in place they go, the earlier ones back when one of them fails.
        std::vector<std::unique_ptr<Elozmeny>> elozmenyek;
        try {
            for (const auto& f : kesz) {
                hibas = f->Utvonal();
                auto e = std::make_unique<Elozmeny>(f->Utvonal());
                e->Ment();
                elozmenyek.push_back(std::move(e));
                try {
                    f->Elhelyez();
                } catch (...) {
                    elozmenyek.back()->Vissza();
                    elozmenyek.pop_back();
                    throw;
                }
            }
        } catch (...) {
            for (auto it = elozmenyek.rbegin(); it != elozmenyek.rend(); ++it)
                (*it)->Visszaallit();
            throw;
        }
    } catch (const std::exception& e) {
        std::vector<std::string> nevek;
        for (const KeszletFajl& k : fajlok)
            nevek.push_back(NevResz(k.utvonal));
        std::string felsorolas;
        for (const std::string& n : nevek)
            felsorolas += (felsorolas.empty() ? "" : ", ") + n;
        common::MessageRequest r;
        r.caption = "Üzenet";
        r.icon = common::MsgIcon::Error;
        r.text = "Hiba történt a(z) " + hibas + " fájl írása során...\n" + e.what() +
                 "\nAz összetartozó fájlok (" + felsorolas + ") egyike sem változott.";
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
