// What the file system a year's folder lies on means for the year: one that keeps no owners or rights
// (a stick, a Windows disk), and one the system empties of its own accord.
#include "common/FajlRendszer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// FAT, exFAT and NTFS keep no Unix owners, nor does NTFS or exFAT through FUSE from a block device; a
// FUSE file system of files (sshfs) may, and the machine's own file systems do.
TEST(FajlRendszer, AFileSystemWithoutOwnersIsToldByItsKind) {
    const struct {
        long tipus;
        const char* csatolas;
        bool nelkul;
    } esetek[] = {
        {0x4d44, "vfat", true},        {0x2011BAB0, "exfat", true},       {0x5346544e, "ntfs3", true},
        {0x65735546, "fuseblk", true}, {0x65735546, "fuse.sshfs", false}, {0xEF53, "ext4", false},
        {0x58465342, "xfs", false},    {0x01021994, "tmpfs", false},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(common::TulajdonosNelkuliTipus(e.tipus, e.csatolas), e.nelkul) << e.csatolas;
    // The test's own folder is on none of them.
    const fs::path mappa = fs::temp_directory_path() / ("pelonar-fajlrendszer-" + std::to_string(::getpid()));
    fs::create_directories(mappa);
    const auto lemez = common::TulajdonosNelkuliLemez(mappa.string());
    EXPECT_EQ(lemez ? lemez->tipus : std::string(), "");
    fs::remove_all(mappa);
}

// A file system kept in memory is lost at every restart wherever it is mounted; /tmp is emptied at
// every restart and /var/tmp of old files, a folder under them with them, a folder of the same name's
// beginning not.
TEST(FajlRendszer, WhereTheSystemEmptiesAFolder) {
    const common::UruloMappak rendszer;
    const struct {
        const char* ut;
        long tipus;
        common::UrulesModja mod;
        const char* mappa;
    } esetek[] = {
        {"/tmp/pelonar/2015", 0xEF53, common::UrulesModja::Ujrainditaskor, "/tmp"},
        {"/tmp", 0xEF53, common::UrulesModja::Ujrainditaskor, "/tmp"},
        {"/var/tmp/2015", 0xEF53, common::UrulesModja::Regi, "/var/tmp"},
        {"/srv/pelonar/2015", 0x01021994, common::UrulesModja::Memoria, "/srv"},
        {"/tmp/pelonar/2015", 0x858458f6, common::UrulesModja::Memoria, "/srv"},
        {"/srv/pelonar/2015", 0xEF53, common::UrulesModja::Nem, ""},
        {"/tmpx/2015", 0xEF53, common::UrulesModja::Nem, ""},
        {"/var/tmpfiles/2015", 0xEF53, common::UrulesModja::Nem, ""},
        {"/home/kovacs/Pelonar/2015", 0xEF53, common::UrulesModja::Nem, ""},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.ut);
        const common::UrulesOka oka = common::UrulesOkaSzerint(e.ut, e.tipus, "/srv", rendszer);
        EXPECT_EQ(oka.mod, e.mod);
        EXPECT_EQ(oka.mappa, e.mappa);
    }
    // A memory file system need not count, nor the system's folders where others are named.
    common::UruloMappak sajat{{"/a/tmp"}, {}, false};
    EXPECT_EQ(common::UrulesOkaSzerint("/srv/x", 0x01021994, "/srv", sajat).mod, common::UrulesModja::Nem);
    EXPECT_EQ(common::UrulesOkaSzerint("/tmp/x", 0xEF53, "", sajat).mod, common::UrulesModja::Nem);
    EXPECT_EQ(common::UrulesOkaSzerint("/a/tmp/x", 0xEF53, "", sajat).mod,
              common::UrulesModja::Ujrainditaskor);
}

// A year's folder not made yet is judged by the folder it would be made in, through its links.
TEST(FajlRendszer, AFolderNotMadeYetIsJudgedByWhereItWouldBeMade) {
    const fs::path mappa = fs::temp_directory_path() / ("pelonar-urul-" + std::to_string(::getpid()));
    fs::remove_all(mappa);
    fs::create_directories(mappa / "tmp");
    fs::create_directory_symlink(mappa / "tmp", mappa / "link");
    common::UruloMappakBeallit({{fs::canonical(mappa / "tmp").string()}, {}, false});
    EXPECT_EQ(common::RendszerUriti((mappa / "link" / "pelonar" / "2015").string()).mod,
              common::UrulesModja::Ujrainditaskor);
    EXPECT_EQ(common::RendszerUriti((mappa / "masik" / "2015").string()).mod, common::UrulesModja::Nem);
    common::UruloMappakBeallit({});
    fs::remove_all(mappa);
}

} // namespace
