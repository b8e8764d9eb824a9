// The monthly return's declaration file: the employer form 1508A and one 1508M per employee header,
// from rows laid down by hand in the sample company's return tables.
#include "BevallasFajlFixture.h"

#include "monthlydecl/MabXml.h"

#include <algorithm>
#include <filesystem>

using namespace monthlydecltest;
namespace minta = testsupport::minta;

namespace {

class MabXmlTest : public BevallasFajlTest {
  protected:
    // The employer header of a month and kind, the company's data as the totalling stores them.
    void Munkaltato(const std::string& honap, const std::string& jelleg, const Sor& tovabbi = {}) {
        Sor s = {{"HONAP", honap},
                 {"JELLEG", jelleg},
                 {"TOL", "2015.0" + honap + ".01"},
                 {"IG", "2015.0" + honap + ".28"},
                 {"TIPUS", "1"},
                 {"FAJTA", "N"},
                 {"CEGADOSZAM", "12345676213"},
                 {"CEGIRSZ", "6720"},
                 {"CEGVAROS", "Szeged"},
                 {"CEGKOZTER", "Fő"},
                 {"CEGKOZTERJEL", "utca"},
                 {"CEGHAZSZ", "1"},
                 {"CEGUGYINT", "Bérszámfejtő Berta"},
                 {"CEGUGYINTTEL", "(62) 123-456"},
                 {"BEVSZAM", "0"},
                 {"NYUGBEVSZAM", "0"}};
        bool van = false;
        for (const auto& [m, e] : tovabbi) {
            for (auto& [m0, e0] : s)
                if (m0 == m) {
                    e0 = e;
                    van = true;
                }
            if (!van)
                s.emplace_back(m, e);
            van = false;
        }
        if (std::none_of(tovabbi.begin(), tovabbi.end(), [](const auto& p) { return p.first == "CEGNEV"; }))
            s.emplace_back("CEGNEV", "Minta Kft.");
        Sorba("MABOSZ", s);
    }

