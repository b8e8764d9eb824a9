// The employee documents open from the menus over the current company's stored payroll.
#include "AppFixture.h"

#include "app/Ablakok.h"
#include "common/DbSetup.h"
#include "documents/windows/List_Berkarton.h"
#include "documents/windows/List_Berlap.h"
#include "documents/windows/List_EFOigazolas.h"
#include "documents/windows/List_EKHOigazolas.h"
#include "documents/windows/List_Foglig.h"
#include "documents/windows/List_MunkidoKedv.h"
#include "documents/windows/List_Munkig.h"
#include "documents/windows/List_Torzslap.h"
#include "forms/Nyomtatas.h"
#include "masterdata/windows/TorzskezDolgozo.h"
#include "ui/Modal.h"

#include <QTest>

#include <fstream>

using namespace apptest;

// "Kifizetési listák/Bérlap" prints the month's payslips of the stored payroll.
TEST_F(AppTest, PayslipsPrintFromTheMenu) {
    Konyvtar();
    Ceg("001", "Első Kft.");
    engine::Database& db = Konyvtar();
    db.Exec("INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_ALAPBER) VALUES ('10000000001', 'Első Ede', "
            "200000)");
    for (auto [sorszam, jc, osszeg] : {std::tuple{1, "100", 200000.0}, std::tuple{2, "300", 20000.0}})
        db.Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, "
                "SF_OSSZEG, "
                "SF_DGMHKOD, SF_DGKHKOD) VALUES ('10000000001', 5, '2015-06-05', ?, ?, ?, '1', '01')",
                {engine::Value(sorszam), engine::Value(jc), engine::Value(osszeg)});
    app::AblakokBekotese(*w_);
    ASSERT_TRUE(w_->FormShow());
    std::vector<std::string> megnyitott;
    std::vector<report::Page> lapok;
    ui::ScopedModalScript script([&](QDialog& d) {
        megnyitott.push_back(d.metaObject()->className());
        if (auto* berlap = dynamic_cast<documents::TList_BerlapForm*>(&d)) {
            d.show();
            QTest::mouseClick(berlap->BitBtn1, Qt::LeftButton);
        } else if (auto* elonezet = dynamic_cast<TNyomtatasForm*>(&d)) {
            lapok = ElonezetLapjai(*elonezet);
        }
        return 0;
    });
    w_->MenuClick("MNU_LIST_Kifiz_Berlap");
    ASSERT_GE(megnyitott.size(), 2u);
    EXPECT_EQ(megnyitott[0], "documents::TList_BerlapForm");
    ASSERT_EQ(lapok.size(), 1u);
    EXPECT_TRUE(lapok[0].HasText("Első Ede"));
    EXPECT_TRUE(lapok[0].HasText("2015.06.05"));
    EXPECT_TRUE(lapok[0].HasText("180000")); // to pay
}

