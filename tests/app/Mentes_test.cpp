// The backup window's settings of the program: a year directory backed up and restored through them.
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

#include <sys/stat.h>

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
    EXPECT_EQ(data::EvetHasznalok(Adatkonyvtar()).size(), 1u);
    EXPECT_EQ(b.kornyezet.sajatJelenlet, app::Jelenlet());
    EXPECT_TRUE(data::EvetHasznalok(Adatkonyvtar(), b.kornyezet.sajatJelenlet).empty());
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
    EXPECT_TRUE(data::EvetHasznalok(Adatkonyvtar()).empty());
    Uj();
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
        {0700, 0600, 0700},   {0755, 0600, 0750}, {0770, 0660, 0770},   {02770, 0660, 02770},
        {02775, 0660, 02770}, {0777, 0660, 0770}, {01777, 0660, 01770}, {0757, 0600, 0750},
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
