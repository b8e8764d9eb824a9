#include "FilesFixture.h"

#include "../support/GyermekFolyamat.h"
#include "../support/KeszletLepesek.h"

#include "files/CelFajlValasztas.h"
#include "files/ElhagyottIrasok.h"
#include "files/FajlokIrasa.h"
#include "files/KimenoFajl.h"
#include "files/Konyvtar.h"
#include "files/NyitottIras.h"

#include <csignal>
#include <functional>
#include <random>
#include <stdexcept>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using files::KimenoFajl;
using filestest::FilesTest;
namespace fs = std::filesystem;

class KimenoFajlTest : public FilesTest {};

TEST_F(KimenoFajlTest, OutputFolderIsMadeLevelByLevelBesideTheYears) {
    EXPECT_EQ(files::AdatszolgKonyvtar({"MAB"}), (dir_ / "ADATSZLG/2015/MAB").string() + "/");
    EXPECT_TRUE(fs::is_directory(dir_ / "ADATSZLG/2015/MAB"));
    EXPECT_EQ(files::AdatszolgKonyvtar({"MNYP_0123", "03"}),
              (dir_ / "ADATSZLG/2015/MNYP_0123/03").string() + "/");
    // Again: the folders stand, nothing is asked.
    EXPECT_EQ(files::AdatszolgKonyvtar({"MAB"}), (dir_ / "ADATSZLG/2015/MAB").string() + "/");
}

TEST_F(KimenoFajlTest, FolderThatCannotBeMadeNamesItsPath) {
    fs::create_directories(dir_ / "ADATSZLG");
    std::ofstream(dir_ / "ADATSZLG/2015") << "egy fájl áll a mappa helyén";
    try {
        files::AdatszolgKonyvtar({"MAB"});
        FAIL() << "no error";
    } catch (const files::KonyvtarHiba& h) {
        EXPECT_EQ(std::string(h.what()), (dir_ / "ADATSZLG/2015").string() + " mappa nem hozható létre.");
    }
    // A level that would lead out of the folder is no folder name.
    fs::remove(dir_ / "ADATSZLG/2015");
    EXPECT_THROW(files::AdatszolgKonyvtar({".."}), files::KonyvtarHiba);
    EXPECT_THROW(files::AdatszolgKonyvtar({"a/b"}), files::KonyvtarHiba);
    EXPECT_FALSE(fs::exists(dir_ / "ADATSZLG/a"));
}

TEST_F(KimenoFajlTest, CompleteFileOwnerOnlyNoTemporaryLeft) {
    const mode_t regi = ::umask(0);
    const bool ok =
        files::FajlIrasa(Ut("a.txt"), [](KimenoFajl& f, files::Ertesitesek&) { f.Ir("egy\r\nkettő\r\n"); });
    ::umask(regi);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Olvas(Ut("a.txt")), "egy\r\nkettő\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(Ut("a.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Fajlok(dir_), std::vector<std::string>{"a.txt"});
    EXPECT_TRUE(dialogs_->shown.empty());
}

TEST_F(KimenoFajlTest, ReplacesAnExistingFileWhole) {
    std::ofstream(Ut("a.txt")) << "a régi, hosszabb tartalom";
    fs::permissions(Ut("a.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                     fs::perms::others_read);
    ASSERT_TRUE(files::FajlIrasa(Ut("a.txt"), [](KimenoFajl& f, files::Ertesitesek&) { f.Ir("új"); }));
    EXPECT_EQ(Olvas(Ut("a.txt")), "új");
    EXPECT_EQ(fs::status(Ut("a.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// An error in the middle of the writing (a record that does not fit, an error of the data): the
// message of the data services, no file under the name, no temporary file, the old file kept.
TEST_F(KimenoFajlTest, FailureMidWayLeavesNoFileAndShowsTheMessage) {
    const std::string nev = Ut("b.xml");
    ASSERT_FALSE(files::FajlIrasa(nev, [](KimenoFajl& f, files::Ertesitesek&) {
        f.Ir(std::string(200000, 'x'));
        throw std::runtime_error("A szám nem fér el.");
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Hiba történt a(z) " + nev +
                                                   " fájl írása során...\nA szám nem fér el."});
    EXPECT_EQ(dialogs_->shown.back().request.caption, "Üzenet");
    EXPECT_EQ(dialogs_->shown.back().request.icon, common::MsgIcon::Error);
    EXPECT_TRUE(Fajlok(dir_).empty());

    std::ofstream(nev) << "előző";
    EXPECT_FALSE(files::FajlIrasa(nev, [](KimenoFajl& f, files::Ertesitesek&) {
        f.Ir("félig");
        throw std::runtime_error("x");
    }));
    EXPECT_EQ(Olvas(nev), "előző");
    EXPECT_EQ(Fajlok(dir_), std::vector<std::string>{"b.xml"});
}

// The disk refuses more bytes in the middle of the file (here a file size limit stands for a full
// disk): the same message with the cause in the user's words, and nothing left behind.
TEST_F(KimenoFajlTest, DiskFullMidWay) {
    const std::string nev = Ut("c.txt");
    struct rlimit regi {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &regi), 0);
    auto regiJel = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit kicsi = regi;
    kicsi.rlim_cur = 100000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &kicsi), 0);
    int irt = 0;
    const bool ok = files::FajlIrasa(nev, [&](KimenoFajl& f, files::Ertesitesek&) {
        for (; irt < 1000; ++irt)
            f.Ir(std::string(1000, 'x') + "\r\n");
    });
    ::setrlimit(RLIMIT_FSIZE, &regi);
    std::signal(SIGXFSZ, regiJel);
    EXPECT_FALSE(ok);
    EXPECT_LT(irt, 1000);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Hiba történt a(z) " + nev +
                                       " fájl írása során...\nA fájl túllépte a megengedett méretet."});
    EXPECT_TRUE(Fajlok(dir_).empty());
}

TEST_F(KimenoFajlTest, MissingFolderIsAFailureOfTheFile) {
    const std::string nev = Ut("nincs/d.txt");
    EXPECT_FALSE(files::FajlIrasa(nev, [](KimenoFajl& f, files::Ertesitesek&) { f.Ir("x"); }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Hiba történt a(z) " + nev +
                                                   " fájl írása során...\nA mappa nem létezik."});
}

// A folder the clerk has at the name he gave the file is his own: told as a folder standing there, not
// as one where the program keeps a file of its own, and left as it is.
TEST_F(KimenoFajlTest, AFolderAtTheNameIsToldAsAFolder) {
    const std::string nev = Ut("e.txt");
    fs::create_directories(fs::path(nev) / "benne");
    EXPECT_FALSE(files::FajlIrasa(nev, [](KimenoFajl& f, files::Ertesitesek&) { f.Ir("x"); }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Hiba történt a(z) " + nev +
                                                   " fájl írása során...\nEzen a néven egy mappa áll."});
    EXPECT_TRUE(fs::is_directory(fs::path(nev) / "benne"));
}

TEST_F(KimenoFajlTest, NoticesShownOnceAfterTheFile) {
    ASSERT_TRUE(files::FajlIrasa(Ut("e.txt"), [](KimenoFajl& f, files::Ertesitesek& e) {
        f.Ir("x");
        e.Felvesz("Tétel 1, név: egy");
        e.Felvesz("Tétel 2, név: kettő");
    }));
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Figyelmeztetések a(z) " + Ut("e.txt") +
                                       " fájl írása során:\nTétel 1, név: egy\nTétel 2, név: kettő"});
}

