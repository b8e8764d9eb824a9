// The employee documents open from the menus over the current company's stored payroll.
#include "AppFixture.h"

#include "app/Ablakok.h"
#include "documents/windows/List_Berlap.h"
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
