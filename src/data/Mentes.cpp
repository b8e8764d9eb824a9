#include "data/Mentes.h"

#include "common/AtomicFile.h"
#include "common/Dialogs.h"
#include "common/EvSajatFajlok.h"
#include "data/Jelenlet.h"
#include "data/MentesAdatbazis.h"
#include "data/PrivateFiles.h"
#include "data/YearDirectory.h"
#include "engine/IdegenFajl.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// SQLite's side files: a copy of one taken mid-write is worse than none, and the snapshot of the
// database already holds every committed change.
bool IsSqliteSideFile(const std::string& name) {
    return EndsWith(name, "-journal") || EndsWith(name, "-wal") || EndsWith(name, "-shm");
}

// Forwards the events and hands a cancel request to the zip run.
void Connect(ZipArchive& zip, MentesFolyamat* f) {
    if (!f)
        return;
    zip.events.filePercentDone = [&zip, f](int p) {
        if (f->events.filePercentDone)
            f->events.filePercentDone(p);
        if (f->megszakit)
            zip.CancelTheOperation();
    };
    zip.events.totalPercentDone = [&zip, f](int p) {
        if (f->events.totalPercentDone)
            f->events.totalPercentDone(p);
        if (f->megszakit)
            zip.CancelTheOperation();
    };
}

void CheckCancel(MentesFolyamat* f) {
    if (f && f->megszakit)
        throw ZipCancelled();
}

MuveletEredmeny Run(const std::function<int()>& work) {
    MuveletEredmeny e;
    try {
        e.fajlok = work();
        e.allapot = e.fajlok < 1 ? MuveletAllapot::NemFejezodottBe : MuveletAllapot::Kesz;
    } catch (const ZipCancelled&) {
        e.allapot = MuveletAllapot::Megszakitva;
    } catch (const std::exception& ex) {
        e.allapot = MuveletAllapot::Hiba;
        e.hiba = ex.what();
    }
    return e;
}

