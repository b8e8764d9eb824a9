// "Hozott Adatok" of the master-data menu and the service menu's hidden "Javítás" open their windows
// over the chosen company's tables.
#include "AppFixture.h"

#include "app/Ablakok.h"
#include "ui/Modal.h"

#include <QDialog>

using namespace apptest;

TEST_F(AppTest, BroughtForwardDataAndTheHiddenRepairOpenFromTheMenu) {
    Konyvtar();
    Ceg("001", "Első Kft.");
    app::AblakokBekotese(*w_);
    ASSERT_TRUE(w_->FormShow());
    std::vector<std::string> megnyitott;
    ui::ScopedModalScript script([&](QDialog& d) {
        megnyitott.push_back(d.metaObject()->className());
        return 0;
    });
    w_->Menu("MNU_Torzskez_HozottAdatok")->trigger();
    EXPECT_FALSE(w_->Lathato(w_->Menu("MNU_Szerviz_Jav")));
    w_->Menu("MNU_Szerviz_Jav")->trigger();
    EXPECT_EQ(megnyitott,
              (std::vector<std::string>{"payroll::THozottAdatokForm", "payroll::TSzervizJavForm"}));
    EXPECT_TRUE(dialogs_->shown.empty());
}
