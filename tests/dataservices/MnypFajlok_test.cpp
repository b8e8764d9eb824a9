#include "MnypFixture.h"

#include "../support/KeszletLepesek.h"

#include "common/EvSajatFajlok.h"
#include "common/ScopeGuard.h"
#include "dataservices/MnypBevallas.h"
#include "dataservices/MnypLista.h"
#include "engine/Table.h"
#include "files/ElhagyottIrasok.h"
#include "files/FixRekord.h"
#include "files/KimenoFajl.h"

#include <gtest/gtest.h>

using namespace dataservicestest;
namespace minta = testsupport::minta;

namespace {

std::string Golden(const std::string& nev) {
    std::ifstream in(std::string(PELONAR_DATASERVICES_DIR) + "/golden/" + nev, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

class MnypFajlokTest : public MnypTest {
  protected:
    dataservices::MnypFajlnevek Nevek(const std::string& ceg = "001", const std::string& penztar = "0001") {
        return dataservices::MnypFajlnevekKepzes(alap_, ceg, 2015, 3, penztar);
    }
    bool Iras(const std::string& ceg = "001", const std::string& penztar = "0001") {
        return dataservices::MnypFajlokIras(*db_, ceg, 2015, 3, penztar, Nevek(ceg, penztar), haviForg_,
                                            foglOssz_);
    }
    void SetUp() override {
        MnypTest::SetUp();
        alap_ = dataservices::MnypAlapKonyvtar(3, "0001");
    }
    std::string alap_;
};

TEST_F(MnypFajlokTest, NamesOfTheFiles) {
    const auto m = dataservices::MnypFajlnevekKepzes("/a/", "001", 2015, 3, "0123");
    EXPECT_EQ(m.ceg, "/a/F00001/");
    EXPECT_EQ(m.fej, "/a/F00001/B00001F5.mar");
    EXPECT_EQ(m.tetel, "/a/F00001/B00001T5.mar");
    EXPECT_EQ(m.kontrol, "/a/BEVA1503.123");
    const auto d = dataservices::MnypFajlnevekKepzes("/a/", "001", 2015, 12, "0123");
    EXPECT_EQ(d.fej, "/a/F00001/B00001F5.dec");
    EXPECT_EQ(d.kontrol, "/a/BEVA1512.123");
    EXPECT_TRUE(dataservices::MnypFajlnevekKepzes("/a/", "", 2015, 3, "0123").fej.empty());
    EXPECT_TRUE(dataservices::MnypFajlnevekKepzes("/a/", "001", 2015, 3, "    ").kontrol.empty());
    EXPECT_EQ(dataservices::HonapRovidites(9), "sze");
    EXPECT_EQ(dataservices::HonapRovidites(13), "");
    EXPECT_EQ(alap_, dir_.string() + "/ADATSZLG/2015/MNYP_0001/03/");
}

// The three files of March, byte for byte (tests/dataservices/golden): Pál's item line of 163
// characters with his fee of 20 000 on a base of 200 000, the header of 778 and the control file
// of 273 + 12 listing the company's header file.
TEST_F(MnypFajlokTest, TheThreeFilesOfMarch) {
    ASSERT_TRUE(Gyujt(Feltetelek()));
    ASSERT_TRUE(Iras());
    const auto n = Nevek();
    EXPECT_EQ(Beolvas(n.tetel), Golden("B00001T5.mar"));
    EXPECT_EQ(Beolvas(n.fej), Golden("B00001F5.mar"));
    EXPECT_EQ(Beolvas(n.kontrol), Golden("BEVA1503.001"));
    EXPECT_EQ(Beolvas(n.tetel).size(), 165u);
    EXPECT_EQ(Beolvas(n.fej).size(), 780u);
    EXPECT_EQ(Beolvas(n.kontrol).size(), 273u + 12 + 2);
    EXPECT_EQ(dlg_->Messages().back(), "Az adatszolgáltatás fájlok elkészültek.");
    EXPECT_EQ(std::filesystem::status(n.tetel).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(MnypFajlokTest, AGridCorrectionIsWrittenIntoBothFiles) {
    ASSERT_TRUE(Gyujt(Feltetelek()));
    haviForg_.First();
    haviForg_.Edit();
    haviForg_.FieldByName("HF_TAGDIJ").SetAsString("21000");
    haviForg_.Post();
    ASSERT_TRUE(Iras());
    const std::string tetel = Beolvas(Nevek().tetel), fej = Beolvas(Nevek().fej);
    EXPECT_EQ(tetel.substr(77, 7), "  21000");      // fee
    EXPECT_EQ(tetel.substr(104, 7), "  21000");     // the member's total
    EXPECT_EQ(fej.substr(442, 12), "       21000"); // FO_TAGDIJ
    EXPECT_EQ(fej.substr(490, 10), "     21000");   // FO_BEFIZ
}

TEST_F(MnypFajlokTest, AFundWithoutMembersGivesAnEmptyItemFile) {
    db_->Exec("INSERT INTO NyugP (NP_KOD, NP_NEV) VALUES ('0002', 'Második Pénztár')");
    ASSERT_TRUE(Gyujt(Feltetelek(3, "0002")));
    alap_ = dataservices::MnypAlapKonyvtar(3, "0002");
    ASSERT_TRUE(Iras("001", "0002"));
    EXPECT_EQ(Beolvas(Nevek("001", "0002").tetel), "");
    EXPECT_EQ(Beolvas(Nevek("001", "0002").fej).substr(407, 5), "    0");
}

TEST_F(MnypFajlokTest, TheControlFileListsTheCompaniesOfThisFundAndMonth) {
    db_->Exec("INSERT INTO Cegek (CG_KOD, CG_NEV, CG_ADOSZAM) SELECT '002', 'Másik Kft.', '23456789213'");
    db_->Exec("INSERT INTO Cegek (CG_KOD, CG_NEV, CG_ADOSZAM) SELECT '003', 'Harmadik Kft.', '34567890213'");
    ASSERT_TRUE(Gyujt(Feltetelek()));
    ASSERT_TRUE(Iras("002"));
    // Company 003's files in the same folder belong to another fund; company 004 has a header only.
    db_->Exec("INSERT INTO NyugP (NP_KOD, NP_NEV) VALUES ('0002', 'Második Pénztár')");
    db_->Exec("INSERT INTO Cegek (CG_KOD, CG_NEV, CG_ADOSZAM) SELECT '004', 'Negyedik Kft.', '45678901213'");
    ASSERT_TRUE(Iras("004"));
    std::filesystem::remove(Nevek("004").tetel);
    ASSERT_TRUE(Gyujt(Feltetelek(3, "0002")));
    ASSERT_TRUE(Iras("003", "0002"));

    ASSERT_TRUE(Gyujt(Feltetelek()));
    ASSERT_TRUE(Iras("001"));
    const std::string k = Beolvas(Nevek().kontrol);
    ASSERT_EQ(k.size(), 273u + 2 * 12 + 2);
    EXPECT_EQ(k.substr(269, 4), "   2");
    EXPECT_EQ(k.substr(273, 24), "B00001F5.marB00002F5.mar");
    // Running it again replaces the files and lists the company once.
    ASSERT_TRUE(Iras("001"));
    EXPECT_EQ(Beolvas(Nevek().kontrol), k);
}

TEST_F(MnypFajlokTest, AnotherFundsFilesInTheCompanyFolderAreNotOverwritten) {
    ASSERT_TRUE(Gyujt(Feltetelek()));
    ASSERT_TRUE(Iras());
    const std::string fej = Beolvas(Nevek().fej);
    db_->Exec("INSERT INTO NyugP (NP_KOD, NP_NEV) VALUES ('0002', 'Második Pénztár')");
    ASSERT_TRUE(Gyujt(Feltetelek(3, "0002")));
    EXPECT_FALSE(Iras("001", "0002"));
    EXPECT_EQ(Beolvas(Nevek().fej), fej);
    EXPECT_FALSE(std::filesystem::exists(Nevek("001", "0002").kontrol));
}

// A fee of 12 345 678 does not fit the 7 characters of the item record: the collection refuses it
// (the in-memory field would keep only its leading digits), and a wide number typed into the grid
// is refused by the writer.
TEST_F(MnypFajlokTest, AFeeWiderThanItsFieldIsRefusedAndNothingIsWritten) {
    db_->Exec("UPDATE " + minta::Tabla("Szamfejt") + " SET SF_OSSZEG = 12345678 WHERE SF_DGTORZSSZAM = '" +
              minta::kPal + "' AND SF_HONAP = 3 AND SF_JCKOD = '301'");
    try {
        Gyujt(Feltetelek());
        FAIL() << "the fee was taken";
    } catch (const files::RekordHiba& e) {
        const std::string uzenet = e.what();
        EXPECT_NE(uzenet.find("Pénztártag Pál"), std::string::npos) << uzenet;
        EXPECT_NE(uzenet.find("Tagdíj"), std::string::npos) << uzenet;
        EXPECT_NE(uzenet.find("12345678"), std::string::npos) << uzenet;
    }

    db_->Exec("UPDATE " + minta::Tabla("Szamfejt") + " SET SF_OSSZEG = 20000 WHERE SF_DGTORZSSZAM = '" +
              minta::kPal + "' AND SF_HONAP = 3 AND SF_JCKOD = '301'");
    ASSERT_TRUE(Gyujt(Feltetelek()));
    haviForg_.First();
    haviForg_.Edit();
    haviForg_.FieldByName("HF_JARALAP").SetAsString("-2000");
    haviForg_.Post();
    EXPECT_FALSE(Iras());
    const std::string uzenet = dlg_->Messages().back();
    EXPECT_NE(uzenet.find("Hiba történt a(z) " + Nevek().tetel + " fájl írása során..."), std::string::npos)
        << uzenet;
    EXPECT_NE(uzenet.find("Pénztártag Pál"), std::string::npos) << uzenet;
    EXPECT_NE(uzenet.find("Járulékalap"), std::string::npos) << uzenet;
    EXPECT_FALSE(std::filesystem::exists(Nevek().tetel));
    EXPECT_FALSE(std::filesystem::exists(Nevek().fej));
    EXPECT_FALSE(std::filesystem::exists(Nevek().kontrol));
}

TEST_F(MnypFajlokTest, NamesAreCutAndWrittenInCodePage852) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_NEV = 'Őrző Ődön Pénztártag Pál Hosszúnevű Vezetéknév' WHERE "
              "DG_TORZSSZAM = ?",
              {engine::Value(minta::kPal)});
    ASSERT_TRUE(Gyujt(Feltetelek()));
    ASSERT_TRUE(Iras());
    const std::string nev = Beolvas(Nevek().tetel).substr(9, 40);
    EXPECT_EQ(static_cast<unsigned char>(nev[0]), 0x8A); // Ő
    EXPECT_EQ(static_cast<unsigned char>(nev[3]), 0x8B); // ő
    EXPECT_EQ(nev.substr(36), "Veze");                   // the first 40 characters
}

// A failure between the files: the item file of the new run (fee 12 345) is whole, the header
// refuses a number typed with a letter. The set written before (fee 20 000) stays as it was, no
// temporary file is left, and the message names the header file.
TEST_F(MnypFajlokTest, AFailureBetweenTheFilesLeavesTheEarlierSetWhole) {
    ASSERT_TRUE(Gyujt(Feltetelek()));
    ASSERT_TRUE(Iras());
    const auto n = Nevek();
    const std::string tetel = Beolvas(n.tetel), fej = Beolvas(n.fej), kontrol = Beolvas(n.kontrol);
    ASSERT_EQ(tetel.substr(77, 7), "  20000");

    haviForg_.First();
    haviForg_.Edit();
    haviForg_.FieldByName("HF_TAGDIJ").SetAsString("12345");
    haviForg_.Post();
    foglOssz_.First();
    foglOssz_.Edit();
    foglOssz_.FieldByName("FO_BEVALLHATIDO").SetAsString("1a");
    foglOssz_.Post();
    EXPECT_FALSE(Iras());
    EXPECT_EQ(Beolvas(n.tetel), tetel);
    EXPECT_EQ(Beolvas(n.fej), fej);
    EXPECT_EQ(Beolvas(n.kontrol), kontrol);
    const std::string uzenet = dlg_->Messages().back();
    EXPECT_EQ(
        uzenet.rfind(
            "Hiba történt a(z) " + n.fej +
                " fájl írása során...\nFej, A(z) \"Bevallás határidő\" mezőbe csak számjegy írható: \"1a\"!",
            0),
        0u)
        << uzenet;
    for (const auto& e : std::filesystem::directory_iterator(n.ceg))
        EXPECT_EQ(e.path().filename().string().front(), 'B') << e.path();

    // Corrected, the whole set is the new one.
    foglOssz_.Edit();
    foglOssz_.FieldByName("FO_BEVALLHATIDO").SetAsString("");
    foglOssz_.Post();
    ASSERT_TRUE(Iras());
    EXPECT_EQ(Beolvas(n.tetel).substr(77, 7), "  12345");
    EXPECT_EQ(Beolvas(n.fej).substr(442, 12), "       12345");
}

// An account that cannot exist never goes out: the company's or the fund's account in the header
// (as collected, or as corrected in the grid) and the fund's account that the control file reads
// from the funds' data. Each stops the set, naming the file, the field and the account; the set
// written before stays as it was.
TEST_F(MnypFajlokTest, AnAccountThatFailsItsCheckStopsTheSet) {
    ASSERT_TRUE(Gyujt(Feltetelek()));
    ASSERT_TRUE(Iras());
    const auto n = Nevek();
    const std::string tetel = Beolvas(n.tetel), fej = Beolvas(n.fej), kontrol = Beolvas(n.kontrol);

    const struct {
        const char* miert;
        const char* cegSzamla;   // CG_BANKSZLA
        const char* penztarSzla; // NP_BANKSZLA
        const char* racsban;     // FO_PENZTARPENZFJ typed into the grid after the collection; nullptr: none
        std::string fajl;        // the file named
        const char* uzenet;      // the cause shown
    } esetek[] = {
        {"the fund's account as the fixture had it", "11773016-01234565", "10200971-21508245-00000000",
         nullptr, n.fej,
         "Fej, Pénztár pénzforg. jelzősz.: a(z) \"102009712150824500000000\" bankszámlaszám nem létezik. "
         "A bankszámlaszám ellenőrző számjegye hibás."},
        {"the company's account", "11773016-01234567", "10200971-21508242-00000000", nullptr, n.fej,
         "Fej, Pénzforgalmi jelzőszám: a(z) \"1177301601234567\" bankszámlaszám nem létezik. "
         "A bankszámlaszám ellenőrző számjegye hibás."},
        {"an account of 20 digits typed into the grid", "11773016-01234565", "10200971-21508242-00000000",
         "10200971215082420000", n.fej,
         "Fej, Pénztár pénzforg. jelzősz.: a(z) \"10200971215082420000\" bankszámlaszám nem létezik. "
         "A bankszámlaszám 20 számjegyű; 16 vagy 24 számjegy kell."},
        {"the fund's account mended in the grid only", "11773016-01234565", "10200971-21508245-00000000",
         "102009712150824200000000", n.kontrol,
         "Kontroll, pénztár pénzforgalmi jelzőszáma: a(z) 0001 Első Magánnyugdíjpénztár pénztár "
         "bankszámlaszáma (\"10200971-21508245-00000000\") nem létezik. A bankszámlaszám ellenőrző "
         "számjegye hibás. Javítsa a nyugdíjpénztárak adatai között!"},
    };
    for (const auto& e : esetek) {
        db_->Exec("UPDATE Cegek SET CG_BANKSZLA = ? WHERE CG_KOD = '001'", {engine::Value(e.cegSzamla)});
        db_->Exec("UPDATE NyugP SET NP_BANKSZLA = ? WHERE NP_KOD = '0001'", {engine::Value(e.penztarSzla)});
        ASSERT_TRUE(Gyujt(Feltetelek())) << e.miert;
        if (e.racsban) {
            foglOssz_.First();
            foglOssz_.Edit();
            foglOssz_.FieldByName("FO_PENZTARPENZFJ").SetAsString(e.racsban);
            foglOssz_.Post();
        }
        EXPECT_FALSE(Iras()) << e.miert;
        EXPECT_EQ(dlg_->Messages().back().rfind(
                      "Hiba történt a(z) " + e.fajl + " fájl írása során...\n" + e.uzenet, 0),
                  0u)
            << e.miert << ": " << dlg_->Messages().back();
        EXPECT_EQ(Beolvas(n.tetel), tetel) << e.miert;
        EXPECT_EQ(Beolvas(n.fej), fej) << e.miert;
        EXPECT_EQ(Beolvas(n.kontrol), kontrol) << e.miert;
    }
}

// An identifier that fails its field's check, or a figure below nothing, stops the set, naming the
// record (the member by name) and the field by its caption; no file of the set is replaced. The
// identifiers come from the masters (a member's TAJ number, the employer's tax number, or a private
// employer's ten-digit tax identifier, the data provider's tax number) or are typed into the grids.
TEST_F(MnypFajlokTest, AWrongIdentifierOrANegativeFigureStopsTheSet) {
    ASSERT_TRUE(Gyujt(Feltetelek()));
    ASSERT_TRUE(Iras());
    const auto n = Nevek();
    const std::string tetel = Beolvas(n.tetel), fej = Beolvas(n.fej), kontrol = Beolvas(n.kontrol);
    const std::string taj =
        "A(z) \"Tajszám\" mező: Hibás TAJ szám! Kilenc számjegy, az utolsó az ellenőrző szám.";
    const std::string adoszam =
        "mező: Hibás adószám! Formája 12345678-1-12, a nyolcadik számjegy az ellenőrző szám.";

    const struct {
        const char* miert;
        const char* sql;  // a master changed before the collection; nullptr: none
        const char* mezo; // a field of the member's row typed over after the collection
        const char* ertek;
        std::string fajl;   // the file named
        std::string uzenet; // the cause shown
    } esetek[] = {
        {"a TAJ number failing its check digit",
         "UPDATE Dolgozo_001 SET DG_TAJSZ = '123456789' WHERE DG_TORZSSZAM = '10000000014'", nullptr, nullptr,
         n.tetel, "Tétel: Pénztártag Pál, " + taj},
        {"a TAJ number of 0 typed", nullptr, "HF_TAJSZ", "0", n.tetel, "Tétel: Pénztártag Pál, " + taj},
        {"the employer's tax number typed with a wrong check digit", nullptr, "HF_MUNKADOSZ", "12345678213",
         n.tetel, "Tétel: Pénztártag Pál, A(z) \"Munk. adósz/adóazon\" " + adoszam},
        {"a private employer's tax identifier",
         "UPDATE Cegek SET CG_ADOSZAM = '8414090108' WHERE CG_KOD = '001'", nullptr, nullptr, n.tetel,
         "Tétel: Pénztártag Pál, A(z) \"Munk. adósz/adóazon\" mező: Hibás adóazonosító jel! Tíz számjegy, "
         "az első 8, az utolsó az ellenőrző szám."},
        {"the data provider's tax number",
         "UPDATE Cegek SET CG_ASZOLGADOSZ = '87654321243' WHERE CG_KOD = '001'", nullptr, nullptr, n.fej,
         "Fej, A(z) \"Bevallás telj. adósz.\" " + adoszam},
        {"a negative fee typed", nullptr, "HF_TAGDIJ", "-5", n.tetel,
         "Tétel: Pénztártag Pál, A(z) \"Tagdíj\" mező értéke negatív (-5); a fájlba csak nulla vagy annál "
         "nagyobb szám írható."},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.miert);
        // The masters as the fixture has them, then the case's change.
        db_->Exec("UPDATE Dolgozo_001 SET DG_TAJSZ = '100005187' WHERE DG_TORZSSZAM = '10000000014'");
        db_->Exec("UPDATE Cegek SET CG_ADOSZAM = '12345676213', CG_ASZOLGADOSZ = '87654323243' WHERE CG_KOD "
                  "= '001'");
        if (e.sql)
            db_->Exec(e.sql);
        ASSERT_TRUE(Gyujt(Feltetelek()));
        if (e.mezo) {
            haviForg_.First();
            haviForg_.Edit();
            haviForg_.FieldByName(e.mezo).SetAsString(e.ertek);
            haviForg_.Post();
        }
        EXPECT_FALSE(Iras());
        // (A figure the summary reads is refused before the set is begun: nothing follows the cause.)
        const std::string uzenet = dlg_->Messages().back();
        EXPECT_EQ(uzenet.substr(0, uzenet.find("\nAz összetartozó fájlok")),
                  "Hiba történt a(z) " + e.fajl + " fájl írása során...\n" + e.uzenet);
        EXPECT_EQ(Beolvas(n.tetel), tetel);
        EXPECT_EQ(Beolvas(n.fej), fej);
        EXPECT_EQ(Beolvas(n.kontrol), kontrol);
    }
}

// A foreign employer's postcode with letters goes into its field of ten, right-aligned as the
// digits of a postcode would be; the header is written.
TEST_F(MnypFajlokTest, AForeignPostcodeWithLettersIsWritten) {
    db_->Exec(
        "UPDATE Cegek SET CG_KULFMNEV = 'Parent Ltd.', CG_KULFMORSZAG = 'GB', CG_KULFMIRSZ = 'SW1A 1AA', "
        "CG_KULFMVAROS = 'London' WHERE CG_KOD = '001'");
    ASSERT_TRUE(Gyujt(Feltetelek()));
    EXPECT_EQ(FO("FO_KULFMUNKIRSZ"), "SW1A 1AA");
    ASSERT_TRUE(Iras());
    const std::string fej = Beolvas(Nevek().fej);
    ASSERT_EQ(fej.size(), 780u);
    EXPECT_EQ(fej.substr(685, 2), "GB");
    EXPECT_EQ(fej.substr(687, 10), "  SW1A 1AA");
    EXPECT_EQ(fej.substr(697, 6), "London");
}

// A member's items of the month add up alike in the fund's file, the contribution list and the fund
// return: in whole fillér, the sum rounded halves away from zero. Five supplements of 0.30 are 1.50,
// so 2 in all three; summed as binary fractions they come to 1.4999..., which one of them made 1.
TEST_F(MnypFajlokTest, TheFileTheListAndTheReturnSumTheItemsAlike) {
    const std::string szamfejt = minta::Tabla("Szamfejt");
    const std::string pal302 =
        " WHERE SF_DGTORZSSZAM = '" + std::string(minta::kPal) + "' AND SF_HONAP = 3 AND SF_JCKOD = '302'";
    struct Eset {
        std::vector<double> tetelek;
        int64_t forint;
    };
    const Eset esetek[] = {
        {{1234.5}, 1235},                     // half a forint
        {{0.3, 0.3, 0.3, 0.3, 0.3}, 2},       // 150 fillér
        {{0.7, 1.4, 1.4}, 4},                 // 350 fillér
        {{100.4, 100.4, 0.1, 0.1, 0.1}, 201}, // 20 110 fillér
        {{1000.25, -0.75}, 1000},             // 99 950 fillér, a correction
    };
    dataservices::MnypListaFeltetelek f;
    f.honapTol = f.honapIg = 3;
    f.datumTol = engine::Date::FromYmd(2015, 1, 1);
    f.datumIg = engine::Date::FromYmd(2015, 12, 31);
    f.munkahelyTol = f.kifhelyTol = f.dolgozoTol = "0";
    f.munkahelyIg = f.kifhelyIg = f.dolgozoIg = "99999999999";
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.forint);
        db_->Exec("DELETE FROM " + szamfejt + pal302);
        for (double t : e.tetelek)
            PalTetel(3, "302", t);
        db_->Exec("UPDATE " + szamfejt + " SET SF_JCTIPUS = (SELECT JC_TIPUS FROM " + minta::Tabla("Jogcim") +
                  " WHERE JC_KOD = '302')" + pal302);

        ASSERT_TRUE(Gyujt(Feltetelek()));
        EXPECT_EQ(HF("HF_MUNKVALLKIEG"), std::to_string(e.forint));
        ASSERT_TRUE(Iras());
        const std::string mezo = std::to_string(e.forint);
        EXPECT_EQ(Beolvas(Nevek().tetel).substr(97, 7), std::string(7 - mezo.size(), ' ') + mezo);

        auto tabla = dataservices::MnypListaTablaLetrehoz(*db_);
        ASSERT_TRUE(tabla);
        ASSERT_TRUE(dataservices::MnypListaFeltolt(*db_, "001", f, *tabla));
        engine::Table w(db_.get(), tabla->Nev());
        w.Open();
        ASSERT_EQ(w.RecordCount(), 1);
        EXPECT_EQ(w.FieldByName("DOLGOZOI").AsInteger(), e.forint);
        EXPECT_EQ(w.FieldByName("NORMAL").AsInteger(), 20000);
        EXPECT_EQ(w.FieldByName("OSSZESEN").AsInteger(), 20000 + e.forint);
        w.Close();

        const auto bevallas = dataservices::MnypBevallasGyujt(*db_, "001", 2015, 3, "0001", "0001");
        ASSERT_EQ(bevallas.size(), 1u);
        ASSERT_EQ(bevallas[0].tagok.size(), 1u);
        EXPECT_EQ(bevallas[0].tagok[0].osszegek.dolgKieg, e.forint);
    }
}

