// The payroll summaries open from their menu items and print the current company's stored payroll.
#include "AppFixture.h"

#include "app/Ablakok.h"
#include "ui/MaskEdit.h"

using namespace apptest;

TEST_F(AppTest, TheSummariesPrintFromTheirMenuItems) {
    EgyKifizetesCege();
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
        const std::vector<report::Page> lapok = MenubolNyomtat(
            e.menu,
            [&](forms::TListForm& lista) {
                if (e.kod)
                    if (auto* kod = lista.findChild<ui::MaskEdit*>("MaskEdit7"))
                        kod->SetValue(e.kod);
            },
            &megnyitott);
        ASSERT_GE(megnyitott.size(), 2u) << e.menu;
        EXPECT_EQ(megnyitott[0], e.ablak);
        ASSERT_EQ(lapok.size(), e.lapok) << e.menu;
        EXPECT_TRUE(lapok[0].HasText(e.vart)) << e.menu;
    }
    EXPECT_TRUE(dialogs_->shown.empty());
}
