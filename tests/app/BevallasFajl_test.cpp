// The monthly return's declaration file and the owner's form open from the menu "Havi adó"; the
// vocational training return's item stays hidden and disabled.
#include "AppFixture.h"

#include "../support/KulsoParancs.h"
#include "app/Ablakok.h"
#include "monthlydecl/windows/MABEVadatsz.h"
#include "monthlydecl/windows/MABadatsz.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace apptest;

namespace {

class BevallasFajlAppTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        Konyvtar();
        Ceg("001", "Első Kft.");
        engine::Database& db = Konyvtar();
        db.Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD) "
                "VALUES ('10000000001', 2, '2015-03-10', 1, '100')");
        app::AblakokBekotese(*w_);
        ASSERT_TRUE(w_->FormShow());
    }
};

} // namespace

TEST_F(BevallasFajlAppTest, TheDeclarationFilesOpenFromTheMonthlyTaxMenu) {
    std::vector<std::string> ablakok;
    ui::ScopedModalScript script([&](QDialog& d) {
        auto* f = dynamic_cast<forms::TAdatszolgForm*>(&d);
        if (!f)
            return 0;
        d.show();
        QApplication::processEvents();
        ablakok.push_back(d.windowTitle().toStdString() + " " + f->Edit4->text().toStdString());
        d.grab().save(QString::fromUtf8(PELONAR_APP_SHOTS "/") + d.objectName() +
                      QStringLiteral("_menubol.png"));
        // The monthly declaration's window writes the month it shows.
        if (f->BitBtn1->isEnabled())
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        return 0;
    });
    // February's employer part, as the totalling leaves it for the company switch's tables.
    Konyvtar().Exec("INSERT INTO MABOSZ_001 (HONAP, JELLEG, TOL, IG, CEGNEV, CEGADOSZAM) "
                    "VALUES (2, 'E', '2015-02-01', '2015-02-28', 'Első Kft.', '12345676112')");
    EXPECT_TRUE(Be("MNU_MAdo_MABadatsz"));
    EXPECT_TRUE(Be("MNU_MAdo_MABEVadatsz"));
    w_->MenuClick("MNU_MAdo_MABadatsz");
    w_->MenuClick("MNU_MAdo_MABEVadatsz");
    const std::string mappa = (tmp_ / "Pelonar" / "ADATSZLG" / "2015" / "MAB").string() + "/";
    ASSERT_EQ(ablakok.size(), 2u);
    EXPECT_EQ(ablakok[0], "Havi adó/Havi adóbevallás adatszolgáltatás " + mappa + "001_02_E.xml");
    const std::string fajl = mappa + "001_02_E.xml";
    ASSERT_TRUE(fs::exists(fajl));
    EXPECT_EQ(dialogs_->Messages().back(), "Az adatszolgáltatás fájl elkészült.");
    EXPECT_NE(testsupport::FajlTartalom(fajl).find("<adoszam>12345676112</adoszam>"), std::string::npos);
    // No individual tax identifier: no owner, so both months stay empty.
    EXPECT_EQ(ablakok[1], "Havi adó/EV havi adóbevallás adatszolgáltatás " + mappa + "001EV_00_00_E.xml");

    const QAction* szk = w_->Menu("MNU_MAdo_MABadatszSzakkepzesi");
    EXPECT_FALSE(w_->Lathato(szk));
    EXPECT_FALSE(szk->isEnabled());
}