TEST_F(KimenoFajlTest, SaveDialogAddsTheExtensionAndAsksBeforeReplacing) {
    const std::string konyvtar = dir_.string() + "/";
    dialogs_->textAnswers = {Ut("13M29_001_E")};
    EXPECT_EQ(files::CelFajlValasztas("Mentés", konyvtar, "13M29_001_E", "xml fájlok (*.xml)", ".xml"),
              Ut("13M29_001_E.xml"));
    EXPECT_EQ(dialogs_->shown.back().text, konyvtar + "13M29_001_E"); // the proposed file
    EXPECT_TRUE(Messages().empty());

    std::ofstream(Ut("13M29_001_E.xml")) << "régi";
    dialogs_->textAnswers = {Ut("13M29_001_E")};
    dialogs_->buttonAnswers = {common::MsgButton::No};
    EXPECT_EQ(files::CelFajlValasztas("Mentés", konyvtar, "13M29_001_E", "xml fájlok (*.xml)", ".xml"),
              std::nullopt);
    EXPECT_EQ(Messages().back(), "A(z) " + Ut("13M29_001_E.xml") + " fájl már létezik.\nLecseréli?");

    dialogs_->textAnswers = {Ut("M1234567.171")};
    dialogs_->buttonAnswers = {};
    EXPECT_EQ(
        files::CelFajlValasztas("Célkönyvtár kiválasztása", konyvtar, "M1234567.171", "Minden fájl (*)"),
        Ut("M1234567.171"));
}

// A write killed half-way leaves its temporary file; the next write into the folder removes it, but
// not the temporary file of a write still running (here in another process), nor any file another
// program or the user made: a name without the writer's own mark is never removed, whatever its
// mode, and one with the mark only when it is this user's plain file of mode 0600.
TEST_F(KimenoFajlTest, NextWriteRemovesStaleTemporariesButNotLiveOnes) {
    int cso[2];
    ASSERT_EQ(::pipe(cso), 0);
    const pid_t gyerek = ::fork();
    ASSERT_GE(gyerek, 0);
    if (gyerek == 0) {
        ::close(cso[0]);
        KimenoFajl f(Ut("elo.txt"));
        f.Ir(std::string(100000, 'x'));
        const char jel = 'k';
        (void)!::write(cso[1], &jel, 1);
        ::pause(); // running until killed
        ::_exit(0);
    }
    ::close(cso[1]);
    char jel = 0;
    ASSERT_EQ(::read(cso[0], &jel, 1), 1);
    ::close(cso[0]);

    // A write killed earlier: its temporary file, unlocked.
    const pid_t halott = ::fork();
    ASSERT_GE(halott, 0);
    if (halott == 0) {
        KimenoFajl f(Ut("a.txt"));
        f.Ir(std::string(100000, 'y'));
        ::kill(::getpid(), SIGKILL);
    }
    int st = 0;
    ::waitpid(halott, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st));

    const auto kezdo = [](const std::vector<std::string>& nevek, const std::string& eleje) {
        return std::count_if(nevek.begin(), nevek.end(),
                             [&](const std::string& n) { return n.rfind(eleje, 0) == 0; });
    };
    ASSERT_EQ(kezdo(Fajlok(dir_), ".a.txt."), 1);
    ASSERT_EQ(kezdo(Fajlok(dir_), ".elo.txt."), 1);
    const fs::perms sajat = fs::perms::owner_read | fs::perms::owner_write;
    const std::pair<const char*, fs::perms> idegenek[] = {
        {".notes.txt.v2old1", sajat},   // the user's old version of a note
        {".notes.txt.Gx8q2Z", sajat},   // a copy tool's temporary file (rsync)
        {".jegyzet.txt.ABC123", sajat}, // a name of this writer's earlier form
        {".jegyzet.txt.ABC123.pelonar-uj", sajat | fs::perms::group_read}, // another mode
        {"jegyzet.txt.ABC123.pelonar-uj", sajat},                          // not hidden
        {".jegyzet.txt.AB-123.pelonar-uj", sajat},                         // not six letters or digits
        {".jegyzet.txt.ABC123.pelonar-ujabb", sajat},                      // another end
        {".jegyzet.txt.ABC123.pelonar-elozo", sajat}, // a set's kept file, never on its own
    };
    for (const auto& [nev, jogok] : idegenek) {
        std::ofstream(Ut(nev)) << "más programé";
        fs::permissions(Ut(nev), jogok);
    }

    ASSERT_TRUE(files::FajlIrasa(Ut("b.txt"), [](KimenoFajl& f, files::Ertesitesek&) { f.Ir("b"); }));
    std::vector<std::string> nevek = Fajlok(dir_);
    EXPECT_EQ(kezdo(nevek, ".a.txt."), 0);
    EXPECT_EQ(kezdo(nevek, ".elo.txt."), 1);
    for (const auto& [nev, jogok] : idegenek)
        EXPECT_EQ(Olvas(Ut(nev)), "más programé") << nev;
    EXPECT_EQ(Olvas(Ut("b.txt")), "b");

    // Once the running write is killed too, the next write clears its leftover as well.
    ::kill(gyerek, SIGKILL);
    ::waitpid(gyerek, &st, 0);
    ASSERT_TRUE(files::FajlIrasa(Ut("c.txt"), [](KimenoFajl& f, files::Ertesitesek&) { f.Ir("c"); }));
    EXPECT_EQ(kezdo(Fajlok(dir_), ".elo.txt."), 0);
    EXPECT_EQ(Fajlok(dir_).size(), std::size(idegenek) + 2);
}

