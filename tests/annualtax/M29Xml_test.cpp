// The employer's assessment file over the sample company: kind "E" with four employees who have 0,
// 3, 4 and 6 dependants, kind "H3" with an employee of a one-word name, and a kind without any
// assessment, each compared byte for byte with the file kept in tests/annualtax/golden (checked by
// hand against the layout of the forms); then the rules one by one, and the files' well-formedness.
#include "../support/MintaCeg.h"

#include "annualtax/M29Xml.h"
#include "common/CodePage.h"
#include "common/Dialogs.h"
#include "data/DataModule1.h"

#include "common/Szoveg.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using namespace testsupport::minta;

std::string Beolvas(const std::string& fajl) {
    std::ifstream in(fajl, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Golden(const std::string& nev) {
    return Beolvas(std::string(PELONAR_ANNUALTAX_DIR) + "/golden/" + nev);
}

// The file's lines, without their CR LF.
std::vector<std::string> Sorok(const std::string& s) {
    std::vector<std::string> v;
    size_t p = 0;
    while (p < s.size()) {
        const size_t q = s.find("\r\n", p);
        v.push_back(s.substr(p, q - p));
        p = q == std::string::npos ? s.size() : q + 2;
    }
    return v;
}

// Whether the file holds the line (given as program text, compared in the file's code page).
bool Van(const std::string& s, const std::string& sor) {
    return s.find(common::Utf8ToCp1250(sor) + "\r\n") != std::string::npos;
}

class M29XmlTest : public testsupport::MintaCegAdatTest {
  protected:
    void SetUp() override {
        MintaCegAdatTest::SetUp();
        for (const char* t : {"Nyilat", "M29", "M292"}) {
            db_->CopyTable(t, std::string(t) + "_001");
            dm_->FindTable("Table" + std::string(t))->SetTableName(std::string(t) + "_001");
        }
        // Gábor: no dependants; a housing loan; a forced cell empty (17D), one 0 (24D), an unforced 0.
        Felvesz(kGabor, "8123456786", "E", 1,
                "1D = 3600000, 2B = 0, 24D = 0, 25C = 576000, 29C = 576000, 38C = 0");
        Nyilat(kGabor, "NY_S102 = '12345/2010', NY_S101 = 'OTP Bank', NY_S620 = 'N', NY_S103 = 'I'");
        // Nóra: three dependants, her own fund payment stored as 0 (which counts as given).
        Felvesz(kNora, "8222222228", "E", 2,
                "1D = 1800000, 17D = 288000, 69C = 10, 70C = 20, M29_HOZOTTJOV = 'I'");
        Nyilat(kNora, "NY_S138D = 0, NY_S656IRSZ = '6720', NY_S656VAROS = 'Szeged'");
        Eltartottak(kNora, 3);
        // Csilla: four, Ödön: six dependants.
        Felvesz(kCsilla, "8333333338", "E", 3, "1D = 1800000");
        Nyilat(kCsilla, "NY_S155HADOAZ = '8444444448', NY_S155HNEV = 'Családos Csaba'");
        Eltartottak(kCsilla, 4);
        Felvesz(kOdon, "8555555558", "E", 4, "1D = 1500000");
        Nyilat(kOdon, "NY_S148 = 12000, NY_S149NEV = 'Pénztár', NY_S656IRSZ = '1011'");
        Eltartottak(kOdon, 6);
        // A correction of kind H3 for Réka, whose register name is one word.
        db_->Exec("UPDATE Dolgozo_001 SET DG_NEV = 'Réka', DG_TITULUS = 'dr.' WHERE DG_TORZSSZAM = ?",
                  {engine::Value(kReka)});
        Felvesz(kReka, "8666666668", "H3", 1, "1D = 720000");
        Nyilat(kReka, "");
        // An assessment whose employee has no declaration row makes no form.
        Felvesz(kBenedek, "8777777778", "E", 5, "1D = 1650000");
        db_->Exec("UPDATE Cegek SET CG_TEL = '06 (62) 123-456', CG_JOGELADOSZ = NULL WHERE CG_KOD = '001'");
    }
    void Felvesz(const std::string& t, const std::string& adoaz, const std::string& jelleg, int sorszam,
                 const std::string& cellak) {
        db_->Exec(
            "INSERT INTO M29_001 (M29_DGADOAZ, M29_JELLEG, M29_DGTORZSSZAM, M29_SORSZAM) VALUES (?, ?, ?, ?)",
            {engine::Value(adoaz), engine::Value(jelleg), engine::Value(t), engine::Value(sorszam)});
        db_->Exec("UPDATE Dolgozo_001 SET DG_ADOAZ = ? WHERE DG_TORZSSZAM = ?",
                  {engine::Value(adoaz), engine::Value(t)});
        std::string set;
        std::stringstream ss(cellak);
        std::string resz;
        while (std::getline(ss, resz, ',')) {
            resz = common::Trim(resz);
            set += (set.empty() ? "" : ", ") + (resz.rfind("M29_", 0) == 0 ? resz : "M29_S" + resz);
        }
        db_->Exec("UPDATE M29_001 SET " + set + " WHERE M29_DGADOAZ = ? AND M29_JELLEG = ?",
                  {engine::Value(adoaz), engine::Value(jelleg)});
    }
    void Nyilat(const std::string& t, const std::string& mezok) {
        db_->Exec("INSERT INTO Nyilat_001 (NY_DGTORZSSZAM, NY_DGNEV) VALUES (?, 'x')", {engine::Value(t)});
        if (!mezok.empty())
            db_->Exec("UPDATE Nyilat_001 SET " + mezok + " WHERE NY_DGTORZSSZAM = ?", {engine::Value(t)});
    }
    // n dependants, entered in the order of their names' numbers (which is not the tax ids' order).
    void Eltartottak(const std::string& t, int n) {
        for (int i = 1; i <= n; ++i)
            db_->Exec(
                "INSERT INTO M292_001 (M292_DGTORZSSZAM, M292_VEZETEK, M292_KERESZT, M292_SZULDAT, "
                "M292_ELTARTOTT, M292_ADOAZON, M292_ANYJA_VEZNEV, M292_ANYJA_KERNEV, M292_IRSZ, M292_VAROS) "
                "VALUES (?, 'Gyerek', ?, ?, '1', ?, 'Kiss', 'Mária', '6720', 'Szeged')",
                {engine::Value(t), engine::Value("Nr" + std::to_string(i)),
                 engine::Value(engine::Date::FromYmd(2010, 1, i)),
                 engine::Value(Adoazonosito("84" + std::to_string(9000000 - i * 111)))});
    }
    // The tax identification number of nine digits and its check digit (the remainder of the digits
    // weighted by their places, divided by 11); the next smaller nine digits where there is none.
    static std::string Adoazonosito(std::string kilenc) {
        for (;;) {
            int osszeg = 0;
            for (int i = 0; i < 9; ++i)
                osszeg += (kilenc[static_cast<size_t>(i)] - '0') * (i + 1);
            if (osszeg % 11 != 10)
                return kilenc + std::to_string(osszeg % 11);
            kilenc = std::to_string(std::stoll(kilenc) - 1);
        }
    }
    std::optional<int> Ir(const std::string& jelleg) {
        fajl_ = (dir_ / ("13M29_001_" + jelleg + ".xml")).string();
        return annualtax::M29XmlIras(*dm_, kCeg, fajl_, jelleg);
    }
    std::string fajl_;
};

TEST_F(M29XmlTest, TheFilesOfThreeKindsByteForByte) {
    for (const auto& [jelleg, db] : std::vector<std::pair<std::string, int>>{{"E", 4}, {"H3", 1}, {"P", 0}}) {
        ASSERT_EQ(Ir(jelleg), db) << jelleg;
        const std::string gold = Golden("13M29_001_" + jelleg + ".xml");
        if (std::getenv("PELONAR_GOLDEN_WRITE"))
            std::ofstream(std::string(PELONAR_ANNUALTAX_DIR) + "/golden/13M29_001_" + jelleg + ".xml",
                          std::ios::binary)
                << Beolvas(fajl_);
        EXPECT_EQ(Beolvas(fajl_), gold) << jelleg;
        // Well-formed, and Windows-1250 that reads back.
        EXPECT_EQ(std::system(("xmllint --noout '" + fajl_ + "'").c_str()), 0) << jelleg;
        EXPECT_EQ(std::system(("iconv -f WINDOWS-1250 -t UTF-8 '" + fajl_ + "' > /dev/null").c_str()), 0);
    }
}

TEST_F(M29XmlTest, TheEmployerForm) {
    ASSERT_EQ(Ir("E"), 4);
    const std::string s = Beolvas(fajl_);
    const auto v = Sorok(s);
    ASSERT_GE(v.size(), 12u);
    EXPECT_EQ(v[0], "<?xml version=\"1.0\" encoding=\"windows-1250\"?>");
    EXPECT_EQ(v[1], "<nyomtatvanyok xmlns=\"http://www.apeh.hu/abev/nyomtatvanyok/2005/01\">");
    EXPECT_EQ(v[4], "<nyomtatvanyazonosito>13M29A</nyomtatvanyazonosito>");
    EXPECT_EQ(v.back(), "</nyomtatvanyok>");
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0A0001C024A\">0662123456</mezo>")) << "the telephone's digits only";
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0A0001C026A\">4</mezo>"));
    EXPECT_EQ(s.find("0A0001C002A"), s.find("0A0001C002A\">Minta")) << "the employer form has no C002";
    EXPECT_EQ(s.find("eazon=\"0A0001C003A\">"), s.find("eazon=\"0A0001C003A\">8123456786"))
        << "an empty legal successor's tax number gives no line; the employee forms' C003 is the tax id";
    EXPECT_EQ(s.find("0A0001C025A"), std::string::npos) << "kind E";
    ASSERT_EQ(Ir("H3"), 1);
    EXPECT_TRUE(Van(Beolvas(fajl_), "<mezo eazon=\"0A0001C025A\">H</mezo>"));
    ASSERT_EQ(Ir("P"), 0);
    EXPECT_EQ(Beolvas(fajl_).find("0A0001C026A"), std::string::npos);
}

