// Backup and restore of the data directory: the name rule, the archive, the restore modes and the
// safety of a restore from a damaged or hostile archive.
#include "../support/EvetNyit.h"
#include "MentesFixture.h"

#include "common/ScopeGuard.h"
#include "data/HatarKivonat.h"

#include "data/Jelenlet.h"
#include "data/MentesAdatbazis.h"

#include "../support/GyermekFolyamat.h"
#include "../support/MegnyitasKor.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

using namespace data;
using namespace mentestest;

namespace {

// Builds an archive by hand, entry name → content.
void MakeZip(const fs::path& archive, const std::vector<std::pair<std::string, std::string>>& entries) {
    int err = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, content] : entries) {
        char* copy = static_cast<char*>(malloc(content.size() + 1));
        memcpy(copy, content.data(), content.size());
        zip_source_t* src = zip_source_buffer(z, copy, content.size(), 1);
        ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(z), 0);
}

// The year database of `from` changed by `sql`, as the content of an archive entry.
std::string ChangedCopy(const fs::path& from, const fs::path& work, const std::string& sql) {
    fs::remove(work);
    fs::copy_file(from, work);
    {
        engine::Database d(work.string());
        d.Exec(sql);
    }
    return ReadFile(work);
}

mode_t Mode(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

} // namespace

TEST(MentesNev, StampAndProposedNamePassTheRule) {
    std::tm t{};
    t.tm_year = 115;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 1;
    EXPECT_EQ(MentesIdobelyeg(t), "15-03-07_09-05-01");
    EXPECT_EQ(MentesJavasoltNev("QX15", t), "QX15_15-03-07_09-05-01.zip");
    EXPECT_EQ(MentesFajlnevEllenoriz(MentesJavasoltNev("QX15", t), "QX15"), FajlnevEredmeny::Jo);
}

TEST(MentesNev, RuleChecksShapeAndDigitsOnly) {
    struct Case {
        const char* name;
        FajlnevEredmeny want;
    } cases[] = {
        {"QX15_15-13-07_09-61-01.zip", FajlnevEredmeny::Jo}, // month 13, minute 61: digits only
        {"QX15_99-99-99_99-99-99.zip", FajlnevEredmeny::Jo},
        {"QX15_15-03-07_09-05-1.zip", FajlnevEredmeny::RosszHossz},
        {"QX15_15-03-07_09-05-011.zip", FajlnevEredmeny::RosszHossz},
        {"", FajlnevEredmeny::RosszHossz},
        {"QX14_15-03-07_09-05-01.zip", FajlnevEredmeny::Rossz}, // another alias
        {"qx15_15-03-07_09-05-01.zip", FajlnevEredmeny::Rossz},
        {"QX15-15-03-07_09-05-01.zip", FajlnevEredmeny::Rossz},
        {"QX15_15-0a-07_09-05-01.zip", FajlnevEredmeny::Rossz},
        {"QX15_15-03-07-09-05-01.zip", FajlnevEredmeny::Rossz},
        {"QX15_15_03-07_09-05-01.zip", FajlnevEredmeny::Rossz},
        {"QX15_15-03-07_09-05-01.ZIP", FajlnevEredmeny::Rossz}, // case-sensitive
        {"QX15_15-03-07_09-05-01.rar", FajlnevEredmeny::Rossz},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MentesFajlnevEllenoriz(c.name, "QX15"), c.want) << c.name;
}

TEST(MentesNev, MessagesOfTheRule) {
    auto d = std::make_shared<common::ScriptedDialogs>();
    auto prev = common::SetDialogs(d);
    EXPECT_TRUE(MentesFajlnevUzenettel("QX15_15-03-07_09-05-01.zip", "QX15", "(#01)"));
    EXPECT_TRUE(d->Messages().empty());
    EXPECT_FALSE(MentesFajlnevUzenettel("QX15_rossz.zip", "QX15", "(#01)"));
    EXPECT_EQ(d->Messages(),
              (std::vector<std::string>{"A kiválasztott fájlnév hossza nem megfelelő! (#03)",
                                        "A kiválasztott fájlnév nem felel meg az előírásoknak! (#01)"}));
    d->shown.clear();
    EXPECT_FALSE(MentesFajlnevUzenettel("QX15_15-03-07_09-05-01.ZIP", "QX15", "(#02)"));
    EXPECT_EQ(d->Messages(),
              (std::vector<std::string>{"A kiválasztott fájlnév nem felel meg az előírásoknak! (#02)"}));
    EXPECT_EQ(d->shown[0].request.caption, "Üzenetkezelő");
    EXPECT_EQ(d->shown[0].request.icon, common::MsgIcon::Exclamation);
    common::SetDialogs(prev);
}

TEST_F(MentesTest, BackupHoldsTheDirectoryFilesOnlyAndIsPrivate) {
    WriteFile(db().string() + "-journal", ""); // a side file of SQLite is never packed
    WriteFile(MentesKonyvtar(dir) / "regi.zip", "x");
    std::vector<int> total;
    MentesFolyamat f;
    f.events.totalPercentDone = [&](int p) { total.push_back(p); };
    MuveletEredmeny e = AdatkonyvtarMentes(k, Archive(), &f);
    ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    // The count is the files in the archive: the year database and the log.
    EXPECT_EQ(ZipArchive(Archive()).EntryNames(), (std::vector<std::string>{"pelonar.db", "pelonar.log"}));
    EXPECT_EQ(e.fajlok, 2);
    EXPECT_EQ(MentesUzenet(e), "2 fájl sikeresen becsomagolva!");
    ASSERT_FALSE(total.empty());
    EXPECT_EQ(total.back(), 100);

    // Payroll data: the archive and what it unpacks to are the user's own.
    EXPECT_EQ(Mode(Archive()), 0600u);
    int err = 0;
    zip_t* z = zip_open(Archive().c_str(), ZIP_RDONLY, &err);
    ASSERT_NE(z, nullptr);
    for (zip_uint64_t i = 0; i < 2; ++i) {
        zip_uint8_t os = 0;
        zip_uint32_t attr = 0;
        ASSERT_EQ(zip_file_get_external_attributes(z, i, 0, &os, &attr), 0);
        EXPECT_EQ(os, ZIP_OPSYS_UNIX);
        EXPECT_EQ((attr >> 16) & 0777, 0600u);
    }
    zip_discard(z);
    // Nothing of the run is left beside the archive.
    std::vector<std::string> ment;
    for (const auto& de : fs::directory_iterator(MentesKonyvtar(dir)))
        ment.push_back(de.path().filename().string());
    std::sort(ment.begin(), ment.end());
    EXPECT_EQ(ment, (std::vector<std::string>{"QX15_15-03-07_09-05-01.zip", "regi.zip"}));

    MentesEredmenyMutat(e);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].request.caption, "Üzenetkezelő");
    EXPECT_EQ(dialogs->shown[0].request.icon, common::MsgIcon::None);
}

// Another account of the folder may replace a listed file of the year by a link to a file of the
// clerk's (a key) until the archive is packed, long after the listing: the archive holds the file as
// it was, never what the link names, and stays the clerk's.
TEST_F(MentesTest, AFileSwappedForALinkAfterTheListingIsNeverPacked) {
    const fs::path kulcs = root / "kulcs", eredeti = root / "eredeti.log";
    const std::string titok = "titkos kulcs\n";
    WriteFile(dir / "pelonar.log", "naplo sorai.\n");
    ASSERT_EQ(ReadFile(dir / "pelonar.log").size(), titok.size())
        << "of the same size, so that it reads whole";
    WriteFile(kulcs, titok);
    ASSERT_EQ(::chmod(kulcs.c_str(), 0600), 0);
    MentesFolyamat f;
    bool cserelve = false;
    f.events.totalPercentDone = [&](int) {
        if (cserelve)
            return;
        cserelve = true;
        fs::rename(dir / "pelonar.log", eredeti);
        fs::create_symlink(kulcs, dir / "pelonar.log");
    };
    MuveletEredmeny e = AdatkonyvtarMentes(k, Archive(), &f);
    ASSERT_TRUE(cserelve);
    ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    EXPECT_EQ(ZipArchive(Archive()).ReadHead("pelonar.log", 100), "naplo sorai.\n");
    EXPECT_EQ(ReadFile(kulcs), titok);
}

// A link another account laid at the program's own folder of the year (a group member in a 2770
// folder, any account in a 0777 one) is never followed: the folder it names keeps its rights and
// nothing is made in it; the presence and the restore's lock name the folder and what to do.
TEST_F(MentesTest, ALinkAtTheProgramsOwnFolderIsToldNeverFollowed) {
    const fs::path otthon = root / "otthon", sajat = dir / ".pelonar";
    for (const mode_t mod : {02770, 0777}) {
        SCOPED_TRACE(mod);
        ASSERT_EQ(::chmod(dir.c_str(), mod), 0);
        fs::remove_all(sajat);
        fs::remove_all(otthon);
        fs::create_directories(otthon);
        ASSERT_EQ(::chmod(otthon.c_str(), 0755), 0);
        struct stat elotte {};
        ASSERT_EQ(::stat(otthon.c_str(), &elotte), 0);
        fs::create_directory_symlink(otthon, sajat);
        const std::string szoveg =
            "Nem állapítható meg, mely munkaállomásokon van megnyitva az év: " + sajat.string() +
            " (a helyén egy szimbolikus hivatkozás áll, amelyet a program biztonsági okból "
            "nem követ; törölje a hivatkozást, vagy kérje meg erre a rendszergazdát)";
        {
            EvJelenlet j(common::EvSajatMappa(dir.string()));
            EXPECT_EQ(j.Hiba(), szoveg);
            EXPECT_TRUE(j.Fajl().empty());
        }
        try {
            EvNyitasTiltas t(common::EvSajatMappa(dir.string()));
            ADD_FAILURE() << "taken";
        } catch (const JelenletHiba& h) {
            EXPECT_EQ(std::string(h.what()), szoveg);
        }
        struct stat utana {};
        ASSERT_EQ(::stat(otthon.c_str(), &utana), 0);
        EXPECT_EQ(utana.st_mode, elotte.st_mode);
        EXPECT_EQ(utana.st_gid, elotte.st_gid);
        EXPECT_TRUE(fs::is_empty(otthon));
    }
    // A pipe at the opening lock's place is never waited on: named. Taken in a child, which an alarm
    // ends long after any taking returns, should it wait after all.
    fs::remove_all(sajat);
    fs::create_directories(sajat);
    ASSERT_EQ(::mkfifo((sajat / "evnyitas.zar").c_str(), 0666), 0);
    const std::string v = testsupport::GyermekbenFut([&] {
        std::string s = "taken";
        try {
            EvNyitasTiltas t(common::EvSajatMappa(dir.string()));
        } catch (const JelenletHiba& h) {
            s = h.what();
        }
        return s;
    });
    EXPECT_EQ(v,
              "Nem állapítható meg, mely munkaállomásokon van megnyitva az év: " +
                  (sajat / "evnyitas.zar").string() +
                  " (a helyén nem közönséges fájl áll; távolítsa el, vagy kérje meg erre a rendszergazdát)");
}

