#include "files/NyitottIras.h"

#include "common/EvSajatFajlok.h"
#include "files/FajlHiba.h"
#include "files/Konyvtar.h"
#include "files/RejtettFajlok.h"
#include "files/Zarak.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files::detail {

std::shared_ptr<const common::EvSajatMappa> IrasNyilvantartasMappaja() {
    // A year's folder missing when the start opened it: no year, no record.
    auto sajat = common::ProgramEvSajatMappa();
    return sajat && sajat->Fd() != -ENOENT ? sajat : nullptr;
}

std::string IrasNyilvantartas(const common::EvSajatMappa& sajat) {
    return sajat.Ut() + "/" + kIrasok + "/";
}

std::string Gepnev() {
    char nev[256] = {};
    if (::gethostname(nev, sizeof nev - 1) != 0)
        return {};
    return nev;
}

bool IrasNev(const std::string& nev) {
    if (nev.size() != kIrasElotag.size() + kVeg || nev.compare(0, kIrasElotag.size(), kIrasElotag) != 0)
        return false;
    return std::all_of(nev.begin() + static_cast<std::ptrdiff_t>(kIrasElotag.size()), nev.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

namespace {

// A folder as an entry names it: whole from the root, ending in "/".
std::string TeljesKonyvtar(const std::string& konyvtar) {
    std::error_code ec;
    std::string k = std::filesystem::absolute(KonyvtarVagyPont(konyvtar), ec).lexically_normal().string();
    if (ec)
        k = konyvtar;
    if (k.empty() || k.back() != '/')
        k += '/';
    return k;
}

} // namespace

NyitottIras::NyitottIras(const std::vector<std::string>& konyvtarak, const std::vector<std::string>& fajlok) {
    const auto sajat = IrasNyilvantartasMappaja();
    if (!sajat)
        return;
    ev_ = sajat->Ev();
    const std::string nyilv = IrasNyilvantartas(*sajat);
    // As open to the group as the year's folder: every account of it that opens the year writes its
    // entries here. The record's folder is opened from the program's folder the start opened, never
    // through a link, and its entries are made, marked and removed through its descriptor: never in a
    // folder a link laid meanwhile at its place names, never at a name another account laid down.
    konyvtar_ = sajat->MappaNyit(kIrasok, true);
    if (konyvtar_ < 0) {
        const int h = -konyvtar_;
        konyvtar_ = -1;
        throw FajlHiba(Szoveg(nyilv, h));
    }
    std::vector<std::string> mezok{Gepnev()};
    for (const std::string& k : konyvtarak)
        mezok.push_back(TeljesKonyvtar(k));
    for (const std::string& f : fajlok)
        mezok.push_back(TeljesKonyvtar(KonyvtarResz(f)) + NevResz(f));
    {
        KonyvtarZar zar(konyvtar_);
        fd_ = common::EvUjFajl(konyvtar_, std::string(kIrasElotag), nev_);
        if (fd_ < 0) {
            const int h = -fd_;
            fd_ = -1;
            Bezar();
            throw FajlHiba(Szoveg(nyilv, h));
        }
        ut_ = nyilv + nev_;
        ::flock(fd_, LOCK_EX | LOCK_NB);
    }
    ::fchmod(fd_, S_IRUSR | S_IWUSR);
    const std::string s = MezokSzovege(kIrasFej, mezok);
    for (std::size_t irt = 0; irt < s.size();) {
        const ssize_t n = ::write(fd_, s.data() + irt, s.size() - irt);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Hiba(nyilv, errno);
        irt += static_cast<std::size_t>(n);
    }
    if (::fsync(fd_) != 0 || ::fsync(konyvtar_) != 0)
        Hiba(nyilv, errno);
}

NyitottIras::~NyitottIras() {
    if (fd_ < 0)
        return;
    if (!megtart_) {
        CsereVege();
        ::unlinkat(konyvtar_, nev_.c_str(), 0);
    }
    ::close(fd_);
    Bezar();
}

void NyitottIras::Bezar() noexcept {
    if (konyvtar_ >= 0)
        ::close(konyvtar_);
    konyvtar_ = -1;
}

void NyitottIras::Csere() {
    if (fd_ < 0)
        return;
    // Never through a link, nor into a file another account laid at the mark's place.
    const int fd = common::EvFajlNyitAt(ev_, konyvtar_, nev_ + std::string(kCsereVeg), O_WRONLY | O_CREAT);
    if (fd < 0)
        throw FajlHiba(Szoveg(KonyvtarResz(ut_), -fd));
    ::close(fd);
    ::fsync(konyvtar_);
    jelolt_ = true;
}

void NyitottIras::CsereVege() noexcept {
    if (!jelolt_)
        return;
    ::unlinkat(konyvtar_, (nev_ + std::string(kCsereVeg)).c_str(), 0);
    jelolt_ = false;
}

std::string NyitottIras::Szoveg(const std::string& nyilv, int hibaszam) {
    return "A befejezetlen fájlírások nyilvántartása (" + nyilv +
           ") nem írható: " + SajatFajlHibaSzoveg(hibaszam);
}

void NyitottIras::Hiba(const std::string& nyilv, int hibaszam) {
    ::unlinkat(konyvtar_, nev_.c_str(), 0);
    ::close(fd_);
    fd_ = -1;
    Bezar();
    throw FajlHiba(Szoveg(nyilv, hibaszam));
}

} // namespace files::detail
