// The backup window's settings of the program: a year directory backed up and restored through them.
#include "AppFixture.h"

#include "app/CegAtallas.h"
#include "app/MentesBeallitas.h"
#include "common/forms/MentesZipForm.h"
#include "data/Mentes.h"
#include "ui/Modal.h"

#include <QLabel>

using namespace apptest;

TEST_F(AppTest, BackupAndRestoreOfAYearDirectoryWithOneCompany) {
    Ceg("001", "Első Kft.");
    // Names sorted in Hungarian order: an index that needs the engine's collation to be checked.
    db_->Exec("CREATE INDEX DolgozoNev_001 ON Dolgozo_001 (DG_NEV COLLATE HU)");
    db_->Exec("INSERT INTO KifHely_001 (KH_KOD, KH_NEV) VALUES ('01', 'Központ')");
    ASSERT_TRUE(w_->FormShow());
    ASSERT_EQ(w_->Label2->text(), "001");

    forms::MentesZipBeallitas b = app::MentesZipBeallitasKeszit(*w_);
    EXPECT_EQ(b.kornyezet.adatkonyvtar, fs::path(Adatkonyvtar()));
    EXPECT_EQ(b.kornyezet.aliasNev, "QX15");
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
    engine::Statement s(*db_, "SELECT KH_NEV FROM KifHely_001");
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.Column(0).AsString(), "Központ");
    // The program's tables still work on the restored company.
    EXPECT_TRUE(app::CegAtallas("001"));

    e = data::MentesVisszatoltes(b.kornyezet, zip, data::VisszatoltesMod::Teljes, "");
    EXPECT_EQ(e.allapot, data::MuveletAllapot::Kesz) << e.hiba;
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