// What another account lays in the presence folder, or at its place, in a folder every account may
// write in: a link at the folder is never followed (a crashed workstation's presence looked for in the
// folder it names would remove a file there), another account's folder or file is neither read back
// as a presence nor removed, but told naming it; a pipe or a folder among the presences is passed over,
// never waited on. What was laid, and what it names, stays as it was.
TEST_F(MentesTest, WhatAnotherAccountLaysAmongThePresencesIsNeverUsed) {
    const uid_t masik = 61704;
    const gid_t masikCsoport = 61705;
    const bool rootKent = ::geteuid() == 0;
    const fs::path jelenlet = dir / ".pelonar" / "jelenlet", kint = root / "kint";
    const std::string elotag = "Nem állapítható meg, mely munkaállomásokon van megnyitva az év: ";
    const std::string idegen =
        " (a helyén egy másik felhasználó fájlja áll, amelyet a program biztonsági okból "
        "nem használ; távolítsa el, vagy kérje meg erre a rendszergazdát)";
    ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
    // A presence nobody holds: a crashed workstation's, were it the clerk's own.
    const auto Arva = [&](const fs::path& f, bool masike) {
        WriteFile(f, "gep\nmasik\n");
        if (masike) {
            ASSERT_EQ(::chown(f.c_str(), masik, masikCsoport), 0);
            ASSERT_EQ(::chmod(f.c_str(), 0666), 0);
        }
    };
    const struct {
        const char* nev;
        bool masikFiok;
        std::function<void()> lerak;
        fs::path lerakott;
        std::string szoveg;
    } esetek[] = {
        {"a link at the presence folder", false,
         [&] {
             fs::create_directories(kint);
             Arva(kint / "arva", false);
             fs::create_directory_symlink(kint, jelenlet);
         },
         kint / "arva",
         elotag + jelenlet.string() +
             " (a helyén egy szimbolikus hivatkozás áll, amelyet a program biztonsági okból nem követ; "
             "törölje a hivatkozást, vagy kérje meg erre a rendszergazdát)"},
        {"another account's folder at its place", true,
         [&] {
             fs::create_directories(jelenlet);
             ASSERT_EQ(::chown(jelenlet.c_str(), masik, masikCsoport), 0);
             ASSERT_EQ(::chmod(jelenlet.c_str(), 0777), 0);
             Arva(jelenlet / "arva", true);
         },
         jelenlet / "arva", elotag + jelenlet.string() + idegen},
        {"another account's file among them", true,
         [&] {
             fs::create_directories(jelenlet);
             Arva(jelenlet / "arva", true);
         },
         jelenlet / "arva", elotag + (jelenlet / "arva").string() + idegen},
        {"a pipe among them", false,
         [&] {
             fs::create_directories(jelenlet);
             ASSERT_EQ(::mkfifo((jelenlet / "cso").c_str(), 0666), 0);
         },
         jelenlet / "cso", ""},
        {"a folder among them", false, [&] { fs::create_directories(jelenlet / "mappa" / "benne"); },
         jelenlet / "mappa" / "benne", ""},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        if (e.masikFiok && !rootKent)
            continue; // another account needs a test run as root
        fs::remove_all(dir / ".pelonar");
        fs::remove_all(kint);
        fs::create_directories(dir / ".pelonar");
        e.lerak();
        struct stat elotte {};
        ASSERT_EQ(::lstat(e.lerakott.c_str(), &elotte), 0);
        const std::string tartalom = S_ISREG(elotte.st_mode) ? ReadFile(e.lerakott) : "";
        // In a child, which an alarm ends should it wait on the pipe after all.
        const std::string v = testsupport::GyermekbenFut([&] {
            try {
                std::string s;
                for (const std::string& n : testsupport::EvetHasznalok(dir.string()))
                    s += n + ";";
                return s;
            } catch (const JelenletHiba& h) {
                return std::string(h.what());
            }
        });
        EXPECT_EQ(v, e.szoveg);
        struct stat utana {};
        ASSERT_EQ(::lstat(e.lerakott.c_str(), &utana), 0) << "removed";
        EXPECT_EQ(utana.st_ino, elotte.st_ino);
        EXPECT_EQ(utana.st_mode, elotte.st_mode);
        EXPECT_EQ(utana.st_uid, elotte.st_uid);
        if (S_ISREG(elotte.st_mode)) {
            EXPECT_EQ(ReadFile(e.lerakott), tartalom);
        }
    }
    fs::remove_all(dir / ".pelonar");
    fs::remove_all(kint);
}

// A presence is removed from the folder it was made in, whatever stands at that folder's name by the
// time the workstation leaves: a link laid there meanwhile to a folder holding a file of the
// presence's name leaves that file as it was.
TEST_F(MentesTest, APresenceIsRemovedFromItsOwnFolderOnly) {
    const fs::path jelenlet = dir / ".pelonar" / "jelenlet", regi = dir / ".pelonar" / "regi",
                   kint = root / "kint";
    fs::create_directories(kint);
    std::string nev;
    {
        const EvJelenlet j(common::EvSajatMappa(dir.string()));
        ASSERT_EQ(j.Hiba(), "");
        nev = j.Fajl().filename().string();
        ASSERT_EQ(j.Fajl(), jelenlet / nev);
        fs::rename(jelenlet, regi);
        WriteFile(kint / nev, "kinti\n");
        fs::create_directory_symlink(kint, jelenlet);
    }
    EXPECT_EQ(ReadFile(kint / nev), "kinti\n");
    EXPECT_FALSE(fs::exists(regi / nev)) << "the presence stayed";
}

// Another account's backup folder is never used: it could remove or replace the clerk's backups, and
// a restore would load one it replaced. Neither the folder's making nor a backup into it goes on: both
// are refused naming the folder, and nothing is written into it. A member's folder of the office's
// (the group's, nothing for the others) is the office's own.
TEST_F(MentesTest, AnotherAccountsBackupFolderIsNeverWrittenInto) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account's folder needs a test run as root";
    const gid_t iroda = 61701, masikCsoport = 61705;
    const uid_t tag = 61703, kulso = 61704;
    const fs::path ment = MentesKonyvtar(dir);
    const std::string idegen = "A(z) " + ment.string() +
                               " mentési mappa nem használható: a helyén egy másik felhasználó fájlja áll, "
                               "amelyet a program biztonsági okból nem használ; távolítsa el, vagy kérje "
                               "meg erre a rendszergazdát.";
    const struct {
        mode_t evMod;
        uid_t gazda;
        gid_t csoport;
        mode_t mod;
        bool hasznalhato;
    } esetek[] = {
        {0755, kulso, masikCsoport, 0777, false},
        {02770, tag, iroda, 02777, false},
        {02770, tag, iroda, 02770, true},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(std::to_string(e.evMod) + " " + std::to_string(e.mod));
        fs::remove_all(ment);
        fs::create_directory(ment);
        ASSERT_EQ(::chown(dir.c_str(), 0, iroda), 0);
        ASSERT_EQ(::chmod(dir.c_str(), e.evMod), 0);
        ASSERT_EQ(::chown(ment.c_str(), e.gazda, e.csoport), 0);
        ASSERT_EQ(::chmod(ment.c_str(), e.mod), 0);
        if (e.hasznalhato) {
            EXPECT_EQ(MentesKonyvtarKeszit(dir), ment);
            const MuveletEredmeny r = AdatkonyvtarMentes(k, Archive());
            EXPECT_EQ(r.allapot, MuveletAllapot::Kesz) << r.hiba;
            continue;
        }
        try {
            MentesKonyvtarKeszit(dir);
            ADD_FAILURE() << "offered";
        } catch (const std::runtime_error& h) {
            EXPECT_EQ(std::string(h.what()), idegen);
        }
        const MuveletEredmeny r = AdatkonyvtarMentes(k, Archive());
        EXPECT_EQ(r.allapot, MuveletAllapot::Hiba);
        EXPECT_EQ(r.hiba, idegen);
        EXPECT_TRUE(fs::is_empty(ment)) << "written into";
        struct stat st {};
        ASSERT_EQ(::stat(ment.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, e.mod);
        EXPECT_EQ(st.st_uid, e.gazda);
    }
}

// The start clears what killed backups and restores left (FelbeszakadtMuveletekRendezese, from the
// year's making ready) from the year folder's descriptor: a link laid at the backup folder's place, or
// at a work folder's name, is never followed; the folder it points to keeps its work folders and files.
TEST_F(MentesTest, TheStartsClearingFollowsNoLinkAtTheBackupFolder) {
    const fs::path ment = MentesKonyvtar(dir), kulso = root / "kulso", munka = kulso / ".mentes-Ab12Cd";
    const fs::path regi = dir / ".mentes-Zz99Yy";
    fs::create_directories(munka);
    WriteFile(munka / "fajl", "a felhasználóé");
    fs::create_directories(regi);
    WriteFile(regi / "maradek", "egy megölt mentésé");
    fs::remove_all(ment);
    fs::create_directory_symlink(kulso, ment);
    fs::create_directory_symlink(kulso, dir / ".visszatoltes-Ab12Cd");
    EXPECT_FALSE(EnsureYearDatabase(dir.string()));
    EXPECT_EQ(ReadFile(munka / "fajl"), "a felhasználóé");
    EXPECT_TRUE(fs::is_symlink(ment));
    EXPECT_FALSE(fs::exists(regi)) << "a killed backup's work folder in the year's folder is cleared";
    // The backup refuses the link, naming it.
    const MuveletEredmeny e = AdatkonyvtarMentes(k, Archive());
    EXPECT_EQ(e.allapot, MuveletAllapot::Hiba);
    EXPECT_EQ(e.hiba, "A(z) " + ment.string() +
                          " mentési mappa nem használható: " + engine::FajlHibaOka(ELOOP) + ".");
    EXPECT_EQ(std::distance(fs::directory_iterator(kulso), fs::directory_iterator()), 1);
}

// The backup makes its work folder and puts its archive in the backup folder it opened from the year
// folder's descriptor: another clerk of the shared folder who moves `Ment` aside and lays a link to a
// folder of the clerk's at its name the moment the backup opens it has nothing made where the link
// points. The archive is in the folder that was checked; nothing is told in English.
TEST_F(MentesTest, TheBackupFolderSwappedForALinkMeanwhileHasNothingMadeWhereItPoints) {
    const fs::path ment = MentesKonyvtar(dir), felre = dir / "Ment-felre", kulso = root / "kulso";
    fs::create_directories(kulso);
    testsupport::MegnyitasKor csere(ment, [&] {
        fs::rename(ment, felre);
        fs::create_directory_symlink(kulso, ment);
    });
    if (!csere.Kesz())
        GTEST_SKIP() << "the moment of an opening cannot be watched here (fanotify's permission events)";
    const MuveletEredmeny e = AdatkonyvtarMentes(k, Archive());
    ASSERT_TRUE(csere.Megtortent());
    EXPECT_TRUE(fs::is_empty(kulso)) << "made where the link points";
    EXPECT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    EXPECT_EQ(ZipArchive(felre / Archive().filename()).EntryNames(),
              (std::vector<std::string>{"pelonar.db", "pelonar.log"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(felre), fs::directory_iterator()), 1)
        << "the work folder left";
}

// The backup packs a file of the year's folder only where it is the clerk's own or the office's (the
// group's, nothing for the others): what a member laid beside the year that the others may write in
// (a text, a database of its own making) is passed over, never read into the clerk's archive.
TEST_F(MentesTest, TheBackupPacksNoFileOfAnotherAccount) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account's file needs a test run as root";
    const gid_t iroda = 61701;
    const uid_t tag = 61703;
    ASSERT_EQ(::chown(dir.c_str(), 0, iroda), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 02770), 0);
    WriteFile(dir / "kozos.txt", "az irodáé");
    WriteFile(dir / "idegen.txt", "egy tagé, mindenkinek írható");
    fs::copy_file(db(), dir / "idegen.db");
    for (const auto& [nev, mod] :
         {std::pair<const char*, mode_t>{"kozos.txt", 0660}, {"idegen.txt", 0666}, {"idegen.db", 0606}}) {
        ASSERT_EQ(::chown((dir / nev).c_str(), tag, iroda), 0);
        ASSERT_EQ(::chmod((dir / nev).c_str(), mod), 0);
    }
    const MuveletEredmeny e = AdatkonyvtarMentes(k, Archive());
    ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    EXPECT_EQ(ZipArchive(Archive()).EntryNames(),
              (std::vector<std::string>{"kozos.txt", "pelonar.db", "pelonar.log"}));
}

