// A restore or backup killed at any moment, a restore while another workstation works in the same
// database, and what killed runs leave behind: the data directory always holds the old or the new
// year, the next start finishes or undoes what was interrupted, and no work file stays.
#include "MentesFixture.h"

#include "data/PrivateFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace data;
using namespace mentestest;

namespace {

mode_t Mode(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// One progress event of a run: 'f' for the current file, 't' for the whole, and its percentage.
struct Event {
    char kind;
    int percent;
};

// Runs `work` in a child process. With killAt > 0 the child kills itself (SIGKILL, as a power cut
// or the task manager would) at its killAt-th progress event. Returns the events the child reported
// and whether it was killed; a child that ran to its end must have succeeded.
struct ChildRun {
    std::vector<Event> events;
    bool killed = false;
};

ChildRun RunInChild(int killAt, const std::function<MuveletEredmeny(MentesFolyamat&)>& work) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        MentesFolyamat f;
        int count = 0;
        auto tick = [&](char kind, int p) {
            char rec[2] = {kind, static_cast<char>(p)};
            (void)!::write(fds[1], rec, 2);
            if (++count == killAt)
                ::kill(::getpid(), SIGKILL);
        };
        f.events.filePercentDone = [&](int p) { tick('f', p); };
        f.events.totalPercentDone = [&](int p) { tick('t', p); };
        MuveletEredmeny e = work(f);
        ::_exit(e.allapot == MuveletAllapot::Kesz ? 0 : 1);
    }
    ::close(fds[1]);
    ChildRun r;
    char rec[2];
    while (::read(fds[0], rec, 2) == 2)
        r.events.push_back({rec[0], rec[1]});
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(r.killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "the child run failed";
    return r;
}

// The kill points worth trying: the first event, one in the middle of unpacking, and every event
// from the end of unpacking on (building, taking the lock, each step of the copy, the commit, the
// cleaning up). Unpacking into the private folder changes nothing else, so its many events look
// alike.
std::vector<int> KillPoints(const std::vector<Event>& events) {
    size_t unpacked = 0;
    while (unpacked < events.size() && !(events[unpacked].kind == 't' && events[unpacked].percent == 100))
        ++unpacked;
    std::set<int> points = {1, static_cast<int>(unpacked / 2) + 1};
    for (size_t i = unpacked; i < events.size(); ++i)
        points.insert(static_cast<int>(i) + 1);
    return {points.begin(), points.end()};
}

std::vector<fs::path> WorkFolders(const fs::path& dir) {
    std::vector<fs::path> v;
    // The program's own folder (the presences, the opening lock) is not one.
    for (const auto& de : fs::directory_iterator(dir))
        if (de.is_directory() && de.path().filename().string()[0] == '.' &&
            de.path().filename() != ".pelonar")
            v.push_back(de.path());
    return v;
}

class MentesCrashTest : public MentesTest {
  protected:
    // A year large enough that the copy into the live database takes several steps and SQLite
    // writes pages into the file (under its journal) before the end.
    void Large(const std::string& kod, int rows) {
        Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
             std::to_string(rows) + ") INSERT INTO KifHely_" + kod +
             " (KH_KOD, KH_NEV) SELECT printf('%06d', i), printf('hely %045d', i) "
             "FROM n");
    }

    // What a start does before it works on the year: settle interrupted operations, open the
    // database, check it. Returns the dump of the year it finds.
    std::string Start() {
        EXPECT_FALSE(EnsureYearDatabase(dir.string())) << "a start laid down an empty year";
        engine::Database d(db().string());
        EXPECT_NO_THROW(CheckYearDatabase(d));
        return Dump(db());
    }
};