std::string Megabytes(std::uintmax_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

// A full restore needs room for the unpacked database, the one rebuilt from it and SQLite's journal
// of the pages it overwrites in the live one; a company restore about as much. Checked before
// anything is unpacked.
void CheckFreeSpace(const fs::path& dir, std::uintmax_t archivedSize, const fs::path& live) {
    std::error_code ec;
    std::uintmax_t liveSize = fs::file_size(live, ec);
    if (ec)
        liveSize = 0;
    const std::uintmax_t need = 2 * archivedSize + liveSize;
    fs::space_info space = fs::space(dir, ec);
    if (!ec && space.available < need)
        throw std::runtime_error("Nincs elég szabad hely a visszatöltéshez: " + dir.string() +
                                 " (szükséges " + Megabytes(need) + ", szabad " + Megabytes(space.available) +
                                 ")");
}

bool AllAlnum(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::string WithoutBlanks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ')
            out += c;
    return out;
}

void Show(const std::string& text, common::MsgIcon icon) {
    common::Dlg().Message({UzenetkezeloCim, text, icon, {common::MsgButton::Ok}, common::MsgButton::Ok});
}

// megszakitvaVege: what the clerk's own cancel leaves ("" when nothing to say).
std::string Uzenet(const MuveletEredmeny& e, const std::string& muvelet, const std::string& kesz,
                   const std::string& megszakitvaVege = {}) {
    switch (e.allapot) {
    case MuveletAllapot::Kesz:
        return std::to_string(e.fajlok) + " fájl sikeresen " + kesz + "!";
    case MuveletAllapot::NemFejezodottBe:
        return "A " + muvelet + " nem fejeződött be!";
    case MuveletAllapot::Megszakitva:
        return "A felhasználó megszakította a " + muvelet + "t!" + megszakitvaVege;
    case MuveletAllapot::Hiba:
        return "Hiba történt a " + muvelet + "kor!\r" + e.hiba;
    }
    return {};
}

// What the other workstations that have the year open keep a restore waiting for, nothing when none
// does. Reads only: the opening lock is tried and let go at once. When who has the year open can no
// longer be told, the wait ends too, and MasokKilepese says why.
std::optional<std::string> MasokMiattVar(const common::EvSajatMappa& mappa, const fs::path& sajat) {
    try {
        const std::vector<std::string> kik = EvetHasznalok(mappa, sajat);
        if (!kik.empty()) {
            std::string nevek;
            for (const auto& kit : kik)
                nevek += (nevek.empty() ? "" : ", ") + kit;
            return EvetMasokHasznaljak + nevek + EvetMasokHasznaljakVege;
        }
        if (!EvNyitasTiltas(mappa).Megvan())
            return std::string(EvetMasikMegnyitja);
    } catch (const JelenletHiba&) {
    }
    return std::nullopt;
}

// Waits until no other workstation has the year open and none is opening it, and returns then with
// the year's opening lock held alone. The clerk giving the wait up cancels the restore; where the
// year's folder does not tell who has the year open, the restore is refused, naming why.
std::unique_ptr<EvNyitasTiltas> MasokKilepese(const common::EvSajatMappa& mappa, const fs::path& sajat) {
    try {
        for (;;) {
            auto tiltas = std::make_unique<EvNyitasTiltas>(mappa);
            // Under the lock no workstation is half way through its opening: each one that has the
            // year open has its presence by now.
            if (tiltas->Megvan() && EvetHasznalok(mappa, sajat).empty())
                return tiltas;
            tiltas.reset();
            if (!common::Dlg().VarakozasAmig([&] { return MasokMiattVar(mappa, sajat); }))
                throw ZipCancelled();
        }
    } catch (const JelenletHiba& e) {
        throw std::runtime_error(e.what());
    }
}

// The restoring workstation's presence in the year while it restores: its own presence of the open
// year, or one made for the restore (a workstation in the reduced mode has none). A folder that takes
// no presence of this workstation's may have refused others' as well: the restore cannot see them.
class RestoreJelenlet {
  public:
    RestoreJelenlet(const MentesKornyezet& k, const common::EvSajatMappa& mappa) : fajl_(k.sajatJelenlet) {
        if (!fajl_.empty())
            return;
        sajat_.emplace(mappa);
        if (sajat_->Fajl().empty())
            throw std::runtime_error(sajat_->Hiba());
        fajl_ = sajat_->Fajl();
    }
    const fs::path& Fajl() const { return fajl_; }

  private:
    std::optional<EvJelenlet> sajat_;
    fs::path fajl_;
};

// What another account laid at the backup folder's place: the errno that tells it (ELOOP a link,
// ENXIO no folder, engine::kIdegenFajl another account's folder, which could remove or replace the
// clerk's backups, and a restore would load a replaced one). 0 where the folder may be used or is
// missing. Only looked at: nothing is made or given rights.
// The year's backup folder's name in the year's folder.
constexpr const char* kMentNev = "Ment";

int MentesKonyvtarIdegen(const fs::path& adatkonyvtar) {
    return common::EvMappaHelyeIdegen(MentesKonyvtar(adatkonyvtar).string(), adatkonyvtar.string());
}

std::string MentesKonyvtarHiba(const fs::path& ment, int hiba) {
    return "A(z) " + ment.string() + " mentési mappa nem használható: " + common::FajlHibaOka(hiba) + ".";
}

} // namespace

fs::path MentesKonyvtar(const fs::path& adatkonyvtar) {
    return adatkonyvtar / kMentNev;
}

fs::path MentesKonyvtarKeszit(const fs::path& adatkonyvtar) {
    const fs::path ment = MentesKonyvtar(adatkonyvtar);
    if (const int h = MentesKonyvtarIdegen(adatkonyvtar); h != 0)
        throw std::runtime_error(MentesKonyvtarHiba(ment, h));
    // Made, or given the year's rights, from the year folder's descriptor: what was laid at its place
    // meanwhile is refused the same way. A folder the system does not let be made is told by the
    // backup's own write.
    const int h = common::EvKozosKonyvtar(adatkonyvtar.string(), ment.string());
    if (h == ELOOP || h == engine::kIdegenFajl)
        throw std::runtime_error(MentesKonyvtarHiba(ment, h));
    return ment;
}