// The backup's snapshot reads the very database its listing checked: a database of the clerk's put at
// the year's name the moment the listing opens the year's (by another clerk of the shared folder)
// never reaches the archive. The backup is refused naming the database, and no archive is made.
TEST_F(MentesTest, TheBackupsSnapshotIsOfTheDatabaseItsListingChecked) {
    const fs::path masik = root / "masik.db", elvitt = root / "elvitt.db";
    {
        engine::Database d(masik.string());
        d.Exec("CREATE TABLE Cegek (CG_KOD)");
        d.Exec("INSERT INTO Cegek VALUES ('idegen')");
    }
    testsupport::MegnyitasKor csere(db(), [&] {
        fs::rename(db(), elvitt);
        fs::copy_file(masik, db());
    });
    if (!csere.Kesz())
        GTEST_SKIP() << "the moment of an opening cannot be watched here (fanotify's permission events)";
    const MuveletEredmeny e = AdatkonyvtarMentes(k, Archive());
    ASSERT_TRUE(csere.Megtortent());
    EXPECT_EQ(e.allapot, MuveletAllapot::Hiba);
    EXPECT_EQ(e.hiba,
              "Az adatbázis nem menthető: " + db().string() +
                  " (Az adatbázis nem nyitható meg: " + db().string() +
                  " (a fájlt a program ellenőrzése óta kicserélték vagy eltávolították; próbálja "
                  "újra, és ha ismétlődik, kérje meg a rendszergazdát, hogy nézze meg, ki cseréli le))");
    EXPECT_FALSE(fs::exists(Archive()));
}

// A presence whose lock is free was left by a workstation that is gone, and goes; but only while its
// name still holds the file whose lock was free. A live presence put at that name the moment it is
// opened (another workstation's renaming) is never removed, and its workstation is still seen.
TEST_F(MentesTest, APresencePutAtAGoneOnesNameMeanwhileIsKept) {
    const fs::path jelenlet = dir / ".pelonar" / "jelenlet";
    EvJelenlet el(common::EvSajatMappa(dir.string()));
    ASSERT_TRUE(el.Hiba().empty()) << el.Hiba();
    const fs::path halott = jelenlet / "halott";
    WriteFile(halott, "regi-gep\nregi\n1\n");
    const fs::path elo = el.Fajl();
    testsupport::MegnyitasKor csere(halott, [&] { fs::rename(elo, halott); });
    if (!csere.Kesz())
        GTEST_SKIP() << "the moment of an opening cannot be watched here (fanotify's permission events)";
    testsupport::EvetHasznalok(dir.string(), {});
    ASSERT_TRUE(csere.Megtortent());
    EXPECT_TRUE(fs::exists(halott)) << "the live presence was removed";
    EXPECT_EQ(testsupport::EvetHasznalok(dir.string(), {}).size(), 1u);
}

// A backup's snapshot reads the very database file its listing checked through a descriptor: another
// file put at the name in between (a database of another account's, laid down in a folder every
// account may write in) is refused, named, and none of it reaches the snapshot.
TEST_F(MentesTest, TheSnapshotReadsOnlyTheDatabaseTheListingChecked) {
    const fs::path masik = root / "masik.db", elvitt = root / "elvitt.db", snap = root / "pillanatkep.db";
    {
        engine::Database d(masik.string());
        d.Exec("CREATE TABLE Cegek (CG_KOD)");
        d.Exec("INSERT INTO Cegek VALUES ('idegen')");
    }
    const int fd = ::open(db().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct stat ellenorzott {};
    ASSERT_EQ(::fstat(fd, &ellenorzott), 0);
    SnapshotDatabase(db(), snap, 30000, &ellenorzott);
    EXPECT_GT(RestorableTableCount(snap), 0);
    fs::remove(snap);
    fs::rename(db(), elvitt);
    fs::copy_file(masik, db());
    try {
        SnapshotDatabase(db(), snap, 30000, &ellenorzott);
        ADD_FAILURE() << "read";
    } catch (const std::runtime_error& h) {
        EXPECT_EQ(std::string(h.what()),
                  "Az adatbázis nem menthető: " + db().string() +
                      " (Az adatbázis nem nyitható meg: " + db().string() +
                      " (a fájlt a program ellenőrzése óta kicserélték vagy eltávolították; próbálja újra, "
                      "és ha ismétlődik, kérje meg a rendszergazdát, hogy nézze meg, ki cseréli le))");
    }
    EXPECT_FALSE(fs::exists(snap));
    ::close(fd);
    fs::remove(db());
    fs::rename(elvitt, db());
}

TEST_F(MentesTest, BackupResultMessages) {
    MuveletEredmeny e;
    e.allapot = MuveletAllapot::NemFejezodottBe;
    EXPECT_EQ(MentesUzenet(e), "A becsomagolás nem fejeződött be!");
    EXPECT_EQ(VisszatoltesUzenet(e), "A kicsomagolás nem fejeződött be!");
    e.allapot = MuveletAllapot::Megszakitva;
    EXPECT_EQ(MentesUzenet(e), "A felhasználó megszakította a becsomagolást!");
    EXPECT_EQ(VisszatoltesUzenet(e),
              "A felhasználó megszakította a kicsomagolást!\rAz adatok nem változtak.");
    // The clerk's own cancel is no fault: information, not an error box.
    MentesEredmenyMutat(e);
    VisszatoltesEredmenyMutat(e);
    EXPECT_EQ(dialogs->shown.at(0).request.icon, common::MsgIcon::Information);
    EXPECT_EQ(dialogs->shown.at(1).request.icon, common::MsgIcon::Information);
    e.allapot = MuveletAllapot::Hiba;
    e.hiba = "ok";
    EXPECT_EQ(MentesUzenet(e), "Hiba történt a becsomagoláskor!\rok");
    // A restore refused before it unpacked gives its reason alone; one that failed while or after
    // unpacking tells the unpacking; either says the year is as it was, unless it was replaced.
    EXPECT_EQ(VisszatoltesUzenet(e), std::string("ok\r") + VisszatoltesElmarad);
    e.kicsomagolasKezdodott = true;
    EXPECT_EQ(VisszatoltesUzenet(e),
              std::string("Hiba történt a kicsomagoláskor!\rok\r") + VisszatoltesElmarad);
    e.evCserelve = true;
    EXPECT_EQ(VisszatoltesUzenet(e), "Hiba történt a kicsomagoláskor!\rok");
    VisszatoltesEredmenyMutat(e);
    EXPECT_EQ(dialogs->shown.at(2).request.icon, common::MsgIcon::Error);
}

// A folder without the year database holds nothing a restore could take back: no archive is written,
// and the clerk is told why, naming the database: nothing at its name, or what was put there in its
// place (a link to the year put away, a pipe, a folder), as while the program has the year open.
TEST_F(MentesTest, BackupWithoutTheYearDatabaseIsToldWhy) {
    fs::rename(db(), root / "elrakva.db");
    const struct {
        const char* mi;
        std::function<void()> lerak;
        std::string ok;
    } esetek[] = {
        {"nothing", [] {}, "a fájl nincs meg a helyén"},
        {"a link", [&] { fs::create_symlink(root / "elrakva.db", db()); },
         "a helyén egy szimbolikus hivatkozás áll, amelyet a program biztonsági okból nem követ; törölje a "
         "hivatkozást, vagy kérje meg erre a rendszergazdát"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(db().c_str(), 0600), 0); },
         "a helyén nem közönséges fájl áll; távolítsa el, vagy kérje meg erre a rendszergazdát"},
        {"a folder", [&] { fs::create_directory(db()); }, "ezen a néven egy mappa áll"},
    };
    for (const auto& c : esetek) {
        SCOPED_TRACE(c.mi);
        fs::remove_all(db());
        c.lerak();
        MuveletEredmeny e = AdatkonyvtarMentes(k, Archive());
        EXPECT_EQ(e.allapot, MuveletAllapot::Hiba);
        EXPECT_EQ(e.hiba, "Az év adatbázisa nem menthető: " + db().string() + " (" + c.ok + ").");
        EXPECT_FALSE(fs::exists(Archive()));
    }
}

TEST_F(MentesTest, CancelledBackupLeavesNothing) {
    MentesFolyamat f;
    f.events.totalPercentDone = [&](int) { f.megszakit = true; };
    MuveletEredmeny e = AdatkonyvtarMentes(k, Archive(), &f);
    EXPECT_EQ(e.allapot, MuveletAllapot::Megszakitva);
    EXPECT_TRUE(fs::is_empty(MentesKonyvtar(dir)));
}

TEST_F(MentesTest, CompanyRestoreTakesOnlyThatCompanysTables) {
    fs::path a = Backup();
    ChangeEverything();
    MuveletEredmeny e = MentesVisszatoltes(k, a, VisszatoltesMod::Ceg, "001");
    ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    const int companyTables =
        static_cast<int>(std::count_if(TablaLista().begin(), TablaLista().end(), [](auto& t) {
            return t.defined && t.scope != TableScope::Year && t.scope != TableScope::CompanyOptional;
        }));
    EXPECT_EQ(e.fajlok, companyTables);
    EXPECT_EQ(VisszatoltesUzenet(e), std::to_string(companyTables) + " fájl sikeresen kicsomagolva!");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Scalar("SELECT group_concat(KH_KOD || KH_NEV, '|') FROM KifHely_001"),
              "01Központ 001|02Telep 001");
    EXPECT_TRUE(engine::Database(db().string()).TableExists("Dolgozo_001"));
    // Untouched: the companies table, the template, the other company, the other files.
    EXPECT_EQ(Scalar("SELECT count(*) FROM Cegek"), "3");
    EXPECT_EQ(Scalar("SELECT KH_NEV FROM KifHely"), "Sablon uj");
    EXPECT_EQ(Scalar("SELECT count(*) FROM KifHely_002"), "3");
    EXPECT_EQ(ReadFile(dir / "pelonar.log"), "naplo uj\n");
    EXPECT_EQ(DataDirNames(), (std::vector<std::string>{"Ment", "pelonar.db", "pelonar.log"}));
}