// "Eseti listák/Bérkarton" prints the wage card and the absences, "Eseti listák/Foglalkoztatói
// igazolás" the employer's certificate, from the stored payroll.
TEST_F(AppTest, WageCardsAbsencesAndCertificatesPrintFromTheMenu) {
    Konyvtar();
    Ceg("001", "Első Kft.");
    engine::Database& db = Konyvtar();
    db.Exec(
        "INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD) VALUES ('10000000001', 'Első Ede', '1')");
    db.Exec("UPDATE Jogcim_001 SET JC_BERKARTONRA = 'I' WHERE JC_KOD = '111'");
    for (auto [sorszam, jc, osszeg] : {std::tuple{1, "111", 20000.0}, std::tuple{2, "306", 1400.0}})
        db.Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, "
                "SF_OSSZEG, SF_NAP, SF_TOL, SF_IG, SF_DGMHKOD, SF_DGKHKOD) VALUES ('10000000001', 5, "
                "'2015-06-05', "
                "?, ?, ?, 2, '2015-05-11', '2015-05-12', '1', '01')",
                {engine::Value(sorszam), engine::Value(jc), engine::Value(osszeg)});
    app::AblakokBekotese(*w_);
    ASSERT_TRUE(w_->FormShow());
    std::vector<std::string> megnyitott;
    std::vector<std::vector<report::Page>> lapok;
    ui::ScopedModalScript script([&](QDialog& d) {
        megnyitott.push_back(d.metaObject()->className());
        if (auto* karton = dynamic_cast<documents::TList_BerkartonForm*>(&d)) {
            d.show();
            QTest::mouseClick(karton->BitBtn1, Qt::LeftButton);
            QTest::mouseClick(karton->BitBtn3, Qt::LeftButton);
        } else if (auto* igazolas = dynamic_cast<documents::TList_FogligForm*>(&d)) {
            d.show();
            QTest::mouseClick(igazolas->BitBtn1, Qt::LeftButton);
        } else if (auto* elonezet = dynamic_cast<TNyomtatasForm*>(&d)) {
            lapok.push_back(ElonezetLapjai(*elonezet));
        }
        return 0;
    });
    w_->MenuClick("MNU_LIST_Eseti_Berkart");
    w_->MenuClick("MNU_LIST_Eseti_Foglig");
    ASSERT_GE(megnyitott.size(), 2u);
    EXPECT_EQ(megnyitott[0], "documents::TList_BerkartonForm");
    EXPECT_EQ(std::count(megnyitott.begin(), megnyitott.end(), "documents::TList_FogligForm"), 1);
    ASSERT_EQ(lapok.size(), 3u);
    EXPECT_TRUE(lapok[0].at(0).HasText("Bérkarton"));
    EXPECT_TRUE(lapok[0].at(0).HasText("20000"));
    EXPECT_TRUE(lapok[1].at(0).HasText("Távollétek"));
    EXPECT_TRUE(lapok[1].at(0).HasText("2015.05.11"));
    EXPECT_TRUE(lapok[2].at(0).HasText("Első Ede"));
    EXPECT_TRUE(lapok[2].at(0).HasText("1400"));
}

// The leave lists and the working-time allowance lists print from their menu items.
TEST_F(AppTest, LeaveAndAllowanceListsPrintFromTheMenu) {
    Konyvtar();
    Ceg("001", "Első Kft.");
    engine::Database& db = Konyvtar();
    db.Exec("INSERT INTO MHely_001 (MH_KOD, MH_NEV, MH_KHKOD) VALUES ('1', 'Központ', '01')");
    db.Exec("INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD, DG_SZABKER) VALUES ('10000000001', "
            "'Első Ede', '1', 21)");
    for (auto [sorszam, jc, nap, osszeg] :
         {std::tuple{1, "111", 4, 40000.0}, std::tuple{2, "108", 2, 20000.0},
          std::tuple{3, "390", 0, 5400.0}})
        db.Exec(
            "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_DGNEV, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, "
            "SF_JCKOD, "
            "SF_NAP, SF_OSSZEG, SF_JARALAP, SF_DGMHKOD, SF_DGKHKOD) VALUES ('10000000001', 'Első Ede', 5, "
            "'2015-06-05', ?, ?, ?, ?, 20000, '1', '01')",
            {engine::Value(sorszam), engine::Value(jc), engine::Value(nap), engine::Value(osszeg)});
    app::AblakokBekotese(*w_);
    ASSERT_TRUE(w_->FormShow());
    std::vector<std::string> megnyitott;
    std::vector<report::Page> lapok;
    ui::ScopedModalScript script([&](QDialog& d) {
        megnyitott.push_back(d.metaObject()->className());
        if (auto* lista = dynamic_cast<forms::TListForm*>(&d)) {
            d.show();
            if (auto* igazolas = dynamic_cast<documents::TList_MunkidoKedvForm*>(lista)) {
                igazolas->MaskEdit5->SetValue("10000000001");
                igazolas->NyomtatasMehet();
            }
            QTest::mouseClick(lista->BitBtn1, Qt::LeftButton);
        } else if (auto* elonezet = dynamic_cast<TNyomtatasForm*>(&d)) {
            lapok = ElonezetLapjai(*elonezet);
        }
        return 0;
    });
    const std::vector<std::tuple<std::string, std::string, std::string>> esetek = {
        {"MNU_LIST_Eseti_Szab", "documents::TList_SzabForm", "Szabadság lista"},
        {"MNU_LIST_Eseti_SzabKeretFelh", "documents::TList_SzabKerFelhForm", "Összesen:"},
        {"MNU_LIST_Eseti_MunkidoKedv", "documents::TList_MunkidoKedvForm", "A kedvezményezett napok száma :"},
        {"MNU_LIST_Ossz_MunkidoKedvOssz", "documents::TList_MunkidoKedvOsszForm", "5400"},
    };
    for (const auto& [menu, ablak, szoveg] : esetek) {
        megnyitott.clear();
        lapok.clear();
        w_->MenuClick(menu);
        ASSERT_GE(megnyitott.size(), 2u) << menu;
        EXPECT_EQ(megnyitott[0], ablak);
        ASSERT_EQ(lapok.size(), 1u) << menu;
        EXPECT_TRUE(lapok[0].HasText("Első Ede")) << menu;
        EXPECT_TRUE(lapok[0].HasText(szoveg)) << menu;
    }
}

