// The backup window's settings of the program: a year directory backed up and restored through them.
#include "../support/EvetNyit.h"
#include "AppFixture.h"

#include "app/Adatbazis.h"
#include "app/CegAtallas.h"
#include "app/MentesBeallitas.h"
#include "app/Naplo.h"
#include "common/ScopeGuard.h"
#include "data/Jelenlet.h"
#include "data/Mentes.h"
#include "forms/MentesZipForm.h"
#include "ui/Modal.h"

#include <QLabel>

#include <fstream>
#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace apptest;

TEST_F(AppTest, BackupAndRestoreOfAYearDirectoryWithOneCompany) {
    Ceg("001", "Első Kft.");
    db_->Exec("INSERT INTO KifHely_001 (KH_KOD, KH_NEV) VALUES ('01', 'Központ')");
    ASSERT_TRUE(w_->FormShow());
    ASSERT_EQ(w_->Label2->text(), "001");

    forms::MentesZipBeallitas b = app::MentesZipBeallitasKeszit(*w_);
    EXPECT_EQ(b.kornyezet.adatkonyvtar, fs::path(Adatkonyvtar()));
    EXPECT_EQ(b.kornyezet.aliasNev, "QX15");
    // The other workstations know that this one has the year open; its own full restore below does
    // not wait for it.
    EXPECT_EQ(testsupport::EvetHasznalok(Adatkonyvtar()).size(), 1u);
    EXPECT_EQ(b.kornyezet.sajatJelenlet, app::Jelenlet());
    EXPECT_TRUE(testsupport::EvetHasznalok(Adatkonyvtar(), b.kornyezet.sajatJelenlet).empty());
    ASSERT_TRUE(b.cegKeres);
    b.cegekNyit();
    ASSERT_TRUE(b.cegKeres("001"));
    EXPECT_EQ(b.cegKeres("001")->nev, "Első Kft.");
    EXPECT_FALSE(b.cegKeres("002"));
    b.cegekZar();
    EXPECT_FALSE(dm_->TableCegek.ReadOnly);

    const fs::path zip = tmp_ / "QX15_15-03-09_14-05-07.zip";
    auto e = data::AdatkonyvtarMentes(b.kornyezet, zip);
    ASSERT_EQ(e.allapot, data::MuveletAllapot::Kesz) << e.hiba;

    db_->Exec("DELETE FROM KifHely_001");
    e = data::MentesVisszatoltes(b.kornyezet, zip, data::VisszatoltesMod::Ceg, "001");
    ASSERT_EQ(e.allapot, data::MuveletAllapot::Kesz) << e.hiba;
    EXPECT_GT(e.fajlok, 5);
    {
        engine::Statement s(*db_, "SELECT KH_NEV FROM KifHely_001");
        ASSERT_TRUE(s.Step());
        EXPECT_EQ(s.Column(0).AsString(), "Központ");
    }
    // The program's tables still work on the restored company.
    EXPECT_TRUE(app::CegAtallas("001"));

    e = data::MentesVisszatoltes(b.kornyezet, zip, data::VisszatoltesMod::Teljes, "");
    EXPECT_EQ(e.allapot, data::MuveletAllapot::Kesz) << e.hiba;
    // Closed, the year is no longer this workstation's.
    Vege();
    EXPECT_TRUE(testsupport::EvetHasznalok(Adatkonyvtar()).empty());
    Uj();
}

