// The self-employed owner's form 1558 over the sample company's calculated payroll: Gábor is made
// the owner (the company's individual tax identifier is his).
#include "BevallasFajlFixture.h"

#include "monthlydecl/EvXml.h"

#include <filesystem>
#include <utility>
#include <vector>

using namespace monthlydecltest;
namespace minta = testsupport::minta;

namespace {

class EvXmlTest : public BevallasFajlTest {
  protected:
    void SetUp() override {
        BevallasFajlTest::SetUp();
        db_->Exec("UPDATE Dolgozo_001 SET DG_TITULUS = 'Dr.', DG_NEM = '1', DG_ALLAMP = ' HU ', "
                  "DG_VALLALKMINBER = 122000, DG_NYUGALKMIN2 = '01' WHERE DG_TORZSSZAM = ?",
                  {engine::Value(minta::kGabor)});
        db_->Exec("UPDATE Cegek SET CG_EVADOAZ = ?, CG_ALKMINADATSZ = '20', CG_UGYINT = 'Gyermekes Gábor', "
                  "CG_TEL = '(62) 123-456', CG_TEAOR = '692000', CG_FOTEV = 'Könyvelés' WHERE CG_KOD = '001'",
                  {engine::Value(minta::Adoazonosito(minta::kGabor))});
    }

    // An item of the owner in month 3 (paid on 2015.04.10) with its period.
    void Tetel(const std::string& kod, int sorszam, const std::string& tol, const std::string& ig) {
        Sorba("Szamfejt", {{"SF_DGTORZSSZAM", minta::kGabor},
                           {"SF_HONAP", "3"},
                           {"SF_KIFIZDAT", "2015.04.10"},
                           {"SF_JCKOD", kod},
                           {"SF_SORSZAM", std::to_string(sorszam)},
                           {"SF_OSSZEG", "0"},
                           {"SF_TOL", tol},
                           {"SF_IG", ig}});
    }

    // A day of March ("2015.03.05").
    static std::string Marcius(int nap) {
        return std::string("2015.03.") + (nap < 10 ? "0" : "") + std::to_string(nap);
    }

    bool Iras(int elso, int utolso) {
        fajl_ = Ut(monthlydecl::EVXmlFajlnev("001", elso, utolso, "E"));
        return monthlydecl::EVXmlIras(*dm_, elso, utolso, minta::kGabor, fajl_);
    }
    std::string Cella(const std::string& eazon) {
        const std::string x = Utf8(fajl_);
        const std::string nyit = "<mezo eazon=\"" + eazon + "\">";
        const auto p = x.find(nyit);
        if (p == std::string::npos)
            return "(nincs)";
        const auto v = x.find("</mezo>", p);
        return x.substr(p + nyit.size(), v - p - nyit.size());
    }
    std::string fajl_;
};

} // namespace

TEST_F(EvXmlTest, TheOwnerIsTheEmployeeWithTheCompanysIndividualTaxIdentifier) {
    const auto t = monthlydecl::EVTulajdonosKeres(*dm_);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->torzsszam, minta::kGabor);
    EXPECT_EQ(t->nev, "Gyermekes Gábor");
    EXPECT_EQ(monthlydecl::EVUtolsoHonap(*dm_, minta::kGabor), 3);
    EXPECT_EQ(monthlydecl::EVXmlFajlnev("001", 1, 3, "E"), "001EV_01_03_E.xml");
    db_->Exec("UPDATE Cegek SET CG_EVADOAZ = '8999999999'");
    EXPECT_FALSE(monthlydecl::EVTulajdonosKeres(*dm_));
    db_->Exec("UPDATE Cegek SET CG_EVADOAZ = NULL");
    EXPECT_FALSE(monthlydecl::EVTulajdonosKeres(*dm_));
}

