// The payroll summaries open from their menu items and print the current company's stored payroll.
#include "AppFixture.h"

#include "app/Ablakok.h"
#include "forms/ListForm.h"
#include "forms/Nyomtatas.h"
#include "ui/Modal.h"

#include <QTest>

using namespace apptest;

TEST_F(AppTest, TheSummariesPrintFromTheirMenuItems) {
    Konyvtar();
    Ceg("001", "Első Kft.");
    engine::Database& db = Konyvtar();
    db.Exec("INSERT INTO KifHely_001 (KH_KOD, KH_NEV) VALUES ('01', 'Pénztár')");
    db.Exec("INSERT INTO MHely_001 (MH_KOD, MH_NEV, MH_KHKOD) VALUES ('1', 'Központ', '01')");
    db.Exec(
        "INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD, DG_JOGIALL, DG_BELEPDAT, DG_NAPIKOTORA, "
        "DG_HETIKOTORA, DG_FEOR) VALUES ('10000000001', 'Első Ede', '1', 'N', '2015-01-01', 8, 40, '7111')");
    for (auto [sorszam, jc, osszeg] :
         {std::tuple{1, "100", 200000.0}, std::tuple{2, "750", 162000.0}, std::tuple{3, "320", 31000.0}})
        db.Exec(
            "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_DGNEV, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, "
            "SF_JCKOD, SF_OSSZEG, SF_MHKOD, SF_DGMHKOD, SF_DGKHKOD) VALUES ('10000000001', 'Első Ede', 5, "
            "'2015-06-05', ?, ?, ?, '1', '1', '01')",
            {engine::Value(sorszam), engine::Value(jc), engine::Value(osszeg)});
    app::AblakokBekotese(*w_);
    ASSERT_TRUE(w_->FormShow());
    struct Eset {
        const char* menu;
        const char* ablak;
        const char* kod; // a pay item code to enter first, where the window asks for one
        const char* vart;
        size_t lapok = 1;
    };
    for (const Eset& e :
         {Eset{"MNU_LIST_Ossz_Jogc", "summaries::TList_JogcimOsszForm", nullptr, "200000"},
          Eset{"MNU_LIST_Kifiz_Jogcimenkent", "summaries::TList_JogcimForm", "100", "200000"},
          Eset{"MNU_LIST_Kifiz_Kifiz", "summaries::TList_KifizForm", nullptr, "162000"},
          Eset{"MNU_LIST_Kifiz_Cimletjegyz", "summaries::TList_CimletjegyzForm", nullptr, "162000"},
          Eset{"MNU_LIST_Ossz_BevalSeg", "summaries::TList_BevalSegForm", nullptr, "2015/5"},
          // The employee has no employment quality in the register: a group of its own.
          Eset{"MNU_LIST_Ossz_Jarul", "summaries::TList_JarulOsszForm", nullptr, "Alkalmazási minőség :"},
          // The check block, then the transfers on pages of their own.
          Eset{"MNU_LIST_Ossz_BevEll", "summaries::TList_BevEllForm", nullptr, "31000", 3},
          Eset{"MNU_LIST_Ossz_Stat", "summaries::TList_StatForm", nullptr, "200"}}) {
        std::vector<std::string> megnyitott;
        std::vector<report::Page> lapok;
        ui::ScopedModalScript script([&](QDialog& d) {
            megnyitott.push_back(d.metaObject()->className());
            if (auto* lista = dynamic_cast<forms::TListForm*>(&d)) {
                d.show();
                if (e.kod)
                    if (auto* kod = lista->findChild<ui::MaskEdit*>("MaskEdit7"))
                        kod->SetValue(e.kod);
                QTest::mouseClick(lista->BitBtn1, Qt::LeftButton);
            } else if (auto* elonezet = dynamic_cast<TNyomtatasForm*>(&d)) {
                lapok = ElonezetLapjai(*elonezet);
            }
            return 0;
        });
        w_->MenuClick(e.menu);
        ASSERT_GE(megnyitott.size(), 2u) << e.menu;
        EXPECT_EQ(megnyitott[0], e.ablak);
        ASSERT_EQ(lapok.size(), e.lapok) << e.menu;
        EXPECT_TRUE(lapok[0].HasText(e.vart)) << e.menu;
    }
    EXPECT_TRUE(dialogs_->shown.empty());
}
