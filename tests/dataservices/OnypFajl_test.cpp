// The voluntary pension fund's file over the sample company: one month's items of a pay code
// totalled per employee (each rounded first), written byte for byte; an empty month, a cell emptied
// by the user; what the fund cannot take (a tax identifier that fails its check, a figure below
// nothing) writes nothing.
#include "../support/MintaCeg.h"

#include "data/DataModule1.h"
#include "dataservices/OnypFajl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace testsupport;
using namespace testsupport::minta;

namespace {

class OnypFajl : public MintaCegAdatTest {
  protected:
    void SetUp() override {
        MintaCegAdatTest::SetUp();
        md.SetFieldDefs(dataservices::OnypMezok());
        // April's "Egyéb levonás" items, entered by hand: two items of Gábor with halves, Aladár's
        // item and its reversal; March's item of Gábor is another month. Every employee has the
        // sample company's own tax identifier.
        Tetel(kGabor, 4, 1, 1000.5);
        Tetel(kGabor, 4, 2, 2000.5);
        Tetel(kAladar, 4, 1, 500);
        Tetel(kAladar, 4, 2, -500);
        Tetel(kGabor, 3, 90, 7777);
    }
    void Adoaz(const std::string& id, const std::string& adoaz) {
        db_->Exec("UPDATE Dolgozo_001 SET DG_ADOAZ = ? WHERE DG_TORZSSZAM = ?",
                  {engine::Value(adoaz), engine::Value(id)});
    }
    void Tetel(const std::string& id, int honap, int sorszam, double osszeg) {
        db_->Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, "
                  "SF_OSSZEG) VALUES (?, ?, '2015-05-10', ?, '410', ?)",
                  {engine::Value(id), engine::Value(honap), engine::Value(sorszam), engine::Value(osszeg)});
    }
    std::string Fajl() const { return (dir_ / "001.405").string(); }
    std::string Tartalom() const {
        std::ifstream f(Fajl(), std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    engine::MemTable md;
};

TEST_F(OnypFajl, TheMonthsItemsPerEmployeeWrittenByteForByte) {
    dataservices::OnypAdatGyujt(md, 4, "410");
    ASSERT_EQ(md.RecordCount(), 2);
    EXPECT_EQ(md.FieldByName("ON_DGNEV").AsString(), "Alkalmi Aladár");
    EXPECT_EQ(md.FieldByName("ON_MUNKJ").AsInteger(), 0);
    ASSERT_TRUE(dataservices::OnypFajlIras(Fajl(), md));
    // 1000.5 and 2000.5 rounded each, halves away from zero: 1001 + 2001.
    EXPECT_EQ(Tartalom(), "8414091318,0,0,0,0\r\n"
                          "8414090109,0,3002,0,0\r\n"
                          "\x1a");
    EXPECT_TRUE(Messages().empty());

    // A cell the user emptied is written as nothing; a corrected fee is written; the same name
    // again replaces the file without a question.
    md.First();
    md.Edit();
    md.FieldByName("ON_04").Clear();
    md.FieldByName("ON_TAGDIJ").SetAsString("2500");
    md.Post();
    ASSERT_TRUE(dataservices::OnypFajlIras(Fajl(), md));
    EXPECT_EQ(Tartalom().substr(0, 21), "8414091318,2500,0,,0\r");
    EXPECT_EQ(dataservices::OnypFajlnev("001", "2015", 4), "001.504");
    EXPECT_EQ(dataservices::OnypFajlnev("001", "2015", 12), "001.512");
}

TEST_F(OnypFajl, AMonthWithoutItemsGivesTheOneByteFile) {
    dataservices::OnypAdatGyujt(md, 5, "410");
    EXPECT_EQ(md.RecordCount(), 0);
    ASSERT_TRUE(dataservices::OnypFajlIras(Fajl(), md));
    EXPECT_EQ(Tartalom(), "\x1a");
}

// What the fund cannot take names the employee and the field, and writes nothing: the file of the
// same name from before stays as it was. The tax identifier is read by its field's check (ten
// digits, the first 8, the last the check digit); the fund's line takes no sign, so a month whose
// corrections outweigh its items (Nóra's -1500.4, rounded to -1500) is refused as negative, and so is
// a negative fee typed into the grid's table.
TEST_F(OnypFajl, AWrongTaxIdentifierOrANegativeFigureWritesNothing) {
    const std::string gabor = "10000000001 Gyermekes Gábor: ";
    const std::string adoazHiba =
        "A(z) \"Adóazonosító\" mező: Hibás adóazonosító jel! Tíz számjegy, az első 8, "
        "az utolsó az ellenőrző szám.";
    const struct {
        const char* miert;
        const char* adoaz;  // Gábor's DG_ADOAZ; nullptr: his own
        double noraTetele;  // an item of Nóra in April; 0: none
        const char* tagdij; // Aladár's fee set in the table after the collection; nullptr: none
        std::string uzenet; // the line naming the fault
    } esetek[] = {
        {"a check digit one off", "8414090108", 0, nullptr, gabor + adoazHiba},
        {"three digits", "123", 0, nullptr, gabor + adoazHiba},
        {"eleven digits", "84140901090", 0, nullptr, gabor + adoazHiba},
        {"none", "", 0, nullptr, gabor + "A(z) \"Adóazonosító\" mező nem maradhat üres!"},
        {"a negative month", nullptr, -1500.4, nullptr,
         "10000000002 Nagycsaládos Nóra: A(z) \"Munkáltatói hozzájárulás\" mező értéke negatív (-1500); a "
         "fájlba csak nulla vagy annál nagyobb szám írható."},
        {"a negative fee", nullptr, 0, "-5",
         "10000000013 Alkalmi Aladár: A(z) \"Tagdíj\" mező értéke negatív (-5); a fájlba csak nulla vagy "
         "annál nagyobb szám írható."},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.miert);
        {
            std::ofstream regi(Fajl(), std::ios::binary);
            regi << "regi";
        }
        Adoaz(kGabor, e.adoaz ? e.adoaz : "8414090109");
        db_->Exec("DELETE FROM Szamfejt_001 WHERE SF_DGTORZSSZAM = ? AND SF_JCKOD = '410'",
                  {engine::Value(kNora)});
        if (e.noraTetele != 0)
            Tetel(kNora, 4, 1, e.noraTetele);
        dataservices::OnypAdatGyujt(md, 4, "410");
        if (e.tagdij) {
            md.First();
            md.Edit();
            md.FieldByName("ON_TAGDIJ").SetAsString(e.tagdij);
            md.Post();
        }
        EXPECT_FALSE(dataservices::OnypFajlIras(Fajl(), md));
        EXPECT_EQ(LastMessage(), "A következő dolgozók adatai hibásak, a fájl nem készült el:\r" + e.uzenet);
        EXPECT_EQ(Tartalom(), "regi");
    }
}

TEST_F(OnypFajl, ATotalBeyondThirtyTwoBitsStopsTheCollection) {
    Tetel(kPal, 4, 1, 2147483647);
    Tetel(kPal, 4, 2, 1);
    EXPECT_THROW(dataservices::OnypAdatGyujt(md, 4, "410"), std::exception);
}

} // namespace