// A write in the same process keeps its temporary file while another one starts and ends.
// The record of unfinished writes keeps its entries in its own folder, made, marked and removed
// through the folder's descriptor: a link laid at the folder's place after the entry was made leads
// nowhere (a file of the entry's name in the folder it points to stays as it was). What stands at the
// mark's name (a pipe, a folder, a link, another account's file in a folder every account may write
// in) is never waited on, followed or taken for the mark: the write is refused naming the record, and
// what was laid stays as it was.
TEST_F(KimenoFajlTest, TheRecordOfWritesKeepsToItsOwnFolder) {
    EvMegnyitas();
    const fs::path nyilv = dir_ / "2015/.pelonar/fajlirasok", regi = dir_ / "2015/.pelonar/regi",
                   kint = dir_ / "kint";
    fs::create_directories(kint);
    const auto Bejegyzes = [&] {
        const auto nevek = Fajlok(nyilv);
        return nevek.size() == 1 ? nevek[0] : std::string("?");
    };
    std::string bejegyzes;
    {
        files::detail::NyitottIras iras({dir_.string() + "/"});
        bejegyzes = Bejegyzes();
        fs::rename(nyilv, regi);
        std::ofstream(kint / bejegyzes) << "kinti";
        fs::create_directory_symlink(kint, nyilv);
        iras.Csere();
        EXPECT_EQ(Fajlok(regi), (std::vector<std::string>{bejegyzes, bejegyzes + ".csere"}));
    }
    EXPECT_EQ(Fajlok(kint), std::vector<std::string>{bejegyzes});
    EXPECT_EQ(Olvas((kint / bejegyzes).string()), "kinti");
    EXPECT_EQ(Fajlok(regi), std::vector<std::string>{});
    fs::remove(nyilv);

    ASSERT_EQ(::chmod((dir_ / "2015").c_str(), 0777), 0);
    const std::string elotag =
        "A befejezetlen fájlírások nyilvántartása (" + nyilv.string() + "/) nem írható: ";
    const struct {
        const char* nev;
        bool masikFiok;
        std::function<void(const fs::path&)> lerak;
        std::string ok;
    } esetek[] = {
        {"a pipe", false, [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0666), 0); },
         "A helyén nem közönséges fájl áll; távolítsa el, vagy kérje meg erre a rendszergazdát."},
        {"a folder", false, [](const fs::path& f) { fs::create_directories(f / "benne"); },
         "Ezen a néven egy mappa áll, a program pedig itt a saját fájlját tartja; nevezze át vagy helyezze "
         "át "
         "a mappát, vagy kérje meg erre a rendszergazdát."},
        {"a link", false, [&](const fs::path& f) { fs::create_symlink(kint / bejegyzes, f); },
         "A helyén egy szimbolikus hivatkozás áll, amelyet a program biztonsági okból nem követ; törölje a "
         "hivatkozást, vagy kérje meg erre a rendszergazdát."},
        {"another account's file", true,
         [](const fs::path& f) {
             std::ofstream(f) << "masik";
             ASSERT_EQ(::chown(f.c_str(), 61704, 61705), 0);
             ASSERT_EQ(::chmod(f.c_str(), 0666), 0);
         },
         "A helyén egy másik felhasználó fájlja áll, amelyet a program biztonsági okból nem használ; "
         "távolítsa el, vagy kérje meg erre a rendszergazdát."},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        if (e.masikFiok && ::geteuid() != 0)
            continue; // another account needs a test run as root
        fs::path jel;
        struct stat elotte {};
        {
            files::detail::NyitottIras iras({dir_.string() + "/"});
            jel = nyilv / (Bejegyzes() + ".csere");
            e.lerak(jel);
            ASSERT_EQ(::lstat(jel.c_str(), &elotte), 0);
            // In a child, which an alarm ends should it wait on the pipe after all.
            EXPECT_EQ(testsupport::GyermekbenFut([&] {
                          try {
                              iras.Csere();
                              return std::string("megjelölve");
                          } catch (const files::FajlHiba& h) {
                              return std::string(h.what());
                          }
                      }),
                      elotag + e.ok);
        }
        struct stat utana {};
        ASSERT_EQ(::lstat(jel.c_str(), &utana), 0) << "removed";
        EXPECT_EQ(utana.st_ino, elotte.st_ino);
        EXPECT_EQ(utana.st_mode, elotte.st_mode);
        EXPECT_EQ(utana.st_size, elotte.st_size);
        EXPECT_EQ(Olvas((kint / bejegyzes).string()), "kinti");
        fs::remove_all(jel);
        EXPECT_EQ(Fajlok(nyilv), std::vector<std::string>{});
    }
}

// The program's folder of the year is opened once, by the start, and every write's record is made
// from what it opened: a link laid at `.pelonar` afterwards (the folder moved aside) is never walked
// through, nothing is made where it points, and the entry goes into the folder the start opened.
TEST_F(KimenoFajlTest, TheRecordOfWritesKeepsToTheFolderTheStartOpened) {
    EvMegnyitas();
    const fs::path ev = dir_ / "2015", felre = ev / "felre", kint = dir_ / "kint";
    fs::create_directories(kint);
    fs::rename(ev / ".pelonar", felre);
    fs::create_directory_symlink(kint, ev / ".pelonar");
    {
        files::detail::NyitottIras iras({dir_.string() + "/"});
        ASSERT_EQ(Fajlok(felre / "fajlirasok").size(), 1u);
        EXPECT_EQ(Fajlok(kint), std::vector<std::string>{});
    }
    EXPECT_EQ(Fajlok(felre / "fajlirasok"), std::vector<std::string>{});
    EXPECT_EQ(Fajlok(kint), std::vector<std::string>{});
}

TEST_F(KimenoFajlTest, TwoWritesAtOnceInOneFolder) {
    KimenoFajl elso(Ut("egy.txt"));
    elso.Ir("egy");
    ASSERT_TRUE(files::FajlIrasa(Ut("ketto.txt"), [](KimenoFajl& f, files::Ertesitesek&) { f.Ir("kettő"); }));
    elso.Befejez();
    EXPECT_EQ(Olvas(Ut("egy.txt")), "egy");
    EXPECT_EQ(Fajlok(dir_), (std::vector<std::string>{"egy.txt", "ketto.txt"}));
}

