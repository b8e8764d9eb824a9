#include "files/NyitottIras.h"

#include "common/EvSajatFajlok.h"
#include "common/ProgramAdatok.h"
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

std::string IrasNyilvantartas() {
    const std::string ev = common::ProgramEvKonyvtar();
    struct stat st {};
    if (ev.empty() || ::stat(ev.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    return common::EvSajatKonyvtar(ev) + "/fajlirasok/";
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
    const std::string nyilv = IrasNyilvantartas();
    if (nyilv.empty())
        return;
    const std::string sajat = nyilv.substr(0, nyilv.size() - std::string("fajlirasok/").size());
    // As open to the group as the year's folder: every account of it that opens the year writes its
    // entries here.
    for (const std::string& k : {sajat, nyilv})
        if (const int h = common::EvKozosKonyvtar(common::ProgramEvKonyvtar(), k); h != 0)
            throw FajlHiba(Szoveg(nyilv, h));
    std::vector<std::string> mezok{Gepnev()};
    for (const std::string& k : konyvtarak)
        mezok.push_back(TeljesKonyvtar(k));
    for (const std::string& f : fajlok)
        mezok.push_back(TeljesKonyvtar(KonyvtarResz(f)) + NevResz(f));
    std::string minta = nyilv + std::string(kIrasElotag) + "XXXXXX";
    std::vector<char> buf(minta.begin(), minta.end());
    buf.push_back('\0');
    {
        KonyvtarZar zar(nyilv);
        fd_ = ::mkstemp(buf.data());
        if (fd_ < 0)
            throw FajlHiba(Szoveg(nyilv, errno));
        ut_.assign(buf.data());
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
    if (::fsync(fd_) != 0)
        Hiba(nyilv, errno);
    KonyvtarSzinkron(nyilv);
}

NyitottIras::~NyitottIras() {
    if (fd_ < 0)
        return;
    if (!megtart_) {
        CsereVege();
        ::unlink(ut_.c_str());
    }
    ::close(fd_);
}

void NyitottIras::Csere() {
    if (fd_ < 0)
        return;
    const std::string jel = ut_ + std::string(kCsereVeg);
    const int fd = ::open(jel.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw FajlHiba(Szoveg(KonyvtarResz(ut_), errno));
    ::close(fd);
    KonyvtarSzinkron(KonyvtarResz(ut_));
    jelolt_ = true;
}

void NyitottIras::CsereVege() noexcept {
    if (!jelolt_)
        return;
    ::unlink((ut_ + std::string(kCsereVeg)).c_str());
    jelolt_ = false;
}

std::string NyitottIras::Szoveg(const std::string& nyilv, int hibaszam) {
    return "A befejezetlen fájlírások nyilvántartása (" + nyilv +
           ") nem írható: " + RendszerHibaSzoveg(hibaszam);
}

void NyitottIras::Hiba(const std::string& nyilv, int hibaszam) {
    ::unlink(ut_.c_str());
    ::close(fd_);
    fd_ = -1;
    throw FajlHiba(Szoveg(nyilv, hibaszam));
}

} // namespace files::detail