// A restore writes inside the data directory only: the archived year is unpacked there, never into
// the machine's shared temporary folder (which may not even be usable).
TEST_F(MentesTest, RestoreWritesNothingOutsideTheDataDirectory) {
    fs::path a = Backup();
    ChangeEverything();
    const char* old = std::getenv("TMPDIR");
    const std::string oldTmp = old ? old : "";
    setenv("TMPDIR", (root / "nincs-ilyen").c_str(), 1);
    MuveletEredmeny ceg = MentesVisszatoltes(k, a, VisszatoltesMod::Ceg, "001");
    MuveletEredmeny teljes = MentesVisszatoltes(k, a, VisszatoltesMod::Teljes, "");
    if (old)
        setenv("TMPDIR", oldTmp.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_EQ(ceg.allapot, MuveletAllapot::Kesz) << ceg.hiba;
    ASSERT_EQ(teljes.allapot, MuveletAllapot::Kesz) << teljes.hiba;
    EXPECT_EQ(Scalar("SELECT count(*) FROM KifHely_001"), "2");
    EXPECT_FALSE(fs::exists(root / "nincs-ilyen"));
    EXPECT_EQ(DataDirNames(), (std::vector<std::string>{"Ment", "pelonar.db", "pelonar.log"}));
}

TEST_F(MentesTest, EmptyCodeRestoresEveryCompany) {
    fs::path a = Backup();
    ChangeEverything();
    MuveletEredmeny e = MentesVisszatoltes(k, a, VisszatoltesMod::Ceg, "   ");
    ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    EXPECT_EQ(Scalar("SELECT count(*) FROM KifHely_001"), "2");
    EXPECT_EQ(Scalar("SELECT count(*) FROM KifHely_002"), "2");
    EXPECT_TRUE(engine::Database(db().string()).TableExists("Dolgozo_001"));
    EXPECT_EQ(Scalar("SELECT count(*) FROM Cegek"), "3");
    EXPECT_EQ(Scalar("SELECT KH_NEV FROM KifHely"), "Sablon uj");
    EXPECT_EQ(ReadFile(dir / "pelonar.log"), "naplo uj\n");
}

TEST_F(MentesTest, UnknownCompanyRestoresNothing) {
    fs::path a = Backup();
    ChangeEverything();
    std::string changed = Dump(db());
    MuveletEredmeny e = MentesVisszatoltes(k, a, VisszatoltesMod::Ceg, "005");
    EXPECT_EQ(e.allapot, MuveletAllapot::NemFejezodottBe);
    EXPECT_EQ(Dump(db()), changed);
}

TEST_F(MentesTest, FullRestoreRoundTrip) {
    const int tables = TableCount();
    const MuveletEredmeny mentes = AdatkonyvtarMentes(k, Archive());
    ASSERT_EQ(mentes.allapot, MuveletAllapot::Kesz) << mentes.hiba;
    const fs::path a = Archive();
    std::string before = Dump(db());
    ChangeEverything();
    // A transaction another workstation left half done: its journal must not reach the new data.
    WriteFile(db().string() + "-journal", std::string(4096, '\x5a'));
    MuveletEredmeny e = MentesVisszatoltes(k, a, VisszatoltesMod::Teljes, "");
    ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    EXPECT_EQ(e.fajlok, tables); // the restore counts the tables it put back
    EXPECT_EQ(mentes.fajlok, static_cast<int>(ZipArchive(a).EntryNames().size())); // the backup its files
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Dump(db()), before);
    EXPECT_EQ(Scalar("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Mode(db()), 0600u);
    // Only the database is restored; no work folder or side file is left behind.
    EXPECT_EQ(ReadFile(dir / "pelonar.log"), "naplo uj\n");
    EXPECT_EQ(DataDirNames(), (std::vector<std::string>{"Ment", "pelonar.db", "pelonar.log"}));
}

// A failure inside the restore's work folder (here a write the system refuses, by the largest file the
// account may write) names the file by the year folder's path and the work folder's name, never by the
// path through the folder's descriptor the program reaches it by; the year is left as it was.
TEST_F(MentesTest, AFailureInsideTheRestoresWorkFolderNamesItsRealPlace) {
    ASSERT_EQ(AdatkonyvtarMentes(k, Archive()).allapot, MuveletAllapot::Kesz);
    const std::string before = Dump(db());
    for (VisszatoltesMod mod : {VisszatoltesMod::Teljes, VisszatoltesMod::Ceg}) {
        const std::string uzenet = testsupport::GyermekbenFut([&]() -> std::string {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit hatar{16 * 1024, 16 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &hatar);
            return MentesVisszatoltes(k, Archive(), mod, "001").hiba;
        });
        EXPECT_EQ(uzenet.find("/proc/self/fd"), std::string::npos) << uzenet;
        const std::string hely = "A fájl nem írható: " + dir.string() + "/" + VisszatoltesMunkaElotag;
        ASSERT_EQ(uzenet.compare(0, hely.size(), hely), 0) << uzenet;
        EXPECT_EQ(uzenet.substr(hely.size() + 6),
                  "/pelonar.db.part~ (a fájl túllépte a megengedett méretet)");
        EXPECT_EQ(Dump(db()), before);
    }
}

// Whatever the archive declares, the restored tables are built from the program's own definitions:
// another column order, constraints or storage of a known table do not come along, its rows do.
TEST_F(MentesTest, RestoredTablesAreBuiltFromTheDefinitions) {
    const std::string schema = Dump(db()).substr(0, Dump(db()).find('['));
    const std::string odd = ChangedCopy(db(), root / "odd.db",
                                        "DROP TABLE KifHely_001;"
                                        "CREATE TABLE KifHely_001 (KH_NEV VARCHAR(50) CHECK (KH_NEV <> "
                                        "'tilos'), KH_KOD VARCHAR(6) PRIMARY KEY) "
                                        "WITHOUT ROWID;"
                                        "INSERT INTO KifHely_001 VALUES ('Másik sorrend', '05');");
    MakeZip(Archive(2), {{"pelonar.db", odd}});
    for (auto mod : {VisszatoltesMod::Ceg, VisszatoltesMod::Teljes}) {
        MuveletEredmeny e = MentesVisszatoltes(k, Archive(2), mod, "001");
        ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
        EXPECT_EQ(Dump(db()).substr(0, Dump(db()).find('[')), schema);
        EXPECT_EQ(Scalar("SELECT KH_KOD || ' ' || KH_NEV FROM KifHely_001"), "05 Másik sorrend");
    }
}

// A payroll table's record as the build before its table of marks kept it: the mark a column of the
// record with its index, and three triggers that set it.
std::string ElozoKivonat(const std::string& t) {
    const std::string k = "\"" + t + "#HATAR";
    std::string sql;
    for (const char* tr : {"BESZURAS", "TORLES", "MODOSITAS_ELOTT", "MODOSITAS"})
        sql += "DROP TRIGGER " + k + "#" + tr + "\";";
    sql += "DROP TABLE " + k + "#ELAVULT\"; ALTER TABLE " + k + "\" ADD COLUMN ELAVULT SMALLINT;";
    sql += "CREATE INDEX " + k + "#ELAVULT\" ON " + k + "\" (\"ELAVULT\") WHERE \"ELAVULT\" IS NOT NULL;";
    for (const auto& [tr, mikor] :
         {std::pair{"BESZURAS", "INSERT"}, {"TORLES", "DELETE"}, {"MODOSITAS", "UPDATE"}})
        sql += std::string("CREATE TRIGGER ") + k + "#" + tr + "\" AFTER " + mikor + " ON \"" + t +
               "\" BEGIN UPDATE " + k + "\" SET \"ELAVULT\" = 1; END;";
    return sql;
}

// The payroll tables' records of payments, which the lists' defaults read, are made again of the
// restored rows, whatever the archive holds: its own record (even a false one), the record of the
// build before its marks, the indexes the defaults were read from before the record (a backup of that
// build), or neither (one before).
TEST_F(MentesTest, ThePayrollRecordIsMadeAgainOfTheRestoredRows) {
    Exec(
        "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, SF_GYUJTO) "
        "VALUES ('10000000001', 3, '2015-04-10', '100', 1, NULL), ('10000000001', 3, '2015-04-10', '750', 2, "
        "'12'), ('10000000002', 4, '2015-05-10', '98A', 1, '5')");
    const auto kivonat = [&] {
        engine::Database d(db().string());
        engine::Statement st(d, "SELECT * FROM \"Szamfejt_001#HATAR\" ORDER BY 1, 2, 3");
        std::string s;
        while (st.Step())
            for (int i = 0; i < st.ColumnCount(); ++i)
                s += (st.ColumnIsNull(i) ? std::string("NULL") : st.Column(i).AsString()) + " ";
        return s;
    };
    {
        engine::Database d(db().string());
        data::KivonatEpites(d, "Szamfejt_001"); // the rows were written past the store
    }
    const std::string igaz = kivonat();
    ASSERT_NE(igaz.find("98A"), std::string::npos);
    // Each archive's company with 108 not wage-type, as builds before the record shipped it.
    const std::string kJc108N = "UPDATE Jogcim_001 SET JC_BERJELL = 'N' WHERE JC_KOD = '108';";
    std::string korabbiIndexek;
    for (const engine::IndexDef& i : data::KorabbiHatarIndexDefek())
        korabbiIndexek += engine::Database::StoredIndexSql("Szamfejt_001", i) + ";";
    const struct {
        const char* what;
        std::string content;
        const char* jc108;
    } archives[] = {
        {"its own record", ChangedCopy(db(), root / "sajat.db", kJc108N), "N"},
        {"a false record",
         ChangedCopy(db(), root / "hamis.db",
                     kJc108N + "UPDATE \"Szamfejt_001#HATAR\" SET SF_JCKOD_IG = 'ZZZ';"),
         "N"},
        {"the record of the build before its marks",
         ChangedCopy(db(), root / "jeloletlen.db",
                     kJc108N + ElozoKivonat("Szamfejt_001") + ElozoKivonat("Szamfejt_002") +
                         ElozoKivonat("Szamfejt")),
         "N"},
        {"the former indexes",
         ChangedCopy(db(), root / "indexes.db",
                     kJc108N + "DROP TABLE \"Szamfejt_001#HATAR\"; DROP TABLE \"Szamfejt#HATAR\";" +
                         korabbiIndexek + "PRAGMA user_version = 0;"),
         "I"},
        {"neither",
         ChangedCopy(db(), root / "regi.db",
                     kJc108N + "DROP TABLE \"Szamfejt_001#HATAR\"; DROP TABLE \"Szamfejt_002#HATAR\";" +
                         "PRAGMA user_version = 1;"),
         "I"},
        // A year that had the 108 step but not yet its record (the step busy at its opening): the
        // clerk's later flag stays.
        {"the 108 step without the record",
         ChangedCopy(db(), root / "lepes2.db",
                     kJc108N + "DROP TABLE \"Szamfejt_001#HATAR\"; DROP TABLE \"Szamfejt_002#HATAR\";" +
                         "PRAGMA user_version = " + std::to_string(kJogcim108Valtozat) + ";"),
         "N"},
    };
    for (const auto& ar : archives) {
        MakeZip(Archive(2), {{"pelonar.db", ar.content}});
        for (auto mod : {VisszatoltesMod::Teljes, VisszatoltesMod::Ceg}) {
            SCOPED_TRACE(std::string(ar.what) + (mod == VisszatoltesMod::Teljes ? ", full" : ", company"));
            Exec("DELETE FROM Szamfejt_001 WHERE SF_JCKOD = '98A'");
            MuveletEredmeny e = MentesVisszatoltes(k, Archive(2), mod, "001");
            ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
            EXPECT_EQ(kivonat(), igaz);
            // An archive without the record and before the 108 step is of an earlier build: its 108
            // is given the shipped flag; a clerk's own flag in a year that had the step stays.
            EXPECT_EQ(Scalar("SELECT JC_BERJELL FROM Jogcim_001 WHERE JC_KOD = '108'"), ar.jc108);
            EXPECT_EQ(
                Scalar("SELECT count(*) FROM sqlite_master WHERE name LIKE 'Szamfejt%#HATAR\\_%' ESCAPE "
                       "'\\'"),
                "0");
        }
    }
}

// Anything the program does not make is refused, with the object named, and changes nothing: a
// trigger planted in an archive would otherwise run on a later post and rewrite another table.
TEST_F(MentesTest, ArchiveWithObjectsTheProgramDoesNotMakeIsRefused) {
    ChangeEverything();
    const std::string changed = Dump(db());
    const std::vector<std::string> names = DataDirNames();
    struct Case {
        const char* sql;
        const char* named;
    } cases[] = {
        {"CREATE TRIGGER Beultetett AFTER INSERT ON KifHely_001 BEGIN UPDATE Cegek SET CG_NEV = 'x'; END;",
         "(ismeretlen trigger: Beultetett)"},
        {"CREATE VIEW Nezet AS SELECT * FROM Cegek;", "(ismeretlen nézet: Nezet)"},
        {"CREATE TABLE Idegen (a);", "(ismeretlen tábla: Idegen)"},
        {"CREATE TABLE Gonosz_001 (a);", "(ismeretlen tábla: Gonosz_001)"}, // ends in a company's code
        {"CREATE TABLE KifHely_009 (KH_KOD, KH_NEV);", "(ismeretlen tábla: KifHely_009)"}, // no such company
        {"CREATE TABLE Nyilat_001 (a);", "(a(z) Nyilat_001 tábla ismeretlen mezője: a)"},  // not its fields
        {"CREATE TABLE Tetel (a PRIMARY KEY) WITHOUT ROWID;", "(ismeretlen tábla: Tetel)"},
        {"CREATE INDEX Sajat ON KifHely_001 (KH_NEV);", "(ismeretlen index: Sajat)"},
        // The name of an index the payroll's definition makes, on a table whose definition does not.
        {"CREATE INDEX \"KifHely_001#HATAR_HONAP\" ON KifHely_001 (KH_NEV);",
         "(ismeretlen index: KifHely_001#HATAR_HONAP)"},
        // The name of the payroll's record of payments, on a table that keeps none.
        {"CREATE TABLE \"KifHely_001#HATAR\" (a);", "(ismeretlen tábla: KifHely_001#HATAR)"},
        {"ALTER TABLE KifHely_001 ADD COLUMN Titok TEXT;",
         "(a(z) KifHely_001 tábla ismeretlen mezője: Titok)"},
        {"CREATE VIRTUAL TABLE Szamfejt_002_x USING rtree(id, a, b);", "(ismeretlen tábla: Szamfejt_002_x)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        MakeZip(Archive(2), {{"pelonar.db", ChangedCopy(db(), root / "idegen.db", c.sql)}});
        for (auto mod : {VisszatoltesMod::Teljes, VisszatoltesMod::Ceg}) {
            MuveletEredmeny e = MentesVisszatoltes(k, Archive(2), mod, "");
            EXPECT_EQ(e.allapot, MuveletAllapot::Hiba);
            EXPECT_EQ(e.hiba.rfind("A mentésben lévő adatbázis sérült: pelonar.db", 0), 0u) << e.hiba;
            EXPECT_NE(e.hiba.find(c.named), std::string::npos) << e.hiba;
            EXPECT_EQ(Dump(db()), changed);
            EXPECT_EQ(DataDirNames(), names);
        }
    }
}

// An archive's own expressions, one that fails whenever it is evaluated over a row: as the
// expression of an index under the name of one the payroll table was once made with, and as a condition of
// a table. The archive's schema is compared with the definitions before anything of it runs: the
// index is refused, named, and the table's condition is never run (the table is built from its
// definition). The check used to evaluate both over every row first: the failure gave a bare
// "damaged", and an expression of megabytes kept it busy for minutes before any answer.
TEST_F(MentesTest, AnArchivesOwnExpressionsAreComparedBeforeTheyRun) {
    const engine::IndexDef& honap = data::KorabbiHatarIndexDefek().front();
    ASSERT_EQ(engine::Database::IndexName("Szamfejt_001", honap), "Szamfejt_001#HATAR_HONAP");
    const std::string changed = Dump(db());
    const std::vector<std::string> names = DataDirNames();

    // Written over the stored texts, as a hand-made archive would hold them.
    MakeZip(Archive(2),
            {{"pelonar.db", ChangedCopy(db(), root / "idegen.db",
                                        engine::Database::StoredIndexSql("Szamfejt_001", honap) + ";" +
                                            "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, "
                                            "SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD) VALUES ('10000000001', "
                                            "3, '2015-03-05', 1, 'nem json');"
                                            "PRAGMA writable_schema = ON;"
                                            "UPDATE sqlite_master SET sql = 'CREATE INDEX "
                                            "\"Szamfejt_001#HATAR_HONAP\" ON \"Szamfejt_001\" "
                                            "(json(SF_JCKOD))' WHERE name = 'Szamfejt_001#HATAR_HONAP';"
                                            "PRAGMA writable_schema = OFF;")}});
    for (auto mod : {VisszatoltesMod::Teljes, VisszatoltesMod::Ceg}) {
        MuveletEredmeny e = MentesVisszatoltes(k, Archive(2), mod, "001");
        EXPECT_EQ(e.allapot, MuveletAllapot::Hiba);
        EXPECT_EQ(e.hiba, "A mentésben lévő adatbázis sérült: pelonar.db (ismeretlen index: "
                          "Szamfejt_001#HATAR_HONAP)");
        EXPECT_EQ(Dump(db()), changed);
        EXPECT_EQ(DataDirNames(), names);
    }

    MakeZip(Archive(3),
            {{"pelonar.db", ChangedCopy(db(), root / "feltetel.db",
                                        "PRAGMA writable_schema = ON;"
                                        "UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - "
                                        "1) || ', CHECK (json(KH_NEV) IS NOT NULL))' WHERE name = "
                                        "'KifHely_001';"
                                        "PRAGMA writable_schema = OFF;")}});
    MuveletEredmeny e = MentesVisszatoltes(k, Archive(3), VisszatoltesMod::Ceg, "001");
    ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    EXPECT_EQ(Scalar("SELECT group_concat(KH_KOD || ' ' || KH_NEV, ', ') FROM KifHely_001"),
              "01 Központ 001, 02 Telep 001");
    EXPECT_EQ(Scalar("SELECT sql FROM sqlite_master WHERE name = 'KifHely_001'").find("json"),
              std::string::npos);
}

TEST_F(MentesTest, HostileOrDamagedArchiveChangesNothing) {
    fs::path good = Backup();
    std::string dbContent = ReadFile(db());
    std::string goodZip = ReadFile(good);
    ChangeEverything();
    std::string changed = Dump(db());
    std::vector<std::string> names = DataDirNames();

    fs::path bad = Archive(2);
    // Judged before a byte is unpacked unless `kicsomagolva`: only a database that is whole as an
    // archive entry is taken out and checked.
    struct Case {
        const char* what;
        std::function<void()> make;
        bool kicsomagolva = false;
    } cases[] = {
        {"parent",
         [&] {
             MakeZip(bad, {{"pelonar.db", dbContent}, {"../x", "betolakodo"}});
         }},
        {"parent first",
         [&] {
             MakeZip(bad, {{"../pelonar.db", dbContent}, {"pelonar.db", dbContent}});
         }},
        {"absolute",
         [&] {
             MakeZip(bad, {{"pelonar.db", dbContent}, {"/tmp/pelonar-x", "x"}});
         }},
        {"backslash",
         [&] {
             MakeZip(bad, {{"pelonar.db", dbContent}, {"..\\x", "x"}});
         }},
        {"folder",
         [&] {
             MakeZip(bad, {{"pelonar.db", dbContent}, {"sub/x", "x"}});
         }},
        {"truncated", [&] { WriteFile(bad, goodZip.substr(0, goodZip.size() / 2)); }},
        {"corrupted",
         [&] {
             std::string z = goodZip;
             for (size_t i = 100; i < 400 && i < z.size(); ++i)
                 z[i] = static_cast<char>(z[i] ^ 0x55);
             WriteFile(bad, z);
         }},
        {"not a zip", [&] { WriteFile(bad, "PK nem archivum"); }},
        {"no database",
         [&] {
             MakeZip(bad, {{"pelonar.log", "x"}});
         }},
        {"not a database",
         [&] {
             MakeZip(bad, {{"pelonar.db", "SQLite format 3 nem"}});
         }},
        {"foreign database",
         [&] {
             fs::path other = root / "idegen.db";
             {
                 engine::Database d(other.string());
                 d.Exec("CREATE TABLE KifHely_001 (a, b);");
             }
             MakeZip(bad, {{"pelonar.db", ReadFile(other)}});
         },
         true},
        {"damaged database",
         [&] {
             std::string d = dbContent;
             for (size_t i = 100; i < d.size(); i += 7)
                 d[i] = static_cast<char>(d[i] ^ 0xa5);
             MakeZip(bad, {{"pelonar.db", d}});
         },
         true},
        {"cut short by a page",
         [&] {
             MakeZip(bad, {{"pelonar.db", dbContent.substr(0, dbContent.size() - 4096)}});
         }},
    };
    for (const auto& c : cases) {
        c.make();
        for (auto mod : {VisszatoltesMod::Teljes, VisszatoltesMod::Ceg}) {
            dialogs->shown.clear();
            MuveletEredmeny e = MentesVisszatoltes(k, bad, mod, "");
            EXPECT_EQ(e.allapot, MuveletAllapot::Hiba) << c.what;
            VisszatoltesEredmenyMutat(e);
            ASSERT_EQ(dialogs->Messages().size(), 1u);
            EXPECT_EQ(e.kicsomagolasKezdodott, c.kicsomagolva) << c.what;
            // A refusal is told as one: its reason, naming the archive or its entry, and that the
            // year is as it was; never an unpacking error where nothing was unpacked.
            EXPECT_EQ(dialogs->Messages()[0], (c.kicsomagolva ? "Hiba történt a kicsomagoláskor!\r" : "") +
                                                  e.hiba + "\r" + VisszatoltesElmarad)
                << c.what;
            EXPECT_EQ(Dump(db()), changed) << c.what;
            EXPECT_EQ(DataDirNames(), names) << c.what;
            EXPECT_FALSE(fs::exists(MentesKonyvtar(dir) / "x")) << c.what;
            EXPECT_FALSE(fs::exists(root / "x")) << c.what;
            EXPECT_FALSE(fs::exists("/tmp/pelonar-x")) << c.what;
        }
    }
}

// An archive naming one file twice is damaged, and says so in the program's words.
TEST_F(MentesTest, DuplicateEntryNamesAreADamagedArchive) {
    const std::string content = ReadFile(db());
    MakeZip(Archive(2), {{"pelonar.db", content}, {"pelonar.dc", content}});
    std::string z = ReadFile(Archive(2));
    for (size_t at = z.find("pelonar.dc"); at != std::string::npos; at = z.find("pelonar.dc", at))
        z[at + 9] = 'b';
    WriteFile(Archive(2), z);
    const std::string before = Dump(db());
    for (auto mod : {VisszatoltesMod::Teljes, VisszatoltesMod::Ceg}) {
        MuveletEredmeny e = MentesVisszatoltes(k, Archive(2), mod, "");
        EXPECT_EQ(e.allapot, MuveletAllapot::Hiba);
        EXPECT_EQ(e.hiba.rfind("A zip archívum sérült, egy fájlnév kétszer szerepel benne: ", 0), 0u)
            << e.hiba;
        EXPECT_EQ(e.hiba.find("exists"), std::string::npos) << e.hiba;
        EXPECT_EQ(Dump(db()), before);
    }
}

// The declared size of the database entry is judged before anything is unpacked: a database is as
// long as its own header says, not a byte more or less.
TEST_F(MentesTest, OversizedDatabaseEntriesAreRefusedBeforeTheyAreWritten) {
    const std::string content = ReadFile(db());
    const std::string before = Dump(db());
    struct Case {
        const char* what;
        std::string entry;
    } cases[] = {
        {"64 MiB of zeros", std::string(64u << 20, '\0')},
        {"a database with padding", content + std::string(1u << 20, '\0')},
        {"a database with one page more", content + std::string(4096, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeZip(Archive(2), {{"pelonar.db", c.entry}});
        int written = 0;
        MentesFolyamat f;
        f.events.filePercentDone = [&](int) { ++written; };
        MuveletEredmeny e = MentesVisszatoltes(k, Archive(2), VisszatoltesMod::Teljes, "", &f);
        EXPECT_EQ(e.allapot, MuveletAllapot::Hiba);
        EXPECT_EQ(e.hiba, "A mentésben lévő adatbázis sérült: QX15_15-03-07_09-05-02.zip");
        EXPECT_EQ(written, 0); // not a byte of it unpacked
        EXPECT_EQ(Dump(db()), before);
    }
}

TEST_F(MentesTest, BackupWhileAnotherConnectionWritesIsConsistent) {
    // Enough rows that the copy takes a while, and an invariant every committed state keeps: the
    // number of payment places of company 001 is kept in the name of company 002's place "00".
    {
        engine::Database d(db().string());
        engine::Database::Transaction tx(d);
        engine::Statement ins(d, "INSERT INTO KifHely_001 (KH_KOD, KH_NEV) VALUES (?, ?)");
        for (int i = 0; i < 2000; ++i) {
            ins.Bind(1, engine::Value("a" + std::to_string(i)));
            ins.Bind(2, engine::Value(std::string(45, 'x')));
            ins.Exec();
        }
        d.Exec("INSERT INTO KifHely_002 (KH_KOD, KH_NEV) VALUES ('00', '2002')");
        tx.Commit();
    }

    std::atomic<bool> stop{false};
    std::atomic<int> commits{0};
    std::thread writer([&] {
        engine::Database d(db().string());
        int n = 0;
        while (!stop) {
            try {
                engine::Database::Transaction tx(d);
                for (int i = 0; i < 10; ++i)
                    d.Exec("INSERT INTO KifHely_001 (KH_KOD, KH_NEV) VALUES (?, 'y')",
                           {engine::Value("b" + std::to_string(n++))});
                d.Exec("UPDATE KifHely_002 SET KH_NEV = CAST(KH_NEV + 10 AS TEXT) WHERE KH_KOD = '00'");
                tx.Commit();
                ++commits;
            } catch (const engine::EngineError&) {
            }
            // A workstation pauses between its saves; a writer that commits in a tight loop can
            // starve the backup's read lock past the busy timeout on a loaded machine.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    std::vector<fs::path> archives;
    for (int i = 0; i < 4; ++i) {
        while (commits < (i + 1) * 3)
            std::this_thread::yield();
        archives.push_back(Archive(i + 2));
        MuveletEredmeny e = AdatkonyvtarMentes(k, archives.back());
        ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    }
    stop = true;
    writer.join();

    for (const auto& a : archives) {
        MuveletEredmeny e = MentesVisszatoltes(k, a, VisszatoltesMod::Teljes, "");
        ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
        EXPECT_EQ(Scalar("PRAGMA integrity_check"), "ok");
        std::string n = Scalar("SELECT KH_NEV FROM KifHely_002 WHERE KH_KOD = '00'");
        EXPECT_EQ(Scalar("SELECT count(*) FROM KifHely_001"), n);
        EXPECT_GE(std::stoi(n), 2002);
    }
}

namespace {

// Another workstation with the year open: a process of its own that holds its presence until it is
// told to leave (or is killed).
struct MasikMunkaallomas {
    pid_t pid = -1;
    int tavozz = -1; // a byte written here and it leaves

    explicit MasikMunkaallomas(const fs::path& ev) {
        int parancs[2], kesz[2];
        if (::pipe(parancs) != 0 || ::pipe(kesz) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::close(parancs[1]);
            ::close(kesz[0]);
            {
                const EvJelenlet jelenlet(common::EvSajatMappa(ev.string()));
                char c = jelenlet.Fajl().empty() ? 'n' : 'j';
                if (::write(kesz[1], &c, 1) == 1)
                    while (::read(parancs[0], &c, 1) < 0 && errno == EINTR) {
                    }
            }
            ::_exit(0);
        }
        ::close(parancs[0]);
        ::close(kesz[1]);
        char c = 'n';
        if (::read(kesz[0], &c, 1) != 1 || c != 'j')
            ADD_FAILURE() << "the other workstation has no presence";
        ::close(kesz[0]);
        tavozz = parancs[1];
    }
    void Kilep() {
        if (tavozz >= 0 && ::write(tavozz, "k", 1) == 1)
            ::waitpid(pid, nullptr, 0);
        Vege();
    }
    void Osszeomlik() {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        Vege();
    }
    void Vege() {
        if (tavozz >= 0)
            ::close(tavozz);
        tavozz = -1;
        pid = -1;
    }
    ~MasikMunkaallomas() {
        if (pid > 0)
            Osszeomlik();
    }
};

// This computer and its user: what the other workstation, run here, is called.
std::string Munkaallomas() {
    char nev[256] = {};
    ::gethostname(nev, sizeof nev - 1);
    const passwd* p = ::getpwuid(::geteuid());
    return std::string(nev) + " (" + (p ? p->pw_name : "") + ")";
}

bool NyitasZarSzabad(const fs::path& ev) {
    const int fd = ::open((ev / ".pelonar" / "evnyitas.zar").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool szabad = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd);
    return szabad;
}

} // namespace

// Either restore, of the whole year or of one company, replaces data under no other workstation:
// while one has the year open it waits, naming it, and changes nothing; it goes on once that one has
// left or was killed, and a crashed one does not hold it up. The clerk may give the wait up, which
// leaves the year as it was; the restoring workstation's own presence never holds it up. While it
// replaces the data, the opening lock is its own, so that no workstation opens a half-replaced year.
TEST_F(MentesTest, EveryRestoreWaitsForTheWorkstationsThatHaveTheYearOpen) {
    const fs::path a = Backup();
    const std::string mentett = Dump(db());
    ChangeEverything();
    const std::string valtozott = Dump(db());
    const fs::path valtozottFajl = root / "valtozott.db";
    fs::copy_file(db(), valtozottFajl);
    const EvJelenlet sajat(common::EvSajatMappa(dir.string()));
    k.sajatJelenlet = sajat.Fajl();

    enum class Masik { Nincs, Kilep, Megolik, Osszeomlott, Marad };
    struct Eset {
        const char* nev;
        Masik masik;
        MuveletAllapot allapot;
        bool var; // the clerk was shown a wait naming the other workstation
    };
    const Eset esetek[] = {
        {"nobody else has the year open", Masik::Nincs, MuveletAllapot::Kesz, false},
        {"the other one leaves during the wait", Masik::Kilep, MuveletAllapot::Kesz, true},
        {"the other one is killed during the wait", Masik::Megolik, MuveletAllapot::Kesz, true},
        {"the other one crashed before", Masik::Osszeomlott, MuveletAllapot::Kesz, false},
        {"the clerk gives the wait up", Masik::Marad, MuveletAllapot::Megszakitva, true},
    };
    for (const VisszatoltesMod mod : {VisszatoltesMod::Teljes, VisszatoltesMod::Ceg})
        for (const Eset& e : esetek) {
            SCOPED_TRACE(std::string(mod == VisszatoltesMod::Teljes ? "full, " : "company 001, ") + e.nev);
            fs::copy_file(valtozottFajl, db(), fs::copy_options::overwrite_existing);
            ASSERT_EQ(Dump(db()), valtozott);
            std::optional<MasikMunkaallomas> masik;
            if (e.masik != Masik::Nincs)
                masik.emplace(dir);
            if (e.masik == Masik::Osszeomlott)
                masik->Osszeomlik();

            dialogs->shown.clear();
            int nezesek = 0;
            dialogs->varakozasAlatt = [&] {
                ++nezesek;
                EXPECT_EQ(Dump(db()), valtozott) << "nothing is replaced while the other one is there";
                if (nezesek == 3 && e.masik == Masik::Kilep)
                    masik->Kilep();
                if (nezesek == 3 && e.masik == Masik::Megolik)
                    masik->Osszeomlik();
                return e.masik != Masik::Marad || nezesek < 3;
            };
            std::vector<bool> zarSzabad;
            MentesFolyamat f;
            f.events.filePercentDone = [&](int) { zarSzabad.push_back(NyitasZarSzabad(dir)); };

            const MuveletEredmeny r = MentesVisszatoltes(k, a, mod, "001", &f);
            EXPECT_EQ(r.allapot, e.allapot) << r.hiba;
            if (e.allapot != MuveletAllapot::Kesz) {
                EXPECT_EQ(Dump(db()), valtozott);
            } else if (mod == VisszatoltesMod::Teljes) {
                EXPECT_EQ(Dump(db()), mentett);
            } else {
                // Company 001 as it was saved; the company added since and the other company stay.
                EXPECT_EQ(Scalar("SELECT group_concat(KH_KOD || KH_NEV, '|') FROM KifHely_001"),
                          "01Központ 001|02Telep 001");
                EXPECT_EQ(Scalar("SELECT count(*) FROM Cegek"), "3");
                EXPECT_EQ(Scalar("SELECT count(*) FROM KifHely_002"), "3");
            }
            std::vector<std::string> varakozasok;
            for (const auto& s : dialogs->shown)
                if (s.kind == "wait")
                    varakozasok.push_back(s.text);
            if (e.var) {
                ASSERT_EQ(varakozasok.size(), 1u);
                EXPECT_EQ(varakozasok[0],
                          std::string(EvetMasokHasznaljak) + Munkaallomas() + EvetMasokHasznaljakVege);
            } else {
                EXPECT_TRUE(varakozasok.empty());
            }
            if (e.allapot == MuveletAllapot::Kesz) {
                ASSERT_FALSE(zarSzabad.empty());
                EXPECT_FALSE(zarSzabad.back())
                    << "the year's opening lock is held while the data are replaced";
            }
            EXPECT_TRUE(NyitasZarSzabad(dir)) << "and let go after";
            masik.reset();
            EXPECT_TRUE(testsupport::EvetHasznalok(dir.string(), sajat.Fajl()).empty());
        }
    // What crashed workstations left is gone; the own presence stays.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / ".pelonar" / "jelenlet"), fs::directory_iterator()),
              1);
}

// A restore that cannot tell who has the year open (a presence folder that is no folder, an opening
// lock it cannot open, a presence it cannot make) is refused, saying why and naming what, before it
// unpacks anything, and the year stays as it was. (Rights another account lacks: the test below.)
TEST_F(MentesTest, ARestoreThatCannotTellWhoHasTheYearOpenIsRefused) {
    const fs::path a = Backup();
    ChangeEverything();
    const std::string valtozott = Dump(db());
    const fs::path sajatKonyvtar = dir / ".pelonar";
    const struct {
        const char* nev;
        std::function<void()> elront;
        fs::path nevezett;
        const char* ok;
    } esetek[] = {
        {"the presence folder is a file",
         [&] {
             fs::create_directories(sajatKonyvtar);
             WriteFile(sajatKonyvtar / "jelenlet", "x");
         },
         sajatKonyvtar / "jelenlet", "nem mappa"},
        {"the opening lock is a link",
         [&] {
             fs::create_directories(sajatKonyvtar);
             fs::create_symlink(root / "mashol", sajatKonyvtar / "evnyitas.zar");
         },
         sajatKonyvtar / "evnyitas.zar", "szimbolikus hivatkozás"},
        {"the program's folder is a file", [&] { WriteFile(sajatKonyvtar, "x"); }, sajatKonyvtar,
         "nem mappa"},
    };
    for (const auto& e : esetek)
        for (const VisszatoltesMod mod : {VisszatoltesMod::Teljes, VisszatoltesMod::Ceg}) {
            SCOPED_TRACE(std::string(e.nev) + (mod == VisszatoltesMod::Teljes ? ", full" : ", company"));
            fs::remove_all(sajatKonyvtar);
            e.elront();
            k.sajatJelenlet.clear();
            const MuveletEredmeny r = MentesVisszatoltes(k, a, mod, "001");
            EXPECT_EQ(r.allapot, MuveletAllapot::Hiba);
            EXPECT_EQ(r.hiba.rfind("Nem állapítható meg, mely munkaállomásokon van megnyitva az év: ", 0), 0u)
                << r.hiba;
            EXPECT_NE(r.hiba.find(e.nevezett.string()), std::string::npos) << r.hiba;
            EXPECT_NE(r.hiba.find(e.ok), std::string::npos) << r.hiba;
            EXPECT_EQ(VisszatoltesUzenet(r), r.hiba + "\r" + VisszatoltesElmarad);
            EXPECT_EQ(Dump(db()), valtozott);
            EXPECT_EQ(DataDirNames(), (std::vector<std::string>{"Ment", "pelonar.db", "pelonar.log"}));
        }
    fs::remove_all(sajatKonyvtar);
}

// A restored year carries the version of its backup, so that the next opening runs the steps its year
// had not had, and only those; the backup of a year a later build used is refused as its opening would
// be, before any wait and before anything is unpacked or replaced, by either restore.
TEST_F(MentesTest, ARestoredYearCarriesItsBackupsVersion) {
    ASSERT_EQ(Scalar("PRAGMA user_version"), std::to_string(kEvValtozat));
    const std::string valtozatSql = "PRAGMA user_version = ";
    const auto mentes = [&](int v, int n) {
        MakeZip(Archive(n), {{"pelonar.db", ChangedCopy(db(), root / ("v" + std::to_string(v) + ".db"),
                                                        valtozatSql + std::to_string(v))}});
        return Archive(n);
    };
    const fs::path korabbi = mentes(0, 2), mostani = mentes(kEvValtozat, 3),
                   kesobbi = mentes(kEvValtozat + 1, 4), sokkalKesobbi = mentes(99, 5);
    ChangeEverything();
    const std::string valtozott = Dump(db());

    const fs::path negativ = mentes(-1, 7);
    for (const fs::path& ar : {kesobbi, sokkalKesobbi, negativ})
        for (const VisszatoltesMod mod : {VisszatoltesMod::Teljes, VisszatoltesMod::Ceg}) {
            SCOPED_TRACE(ar.filename().string() + (mod == VisszatoltesMod::Teljes ? ", full" : ", company"));
            MasikMunkaallomas masik(dir); // no wait for it: the refusal comes first
            dialogs->shown.clear();
            const MuveletEredmeny r = MentesVisszatoltes(k, ar, mod, "001");
            EXPECT_EQ(r.allapot, MuveletAllapot::Hiba);
            // No build writes a version below 0: such a header is damage.
            EXPECT_EQ(r.hiba, ar == negativ ? "A mentésben lévő adatbázis sérült: " + ar.filename().string()
                                            : "Az év adatbázisát a program egy újabb változata használta: " +
                                                  ar.filename().string() +
                                                  "\rEzzel a változattal nem nyitható meg. Frissítse a "
                                                  "programot a legújabb változatra!");
            EXPECT_FALSE(r.kicsomagolasKezdodott);
            EXPECT_TRUE(dialogs->shown.empty());
            // Told as the refusal it is: nothing was unpacked, nothing changed.
            EXPECT_EQ(VisszatoltesUzenet(r), r.hiba + "\r" + VisszatoltesElmarad);
            EXPECT_EQ(Dump(db()), valtozott);
            EXPECT_EQ(DataDirNames(), (std::vector<std::string>{"Ment", "pelonar.db", "pelonar.log"}));
            masik.Kilep();
        }

    // A company restore leaves the year's version as it is: its tables are made as this build makes
    // them.
    ASSERT_EQ(MentesVisszatoltes(k, korabbi, VisszatoltesMod::Ceg, "001").allapot, MuveletAllapot::Kesz);
    EXPECT_EQ(Scalar("PRAGMA user_version"), std::to_string(kEvValtozat));

    const auto nyitas = [&] {
        dialogs->varakozasok.clear();
        testsupport::EvetNyit(dir.string());
        return dialogs->varakozasok;
    };
    const std::vector<std::string> felkeszites{
        "Az év adatbázisát a program most készíti fel a mostani változatára. Ez csak az első megnyitáskor "
        "történik, nagy adatállománynál több percig is tarthat."};
    ASSERT_EQ(MentesVisszatoltes(k, korabbi, VisszatoltesMod::Teljes, "").allapot, MuveletAllapot::Kesz);
    EXPECT_EQ(Scalar("PRAGMA user_version"), "0");
    EXPECT_EQ(nyitas(), felkeszites) << "the steps the backup's year had not had";
    EXPECT_EQ(Scalar("PRAGMA user_version"), std::to_string(kEvValtozat));
    EXPECT_TRUE(nyitas().empty()) << "each once";

    ASSERT_EQ(MentesVisszatoltes(k, mostani, VisszatoltesMod::Teljes, "").allapot, MuveletAllapot::Kesz);
    EXPECT_EQ(Scalar("PRAGMA user_version"), std::to_string(kEvValtozat));
    EXPECT_TRUE(nyitas().empty()) << "a year of this version is not made ready again";

    // The program's own backup carries the year's version as well.
    Exec("PRAGMA user_version = " + std::to_string(kJogcim108Valtozat));
    const fs::path sajatMentes = Backup(6);
    Exec("PRAGMA user_version = " + std::to_string(kEvValtozat));
    ASSERT_EQ(MentesVisszatoltes(k, sajatMentes, VisszatoltesMod::Teljes, "").allapot, MuveletAllapot::Kesz);
    EXPECT_EQ(Scalar("PRAGMA user_version"), std::to_string(kJogcim108Valtozat));
}

namespace {

// A process of another account, as an office's second clerk on a shared year folder: it takes the
// user and the group (as root can), runs `munka` and sends its text back, then stays until told to
// leave, holding what `munka` left open.
struct MasikFiok {
    pid_t pid = -1;
    int tavozz = -1, valasz = -1;

    MasikFiok(uid_t uid, gid_t gid, const char* nev, const std::function<std::string()>& munka) {
        int parancs[2], ki[2];
        if (::pipe(parancs) != 0 || ::pipe(ki) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::close(parancs[1]);
            ::close(ki[0]);
            const gid_t csoport = gid;
            std::string s = "a fiók nem vehető fel";
            if (::setgroups(1, &csoport) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0) {
                ::setenv("USER", nev, 1);
                s = munka();
            }
            s += '\0';
            if (::write(ki[1], s.data(), s.size()) == static_cast<ssize_t>(s.size())) {
                char c;
                while (::read(parancs[0], &c, 1) < 0 && errno == EINTR) {
                }
            }
            ::_exit(0);
        }
        ::close(parancs[0]);
        ::close(ki[1]);
        tavozz = parancs[1];
        valasz = ki[0];
    }
    std::string Eredmeny() {
        std::string s;
        char c;
        while (::read(valasz, &c, 1) == 1 && c != '\0')
            s += c;
        return s;
    }
    void Kilep() {
        if (tavozz >= 0 && ::write(tavozz, "k", 1) == 1)
            ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~MasikFiok() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        for (int fd : {tavozz, valasz})
            if (fd >= 0)
                ::close(fd);
    }
};

} // namespace

// Two clerks of different accounts on one group-shared year folder (setgid, the database widened to
// the group, each clerk's umask narrower): whichever opens the year first, the other one's restore
// sees it, waits naming it and gives up on "Mégse" with nothing changed, and goes on once it left.
// The folders and files the first opener made are as open as the year's folder. A presence folder
// that an earlier build made for its own account alone refuses the other's restore, naming it; the
// owner's next opening widens it.
TEST_F(MentesTest, ARestoreSeesTheWorkstationsOfEveryAccountOnASharedYear) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "two accounts need a test run as root (it switches to two unprivileged users)";
    const gid_t csoport = 61500;
    const uid_t elso = 61501, masodik = 61502;
    const fs::path a = Backup();
    const std::string mentett = Dump(db());
    ChangeEverything();
    const fs::path valtozottFajl = root / "valtozott.db";
    fs::copy_file(db(), valtozottFajl);
    const std::string valtozott = Dump(db());
    ASSERT_EQ(::chmod(a.c_str(), 0644), 0);
    const auto kozos = [&] {
        fs::remove_all(dir / ".pelonar");
        fs::copy_file(valtozottFajl, db(), fs::copy_options::overwrite_existing);
        for (const fs::path& p : {dir, db()})
            ASSERT_EQ(::chown(p.c_str(), 0, csoport), 0);
        ASSERT_EQ(::chmod(dir.c_str(), 02770), 0);
        ASSERT_EQ(::chmod(db().c_str(), 0660), 0);
    };
    // Each clerk's own files would be closed to the group but for the program's widening.
    const mode_t regiUmask = ::umask(027);
    const common::ScopeGuard umaskVissza([&] { ::umask(regiUmask); });

    const auto megnyitja = [&] {
        new EvJelenlet(common::EvSajatMappa(dir.string()));
        return testsupport::EvetNyit(dir.string()).release() ? std::string("nyitva") : std::string();
    };
    const auto visszatolti = [&] {
        dialogs->shown.clear();
        dialogs->varakozasAlatt = [] { return false; }; // "Mégse" at the first look
        const MuveletEredmeny r = MentesVisszatoltes(k, a, VisszatoltesMod::Teljes, "");
        std::string var;
        for (const auto& s : dialogs->shown)
            if (s.kind == "wait")
                var = s.text;
        return std::to_string(static_cast<int>(r.allapot)) + "|" + r.hiba + "|" + var;
    };
    const auto eredmeny = [](MuveletAllapot allapot, const std::string& hiba, const std::string& var) {
        return std::to_string(static_cast<int>(allapot)) + "|" + hiba + "|" + var;
    };
    char gep[256] = {};
    ::gethostname(gep, sizeof gep - 1);

    const struct {
        uid_t nyito, visszatolto;
        const char* nyitoNev;
    } sorrendek[] = {{elso, masodik, "ugyintezo1"}, {masodik, elso, "ugyintezo2"}};
    for (const auto& s : sorrendek) {
        SCOPED_TRACE(std::string("the year opened first by ") + s.nyitoNev);
        kozos();
        std::optional<MasikFiok> nyito;
        nyito.emplace(s.nyito, csoport, s.nyitoNev, megnyitja);
        ASSERT_EQ(nyito->Eredmeny(), "nyitva");
        struct stat st {};
        for (const fs::path& p : {dir / ".pelonar", dir / ".pelonar" / "jelenlet"}) {
            ASSERT_EQ(::stat(p.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 02770u) << p;
            EXPECT_EQ(st.st_gid, csoport) << p;
        }
        ASSERT_EQ(::stat((dir / ".pelonar" / "evnyitas.zar").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0660u);
        EXPECT_EQ(st.st_uid, s.nyito);

        {
            MasikFiok visszatolto(s.visszatolto, csoport, "masik", visszatolti);
            EXPECT_EQ(visszatolto.Eredmeny(), eredmeny(MuveletAllapot::Megszakitva, "",
                                                       std::string(EvetMasokHasznaljak) + gep + " (" +
                                                           s.nyitoNev + ")" + EvetMasokHasznaljakVege));
            visszatolto.Kilep();
        }
        EXPECT_EQ(Dump(db()), valtozott);

        // A presence folder an earlier build made for its opener alone.
        ASSERT_EQ(::chmod((dir / ".pelonar" / "jelenlet").c_str(), 0700), 0);
        {
            MasikFiok visszatolto(s.visszatolto, csoport, "masik", visszatolti);
            EXPECT_EQ(visszatolto.Eredmeny(),
                      eredmeny(MuveletAllapot::Hiba,
                               "Nem állapítható meg, mely munkaállomásokon van megnyitva az év: " +
                                   (dir / ".pelonar" / "jelenlet").string() + " (nincs hozzá jogosultság)",
                               ""));
            visszatolto.Kilep();
        }
        EXPECT_EQ(Dump(db()), valtozott);
        nyito->Kilep();
        nyito.reset();

        // Its owner's next opening widens it; with nobody else there the restore goes on.
        nyito.emplace(s.nyito, csoport, s.nyitoNev, megnyitja);
        ASSERT_EQ(nyito->Eredmeny(), "nyitva");
        nyito->Kilep();
        {
            MasikFiok visszatolto(s.visszatolto, csoport, "masik", visszatolti);
            EXPECT_EQ(visszatolto.Eredmeny().substr(0, 2),
                      std::to_string(static_cast<int>(MuveletAllapot::Kesz)) + "|");
            visszatolto.Kilep();
        }
        EXPECT_EQ(Dump(db()), mentett);
    }
}

// An office's year folder shared by a group (setgid 2770) between clerks whose umask leaves the group
// nothing of their own files (027), with nothing set up but the folder: the year the first clerk's
// program made and the backup it kept in the year's backup folder are open to the second, who opens
// the year, stores in it and restores the backup; the first works on the restored year, also after a
// restore that put its database in place by a rename. A database an earlier build made private to its
// owner refuses the second in words until its owner's next opening.
TEST_F(MentesTest, ASecondAccountOpensStoresAndRestoresASharedYearWithNothingDoneByHand) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "two accounts need a test run as root (it switches to two unprivileged users)";
    const gid_t csoport = 61510;
    const uid_t elso = 61511, masodik = 61512;
    fs::remove_all(dir);
    ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    ASSERT_EQ(::chown(dir.c_str(), 0, csoport), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 02770), 0);
    const mode_t regiUmask = ::umask(027);
    const common::ScopeGuard umaskVissza([&] { ::umask(regiUmask); });

    const auto fiok = [&](uid_t uid, const std::function<std::string()>& munka) {
        MasikFiok f(uid, csoport, uid == elso ? "ugyintezo1" : "ugyintezo2", munka);
        const std::string s = f.Eredmeny();
        f.Kilep();
        return s;
    };
    // The program's start on the year (the year made when missing), a place of payment stored, the
    // program left: "tárolva", or what went wrong.
    const auto dolgozik = [&](const std::string& kod) {
        return [this, kod]() -> std::string {
            try {
                EnsureYearDatabase(dir.string());
                const EvJelenlet jelenlet(common::EvSajatMappa(dir.string()));
                const std::unique_ptr<engine::Database> d = testsupport::EvetNyit(dir.string());
                d->Exec("INSERT INTO KifHely (KH_KOD, KH_NEV) VALUES (?, 'Telep')", {engine::Value(kod)});
                return "tárolva";
            } catch (const std::exception& e) {
                return e.what();
            }
        };
    };
    const auto eredmeny = [](const MuveletEredmeny& r) {
        return std::to_string(static_cast<int>(r.allapot)) + r.hiba;
    };
    const auto visszatolt = [&] {
        return eredmeny(MentesVisszatoltes(k, Archive(), VisszatoltesMod::Teljes, ""));
    };
    const std::string kesz = std::to_string(static_cast<int>(MuveletAllapot::Kesz));
    const auto allapot = [](const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return std::to_string(st.st_mode & 07777) + " " + std::to_string(st.st_gid);
    };
    const auto nyitott = [&](mode_t mod) { return std::to_string(mod) + " " + std::to_string(csoport); };

    ASSERT_EQ(fiok(elso, dolgozik("11")), "tárolva");
    ASSERT_EQ(fiok(elso,
                   [&] {
                       return eredmeny(
                           AdatkonyvtarMentes(k, MentesKonyvtarKeszit(dir) / Archive().filename()));
                   }),
              kesz);
    EXPECT_EQ(allapot(db()), nyitott(0660));
    EXPECT_EQ(allapot(MentesKonyvtar(dir)), nyitott(02770));
    EXPECT_EQ(allapot(Archive()), nyitott(0660));
    const std::string mentett = Dump(db());

    EXPECT_EQ(fiok(masodik, dolgozik("12")), "tárolva");
    EXPECT_EQ(Scalar("SELECT group_concat(KH_KOD) FROM KifHely WHERE KH_KOD IN ('11', '12')"), "11,12");
    EXPECT_EQ(fiok(masodik, visszatolt), kesz);
    EXPECT_EQ(Dump(db()), mentett);
    EXPECT_EQ(fiok(elso, dolgozik("13")), "tárolva");

    // A live database no store can read is replaced by the restored one's rename.
    WriteFile(db(), std::string(4096, 'x'));
    EXPECT_EQ(fiok(masodik, visszatolt), kesz);
    EXPECT_EQ(Dump(db()), mentett);
    EXPECT_EQ(allapot(db()), nyitott(0660));
    EXPECT_EQ(fiok(elso, dolgozik("13")), "tárolva");

    // An earlier build's database, its owner's alone.
    ASSERT_EQ(::chown(db().c_str(), elso, csoport), 0);
    ASSERT_EQ(::chmod(db().c_str(), 0600), 0);
    EXPECT_EQ(fiok(masodik, dolgozik("14")), "Az adatbázis nem nyitható meg: " + db().string() +
                                                 " (nincs jogosultság a mappa vagy a fájl írásához)");
    EXPECT_EQ(fiok(elso, dolgozik("14")), "tárolva");
    EXPECT_EQ(allapot(db()), nyitott(0660));
    EXPECT_EQ(fiok(masodik, dolgozik("15")), "tárolva");
}

// A clerk who is no member of the year folder's group, in a folder of root's that every account may
// write in (0777, 1777), with a primary group every account of the machine may share (`users`): the
// year the clerk's program makes there, a write's journal, the backup kept in the year's backup
// folder and the database a full restore puts in place are the clerk's alone (0600), the folders
// the program makes there (its own, the backup folder) too, whatever the umask.
TEST_F(MentesTest, AClerkOutsideTheFoldersGroupKeepsEveryPayrollFileToHimself) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs a test run as root (it switches to an unprivileged user)";
    const gid_t iroda = 61520, users = 61521;
    const uid_t ugyintezo = 61522;
    ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
    const auto mod = [](const fs::path& p) {
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0)
            return std::string("nincs");
        return std::to_string(st.st_mode & 07777) + " " + std::to_string(st.st_gid);
    };
    const struct {
        mode_t ev;
        const char* konyvtar;
    } esetek[] = {{0777, "448"}, {01777, "960"}};
    for (const mode_t umask : {022, 077})
        for (const auto& e : esetek) {
            SCOPED_TRACE("year folder " + std::to_string(e.ev) + ", umask " + std::to_string(umask));
            fs::remove_all(dir);
            ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
            ASSERT_EQ(::chown(dir.c_str(), 0, iroda), 0);
            ASSERT_EQ(::chmod(dir.c_str(), e.ev), 0);
            const mode_t regiUmask = ::umask(umask);
            MasikFiok f(ugyintezo, users, "ugyintezo", [&]() -> std::string {
                try {
                    EnsureYearDatabase(dir.string());
                    std::string s = mod(db()) + "|";
                    {
                        const EvJelenlet jelenlet(common::EvSajatMappa(dir.string()));
                        const std::unique_ptr<engine::Database> d = testsupport::EvetNyit(dir.string());
                        d->Exec("BEGIN IMMEDIATE");
                        d->Exec("INSERT INTO KifHely (KH_KOD, KH_NEV) VALUES ('11', 'Telep')");
                        s += mod(db().string() + "-journal") + "|";
                        d->Exec("COMMIT");
                        s += mod(dir / ".pelonar") + "|";
                    }
                    const MuveletEredmeny m =
                        AdatkonyvtarMentes(k, MentesKonyvtarKeszit(dir) / Archive().filename());
                    s += mod(MentesKonyvtar(dir)) + "|" + mod(Archive()) + "|";
                    WriteFile(db(),
                              std::string(4096, 'x')); // a restore in place of a database no one can read
                    const MuveletEredmeny v = MentesVisszatoltes(k, Archive(), VisszatoltesMod::Teljes, "");
                    return s + mod(db()) + "|" + m.hiba + v.hiba;
                } catch (const std::exception& x) {
                    return x.what();
                }
            });
            const std::string s = f.Eredmeny();
            f.Kilep();
            ::umask(regiUmask);
            const std::string fajl = "384 " + std::to_string(users);
            const std::string konyvtar = std::string(e.konyvtar) + " " + std::to_string(users);
            EXPECT_EQ(s, fajl + "|" + fajl + "|" + konyvtar + "|" + konyvtar + "|" + fajl + "|" + fajl + "|");
        }
}