class FajlKeszletTest : public FilesTest {
  protected:
    std::vector<files::KeszletFajl> Keszlet(const std::string& tartalom, int hibas = -1) {
        std::vector<files::KeszletFajl> k;
        for (int i = 0; i < 3; ++i)
            k.push_back({nevek_[i], [=](KimenoFajl& f, files::Ertesitesek&) {
                             f.Ir(tartalom + std::to_string(i));
                             if (i == hibas)
                                 throw std::runtime_error("A szám nem fér el.");
                         }});
        return k;
    }
    void SetUp() override {
        FilesTest::SetUp();
        fs::create_directories(dir_ / "ceg");
        nevek_ = {Ut("ceg/tetel"), Ut("ceg/fej"), Ut("kontroll")};
    }
    // What the three names hold ("-" for nothing).
    std::vector<std::string> Tartalmak() const {
        std::vector<std::string> v;
        for (const std::string& n : nevek_)
            v.push_back(fs::exists(n) ? Olvas(n) : "-");
        return v;
    }
    // The three names made to hold these ("-": no file).
    void Allapot(const std::vector<std::string>& tartalmak) {
        for (std::size_t i = 0; i < nevek_.size(); ++i) {
            fs::remove(nevek_[i]);
            if (tartalmak[i] != "-")
                std::ofstream(nevek_[i]) << tartalmak[i];
        }
    }
    // The hidden files of both folders.
    std::vector<std::string> Rejtettek() const {
        std::vector<std::string> v;
        for (const fs::path& k : {dir_, dir_ / "ceg"})
            for (const std::string& n : Fajlok(k))
                if (n.front() == '.')
                    v.push_back(n);
        return v;
    }
    // The steps of putting the new set in place over these files.
    std::vector<std::string> Lepesek(const std::vector<std::string>& elotte) {
        Allapot(elotte);
        return testsupport::KeszletLepesei([&] { EXPECT_TRUE(files::FajlokIrasa(Keszlet("x"))); });
    }
    // The next writes after a kill: one into the company folder (which must not take the earlier
    // set's kept files for leftovers), then the clean-up a set runs first in the folder of its record.
    void KovetkezoIras() {
        ASSERT_TRUE(
            files::FajlIrasa(Ut("ceg/mas.txt"), [](KimenoFajl& f, files::Ertesitesek&) { f.Ir("m"); }));
        fs::remove(Ut("ceg/mas.txt"));
        files::ElhagyottIdeiglenesekTorlese(dir_.string() + "/");
    }
    std::vector<std::string> nevek_;
};

const std::vector<std::string> kUj = {"új0", "új1", "új2"};
// What the names hold before the set: an earlier set, nothing, only the control file (that of
// another company's set).
const std::vector<std::vector<std::string>> kElotte = {
    {"régi0", "régi1", "régi2"}, {"-", "-", "-"}, {"-", "-", "régi2"}};

// The second file fails after the first is written: the set of the earlier run stays whole, no
// temporary file is left, and the message names the file that failed.
TEST_F(FajlKeszletTest, AFailureBetweenTheFilesLeavesTheOldSet) {
    ASSERT_TRUE(files::FajlokIrasa(Keszlet("régi")));
    EXPECT_EQ(Tartalmak(), (std::vector<std::string>{"régi0", "régi1", "régi2"}));

    EXPECT_FALSE(files::FajlokIrasa(Keszlet("új", 1)));
    EXPECT_EQ(Tartalmak(), (std::vector<std::string>{"régi0", "régi1", "régi2"}));
    EXPECT_EQ(Messages().back(), "Hiba történt a(z) " + nevek_[1] +
                                     " fájl írása során...\nA szám nem fér el.\nAz összetartozó fájlok "
                                     "(tetel, fej, kontroll) egyike sem változott.");
    EXPECT_EQ(Fajlok(dir_ / "ceg"), (std::vector<std::string>{"fej", "tetel"}));
    EXPECT_EQ(Fajlok(dir_), (std::vector<std::string>{"ceg", "kontroll"}));

    ASSERT_TRUE(files::FajlokIrasa(Keszlet("új")));
    EXPECT_EQ(Tartalmak(), (std::vector<std::string>{"új0", "új1", "új2"}));
    EXPECT_EQ(Fajlok(dir_ / "ceg"), (std::vector<std::string>{"fej", "tetel"}));
}

// The last file cannot be put in place (a folder stands under its name): the two files already
// renamed go back to what they were, and a file the set made new goes away again.
TEST_F(FajlKeszletTest, AFailedRenamePutsTheReplacedFilesBack) {
    std::ofstream(nevek_[0]) << "régi tétel";
    fs::create_directories(nevek_[2]);
    EXPECT_FALSE(files::FajlokIrasa(Keszlet("új")));
    EXPECT_EQ(Olvas(nevek_[0]), "régi tétel");
    EXPECT_FALSE(fs::exists(nevek_[1]));
    EXPECT_TRUE(fs::is_directory(nevek_[2]));
    EXPECT_EQ(Fajlok(dir_ / "ceg"), std::vector<std::string>{"tetel"});
    EXPECT_NE(Messages().back().find("Hiba történt a(z) " + nevek_[2] + " fájl írása során..."),
              std::string::npos)
        << Messages().back();
}

// A file that cannot be put back after a failure (here its kept copy has become a folder): the message
// does not claim that nothing changed, and the record stays for the next write to finish the job.
TEST_F(FajlKeszletTest, AFileThatCannotBePutBackIsSaidSo) {
    Allapot({"régi0", "régi1", "régi2"});
    std::size_t n = 0;
    testsupport::KeszletFigyelo figyelo([&](std::string_view lepes) {
        if (lepes != "csere" || n++ > 0)
            return;
        for (const std::string& nev : Fajlok(dir_ / "ceg"))
            if (nev.rfind(".tetel.", 0) == 0 && nev.size() > 6 && nev.substr(nev.size() - 6) == "-elozo") {
                fs::remove(dir_ / "ceg" / nev);
                fs::create_directory(dir_ / "ceg" / nev);
            }
        throw files::FajlHiba("Megszakítva.");
    });
    EXPECT_FALSE(files::FajlokIrasa(Keszlet("új")));
    EXPECT_NE(Messages().back().find("Megszakítva.\nAz összetartozó fájlok (tetel, fej, kontroll) korábbi "
                                     "változata most nem állítható vissza; a program a következő íráskor "
                                     "visszaállítja."),
              std::string::npos)
        << Messages().back();
    EXPECT_EQ(Tartalmak()[1], "régi1");
    EXPECT_EQ(Rejtettek().size(), 2u); // the record and the folder in the kept copy's place
}