    // An employee header of month 3, kind "E", and its key for the pages.
    Sor Fej(const std::string& torzsszam, const std::string& tol = "2015.03.01",
            const std::string& ig = "2015.03.31") {
        return {{"TORZSSZAM", torzsszam}, {"HONAP", "3"}, {"JELLEG", "E"}, {"TOL", tol}, {"IG", ig}};
    }
    static Sor Plusz(Sor a, const Sor& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    // March of three people: Gábor on the tax and the social contribution sheets, Nóra on two
    // insured-period pages and the contribution sheet, Klára on the last block and the allowance sheet.
    void Marcius() {
        Munkaltato("3", "E", {{"IG", "2015.03.31"}, {"BEVSZAM", "2"}, {"NYUGBEVSZAM", "0"}});
        Sorba("MABOSZ01", {{"HONAP", "3"}, {"JELLEG", "E"}, {"S1C", "1000"}, {"S21B", "0"}});
        Sorba("MABOSZ02", {{"HONAP", "3"}, {"JELLEG", "E"}, {"S70C", "5000"}, {"S76D", "0"}, {"S76E", "1"}});
        const Sor ceg = {{"CEGADOSZAM", "12345676213"}, {"CEGNEV", "Minta Kft."}};
        Sorba("MAB00", Plusz(Plusz(Fej(minta::kGabor), ceg), {{"DOLGADOAZ", "8123456786"},
                                                              {"DOLGTBAZON", "123456788"},
                                                              {"DOLGNEM", "1"},
                                                              {"DOLGALLAMP", "HUN"},
                                                              {"DOLGTITULUS", "Dr."},
                                                              {"DOLGNEV", "Gyermekes"},
                                                              {"DOLGUTONEV", "Gábor"},
                                                              {"DOLGSZULHELY", "Szeged"},
                                                              {"DOLGSZULDAT", "1980.05.17"},
                                                              {"BEVKOT", "1"}}));
        Sorba(
            "MAB04",
            Plusz(Fej(minta::kGabor),
                  {{"LAPSORSZ", "1"}, {"S360D", "300000"}, {"S361C", "0"}, {"S400B", "0"}, {"S402B", "0"}}));
        Sorba("MAB06",
              Plusz(Fej(minta::kGabor),
                    {{"LAPSORSZ", "1"}, {"S450A", "2015.03.01"}, {"S451A", "45000"}, {"S461B", "3"}}));
        Sorba("MAB00", Plusz(Plusz(Fej(minta::kNora), ceg), {{"DOLGADOAZ", "8123456794"},
                                                             {"DOLGNEM", "2"},
                                                             {"DOLGNEV", "Nagycsaládos"},
                                                             {"DOLGUTONEV", "Nóra"},
                                                             {"DOLGSZULNEV", "Szép"},
                                                             {"DOLGSZULUTONEV", "Nóra"}}));
        const Sor bizt = {{"ALKMIN1", "20"}, {"ALKMIN2", "11"}, {"ALKMIN3", "4112"}, {"ALKMIN4", "40"}};
        Sorba("MAB08", Plusz(Plusz(Fej(minta::kNora), bizt), {{"LAPSORSZ", "1"},
                                                              {"BIZTOL", "2015.03.01"},
                                                              {"BIZIG", "2015.03.01"},
                                                              {"S520A", "1234"},
                                                              {"S520B", "2015.03.01"}}));
        Sorba("MAB08", Plusz(Plusz(Fej(minta::kNora), bizt), {{"LAPSORSZ", "2"},
                                                              {"BIZTOL", "2015.03.04"},
                                                              {"BIZIG", "2015.03.31"},
                                                              {"S523A", "17"},
                                                              {"S523B", "2015.03.02"},
                                                              {"S523C", "2015.03.03"}}));
        Sorba("MAB09", Plusz(Plusz(Fej(minta::kNora), bizt), {{"LAPSORSZ", "1"},
                                                              {"BIZTOL", "2015.03.01"},
                                                              {"BIZIG", "2015.03.31"},
                                                              {"CSALJARKEDV", "I"},
                                                              {"S556C", "150000"},
                                                              {"S562C", "0"},
                                                              {"S563C", "0"}}));
        Sorba("MAB00", Plusz(Plusz(Fej(minta::kKlara), ceg),
                             {{"DOLGADOAZ", "8123456700"}, {"DOLGNEV", "Kilépő"}, {"DOLGUTONEV", "Klára"}}));
        // The allowance sheet's page whose end of insurance the clerk emptied: no BIZIG cell.
        Sorba("MAB09a",
              Plusz(Plusz(Fej(minta::kKlara), bizt),
                    {{"LAPSORSZ", "1"}, {"BIZTOL", "2015.03.01"}, {"S598C", "160000"}, {"S605C", "0"}}));
        Sorba("MAB13", Plusz(Fej(minta::kKlara), {{"LAPSORSZ", "1"},
                                                  {"ALKMIN1", "20"},
                                                  {"MASHOLBIZT", "N"},
                                                  {"S700A", "01"},
                                                  {"S700B", "2015.03.17"},
                                                  {"S700C", "2015.03.31"},
                                                  {"S700E", "5"}}));
    }

    bool Iras(int honap, const std::string& jelleg) {
        fajl_ = Ut(monthlydecl::MABXmlFajlnev("001", honap, jelleg));
        return monthlydecl::MABXmlIras(*dm_, honap, jelleg, fajl_);
    }
    std::string fajl_;
};

} // namespace

TEST_F(MabXmlTest, TheFileNameIsCompanyMonthAndKind) {
    EXPECT_EQ(monthlydecl::MABXmlFajlnev("001", 3, "E"), "001_03_E.xml");
    EXPECT_EQ(monthlydecl::MABXmlFajlnev("001", 12, "H2"), "001_12_H2.xml");
    EXPECT_EQ(monthlydecl::MABXmlFajlnev("001", 0, "E"), "001_00_E.xml");
}

// March of three people: 1508A, then Gábor, Nóra and Klára in the order of their register numbers.
TEST_F(MabXmlTest, AMonthOfThreePeopleGivesTheEmployerFormAndThreeEmployeeForms) {
    Marcius();
    std::vector<int> lepesek;
    fajl_ = Ut("001_03_E.xml");
    ASSERT_TRUE(monthlydecl::MABXmlIras(*dm_, 3, "E", fajl_, [&](int kesz, int osszes) {
        EXPECT_EQ(osszes, 3);
        lepesek.push_back(kesz);
    }));
    EXPECT_EQ(lepesek, (std::vector<int>{1, 2, 3}));
    Arany(fajl_, "001_03_E.xml");
    const std::string x = Utf8(fajl_);
    const auto hol = [&](const std::string& s) {
        const auto p = x.find(s);
        EXPECT_NE(p, std::string::npos) << s;
        return p;
    };
    // The employer form first, then the employees in register-number order.
    EXPECT_LT(hol("<nyomtatvanyazonosito>1508A<"), hol("<adoazonosito>8123456786<"));
    EXPECT_LT(hol("<adoazonosito>8123456786<"), hol("<adoazonosito>8123456794<"));
    EXPECT_LT(hol("<adoazonosito>8123456794<"), hol("<adoazonosito>8123456700<"));
    // Nóra's two insured-period pages: the page numbers, then each identity cell over both pages,
    // then the page cells page by page, then the sheet's cells.
    EXPECT_LT(hol("<mezo eazon=\"0F0001B001A\">1<"), hol("<mezo eazon=\"0F0002B001A\">2<"));
    EXPECT_LT(hol("<mezo eazon=\"0F0002B001A\">2<"), hol("<mezo eazon=\"0F0001B002A\">12345676213<"));
    EXPECT_LT(hol("<mezo eazon=\"0F0002B008A\">Nóra<"), hol("<mezo eazon=\"0F0001C001A\">20150301<"));
    EXPECT_LT(hol("<mezo eazon=\"0F0001C006A\">40<"), hol("<mezo eazon=\"0F0002C001A\">20150304<"));
    EXPECT_LT(hol("<mezo eazon=\"0F0002C006A\">40<"), hol("<mezo eazon=\"0F0001D0520AA\">1234<"));
    // Klára's last block (MAB13) before her allowance sheet (MAB09a); its date as MMDD.
    EXPECT_LT(hol("<mezo eazon=\"0L0001D0700BA\">0317<"), hol("<mezo eazon=\"0H0001B001A\">1<"));
    // The emptied end of insurance is left out, not written as a day of 1899.
    EXPECT_EQ(x.find("0H0001C002A"), std::string::npos);
    EXPECT_EQ(x.find("1899"), std::string::npos);
    // Zero written only where the form wants it; an empty employer sheet has no identity cells.
    EXPECT_NE(x.find("<mezo eazon=\"0B0001C0361CA\">0<"), std::string::npos);
    EXPECT_NE(x.find("<mezo eazon=\"0G0001D0562CA\">0<"), std::string::npos);
    EXPECT_EQ(x.find("0G0001D0563CA"), std::string::npos);
    EXPECT_EQ(x.find("0C0001B001A"), std::string::npos);
    EXPECT_NE(x.find("<mezo eazon=\"0D0001C50000A\">3<"), std::string::npos);
    // The title joins the employee's name.
    EXPECT_NE(x.find("<nev>Dr. Gyermekes Gábor</nev>"), std::string::npos);
}

// An employer part without employee headers: 1508A alone. BEVSZAM 0 is written, NYUGBEVSZAM 0 not;
// kind "E" writes no kind letter.
TEST_F(MabXmlTest, AnEmployerPartWithoutEmployeeHeadersGivesTheEmployerFormOnly) {
    Munkaltato("1", "E", {{"IG", "2015.01.31"}});
    ASSERT_TRUE(Iras(1, "E"));
    Arany(fajl_, "001_01_E.xml");
    const std::string x = Utf8(fajl_);
    EXPECT_EQ(x.find("1508M"), std::string::npos);
    EXPECT_NE(x.find("<mezo eazon=\"0A0001C044A\">0</mezo>"), std::string::npos);
    EXPECT_EQ(x.find("0A0001C045A"), std::string::npos);
    EXPECT_EQ(x.find("0A0001C041A"), std::string::npos);
    EXPECT_EQ(x.substr(x.size() - 44), "</mezok>\r\n</nyomtatvany>\r\n</nyomtatvanyok>\r\n");
}

// A correcting return "H2" of a self-employed employer: the kind's letter "H", the pension return
// number when above 0, and the name from the employee headers when the employer header has none.
TEST_F(MabXmlTest, ACorrectingReturnWritesItsKindLetterAndTheOwnersName) {
    Munkaltato("2", "H2", {{"CEGNEV", "  "}, {"NYUGBEVSZAM", "7"}, {"BEVSZAM", "3"}});
    Sorba("MAB00", {{"TORZSSZAM", minta::kGabor},
                    {"HONAP", "2"},
                    {"JELLEG", "H2"},
                    {"TOL", "2015.02.01"},
                    {"IG", "2015.02.28"},
                    {"CEGADOSZAM", "12345676213"},
                    {"CEGCSALADINEV", " Minta "},
                    {"CEGUTONEV", "Mária Anna "},
                    {"DOLGADOAZ", "8123456786"},
                    {"DOLGNEV", "Gyermekes"},
                    {"DOLGUTONEV", "Gábor"},
                    {"HELYESBITES", "H"}});
    ASSERT_TRUE(Iras(2, "H2"));
    Arany(fajl_, "001_02_H2.xml");
    const std::string x = Utf8(fajl_);
    EXPECT_NE(x.find("<mezo eazon=\"0A0001C041A\">H</mezo>"), std::string::npos);
    EXPECT_NE(x.find("<mezo eazon=\"0A0001C045A\">7</mezo>"), std::string::npos);
    EXPECT_NE(x.find("<nev>Minta Mária Anna</nev>"), std::string::npos);
    // The month of another kind is not this one.
    EXPECT_FALSE(monthlydecl::MABXmlIras(*dm_, 2, "H", Ut("001_02_H.xml")));
}

TEST_F(MabXmlTest, NoEmployerPartForTheMonthAndKindWritesNothing) {
    Munkaltato("3", "E");
    EXPECT_FALSE(Iras(2, "E"));
    EXPECT_EQ(LastMessage(), "Nem létezik ilyen összesítés!");
    EXPECT_FALSE(std::filesystem::exists(fajl_));
    EXPECT_FALSE(Iras(3, "O"));
    EXPECT_FALSE(std::filesystem::exists(fajl_));
}

// Markup characters in a name reach the file escaped, and read back unchanged.
TEST_F(MabXmlTest, ACompanyNamedWithAnAmpersandGivesAWellFormedFile) {
    Munkaltato("3", "E", {{"CEGNEV", "Kovács & Társa <Bt.>"}});
    Sorba("MAB00", {{"TORZSSZAM", minta::kGabor},
                    {"HONAP", "3"},
                    {"JELLEG", "E"},
                    {"TOL", "2015.03.01"},
                    {"IG", "2015.03.31"},
                    {"CEGNEV", "Kovács & Társa <Bt.>"},
                    {"DOLGNEV", "Gyermekes"},
                    {"DOLGUTONEV", "Gábor"}});
    ASSERT_TRUE(Iras(3, "E"));
    const std::string x = Utf8(fajl_);
    EXPECT_NE(x.find("<nev>Kovács &amp; Társa &lt;Bt.&gt;</nev>"), std::string::npos);
    EXPECT_NE(x.find("<mezo eazon=\"0A0001C003A\">Kovács &amp; Társa &lt;Bt.&gt;</mezo>"), std::string::npos);
    // The XML reader gives the name back as it was (xmllint prints it in UTF-8).
    EXPECT_EQ(
        Futtat("xmllint --xpath \"string(//*[local-name()='adozo']/*[local-name()='nev'])\" '" + fajl_ + "'"),
        "Kovács & Társa <Bt.>\n");
}

// A return that would carry an identifier failing its check is not written: the authority would file
// it under no one, or under someone else. Each wrong value is named with the employee (or the
// employer) and the field's caption; a file of the same name made before stays as it was.
TEST_F(MabXmlTest, AnIdentifierThatFailsItsCheckWritesNothingAndNamesIt) {
    Marcius();
    ASSERT_TRUE(Iras(3, "E"));
    const std::string elotte = Utf8(fajl_);
    struct Eset {
        const char* tabla;
        const char* mezo;
        const char* ertek;
        std::string sor;
    };
    const std::string gabor = "Gyermekes Gábor (" + std::string(minta::kGabor) + "): ";
    const Eset esetek[] = {
        {"MAB00", "DOLGTBAZON", "123456789",
         gabor +
             "A(z) \"A magánszemély társadalombiztosítási jele\" mező: Hibás TAJ szám! Kilenc számjegy, az "
             "utolsó az ellenőrző szám. (\"123456789\")"},
        {"MAB00", "DOLGADOAZ", "8123456789",
         gabor + "A(z) \"A magánszemély adóazonosító jele\" mező: Hibás adóazonosító jel! Tíz számjegy, az "
                 "első 8, az utolsó az ellenőrző szám. (\"8123456789\")"},
        {"MABOSZ", "CEGADOSZAM", "12345678213",
         "A foglalkoztató: A(z) \"Az adózó adószáma\" mező: Hibás adószám! Formája 12345678-1-12, a "
         "nyolcadik "
         "számjegy az ellenőrző szám. (\"12345678213\")"},
        // Right check digits, but a VAT code or an office code that no tax number is given with.
        {"MABOSZ", "CEGADOSZAM", "42767536013",
         "A foglalkoztató: A(z) \"Az adózó adószáma\" mező: Hibás adószám! A kilencedik számjegy (az áfakód) "
         "1, 2, 3, 4 vagy 5 lehet. (\"42767536013\")"},
        {"MABOSZ", "CEGADOSZAM", "56532313299",
         "A foglalkoztató: A(z) \"Az adózó adószáma\" mező: Hibás adószám! Az utolsó két számjegy (a "
         "területi "
         "kód) 02-20, 22-44 vagy 51 lehet. (\"56532313299\")"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mezo);
        const std::string hol = std::string(e.tabla) == "MAB00"
                                    ? " WHERE TORZSSZAM = '" + std::string(minta::kGabor) + "'"
                                    : std::string();
        const std::string regi = std::string(e.tabla) == "MAB00"
                                     ? (std::string(e.mezo) == "DOLGTBAZON" ? "123456788" : "8123456786")
                                     : "12345676213";
        db_->Exec("UPDATE " + std::string(e.tabla) + "_001 SET " + e.mezo + " = '" + e.ertek + "'" + hol);
        EXPECT_FALSE(Iras(3, "E"));
        EXPECT_EQ(LastMessage().rfind("A bevallás fájlja nem készült el: hibás azonosítót tartalmazna.", 0),
                  0u)
            << LastMessage();
        EXPECT_NE(LastMessage().find(e.sor), std::string::npos) << LastMessage();
        EXPECT_EQ(Utf8(fajl_), elotte);
        db_->Exec("UPDATE " + std::string(e.tabla) + "_001 SET " + e.mezo + " = '" + regi + "'" + hol);
    }
    EXPECT_TRUE(Iras(3, "E"));
}

// The occupation code of sheet 08 (row 520) is four digits in the file as at every other door: a page
// that holds another (stored by hand, or before the rule) writes no file, naming the employee, the
// sheet and the cell; mended, the file is written.
TEST_F(MabXmlTest, AnOccupationCodeNotOfFourDigitsWritesNothingAndNamesIt) {
    Marcius();
    ASSERT_TRUE(Iras(3, "E"));
    const std::string elotte = Utf8(fajl_);
    const std::string nora = "Nagycsaládos Nóra (" + std::string(minta::kNora) + "), 1508-08 lap: ";
    for (const char* rossz : {"123", "12345"}) {
        SCOPED_TRACE(rossz);
        db_->Exec("UPDATE MAB08_001 SET S520A = '" + std::string(rossz) + "' WHERE LAPSORSZ = 1");
        EXPECT_FALSE(Iras(3, "E"));
        EXPECT_EQ(LastMessage().rfind("A bevallás fájlja nem készült el: hibás adatot tartalmazna.", 0), 0u)
            << LastMessage();
        EXPECT_NE(LastMessage().find(nora +
                                     "A(z) \"520. sor a oszlop\" mezőbe pontosan 4 számjegy írható: \"" +
                                     rossz + "\"!"),
                  std::string::npos)
            << LastMessage();
        EXPECT_EQ(Utf8(fajl_), elotte);
    }
    db_->Exec("UPDATE MAB08_001 SET S520A = '1234' WHERE LAPSORSZ = 1");
    EXPECT_TRUE(Iras(3, "E"));
    EXPECT_EQ(Utf8(fajl_), elotte);
}