// January to March as the program calculated them: 300 000 a month, the contributions of an
// employee (pension 10 %, health in kind 4 %, in cash 3 %, labour market 1.5 %) and the social
// contribution tax of 27 % on a base of 900 000.
TEST_F(EvXmlTest, TheOwnersFormOverThreeMonths) {
    ASSERT_TRUE(Iras(1, 3));
    Arany(fajl_, "001EV_01_03_E.xml");
    EXPECT_EQ(Cella("0A0001D001A"), "20150101");
    EXPECT_EQ(Cella("0A0001D002A"), "20150331");
    EXPECT_EQ(Cella("0A0001D004A"), "N");
    EXPECT_EQ(Cella("0A0001C009A"), "HU");
    EXPECT_EQ(Cella("0C0001C001A"), "I"); // 122 000 is the guaranteed minimum wage itself
    EXPECT_EQ(Cella("0C0001D0001CA"), "900000");
    EXPECT_EQ(Cella("0C0001D0002CA"), "243000");
    EXPECT_EQ(Cella("0C0001D0017CA"), "36000");
    EXPECT_EQ(Cella("0C0001D0020CA"), "27000");
    EXPECT_EQ(Cella("0C0001D0021CA"), "13500");
    EXPECT_EQ(Cella("0C0001D0022CA"), "900000");
    EXPECT_EQ(Cella("0C0001D0025CA"), "90000");
    // No item with an insured-period code: no insured-period sheet.
    EXPECT_EQ(Cella("0E0001B001A"), "(nincs)");
}

TEST_F(EvXmlTest, TheOwnersFormOfOneMonth) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_ALLAMP = NULL WHERE DG_TORZSSZAM = ?",
              {engine::Value(minta::kGabor)});
    ASSERT_TRUE(Iras(2, 2));
    Arany(fajl_, "001EV_02_02_E.xml");
    EXPECT_EQ(Cella("0A0001D004A"), "H");
    EXPECT_EQ(Cella("0A0001D002A"), "20150228");
    EXPECT_EQ(Cella("0C0001D0017CA"), "12000");
    // An empty citizenship is left out.
    EXPECT_EQ(Cella("0A0001C009A"), "(nincs)");
}

TEST_F(EvXmlTest, ALastMonthBeforeTheFirstIsRefused) {
    EXPECT_FALSE(Iras(3, 1));
    EXPECT_EQ(LastMessage(), "Hibás intervallum!");
    EXPECT_FALSE(std::filesystem::exists(fajl_));
}

// Eleven periods of unpaid leave, stored in an order other than their dates: numbered by start date
// 0001 to 0011, with no twelfth row.
TEST_F(EvXmlTest, ElevenInsuredPeriodRowsAreNumberedByStartDate) {
    for (int i = 0; i < 11; ++i)
        Tetel("230", 900 - i, Marcius(i + 2), Marcius(i + 2));
    ASSERT_TRUE(Iras(3, 3));
    Arany(fajl_, "001EV_03_03_E.xml");
    EXPECT_EQ(Cella("0E0001B003A"), "1");
    EXPECT_EQ(Cella("0E0001C0001AA"), "23");
    EXPECT_EQ(Cella("0E0001C0001BA"), "20150302");
    EXPECT_EQ(Cella("0E0001C0010BA"), "20150311");
    EXPECT_EQ(Cella("0E0001C0011CA"), "20150312");
    EXPECT_EQ(Cella("0E0001C0012AA"), "(nincs)");
}

// Fourteen rows are looked at; the child care fee and allowance beside the business (code "3") keep
// their numbers among them but are written in rows 15 and 16.
TEST_F(EvXmlTest, AFifteenthRowIsNotWrittenAndChildCareHasItsOwnRows) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_GYEDGYESMELLETTI = '3' WHERE DG_TORZSSZAM = ?",
              {engine::Value(minta::kGabor)});
    Tetel("205", 800, "2015.03.01", "2015.03.31");
    Tetel("210", 801, "2015.03.01", "2015.03.31");
    for (int i = 0; i < 13; ++i)
        Tetel("230", 900 + i, Marcius(i + 2), Marcius(i + 2));
    ASSERT_TRUE(Iras(3, 3));
    // Rows 1 and 2 are the fee's and the allowance's (the earliest start, codes 205 and 210).
    EXPECT_EQ(Cella("0E0001C0001AA"), "(nincs)");
    EXPECT_EQ(Cella("0E0001C0002AA"), "(nincs)");
    EXPECT_EQ(Cella("0E0001C0003BA"), "20150302");
    EXPECT_EQ(Cella("0E0001C0014BA"), "20150313");
    EXPECT_EQ(Cella("0E0001C0015AA"), "(nincs)");
    EXPECT_EQ(Cella("0E0001C0015BA"), "20150301");
    EXPECT_EQ(Cella("0E0001C0016CA"), "20150331");
    EXPECT_EQ(Utf8(fajl_).find("20150314"), std::string::npos);
}