// "Eseti listák/Munkáltatói igazolás" prints its four documents for this year's stored payroll and,
// through the previous year's alias, last year's of a company brought over.
TEST_F(AppTest, TheCertificatesOnLeavingPrintFromTheMenuWithLastYear) {
    Ceg("001", "Első Kft.");
    engine::Database& db = Konyvtar();
    db.Exec("UPDATE Cegek SET CG_NYITMOD = 'E', CG_ELOZOEVIKOD = '004' WHERE CG_KOD = '001'");
    db.Exec("INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD, DG_ADOAZ, DG_ALKMIN, DG_KILEPDAT) "
            "VALUES ('10000000001', 'Első Ede', '1', '8111111111', '1', '2015-05-15')");
    db.Exec(
        "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, SF_OSSZEG, "
        "SF_JARALAP, SF_DGMHKOD) VALUES ('10000000001', 2, '2015-03-05', 1, '100', 200000, 200000, '1')");
    // Last year's database, reached by the previous year's alias.
    const std::string elozo = (tmp_ / "Pelonar" / "2014").string();
    fs::create_directories(elozo);
    {
        engine::Database e(engine::DatabasePathInFolder(elozo));
        for (const char* t : {"Szamfejt", "Dolgozo", "Jogcim"})
            e.CreateTable(data::CegTablaDefinicio(t, "004"));
        e.Exec("INSERT INTO Jogcim_004 (JC_KOD, JC_NEV, JC_TIPUS) VALUES ('100', 'Havi alapbér', '1')");
        e.Exec("INSERT INTO Dolgozo_004 (DG_TORZSSZAM, DG_NEV, DG_MHKOD, DG_ADOAZ) "
               "VALUES ('10000000001', 'Első Ede', '1', '8111111111')");
        e.Exec("INSERT INTO Szamfejt_004 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, "
               "SF_OSSZEG) "
               "VALUES ('10000000001', 11, '2014-12-05', 1, '100', 170000)");
    }
    // The file as the first start left it, with last year's alias the company window added.
    std::ofstream(tmp_ / "engine.cfg")
        << "[\\SYSTEM\\INIT]\nLOCAL SHARE=TRUE\n[ALIAS QX15]\nTYPE=PARADOX\nPATH=" << Adatkonyvtar() << "\n";
    common::AliasLetrehoz(app::ElozoEviAliasNev, elozo);
    app::AblakokBekotese(*w_);
    ASSERT_TRUE(w_->FormShow());

    std::vector<std::vector<report::Page>> dokumentumok;
    ui::ScopedModalScript script([&](QDialog& d) {
        if (auto* w = dynamic_cast<documents::TList_MunkigForm*>(&d)) {
            d.show();
            for (ui::Button* b : {w->BitBtn11, w->BitBtn12, w->BitBtn13, w->BitBtn14})
                QTest::mouseClick(b, Qt::LeftButton);
        } else if (auto* elonezet = dynamic_cast<TNyomtatasForm*>(&d)) {
            dokumentumok.push_back(ElonezetLapjai(*elonezet));
        }
        return 0;
    });
    w_->MenuClick("MNU_LIST_Eseti_Munkig");
    ASSERT_EQ(dokumentumok.size(), 4u)
        << (dialogs_->shown.empty() ? "" : dialogs_->shown.back().request.text);
    EXPECT_TRUE(dokumentumok[0][0].HasText("Munkáltatói igazolás"));
    EXPECT_TRUE(dokumentumok[0][0].HasText("Első Ede"));
    EXPECT_TRUE(dokumentumok[1][0].HasText("Adatlap"));
    EXPECT_TRUE(dokumentumok[2][0].HasText("Igazolólap"));
    EXPECT_TRUE(dokumentumok[2][0].HasText("2014.04.01"));
    ASSERT_EQ(dokumentumok[3].size(), 2u);
    EXPECT_TRUE(dokumentumok[3][0].HasText("170000")); // last year's November
    EXPECT_TRUE(dokumentumok[3][0].HasText("200000"));
    EXPECT_TRUE(dialogs_->shown.empty()); // last year's data were there: no warning
}