// A failure, then a kill (in a child process), at every step of putting the set in place over each
// starting point. Until the set is marked done, a failure leaves the names as they were (nothing
// where there was nothing) and the run fails, and the next writes after a kill put them back so;
// from then on the names hold the new set (and the failed step is no failure of the run). No hidden
// file is left either way.
TEST_F(FajlKeszletTest, AFailureOrAKillAtAnyStepLeavesOneWholeSet) {
    for (const auto& elotte : kElotte) {
        const std::vector<std::string> lepesek = Lepesek(elotte);
        const std::size_t kesz = testsupport::KeszLepes(lepesek);
        for (std::size_t k = 0; k < lepesek.size(); ++k) {
            SCOPED_TRACE(elotte[0] + elotte[2] + ", " + std::to_string(k) + ". " + lepesek[k]);
            const std::vector<std::string>& utana = k >= kesz ? kUj : elotte;
            Allapot(elotte);
            bool ok = false;
            testsupport::HibaALepesnel(k, [&] { ok = files::FajlokIrasa(Keszlet("új")); });
            EXPECT_EQ(ok, k >= kesz);
            EXPECT_EQ(Tartalmak(), utana);
            EXPECT_EQ(Rejtettek(), std::vector<std::string>{});
            if (!ok) {
                EXPECT_NE(
                    Messages().back().find("Megszakítva.\nAz összetartozó fájlok (tetel, fej, kontroll) "
                                           "egyike sem változott."),
                    std::string::npos)
                    << Messages().back();
            }

            Allapot(elotte);
            ASSERT_TRUE(testsupport::OlesALepesnel(k, [&] { files::FajlokIrasa(Keszlet("új")); }));
            KovetkezoIras();
            EXPECT_EQ(Tartalmak(), utana);
            EXPECT_EQ(Rejtettek(), std::vector<std::string>{});
        }
    }
}

// A writer putting sets in place over and over, killed at random moments: once the next writes have
// run, the three names hold the files of one run.
TEST_F(FajlKeszletTest, RandomKillsOfAContinuousWriter) {
    std::mt19937 veletlen(88);
    for (int i = 0; i < 25; ++i) {
        const pid_t gyerek = ::fork();
        ASSERT_GE(gyerek, 0);
        if (gyerek == 0) {
            for (int n = 0;; ++n)
                files::FajlokIrasa(Keszlet(std::to_string(i) + "." + std::to_string(n) + "/"));
        }
        ::usleep(1000 + veletlen() % 40000);
        ::kill(gyerek, SIGKILL);
        int st = 0;
        ::waitpid(gyerek, &st, 0);
        KovetkezoIras();
        const std::vector<std::string> t = Tartalmak();
        SCOPED_TRACE(t[0] + " " + t[1] + " " + t[2]);
        if (t[0] != "-") {
            const std::string futas = t[0].substr(0, t[0].size() - 1);
            EXPECT_EQ(t, (std::vector<std::string>{futas + "0", futas + "1", futas + "2"}));
        } else {
            EXPECT_EQ(t, (std::vector<std::string>{"-", "-", "-"}));
        }
        EXPECT_EQ(Rejtettek(), std::vector<std::string>{});
    }
}

// At the program's start the output folders are settled: the fund's three files in their default
// folders, killed after the first was renamed in, are the earlier set again, and the temporary file
// of a write killed in another kind's folder goes. Where there is no output folder nothing is made.
TEST_F(FajlKeszletTest, TheStartSettlesTheOutputFolders) {
    files::AdatszolgKonyvtarakRendezese();
    EXPECT_FALSE(fs::exists(dir_ / "ADATSZLG"));

    const std::string alap = files::AdatszolgKonyvtar({"MNYP_0001", "03"});
    const std::string mab = files::AdatszolgKonyvtar({"MAB"});
    fs::create_directories(alap + "F00001");
    nevek_ = {alap + "F00001/B00001T5.mar", alap + "F00001/B00001F5.mar", alap + "BEVA1503.001"};
    ASSERT_TRUE(files::FajlokIrasa(Keszlet("régi")));
    const auto lepesek = testsupport::KeszletLepesei([&] { ASSERT_TRUE(files::FajlokIrasa(Keszlet("új"))); });
    ASSERT_TRUE(files::FajlokIrasa(Keszlet("régi")));
    const std::size_t csere = std::find(lepesek.begin(), lepesek.end(), "csere") - lepesek.begin();
    ASSERT_TRUE(testsupport::OlesALepesnel(csere, [&] { files::FajlokIrasa(Keszlet("új")); }));
    ASSERT_EQ(Tartalmak(), (std::vector<std::string>{"új0", "régi1", "régi2"}));
    ASSERT_TRUE(testsupport::OlesALepesnel(0, [&] {
        KimenoFajl f(mab + "M1234567.xml");
        f.Ir("félig");
        ::kill(::getpid(), SIGKILL);
    }));

    files::AdatszolgKonyvtarakRendezese();
    EXPECT_EQ(Tartalmak(), (std::vector<std::string>{"régi0", "régi1", "régi2"}));
    for (const std::string& k : {alap, alap + "F00001", mab})
        for (const std::string& n : Fajlok(k))
            EXPECT_NE(n.front(), '.') << k << n;
}

