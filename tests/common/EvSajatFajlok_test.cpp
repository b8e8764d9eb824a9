// The program's folders and files in a year's folder are open to the folder's group at most, never to others.
#include "common/EvSajatFajlok.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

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
        {0755, 0750, 0640, 0600},   {02770, 02770, 0660, 0660}, {0700, 0700, 0600, 0600},
        {0751, 0750, 0640, 0600},   {04775, 0770, 0660, 0660},  {01777, 01770, 0660, 0660},
        {02750, 02750, 0640, 0600}, {0777, 0770, 0660, 0660},   {0757, 0750, 0640, 0600},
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
