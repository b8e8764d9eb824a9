// The start-up sequence: a fresh machine, the user name, reduced mode, the first company.
#include "AppFixture.h"

#include "app/Ablakok.h"
#include "app/Adatbazis.h"
#include "app/CegKival.h"
#include "common/DbSetup.h"
#include "engine/EngineConfig.h"
#include "masterdata/windows/TorzskezDolgozo.h"
#include "ui/Button.h"
#include "ui/Modal.h"

#include <QLabel>

#include <algorithm>
#include <fstream>
#include <map>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>

using namespace apptest;

namespace {
const std::set<std::string> kCegNelkul = {"MNU_Torzsk_CegKival", "MNU_Torzsk_CG",  "MNU_Torzsk_Kilep",
                                          "MNU_Szerviz_Naptar",  "MNU_ProgParam",  "MNU_ProgNaploz",
                                          "MNU_Szerviz_Ment",    "MNU_Segits_Sugo"};
} // namespace

TEST_F(AppTest, FreshMachineSetsUpTheYearAndAsksTheUserNameOnce) {
    dialogs_->textAnswers = {std::string("Kovács Éva")};
    ASSERT_TRUE(w_->FormShow());
    EXPECT_FALSE(w_->Csokkentett());
    ASSERT_EQ(dialogs_->shown.size(), 1u);
    EXPECT_EQ(dialogs_->shown[0].kind, "input");
    EXPECT_EQ(dialogs_->shown[0].text, "Felhasználó neve :");
    // The box takes no more than the field holds (26 characters).
    EXPECT_EQ(dialogs_->shown[0].maxLength, 26);
    // The alias points at <base>/2015, shared access is on, the database is there.
    EXPECT_TRUE(engine::EngineConfig::Load().AliasExists("QX15"));
    EXPECT_EQ(common::AliasUtvonal("QX15"), Adatkonyvtar());
    EXPECT_TRUE(common::LocalShareVizsgal());
    EXPECT_TRUE(fs::exists(engine::DatabasePathInFolder(Adatkonyvtar())));
    // No company: the company window does not exist yet, so none is chosen.
    EXPECT_EQ(w_->Label2->text(), "");
    EXPECT_EQ(ElerhetoTetelek(), kCegNelkul);
    EXPECT_TRUE(w_->MNU_Ado->menuAction()->isVisible());
    EXPECT_FALSE(w_->MNU_MAdo->menuAction()->isEnabled());
    EXPECT_EQ(dm_->TableSzamfejt.TableName(), "");
    EXPECT_FALSE(dm_->TableCegek.Active());

    // The name is stored in the template and not asked again on the next start.
    UjraIndit();
    dialogs_->shown.clear();
    ASSERT_TRUE(w_->FormShow());
    EXPECT_TRUE(dialogs_->shown.empty());
    EXPECT_EQ(Konyvtar("Kovács Éva").TableExists("Ertekkeszlet"), true);
    engine::Statement s(*db_,
                        "SELECT EK_ERTEKCHAR FROM Ertekkeszlet WHERE EK_TIPUS = '0' AND EK_ERTEK = '02'");
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.Column(0).AsString(), "Kovács Éva");
}

TEST_F(AppTest, NoUserNameEndsTheProgram) {
    for (std::optional<std::string> valasz :
         {std::optional<std::string>(), std::optional<std::string>("   ")}) {
        UjraIndit();
        Konyvtar("");
        dialogs_->textAnswers = {valasz};
        dialogs_->shown.clear();
        EXPECT_FALSE(w_->FormShow());
        EXPECT_TRUE(w_->ProgramVege());
        // The question, then why the program ends.
        ASSERT_EQ(dialogs_->shown.size(), 2u);
        EXPECT_EQ(
            dialogs_->Messages(),
            std::vector<std::string>{"A felhasználó neve nélkül a program nem indul el: a név minden "
                                     "listán megjelenik. Indítsa újra a programot, és adja meg a nevet."});
        EXPECT_TRUE(dm_->TableErtekkeszlet.ReadOnly);
        EXPECT_FALSE(dm_->TableErtekkeszlet.Active());
    }
}

TEST_F(AppTest, MissingUserRowEndsTheProgram) {
    Konyvtar().Exec("DELETE FROM Ertekkeszlet WHERE EK_TIPUS = '0' AND EK_ERTEK = '02'");
    EXPECT_FALSE(w_->FormShow());
    EXPECT_EQ(dialogs_->Messages(), std::vector<std::string>{"Az értékkészletből hiányzik a felhasználó!"});
}

// A year another workstation holds for longer than the wait: the start says "Várjon" and why while
// it waits, then tells a busy year, naming it, not an error in the data, and goes on in reduced mode.
TEST_F(AppTest, AYearHeldByAnotherWorkstationIsToldAsBusyNotDamaged) {
    Ceg("001", "Egy Kft.");
    const std::string path = engine::DatabasePathInFolder(Adatkonyvtar());
    engine::Database masik(path);
    masik.Exec("BEGIN EXCLUSIVE");
    dialogs_->shown.clear();
    ASSERT_TRUE(w_->FormShow());
    masik.Exec("ROLLBACK");
    EXPECT_TRUE(w_->Csokkentett());
    ASSERT_FALSE(dialogs_->shown.empty());
    const auto& r = dialogs_->shown[0].request;
    EXPECT_EQ(r.icon, common::MsgIcon::Error);
    EXPECT_EQ(r.text,
              "Az adatbázist egy másik munkaállomás foglalja! Próbálja újra néhány másodperc múlva! (az "
              "év adatbázisa: " +
                  path + ")\rA program csökkentett módban fog elindulni!");
    EXPECT_EQ(dialogs_->varakozasok,
              std::vector<std::string>{
                  "Egy másik munkaállomás most ír az év adatbázisába; a program megvárja, amíg befejezi."});
}

// A year in a folder the system empties (/tmp at every restart, old files of /var/tmp) is told at
// every start, with where it belongs and the root's commands that move it there, and the PATH line to
// write; the year opens all the same, so that nothing of it is out of the clerk's reach.
TEST_F(AppTest, AYearWhereTheSystemEmptiesItIsToldAtEveryStart) {
    const fs::path cfg = tmp_ / "engine.cfg";
    const struct {
        fs::path ev;
        std::string miert;
    } esetek[] = {
        {UruloMappa() / "pelonar" / "2015",
         " mappában van, amelyet a rendszer a számítógép minden újraindításakor kiürít: az év adatai és "
         "mentései a következő újraindításkor elvesznek."},
        {RegiUruloMappa() / "pelonar" / "2015",
         " mappában van, amely az ideiglenes fájloké: a rendszer törölheti belőle a régóta nem használt "
         "fájlokat, így az év régebbi mentéseit is."},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.ev);
        fs::create_directories(e.ev);
        ASSERT_EQ(::chmod(e.ev.c_str(), 0700), 0);
        std::ofstream(cfg, std::ios::binary)
            << "[\\SYSTEM\\INIT]\nLOCAL SHARE=TRUE\n[ALIAS QX15]\nTYPE=PARADOX\nPATH=" << e.ev.string()
            << "\n";
        const std::string uzenet =
            "Az év mappája (" + e.ev.string() + ") a(z) " + e.ev.parent_path().parent_path().string() +
            e.miert +
            "\rAz év helye olyan mappa, amely újraindítás után is megmarad, például a(z) /srv/pelonar/2015. "
            "Miután minden ügyintéző kilépett a programból, a rendszergazda (root) helyezze át oda az évet:\r"
            "mkdir -p /srv/pelonar && mv " +
            e.ev.string() + " /srv/pelonar/2015\rés a program beállítófájljában (" + cfg.string() +
            ") a PATH sor legyen:\rPATH=/srv/pelonar/2015";
        for (int indulas = 0; indulas < 2; ++indulas) {
            UjraIndit();
            dialogs_->shown.clear();
            dialogs_->textAnswers = {std::string("Kovács Éva")};
            EXPECT_TRUE(w_->FormShow());
            EXPECT_FALSE(w_->Csokkentett());
            ASSERT_FALSE(dialogs_->shown.empty());
            EXPECT_EQ(dialogs_->shown[0].request.icon, common::MsgIcon::Warning);
            EXPECT_EQ(dialogs_->Messages(), std::vector<std::string>{uzenet}) << "start " << indulas + 1;
        }
    }
    // Refused there as open to every account, the year is to be moved, not handed to the office where
    // it is: the box's commands never leave it there.
    const fs::path ev = esetek[0].ev;
    ASSERT_EQ(::chmod(ev.c_str(), 0777), 0);
    std::ofstream(cfg, std::ios::binary)
        << "[\\SYSTEM\\INIT]\nLOCAL SHARE=TRUE\n[ALIAS QX15]\nTYPE=PARADOX\nPATH=" << ev.string() << "\n";
    UjraIndit();
    dialogs_->shown.clear();
    EXPECT_FALSE(w_->FormShow());
    ASSERT_EQ(dialogs_->Messages().size(), 1u);
    const std::string elutasitas = dialogs_->Messages()[0];
    EXPECT_NE(elutasitas.find("\rmkdir -p /srv/pelonar && mv " + ev.string() + " /srv/pelonar/2015\r"),
              std::string::npos)
        << elutasitas;
    EXPECT_NE(elutasitas.find("chgrp -R iroda /srv/pelonar/2015 && chmod -R g+rwX,o-rwx /srv/pelonar/2015"),
              std::string::npos)
        << elutasitas;
    EXPECT_EQ(elutasitas.find("chgrp -R iroda " + ev.string()), std::string::npos) << elutasitas;
    EXPECT_EQ(elutasitas.find("chmod o-w"), std::string::npos) << elutasitas;

    // A year the system keeps is told nothing of.
    std::ofstream(cfg, std::ios::binary)
        << "[\\SYSTEM\\INIT]\nLOCAL SHARE=TRUE\n[ALIAS QX15]\nTYPE=PARADOX\nPATH=" << Adatkonyvtar() << "\n";
    Ceg("001", "Egy Kft.");
    db_.reset();
    UjraIndit();
    dialogs_->shown.clear();
    EXPECT_TRUE(w_->FormShow());
    EXPECT_EQ(dialogs_->Messages(), std::vector<std::string>{});
}