namespace {
// A preview's pages, once they are prepared; the preview is closed.
void ElonezetLapjai(QDialog& d, std::vector<std::vector<report::Page>>& lapok) {
    auto* elonezet = dynamic_cast<TNyomtatasForm*>(&d);
    if (!elonezet)
        return;
    lapok.push_back(apptest::ElonezetLapjai(*elonezet));
}
} // namespace

// "Eseti listák/EKHO igazolás" and "Eseti listák/EFO igazolás" print the certificates of the stored
// payroll; the EFO certificate's years come from the program year.
TEST_F(AppTest, TheEkhoAndEfoCertificatesPrintFromTheMenu) {
    Konyvtar();
    Ceg("001", "Első Kft.");
    engine::Database& db = Konyvtar();
    db.Exec(
        "INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD) VALUES ('10000000001', 'Első Ede', '1')");
    db.Exec("DELETE FROM Jogcim_001 WHERE JC_KOD = '281A'");
    db.Exec("INSERT INTO Jogcim_001 (JC_KOD, JC_NEV, JC_TIPUS) VALUES ('281A', 'EFO bér', '1')");
    for (auto [sorszam, jc, osszeg] : {std::tuple{1, "282A", 50000.0}, std::tuple{2, "281A", 7000.0}})
        db.Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_DGNEV, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, "
                "SF_JCKOD, SF_OSSZEG, SF_DGMHKOD, SF_DGKHKOD) VALUES ('10000000001', 'Első Ede', 5, "
                "'2015-06-05', ?, ?, ?, '1', '01')",
                {engine::Value(sorszam), engine::Value(jc), engine::Value(osszeg)});
    app::AblakokBekotese(*w_);
    ASSERT_TRUE(w_->FormShow());
    std::vector<std::string> megnyitott;
    std::vector<std::vector<report::Page>> lapok;
    ui::ScopedModalScript script([&](QDialog& d) {
        megnyitott.push_back(d.metaObject()->className());
        if (auto* ekho = dynamic_cast<documents::TList_EKHOigazolasForm*>(&d)) {
            d.show();
            ekho->MaskEdit5->SetValue("10000000001");
            QTest::mouseClick(ekho->BitBtn1, Qt::LeftButton);
        } else if (auto* efo = dynamic_cast<documents::TList_EFOigazolasForm*>(&d)) {
            d.show();
            QTest::mouseClick(efo->BitBtn1, Qt::LeftButton);
        } else {
            ElonezetLapjai(d, lapok);
        }
        return 0;
    });
    w_->MenuClick("MNU_LIST_Eseti_EKHO");
    w_->MenuClick("MNU_LIST_Eseti_EFO");
    ASSERT_GE(megnyitott.size(), 2u);
    EXPECT_EQ(megnyitott[0], "documents::TList_EKHOigazolasForm");
    EXPECT_EQ(std::count(megnyitott.begin(), megnyitott.end(), "documents::TList_EFOigazolasForm"), 1);
    ASSERT_EQ(lapok.size(), 2u);
    EXPECT_TRUE(lapok[0].at(0).HasText("Első Ede"));
    EXPECT_TRUE(lapok[0].at(0).HasText("50000"));
    EXPECT_TRUE(lapok[1].at(0).HasText("Első Ede"));
    EXPECT_TRUE(lapok[1].at(0).HasText("7000"));
    EXPECT_TRUE(lapok[1].at(0).HasText("......................... 2016. ............hó ......nap"));
}