// A supplement whose items come to a negative sum (a correction larger than the month's items, here
// half a forint below zero, which rounds to -1) is refused saying that the sum is negative, naming
// the member and the field; nothing is written.
TEST_F(MnypFajlokTest, ANegativeSumIsRefusedAsNegative) {
    PalTetel(3, "302", -0.5);
    try {
        Gyujt(Feltetelek());
        FAIL() << "the sum was taken";
    } catch (const files::RekordHiba& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Tétel: Pénztártag Pál, Munkváll. kieg.: a tételek összege negatív "
                  "(-1\u00A0Ft); a pénztár fájljába csak nulla vagy annál nagyobb összeg írható.");
    }
    EXPECT_FALSE(std::filesystem::exists(Nevek().tetel));
}

// A member with neither a TAJ nor a passport number is named by the collection and by the write, and
// no file of the set is made; a passport number typed into the grid lets the set go out with it.
TEST_F(MnypFajlokTest, AMemberWithoutTajOrPassportNumberWritesNothing) {
    db_->Exec("UPDATE " + minta::Tabla("Dolgozo") +
                  " SET DG_TAJSZ = '', DG_UTLEVELSZ = NULL WHERE DG_TORZSSZAM = ?",
              {engine::Value(std::string(minta::kPal))});
    ASSERT_TRUE(Gyujt(Feltetelek()));
    ASSERT_EQ(ertesitesek_.size(), 1u);
    EXPECT_NE(ertesitesek_[0].find("Pénztártag Pál) nincs sem TAJ száma, sem útlevélszáma"),
              std::string::npos)
        << ertesitesek_[0];
    EXPECT_FALSE(Iras());
    EXPECT_EQ(
        dlg_->Messages().back(),
        "A pénztártag TAJ száma és útlevélszáma nem lehet egyszerre üres. Javítsa a \"Tajszám\" vagy az "
        "\"Útlevélszám\" mezőt ezeknél a tagoknál:\rPénztártag Pál\rA fájlok nem készültek el.");
    const auto n = Nevek();
    for (const std::string& f : {n.tetel, n.fej, n.kontrol})
        EXPECT_FALSE(std::filesystem::exists(f)) << f;
    haviForg_.First();
    haviForg_.Edit();
    haviForg_.FieldByName("HF_UTLEVELSZ").SetAsString("AB123456");
    haviForg_.Post();
    ASSERT_TRUE(Iras());
    EXPECT_NE(Beolvas(n.tetel).find("AB123456"), std::string::npos);
}