// A year on a stick or a Windows disk, which keeps no owners or rights (every account may write
// there, and chgrp and chmod fail), is given the commands that work there: the disk mounted again as
// the clerk's and the office's, nothing for the others, or the year copied to the machine and handed
// to the office; never a chgrp or chmod on the disk.
TEST_F(AppTest, AYearOnADiskWithoutOwnersIsGivenTheMountsOptions) {
    const std::string ev = "/media/pendrive/pelonar 2015";
    const std::string uzenet =
        app::TulajdonosNelkuliLemezElutasitas(ev, {"vfat", "/dev/sdb1", "/media/pendrive"});
    const struct passwd* en = ::getpwuid(::geteuid());
    const std::string uid = std::to_string(::geteuid());
    EXPECT_EQ(
        uzenet,
        "Az év mappája (" + ev +
            ") olyan lemezen van (vfat: /dev/sdb1), amely nem tárolja a fájlok tulajdonosát és jogait: rajta "
            "mindent a számítógép minden felhasználója írhat, a chgrp és a chmod parancs pedig nem működik "
            "rajta. A program ebben a mappában nem nyitja meg az évet, és semmit sem ír bele.\rA "
            "rendszergazda (root) csatolja újra a lemezt úgy, hogy ennek a felhasználónak (" +
            (en ? std::string(en->pw_name) : uid) +
            ") és az iroda csoportjának legyen, a többieknek semmi joguk ne legyen rajta:\rumount "
            "/media/pendrive\rmount -o uid=" +
            uid +
            ",gid=$(getent group iroda | cut -d: -f3),umask=007 /dev/sdb1 /media/pendrive\rvagy másolja "
            "az évet a számítógép egy mappájába, amely újraindítás után is megmarad, és adja az iroda "
            "csoportjának:\rmkdir -p /srv/pelonar && cp -r '/media/pendrive/pelonar 2015' "
            "'/srv/pelonar/pelonar "
            "2015'\rchgrp -R iroda '/srv/pelonar/pelonar 2015' && chmod -R g+rwX,o-rwx '/srv/pelonar/pelonar "
            "2015' && chmod g+s '/srv/pelonar/pelonar 2015'\rés a program beállítófájljában (" +
            (tmp_ / "engine.cfg").string() + ") a PATH sor legyen:\rPATH=/srv/pelonar/pelonar 2015");
}

// A year the program refuses to open (a link laid at the database's place, another clerk's file
// the clerk may not read) is no damage of its data: the heading says the year's data cannot be
// opened, the text names the file and why; damage keeps its own heading (DamagedYearDatabase...).
TEST_F(AppTest, ARefusalToOpenTheYearIsHeadedAsSuchNotAsDamage) {
    Ceg("001", "Egy Kft.");
    db_.reset();
    const fs::path adatbazis = engine::DatabasePathInFolder(Adatkonyvtar()), felre = tmp_ / "felre.db";
    fs::rename(adatbazis, felre);
    fs::create_symlink(felre, adatbazis);
    UjraIndit();
    dialogs_->shown.clear();
    ASSERT_TRUE(w_->FormShow());
    EXPECT_TRUE(w_->Csokkentett());
    ASSERT_FALSE(dialogs_->shown.empty());
    const auto& r = dialogs_->shown[0].request;
    EXPECT_EQ(r.icon, common::MsgIcon::Error);
    EXPECT_EQ(
        r.text.rfind("Az év adatai nem nyithatók meg!\rA program csökkentett módban fog elindulni!\r", 0), 0u)
        << r.text;
    EXPECT_NE(r.text.find(adatbazis.string()), std::string::npos) << r.text;
    EXPECT_NE(r.text.find("szimbolikus hivatkozás"), std::string::npos) << r.text;
    EXPECT_TRUE(fs::is_symlink(adatbazis));
}

// A workstation that cannot leave its presence in the year's folder is unseen by another one's
// restore: its clerk is told at the opening, and works on.
TEST_F(AppTest, AnOpeningWithoutItsPresenceIsTold) {
    Ceg("001", "Egy Kft.");
    const fs::path sajat = fs::path(Adatkonyvtar()) / ".pelonar";
    fs::create_directories(sajat);
    fs::remove_all(sajat / "jelenlet");
    std::ofstream(sajat / "jelenlet") << "";
    dialogs_->shown.clear();
    ASSERT_TRUE(w_->FormShow());
    EXPECT_FALSE(w_->Csokkentett());
    ASSERT_FALSE(dialogs_->shown.empty());
    const auto& r = dialogs_->shown[0].request;
    EXPECT_EQ(r.icon, common::MsgIcon::Warning);
    EXPECT_EQ(
        r.text.rfind("Ez a munkaállomás nem tudja jelezni a többieknek, hogy az évet megnyitotta, ezért "
                     "egy másik munkaállomás visszatöltése nem várja meg.\rNem állapítható meg, mely "
                     "munkaállomásokon van megnyitva az év: ",
                     0),
        0u)
        << r.text;
}