// The employee window's buttons print the registration certificate and the labour register sheet of
// the employee it shows, and open the master sheets' window.
TEST_F(AppTest, TheEmployeeWindowsButtonsPrintItsDocuments) {
    Konyvtar();
    Ceg("001", "Első Kft.");
    engine::Database& db = Konyvtar();
    db.Exec("INSERT INTO MHely_001 (MH_KOD, MH_NEV) VALUES ('1', 'Központ')");
    for (const char* kod : {"10000000001", "10000000002"})
        db.Exec("INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD, DG_BELEPDAT, DG_NEM) VALUES (?, ?, "
                "'1', "
                "'2015-03-02', '1')",
                {engine::Value(kod), engine::Value(std::string("Dolgozó ") + kod)});
    app::AblakokBekotese(*w_);
    ASSERT_TRUE(w_->FormShow());
    std::vector<std::string> megnyitott;
    std::vector<std::vector<report::Page>> lapok;
    ui::ScopedModalScript script([&](QDialog& d) {
        megnyitott.push_back(d.metaObject()->className());
        if (auto* dolgozo = dynamic_cast<masterdata::TTorzskezDolgozoForm*>(&d)) {
            d.show();
            QTest::mouseClick(dolgozo->BitBtnNyilvTartVet, Qt::LeftButton);
            QTest::mouseClick(dolgozo->BitBtnEgysMunkugyNyilv, Qt::LeftButton);
            QTest::mouseClick(dolgozo->BitBtnTorzslap, Qt::LeftButton);
        } else if (auto* torzslap = dynamic_cast<documents::TList_TorzslapForm*>(&d)) {
            d.show();
            QTest::mouseClick(torzslap->BitBtn1, Qt::LeftButton);
        } else {
            ElonezetLapjai(d, lapok);
        }
        return 0;
    });
    w_->MenuClick("MNU_Torzsk_DG");
    EXPECT_EQ(std::count(megnyitott.begin(), megnyitott.end(), "documents::TList_TorzslapForm"), 1);
    ASSERT_EQ(lapok.size(), 3u);
    // The window opens on its first employee.
    EXPECT_TRUE(lapok[0].at(0).HasText("Munkáltatói igazolás a munkavállaló nyilvántartásba vételéről"));
    EXPECT_TRUE(lapok[0].at(0).HasText("Dolgozó 10000000001"));
    EXPECT_TRUE(lapok[0].at(0).HasText("Első Kft."));
    EXPECT_TRUE(lapok[1].at(0).HasText("Dolgozó 10000000001"));
    EXPECT_TRUE(lapok[1].at(0).HasText("Férfi"));
    ASSERT_EQ(lapok[2].size(), 2u); // a master sheet per employee
    EXPECT_TRUE(lapok[2].at(1).HasText("Dolgozó 10000000002"));
}