// A file of the clerk's own put at the year database's name while the program has the year open is
// not the year the program works in: the backup refuses it, naming the swap, and archives nothing.
TEST_F(AppTest, ABackupArchivesOnlyTheDatabaseTheProgramHasOpen) {
    Ceg("001", "Első Kft.");
    ASSERT_TRUE(w_->FormShow());
    const fs::path adatbazis = engine::DatabasePathInFolder(Adatkonyvtar());
    const fs::path zip = tmp_ / "QX15_15-03-09_14-05-07.zip";
    // A copy of the year itself, the clerk's own and whole: only its place tells it apart.
    const fs::path masolat = tmp_ / "masolat.db";
    fs::copy_file(adatbazis, masolat);
    const fs::path felre = adatbazis.string() + ".felre";
    fs::rename(adatbazis, felre);
    fs::rename(masolat, adatbazis);

    const data::MuveletEredmeny e =
        data::AdatkonyvtarMentes(app::MentesZipBeallitasKeszit(*w_).kornyezet, zip);
    EXPECT_EQ(e.allapot, data::MuveletAllapot::Hiba);
    EXPECT_EQ(e.hiba,
              "Az év adatbázisa nem menthető: " + adatbazis.string() +
                  " (a fájlt a program megnyitása óta kicserélték, átnevezték vagy eltávolították, ezért a "
                  "program nem azt az adatbázist mentené, amelyben dolgozik; lépjen ki a programból, és "
                  "indítsa újra, és ha ismétlődik, kérje meg a rendszergazdát, hogy nézze meg, ki "
                  "cseréli le).");
    EXPECT_FALSE(fs::exists(zip));

    // Its own file back at the name, the program's backup is made again.
    fs::remove(adatbazis);
    fs::rename(felre, adatbazis);
    EXPECT_EQ(data::AdatkonyvtarMentes(app::MentesZipBeallitasKeszit(*w_).kornyezet, zip).allapot,
              data::MuveletAllapot::Kesz);
}

TEST_F(AppTest, BackupWindowThroughTheDispatcher) {
    Konyvtar();
    ASSERT_TRUE(w_->FormShow());
    int megnyitva = 0;
    ui::ScopedModalScript script([&](QDialog& d) {
        ++megnyitva;
        EXPECT_NE(dynamic_cast<forms::TMentesZipForm*>(&d), nullptr);
        EXPECT_TRUE(dm_->TableCegek.Active());
        EXPECT_TRUE(dm_->TableCegek.ReadOnly);
        return 0;
    });
    w_->BitBtnClick(5);
    w_->MenuClick("MNU_Szerviz_Ment");
    EXPECT_EQ(megnyitva, 2);
    EXPECT_FALSE(dm_->TableCegek.Active());
}