TEST_F(M29XmlTest, TheEmployeeFormsCellsAndMarks) {
    ASSERT_EQ(Ir("E"), 4);
    const std::string s = Beolvas(fajl_);
    // Forced cells: empty and 0 written; unforced 0 left out.
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0B0001C0017DA\"></mezo>"));
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0B0001D0024DA\">0</mezo>"));
    EXPECT_FALSE(Van(s, "<mezo eazon=\"0B0001C0002BA\">0</mezo>"));
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0B0001C0001DA\">3600000</mezo>"));
    // The brought-forward mark is always there: "0" for Gábor, "1" for Nóra.
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0A0001D001A\">0</mezo>"));
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0A0001D001A\">1</mezo>"));
    // The housing loan: the flag "0" since S620 is "N", and the annex count.
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0E0001C0620AA\">0</mezo>"));
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0E0001C0103AA\">X</mezo>"));
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0A0001E004A\">1</mezo>"));
    // Dependants' pages: 3 -> 1, 4 -> 2, 6 -> 2; a co-claimant alone would make 1.
    const std::vector<std::string> v = Sorok(s);
    std::vector<std::string> lapok;
    for (const std::string& l : v)
        if (l.find("0A0001E003A") != std::string::npos)
            lapok.push_back(l);
    EXPECT_EQ(lapok, (std::vector<std::string>{"<mezo eazon=\"0A0001E003A\">1</mezo>",
                                               "<mezo eazon=\"0A0001E003A\">2</mezo>",
                                               "<mezo eazon=\"0A0001E003A\">2</mezo>"}))
        << "Gábor has none and no line; Nóra 1, Csilla 2, Ödön 2";
    // The second page's identity block comes after the third dependant and before the fourth.
    const size_t harmadik = s.find("0D0001C0153HA"), blokk = s.find("0D0002B001A"),
                 negyedik = s.find("0D0002C0151AA");
    EXPECT_LT(harmadik, blokk);
    EXPECT_LT(blokk, negyedik);
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0D0002B001A\">1</mezo>"));
    EXPECT_EQ(s.find("0D0003"), std::string::npos) << "no third page after the sixth dependant";
    // Dependants in the order entered, names and dates as the form wants them.
    EXPECT_LT(s.find(">Gyerek Nr1<"), s.find(">Gyerek Nr2<"));
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0D0001C0151DA\">20100101</mezo>"));
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0D0001C0151FA\">Kiss Mária</mezo>"));
    // Nóra's fund sheet: a stored 0 counts as given, so the address of row 656 is written.
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0F0001F0656BA\">Szeged</mezo>"));
}