// A set written to a folder the user chose, outside the output folders, killed at every step of
// putting it in place over each starting point: the program's next start, with no write into that
// folder in between, leaves the earlier set or the new one whole there, no hidden file, and nothing
// on the record of unfinished writes. So does a single file's write killed there. A folder that
// cannot be reached at the start (a removable disk taken out) stays on record and is settled by the
// start after it is back.
TEST_F(FajlKeszletTest, TheStartSettlesASetKilledInAChosenFolder) {
    EvMegnyitas(); // the year's data directory
    const fs::path valasztott = dir_ / "Asztal" / "penztar";
    fs::create_directories(valasztott / "ceg");
    nevek_ = {(valasztott / "ceg/tetel").string(), (valasztott / "ceg/fej").string(),
              (valasztott / "kontroll").string()};
    const fs::path nyilvantartas = dir_ / "2015/.pelonar/fajlirasok";
    const auto rejtettek = [&] {
        std::vector<std::string> v;
        for (const fs::path& k : {valasztott, valasztott / "ceg"})
            for (const std::string& n : Fajlok(k))
                if (n.front() == '.')
                    v.push_back(n);
        return v;
    };
    for (const auto& elotte : kElotte) {
        const std::vector<std::string> lepesek = Lepesek(elotte);
        const std::size_t kesz = testsupport::KeszLepes(lepesek);
        for (std::size_t k = 0; k < lepesek.size(); ++k) {
            SCOPED_TRACE(elotte[0] + elotte[2] + ", " + std::to_string(k) + ". " + lepesek[k]);
            Allapot(elotte);
            ASSERT_TRUE(testsupport::OlesALepesnel(k, [&] { files::FajlokIrasa(Keszlet("új")); }));
            files::AdatszolgKonyvtarakRendezese();
            EXPECT_EQ(Tartalmak(), k >= kesz ? kUj : elotte);
            EXPECT_EQ(rejtettek(), std::vector<std::string>{});
            EXPECT_EQ(Fajlok(nyilvantartas), std::vector<std::string>{});
        }
    }

    ASSERT_TRUE(testsupport::OlesALepesnel(0, [&] {
        files::FajlIrasa((valasztott / "utalas.txt").string(), [](KimenoFajl& f, files::Ertesitesek&) {
            f.Ir("félig");
            ::kill(::getpid(), SIGKILL);
        });
    }));
    ASSERT_EQ(rejtettek().size(), 2u); // the temporary file and the lock of its name
    files::AdatszolgKonyvtarakRendezese();
    EXPECT_EQ(rejtettek(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(valasztott / "utalas.txt"));

    const std::vector<std::string> lepesek = Lepesek(kElotte[0]);
    Allapot(kElotte[0]);
    const std::size_t csere = std::find(lepesek.begin(), lepesek.end(), "csere") - lepesek.begin();
    ASSERT_TRUE(testsupport::OlesALepesnel(csere, [&] { files::FajlokIrasa(Keszlet("új")); }));
    fs::rename(dir_ / "Asztal", dir_ / "kivett");
    files::AdatszolgKonyvtarakRendezese();
    EXPECT_EQ(Fajlok(nyilvantartas).size(), 2u); // the entry and the mark of its names' change
    fs::rename(dir_ / "kivett", dir_ / "Asztal");
    files::AdatszolgKonyvtarakRendezese();
    EXPECT_EQ(Tartalmak(), kElotte[0]);
    EXPECT_EQ(rejtettek(), std::vector<std::string>{});
    EXPECT_EQ(Fajlok(nyilvantartas), std::vector<std::string>{});
}

// An entry of the record of unfinished writes that is not the clerk's own is never read at the start:
// another account of the office may lay one in the year's `.pelonar/fajlirasok`, naming folders of the
// clerk's whose files the settling would rename and remove. The folder it names is left as it is, and
// the entry stays; the clerk's own entry is settled.
TEST_F(FajlKeszletTest, AnotherAccountsEntryOfTheRecordIsNeverReadAtTheStart) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account's file needs a test run as root";
    EvMegnyitas();
    const fs::path valasztott = dir_ / "Asztal" / "penztar";
    fs::create_directories(valasztott);
    const fs::path nyilvantartas = dir_ / "2015/.pelonar/fajlirasok";
    ASSERT_TRUE(testsupport::OlesALepesnel(0, [&] {
        files::FajlIrasa((valasztott / "utalas.txt").string(), [](KimenoFajl& f, files::Ertesitesek&) {
            f.Ir("félig");
            ::kill(::getpid(), SIGKILL);
        });
    }));
    const std::vector<std::string> rejtettek = Fajlok(valasztott), bejegyzesek = Fajlok(nyilvantartas);
    ASSERT_EQ(rejtettek.size(), 2u); // the temporary file and the lock of its name
    ASSERT_FALSE(bejegyzesek.empty());
    const auto gazda = [&](uid_t uid, gid_t gid, mode_t mod) {
        for (const std::string& n : bejegyzesek) {
            ASSERT_EQ(::chown((nyilvantartas / n).c_str(), uid, gid), 0);
            ASSERT_EQ(::chmod((nyilvantartas / n).c_str(), mod), 0);
        }
    };
    // An outsider's; a member's of the office's group; the clerk's own, but open to the office's group,
    // so that any clerk of the office may have written what it names.
    const struct {
        const char* mi;
        uid_t uid;
        gid_t gid;
        mode_t mod;
    } idegenek[] = {
        {"an outsider's", 61704, 61705, 0600},
        {"a member's", 61703, 61701, 0660},
        {"the clerk's own of the group", 0, 61701, 0660},
    };
    for (const auto& e : idegenek) {
        SCOPED_TRACE(e.mi);
        gazda(e.uid, e.gid, e.mod);
        files::AdatszolgKonyvtarakRendezese();
        EXPECT_EQ(Fajlok(valasztott), rejtettek) << "the folder the entry names was settled";
        EXPECT_EQ(Fajlok(nyilvantartas), bejegyzesek);
    }
    gazda(0, 0, 0600);
    files::AdatszolgKonyvtarakRendezese();
    EXPECT_EQ(Fajlok(valasztott), std::vector<std::string>{});
    EXPECT_EQ(Fajlok(nyilvantartas), std::vector<std::string>{});
}

