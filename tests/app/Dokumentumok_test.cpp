// The employee documents open from the menus over the current company's stored payroll.
#include "AppFixture.h"

#include "app/Ablakok.h"
#include "documents/windows/List_Berkarton.h"
#include "documents/windows/List_Berlap.h"
#include "documents/windows/List_Foglig.h"
#include "documents/windows/List_MunkidoKedv.h"
#include "forms/Nyomtatas.h"
#include "ui/Modal.h"

#include <QTest>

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
            bool kesz = false;
            QObject::connect(elonezet, &TNyomtatasForm::preparationEnded, [&] { kesz = true; });
            d.show();
            for (int i = 0; i < 500 && !kesz; ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            lapok = elonezet->Report()->Printer()->Pages();
            elonezet->close();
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
    db.Exec("UPDATE Jogcim_001 SET JC_BERKARTONRA = 'I', JC_SZABTIP = '1' WHERE JC_KOD = '110'");
    for (auto [sorszam, jc, osszeg] : {std::tuple{1, "110", 20000.0}, std::tuple{2, "306", 1400.0}})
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
            bool kesz = false;
            QObject::connect(elonezet, &TNyomtatasForm::preparationEnded, [&] { kesz = true; });
            d.show();
            for (int i = 0; i < 500 && !kesz; ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            lapok.push_back(elonezet->Report()->Printer()->Pages());
            elonezet->close();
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
         {std::tuple{1, "110", 4, 40000.0}, std::tuple{2, "108", 2, 20000.0},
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
            bool kesz = false;
            QObject::connect(elonezet, &TNyomtatasForm::preparationEnded, [&] { kesz = true; });
            d.show();
            for (int i = 0; i < 500 && !kesz; ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            lapok = elonezet->Report()->Printer()->Pages();
            elonezet->close();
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