TEST_F(M29XmlTest, NamesSplitIntoFamilyAndGivenNames) {
    ASSERT_EQ(Ir("H3"), 1);
    const std::string s = Beolvas(fajl_);
    EXPECT_TRUE(Van(s, "<nev>dr.  Réka</nev>")) << "title, empty family name and the given name";
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0A0001C007A\"></mezo>")) << "the forced family name, empty";
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0A0001C008A\">Réka</mezo>"));
    EXPECT_TRUE(Van(s, "<mezo eazon=\"0A0001D002A\">H</mezo>"));
    EXPECT_TRUE(Van(s, "<mezo eazon=\"010001B005A\"></mezo>"));
    EXPECT_FALSE(Van(s, "<mezo eazon=\"0E0001C0620AA\">0</mezo>")) << "no loan: no flag";
}

TEST_F(M29XmlTest, AnAmpersandInTheCompanysNameKeepsTheFileWellFormed) {
    db_->Exec("UPDATE Cegek SET CG_NEV = 'Kovács & Társa <Kft>' WHERE CG_KOD = '001'");
    ASSERT_EQ(Ir("E"), 4);
    const std::string s = Beolvas(fajl_);
    EXPECT_TRUE(Van(s, "<nev>Kovács &amp; Társa &lt;Kft&gt;</nev>"));
    EXPECT_EQ(std::system(("xmllint --noout '" + fajl_ + "'").c_str()), 0);
}