// Killed at every step of a full restore: the next start finds the old or the new year, whole, and
// nothing of the run is left.
TEST_F(MentesCrashTest, AFullRestoreKilledAtAnyStepLeavesTheOldOrTheNewYear) {
    Large("001", 120000);
    const fs::path a = Backup();
    const std::string newYear = Dump(db());
    ChangeEverything();
    Large("002", 20000);
    const std::string oldYear = Dump(db());
    const fs::path pristine = root / "regi.db";
    fs::copy_file(db(), pristine);
    auto restore = [&](MentesFolyamat& f) {
        return MentesVisszatoltes(k, a, VisszatoltesMod::Teljes, "", &f);
    };

    const ChildRun dry = RunInChild(0, restore);
    ASSERT_FALSE(dry.killed);
    EXPECT_EQ(Start(), newYear);

    int sawOld = 0, sawNew = 0, sawHotJournal = 0;
    for (int point : KillPoints(dry.events)) {
        SCOPED_TRACE("killed at event " + std::to_string(point) + " of " + std::to_string(dry.events.size()));
        fs::copy_file(pristine, db(), fs::copy_options::overwrite_existing);
        const ChildRun run = RunInChild(point, restore);
        ASSERT_TRUE(run.killed);
        // What the kill left is private to the user.
        for (const auto& w : WorkFolders(dir)) {
            EXPECT_EQ(Mode(w), 0700u) << w;
            for (const auto& de : fs::directory_iterator(w))
                EXPECT_EQ(Mode(de.path()) & 077, 0u) << de.path();
        }
        // A journal with its header complete is hot: SQLite had begun writing the new year into
        // the live file, and the start must play the old pages back.
        if (ReadFile(db().string() + "-journal").rfind("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 0) == 0)
            ++sawHotJournal;

        const std::string found = Start();
        EXPECT_TRUE(found == oldYear || found == newYear);
        sawOld += found == oldYear;
        sawNew += found == newYear;
        // A journal whose header SQLite never completed is not played back and may stay until the
        // next write, which removes it; nothing else of the run may stay.
        const fs::path journal = db().string() + "-journal";
        if (fs::exists(journal)) {
            EXPECT_EQ(ReadFile(journal).substr(0, 1), std::string(1, '\0'));
            Exec("INSERT INTO KifHely (KH_KOD, KH_NEV) VALUES ('zz', 'z'); DELETE FROM KifHely WHERE KH_KOD "
                 "= 'zz'");
        }
        EXPECT_EQ(DataDirNames(), (std::vector<std::string>{"Ment", "pelonar.db", "pelonar.log"}));
    }
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
    EXPECT_GT(sawHotJournal, 0) << "no kill fell where SQLite had written into the live file";
}

// A live file that is no database at all (the start put the program in reduced mode for it) is
// replaced in one rename; killed at any step, the next start finds the old file or the new year.
TEST_F(MentesCrashTest, ARestoreOverAnUnreadableFileKilledAtAnyStep) {
    const fs::path a = Backup();
    const std::string newYear = Dump(db());
    const std::string garbage(64 * 1024, 'x');
    auto restore = [&](MentesFolyamat& f) {
        return MentesVisszatoltes(k, a, VisszatoltesMod::Teljes, "", &f);
    };

    WriteFile(db(), garbage);
    WriteFile(db().string() + "-journal", std::string(4096, 'j')); // whatever the crash left beside it
    const ChildRun dry = RunInChild(0, restore);
    ASSERT_FALSE(dry.killed);
    EXPECT_EQ(Start(), newYear);

    for (int point : KillPoints(dry.events)) {
        SCOPED_TRACE("killed at event " + std::to_string(point));
        WriteFile(db(), garbage);
        ASSERT_TRUE(RunInChild(point, restore).killed);
        FelbeszakadtMuveletekRendezese(dir, k.adatbazisNev);
        if (ReadFile(db()) != garbage) {
            EXPECT_EQ(Start(), newYear);
        }
        EXPECT_TRUE(WorkFolders(dir).empty());
    }
}

// An earlier build moved the live database aside before it moved the new one in; killed in
// between, it left no database, and the next start created an empty year over the hidden data.
TEST_F(MentesCrashTest, AStartUndoesAnInterruptedRestoreOfAnEarlierBuild) {
    const std::string year = Dump(db());
    const fs::path folder = dir / ".visszatoltes-AbC123";
    fs::create_directories(folder);
    fs::rename(db(), folder / "elozo");
    fs::copy_file(folder / "elozo", folder / "pelonar.db"); // the new one, unpacked and checked
    EXPECT_EQ(Start(), year);
    EXPECT_EQ(DataDirNames(), (std::vector<std::string>{"Ment", "pelonar.db", "pelonar.log"}));
}

// A killed backup leaves its work folder beside the target (never a partial archive under a
// backup's name, never a copy of the year in the shared temporary folder); the next start or
// backup removes it, but leaves alone the folder of a run that is still going.
TEST_F(MentesCrashTest, WhatKilledRunsLeftIsRemovedUnlessStillInUse) {
    Large("001", 20000);
    const fs::path ment = MentesKonyvtar(dir);
    auto backup = [&](MentesFolyamat& f) { return AdatkonyvtarMentes(k, Archive(), &f); };
    ASSERT_TRUE(RunInChild(1, backup).killed);
    EXPECT_FALSE(fs::exists(Archive()));
    ASSERT_EQ(WorkFolders(ment).size(), 1u);
    EXPECT_EQ(Mode(WorkFolders(ment)[0]), 0700u);

    {
        WorkFolder running(dir, VisszatoltesMunkaElotag);     // another process's restore, still going
        fs::create_directories(dir / ".visszatoltes-regi12"); // an earlier build's, never locked
        WriteFile(dir / ".visszatoltes-regi12" / "pelonar.db", "x");
        fs::create_directories(dir / ".visszatoltes-sajat mappa"); // the user's own, whatever its name
        Start();
        EXPECT_TRUE(WorkFolders(ment).empty());
        EXPECT_TRUE(fs::remove(dir / ".visszatoltes-sajat mappa"));
        const std::vector<fs::path> maradt = WorkFolders(dir);
        ASSERT_EQ(maradt.size(), 1u);
        EXPECT_TRUE(fs::equivalent(maradt[0], running.path())); // reached through its descriptor
    }
    EXPECT_TRUE(WorkFolders(dir).empty());

    // The next backup into the same folder removes what a killed one left there.
    ASSERT_TRUE(RunInChild(1, backup).killed);
    ASSERT_EQ(WorkFolders(ment).size(), 1u);
    Backup(2);
    EXPECT_TRUE(WorkFolders(ment).empty());
}

// Another workstation in the middle of a write: the full restore does not pull the file from under
// it but refuses, and both its work and the year stay as they were.
TEST_F(MentesCrashTest, AFullRestoreRefusesWhileAnotherWorkstationWrites) {
    const fs::path a = Backup();
    ChangeEverything();
    const std::string before = Dump(db());
    {
        engine::Database other(db().string());
        engine::Database::Transaction tx(other);
        other.Exec("INSERT INTO KifHely_001 (KH_KOD, KH_NEV) VALUES ('55', 'másik gép')");
        MuveletEredmeny e = MentesVisszatoltes(k, a, VisszatoltesMod::Teljes, "");
        EXPECT_EQ(e.allapot, MuveletAllapot::Hiba);
        EXPECT_EQ(e.hiba.rfind("Nem törölhető: " + db().string() + "\r", 0), 0u) << e.hiba;
        tx.Commit();
    }
    EXPECT_EQ(Scalar("SELECT KH_NEV FROM KifHely_001 WHERE KH_KOD = '55'"), "másik gép");
    Exec("DELETE FROM KifHely_001 WHERE KH_KOD = '55'");
    EXPECT_EQ(Dump(db()), before);
    EXPECT_EQ(DataDirNames(), (std::vector<std::string>{"Ment", "pelonar.db", "pelonar.log"}));
}

// A workstation that has the year open but is not writing reads the restored year afterwards, and
// its next post lands in it (the file is not swapped under its connection).
TEST_F(MentesCrashTest, AnIdleWorkstationWorksOnTheRestoredYear) {
    const fs::path a = Backup();
    ChangeEverything();
    engine::Database other(db().string());
    EXPECT_EQ(engine::Statement(other, "SELECT count(*) FROM KifHely_001").Step(), true);
    MuveletEredmeny e = MentesVisszatoltes(k, a, VisszatoltesMod::Teljes, "");
    ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    {
        engine::Statement s(other, "SELECT group_concat(KH_KOD) FROM KifHely_001");
        ASSERT_TRUE(s.Step());
        EXPECT_EQ(s.Column(0).AsString(), "01,02");
    }
    EXPECT_NO_THROW(other.Exec("INSERT INTO KifHely_001 (KH_KOD, KH_NEV) VALUES ('56', 'utána')"));
    EXPECT_EQ(Scalar("SELECT KH_NEV FROM KifHely_001 WHERE KH_KOD = '56'"), "utána");
}

} // namespace