// The program's own write of the three files killed at every step (in a child process), into the
// default folders and into a folder the clerk chose in the window: the clean-up every run of it
// starts with, and the program's next start with no run in between, put the earlier set back, or,
// once the new one was marked done, finish it, so the three files read back are those of one run and
// no hidden file stays, wherever they were written.
TEST_F(MnypFajlokTest, AKillAtAnyStepOfTheWriteLeavesOneWholeSet) {
    // The year's data directory of the program, opened as a start opens it: the record of unfinished
    // writes is kept in its program's folder.
    std::filesystem::create_directories(dir_ / "2015");
    common::ProgramEvSajatMappaNyit((dir_ / "2015").string());
    const common::ScopeGuard elenged([] { common::ProgramEvSajatMappaNyit({}); });
    const std::string valasztott = (dir_ / "Dokumentumok" / "nyugdijpenztar").string() + "/";
    std::filesystem::create_directories(valasztott);
    const struct {
        std::string alap;
        bool inditas; // settled by the program's start (else by the next run's clean-up)
    } esetek[] = {{alap_, false}, {alap_, true}, {valasztott, true}};
    for (const auto& eset : esetek) {
        SCOPED_TRACE(eset.alap + (eset.inditas ? ", indítás" : ", következő írás"));
        alap_ = eset.alap;
        const auto n = Nevek();
        const auto harmas = [&] {
            return std::vector<std::string>{Beolvas(n.tetel), Beolvas(n.fej), Beolvas(n.kontrol)};
        };
        const auto rejtettek = [&] {
            std::vector<std::string> v;
            for (const std::string& k : {alap_, n.ceg})
                for (const auto& e : std::filesystem::directory_iterator(k))
                    if (e.path().filename().string().front() == '.')
                        v.push_back(e.path().string());
            return v;
        };
        const auto ujAdat = [&] {
            ASSERT_TRUE(Gyujt(Feltetelek()));
            haviForg_.First();
            haviForg_.Edit();
            haviForg_.FieldByName("HF_TAGDIJ").SetAsString("12345");
            haviForg_.Post();
        };
        // The earlier set; the new one over it and the steps of its write; the earlier set again.
        ASSERT_TRUE(Gyujt(Feltetelek()));
        ASSERT_TRUE(Iras());
        const auto regi = harmas();
        ujAdat();
        const std::vector<std::string> lepesek = testsupport::KeszletLepesei([&] { ASSERT_TRUE(Iras()); });
        const auto uj = harmas();
        ASSERT_TRUE(Gyujt(Feltetelek()));
        ASSERT_TRUE(Iras());
        ASSERT_NE(uj[0], regi[0]);
        ASSERT_NE(uj[1], regi[1]);
        const std::size_t kesz = testsupport::KeszLepes(lepesek);

        for (std::size_t k = 0; k < lepesek.size(); ++k) {
            SCOPED_TRACE(std::to_string(k) + ". " + lepesek[k]);
            ujAdat();
            ASSERT_TRUE(testsupport::OlesALepesnel(k, [&] { Iras(); }));
            if (eset.inditas) {
                files::AdatszolgKonyvtarakRendezese();
            } else {
                files::ElhagyottIdeiglenesekTorlese(n.ceg);
                files::ElhagyottIdeiglenesekTorlese(alap_);
            }
            EXPECT_EQ(harmas(), k >= kesz ? uj : regi);
            EXPECT_EQ(rejtettek(), std::vector<std::string>{});
            // The earlier set again for the next kill.
            ASSERT_TRUE(Gyujt(Feltetelek()));
            ASSERT_TRUE(Iras());
        }
    }
}