std::string MentesIdobelyeg(const std::tm& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d_%02d-%02d-%02d", (t.tm_year + 1900) % 100, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

std::string MentesJavasoltNev(const std::string& aliasNev, const std::tm& most) {
    return aliasNev + "_" + MentesIdobelyeg(most) + ".zip";
}

FajlnevEredmeny MentesFajlnevEllenoriz(const std::string& fajlnev, const std::string& aliasNev) {
    const size_t a = aliasNev.size();
    if (fajlnev.size() != a + 22)
        return FajlnevEredmeny::RosszHossz;
    if (fajlnev.compare(0, a, aliasNev) != 0 || fajlnev[a] != '_')
        return FajlnevEredmeny::Rossz;
    // "99-99-99_99-99-99" after the alias and "_", then ".zip".
    static const std::string shape = "99-99-99_99-99-99";
    for (size_t i = 0; i < shape.size(); ++i) {
        char c = fajlnev[a + 1 + i];
        bool ok = shape[i] == '9' ? (c >= '0' && c <= '9') : c == shape[i];
        if (!ok)
            return FajlnevEredmeny::Rossz;
    }
    return fajlnev.compare(a + 18, 4, ".zip") == 0 ? FajlnevEredmeny::Jo : FajlnevEredmeny::Rossz;
}

bool MentesFajlnevUzenettel(const std::string& fajlnev, const std::string& aliasNev, const std::string& kod) {
    FajlnevEredmeny r = MentesFajlnevEllenoriz(fajlnev, aliasNev);
    if (r == FajlnevEredmeny::Jo)
        return true;
    if (r == FajlnevEredmeny::RosszHossz)
        Show("A kiválasztott fájlnév hossza nem megfelelő! (#03)", common::MsgIcon::Exclamation);
    Show("A kiválasztott fájlnév nem felel meg az előírásoknak! " + kod, common::MsgIcon::Exclamation);
    return false;
}

namespace {

// Whether the year's database read for the backup (`st`, opened from the year's folder) is not the one
// the program has open: the program's connection no longer finds its file at the name, or the name
// no longer holds the file read.
bool AdatbazisKicserelve(const MentesKornyezet& k, int evFd, const struct stat& st) {
    if (!k.adatbazisKicserelve)
        return false;
    if (k.adatbazisKicserelve())
        return true;
    struct stat most {};
    return ::fstatat(evFd, k.adatbazisNev.c_str(), &most, AT_SYMLINK_NOFOLLOW) != 0 ||
           most.st_dev != st.st_dev || most.st_ino != st.st_ino;
}

} // namespace

MuveletEredmeny AdatkonyvtarMentes(const MentesKornyezet& k, const fs::path& celFajl,
                                   MentesFolyamat* folyamat) {
    return Run([&]() -> int {
        std::error_code ec;
        if (!fs::is_directory(k.adatkonyvtar, ec))
            throw std::runtime_error("Az adatkönyvtár nem létezik: " + k.adatkonyvtar.string());
        const fs::path celKonyvtar = celFajl.has_parent_path() ? celFajl.parent_path() : fs::path(".");
        // Kept in the year's backup folder (or in the year's folder), the archive is the office's as
        // the year is: a clerk of another account restores it. Anywhere else (a stick, the clerk's
        // own folder) it stays the clerk's own.
        const std::string ev = k.adatkonyvtar.string();
        // Another account may lay a link down in the year's folder: the backup folder's place or
        // the backup's name pointing elsewhere would have the archive written, and given the
        // year's rights, outside the year. Refused, named, before anything is written.
        const fs::path ment = MentesKonyvtar(k.adatkonyvtar);
        if (const int h = MentesKonyvtarIdegen(k.adatkonyvtar);
            h != 0 && (celKonyvtar.lexically_normal() == ment.lexically_normal() ||
                       fs::equivalent(celKonyvtar, ment, ec)))
            throw std::runtime_error(MentesKonyvtarHiba(ment, h));
        if (const int h = common::EvHelyeIdegen(celFajl.string()); h != 0)
            throw std::runtime_error("A(z) " + celFajl.string() +
                                     " mentés nem írható: " + common::FajlHibaOka(h) + ".");
        const bool mentbe = celKonyvtar.lexically_normal() == ment.lexically_normal() ||
                            fs::equivalent(celKonyvtar, ment, ec);
        const bool evMentese = mentbe || fs::equivalent(celKonyvtar, k.adatkonyvtar, ec);
        const int evFd = ::open(ev.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (evFd < 0)
            throw std::runtime_error("Az adatkönyvtár nem olvasható: " + ev + " (" +
                                     common::FajlHibaOka(errno) + ")");
        const std::unique_ptr<int, void (*)(int*)> evZar(new int(evFd), [](int* p) {
            ::close(*p);
            delete p;
        });
        // The folder the archive goes into is opened once, and the work folder made and the archive
        // put in place through its descriptor: the year's backup folder from the year folder's,
        // never through a link another account lays at its place after the look above; a folder the
        // clerk chose elsewhere as she named it.
        const int celFd = mentbe ? ::openat(evFd, kMentNev, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                                 : ::open(celKonyvtar.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (celFd < 0) {
            int h = errno;
            struct stat l {};
            if (mentbe && ::fstatat(evFd, kMentNev, &l, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(l.st_mode))
                h = S_ISLNK(l.st_mode) ? ELOOP : ENXIO;
            throw std::runtime_error(mentbe ? MentesKonyvtarHiba(ment, h)
                                            : "A(z) " + celFajl.string() +
                                                  " mentés nem írható: " + common::FajlHibaOka(h) + ".");
        }
        const std::unique_ptr<int, void (*)(int*)> celZar(new int(celFd), [](int* p) {
            ::close(*p);
            delete p;
        });
        RemoveStaleWorkFolders(celFd, kZipWorkPrefix);
        WorkFolder tmp(celFd, celKonyvtar, kZipWorkPrefix);

        std::vector<fs::directory_entry> files;
        for (const auto& de : fs::directory_iterator(k.adatkonyvtar)) {
            std::string name = de.path().filename().string();
            if (!de.is_regular_file(ec) || de.is_symlink(ec) || IsSqliteSideFile(name) ||
                !ZipArchive::IsPlainEntryName(name))
                continue;
            if (fs::equivalent(de.path(), celFajl, ec))
                continue; // an older archive of the same name, when saved into the data directory
            files.push_back(de);
        }
        std::sort(files.begin(), files.end(),
                  [](const auto& x, const auto& y) { return x.path() < y.path(); });

        ZipArchive zip(celFajl);
        zip.SetWorkDir(tmp.path());
        zip.SetPlace(DescriptorPath(celFd, celKonyvtar) / celFajl.filename());
        Connect(zip, folyamat);
        // Each file is read through a descriptor opened from the year folder's, never through a link,
        // and checked: another account of the folder may replace a listed file by a link to a file
        // of the clerk's (a key, another year) until the archive is packed, which libzip does long
        // after the listing. What is no longer a regular file of the clerk's or the office's group
        // (engine::HasznalhatoFajl) is passed over, as it would have been at the listing.
        // A backup is only made of a year database that a restore can take back (its tables
        // counted). Other files of the folder go into the archive but are never restored.
        int tablak = 0;
        for (const auto& de : files) {
            CheckCancel(folyamat);
            std::string name = de.path().filename().string();
            struct stat st {};
            const int fd = engine::HasznalhatoFajlNyit(evFd, name.c_str(), O_RDONLY, 0, ev, &st);
            if (fd < 0)
                continue;
            if (name == k.adatbazisNev && AdatbazisKicserelve(k, evFd, st)) {
                ::close(fd);
                throw std::runtime_error(
                    "Az év adatbázisa nem menthető: " + (k.adatkonyvtar / k.adatbazisNev).string() +
                    " (a fájlt a program megnyitása óta kicserélték, átnevezték vagy eltávolították, ezért "
                    "a program nem azt az adatbázist mentené, amelyben dolgozik; lépjen ki a programból, és "
                    "indítsa újra, és ha ismétlődik, kérje meg a rendszergazdát, hogy nézze meg, ki cseréli "
                    "le).");
            }
            char fej[16] = {};
            if (::pread(fd, fej, sizeof fej, 0) == static_cast<ssize_t>(sizeof fej) &&
                std::memcmp(fej, "SQLite format 3", sizeof fej) == 0) {
                fs::path snap = tmp.path() / ("pillanatkep-" + name);
                // SQLite opens the file by its name: it reads only the one just checked.
                try {
                    SnapshotDatabase(de.path(), snap, 30000, &st);
                } catch (...) {
                    ::close(fd);
                    throw;
                }
                ::close(fd);
                if (name == k.adatbazisNev)
                    tablak = RestorableTableCount(snap);
                zip.AddFile(snap, name);
            } else {
                zip.AddFile(fd, de.path(), name);
            }
        }
        // Without the year database there is nothing a restore could take back: no archive. The
        // count told is the files the archive holds. Where the database's name holds no file of the
        // year's (nothing, a link, a pipe, a folder or another account's file put there, also while
        // the program had the year open) the clerk is told so, naming it.
        if (tablak < 1) {
            const int fd = engine::HasznalhatoFajlNyit(evFd, k.adatbazisNev.c_str(), O_RDONLY, 0, ev);
            if (fd >= 0)
                ::close(fd);
            else
                throw std::runtime_error(
                    "Az év adatbázisa nem menthető: " + (k.adatkonyvtar / k.adatbazisNev).string() + " (" +
                    (fd == -ENOENT ? std::string("a fájl nincs meg a helyén") : common::FajlHibaOka(-fd)) +
                    ").");
            return 0;
        }
        const int fajlok = zip.Zip();
        if (evMentese)
            common::EvAdatFajl(ev, celFajl.string());
        return fajlok;
    });
}

MuveletEredmeny MentesVisszatoltes(const MentesKornyezet& k, const fs::path& archivum, VisszatoltesMod mod,
                                   const std::string& cegKod, MentesFolyamat* folyamat) {
    bool evCserelve = false, kicsomagolasKezdodott = false;
    MuveletEredmeny eredmeny = Run([&]() -> int {
        std::string kod = WithoutBlanks(cegKod);
        if (mod == VisszatoltesMod::Ceg && (kod.size() > 3 || !AllAlnum(kod)))
            throw std::runtime_error("Érvénytelen cégkód: " + cegKod);
        if (!ZipArchive::IsPlainEntryName(k.adatbazisNev))
            throw std::runtime_error("Érvénytelen adatbázisnév: " + k.adatbazisNev);

        if (k.tablaBezar)
            k.tablaBezar();

        // The entries are judged before a byte is written: the names, the database's declared size
        // against the page count in its own header, and the room the restore needs.
        ZipArchive zip(archivum);
        std::uint64_t size = 0;
        bool found = false;
        for (const auto& e : zip.Entries())
            if (e.name == k.adatbazisNev) {
                size = e.size;
                found = true;
            }
        if (!found)
            throw std::runtime_error("A mentés nem a program adatállományának mentése: " +
                                     archivum.filename().string());
        const std::string fej = zip.ReadHead(k.adatbazisNev, 100);
        CheckDatabaseHeader(fej, size, archivum.filename().string());
        // A year that a later build used holds what this build does not know (data/YearDirectory.h):
        // refused as its opening would refuse it, before anything is unpacked or replaced.
        if (AdatbazisValtozata(fej) > kEvValtozat)
            throw std::runtime_error(UjabbValtozatUzenet(archivum.filename().string()));
        const fs::path live = k.adatkonyvtar / k.adatbazisNev;
        // A link laid down in place of the year's database would have the restore write the year
        // into whatever file it names.
        if (const int h = common::EvHelyeIdegen(live.string()); h != 0)
            throw std::runtime_error("Az adatbázis nem cserélhető: " + live.string() + " (" +
                                     common::FajlHibaOka(h) + ")");
        CheckFreeSpace(k.adatkonyvtar, size, live);

        // Either restore replaces data only when no other workstation has the year open: the clerk
        // learns now, not after the unpacking, that others have it open.
        // The program's folder of the year is opened once for the restore: its waits look at the
        // presences and take the opening lock through its descriptor.
        const std::string ev = k.adatkonyvtar.string();
        const common::EvSajatMappa mappa(ev);
        const RestoreJelenlet sajat(k, mappa);
        MasokKilepese(mappa, sajat.Fajl());

        // The archived year is unpacked inside the data directory, in a private folder: nothing of
        // it is written anywhere else, and what a killed restore leaves there goes at the next run.
        RemoveStaleWorkFolders(k.adatkonyvtar, VisszatoltesMunkaElotag);
        WorkFolder tmp(k.adatkonyvtar, VisszatoltesMunkaElotag);
        zip.SetDestDir(tmp.path());
        Connect(zip, folyamat);
        kicsomagolasKezdodott = true;
        zip.UnZip([&](const std::string& name) { return name == k.adatbazisNev; });
        const fs::path archived = tmp.path() / k.adatbazisNev;
        std::vector<ArchivedTable> tables = CheckBackupDatabase(archived);
        CheckCancel(folyamat);

        auto setFile = [&](int p) {
            if (folyamat && folyamat->events.filePercentDone)
                folyamat->events.filePercentDone(p);
        };
        auto setTotal = [&](int p) {
            if (folyamat && folyamat->events.totalPercentDone)
                folyamat->events.totalPercentDone(p);
        };
        if (mod == VisszatoltesMod::Teljes) {
            const fs::path fresh = tmp.path() / "visszatoltott";
            BuildDatabase(fresh, archived, tables);
            CheckCancel(folyamat); // the last moment at which a cancel leaves everything as it was
            const std::unique_ptr<EvNyitasTiltas> tiltas = MasokKilepese(mappa, sajat.Fajl());
            ReplaceDatabase(live, fresh, tmp.path(), k.zarolasVarakozasMs, setFile);
            evCserelve = true;
            // Copied into the live file, or made anew where there was none: the year's rights.
            common::EvAdatFajl(ev, live.string());
            setTotal(100);
            return static_cast<int>(tables.size());
        }
        std::erase_if(
            tables, [&](const ArchivedTable& t) { return kod.empty() ? t.cegKod.empty() : t.cegKod != kod; });
        if (tables.empty())
            return 0;
        CheckCancel(folyamat);
        // Held until the company's tables are in: no workstation opens the year meanwhile.
        const std::unique_ptr<EvNyitasTiltas> tiltas = MasokKilepese(mappa, sajat.Fajl());
        setFile(0);
        int copied = CopyTables(live, archived, tables);
        setFile(100);
        setTotal(100);
        return copied;
    });
    eredmeny.evCserelve = evCserelve;
    eredmeny.kicsomagolasKezdodott = kicsomagolasKezdodott;
    return eredmeny;
}

void FelbeszakadtMuveletekRendezese(const fs::path& adatkonyvtar, const std::string& adatbazisNev) {
    // Walked from the year folder's descriptor: a link at a work folder's or the backup folder's
    // place is never followed (what it points to is left as it is; the backup refuses the folder in
    // words).
    const int evFd = ::open(adatkonyvtar.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (evFd < 0)
        return;
    const int lista = ::openat(evFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = lista >= 0 ? ::fdopendir(lista) : nullptr;
    if (!d && lista >= 0)
        ::close(lista);
    if (d) {
        while (const dirent* e = ::readdir(d)) {
            if (!IsWorkFolderName(e->d_name, VisszatoltesMunkaElotag))
                continue;
            const int wfd = ::openat(evFd, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (wfd < 0)
                continue;
            // An earlier build moved the live database and its journal aside as "elozo" before it
            // moved the new one in. Killed in between, it left no database: the old one goes back, its
            // journal first, so that SQLite finishes undoing a transaction that was half written.
            struct stat st {};
            if (!WorkFolderInUse(wfd) &&
                ::fstatat(evFd, adatbazisNev.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT &&
                ::fstatat(wfd, "elozo", &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
                for (const char* side : {"-journal", "-wal", "-shm"}) {
                    const std::string el = std::string("elozo") + side;
                    if (::fstatat(wfd, el.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
                        ::renameat(wfd, el.c_str(), evFd, (adatbazisNev + side).c_str());
                }
                ::renameat(wfd, "elozo", evFd, adatbazisNev.c_str());
                ::fsync(evFd);
            }
            ::close(wfd);
        }
        ::closedir(d);
    }
    RemoveStaleWorkFolders(evFd, VisszatoltesMunkaElotag);
    RemoveStaleWorkFolders(evFd, kZipWorkPrefix);
    const int mentFd = ::openat(evFd, kMentNev, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (mentFd >= 0) {
        RemoveStaleWorkFolders(mentFd, kZipWorkPrefix);
        ::close(mentFd);
    }
    ::close(evFd);
}

std::string MentesUzenet(const MuveletEredmeny& e) {
    return Uzenet(e, "becsomagolás", "becsomagolva");
}

std::string VisszatoltesUzenet(const MuveletEredmeny& e) {
    // A restore given up or failed stops before it writes (data/Mentes.h): the year is as it was,
    // unless the failure came after the year was replaced.
    if (e.allapot == MuveletAllapot::Hiba && !e.evCserelve)
        return (e.kicsomagolasKezdodott ? Uzenet(e, "kicsomagolás", "kicsomagolva") : e.hiba) + "\r" +
               VisszatoltesElmarad;
    return Uzenet(e, "kicsomagolás", "kicsomagolva", "\rAz adatok nem változtak.");
}

namespace {
// A run done is told plainly, the clerk's own cancel as information, a failure as an error.
common::MsgIcon EredmenyIkon(const MuveletEredmeny& e) {
    switch (e.allapot) {
    case MuveletAllapot::Kesz:
        return common::MsgIcon::None;
    case MuveletAllapot::Megszakitva:
        return common::MsgIcon::Information;
    default:
        return common::MsgIcon::Error;
    }
}
} // namespace

void MentesEredmenyMutat(const MuveletEredmeny& e) {
    Show(MentesUzenet(e), EredmenyIkon(e));
}

void VisszatoltesEredmenyMutat(const MuveletEredmeny& e) {
    Show(VisszatoltesUzenet(e), EredmenyIkon(e));
}

} // namespace data