// The accounts of rows 139 and 149 go to the authority only when they can exist: a right one is
// written as the declaration holds it; one that fails its check stops the file naming the employee,
// the row and the account, and the file written before stays.
TEST_F(M29XmlTest, AFundAccountThatFailsItsCheckStopsTheFile) {
    db_->Exec("UPDATE Nyilat_001 SET NY_S149BANK = '102009712150824200000000' WHERE NY_DGTORZSSZAM = ?",
              {engine::Value(kOdon)});
    ASSERT_EQ(Ir("E"), 4);
    const std::string regi = Beolvas(fajl_);
    EXPECT_TRUE(Van(regi, "<mezo eazon=\"0F0001E0149CA\">102009712150824200000000</mezo>"));

    const struct {
        const char* torzsszam;
        const char* mezo;
        const char* szamla;
        std::string uzenet;
    } esetek[] = {
        {kNora, "NY_S139BANK", "1177301601234567",
         std::string(kNora) +
             " Nagycsaládos Nóra nyilatkozata, 139. sor, Bankszla: a(z) \"1177301601234567\" "
             "bankszámlaszám nem létezik. A bankszámlaszám ellenőrző számjegye hibás."},
        {kOdon, "NY_S149BANK", "10200971215082",
         std::string(kOdon) + " Órabéres Ödön nyilatkozata, 149. sor, Bankszla: a(z) \"10200971215082\" "
                              "bankszámlaszám nem létezik. A bankszámlaszám 14 számjegyű; 16 vagy 24 "
                              "számjegy kell."},
    };
    for (const auto& e : esetek) {
        db_->Exec(std::string("UPDATE Nyilat_001 SET ") + e.mezo + " = ? WHERE NY_DGTORZSSZAM = ?",
                  {engine::Value(e.szamla), engine::Value(e.torzsszam)});
        EXPECT_EQ(Ir("E"), std::nullopt) << e.mezo;
        EXPECT_EQ(Beolvas(fajl_), regi) << e.mezo;
        ASSERT_FALSE(dialogs_->shown.empty());
        EXPECT_EQ(dialogs_->shown.back().request.text,
                  "Hiba történt a(z) " + fajl_ + " fájl írása során...\n" + e.uzenet);
        db_->Exec(std::string("UPDATE Nyilat_001 SET ") + e.mezo + " = NULL WHERE NY_DGTORZSSZAM = ?",
                  {engine::Value(e.torzsszam)});
    }
}

