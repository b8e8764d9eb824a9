// The clerk's correction between the stages of the monthly return over the sample company's March:
// after the employee part's totalling, a cell corrected in the employee sheet editor ("08M
// módosítás") reaches the employer part's totalling and the declaration file.
#include "../support/KulsoParancs.h"
#include "SzerkesztoFixture.h"

#include "monthlydecl/MabOsszesites.h"
#include "monthlydecl/MabXml.h"
#include "monthlydecl/MunkaltatoiOsszesites.h"
#include "monthlydecl/windows/MAB.h"

#include <QTabWidget>

namespace {

using namespace testsupport::minta;
using common::MsgButton;
using monthlydecl::TMABForm;

class BevallasJavitasTest : public monthlydecltest::SzerkesztoTest {
  protected:
    long long Egesz(const std::string& sql) {
        auto st = db_->Cached(sql);
        EXPECT_TRUE(st.Step()) << sql;
        return static_cast<long long>(st.Column(0).AsFloat());
    }
};

} // namespace

TEST_F(BevallasJavitasTest, ATaxAdvanceCorrectedInTheEditorReachesTheEmployerPartAndTheFile) {
    std::vector<std::string> uzenetek;
    monthlydecl::MABosszesit(*dm_, {2015, 3, "E", "0", "99999999999", true}, uzenetek);
    const long long ado = static_cast<long long>(Osszeg("", "320", "SF_OSSZEG", 3));
    ASSERT_EQ(Egesz("SELECT S401B FROM MAB04_001 WHERE TORZSSZAM = '" + std::string(kGabor) + "'"), 28000);

    // Gábor's tax advance, 28 000 on his payroll, corrected to 30 000 on his sheet 04.
    {
        auto w = Nyit<TMABForm>();
        ASSERT_EQ(common::Trim(data::DM1->TableMAB00.FieldByName("TORZSSZAM").AsString()), kGabor);
        w->PageControl1->setCurrentIndex(1);
        QTest::keyClick(w.get(), Qt::Key_F12);
        ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
        Ir(w->Oldalak[1].vezerlok.Vezerlo("S401B"), "30000");
        Answer({MsgButton::Yes});
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    }
    EXPECT_EQ(Egesz("SELECT S401B FROM MAB04_001 WHERE TORZSSZAM = '" + std::string(kGabor) + "'"), 30000);

    ASSERT_EQ(monthlydecl::MunkaltatoiOsszesites(*db_, {kCeg, 3, "E"}),
              monthlydecl::MunkaltatoiOsszesitesEredmeny::Kesz);
    EXPECT_EQ(Egesz("SELECT S70C FROM MABOSZ02_001 WHERE HONAP = 3 AND JELLEG = 'E'"), ado + 2000);

    const std::string fajl = (dir_ / "001_03_E.xml").string();
    ASSERT_TRUE(monthlydecl::MABXmlIras(*dm_, 3, "E", fajl));
    int rc = -1;
    const std::string hiba = testsupport::ParancsKimenet("xmllint --noout '" + fajl + "' 2>&1", &rc);
    EXPECT_EQ(rc, 0) << hiba;
    const std::string x = testsupport::ParancsKimenet("iconv -f CP1250 -t UTF-8 '" + fajl + "'", &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_NE(x.find("<mezo eazon=\"0D0001C0070CA\">" + std::to_string(ado + 2000) + "</mezo>"),
              std::string::npos);
    // Gábor's form, the first employee form, holds the corrected figure.
    const auto gabor = x.find("<adoazonosito>" + Adoazonosito(kGabor) + "</adoazonosito>");
    ASSERT_NE(gabor, std::string::npos);
    EXPECT_LT(x.find("<mezo eazon=\"0B0001D0401BA\">30000</mezo>", gabor),
              x.find("<nyomtatvanyazonosito>1508M<", gabor));
}