// A year folder another account of the machine may write in (the others' write bit, sticky or not),
// or one in a folder it may write in without the sticky bit, is refused at the start before anything
// in it is read or made: one box, naming the folder, why, and root's commands, each line typed as it
// stands (the clerk's own account named, no name left to fill in); the program ends, and makes no
// year of the clerk's own either. /tmp's rights above (1777) do not refuse it, nor do the clerk's own
// folder, a folder of a single clerk under a readable home, or the office's group folder. The folder
// is the one the engine configuration names (README.md), with a blank in its name. Where the rule asks
// who is in a group (a folder's group may write in it), the start runs in a child process that reads
// the test's own account database, never the machine's.
TEST_F(AppTest, AYearFolderAnotherAccountMayWriteInOrReplaceIsRefusedBeforeAnythingInItIsTouched) {
    const fs::path kozos = tmp_ / "közös adatok", ev = kozos / "2015";
    const fs::path cfg = tmp_ / "engine.cfg";
    const std::string beallitas =
        "[\\SYSTEM\\INIT]\nLOCAL SHARE=TRUE\n[ALIAS QX15]\nTYPE=PARADOX\nPATH=" + ev.string() + "\n";
    const struct passwd* pw = ::getpwuid(::geteuid());
    const std::string fiok = pw ? pw->pw_name : std::to_string(::geteuid());
    const std::string m = "'" + ev.string() + "'", k = "'" + kozos.string() + "'";
    const std::string evNyitott =
        "Az év mappájába (" + ev.string() +
        ") a számítógép minden felhasználója írhat, így bármelyikük törölheti, kicserélheti vagy a "
        "sajátjával felülírhatja az év adatait. A program ebben a mappában nem nyitja meg az évet, és semmit "
        "sem ír bele.\rA rendszergazda (root) adja a mappát és a benne levő fájlokat az iroda csoportjának. "
        "Ha a csoport még nincs meg, előbb hozza létre, és vegye fel bele az ügyintézőket (ők utána "
        "jelentkezzenek be újra; a többi ügyintézőt ugyanígy, a saját felhasználónevével):\rgroupadd -f "
        "iroda\rusermod -aG iroda " +
        fiok + "\rMajd:\rchgrp -R iroda " + m + " && chmod -R g+rwX,o-rwx " + m + " && chmod g+s " + m;
    const std::string feljebbNyitott =
        "Az év mappája (" + ev.string() + ") egy olyan mappában van (" + kozos.string() +
        "), amelybe a számítógép minden felhasználója írhat, így bármelyikük átnevezheti az év mappáját, és "
        "a helyére a sajátját teheti. A program ebben a mappában nem nyitja meg az évet, és semmit sem ír "
        "bele.\rA rendszergazda (root) vegye el a többiek írási jogát attól a mappától:\rchmod o-w " +
        k +
        "\rvagy, ha abba a mappába a többieknek is írniuk kell, adja meg neki a ragadós bitet, "
        "amellyel mindenki csak a saját fájljait és mappáit nevezheti át vagy törölheti:\rchmod +t " +
        k;
    // A folder above it its group may write in: in the test's account database "kulsok" is the
    // primary group of an account besides root, "kalman"; root's own group is no one's but root's.
    const gid_t idegenCsoport = 61590;
    const auto fiokok = [&] {
        return testsupport::SajatFiokok(tmp_,
                                        "root:x:0:0:root:/root:/bin/sh\n"
                                        "kalman:x:61590:61590::/nonexistent:/usr/sbin/nologin\n",
                                        "root:x:0:\nkulsok:x:61590:\n");
    };
    const std::string csoportbolNyitott =
        "Az év mappája (" + ev.string() + ") egy olyan mappában van (" + kozos.string() +
        "), amelybe a(z) kulsok csoport minden tagja írhat, az irodán kívüliek is, így bármelyikük "
        "átnevezheti az év mappáját, és a helyére a sajátját teheti. A program ebben a mappában nem nyitja "
        "meg az évet, és semmit sem ír bele.\rA rendszergazda (root) vegye el a csoport írási jogát attól a "
        "mappától:\rchmod g-w " +
        k +
        "\rvagy, ha abba a mappába a csoportnak is írnia kell, adja meg neki a ragadós bitet, amellyel "
        "mindenki csak a saját fájljait és mappáit nevezheti át vagy törölheti:\rchmod +t " +
        k;
    const auto olvas = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const struct {
        mode_t ev, felette;
        const std::string* uzenet; // nullptr: the year opens
        gid_t felettCsoport = 0;   // the group of the folder above
        bool csoportot = false;    // the rule asks who is in a group: the test's account database
    } esetek[] = {
        {0777, 0755, &evNyitott},
        {01777, 0755, &evNyitott},
        {0757, 0755, &evNyitott},
        {02777, 0755, &evNyitott},
        {0700, 0777, &feljebbNyitott},
        {02770, 0757, &feljebbNyitott, 0, true},
        {0700, 0775, &csoportbolNyitott, idegenCsoport, true},
        {0700, 01777, nullptr},
        {0700, 0755, nullptr},
        {0755, 0755, nullptr},
        {02770, 0755, nullptr, 0, true},
        {0700, 0775, nullptr, 0, true},
        {0700, 01775, nullptr, idegenCsoport},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE("year folder " + std::to_string(e.ev) + " in " + std::to_string(e.felette) +
                     " of group " + std::to_string(e.felettCsoport));
        for (const bool evVolt : {false, true}) {
            SCOPED_TRACE(evVolt ? "a year there" : "an empty folder");
            UjraIndit();
            db_.reset();
            fs::remove_all(kozos);
            fs::create_directories(ev);
            std::ofstream(cfg, std::ios::binary) << beallitas;
            if (evVolt) {
                data::EnsureYearDatabase(ev.string());
                engine::Database d(engine::DatabasePathInFolder(ev.string()));
                d.Exec("UPDATE Ertekkeszlet SET EK_ERTEKCHAR = 'Teszt Elek' WHERE EK_TIPUS = '0' AND "
                       "EK_ERTEK = '02'");
            }
            ASSERT_EQ(::chmod(ev.c_str(), e.ev), 0);
            ASSERT_EQ(::chown(kozos.c_str(), static_cast<uid_t>(-1), e.felettCsoport), 0);
            ASSERT_EQ(::chmod(kozos.c_str(), e.felette), 0);
            std::map<std::string, std::string> elotte;
            for (const auto& f : fs::recursive_directory_iterator(ev))
                elotte[f.path().string()] = f.is_regular_file() ? olvas(f.path()) : "";
            dialogs_->shown.clear();
            dialogs_->textAnswers = {std::string("Kovács Éva")};
            if (e.csoportot) {
                // The year's opening as the start makes it, by the clerk's account, in a process that
                // reads the test's account database.
                const std::string nyitas =
                    NyitasMasikFiokkent(::geteuid(), ::getegid(), {}, ev.string(), fiokok);
                if (nyitas == "nem készíthető elő")
                    GTEST_SKIP() << "no mounts of a process's own here for the test's account database";
                EXPECT_EQ(nyitas, e.uzenet ? *e.uzenet : "megnyitva");
                if (e.uzenet) {
                    std::map<std::string, std::string> utana;
                    for (const auto& f : fs::recursive_directory_iterator(ev))
                        utana[f.path().string()] = f.is_regular_file() ? olvas(f.path()) : "";
                    EXPECT_TRUE(utana == elotte) << "something was made or changed in the folder";
                }
            } else if (e.uzenet) {
                EXPECT_FALSE(w_->FormShow());
                EXPECT_TRUE(w_->ProgramVege());
                EXPECT_EQ(dialogs_->Messages(), std::vector<std::string>{*e.uzenet});
                if (!dialogs_->shown.empty()) {
                    EXPECT_EQ(dialogs_->shown[0].request.icon, common::MsgIcon::Error);
                }
                std::map<std::string, std::string> utana;
                for (const auto& f : fs::recursive_directory_iterator(ev))
                    utana[f.path().string()] = f.is_regular_file() ? olvas(f.path()) : "";
                EXPECT_TRUE(utana == elotte) << "something was made or changed in the folder";
                EXPECT_EQ(olvas(cfg), beallitas);
                EXPECT_FALSE(fs::exists(tmp_ / "Pelonar")) << "a year of the clerk's own";
            } else {
                EXPECT_TRUE(w_->FormShow());
                EXPECT_FALSE(w_->Csokkentett());
                EXPECT_TRUE(fs::exists(engine::DatabasePathInFolder(ev.string())));
            }
            ASSERT_EQ(::chmod(kozos.c_str(), 0755), 0);
        }
    }
}