// Reduced mode exists so that a damaged year can still be restored: with the year database
// unreadable (its header gone) or damaged inside, the backup window opens and its full restore
// brings the saved data back.
TEST_F(AppTest, ADamagedYearIsRestoredFromReducedMode) {
    Ceg("001", "Első Kft.");
    ASSERT_TRUE(w_->FormShow());
    forms::MentesZipBeallitas b = app::MentesZipBeallitasKeszit(*w_);
    const fs::path zip = tmp_ / "QX15_15-03-09_14-05-07.zip";
    auto e = data::AdatkonyvtarMentes(b.kornyezet, zip);
    ASSERT_EQ(e.allapot, data::MuveletAllapot::Kesz) << e.hiba;

    for (std::streamoff hol : {std::streamoff(0), std::streamoff(12 * 4096)}) {
        SCOPED_TRACE(hol == 0 ? "header overwritten" : "a page in the middle overwritten");
        UjraIndit();
        db_.reset();
        {
            std::fstream f(engine::DatabasePathInFolder(Adatkonyvtar()),
                           std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(hol);
            f << "nem adatbazis, hanem szemet" << std::string(4096, 'x');
        }
        dialogs_->shown.clear();
        ASSERT_TRUE(w_->FormShow());
        ASSERT_TRUE(w_->Csokkentett());
        ASSERT_TRUE(w_->Menu("MNU_Szerviz_Ment")->isEnabled());

        dialogs_->shown.clear();
        dialogs_->buttonAnswers = {common::MsgButton::Yes};
        dialogs_->textAnswers = {zip.string()};
        int megnyitva = 0;
        ui::ScopedModalScript script([&](QDialog& d) {
            ++megnyitva;
            auto* f = dynamic_cast<forms::TMentesZipForm*>(&d);
            EXPECT_NE(f, nullptr);
            if (f)
                f->BitBtnClick(2);
            return 0;
        });
        w_->Menu("MNU_Szerviz_Ment")->trigger();
        EXPECT_EQ(megnyitva, 1);
        const auto m = dialogs_->Messages();
        ASSERT_GE(m.size(), 3u);
        EXPECT_EQ(m[1].substr(m[1].find(' ')), " fájl sikeresen kicsomagolva!");
        EXPECT_EQ(m[2], data::ProgramLeallUzenet);
        EXPECT_TRUE(w_->ProgramVege());

        // The next start finds the saved year and its company.
        UjraIndit();
        dialogs_->shown.clear();
        ASSERT_TRUE(w_->FormShow());
        EXPECT_FALSE(w_->Csokkentett());
        EXPECT_EQ(w_->Label2->text(), "001");
    }
}

// The year's payroll files are never open to every account of the machine, whatever the year
// folder's rights and the clerk's umask: the database made at the first start and its journal, the
// log, a backup kept in the year's backup folder, the database a restore puts in place of an
// unreadable one; the group's rights where the folder's group may write there. The folders the
// program makes there (the backup folder, its own) let the others neither in nor write. What an earlier
// build left open to every account (0666) is closed again at its owner's next start.
TEST_F(AppTest, TheYearsFilesAreNeverOpenToEveryAccountWhateverTheFolderAndUmask) {
    const gid_t csoport = ::geteuid() == 0 ? 61530 : ::getegid();
    const mode_t regiUmask = ::umask(022);
    const common::ScopeGuard umaskVissza([&] { ::umask(regiUmask); });
    const fs::path ev = Adatkonyvtar(), adatbazis = engine::DatabasePathInFolder(Adatkonyvtar());
    const fs::path ment = data::MentesKonyvtar(ev), zip = ment / "QX15_15-03-09_14-05-07.zip";
    const auto allapot = [](const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return std::to_string(st.st_mode & 07777) + " " + std::to_string(st.st_gid);
    };
    const struct {
        mode_t ev, adat, konyvtar;
    } esetek[] = {
        // A folder every account may write in is refused at the start (Inditas_test.cpp).
        {0700, 0600, 0700},   {0755, 0600, 0700},   {0770, 0660, 0770},
        {02770, 0660, 02770}, {02775, 0660, 02770},
    };
    for (const mode_t umask : {022, 077})
        for (const auto& e : esetek) {
            SCOPED_TRACE("year folder " + std::to_string(e.ev) + ", umask " + std::to_string(umask));
            const std::string adat = std::to_string(e.adat) + " " + std::to_string(csoport);
            const std::string konyvtar = std::to_string(e.konyvtar) + " " + std::to_string(csoport);
            UjraIndit();
            db_.reset();
            fs::remove_all(ev);
            fs::create_directories(ev);
            ASSERT_EQ(::chown(ev.c_str(), static_cast<uid_t>(-1), csoport), 0);
            ASSERT_EQ(::chmod(ev.c_str(), e.ev), 0);
            ::umask(umask);

            // The first start makes the year.
            dialogs_->textAnswers = {std::string("Kovács Éva")};
            ASSERT_TRUE(w_->FormShow());
            ASSERT_FALSE(w_->Csokkentett());
            EXPECT_EQ(allapot(adatbazis), adat);
            EXPECT_EQ(allapot(ev / ".pelonar"), konyvtar);
            {
                engine::Database d(adatbazis.string());
                d.Exec("BEGIN IMMEDIATE");
                d.Exec("UPDATE Ertekkeszlet SET EK_ERTEKCHAR = 'másik'");
                EXPECT_EQ(allapot(adatbazis.string() + "-journal"), adat) << "the journal";
                d.Exec("ROLLBACK");
            }
            app::Naplozas("próba");
            EXPECT_EQ(allapot(app::NaploFajl()), adat) << "the log";
            auto r = data::AdatkonyvtarMentes(app::MentesZipBeallitasKeszit(*w_).kornyezet,
                                              data::MentesKonyvtarKeszit(ev) / zip.filename());
            ASSERT_EQ(r.allapot, data::MuveletAllapot::Kesz) << r.hiba;
            EXPECT_EQ(allapot(ment), konyvtar);
            EXPECT_EQ(allapot(zip), adat) << "the backup";

            // An earlier build's files open to every account.
            for (const fs::path& p : {adatbazis, zip, fs::path(app::NaploFajl())})
                ASSERT_EQ(::chmod(p.c_str(), 0666), 0);
            ASSERT_EQ(::chmod(ment.c_str(), 0777), 0);
            UjraIndit();
            ASSERT_TRUE(w_->FormShow());
            EXPECT_EQ(allapot(adatbazis), adat);
            EXPECT_EQ(allapot(zip), adat);
            EXPECT_EQ(allapot(app::NaploFajl()), adat);
            EXPECT_EQ(allapot(ment), konyvtar);

            // A restore in place of a database no one can read.
            UjraIndit();
            {
                std::fstream f(adatbazis, std::ios::in | std::ios::out | std::ios::binary);
                f << "nem adatbazis, hanem szemet" << std::string(4096, 'x');
            }
            ASSERT_EQ(::chmod(adatbazis.c_str(), 0666), 0);
            ASSERT_TRUE(w_->FormShow());
            ASSERT_TRUE(w_->Csokkentett());
            ASSERT_EQ(::chmod(adatbazis.c_str(), 0666), 0);
            r = data::MentesVisszatoltes(app::MentesZipBeallitasKeszit(*w_).kornyezet, zip,
                                         data::VisszatoltesMod::Teljes, "");
            ASSERT_EQ(r.allapot, data::MuveletAllapot::Kesz) << r.hiba;
            EXPECT_EQ(allapot(adatbazis), adat) << "the restored database";
        }
}

// A link another account laid down in the year's folder, an office's (2770), in place of the log, of the
// database a full restore replaces, of a write's journal, of a backup's name or of the backup folder is never
// followed: the clerk's own file it names (another database of the clerk's, private) keeps its contents and
// rights, the folder it names stays empty, and the clerk is told in words which file stands in the way and
// what to do.
TEST_F(AppTest, ALinkLaidDownInTheYearsFolderIsNeverFollowed) {
    const bool root = ::geteuid() == 0;
    const gid_t csoport = root ? 61540 : ::getegid();
    const uid_t masik = 61541;
    const fs::path ev = Adatkonyvtar(), adatbazis = engine::DatabasePathInFolder(Adatkonyvtar());
    const fs::path ment = data::MentesKonyvtar(ev), zip = ment / "QX15_15-03-09_14-05-07.zip";
    const fs::path kint = tmp_ / "sajat.db", kintMappa = tmp_ / "sajat mappa";
    const std::string link =
        "a helyén egy szimbolikus hivatkozás áll, amelyet a program biztonsági okból nem "
        "követ; törölje a hivatkozást, vagy kérje meg erre a rendszergazdát";
    const auto allapot = [](const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return std::to_string(st.st_mode & 07777) + " " + std::to_string(st.st_gid);
    };
    const auto tartalom = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto kornyezet = [&] { return app::MentesZipBeallitasKeszit(*w_).kornyezet; };
    // The office's folder (one every account may write in is refused at the start: Inditas_test.cpp).
    for (const mode_t mod : {02770}) {
        UjraIndit();
        db_.reset();
        fs::remove_all(ev);
        fs::create_directories(ev);
        ASSERT_EQ(::chown(ev.c_str(), static_cast<uid_t>(-1), csoport), 0);
        ASSERT_EQ(::chmod(ev.c_str(), mod), 0);
        dialogs_->textAnswers = {std::string("Kovács Éva")};
        ASSERT_TRUE(w_->FormShow());
        ASSERT_FALSE(w_->Csokkentett());
        ASSERT_EQ(
            data::AdatkonyvtarMentes(kornyezet(), data::MentesKonyvtarKeszit(ev) / zip.filename()).allapot,
            data::MuveletAllapot::Kesz);
        const fs::path naplo = app::NaploFajl();
        const struct {
            const char* mi;
            fs::path hely;
            bool mappa;
            std::function<std::string()> munka;
            std::string uzenet;
        } esetek[] = {
            {"the log", naplo, false,
             [] {
                 try {
                     app::Naplozas("próba");
                 } catch (const std::exception& e) {
                     return std::string(e.what());
                 }
                 return std::string("naplózva");
             },
             "A(z) " + (naplo).string() + " naplófájl nem nyitható meg: " + link + "."},
            {"the database at a full restore", adatbazis, false,
             [&] {
                 return data::MentesVisszatoltes(kornyezet(), zip, data::VisszatoltesMod::Teljes, "").hiba;
             },
             "Az adatbázis nem cserélhető: " + adatbazis.string() + " (" + link + ")"},
            {"a write's journal", adatbazis.string() + "-journal", false,
             [&] {
                 try {
                     engine::Database d(adatbazis.string());
                     d.Exec("UPDATE Ertekkeszlet SET EK_ERTEKCHAR = 'másik'");
                 } catch (const std::exception& e) {
                     return std::string(e.what());
                 }
                 return std::string("írva");
             },
             "Az adatbázis naplója nem nyitható meg: " + adatbazis.string() + "-journal (" + link + ")"},
            {"a backup's name", ment / "QX15_15-03-09_14-05-08.zip", false,
             [&] { return data::AdatkonyvtarMentes(kornyezet(), ment / "QX15_15-03-09_14-05-08.zip").hiba; },
             "A(z) " + (ment / "QX15_15-03-09_14-05-08.zip").string() + " mentés nem írható: " + link + "."},
            {"the backup folder", ment, true,
             [&] { return data::AdatkonyvtarMentes(kornyezet(), ment / "QX15_15-03-09_14-05-09.zip").hiba; },
             "A(z) " + ment.string() + " mentési mappa nem használható: " + link + "."},
        };
        for (const auto& e : esetek) {
            SCOPED_TRACE(std::string(e.mi) + ", year folder " + std::to_string(mod));
            fs::remove_all(kint);
            fs::remove_all(kintMappa);
            {
                engine::Database d(kint.string());
                d.Exec("CREATE TABLE sajat (a)");
                d.Exec("INSERT INTO sajat VALUES ('a titok')");
            }
            ASSERT_EQ(::chmod(kint.c_str(), 0600), 0);
            ASSERT_EQ(::mkdir(kintMappa.c_str(), 0700), 0);
            const std::string kintVolt = tartalom(kint), kintAllapot = allapot(kint);
            const fs::path felre = e.hely.string() + ".felre";
            std::error_code ec;
            fs::rename(e.hely, felre, ec);
            fs::create_symlink(e.mappa ? kintMappa : kint, e.hely);
            if (root) {
                ASSERT_EQ(::lchown(e.hely.c_str(), masik, csoport), 0);
            }

            EXPECT_EQ(e.munka(), e.uzenet);
            EXPECT_EQ(tartalom(kint), kintVolt);
            EXPECT_EQ(allapot(kint), kintAllapot);
            EXPECT_TRUE(fs::is_empty(kintMappa));
            EXPECT_EQ(allapot(kintMappa), "448 " + std::to_string(::getegid()));

            fs::remove(e.hely);
            fs::rename(felre, e.hely, ec);
        }
    }
}

// A clerk of the office's group whose start is refused because the year's database is another
// clerk's alone (made by that clerk's start before the folder was the group's) is told whose file
// it is and what to do: that clerk's next start, or the administrator's commands, typed as given.
TEST_F(AppTest, AClerkRefusedByAnotherClerksFileIsToldWhatToDo) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs a test run as root";
    const gid_t iroda = 61550, sajatCsoport = 61551;
    const uid_t elso = 61552, masodik = 61553;
    const fs::path ev = Adatkonyvtar(), adatbazis = engine::DatabasePathInFolder(Adatkonyvtar());
    fs::create_directories(ev);
    ASSERT_EQ(::chmod(tmp_.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(ev.parent_path().c_str(), 0755), 0);
    ASSERT_EQ(::chown(ev.c_str(), 0, iroda), 0);
    ASSERT_EQ(::chmod(ev.c_str(), 02770), 0);
    Ceg("001", "Egy Kft.");
    db_.reset();
    ASSERT_EQ(::chown(adatbazis.c_str(), elso, sajatCsoport), 0);
    ASSERT_EQ(::chmod(adatbazis.c_str(), 0600), 0);

    // The clerks' accounts and the office's group have no names: the test's account database holds
    // root alone.
    const std::string s =
        NyitasMasikFiokkent(masodik, iroda, {}, ev.string(), [&] { return testsupport::CsakRoot(tmp_); });
    const std::string gid = std::to_string(iroda), uid = std::to_string(elso);
    EXPECT_EQ(s,
              "Az adatbázis nem nyitható meg: " + adatbazis.string() +
                  " (nincs jogosultság a mappa vagy a fájl írásához)\rAz év adatbázisát egy másik "
                  "felhasználó (" +
                  uid +
                  ") programja hozta létre, és a fájl nem nyílik meg ennek a felhasználónak. Ha a mappa az "
                  "iroda csoportjáé, " +
                  uid +
                  " következő indítása átadja a fájlokat a mappa csoportjának; addig a rendszergazda (root) "
                  "is átadhatja őket:\rchgrp -R " +
                  gid + " " + ev.string() + " && chmod -R g+rwX,o-rwx " + ev.string() + " && chmod g+s " +
                  ev.string());
}
