// The monthly return as the clerk makes it over the sample company's March: "Havi adó / 1508M
// összesítés", then "1508A összesítés", then "Adatszolgáltatás", each opened from its menu item, the
// month the window offers run; the file written at the end is the return of every employee.
#include "AppFixture.h"

#include "../support/KulsoParancs.h"
#include "../support/MintaCeg.h"
#include "app/Ablakok.h"
#include "common/Szoveg.h"
#include "forms/AdatszolgForm.h"
#include "monthlydecl/windows/MABOSZosszesites.h"
#include "monthlydecl/windows/MABadatsz.h"
#include "monthlydecl/windows/MABosszesites.h"
#include "ui/MaskEdit.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace apptest;

namespace {

class HaviBevallasAppTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        Ceg(testsupport::minta::kCeg, "Minta Kft.");
        engine::Database& db = Konyvtar();
        testsupport::minta::Atvetel(db);
        app::AblakokBekotese(*w_);
        ASSERT_TRUE(w_->FormShow());
    }
    long long Egesz(const std::string& sql) {
        engine::Statement st(Konyvtar(), sql);
        EXPECT_TRUE(st.Step()) << sql;
        return static_cast<long long>(st.Column(0).AsFloat());
    }
};

} // namespace

TEST_F(HaviBevallasAppTest, MarchTotalledAndWrittenFromTheMenu) {
    std::vector<std::string> ablakok, felajanlott, uzenetek;
    ui::ScopedModalScript script([&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        ablakok.push_back(d.windowTitle().toStdString());
        if (auto* w = dynamic_cast<monthlydecl::TMABosszesitesForm*>(&d)) {
            felajanlott.push_back(common::Trim(w->MaskEdit1->Value()) + " " +
                                  w->ComboBox1->currentText().toStdString() + " " + w->MaskEdit5->Value() +
                                  "-" + w->MaskEdit6->Value());
            QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
            for (int i = 0; i < w->ListBox1->count(); ++i)
                uzenetek.push_back(w->ListBox1->item(i)->text().toStdString());
        } else if (auto* w = dynamic_cast<monthlydecl::TMABOSZosszesitesForm*>(&d)) {
            felajanlott.push_back(common::Trim(w->MaskEdit1->Value()) + " " +
                                  w->ComboBox1->currentText().toStdString());
            QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        } else if (auto* w = dynamic_cast<monthlydecl::TMABadatszForm*>(&d)) {
            felajanlott.push_back(common::Trim(w->MaskEdit1->Value()) + " " +
                                  w->ComboBox1->currentText().toStdString() + " " +
                                  w->Edit4->text().toStdString());
            d.grab().save(QStringLiteral(PELONAR_APP_SHOTS "/HaviBevallas_adatszolg.png"));
            QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        }
        return 0;
    });
    w_->MenuClick("MNU_MAdo_MABosszesites");
    w_->MenuClick("MNU_MAdo_MABOSZosszesites");
    w_->MenuClick("MNU_MAdo_MABadatsz");

    const std::string fajl = (tmp_ / "Pelonar" / "ADATSZLG" / "2015" / "MAB" / "001_03_E.xml").string();
    EXPECT_EQ(ablakok, (std::vector<std::string>{"Havi adó/Havi adóbevallás összesítés",
                                                 "Havi adó/Havi adóbevallás összesített adatok összesítés",
                                                 "Havi adó/Havi adóbevallás adatszolgáltatás"}));
    // Each window offers the latest month of the payroll, kind "E", every employee.
    EXPECT_EQ(felajanlott, (std::vector<std::string>{"3 E 10000000001-10000000014", "3 E", "3 E " + fajl}));
    // Before the file is written the clerk is told again that Ekhós Emese's EKHO items reach no cell.
    const std::vector<std::string> uzenetekDobozban = dialogs_->Messages();
    ASSERT_EQ(uzenetekDobozban.size(), 4u) << testing::PrintToString(uzenetek);
    EXPECT_EQ(uzenetekDobozban[0], "Az összesítés befejeződött!");
    EXPECT_EQ(uzenetekDobozban[1], "Az összesítés befejeződött!");
    EXPECT_NE(uzenetekDobozban[2].find("\"282A\" (EKHO-s jövedelem) jogcímű 100\u00A0000\u00A0Ft"),
              std::string::npos);
    EXPECT_NE(uzenetekDobozban[2].find("A bevallás hiányos"), std::string::npos);
    EXPECT_EQ(uzenetekDobozban[3], "Az adatszolgáltatás fájl elkészült.");

    // The employer part counts the fourteen people paid in March and declares their tax advance.
    EXPECT_EQ(Egesz("SELECT BEVSZAM FROM MABOSZ_001 WHERE HONAP = 3 AND JELLEG = 'E'"), 14);
    const long long ado =
        Egesz("SELECT SUM(SF_OSSZEG) FROM Szamfejt_001 WHERE SF_HONAP = 3 AND SF_JCKOD = '320'");
    EXPECT_EQ(Egesz("SELECT S70C FROM MABOSZ02_001 WHERE HONAP = 3 AND JELLEG = 'E'"), ado);

    // The file: well-formed, Windows-1250, the employer form and one form for each of them.
    int rc = -1;
    const std::string hiba = testsupport::ParancsKimenet("xmllint --noout '" + fajl + "' 2>&1", &rc);
    EXPECT_EQ(rc, 0) << hiba;
    const std::string x = testsupport::ParancsKimenet("iconv -f CP1250 -t UTF-8 '" + fajl + "'", &rc);
    EXPECT_EQ(rc, 0);
    size_t formak = 0;
    for (size_t p = x.find("<nyomtatvanyazonosito>1508M<"); p != std::string::npos;
         p = x.find("<nyomtatvanyazonosito>1508M<", p + 1))
        ++formak;
    EXPECT_EQ(formak, 14u);
    EXPECT_NE(x.find("<nyomtatvanyazonosito>1508A<"), std::string::npos);
    EXPECT_NE(x.find("<mezo eazon=\"0D0001C0070CA\">" + std::to_string(ado) + "</mezo>"), std::string::npos);
    EXPECT_NE(x.find("<nev>Minta Kft.</nev>"), std::string::npos);
}