// A folder above the year's that an account outside the office owns (his own 0755 folder, which
// nobody else may write in) is refused as one every account may write in: its owner may move the
// year away and lay his own at its name. The year moved away and a link to a folder of the clerk's laid
// in its place is refused the same way, nothing made where the link points, no user name asked. A
// folder above owned by the year folder's owner, or by root, opens. A year folder shared with a group
// that is other accounts' primary group ("users", which useradd -N gives every account) is refused
// naming the group and those accounts.
TEST_F(AppTest, AYearUnderAnOutsidersFolderOrOfEveryAccountsGroupIsRefusedBeforeAnythingIsMade) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account's folder needs a test run as root";
    const uid_t kulso = 61580, ugyintezo = 61581;
    const gid_t iroda = 61582;
    const fs::path idegen = tmp_ / "kulso", ev = idegen / "2015", sajat = tmp_ / "sajat";
    // The start runs in the test's own process, which reads the machine's account database: the
    // outsider is told by the name an account of his number has there, by the number where none has it.
    const struct passwd* kulsoFiok = ::getpwuid(kulso);
    const std::string kulsoNeve = kulsoFiok ? kulsoFiok->pw_name : std::to_string(kulso);
    const fs::path cfg = tmp_ / "engine.cfg";
    const std::string beallitas =
        "[\\SYSTEM\\INIT]\nLOCAL SHARE=TRUE\n[ALIAS QX15]\nTYPE=PARADOX\nPATH=" + ev.string() + "\n";
    std::ofstream(cfg, std::ios::binary) << beallitas;
    ASSERT_EQ(::chmod(tmp_.c_str(), 0755), 0);
    const std::string idegenben =
        "Az év mappája (" + ev.string() + ") egy olyan mappában van (" + idegen.string() +
        "), amely egy az irodán kívüli felhasználóé (" + kulsoNeve +
        "), így ő átnevezheti az év mappáját, és a helyére "
        "a sajátját teheti. A program ebben a mappában nem nyitja meg az évet, és semmit sem ír bele.\rA "
        "rendszergazda (root) tegye az év mappáját olyan mappába, amely a rendszergazdáé vagy az irodáé, "
        "vagy adja ezt a mappát a rendszergazdának:\rchown root " +
        idegen.string();
    const auto indit = [&](bool megnyilik, const std::string& uzenet) {
        UjraIndit();
        dialogs_->shown.clear();
        dialogs_->textAnswers = {std::string("Kovács Éva")};
        EXPECT_EQ(w_->FormShow(), megnyilik);
        if (!megnyilik) {
            EXPECT_EQ(dialogs_->Messages(), std::vector<std::string>{uzenet});
        }
    };

    // The office's 2770 year in the outsider's own folder.
    fs::create_directories(ev);
    ASSERT_EQ(::chown(idegen.c_str(), kulso, kulso), 0);
    ASSERT_EQ(::chmod(idegen.c_str(), 0755), 0);
    ASSERT_EQ(::chown(ev.c_str(), ugyintezo, iroda), 0);
    ASSERT_EQ(::chmod(ev.c_str(), 02770), 0);
    indit(false, idegenben);
    EXPECT_TRUE(fs::is_empty(ev));

    // Moved away by him, a link to a folder of the clerk's at its name.
    fs::rename(ev, idegen / "elvitt");
    fs::create_directories(sajat);
    ASSERT_EQ(::chmod(sajat.c_str(), 0700), 0);
    fs::create_directory_symlink(sajat, ev);
    indit(false, idegenben);
    EXPECT_TRUE(fs::is_empty(sajat)) << "made where the link points";
    EXPECT_FALSE(fs::exists(tmp_ / "Pelonar")) << "a year of the clerk's own";
    fs::remove(ev);
    fs::rename(idegen / "elvitt", ev);

    // The folder above the year folder owner's, or root's: the year opens.
    ASSERT_EQ(::chown(idegen.c_str(), ugyintezo, ugyintezo), 0);
    indit(true, "");
    EXPECT_TRUE(fs::exists(engine::DatabasePathInFolder(ev.string())));
    ASSERT_EQ(::chown(idegen.c_str(), 0, 0), 0);
    indit(true, "");

    // A year shared with a group that is other accounts' primary group, as useradd -N makes "users"
    // every account's (the test's own account database, seen by the clerk's process alone).
    UjraIndit();
    app::AdatbazisZar();
    fs::remove_all(ev);
    fs::create_directories(ev);
    ASSERT_EQ(::chown(ev.c_str(), 0, 100), 0);
    ASSERT_EQ(::chmod(ev.c_str(), 0775), 0);
    const auto fiokok = [&] {
        return testsupport::SajatFiokok(tmp_,
                                        "root:x:0:0:root:/root:/bin/sh\n"
                                        "anna:x:61583:61584::/nonexistent:/usr/sbin/nologin\n"
                                        "bela:x:61585:100::/nonexistent:/usr/sbin/nologin\n"
                                        "cili:x:61586:100::/nonexistent:/usr/sbin/nologin\n",
                                        "root:x:0:\nusers:x:100:anna\nanna:x:61584:\n");
    };
    const std::string users = NyitasMasikFiokkent(61583, 61584, {100}, ev.string(), fiokok);
    if (users == "nem készíthető elő")
        GTEST_SKIP() << "no mounts of a process's own here for the test's account database";
    const std::string m = ev.string();
    EXPECT_EQ(users,
              "Az év mappájába (" + m +
                  ") a(z) users csoport írhat, amely más felhasználóknak is az elsődleges csoportja (bela, "
                  "cili), így bármelyikük törölheti, kicserélheti vagy a sajátjával felülírhatja az év "
                  "adatait. A program ebben a mappában nem nyitja meg az évet, és semmit sem ír bele.\rA "
                  "rendszergazda (root) adja a mappát és a benne levő fájlokat az iroda csoportjának. Ha a "
                  "csoport még nincs meg, előbb hozza létre, és vegye fel bele az ügyintézőket (ők utána "
                  "jelentkezzenek be újra; a többi ügyintézőt ugyanígy, a saját felhasználónevével):\r"
                  "groupadd -f iroda\rusermod -aG iroda anna\rMajd:\rchgrp -R iroda " +
                  m + " && chmod -R g+rwX,o-rwx " + m + " && chmod g+s " + m);
    EXPECT_TRUE(fs::is_empty(ev));
    // A group of the office's own, no account's primary group: the year opens.
    ASSERT_EQ(::chown(ev.c_str(), 0, 61587), 0);
    ASSERT_EQ(::chmod(ev.c_str(), 02770), 0);
    EXPECT_EQ(NyitasMasikFiokkent(61583, 61584, {61587}, ev.string(), fiokok), "megnyitva");
}

