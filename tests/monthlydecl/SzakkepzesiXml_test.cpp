// The vocational training contribution return 1212 of a month of the sample company.
#include "BevallasFajlFixture.h"

#include "monthlydecl/SzakkepzesiXml.h"
#include "monthlydecl/XmlAdatok.h"

#include <filesystem>

using namespace monthlydecltest;
namespace minta = testsupport::minta;

namespace {

class SzakkepzesiXmlTest : public BevallasFajlTest {
  protected:
    void SetUp() override {
        BevallasFajlTest::SetUp();
        db_->Exec("UPDATE Cegek SET CG_LEVIRSZ = '6701', CG_LEVVAROS = 'Szeged', CG_LEVKOZTER = 'Pf.', "
                  "CG_LEVHAZSZ = '123', CG_UGYINT = 'Bérszámfejtő Berta', CG_TEL = '+36 (62) 123-456' "
                  "WHERE CG_KOD = '001'");
        // March's contribution as two items by hand: 1 499 and 1 000 on bases of 99 933 and 66 667.
        db_->Exec("DELETE FROM Szamfejt_001 WHERE SF_HONAP = 3 AND SF_JCKOD = '351'");
        Tetel(minta::kGabor, "1499", "99933");
        Tetel(minta::kNora, "1000", "66667");
    }
    void Tetel(const std::string& torzsszam, const std::string& osszeg, const std::string& alap) {
        Sorba("Szamfejt", {{"SF_DGTORZSSZAM", torzsszam},
                           {"SF_HONAP", "3"},
                           {"SF_KIFIZDAT", "2015.04.10"},
                           {"SF_JCKOD", "351"},
                           {"SF_SORSZAM", "990"},
                           {"SF_OSSZEG", osszeg},
                           {"SF_JARALAP", alap}});
    }
    bool Iras(int honap) {
        fajl_ = Ut(monthlydecl::SzakkepzesiFajlnev("001", honap, "E"));
        return monthlydecl::SzakkepzesiXmlIras(*dm_, honap, fajl_);
    }
    std::string fajl_;
};

} // namespace

// 1 499 + 1 000 = 2 499 forints: 2 thousand; the base 166 600: 167 thousand.
TEST_F(SzakkepzesiXmlTest, AMonthOfTwoItemsInThousands) {
    EXPECT_EQ(monthlydecl::SzakkepzesiFajlnev("001", 3, "E"), "001SZK_03_E.xml");
    ASSERT_TRUE(Iras(3));
    Arany(fajl_, "001SZK_03_E.xml");
    const std::string x = Utf8(fajl_);
    for (const char* c : {"0B0001D0001CA", "0B0001E0006CA", "0B0001E0011CA"})
        EXPECT_NE(x.find(std::string("<mezo eazon=\"") + c + "\">2</mezo>"), std::string::npos) << c;
    EXPECT_NE(x.find("<mezo eazon=\"0B0001E0005CA\">167</mezo>"), std::string::npos);
    EXPECT_NE(x.find("<mezo eazon=\"0A0001C010A\">Minta Kft.</mezo>"), std::string::npos);
    EXPECT_EQ(x.find("0A0001C008A"), std::string::npos);
    EXPECT_NE(x.find("<mezo eazon=\"0A0001C034A\">3662123456</mezo>"), std::string::npos);
}

// A self-employed person's company: the name split into family and given names; February ends on
// the 28th; under 500 forints nothing is written.
TEST_F(SzakkepzesiXmlTest, ASelfEmployedCompanyAndAMonthUnderAThousand) {
    db_->Exec("UPDATE Cegek SET CG_NEV = 'Minta Mária Anna', CG_EVADOAZ = '8123456786' WHERE CG_KOD = '001'");
    db_->Exec("DELETE FROM Szamfejt_001 WHERE SF_HONAP = 2 AND SF_JCKOD = '351'");
    Sorba("Szamfejt", {{"SF_DGTORZSSZAM", minta::kGabor},
                       {"SF_HONAP", "2"},
                       {"SF_KIFIZDAT", "2015.03.10"},
                       {"SF_JCKOD", "351"},
                       {"SF_SORSZAM", "990"},
                       {"SF_OSSZEG", "499"}});
    ASSERT_TRUE(Iras(2));
    const std::string x = Utf8(fajl_);
    EXPECT_NE(x.find("<mezo eazon=\"0A0001C008A\">Minta</mezo>"), std::string::npos);
    EXPECT_NE(x.find("<mezo eazon=\"0A0001C009A\">Mária Anna</mezo>"), std::string::npos);
    EXPECT_EQ(x.find("0A0001C010A"), std::string::npos);
    EXPECT_NE(x.find("<mezo eazon=\"0A0001D002A\">20150228</mezo>"), std::string::npos);
    for (const char* c : {"0B0001D0001CA", "0B0001E0005CA", "0B0001E0006CA", "0B0001E0011CA"})
        EXPECT_EQ(x.find(c), std::string::npos) << c;
}

TEST_F(SzakkepzesiXmlTest, AMonthOutsideTheYearWritesNothing) {
    EXPECT_FALSE(Iras(13));
    EXPECT_FALSE(std::filesystem::exists(fajl_));
    EXPECT_NE(LastMessage().find("Ilyen hónap nem létezik!"), std::string::npos);
}

// The period of a month: February of a leap year ends on the 29th.
TEST(BevallasIdoszak, FirstAndLastDayOfAMonth) {
    EXPECT_EQ(monthlydecl::HonapElso(2015, 3), "20150301");
    EXPECT_EQ(monthlydecl::HonapUtolso(2015, 2), "20150228");
    EXPECT_EQ(monthlydecl::HonapUtolso(2016, 2), "20160229");
    EXPECT_EQ(monthlydecl::HonapUtolso(2015, 12), "20151231");
    EXPECT_EQ(monthlydecl::HonapUtolso(2015, 4), "20150430");
    EXPECT_THROW(monthlydecl::HonapElso(2015, 0), std::invalid_argument);
}
