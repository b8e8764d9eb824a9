#include "files/ElhagyottIrasok.h"

#include "common/Dialogs.h"
#include "common/EvSajatFajlok.h"
#include "common/ProgramAdatok.h"
#include "common/ScopeGuard.h"
#include "engine/IdegenFajl.h"
#include "files/FajlHiba.h"
#include "files/KeszletNaplo.h"
#include "files/NyitottIras.h"
#include "files/RejtettFajlok.h"
#include "files/Zarak.h"

#include <algorithm>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace detail {

namespace {

// ".<name>.pelonar-zar": the lock of a final name of a set (KeszletZar).
bool ZarNev(const std::string& nev) {
    return nev.size() > 1 + kZarVeg.size() && nev[0] == '.' &&
           nev.compare(nev.size() - kZarVeg.size(), kZarVeg.size(), kZarVeg) == 0;
}

} // namespace

bool Takaritas(const std::string& konyvtar, std::vector<Felbemaradt>* felbemaradt) {
    DIR* d = ::opendir(KonyvtarVagyPont(konyvtar).c_str());
    if (!d)
        return true;
    std::vector<std::string> naplok, ideiglenesek, zarak;
    while (const dirent* e = ::readdir(d)) {
        const std::string nev = e->d_name;
        if (SajatNev(nev, kNaploVeg) || SajatNev(nev, kKeszVeg))
            naplok.push_back(nev);
        else if (SajatNev(nev, kUjVeg))
            ideiglenesek.push_back(konyvtar + nev);
        else if (ZarNev(nev))
            zarak.push_back(konyvtar + nev);
    }
    ::closedir(d);
    bool mind = true;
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
            if (rendben)
                ::unlink(ut.c_str());
        } else if (tetelek) {
            rendben = KeszletRendezese(konyvtar, ut, *tetelek, felbemaradt);
        } else {
            ::unlink(ut.c_str());
        }
        mind = mind && rendben;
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
    for (const std::string& ut : zarak) {
        // A set lock nobody holds is a killed set's (the empty file of the writer's own mark, of
        // whichever user wrote the set); one that a writer opened meanwhile is made anew by it.
        struct stat st {};
        if (!Letezik(ut, &st) || !S_ISREG(st.st_mode) || st.st_size != 0)
            continue;
        const int fd = SzabadFajl(ut);
        if (fd < 0)
            continue;
        ::unlink(ut.c_str());
        ::close(fd);
    }
    return mind;
}