// The engine configuration is read as people write it: the README's lines pasted from its list keep
// their indentation, names in any case, PATH wherever it stands among the alias's settings, a value
// in quotes, a byte-order mark; the year opens in the office's folder they name with no box. A line
// the program does not understand (no "=", a setting or an alias of a name it does not know) is told
// once, naming the file, the line's number and text and what to do, and the file is never written
// over: where the alias still names the office's folder, the year opens there; where it does not,
// the program ends, and makes no year of the clerk's own anywhere.
TEST_F(AppTest, TheConfigurationIsReadAsWrittenAndNeverSavedOverWhenALineIsNotUnderstood) {
    const fs::path ev = tmp_ / "iroda" / "2015";
    fs::create_directories(ev);
    data::EnsureYearDatabase(ev.string());
    {
        engine::Database d(engine::DatabasePathInFolder(ev.string()));
        d.Exec(
            "UPDATE Ertekkeszlet SET EK_ERTEKCHAR = 'Teszt Elek' WHERE EK_TIPUS = '0' AND EK_ERTEK = '02'");
        d.Exec("INSERT INTO Cegek (CG_KOD, CG_NEV, CG_RNEV, CG_ADOSZAM) VALUES ('001', 'Egy Kft.', 'Egy', "
               "'12345678-1-12')");
        testsupport::CegTablakLetrehoz(d, "001");
    }
    const auto olvas = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string e = ev.string();
    const std::string rendszer = "[\\SYSTEM\\INIT]\nLOCAL SHARE=TRUE\n";
    const struct {
        const char* mi;
        std::string szoveg;
        int sor;               // the line the box names; 0: no box
        std::string sorSzoveg; // its text
        bool megnyilik;        // the office's year opens; else the program ends
    } esetek[] = {
        {"pasted from the README's list",
         "       [\\SYSTEM\\INIT]\n       LOCAL SHARE=TRUE\n       [ALIAS QX15]\n       TYPE=PARADOX\n"
         "       PATH=" +
             e + "\n",
         0, "", true},
        {"blanks around the equals sign and a tab",
         "[ \\SYSTEM\\INIT ]\r\nLOCAL SHARE = TRUE\r\n\t[ALIAS QX15]\nTYPE=PARADOX\nPATH = " + e + "\n", 0,
         "", true},
        {"names in lower case",
         "[\\system\\init]\nlocal share=true\n[alias qx15]\ntype=paradox\npath=" + e + "\n", 0, "", true},
        {"a setting before PATH", rendszer + "[ALIAS QX15]\nENABLE BCD=FALSE\nTYPE=PARADOX\nPATH=" + e + "\n",
         0, "", true},
        {"the values in quotes",
         "[\\SYSTEM\\INIT]\nLOCAL SHARE=\"TRUE\"\n[ALIAS QX15]\nTYPE=PARADOX\nPATH=\"" + e + "\"\n", 0, "",
         true},
        {"a byte-order mark and CRLF",
         "\xEF\xBB\xBF[\\SYSTEM\\INIT]\r\nLOCAL SHARE=TRUE\r\n[ALIAS QX15]\r\nTYPE=PARADOX\r\nPATH=" + e +
             "\r\n",
         0, "", true},
        {"comments, the engine's other settings and last year's alias",
         "; Pelonar\n[\\SYSTEM\\INIT]\nLANGDRIVER=ascii\nLOCAL SHARE=TRUE\n\n# the year\n[ALIAS QX14]\n"
         "PATH=/srv/pelonar/2014\n[ALIAS QX15]\nDEFAULT DRIVER=PARADOX\nTYPE=STANDARD\nPATH=" +
             e + "\n",
         0, "", true},
        {"a line without an equals sign",
         "[\\SYSTEM\\INIT]\nLOCAL SHARE: TRUE\n[ALIAS QX15]\nTYPE=PARADOX\nPATH=" + e + "\n", 2,
         "LOCAL SHARE: TRUE", true},
        {"a setting's name mistyped",
         "[\\SYSTEM\\INIT]\nLOCAL SHAR=TRUE\n[ALIAS QX15]\nTYPE=PARADOX\nPATH=" + e + "\n", 2,
         "LOCAL SHAR=TRUE", true},
        {"TYP for TYPE", rendszer + "[ALIAS QX15]\nTYP=PARADOX\nPATH=" + e + "\n", 4, "TYP=PARADOX", true},
        {"PTH for PATH", rendszer + "[ALIAS QX15]\nTYPE=PARADOX\nPTH=" + e + "\n", 5, "PTH=" + e, false},
        {"the alias's name mistyped", rendszer + "[ALIAS QX51]\nTYPE=PARADOX\nPATH=" + e + "\n", 3,
         "[ALIAS QX51]", false},
        {"a folder without its leading slash",
         rendszer + "[ALIAS QX15]\nTYPE=PARADOX\nPATH=srv/pelonar/2015\n", 5, "PATH=srv/pelonar/2015", false},
        {"a quote not closed", rendszer + "[ALIAS QX15]\nPATH=\"" + e + "\nTYPE=PARADOX\n", 4, "PATH=\"" + e,
         false},
    };
    int n = 0;
    for (const auto& c : esetek) {
        SCOPED_TRACE(c.mi);
        // A file of its own for each case: what a run keeps of a file it did not understand is the run's.
        const fs::path cfg = tmp_ / ("engine" + std::to_string(++n) + ".cfg");
        ::setenv("PELONAR_CONFIG", cfg.c_str(), 1);
        std::ofstream(cfg, std::ios::binary) << c.szoveg;
        UjraIndit();
        dialogs_->shown.clear();
        EXPECT_EQ(w_->FormShow(), c.megnyilik);
        if (c.sor == 0) {
            EXPECT_EQ(dialogs_->Messages(), std::vector<std::string>{});
        } else {
            ASSERT_EQ(dialogs_->Messages().size(), 1u);
            const std::string m = dialogs_->Messages()[0];
            EXPECT_EQ(m.rfind("A program beállítófájljának (" + cfg.string() + ") " + std::to_string(c.sor) +
                                  ". sorát a program nem tudja értelmezni:\r" + c.sorSzoveg + "\r",
                              0),
                      0u)
                << m;
            EXPECT_NE(m.find(c.megnyilik ? "a beállításait most csak erre a futásra jegyzi meg"
                                         : "ezért most befejeződik"),
                      std::string::npos)
                << m;
        }
        if (c.megnyilik) {
            EXPECT_FALSE(w_->Csokkentett());
            EXPECT_EQ(common::AliasUtvonal("QX15"), e);
            EXPECT_EQ(w_->Label2->text(), "001");
        } else {
            EXPECT_TRUE(w_->ProgramVege());
        }
        EXPECT_EQ(olvas(cfg), c.szoveg) << "the clerk's file as written";
        // No year of the clerk's own: not in the base folder, not where a line's text would lead.
        EXPECT_FALSE(fs::exists(tmp_ / "Pelonar"));
        EXPECT_FALSE(fs::exists("srv"));
        EXPECT_FALSE(fs::exists(tmp_ / "E BCD=FALSE"));
        EXPECT_FALSE(fs::exists("ARADOX"));
    }
    // The box in full, once.
    ::setenv("PELONAR_CONFIG", (tmp_ / "engine8.cfg").c_str(), 1);
    UjraIndit();
    dialogs_->shown.clear();
    ASSERT_TRUE(w_->FormShow());
    EXPECT_EQ(
        dialogs_->Messages(),
        std::vector<std::string>{
            "A program beállítófájljának (" + (tmp_ / "engine8.cfg").string() +
            ") 2. sorát a program nem tudja értelmezni:\rLOCAL SHARE: TRUE\rEgy sor egy [szakasz] vagy egy "
            "NÉV=ÉRTÉK beállítás.\rA program ezt a fájlt nem írja felül, a beállításait most csak erre a "
            "futásra jegyzi meg. Javítsa ki a sort, és indítsa újra a programot."});
}

