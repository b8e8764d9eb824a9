// The program's folders and files in a year's folder are open to the folder's group at most, never to others.
#include "common/EvSajatFajlok.h"
#include "engine/IdegenFajl.h"

#include "../support/MasikFiok.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::MasikFiokkent;

namespace {

struct Allapot {
    mode_t mod = 0;
    gid_t csoport = 0;
};

Allapot Nez(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return {static_cast<mode_t>(st.st_mode & 07777), st.st_gid};
}

std::string Tartalom(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Mod(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0)
        return "nincs";
    return std::to_string(st.st_mode & 07777) + " " + std::to_string(st.st_gid);
}

} // namespace

// Whatever the clerk's umask: a folder takes the year folder's group rights with its setgid and sticky
// bits (never a setuid bit), a file the group's read and write bits, a file of the year's data those
// of the group only where it may write in the folder, each its group (a group of the account's own:
// as root, any); the others get nothing, whatever the folder lets them. One this account made
// otherwise earlier (an earlier build's 0700, 0600, or 0777 and 0666 open to every account) is given
// those rights, one it made read-only stays so. What is no folder, or has none above it, is told by
// its errno.
TEST(EvSajatFajlok, OpenToTheYearsGroupAsItsFolderNeverToTheOthers) {
    const fs::path ev = fs::temp_directory_path() / ("pelonar-evsajat-" + std::to_string(::getpid()));
    const gid_t csoport = ::geteuid() == 0 ? 61600 : ::getegid();
    const mode_t regiUmask = ::umask(077);
    const struct {
        mode_t ev, konyvtar, fajl, adat;
    } esetek[] = {
        {0755, 0700, 0600, 0600},  {02770, 02770, 0660, 0660}, {0700, 0700, 0600, 0600},
        {0751, 0700, 0600, 0600},  {04775, 0770, 0660, 0660},  {01777, 01770, 0660, 0660},
        {02750, 0700, 0600, 0600}, {0777, 0770, 0660, 0660},   {0757, 0700, 0600, 0600},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE("year folder " + std::to_string(e.ev));
        fs::remove_all(ev);
        ASSERT_EQ(::mkdir(ev.c_str(), 0700), 0);
        ASSERT_EQ(::chown(ev.c_str(), static_cast<uid_t>(-1), csoport), 0);
        ASSERT_EQ(::chmod(ev.c_str(), e.ev), 0);
        const fs::path sajat = ev / ".pelonar";

        ASSERT_EQ(common::EvKozosKonyvtar(ev.string(), sajat.string() + "/"), 0);
        EXPECT_EQ(Nez(sajat).mod, e.konyvtar);
        EXPECT_EQ(Nez(sajat).csoport, csoport);
        for (const mode_t korabbi : {0700, 0777}) {
            ASSERT_EQ(::chmod(sajat.c_str(), korabbi), 0);
            ASSERT_EQ(common::EvKozosKonyvtar(ev.string(), sajat.string()), 0);
            EXPECT_EQ(Nez(sajat).mod, e.konyvtar) << "made " << korabbi << " earlier";
        }

        const int fd = ::open((sajat / "evnyitas.zar").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        common::EvKozosFajl(ev.string(), fd);
        ::close(fd);
        EXPECT_EQ(Nez(sajat / "evnyitas.zar").mod, e.fajl);
        EXPECT_EQ(Nez(sajat / "evnyitas.zar").csoport, csoport);

        const fs::path adat = ev / "pelonar.db";
        const int afd = ::open(adat.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(afd, 0);
        common::EvAdatFajl(ev.string(), afd);
        ::close(afd);
        EXPECT_EQ(Nez(adat).mod, e.adat);
        EXPECT_EQ(Nez(adat).csoport, csoport);
        for (const mode_t korabbi : {0600, 0666}) {
            ASSERT_EQ(::chmod(adat.c_str(), korabbi), 0);
            common::EvAdatFajl(ev.string(), adat.string());
            EXPECT_EQ(Nez(adat).mod, e.adat) << "made " << korabbi << " earlier";
        }
        ASSERT_EQ(::chmod(adat.c_str(), 0400), 0);
        common::EvAdatFajl(ev.string(), adat.string());
        EXPECT_EQ(Nez(adat).mod, e.adat & 0444) << "kept read-only";

        EXPECT_EQ(common::EvKozosKonyvtar(ev.string(), (sajat / "evnyitas.zar").string()), ENOTDIR);
        EXPECT_EQ(common::EvKozosKonyvtar(ev.string(), (sajat / "nincs" / "jelenlet").string()), ENOENT);
    }
    ::umask(regiUmask);
    fs::remove_all(ev);
}

// The backup folder and the files an earlier build left there open to every account (0777, 0666) or
// private to their owner are given the year's rights at the owner's next start; a link there is not
// followed (the file it names, elsewhere, keeps its rights), a folder in it is passed over.
TEST(EvSajatFajlok, TheFilesOfABackupFolderAreMendedLinksNotFollowed) {
    const fs::path ev = fs::temp_directory_path() / ("pelonar-evadat-" + std::to_string(::getpid()));
    fs::remove_all(ev);
    const fs::path ment = ev / "Ment", kint = ev.string() + "-kint";
    const gid_t csoport = ::geteuid() == 0 ? 61601 : ::getegid();
    ASSERT_EQ(::mkdir(ev.c_str(), 0700), 0);
    ASSERT_EQ(::chown(ev.c_str(), static_cast<uid_t>(-1), csoport), 0);
    ASSERT_EQ(::chmod(ev.c_str(), 02777), 0);
    ASSERT_EQ(::mkdir(ment.c_str(), 0777), 0);
    ASSERT_EQ(::mkdir((ment / "munka").c_str(), 0700), 0);
    for (const fs::path& p : {ment / "a.zip", ment / "b.zip", kint})
        ASSERT_GE(::close(::open(p.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)), 0);
    ASSERT_EQ(::chmod((ment / "a.zip").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(kint.c_str(), 0666), 0);
    fs::create_symlink(kint, ment / "c.zip");

    ASSERT_EQ(::chmod(ment.c_str(), 0777), 0);
    common::EvAdatFajlok(ev.string(), ment.string());
    EXPECT_EQ(Nez(ment).mod, 02770u);
    EXPECT_EQ(Nez(ment / "a.zip").mod, 0660u);
    EXPECT_EQ(Nez(ment / "a.zip").csoport, csoport);
    EXPECT_EQ(Nez(ment / "b.zip").mod, 0660u);
    EXPECT_EQ(Nez(kint).mod, 0666u);
    EXPECT_EQ(Nez(ment / "munka").mod & 0777, 0700u);
    fs::remove_all(ev);
    fs::remove(kint);
}

// The log is opened through the shared layer: what another account laid down at its place (a link to a
// file of the clerk's, one to a file not there yet, a pipe, a folder) is refused by its errno, and the
// file a link names keeps its contents and rights, or is not made. A log that is not there is made
// its owner's alone, then given the year's rights; one that is there is appended to.
TEST(EvSajatFajlok, TheYearsFileIsOpenedNeverThroughALink) {
    const fs::path ev = fs::temp_directory_path() / ("pelonar-evnyit-" + std::to_string(::getpid()));
    const fs::path kint = ev.string() + "-kint", kintNincs = ev.string() + "-nincs";
    fs::remove_all(ev);
    ASSERT_EQ(::mkdir(ev.c_str(), 0700), 0);
    const gid_t csoport = ::geteuid() == 0 ? 61602 : ::getegid();
    ASSERT_EQ(::chown(ev.c_str(), static_cast<uid_t>(-1), csoport), 0);
    for (const mode_t mod : {02770, 0777}) {
        SCOPED_TRACE("year folder " + std::to_string(mod));
        ASSERT_EQ(::chmod(ev.c_str(), mod), 0);
        std::ofstream(kint) << "a titok";
        ASSERT_EQ(::chmod(kint.c_str(), 0600), 0);
        const fs::path naplo = ev / "pelonar.log";
        const struct {
            const char* mi;
            std::function<void()> lerak;
            int hiba;
        } esetek[] = {
            {"a link to a file of the clerk's", [&] { fs::create_symlink(kint, naplo); }, ELOOP},
            {"a link to a file not there", [&] { fs::create_symlink(kintNincs, naplo); }, ELOOP},
            {"a pipe", [&] { ASSERT_EQ(::mkfifo(naplo.c_str(), 0666), 0); }, ENXIO},
            {"a folder", [&] { fs::create_directory(naplo); }, EISDIR},
        };
        for (const auto& e : esetek) {
            SCOPED_TRACE(e.mi);
            fs::remove_all(naplo);
            e.lerak();
            errno = 0;
            EXPECT_EQ(common::EvAdatFajlNyit(ev.string(), naplo.string(), O_WRONLY | O_APPEND | O_CREAT), -1);
            EXPECT_EQ(errno, e.hiba);
            EXPECT_EQ(common::EvHelyeIdegen(naplo.string()), e.hiba);
            EXPECT_EQ(Tartalom(kint), "a titok");
            EXPECT_EQ(Nez(kint).mod, 0600u);
            EXPECT_FALSE(fs::exists(kintNincs));
        }
        fs::remove_all(naplo);
        EXPECT_EQ(common::EvHelyeIdegen(naplo.string()), 0);
        for (const char* sor : {"első\n", "második\n"}) {
            const int fd = common::EvAdatFajlNyit(ev.string(), naplo.string(), O_WRONLY | O_APPEND | O_CREAT);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, sor, std::strlen(sor)), static_cast<ssize_t>(std::strlen(sor)));
            ::close(fd);
        }
        EXPECT_EQ(Tartalom(naplo), "első\nmásodik\n");
        EXPECT_EQ(Nez(naplo).mod, 0660u);
        EXPECT_EQ(Nez(naplo).csoport, csoport);

        // The backup folder's place.
        const fs::path ment = ev / "Ment";
        EXPECT_EQ(common::EvMappaHelyeIdegen(ment.string()), 0);
        fs::create_directory_symlink(ev.string() + "-mashol", ment);
        EXPECT_EQ(common::EvMappaHelyeIdegen(ment.string()), ELOOP);
        fs::remove(ment);
        std::ofstream(ment) << "";
        EXPECT_EQ(common::EvMappaHelyeIdegen(ment.string()), ENXIO);
        fs::remove(ment);
        fs::remove_all(naplo);
    }
    fs::remove_all(ev);
    fs::remove(kint);
}

// A clerk who is no member of the year folder's group (a folder of root's or of another account's
// that every account may write in) cannot give what the program makes there the folder's group: it
// keeps the clerk's primary group, which may be every account's (`users`), and so it is the clerk's
// alone: folders 0700, the year's files 0600, under every umask. A member whose primary group is
// another one gives them the folder's group and its bits, setgid folder or not.
TEST(EvSajatFajlok, TheGroupsBitsGoOnlyWithTheFoldersGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs a test run as root";
    const fs::path ev = fs::temp_directory_path() / ("pelonar-evcsoport-" + std::to_string(::getpid()));
    const gid_t iroda = 61610, users = 61611;
    const uid_t ugyintezo = 61612;
    const struct {
        mode_t ev;
        bool tag;
        const char *konyvtar, *fajl;
    } esetek[] = {
        {0777, false, "448", "384"}, {01777, false, "960", "384"}, {0777, true, "504", "432"},
        {0770, true, "504", "432"},  {02770, true, "1528", "432"},
    };
    for (const mode_t umask : {022, 077})
        for (const auto& e : esetek) {
            SCOPED_TRACE("year folder " + std::to_string(e.ev) + (e.tag ? ", a member" : ", no member") +
                         ", umask " + std::to_string(umask));
            fs::remove_all(ev);
            ASSERT_EQ(::mkdir(ev.c_str(), 0700), 0);
            ASSERT_EQ(::chown(ev.c_str(), 0, iroda), 0);
            ASSERT_EQ(::chmod(ev.c_str(), e.ev), 0);
            const std::string s = MasikFiokkent(
                ugyintezo, users, e.tag ? std::vector<gid_t>{iroda} : std::vector<gid_t>{}, [&] {
                    ::umask(umask);
                    const fs::path sajat = ev / ".pelonar", ment = ev / "Ment";
                    common::EvKozosKonyvtar(ev.string(), sajat.string());
                    common::EvKozosKonyvtar(ev.string(), ment.string());
                    const int zar =
                        ::open((sajat / "evnyitas.zar").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
                    common::EvKozosFajl(ev.string(), zar);
                    ::close(zar);
                    ::close(common::EvAdatFajlNyit(ev.string(), (ev / "pelonar.log").string(),
                                                   O_WRONLY | O_CREAT));
                    const int db = ::open((ev / "pelonar.db").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
                    common::EvAdatFajl(ev.string(), db);
                    ::close(db);
                    ::close(::open((ment / "mentes.zip").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
                    common::EvAdatFajlok(ev.string(), ment.string());
                    return Mod(sajat) + "|" + Mod(ment) + "|" + Mod(sajat / "evnyitas.zar") + "|" +
                           Mod(ev / "pelonar.log") + "|" + Mod(ev / "pelonar.db") + "|" +
                           Mod(ment / "mentes.zip");
                });
            const std::string g = " " + std::to_string(e.tag ? iroda : users);
            const std::string k = e.konyvtar + g, f = e.fajl + g;
            EXPECT_EQ(s, k + "|" + k + "|" + f + "|" + f + "|" + f + "|" + f);
        }
    fs::remove_all(ev);
}

// The folders the program makes for its own files (the year's folder, an export's) and those missing
// above them carry nothing for the others whatever the umask: the group's bits of the folder above
// them, as a folder of the year has them; a folder that was there is left as it was.
TEST(EvSajatFajlok, TheProgramsOwnFoldersAreClosedToTheOthers) {
    const fs::path alap = fs::temp_directory_path() / ("pelonar-mappak-" + std::to_string(::getpid()));
    fs::remove_all(alap);
    const mode_t regiUmask = ::umask(022);
    const gid_t csoport = ::geteuid() == 0 ? 61603 : ::getegid();
    for (const mode_t felette : {0755, 02770}) {
        SCOPED_TRACE("folder above " + std::to_string(felette));
        fs::remove_all(alap);
        ASSERT_EQ(::mkdir(alap.c_str(), 0700), 0);
        ASSERT_EQ(::chown(alap.c_str(), static_cast<uid_t>(-1), csoport), 0);
        ASSERT_EQ(::chmod(alap.c_str(), felette), 0);
        const fs::path mappa = alap / "Pelonar" / "PDF" / "2015";
        EXPECT_EQ(common::MappaKeszit(mappa.string() + "/"), 0);
        for (const fs::path& p : {alap / "Pelonar", alap / "Pelonar" / "PDF", mappa})
            EXPECT_EQ(Nez(p).mod, felette == 0755 ? 0700u : 02770u) << p;
        EXPECT_EQ(Nez(alap).mod, felette);
        EXPECT_EQ(common::MappaKeszit(mappa.string()), 0) << "there already";
        std::ofstream(mappa / "fajl") << "";
        EXPECT_EQ(common::MappaKeszit((mappa / "fajl").string()), ENOTDIR);
    }
    ::umask(regiUmask);
    fs::remove_all(alap);
}

// A link another account laid at the program's own folder (any member of the group in a 2770 year
// folder, any account in a 0777 one) is never followed: the folder it points to, outside the year,
// keeps its rights and group and nothing is made in it, at the folder's level as at the levels below
// it; the errno tells the link. Another account's folder at the place is used only where it is the
// group's in a group folder.
TEST(EvSajatFajlok, ALinkAtTheProgramsOwnFolderIsNeverFollowed) {
    const fs::path ev = fs::temp_directory_path() / ("pelonar-sajatlink-" + std::to_string(::getpid()));
    const fs::path kint = ev.string() + "-otthon";
    const gid_t csoport = ::geteuid() == 0 ? 61630 : ::getegid();
    for (const mode_t mod : {02770, 0777}) {
        SCOPED_TRACE("year folder " + std::to_string(mod));
        fs::remove_all(ev);
        fs::remove_all(kint);
        ASSERT_EQ(::mkdir(ev.c_str(), 0700), 0);
        ASSERT_EQ(::chown(ev.c_str(), static_cast<uid_t>(-1), csoport), 0);
        ASSERT_EQ(::chmod(ev.c_str(), mod), 0);
        ASSERT_EQ(::mkdir(kint.c_str(), 0755), 0);
        const std::string elotte = Mod(kint);
        const fs::path sajat = ev / ".pelonar";
        fs::create_directory_symlink(kint, sajat);
        for (const fs::path& k : {sajat, sajat / "jelenlet", sajat / "fajlirasok"}) {
            EXPECT_EQ(common::EvKozosKonyvtar(ev.string(), k.string()), ELOOP) << k;
            EXPECT_EQ(common::EvKozosKonyvtar(ev.string(), k.string() + "/"), ELOOP) << k;
        }
        EXPECT_EQ(Mod(kint), elotte);
        EXPECT_TRUE(fs::is_empty(kint));
        // One level down: a link at the presences' folder.
        fs::remove(sajat);
        ASSERT_EQ(common::EvKozosKonyvtar(ev.string(), sajat.string()), 0);
        fs::create_directory_symlink(kint, sajat / "jelenlet");
        EXPECT_EQ(common::EvKozosKonyvtar(ev.string(), (sajat / "jelenlet").string()), ELOOP);
        EXPECT_EQ(Mod(kint), elotte);
        EXPECT_TRUE(fs::is_empty(kint));
    }
    fs::remove_all(ev);
    fs::remove_all(kint);
}

// Another account's own folder at the program's folder's place, or its own file at the log's, in a
// folder every account may write in (0777, 1777): never used, nothing written into it, told by the
// program's errno for it. In an office's group folder a clerk's folder or log of the group's, with
// nothing for the others, is the office's and is used.
TEST(EvSajatFajlok, AnotherAccountsFolderOrLogIsUsedOnlyAsTheGroups) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs a test run as root";
    const fs::path ev = fs::temp_directory_path() / ("pelonar-idegen-" + std::to_string(::getpid()));
    const uid_t masik = 61631;
    const gid_t iroda = 61632, masikCsoport = 61633;
    const struct {
        mode_t ev;
        gid_t csoport;
        mode_t mod;
        int hiba;
    } esetek[] = {
        {0777, masikCsoport, 0777, engine::kIdegenFajl}, {01777, masikCsoport, 0777, engine::kIdegenFajl},
        {0777, iroda, 0777, engine::kIdegenFajl},        {02777, iroda, 0770, engine::kIdegenFajl},
        {02770, iroda, 0777, engine::kIdegenFajl},       {02770, iroda, 0770, 0},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE("year folder " + std::to_string(e.ev) + ", laid down " + std::to_string(e.mod) +
                     " of group " + std::to_string(e.csoport));
        fs::remove_all(ev);
        ASSERT_EQ(::mkdir(ev.c_str(), 0700), 0);
        ASSERT_EQ(::chown(ev.c_str(), 0, iroda), 0);
        ASSERT_EQ(::chmod(ev.c_str(), e.ev), 0);
        const fs::path sajat = ev / ".pelonar", naplo = ev / "pelonar.log";
        ASSERT_EQ(::mkdir(sajat.c_str(), 0700), 0);
        std::ofstream(naplo) << "az övé\n";
        for (const fs::path& p : {sajat, naplo}) {
            ASSERT_EQ(::chown(p.c_str(), masik, e.csoport), 0);
            ASSERT_EQ(::chmod(p.c_str(), p == sajat ? e.mod : e.mod & 0666), 0);
        }
        EXPECT_EQ(common::EvKozosKonyvtar(ev.string(), (sajat / "jelenlet").string()), e.hiba);
        EXPECT_EQ(common::EvKozosKonyvtar(ev.string(), sajat.string()), e.hiba);
        errno = 0;
        const int fd = common::EvAdatFajlNyit(ev.string(), naplo.string(), O_WRONLY | O_APPEND | O_CREAT);
        EXPECT_EQ(fd < 0 ? errno : 0, e.hiba);
        if (fd >= 0)
            ::close(fd);
        if (e.hiba != 0) {
            EXPECT_EQ(Tartalom(naplo), "az övé\n");
            EXPECT_TRUE(fs::is_empty(sajat));
            EXPECT_EQ(Nez(sajat).mod, e.mod);
        }
    }
    fs::remove_all(ev);
}