// Every tax identifier the forms carry is read by its check (ten digits, the first 8, the last the
// check digit) and the employer's tax number by its own: one that fails stops the file, naming the
// employee and the field, and the file written before stays. Set as the masters and the
// declarations hold them: the employee's, a dependant's, the spouse's, a co-debtor's, the company's.
TEST_F(M29XmlTest, AnIdentifierThatFailsItsCheckStopsTheFile) {
    ASSERT_EQ(Ir("E"), 4);
    const std::string regi = Beolvas(fajl_);
    const std::string jel =
        "mező: Hibás adóazonosító jel! Tíz számjegy, az első 8, az utolsó az ellenőrző szám.";
    const struct {
        std::string sql;
        std::string vissza;
        std::string uzenet;
    } esetek[] = {
        {"UPDATE Dolgozo_001 SET DG_ADOAZ = '8123456789' WHERE DG_TORZSSZAM = '10000000001'",
         "UPDATE Dolgozo_001 SET DG_ADOAZ = '8123456786' WHERE DG_TORZSSZAM = '10000000001'",
         std::string(kGabor) + " Gyermekes Gábor: A(z) \"Adóazonosító jel\" " + jel},
        {"UPDATE M292_001 SET M292_ADOAZON = '0' WHERE M292_KERESZT = 'Nr2' AND M292_DGTORZSSZAM = "
         "'10000000002'",
         "UPDATE M292_001 SET M292_ADOAZON = '8489997780' WHERE M292_KERESZT = 'Nr2' AND "
         "M292_DGTORZSSZAM = '10000000002'",
         std::string(kNora) + " Nagycsaládos Nóra: A(z) \"Adóazon.\" " + jel},
        {"UPDATE Nyilat_001 SET NY_S155HADOAZ = '8444444444' WHERE NY_DGTORZSSZAM = '" +
             std::string(kCsilla) + "'",
         "UPDATE Nyilat_001 SET NY_S155HADOAZ = '8444444448' WHERE NY_DGTORZSSZAM = '" +
             std::string(kCsilla) + "'",
         std::string(kCsilla) + " Családos Csilla: A(z) \"155. Házastárs adóaz.\" " + jel},
        {"UPDATE Nyilat_001 SET NY_S104ADOAZ = '123' WHERE NY_DGTORZSSZAM = '10000000001'",
         "UPDATE Nyilat_001 SET NY_S104ADOAZ = NULL WHERE NY_DGTORZSSZAM = '10000000001'",
         std::string(kGabor) + " Gyermekes Gábor: A(z) \"104. Adóstárs adóaz.\" " + jel},
        {"UPDATE Cegek SET CG_ADOSZAM = '12345678213' WHERE CG_KOD = '001'",
         "UPDATE Cegek SET CG_ADOSZAM = '12345676213' WHERE CG_KOD = '001'",
         "Cég: A(z) \"Adószám\" mező: Hibás adószám! Formája 12345678-1-12, a nyolcadik számjegy az "
         "ellenőrző szám. Javítsa a cég adatai között!"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.sql);
        db_->Exec(e.sql);
        EXPECT_EQ(Ir("E"), std::nullopt);
        EXPECT_EQ(Beolvas(fajl_), regi);
        ASSERT_FALSE(dialogs_->shown.empty());
        EXPECT_EQ(dialogs_->shown.back().request.text,
                  "Hiba történt a(z) " + fajl_ + " fájl írása során...\n" + e.uzenet);
        db_->Exec(e.vissza);
    }
    ASSERT_EQ(Ir("E"), 4);
    EXPECT_EQ(Beolvas(fajl_), regi);
}

TEST_F(M29XmlTest, AFailedWriteLeavesTheOldFileAndSaysWhy) {
    ASSERT_EQ(Ir("E"), 4);
    const std::string regi = Beolvas(fajl_);
    db_->Exec("DROP TABLE M292_001");
    EXPECT_EQ(Ir("E"), std::nullopt);
    EXPECT_EQ(Beolvas(fajl_), regi);
    ASSERT_FALSE(dialogs_->shown.empty());
    EXPECT_EQ(
        dialogs_->shown.back().request.text.rfind("Hiba történt a(z) " + fajl_ + " fájl írása során...", 0),
        0u);
}

} // namespace