// A computed contribution above the one deducted (R = 1 000 in March): the cells that need R above
// 0, from the family allowance of 125 000 of which nothing was used against the contributions.
TEST_F(EvXmlTest, AContributionDueAboveTheDeductedOneWritesTheAllowanceCells) {
    Sorba("Szamfejt", {{"SF_DGTORZSSZAM", minta::kGabor},
                       {"SF_HONAP", "3"},
                       {"SF_KIFIZDAT", "2015.04.10"},
                       {"SF_JCKOD", "706A"},
                       {"SF_SORSZAM", "990"},
                       {"SF_OSSZEG", "1000"}});
    ASSERT_TRUE(Iras(3, 3));
    EXPECT_EQ(Cella("0C0001C002A"), "I");
    EXPECT_EQ(Cella("0C0001D0010CA"), "125000");
    EXPECT_EQ(Cella("0C0001D0011AA"), "0");
    EXPECT_EQ(Cella("0C0001D0011CA"), "0");
    EXPECT_EQ(Cella("0C0001D0012AA"), "125000");
    EXPECT_EQ(Cella("0C0001D0012CA"), "20000");
    EXPECT_EQ(Cella("0C0001D0013CA"), "1000");
    EXPECT_EQ(Cella("0C0001D0015CA"), "13000");
    EXPECT_EQ(Cella("0C0001D0016CA"), "1000");
    EXPECT_EQ(Cella("0C0001D0019CA"), "0");
    EXPECT_EQ(Cella("0C0001D0024CA"), "0");
    EXPECT_EQ(Cella("0C0001D0026CA"), "1000");
}

// The citizenship as the form wants it: two capital letters, whatever the register holds.
TEST_F(EvXmlTest, TheCitizenshipIsTwoCapitalLetters) {
    for (const auto& [tarolt, irt] : std::vector<std::pair<const char*, const char*>>{
             {"hun", "HU"}, {"HUN", "HU"}, {" hu ", "HU"}, {"d", "D"}, {"   ", "(nincs)"}}) {
        db_->Exec("UPDATE Dolgozo_001 SET DG_ALLAMP = ? WHERE DG_TORZSSZAM = ?",
                  {engine::Value(std::string(tarolt)), engine::Value(minta::kGabor)});
        ASSERT_TRUE(Iras(3, 3)) << tarolt;
        EXPECT_EQ(Cella("0A0001C009A"), irt) << tarolt;
    }
}

// A private fund member's pension contribution ("301") adds its base to the one cell of the base: the
// owner's March as a fund member, 300 000 on each code, is one base of 600 000.
TEST_F(EvXmlTest, AFundMembersContributionBaseJoinsTheOneCell) {
    Sorba("Szamfejt", {{"SF_DGTORZSSZAM", minta::kGabor},
                       {"SF_HONAP", "3"},
                       {"SF_KIFIZDAT", "2015.04.10"},
                       {"SF_JCKOD", "301"},
                       {"SF_SORSZAM", "990"},
                       {"SF_OSSZEG", "30000"},
                       {"SF_JARALAP", "300000"}});
    ASSERT_TRUE(Iras(3, 3));
    EXPECT_EQ(Cella("0C0001D0022CA"), "600000");
    EXPECT_EQ(Cella("0C0001D0025CA"), "60000");
}