// A configuration file that is there is the office's word. Where it names no folder for the year
// (last year's alias only, as a clerk keeps last year's file at the turn of the year; only the system
// settings; nothing at all) or names one that is not there (a typo; a comment after the value, which
// would be read as part of the folder's name), one box names the file, the line or what is missing,
// and what to write, and the program ends: no year of the clerk's own is made, no folder, and the
// file is left as it was.
TEST_F(AppTest, AConfigurationThatNamesNoFolderForTheYearEndsTheProgramWithWhatToWrite) {
    const fs::path iroda = tmp_ / "iroda2", ev = iroda / "2015";
    fs::create_directories(ev);
    const fs::path cfg = tmp_ / "engine.cfg";
    // Only what the file lacks: the system section a file holds is not listed again.
    const std::string alias = "[ALIAS QX15]\rTYPE=PARADOX\rPATH=/srv/pelonar/2015";
    const std::string rendszer = "[\\SYSTEM\\INIT]\nLOCAL SHARE=TRUE\n";
    const std::string nincsEv =
        "A program beállítófájljában (" + cfg.string() + ") nincs meg az év mappája: ";
    const auto irjaBe = [&](const std::string& sorok) {
        return ".\rHa az iroda közös évén dolgozik, írja a fájl végére ezeket a sorokat, a PATH után az év "
               "mappájával, ahogy a rendszergazda létrehozta:\r" +
               sorok + "\rHa egyedül, a saját évén dolgozik, törölje a fájlt: a program akkor a(z) " +
               Adatkonyvtar() + " mappában hozza létre az évet.";
    };
    const std::string vege = "\rA program ezt a fájlt nem írja át, évet nem hoz létre, és most befejeződik.";
    // The box of a PATH (the file's fifth line) that names a folder that is not there.
    const auto nincsMappa = [&](const fs::path& ut) {
        return "A program beállítófájljának (" + cfg.string() +
               ") 5. sora az év mappáját adja meg:\rPATH=" + ut.string() + "\rEz a mappa nem létezik (" +
               ut.string() +
               "). Javítsa ki a sort: a PATH után az iroda közös évének mappája álljon, ahogy a "
               "rendszergazda "
               "létrehozta, például:\rPATH=/srv/pelonar/2015\rHa a mappa még nincs meg, a rendszergazda "
               "(root) "
               "hozza létre (README.md). A beállítófájl szerinti mappát a program nem hozza létre maga." +
               vege;
    };
    const struct {
        const char* mi;
        std::string szoveg;
        std::string uzenet;
    } esetek[] = {
        {"last year's alias only", rendszer + "[ALIAS QX14]\nTYPE=PARADOX\nPATH=/srv/pelonar/2014\n",
         nincsEv +
             "hiányzik belőle a(z) [ALIAS QX15] szakasz a PATH beállítással (a fájlban csak az előző év "
             "adatbázisneve áll: 3. sor: [ALIAS QX14])" +
             irjaBe(alias) + vege},
        {"the system settings only", rendszer,
         nincsEv + "hiányzik belőle a(z) [ALIAS QX15] szakasz a PATH beállítással" + irjaBe(alias) + vege},
        {"the system section's header only", "[\\SYSTEM\\INIT]\n",
         nincsEv + "hiányzik belőle a(z) [ALIAS QX15] szakasz a PATH beállítással" + irjaBe(alias) + vege},
        {"an empty file", "",
         nincsEv + "a fájl üres, hiányzik belőle a(z) [ALIAS QX15] szakasz a PATH beállítással" +
             irjaBe("[\\SYSTEM\\INIT]\rLOCAL SHARE=TRUE\r" + alias) + vege},
        {"a folder mistyped",
         rendszer + "[ALIAS QX15]\nTYPE=PARADOX\nPATH=" + (iroda / "2051").string() + "\n",
         nincsMappa(iroda / "2051")},
        {"a folder not made yet under the office's",
         rendszer + "[ALIAS QX15]\nTYPE=PARADOX\nPATH=" + (ev / "2015").string() + "\n",
         nincsMappa(ev / "2015")},
        {"a comment after the folder",
         rendszer + "[ALIAS QX15]\nTYPE=PARADOX\nPATH=" + ev.string() + "   ; az iroda közös éve\n",
         "A program beállítófájljának (" + cfg.string() +
             ") 5. sorát a program nem tudja értelmezni:\rPATH=" + ev.string() +
             "   ; az iroda közös éve\rA megjegyzés a sor végén az érték része volna (egy mappa neve is "
             "tartalmazhat ; jelet): a megjegyzést írja külön sorba, ; jellel kezdve, és a sorban csak a "
             "beállítás álljon.\rA program ezt a fájlt nem írja felül, és az év mappáját (a(z) QX15 "
             "adatbázisnév PATH beállítását) nem találja benne, ezért most befejeződik. Javítsa ki a sort, "
             "és "
             "indítsa újra a programot."},
    };
    const auto olvas = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const auto& c : esetek) {
        SCOPED_TRACE(c.mi);
        std::ofstream(cfg, std::ios::binary) << c.szoveg;
        UjraIndit();
        dialogs_->shown.clear();
        EXPECT_FALSE(w_->FormShow());
        EXPECT_TRUE(w_->ProgramVege());
        EXPECT_EQ(dialogs_->Messages(), std::vector<std::string>{c.uzenet});
        EXPECT_EQ(olvas(cfg), c.szoveg) << "the clerk's file as written";
        EXPECT_FALSE(fs::exists(tmp_ / "Pelonar")) << "a year of the clerk's own";
        EXPECT_FALSE(fs::exists(iroda / "2051"));
        EXPECT_FALSE(fs::exists(ev / "2015"));
        EXPECT_TRUE(fs::is_empty(ev)) << "the office's folder";
    }
}

// The lines the box lists, pasted at the end of the file as shown (with the year's folder after
// PATH), give a file the next start reads without a box: the box lists only what the file lacks, never
// a section or a setting the file holds already (which would be told as there twice, on every start).
TEST_F(AppTest, TheLinesTheBoxListsPastedAsShownOpenTheYearWithoutAnotherBox) {
    Ceg("001", "Egy Kft.");
    db_.reset();
    const fs::path cfg = tmp_ / "engine.cfg";
    ::setenv("PELONAR_CONFIG", cfg.c_str(), 1);
    for (const std::string& eleje :
         {std::string(
              "[\\SYSTEM\\INIT]\nLOCAL SHARE=TRUE\n[ALIAS QX14]\nTYPE=PARADOX\nPATH=/srv/pelonar/2014\n"),
          std::string()}) {
        SCOPED_TRACE(eleje);
        std::ofstream(cfg, std::ios::binary) << eleje;
        UjraIndit();
        dialogs_->shown.clear();
        EXPECT_FALSE(w_->FormShow());
        ASSERT_EQ(dialogs_->Messages().size(), 1u);
        const std::string m = dialogs_->Messages()[0];
        const std::string elotte = "ahogy a rendszergazda létrehozta:\r", utana = "\rHa egyedül";
        const auto tol = m.find(elotte), ig = m.find(utana);
        ASSERT_NE(tol, std::string::npos) << m;
        ASSERT_NE(ig, std::string::npos) << m;
        std::string sorok = m.substr(tol + elotte.size(), ig - tol - elotte.size());
        // The clerk's year's folder after PATH, as the box says; each line of the box a line of the file.
        sorok.replace(sorok.find("PATH=/srv/pelonar/2015"), std::string("PATH=/srv/pelonar/2015").size(),
                      "PATH=" + Adatkonyvtar());
        std::replace(sorok.begin(), sorok.end(), '\r', '\n');
        std::ofstream(cfg, std::ios::binary | std::ios::app) << sorok << "\n";
        for (int indulas = 0; indulas < 2; ++indulas) {
            UjraIndit();
            dialogs_->shown.clear();
            EXPECT_TRUE(w_->FormShow());
            EXPECT_FALSE(w_->Csokkentett());
            EXPECT_EQ(dialogs_->Messages(), std::vector<std::string>{}) << "start " << indulas + 1;
        }
        EXPECT_EQ(common::AliasUtvonal("QX15"), Adatkonyvtar());
    }
}

// Shared access the clerk's file switched off is switched on, and the clerk is told what the file
// said and what the program wrote there; the year opens.
TEST_F(AppTest, SharedAccessTheFileSwitchedOffIsSwitchedOnAndTold) {
    Ceg("001", "Egy Kft.");
    const fs::path cfg = tmp_ / "engine.cfg";
    for (const std::string& rendszer :
         {std::string("[\\SYSTEM\\INIT]\nLOCAL SHARE=FALSE\n"), std::string()}) {
        SCOPED_TRACE(rendszer);
        std::ofstream(cfg, std::ios::binary)
            << rendszer << "[ALIAS QX15]\nTYPE=PARADOX\nPATH=" << Adatkonyvtar() << "\n";
        UjraIndit();
        dialogs_->shown.clear();
        ASSERT_TRUE(w_->FormShow());
        EXPECT_FALSE(w_->Csokkentett());
        EXPECT_TRUE(common::LocalShareVizsgal());
        EXPECT_EQ(
            dialogs_->Messages(),
            std::vector<std::string>{
                "A program beállítófájljában (" + cfg.string() +
                ") a munkaállomások közös adathasználata ki volt kapcsolva (" +
                (rendszer.empty() ? "a \\SYSTEM\\INIT szakaszban nem volt LOCAL SHARE beállítás"
                                  : "LOCAL SHARE=FALSE") +
                "). A program bekapcsolta, és a fájlba beírta: LOCAL SHARE=TRUE\rEnélkül a munkaállomások "
                "egymás írásait nem vennék észre. Ha a fájlt több gépen is használják, ott is így írják."});
        // Told once: the next start finds it on.
        UjraIndit();
        dialogs_->shown.clear();
        ASSERT_TRUE(w_->FormShow());
        EXPECT_TRUE(dialogs_->shown.empty());
    }
}