namespace {

// The entry `nev` of the record's folder `dfd`, opened from it and locked, where it is a file of this
// account's made as an entry is (its owner's alone) and no running write holds it; -1 otherwise.
int SajatBejegyzes(int dfd, const std::string& nev) {
    struct stat st {};
    // No folder to judge another account's file against: only this account's own is opened.
    const int fd = engine::HasznalhatoFajlNyit(dfd, nev.c_str(), O_RDONLY, 0, std::string(), &st);
    if (fd < 0)
        return -1;
    // Another clerk's entry (of the office's group) names writes of that clerk's.
    if (st.st_uid != ::geteuid() || (st.st_mode & 07777) != (S_IRUSR | S_IWUSR) ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// At the start: every entry of this workstation that no running write holds is a write a kill
// ended; each folder it names is settled as the next write into it would settle it, and the entry
// goes once the first (the one that holds the set's record) was. A first folder that cannot be
// reached now (a removable disk taken out, a folder removed) keeps the entry for a later start, and
// so does a set that could not be settled there. Each set left mixed, or that may be so in a folder
// that cannot be reached, is returned in felbemaradt.
void NyitottIrasokRendezese(std::vector<Felbemaradt>& felbemaradt) {
    const auto sajat = IrasNyilvantartasMappaja();
    if (!sajat)
        return;
    // Opened from the program's folder the start opened, never through a link another account laid
    // at the record's place (what it names is none of the year's), and read, locked and removed
    // through the folder's descriptor. A record that is not there has nothing.
    const int dfd = sajat->MappaNyit(kIrasok, false);
    if (dfd < 0)
        return;
    const common::ScopeGuard bezar([dfd] { ::close(dfd); });
    std::vector<std::string> nevek, jelek;
    const int lista = ::dup(dfd);
    if (DIR* d = lista >= 0 ? ::fdopendir(lista) : nullptr) {
        while (const dirent* e = ::readdir(d)) {
            const std::string nev = e->d_name;
            if (IrasNev(nev))
                nevek.push_back(nev);
            else if (nev.size() > kCsereVeg.size() && IrasNev(nev.substr(0, nev.size() - kCsereVeg.size())) &&
                     nev.compare(nev.size() - kCsereVeg.size(), kCsereVeg.size(), kCsereVeg) == 0)
                jelek.push_back(nev.substr(0, nev.size() - kCsereVeg.size()));
        }
        ::closedir(d);
    } else if (lista >= 0) {
        ::close(lista);
    }
    // A mark whose entry is gone (a kill between their removals) goes.
    for (const std::string& j : jelek)
        if (std::find(nevek.begin(), nevek.end(), j) == nevek.end())
            ::unlinkat(dfd, (j + std::string(kCsereVeg)).c_str(), 0);
    const std::string gep = Gepnev();
    for (const std::string& nev : nevek) {
        const std::string jel = nev + std::string(kCsereVeg);
        int fd = -1;
        {
            // An entry being made is locked under the folder's lock.
            KonyvtarZar zar(dfd);
            fd = SajatBejegyzes(dfd, nev);
        }
        if (fd < 0)
            continue;
        // An entry cut short was being written before its write changed anything: it just goes.
        const auto mezok = MezokOlvasasa(fd, kIrasFej);
        bool rendben = true;
        if (mezok && !mezok->empty() && (*mezok)[0] != gep) {
            ::close(fd);
            continue;
        }
        if (mezok) {
            std::vector<std::string> konyvtarak, fajlok;
            for (std::size_t i = 1; i < mezok->size(); ++i) {
                const std::string& m = (*mezok)[i];
                if (m.empty() || m.front() != '/')
                    continue;
                (m.back() == '/' ? konyvtarak : fajlok).push_back(m);
            }
            for (std::size_t i = 0; i < konyvtarak.size(); ++i) {
                const std::string& k = konyvtarak[i];
                struct stat st {};
                int hibaszam = 0;
                if (::stat(k.c_str(), &st) != 0)
                    hibaszam = errno;
                else if (!S_ISDIR(st.st_mode))
                    hibaszam = ENOTDIR;
                const bool elerheto = hibaszam == 0;
                if (i > 0) {
                    if (elerheto) {
                        KonyvtarZar zar(k);
                        Takaritas(k);
                    }
                    continue;
                }
                if (!elerheto) {
                    rendben = false;
                    struct stat jelSt {};
                    if (::fstatat(dfd, jel.c_str(), &jelSt, AT_SYMLINK_NOFOLLOW) == 0 && !fajlok.empty()) {
                        Felbemaradt f{k, {}, hibaszam};
                        for (const std::string& fajl : fajlok)
                            f.fajlok.push_back(fajl.compare(0, k.size(), k) == 0 ? fajl.substr(k.size())
                                                                                 : fajl);
                        felbemaradt.push_back(std::move(f));
                    }
                    continue;
                }
                KonyvtarZar zar(k);
                const std::size_t elotte = felbemaradt.size();
                rendben = Takaritas(k, &felbemaradt) && rendben;
                // Names left holding one run's files stay so until the set is settled.
                if (felbemaradt.size() == elotte)
                    ::unlinkat(dfd, jel.c_str(), 0);
            }
        }
        if (rendben) {
            ::unlinkat(dfd, jel.c_str(), 0);
            ::unlinkat(dfd, nev.c_str(), 0);
        }
        ::close(fd);
    }
}

} // namespace

} // namespace detail

using namespace detail;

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
        // A set's record first, before its subfolders' temporary files go: settling it may need them.
        ElhagyottIdeiglenesekTorlese(k.string() + "/");
        if (melyseg > 0)
            for (fs::directory_iterator it(k, ec), vege; !ec && it != vege; it.increment(ec))
                tovabb(it->path(), melyseg - 1, tovabb);
    };
    rendez(fs::path(p.AlapKonyvtar) / "ADATSZLG" / std::to_string(p.TargyEv), 3, rendez);
    // Then every folder a write a kill ended wrote into, wherever the user chose it.
    std::vector<Felbemaradt> felbemaradt;
    NyitottIrasokRendezese(felbemaradt);
    // A set that could not be settled is told at every start until it can be, so that no one sends
    // what is left of it.
    std::string szoveg;
    for (std::size_t i = 0; i < felbemaradt.size(); ++i) {
        const Felbemaradt& f = felbemaradt[i];
        if (std::any_of(
                felbemaradt.begin(), felbemaradt.begin() + static_cast<std::ptrdiff_t>(i),
                [&](const Felbemaradt& m) { return m.konyvtar == f.konyvtar && m.fajlok == f.fajlok; }))
            continue; // the same set, named by two writes a kill ended
        std::string fajlok;
        for (const std::string& n : f.fajlok)
            fajlok += (fajlok.empty() ? "" : ", ") + n;
        szoveg += std::string(szoveg.empty() ? "" : "\n\n") + "A(z) " + f.konyvtar + " mappában a(z) " +
                  fajlok +
                  " fájlok egy megszakadt írás félbemaradt változatai; nem szabad beküldeni őket, a fájlokat "
                  "újra el kell készíteni." +
                  (f.hibaszam != 0 ? "\n" + RendszerHibaSzoveg(f.hibaszam) : std::string());
    }
    if (!szoveg.empty())
        common::Dlg().Warning(szoveg, "Üzenet");
}

} // namespace files
