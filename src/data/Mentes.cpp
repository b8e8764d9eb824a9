#include "data/Mentes.h"

#include "common/Dialogs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace data {

namespace fs = std::filesystem;

namespace {

// A folder only this user can read (backups and restores carry personal data), removed with all
// it holds when the run ends, whatever way it ends.
class PrivateTempDir {
  public:
    explicit PrivateTempDir(const fs::path& parent, const std::string& prefix) {
        std::string tmpl = (parent / (prefix + "XXXXXX")).string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) // mode 0700
            throw std::runtime_error("Az ideiglenes könyvtár nem hozható létre: " + parent.string());
        path_ = buf.data();
    }
    ~PrivateTempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    PrivateTempDir(const PrivateTempDir&) = delete;
    PrivateTempDir& operator=(const PrivateTempDir&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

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

// Forces a file's (or a folder's) content to the disk.
void SyncToDisk(const fs::path& p) {
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Puts the checked database `fresh` in place of the live one. The live file and its side files
// are moved aside first (a stale rollback journal next to the new file would be played back into
// it); when the last step fails they are moved back.
void SwapDatabase(const fs::path& live, const fs::path& fresh, const fs::path& aside) {
    std::vector<std::pair<fs::path, fs::path>> moved;
    auto undo = [&] {
        std::error_code ec;
        for (auto it = moved.rbegin(); it != moved.rend(); ++it)
            fs::rename(it->second, it->first, ec);
    };
    std::error_code ec;
    SyncToDisk(fresh); // the rename must never publish a file whose content is still in memory
    for (const char* side : {"-journal", "-wal", "-shm", ""}) {
        fs::path from = live.string() + side;
        if (!fs::exists(fs::symlink_status(from, ec)))
            continue;
        fs::path to = aside / (std::string("elozo") + side);
        fs::rename(from, to, ec);
        if (ec) {
            undo();
            throw std::runtime_error("Nem törölhető: " + from.string());
        }
        moved.emplace_back(from, to);
    }
    fs::rename(fresh, live, ec);
    if (ec) {
        undo();
        throw std::runtime_error("Az adatbázis nem cserélhető: " + live.string() + " (" + ec.message() + ")");
    }
    SyncToDisk(live.parent_path());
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

std::string Uzenet(const MuveletEredmeny& e, const std::string& muvelet, const std::string& kesz) {
    switch (e.allapot) {
    case MuveletAllapot::Kesz:
        return std::to_string(e.fajlok) + " Fájl sikeresen " + kesz + "!";
    case MuveletAllapot::NemFejezodottBe:
        return "A " + muvelet + " nem fejeződött be!";
    case MuveletAllapot::Megszakitva:
        return "A Felhasználó megszakította a " + muvelet + "t!";
    case MuveletAllapot::Hiba:
        return "Hiba történt a " + muvelet + "kor!\r" + e.hiba;
    }
    return {};
}

} // namespace

fs::path MentesKonyvtar(const fs::path& adatkonyvtar) {
    return adatkonyvtar / "Ment";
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

MuveletEredmeny AdatkonyvtarMentes(const MentesKornyezet& k, const fs::path& celFajl,
                                   MentesFolyamat* folyamat) {
    return Run([&]() -> int {
        std::error_code ec;
        if (!fs::is_directory(k.adatkonyvtar, ec))
            throw std::runtime_error("Az adatkönyvtár nem létezik: " + k.adatkonyvtar.string());
        PrivateTempDir tmp(fs::temp_directory_path(), "pelonar-mentes-");

        std::vector<fs::directory_entry> files;
        for (const auto& de : fs::directory_iterator(k.adatkonyvtar)) {
            std::string name = de.path().filename().string();
            if (!de.is_regular_file(ec) || de.is_symlink(ec) || IsSqliteSideFile(name) ||
                !ZipArchive::IsPlainEntryName(name))
                continue;
            if (fs::equivalent(de.path(), celFajl, ec))
                continue; // the archive itself, when saved into the data directory
            files.push_back(de);
        }
        std::sort(files.begin(), files.end(),
                  [](const auto& x, const auto& y) { return x.path() < y.path(); });

        ZipArchive zip(celFajl);
        Connect(zip, folyamat);
        for (const auto& de : files) {
            CheckCancel(folyamat);
            std::string name = de.path().filename().string();
            if (IsSqliteDatabase(de.path())) {
                fs::path snap = tmp.path() / name;
                SnapshotDatabase(de.path(), snap, k.kapcsolatBeallit);
                zip.AddFile(snap, name);
            } else {
                zip.AddFile(de.path(), name);
            }
        }
        return zip.Zip();
    });
}

bool CegTablaNev(const std::string& tabla, const std::string& cegKod) {
    if (!IsSafeTableName(tabla))
        return false;
    std::string kod = WithoutBlanks(cegKod);
    if (kod.empty()) {
        // "_???": "_" and any three characters, after a name of at least one character.
        return tabla.size() >= 5 && tabla[tabla.size() - 4] == '_' &&
               AllAlnum(tabla.substr(tabla.size() - 3));
    }
    return tabla.size() > kod.size() + 1 && EndsWith(tabla, "_" + kod);
}

MuveletEredmeny MentesVisszatoltes(const MentesKornyezet& k, const fs::path& archivum, VisszatoltesMod mod,
                                   const std::string& cegKod, MentesFolyamat* folyamat) {
    return Run([&]() -> int {
        std::string kod = WithoutBlanks(cegKod);
        if (mod == VisszatoltesMod::Ceg && (kod.size() > 3 || !AllAlnum(kod)))
            throw std::runtime_error("Érvénytelen cégkód: " + cegKod);
        if (!ZipArchive::IsPlainEntryName(k.adatbazisNev))
            throw std::runtime_error("Érvénytelen adatbázisnév: " + k.adatbazisNev);

        if (k.tablaBezar)
            k.tablaBezar();

        // The archived year is unpacked inside the data directory, in a private folder: nothing of
        // it is written anywhere else, and a full restore puts the checked file in place by a
        // rename on the same disk.
        PrivateTempDir tmp(k.adatkonyvtar, ".visszatoltes-");
        ZipArchive zip(archivum);
        zip.SetDestDir(tmp.path());
        Connect(zip, folyamat);
        // Only the year database is taken from the archive; every entry name is still checked.
        int unpacked = zip.UnZip([&](const std::string& name) { return name == k.adatbazisNev; });
        if (unpacked < 1)
            throw std::runtime_error("A mentés nem a program adatállományának mentése: " +
                                     archivum.filename().string());
        fs::path fresh = tmp.path() / k.adatbazisNev;
        CheckBackupDatabase(fresh, CegekTabla, k.kapcsolatBeallit);
        CheckCancel(folyamat);

        auto setFile = [&](int p) {
            if (folyamat && folyamat->events.filePercentDone)
                folyamat->events.filePercentDone(p);
        };
        auto setTotal = [&](int p) {
            if (folyamat && folyamat->events.totalPercentDone)
                folyamat->events.totalPercentDone(p);
        };
        fs::path live = k.adatkonyvtar / k.adatbazisNev;
        if (mod == VisszatoltesMod::Teljes) {
            int tables = static_cast<int>(TableNames(fresh, k.kapcsolatBeallit).size());
            SwapDatabase(live, fresh, tmp.path());
            setFile(100);
            setTotal(100);
            return tables;
        }
        setFile(0);
        int copied = CopyTables(
            live, fresh, [&](const std::string& t) { return CegTablaNev(t, kod); }, k.kapcsolatBeallit);
        setFile(100);
        setTotal(100);
        return copied;
    });
}

std::string MentesUzenet(const MuveletEredmeny& e) {
    return Uzenet(e, "becsomagolás", "becsomagolva");
}

std::string VisszatoltesUzenet(const MuveletEredmeny& e) {
    return Uzenet(e, "kicsomagolás", "kicsomagolva");
}

void MentesEredmenyMutat(const MuveletEredmeny& e) {
    Show(MentesUzenet(e), e.allapot == MuveletAllapot::Kesz ? common::MsgIcon::None : common::MsgIcon::Error);
}

void VisszatoltesEredmenyMutat(const MuveletEredmeny& e) {
    Show(VisszatoltesUzenet(e),
         e.allapot == MuveletAllapot::Kesz ? common::MsgIcon::None : common::MsgIcon::Error);
}

} // namespace data