// The second clerk refused in a year folder every account may write in, where the first clerk's own
// database lies, is given the root's commands that name the office's group, as the first clerk's box does,
// never the folder's group as it happens to be (root's): typed as shown (the group's effect made here
// by hand) they give both clerks the year. A folder the clerk may not use is told in Hungarian, naming
// the file, with what root types; never the library's English text.
TEST_F(AppTest, TheSecondClerksRemedyInAFolderEveryAccountMayWriteInGivesBothClerksTheYear) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs a test run as root";
    const gid_t iroda = 61570, elsoCsoport = 61571, masodikCsoport = 61572;
    const uid_t elso = 61573, masodik = 61574;
    const fs::path ev = Adatkonyvtar(), adatbazis = engine::DatabasePathInFolder(Adatkonyvtar());
    fs::create_directories(ev);
    ASSERT_EQ(::chmod(tmp_.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(ev.parent_path().c_str(), 0755), 0);
    Ceg("001", "Egy Kft.");
    db_.reset();
    // What the first clerk's start made in the folder the administrator opened to every account.
    for (const auto& f : fs::recursive_directory_iterator(ev))
        ASSERT_EQ(::lchown(f.path().c_str(), elso, elsoCsoport), 0);
    ASSERT_EQ(::chmod(adatbazis.c_str(), 0600), 0);
    ASSERT_EQ(::chown(ev.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(ev.c_str(), 0777), 0);
    // The clerks' accounts have no names: the test's account database holds root alone.
    const auto nyit = [&](uid_t uid, gid_t gid) {
        return NyitasMasikFiokkent(uid, gid, {iroda}, ev.string(),
                                   [&] { return testsupport::CsakRoot(tmp_); });
    };

    // A folder the first clerk may not use: the file, the cause and root's commands, in Hungarian.
    ASSERT_EQ(::chmod(ev.c_str(), 02770), 0);
    const std::string kizarva = nyit(elso, elsoCsoport);
    EXPECT_EQ(kizarva.rfind("Az év adatbázisa nem érhető el: " + adatbazis.string() +
                                " (nincs jogosultság a mappa vagy a fájl írásához)\rAz év mappájához (" +
                                ev.string() + ") ennek a felhasználónak (" + std::to_string(elso) +
                                ") nincs hozzáférése.",
                            0),
              0u)
        << kizarva;
    EXPECT_EQ(kizarva.find("filesystem"), std::string::npos) << kizarva;
    ASSERT_EQ(::chmod(ev.c_str(), 0777), 0);

    // Refused by the folder open to every account, before the first clerk's database is looked at:
    // the clerk's own account named in the commands, nothing left to fill in.
    const std::string uzenet = nyit(masodik, masodikCsoport);
    EXPECT_NE(uzenet.find("\rgroupadd -f iroda\rusermod -aG iroda " + std::to_string(masodik) +
                          "\rMajd:\rchgrp -R iroda " + ev.string() + " && chmod -R g+rwX,o-rwx " +
                          ev.string() + " && chmod g+s " + ev.string()),
              std::string::npos)
        << uzenet;
    EXPECT_EQ(uzenet.find("<"), std::string::npos) << uzenet;

    // The commands as typed: the group they name, the group's rights, none for the others, setgid.
    const size_t k = uzenet.find("chgrp -R ");
    ASSERT_NE(k, std::string::npos) << uzenet;
    EXPECT_EQ(uzenet.substr(k + 9, uzenet.find(' ', k + 9) - k - 9), "iroda") << uzenet;
    const gid_t gid = iroda;
    const auto adja = [&](const fs::path& f) {
        struct stat st {};
        ASSERT_EQ(::lstat(f.c_str(), &st), 0);
        ASSERT_EQ(::lchown(f.c_str(), static_cast<uid_t>(-1), gid), 0);
        if (S_ISLNK(st.st_mode))
            return;
        mode_t mod = (st.st_mode & 07777) | S_IRGRP | S_IWGRP;
        if (S_ISDIR(st.st_mode) || (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)))
            mod |= S_IXGRP;
        ASSERT_EQ(::chmod(f.c_str(), mod & ~static_cast<mode_t>(S_IRWXO)), 0);
    };
    adja(ev);
    for (const auto& f : fs::recursive_directory_iterator(ev))
        adja(f.path());
    struct stat mappa {};
    ASSERT_EQ(::stat(ev.c_str(), &mappa), 0);
    ASSERT_EQ(::chmod(ev.c_str(), (mappa.st_mode & 07777) | S_ISGID), 0);

    EXPECT_EQ(nyit(elso, elsoCsoport), "megnyitva");
    EXPECT_EQ(nyit(masodik, masodikCsoport), "megnyitva");
}