// Makes a folder and its subfolders read-only for this process while it lives: by their permissions,
// or for root, whom permissions do not stop, by a read-only mount of the folder over itself. Kesz() is
// false when neither can be done here.
class CsakOlvashato {
  public:
    explicit CsakOlvashato(fs::path k) : k_(std::move(k)) {
        if (::geteuid() != 0) {
            for (const fs::path& k : Mappak())
                fs::permissions(k, fs::perms::owner_read | fs::perms::owner_exec);
            kesz_ = true;
        } else if (::mount(k_.c_str(), k_.c_str(), nullptr, MS_BIND, nullptr) == 0) {
            csatolt_ = true;
            kesz_ = ::mount(nullptr, k_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        }
    }
    ~CsakOlvashato() { Felold(); }
    CsakOlvashato(const CsakOlvashato&) = delete;
    CsakOlvashato& operator=(const CsakOlvashato&) = delete;
    bool Kesz() const { return kesz_; }
    void Felold() {
        if (csatolt_)
            ::umount2(k_.c_str(), MNT_DETACH);
        else if (kesz_)
            for (const fs::path& k : Mappak())
                fs::permissions(k, fs::perms::owner_all);
        csatolt_ = kesz_ = false;
    }
    // The cause the program gives for such a folder.
    static std::string Ok() {
        return ::geteuid() != 0 ? "Nincs jogosultság a mappa vagy a fájl írásához."
                                : "A mappa csak olvasható lemezen van.";
    }

  private:
    std::vector<fs::path> Mappak() const {
        std::vector<fs::path> v{k_};
        for (const auto& e : fs::recursive_directory_iterator(k_))
            if (e.is_directory())
                v.push_back(e.path());
        return v;
    }
    fs::path k_;
    bool csatolt_ = false, kesz_ = false;
};

// A set killed in a folder the clerk chose, which at the next start cannot be reached, was removed
// or cannot be written (all of it, or the company subfolder that holds the item and header files):
// the start names the folder and the files, and again at the start after, until the folder lets it
// settle the set, then it says nothing more and the names hold one whole set. What can be prevented
// is: with only the subfolder read-only, the control file is taken away (kept for the settling), so
// that the new item file beside the earlier header is no whole-looking set; and a set every file of
// which was renamed in before the kill goes on to the new files where the subfolder holds them and
// cannot be written, since putting the control file back would mix it.
TEST_F(FajlKeszletTest, TheStartNamesAFolderWhoseSetItCouldNotSettleUntilItCan) {
    EvMegnyitas();
    const fs::path valasztott = dir_ / "Asztal" / "penztar";
    fs::create_directories(valasztott / "ceg");
    nevek_ = {(valasztott / "ceg/tetel").string(), (valasztott / "ceg/fej").string(),
              (valasztott / "kontroll").string()};
    const fs::path nyilvantartas = dir_ / "2015/.pelonar/fajlirasok";
    const auto rejtettek = [&] {
        std::vector<std::string> v;
        for (const fs::path& k : {valasztott, valasztott / "ceg"})
            for (const std::string& n : Fajlok(k))
                if (n.front() == '.')
                    v.push_back(n);
        return v;
    };
    const std::vector<std::string> lepesek = Lepesek(kElotte[0]);
    const std::size_t elsoCsere = std::find(lepesek.begin(), lepesek.end(), "csere") - lepesek.begin();
    const std::size_t utolsoCsere = testsupport::KeszLepes(lepesek) - 1;
    ASSERT_EQ(lepesek[utolsoCsere], "csere");
    const std::string uzenet = "A(z) " + valasztott.string() +
                               "/ mappában a(z) ceg/tetel, ceg/fej, kontroll fájlok egy megszakadt írás "
                               "félbemaradt változatai; nem szabad beküldeni őket, a fájlokat újra el kell "
                               "készíteni.\n";
    enum Mod { Elvitt, Torolt, CegCsakOlvashato, CsakOlvashatoMappa };
    struct Eset {
        Mod mod;
        std::size_t lepes;              // the step the write was killed at
        std::string ok;                 // the cause told, "" : nothing told
        std::vector<std::string> utana; // the names after the start ({} : not to be seen)
        std::vector<std::string> vegul; // the names once the folder is back
    };
    const std::vector<std::string> felemas = {"új0", "régi1", "-"};
    for (const Eset& e : {
             Eset{Elvitt, elsoCsere, "A mappa nem létezik.", {}, kElotte[0]},
             Eset{Torolt, elsoCsere, "A mappa nem létezik.", {}, kUj},
             Eset{CegCsakOlvashato, elsoCsere, CsakOlvashato::Ok(), felemas, kElotte[0]},
             Eset{CsakOlvashatoMappa, elsoCsere, CsakOlvashato::Ok(), {"új0", "régi1", "régi2"}, kElotte[0]},
             Eset{CegCsakOlvashato, utolsoCsere, "", kUj, kUj},
         }) {
        SCOPED_TRACE(std::to_string(e.mod) + ", " + std::to_string(e.lepes));
        Allapot(kElotte[0]);
        ASSERT_TRUE(testsupport::OlesALepesnel(e.lepes, [&] { files::FajlokIrasa(Keszlet("új")); }));
        std::unique_ptr<CsakOlvashato> zar;
        if (e.mod == Elvitt)
            fs::rename(dir_ / "Asztal", dir_ / "kivett");
        else if (e.mod == Torolt)
            fs::remove_all(valasztott);
        else
            zar =
                std::make_unique<CsakOlvashato>(e.mod == CegCsakOlvashato ? valasztott / "ceg" : valasztott);
        if (zar && !zar->Kesz())
            GTEST_SKIP() << "a folder cannot be made read-only here";
        for (int indulas = 0; indulas < 2; ++indulas) {
            dialogs_->shown.clear();
            files::AdatszolgKonyvtarakRendezese();
            EXPECT_EQ(Messages(),
                      e.ok.empty() ? std::vector<std::string>{} : std::vector<std::string>{uzenet + e.ok});
            if (!e.utana.empty()) {
                EXPECT_EQ(Tartalmak(), e.utana);
            }
        }
        if (e.mod == Elvitt) {
            fs::rename(dir_ / "kivett", dir_ / "Asztal");
        } else if (e.mod == Torolt) {
            // The files made again there.
            fs::create_directories(valasztott / "ceg");
            ASSERT_TRUE(files::FajlokIrasa(Keszlet("új")));
        } else {
            zar->Felold();
        }
        dialogs_->shown.clear();
        files::AdatszolgKonyvtarakRendezese();
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        EXPECT_EQ(Tartalmak(), e.vegul);
        EXPECT_EQ(rejtettek(), std::vector<std::string>{});
        EXPECT_EQ(Fajlok(nyilvantartas), std::vector<std::string>{});
    }
}

// Two writers of one set, each in a process of its own.
class KetIroTest : public FajlKeszletTest {
  public:
    // The first writer, in a child process: it stops for a while after the first of its files was
    // renamed in (where a second writer's renames would mix the set), and returns once it got
    // there. Its exit status is 0 when its set went in place.
    pid_t LassuIro(const std::string& tartalom, unsigned mikroszek) {
        int cso[2];
        if (::pipe(cso) != 0)
            return -1;
        const pid_t gyerek = ::fork();
        if (gyerek == 0) {
            ::close(cso[0]);
            bool jelzett = false;
            files::KeszletLepesFigyelo = [&](std::string_view lepes) {
                if (lepes != "csere" || jelzett)
                    return;
                jelzett = true;
                const char c = 'c';
                (void)!::write(cso[1], &c, 1);
                ::usleep(mikroszek);
            };
            ::_exit(files::FajlokIrasa(Keszlet(tartalom)) ? 0 : 1);
        }
        ::close(cso[1]);
        char c = 0;
        const bool ott = ::read(cso[0], &c, 1) == 1;
        ::close(cso[0]);
        return ott ? gyerek : -1;
    }
    static bool Sikerult(pid_t gyerek) {
        int st = 0;
        return ::waitpid(gyerek, &st, 0) == gyerek && WIFEXITED(st) && WEXITSTATUS(st) == 0;
    }
    void TearDown() override {
        files::KeszletVarakozasMs = 60000;
        FajlKeszletTest::TearDown();
    }
};

// Two processes writing the same set at once: the second waits until the first has put its whole
// set in place, saying so once it has waited for a second, and then puts its own whole set there;
// it never renames its files between those of the first.
TEST_F(KetIroTest, TheSecondWriterOfASetWaitsForTheFirst) {
    Allapot(kElotte[0]);
    const pid_t elso = LassuIro("első", 2500000);
    ASSERT_GT(elso, 0);
    EXPECT_TRUE(files::FajlokIrasa(Keszlet("második")));
    EXPECT_TRUE(Sikerult(elso));
    EXPECT_EQ(Tartalmak(), (std::vector<std::string>{"második0", "második1", "második2"}));
    EXPECT_EQ(Rejtettek(), std::vector<std::string>{});
    EXPECT_EQ(dialogs_->varakozasok,
              std::vector<std::string>{"A(z) " + nevek_[1] +
                                       " fájlt most egy másik munkaállomás vagy program írja; a program "
                                       "megvárja, amíg befejezi."});
    EXPECT_EQ(dialogs_->varakozikMost, std::vector<std::string>{});
}

// A first writer that does not finish within the wait: the second is told, naming the file, and
// changes nothing; the first's set goes in place whole.
TEST_F(KetIroTest, ASecondWriterThatCannotWaitIsToldAndChangesNothing) {
    Allapot(kElotte[0]);
    files::KeszletVarakozasMs = 300;
    const pid_t elso = LassuIro("első", 1500000);
    ASSERT_GT(elso, 0);
    EXPECT_FALSE(files::FajlokIrasa(Keszlet("második")));
    EXPECT_EQ(Messages().back(), "Hiba történt a(z) " + nevek_[0] + " fájl írása során...\nA(z) " +
                                     nevek_[1] +
                                     " fájlt most egy másik munkaállomás vagy program írja, és nem fejezte "
                                     "be. Próbálja újra később.\nAz összetartozó fájlok (tetel, fej, "
                                     "kontroll) egyike sem változott.");
    EXPECT_TRUE(Sikerult(elso));
    EXPECT_EQ(Tartalmak(), (std::vector<std::string>{"első0", "első1", "első2"}));
    EXPECT_EQ(Rejtettek(), std::vector<std::string>{});
}

// Two writers of one single file (a return's XML), the first in a process of its own stopping
// half-way: a second that can wait writes after the first is done, so each is told "done" about a file
// it wrote in turn; one that cannot wait is told in the words a set's second writer reads, and the
// first's file goes in place whole.
TEST_F(KetIroTest, TheSecondWriterOfOneFileWaitsOrIsTold) {
    const std::string xml = Ut("NYENYI.xml");
    struct Eset {
        int varakozasMs;
        bool masodikKesz;
        std::string utana;
    };
    for (const Eset& e : {Eset{60000, true, "második"}, Eset{300, false, "első"}}) {
        SCOPED_TRACE(e.varakozasMs);
        files::KeszletVarakozasMs = e.varakozasMs;
        int cso[2];
        ASSERT_EQ(::pipe(cso), 0);
        const pid_t elso = ::fork();
        ASSERT_GE(elso, 0);
        if (elso == 0) {
            ::close(cso[0]);
            const bool ok = files::FajlIrasa(xml, [&](KimenoFajl& f, files::Ertesitesek&) {
                f.Ir("el");
                const char c = 'c';
                (void)!::write(cso[1], &c, 1);
                ::usleep(1500000);
                f.Ir("ső");
            });
            ::_exit(ok ? 0 : 1);
        }
        ::close(cso[1]);
        char c = 0;
        ASSERT_EQ(::read(cso[0], &c, 1), 1);
        ::close(cso[0]);
        EXPECT_EQ(files::FajlIrasa(xml, [](KimenoFajl& f, files::Ertesitesek&) { f.Ir("második"); }),
                  e.masodikKesz);
        EXPECT_TRUE(Sikerult(elso));
        EXPECT_EQ(Olvas(xml), e.utana);
        if (!e.masodikKesz) {
            EXPECT_EQ(Messages().back(), "Hiba történt a(z) " + xml + " fájl írása során...\nA(z) " + xml +
                                             " fájlt most egy másik munkaállomás vagy program írja, és nem "
                                             "fejezte be. Próbálja újra később.");
        }
        EXPECT_EQ(Fajlok(dir_), (std::vector<std::string>{"NYENYI.xml", "ceg"}));
    }
}

// Two processes started together over and over, each writing the set twice: every write goes
// in place (the later one waited), and after each round the names hold one run's whole set.
TEST_F(KetIroTest, TwoWritersStartedTogetherNeverMixTheSet) {
    for (int kor = 0; kor < 20; ++kor) {
        int indulj[2];
        ASSERT_EQ(::pipe(indulj), 0);
        pid_t gyerekek[2];
        for (int g = 0; g < 2; ++g) {
            gyerekek[g] = ::fork();
            ASSERT_GE(gyerekek[g], 0);
            if (gyerekek[g] == 0) {
                ::close(indulj[1]);
                char c;
                (void)!::read(indulj[0], &c, 1); // both start when the parent closes the pipe
                bool mind = true;
                for (int n = 0; n < 2; ++n)
                    mind = files::FajlokIrasa(Keszlet(std::to_string(kor) + "." + std::to_string(g) + "." +
                                                      std::to_string(n) + "/")) &&
                           mind;
                ::_exit(mind ? 0 : 1);
            }
        }
        ::close(indulj[0]);
        ::close(indulj[1]);
        for (pid_t gyerek : gyerekek)
            EXPECT_TRUE(Sikerult(gyerek));
        const std::vector<std::string> t = Tartalmak();
        SCOPED_TRACE(t[0] + " " + t[1] + " " + t[2]);
        const std::string futas = t[0].substr(0, t[0].size() - 1);
        EXPECT_EQ(t, (std::vector<std::string>{futas + "0", futas + "1", futas + "2"}));
        EXPECT_EQ(Rejtettek(), std::vector<std::string>{});
    }
}

} // namespace