// A year's folder the administrator made but left root's alone (0755): the clerk is told it is a
// matter of rights, naming the folder, with what root types; not that a temporary folder could not be
// made. Nothing is made in it.
TEST_F(AppTest, AYearFolderTheClerkMayNotWriteInIsToldAsAMatterOfRights) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs a test run as root";
    const uid_t ugyintezo = 61575;
    const fs::path ev = tmp_ / "iroda" / "2015";
    fs::create_directories(ev);
    ASSERT_EQ(::chmod(tmp_.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(ev.parent_path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(ev.c_str(), 0755), 0);
    const std::string uzenet = NyitasMasikFiokkent(ugyintezo, ugyintezo, {}, ev.string(),
                                                   [&] { return testsupport::CsakRoot(tmp_); });
    EXPECT_EQ(uzenet.rfind("Az év adatbázisa nem érhető el: " + ev.string() +
                               " (nincs jogosultság a mappa vagy a fájl írásához)\rAz év mappájához (" +
                               ev.string() + ") ennek a felhasználónak (" + std::to_string(ugyintezo) +
                               ") nincs hozzáférése. A rendszergazda (root) adja a mappát",
                           0),
              0u)
        << uzenet;
    EXPECT_NE(
        uzenet.find("\rgroupadd -f iroda\rusermod -aG iroda " + std::to_string(ugyintezo) + "\rMajd:\r"),
        std::string::npos)
        << uzenet;
    EXPECT_EQ(uzenet.find("ideiglenes"), std::string::npos) << uzenet;
    EXPECT_TRUE(fs::is_empty(ev));

    // The office's folder of a group the clerk was put in after she logged in: the group database
    // names her (the test's own, seen by the clerk's process alone), her login's groups do not. She is
    // told to log in again, not that she is no member.
    const auto fiokok = [&] {
        return testsupport::SajatFiokok(tmp_,
                                        "root:x:0:0:root:/root:/bin/sh\n"
                                        "anna:x:61578:61579::/nonexistent:/usr/sbin/nologin\n",
                                        "root:x:0:\niroda:x:61577:anna\nanna:x:61579:\n");
    };
    ASSERT_EQ(::chown(ev.c_str(), 0, 61577), 0);
    ASSERT_EQ(::chmod(ev.c_str(), 02770), 0);
    const std::string ujra = NyitasMasikFiokkent(61578, 61579, {}, ev.string(), fiokok);
    if (ujra == "nem készíthető elő")
        GTEST_SKIP() << "no mounts of a process's own here for the test's account database";
    EXPECT_NE(
        ujra.find("\rAz év mappája (" + ev.string() +
                  ") a(z) iroda csoporté. Ez a felhasználó (anna) már tagja a csoportnak, de a tagság csak "
                  "a következő bejelentkezéstől érvényes: jelentkezzen ki, majd jelentkezzen be újra"),
        std::string::npos)
        << ujra;
    EXPECT_TRUE(fs::is_empty(ev));
}

TEST_F(AppTest, MissingTemplateStartsInReducedMode) {
    for (const char* sablon : {"KifHely", "MHely", "Dolgozo", "Jogcim", "RJogcim", "Szamfejt", "Utal"}) {
        SCOPED_TRACE(sablon);
        UjraIndit();
        db_.reset();
        fs::remove_all(tmp_ / "Pelonar");
        Ceg("001", "Egy Kft.");
        db_->DropTable(sablon);
        dialogs_->shown.clear();
        ASSERT_TRUE(w_->FormShow());
        EXPECT_TRUE(w_->Csokkentett());
        ASSERT_FALSE(dialogs_->shown.empty());
        const auto& r = dialogs_->shown[0].request;
        EXPECT_EQ(r.caption, "Üzenet");
        EXPECT_EQ(r.icon, common::MsgIcon::Error);
        EXPECT_EQ(r.text.rfind("Hiba az adatállományban!\rA program csökkentett módban fog elindulni!\r", 0),
                  0u);
        EXPECT_EQ(ElerhetoTetelek(), (std::set<std::string>{"MNU_Torzsk_Kilep", "MNU_Szerviz_Ment",
                                                            "MNU_Segits_Sugo", "MNU_ProgParam"}));
        for (ui::Button* b : w_->Gombok())
            EXPECT_TRUE(b->isHidden());
        // No company is chosen, although there is exactly one.
        EXPECT_EQ(w_->Label2->text(), "");
    }
}

TEST_F(AppTest, OneCompanyIsChosenAtOnce) {
    Ceg("001", "Első Kft.");
    {
        ui::ScopedModalScript nincsAblak([](QDialog&) -> int {
            ADD_FAILURE() << "no window expected";
            return 0;
        });
        ASSERT_TRUE(w_->FormShow());
    }
    EXPECT_EQ(w_->Label2->text(), "001");
    EXPECT_EQ(w_->Label4->text(), "Első Kft.");
    EXPECT_EQ(w_->Label6->text(), "Első Kf");
    EXPECT_EQ(dm_->TableSzamfejt.TableName(), "Szamfejt_001");
    EXPECT_FALSE(dm_->TableCegek.Active());
    EXPECT_FALSE(w_->MNU_Ado->menuAction()->isVisible());
    EXPECT_TRUE(Be("MNU_Szamf_Egyedi"));
    EXPECT_TRUE(Be("MNU_LIST_Eseti_EFO"));
    EXPECT_FALSE(Be("MNU_LIST_Kifiz_MNYP"));
    EXPECT_TRUE(w_->BitBtn3->isEnabled());
}

TEST_F(AppTest, SeveralCompaniesOpenTheSelectionDialog) {
    Ceg("001", "Első Kft.");
    Ceg("002", "Második Bt.");
    int megnyitva = 0;
    ui::ScopedModalScript script([&](QDialog& d) {
        ++megnyitva;
        auto* f = dynamic_cast<app::TCegKivalForm*>(&d);
        EXPECT_NE(f, nullptr);
        if (!f)
            return 0;
        EXPECT_EQ(f->windowTitle(), "Törzskezelés/Cég kiválasztása");
        f->BitBtnClick(4); // last row
        f->BitBtn6Click();
        return d.result();
    });
    ASSERT_TRUE(w_->FormShow());
    EXPECT_EQ(megnyitva, 1);
    EXPECT_EQ(w_->Label2->text(), "002");
    EXPECT_EQ(w_->Label4->text(), "Második Bt.");
    EXPECT_FALSE(dm_->TableCegek.Active());
}

TEST_F(AppTest, NoCompanyOpensTheCompanyWindowAndTakesTheOneItMade) {
    Konyvtar();
    int cegekAblak = 0;
    w_->CegekAblak = [&] {
        ++cegekAblak;
        Ceg("007", "Hetes Zrt.");
    };
    ASSERT_TRUE(w_->FormShow());
    EXPECT_EQ(cegekAblak, 1);
    EXPECT_EQ(w_->Label2->text(), "007");

    // Two companies made in the window: none is chosen.
    UjraIndit();
    db_->Exec("DELETE FROM Cegek");
    w_->CegekAblak = [&] {
        Ceg("008", "Nyolcas");
        Ceg("009", "Kilences");
    };
    ASSERT_TRUE(w_->FormShow());
    EXPECT_EQ(w_->Label2->text(), "");
    EXPECT_FALSE(Be("MNU_Szamf_Egyedi"));
}

TEST_F(AppTest, YearCaptionsOfThe2015Build) {
    EXPECT_EQ(w_->Menu("MNU_LIST_Ossz_BevalSeg")->text(), "Bevallás 2015. segédlet");
    EXPECT_EQ(w_->Menu("MNU_LIST_Eseti_NYENYI")->text(), "NYENYI 2015");
    EXPECT_EQ(w_->Menu("MNU_MAdo_MABosszesites")->text(), "1508M összesítés");
    EXPECT_EQ(w_->Menu("MNU_MAdo_MABmod")->text(), "1508M módosítás");
    EXPECT_EQ(w_->Menu("MNU_MAdo_MABOSZosszesites")->text(), "1508A összesítés");
    EXPECT_EQ(w_->Menu("MNU_MAdo_MABOSZmod")->text(), "1508A módosítás");
    EXPECT_EQ(w_->windowTitle().toStdString(), "Pelonar 2015     " + app::KeszitoSor + "     v.: 15.011");
    EXPECT_EQ(app::AlapKonyvtar, (tmp_ / "Pelonar").string());
    EXPECT_EQ(app::AliasNev, "QX15");
    EXPECT_EQ(app::ElozoEviAliasNev, "QX14");
}

// A damaged year database is found when the year is opened: one clear message, reduced mode (in
// which a backup can be restored), and the file left as it was. Without the check a file cut short
// started normally and failed later, on whichever table was read first.
TEST_F(AppTest, ADamagedYearDatabaseStartsInReducedModeWithOneMessage) {
    Ceg("001", "Első Kft.");
    db_.reset();
    const fs::path file = engine::DatabasePathInFolder(Adatkonyvtar());
    const std::string whole = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    ASSERT_GT(whole.size(), 20u * 4096);
    struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"cut short by three pages", whole.substr(0, whole.size() - 3 * 4096)},
        {"a page in the middle overwritten",
         whole.substr(0, 12 * 4096) + std::string(4096, '\x5a') + whole.substr(13 * 4096)},
        {"no database at all", "nem adatbazis, hanem szemet" + std::string(8192, ' ')},
        {"a file of no bytes", ""},
        {"a database without the year's tables",
         [&] {
             const fs::path masik = tmp_ / "tablatlan.db";
             {
                 engine::Database x(masik.string());
                 x.Exec("CREATE TABLE Valami (A INT)");
             }
             std::ifstream in(masik, std::ios::binary);
             return std::string(std::istreambuf_iterator<char>(in), {});
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UjraIndit();
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << c.content;
        }
        dialogs_->shown.clear();
        ASSERT_TRUE(w_->FormShow());
        EXPECT_TRUE(w_->Csokkentett());
        ASSERT_EQ(dialogs_->shown.size(), 1u);
        const auto& r = dialogs_->shown[0].request;
        EXPECT_EQ(r.icon, common::MsgIcon::Error);
        EXPECT_EQ(r.text, "Hiba az adatállományban!\rA program csökkentett módban fog elindulni!\r"
                          "Az év adatbázisa sérült: " +
                              file.string() +
                              "\rA Szerviz menü Mentés ablakában visszatölthető egy korábbi mentés.");
        EXPECT_TRUE(Be("MNU_Szerviz_Ment"));
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.content);
    }
}

// Every printout's header names the user as stored, in the program started as it starts: the start
// closes the value sets once it has the name, and a list printed after it still reads the name the
// company's value sets hold (the company's copy, here another than the template's).
TEST_F(AppTest, TheStartedProgramsPrintoutsNameTheUser) {
    engine::Database& db = EgyKifizetesCege();
    db.Exec(
        "UPDATE Ertekkeszlet_001 SET EK_ERTEKCHAR = 'Minta Mária' WHERE EK_TIPUS = '0' AND EK_ERTEK = '02'");
    app::AblakokBekotese(*w_);
    ASSERT_TRUE(w_->FormShow());
    ASSERT_EQ(w_->Label2->text(), "001");
    for (const char* menu : {"MNU_LIST_Kifiz_Kifiz", "MNU_LIST_Ossz_Jogc", "MNU_LIST_Kifiz_Cimletjegyz"}) {
        SCOPED_TRACE(menu);
        const std::vector<report::Page> lapok = MenubolNyomtat(menu);
        ASSERT_FALSE(lapok.empty());
        for (const report::Page& lap : lapok)
            EXPECT_TRUE(lap.HasText("Minta Mária")) << "page " << lap.number;
    }
    // The one printout that no list window runs: the employee window's one-page forms, printed by
    // its buttons.
    std::vector<report::Page> lapok;
    {
        ui::ScopedModalScript script([&](QDialog& d) {
            if (auto* dolgozo = dynamic_cast<masterdata::TTorzskezDolgozoForm*>(&d)) {
                d.show();
                QTest::mouseClick(dolgozo->BitBtnNyilvTartVet, Qt::LeftButton);
                QTest::mouseClick(dolgozo->BitBtnEgysMunkugyNyilv, Qt::LeftButton);
            } else if (auto* elonezet = dynamic_cast<TNyomtatasForm*>(&d)) {
                const std::vector<report::Page> l = ElonezetLapjai(*elonezet);
                lapok.insert(lapok.end(), l.begin(), l.end());
            }
            return 0;
        });
        w_->MenuClick("MNU_Torzsk_DG");
    }
    ASSERT_EQ(lapok.size(), 2u);
    for (const report::Page& lap : lapok)
        EXPECT_TRUE(lap.HasText("Minta Mária")) << "page " << lap.number;
    EXPECT_TRUE(dialogs_->shown.empty());
}
