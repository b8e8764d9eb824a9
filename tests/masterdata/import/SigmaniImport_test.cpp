// Collecting and importing the companies of a folder of the other payroll program
// (testdata/sigmani, written by testdata/make_fixtures.py) into a fresh year database.
#include "masterdata/Cegek.h"
#include "masterdata/import/KulsoCegek.h"
#include "masterdata/import/SigmaniAtvitel.h"
#include "masterdata/import/Uzenetek.h"

#include "DBaseIro.h"
#include "SigmaniMappaIro.h"
#include "common/DBaseFile.h"
#include "common/Szoveg.h"
#include "masterdata/DolgozoEvkezdet.h"

#include "data/CegTablak.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "engine/Table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <unistd.h>

using namespace masterdata::import;
using engine::Date;
using engine::Value;

namespace {

const std::filesystem::path kSigmani = std::filesystem::path(PELONAR_IMPORT_TEST_DATA) / "sigmani";
const Date kMa = Date::FromYmd(2015, 1, 12);
const KulsoCeg kCeg3{"00003", "Kovács és Fiai Kft."};
const KulsoCeg kCeg12{"00012", ""};

// The message of the ImportHiba that f raises ("" when none).
template <typename F> std::string HibaSzoveg(F&& f) {
    try {
        f();
    } catch (const ImportHiba& e) {
        return e.what();
    }
    return "";
}

// The employee mapping of the tests: most employee fields from "DOLGOZO", a default for an empty
// source, a default-only row, and a row of the company record, which the mapping never fills.
std::vector<KonSPSor> Megfeleltetes() {
    std::vector<KonSPSor> m;
    for (const auto& [cel, forras] :
         std::vector<std::pair<const char*, const char*>>{{"DG_TORZSSZAM", "TORZSSZAM"},
                                                          {"DG_NEV", "NEV"},
                                                          {"DG_ADOAZ", "ADOAZ"},
                                                          {"DG_BELEPDAT", "BELEPDAT"},
                                                          {"DG_KILEPDAT", "KILEPDAT"},
                                                          {"DG_SZULDAT", "SZULDAT"},
                                                          {"DG_ALKMIN", "ALKMIN"},
                                                          {"DG_BERFORM", "BERFORM"},
                                                          {"DG_ALAPBER", "ALAPBER"},
                                                          {"DG_MUNKAREND", "MUNKAREND"},
                                                          {"DG_VALLALKMINBER", "VALLMINBER"},
                                                          {"DG_POTSZAB", "POTSZAB"},
                                                          {"DG_NYUGDIJAS", "NYUGDIJAS"}})
        m.push_back({"Dolgozo", cel, "DOLGOZO", forras, ""});
    m.push_back({"Dolgozo", "DG_MHKOD", "DOLGOZO", "MHKOD", "000001"});
    m.push_back({"Dolgozo", "DG_ALLAMP", "", "", "HUN"});
    m.push_back({"Cegek", "CG_NEV", "NINCS", "NINCS", ""});
    return m;
}

class SigmaniImport : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("pelonar_sigmani_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        data::EnsureYearDatabase(dir_.string());
        db_ = std::make_unique<engine::Database>(engine::DatabasePathInFolder(dir_.string()));
    }
    void TearDown() override {
        db_.reset();
        std::filesystem::remove_all(dir_);
    }

    // What the company window's adding will do: the company row and its tables from the templates.
    void CegLetrehoz(const std::string& kod, const CegMezok& mezok) {
        engine::Table cegek(db_.get(), "Cegek");
        cegek.Open();
        cegek.Append();
        cegek.FieldByName("CG_KOD").SetValue(kod);
        for (const MezoErtek& m : mezok)
            cegek.FieldByName(m.mezo).SetValue(m.ertek);
        cegek.Post();
        data::CegTablakLetrehoz(*db_, kod);
    }

    int Sorok(const std::string& tabla) {
        engine::Statement st(*db_, "SELECT COUNT(*) FROM " + engine::QuoteTableName(tabla));
        st.Step();
        return static_cast<int>(st.ColumnInt(0));
    }

    // The stored employee of the key, in a table positioned on it.
    std::unique_ptr<engine::Table> Dolgozo(const std::string& torzsszam) {
        auto t = std::make_unique<engine::Table>(db_.get(), "Dolgozo_001");
        t->Open();
        EXPECT_TRUE(t->Locate("DG_TORZSSZAM", {Value(torzsszam)})) << torzsszam;
        return t;
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Database> db_;
    EvAdatok ev_{2015, kMa, {{101500, 105000}, {118000, 122000}}};
};

} // namespace

TEST_F(SigmaniImport, CollectingListsTheLiveCompaniesOfTheUpperCaseCompanyList) {
    const std::vector<KulsoCeg> cegek = KulsoCegekFelgyujt(kSigmani);
    ASSERT_EQ(cegek.size(), 2u); // company 7 is deleted
    EXPECT_EQ(cegek[0].ListaElem(), "00012   ");
    EXPECT_EQ(cegek[1].ListaElem(), "00003   Kovács és Fiai Kft.");
    EXPECT_EQ(cegek[1].sorszam, "00003");

    // A folder without a company list: the error names the file it looked for.
    const std::string msg = HibaSzoveg([&] { KulsoCegekFelgyujt(kSigmani / "3"); });
    EXPECT_NE(msg.find("cegek.dbf"), std::string::npos) << msg;
    EXPECT_NE(HibaSzoveg([&] { KulsoCegekFelgyujt(dir_ / "nincs"); }), "");
}

TEST_F(SigmaniImport, TheCompanyRecordComesFromItsParametersAndItsOwnRowOfTheList) {
    const SigmaniForras f = SigmaniForras::Beolvas(kSigmani, kCeg3, {}, kMa);
    const CegMezok& c = f.CegRekord();
    EXPECT_EQ(Ertek(c, "CG_NYITDAT"), Value(kMa));
    EXPECT_EQ(Ertek(c, "CG_NYITMOD"), Value("S"));
    EXPECT_EQ(Ertek(c, "CG_ELOZOEVIKOD"), Value("SM"));
    EXPECT_EQ(Ertek(c, "CG_NEV"), Value("Kovács és Fiai Építőipari Korlátolt Felelősségű Társaság"));
    EXPECT_EQ(Ertek(c, "CG_RNEV"), Value("Kovács és Fiai Építő"));
    EXPECT_EQ(Ertek(c, "CG_ADOSZAM"), Value("12345676208"));
    EXPECT_EQ(Ertek(c, "CG_TBTORZSSZAM"), Value("1234567890"));
    EXPECT_EQ(Ertek(c, "CG_BANKSZLA"), Value("11737007-20212344"));
    EXPECT_EQ(Ertek(c, "CG_KSH"), Value("12345678-4120-113-08"));
    EXPECT_EQ(Ertek(c, "CG_TEAOR"), Value("4120"));
    EXPECT_EQ(Ertek(c, "CG_FOTEV"), Value("Lakóépület építése"));
    for (const char* pre : {"CG_", "CG_LEV"}) {
        const std::string p = pre;
        EXPECT_EQ(Ertek(c, p + "IRSZ"), Value("9021"));
        EXPECT_EQ(Ertek(c, p + "VAROS"), Value("Győr"));
        EXPECT_EQ(Ertek(c, p + "KOZTER"), Value("Szent István"));
        EXPECT_EQ(Ertek(c, p + "KOZTERJEL"), Value("út"));
        EXPECT_EQ(Ertek(c, p + "HAZSZ"), Value("10/A."));
    }
    // The contact fields of company 3's own row, not of the first row of the list.
    EXPECT_EQ(Ertek(c, "CG_UGYINT"), Value("Szabó Éva"));
    EXPECT_EQ(Ertek(c, "CG_TEL"), Value("06-96-123-456"));
    EXPECT_EQ(Ertek(c, "CG_ASZOLG"), Value("Kovács Ödön"));
    EXPECT_TRUE(Ertek(c, "CG_EVADOAZ").IsNull());
    EXPECT_TRUE(Ertek(c, "CG_ALKMINADATSZ").IsNull());
    EXPECT_EQ(f.Almappa(), kSigmani / "3");
}

// Company 12 of the folder has neither a name nor a tax number. The tax number is required and goes
// into every return: none is made up for it, and the import stops naming the field before anything
// is written.
TEST_F(SigmaniImport, ACompanyWithoutATaxNumberIsRefusedNamingTheField) {
    EXPECT_EQ(HibaSzoveg([&] { SigmaniForras::Beolvas(kSigmani, kCeg12, {}, kMa); }),
              "A cég adatai nem vihetők át: a(z) Adószám mező nem maradhat üres! Javítsa a forrásprogram "
              "cégadatai között!");
    EXPECT_EQ(Sorok("Cegek"), 0);
}

TEST_F(SigmaniImport, ATaxNumberThatExistsThisYearIsTaken) {
    const SigmaniForras f3 = SigmaniForras::Beolvas(kSigmani, kCeg3, {}, kMa);
    EXPECT_FALSE(masterdata::AdoszamLetezik(*db_, Ertek(f3.CegRekord(), "CG_ADOSZAM").AsString()));
    CegLetrehoz("001", f3.CegRekord());
    EXPECT_TRUE(masterdata::AdoszamLetezik(*db_, Ertek(f3.CegRekord(), "CG_ADOSZAM").AsString()));
}

TEST_F(SigmaniImport, EmployeesArriveThroughTheMappingWithTheirRules) {
    const SigmaniForras f = SigmaniForras::Beolvas(kSigmani, kCeg3, Megfeleltetes(), kMa);
    EXPECT_EQ(f.CelTablak(), std::vector<std::string>{"Dolgozo"});
    CegLetrehoz("001", f.CegRekord());

    std::vector<std::pair<std::size_t, std::size_t>> folyamat;
    const AtvitelEredmeny e = Adatatvitel(*db_, "001", f, ev_, [&](std::size_t k, std::size_t n) {
        folyamat.push_back({k, n});
    });

    // Six live source rows: three stored, one leaver of 2014 not kept, two refused by the store.
    EXPECT_EQ(e.tarolt, 3u);
    EXPECT_EQ(e.kilepett, 1u);
    ASSERT_EQ(e.kihagyottak.size(), 1u);
    EXPECT_EQ(e.kihagyottak[0].torzsszam, "00003");
    EXPECT_EQ(e.kihagyottak[0].ok, "kilépett az év előtt (2014.12.31)");
    EXPECT_EQ(Sorok("Dolgozo_001"), 3);
    ASSERT_EQ(folyamat.size(), 7u);
    EXPECT_EQ(folyamat.front(), (std::pair<std::size_t, std::size_t>{0, 6}));
    EXPECT_EQ(folyamat.back(), (std::pair<std::size_t, std::size_t>{6, 6}));

    ASSERT_EQ(e.eldobott.size(), 2u);
    EXPECT_EQ(e.eldobott[0].tabla, "Dolgozo_001");
    EXPECT_EQ(e.eldobott[0].kulcs, "00001");
    EXPECT_EQ(e.eldobott[0].ok, "Ez a rekord már szerepel a nyilvántartásban!");
    EXPECT_EQ(e.eldobott[0].forras, "DOLGOZO.DBF 6. rekord");
    EXPECT_EQ(e.eldobott[1].kulcs, "");
    EXPECT_EQ(e.eldobott[1].forras, "DOLGOZO.DBF 7. rekord");
    const std::string zaro = ZaroUzenet(e);
    EXPECT_NE(zaro, kUzenetSiker);
    EXPECT_NE(zaro.find("2 sor nem került át"), std::string::npos) << zaro;
    EXPECT_NE(zaro.find("\rDolgozó, 001 cég [00001 Kettős Kulcs] Ez a rekord"), std::string::npos) << zaro;
    EXPECT_NE(zaro.find("[üres kulcs Kulcs Nélküli] Törzsszám: Nem adott meg egy mezőt, ami kötelező! "
                        "(DOLGOZO.DBF 7. rekord)"),
              std::string::npos)
        << zaro;
    EXPECT_NE(zaro.find("\rNem került át 1 dolgozó:\r00003 "), std::string::npos) << zaro;

    {
        // Status 10: GYES/GYED after, with its three dates; category 1 born 1982: 24 + 2 days.
        const auto d = Dolgozo("00001");
        EXPECT_EQ(d->FieldByName("DG_NEV").AsValue(), Value("Kiss Ágnes"));
        EXPECT_EQ(d->FieldByName("DG_BELEPDAT").AsValue(), Value(Date::FromYmd(2010, 2, 1)));
        EXPECT_EQ(d->FieldByName("DG_ALAPBER").AsValue(), Value(250000.0));
        EXPECT_EQ(d->FieldByName("DG_MHKOD").AsValue(), Value("000002"));
        EXPECT_EQ(d->FieldByName("DG_ALLAMP").AsValue(), Value("HUN"));
        EXPECT_EQ(d->FieldByName("DG_NYUGDIJAS").AsValue(), Value("N"));
        EXPECT_EQ(d->FieldByName("DG_GYESUTAN").AsValue(), Value("I"));
        EXPECT_EQ(d->FieldByName("DG_GYESUTANKEZD").AsValue(), Value(Date::FromYmd(2013, 9, 1)));
        EXPECT_EQ(d->FieldByName("DG_GYESUTANVEG").AsValue(), Value(Date::FromYmd(2016, 8, 31)));
        EXPECT_EQ(d->FieldByName("DG_GYESUTANVALT").AsValue(), Value(Date::FromYmd(2014, 9, 1)));
        EXPECT_EQ(d->FieldByName("DG_EVISZAB").AsValue(), Value(24.0));
        EXPECT_EQ(d->FieldByName("DG_SZABKER").AsValue(), Value(26.0));
        EXPECT_EQ(d->FieldByName("DG_VALLALKMINBER").AsValue(), Value(105000.0));
        EXPECT_EQ(d->FieldByName("DG_NYITMOD").AsValue(), Value("S"));
        EXPECT_EQ(d->FieldByName("DG_NYITDAT").AsValue(), Value(kMa));
    }
    {
        // Status 04: no status field and no date; category 8: health-service contribution;
        // an empty source field takes the mapping's default; a true logical is "I".
        const auto d = Dolgozo("00002");
        EXPECT_EQ(d->FieldByName("DG_NEV").AsValue(), Value("Nagy Ödön"));
        EXPECT_EQ(d->FieldByName("DG_BALJAR").AsValue(), Value("I"));
        EXPECT_EQ(d->FieldByName("DG_MHKOD").AsValue(), Value("000001"));
        EXPECT_EQ(d->FieldByName("DG_NYUGDIJAS").AsValue(), Value("I"));
        EXPECT_EQ(d->FieldByName("DG_MUNKAREND").AsValue(), Value("1"));
        EXPECT_EQ(d->FieldByName("DG_VALLALKMINBER").AsValue(), Value(122000.0));
        EXPECT_TRUE(d->FieldByName("DG_POTSZAB").IsNull());
        for (const char* f : {"DG_GYESUTAN", "DG_KOZFOGL", "DG_REHAB", "DG_SZAKKEPZETLEN", "DG_PKEZDO",
                              "DG_IDOSKORU", "DG_ALLASKER", "DG_SZABADVALL", "DG_GYESUTANKEZD",
                              "DG_REHABKEZD", "DG_PKEZDOKEZD", "DG_ALLASKERKEZD", "DG_SZABADVALLKEZD"})
            EXPECT_TRUE(d->FieldByName(f).IsNull()) << f;
    }
    {
        // Left on the first day of this year: kept. Category 6: wage form "0". Status "3".
        const auto d = Dolgozo("00004");
        EXPECT_EQ(d->FieldByName("DG_NEV").AsValue(), Value("Újonc Úrsula"));
        EXPECT_EQ(d->FieldByName("DG_BERFORM").AsValue(), Value("0"));
        EXPECT_EQ(d->FieldByName("DG_REHAB").AsValue(), Value("I"));
        EXPECT_EQ(d->FieldByName("DG_REHABVEG").AsValue(), Value(Date::FromYmd(2015, 2, 28)));
        EXPECT_EQ(d->FieldByName("DG_VALLALKMINBER").AsValue(), Value(110000.0));
        EXPECT_TRUE(d->FieldByName("DG_NYUGDIJAS").IsNull());
    }
    engine::Table t(db_.get(), "Dolgozo_001");
    t.Open();
    EXPECT_FALSE(t.Locate("DG_TORZSSZAM", {Value("00003")})); // left on 2014.12.31
    EXPECT_FALSE(t.Locate("DG_TORZSSZAM", {Value("00005")})); // deleted in the source
}

TEST_F(SigmaniImport, NothingDroppedGivesTheSuccessMessage) {
    EXPECT_EQ(ZaroUzenet(AtvitelEredmeny{5, 1, {}}), kUzenetSiker);
    AtvitelEredmeny sok;
    for (int i = 0; i < 25; ++i)
        sok.eldobott.push_back(
            {"Dolgozo_001", std::to_string(i), "", "", "ok", std::to_string(i) + ". rekord"});
    // A second reason of the last row counts no second row.
    sok.eldobott.push_back({"Dolgozo_001", "24", "", "DG_NEV", "ok", "24. rekord"});
    const std::string msg = ZaroUzenet(sok);
    EXPECT_NE(msg.find("25 sor nem került át"), std::string::npos);
    EXPECT_NE(msg.find("[19]"), std::string::npos);
    EXPECT_EQ(msg.find("[20]"), std::string::npos);
    EXPECT_NE(msg.find("további 6 hiba"), std::string::npos);
    EXPECT_EQ(EldobottSorok(sok).size(), 26u);
}

TEST_F(SigmaniImport, BadNamesInTheMappingStopBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        KonSPSor sor;
        const char* named; // the bad name the message must show
    };
    const Case cases[] = {
        {"unknown target table", {"Dolgozok", "DG_NEV", "DOLGOZO", "NEV", ""}, "Dolgozok"},
        {"year table as target", {"KonSP", "KON_PELOMEZO", "DOLGOZO", "NEV", ""}, "KonSP"},
        {"target field not in the definition", {"Dolgozo", "DG_NINCS", "DOLGOZO", "NEV", ""}, "DG_NINCS"},
        {"second source table",
         {"Dolgozo", "DG_TAJSZ", "MASIK", "TAJ", ""},
         "Az átvétel mezőmegfeleltetése a(z) Dolgozó adataihoz két forrástáblát nevez meg: 'DOLGOZO' és "
         "'MASIK'."},
        {"source outside the company folder",
         {"MHely", "MH_KOD", "../3/DOLGOZO", "TORZSSZAM", ""},
         "../3/DOLGOZO"},
        {"missing source file", {"MHely", "MH_KOD", "MHELY", "KOD", ""}, "MHELY.dbf"},
        {"default that does not fit",
         {"Dolgozo", "DG_JSORSZADATSZ", "", "", "egy"},
         "Az átvétel mezőmegfeleltetésének alapértéke nem illik a(z) \"Adatsz. Jogv. sorsz.\" mezőbe "
         "(Dolgozó)"},
        {"default account that fails its check",
         {"RJogcim", "RJ_SZAMLASZ", "DOLGOZO", "", "12345678"},
         "a(z) \"Számla\" mezőbe (Rendszeres jogcím): nem létező bankszámlaszám ('12345678'): A "
         "bankszámlaszám 8 "
         "számjegyű"},
    };
    for (const Case& c : cases) {
        std::vector<KonSPSor> m = Megfeleltetes();
        m.push_back(c.sor);
        const std::string msg = HibaSzoveg([&] { SigmaniForras::Beolvas(kSigmani, kCeg3, m, kMa); });
        EXPECT_NE(msg.find(c.named), std::string::npos) << c.what << ": " << msg;
        // The mapping and the data are named in words, never by their tables.
        EXPECT_EQ(msg.find("(KonSP)"), std::string::npos) << msg;
    }
    EXPECT_EQ(Sorok("Cegek"), 0);
}

// A text of a character field that its number field refuses ("hét") leaves its row out, told by the
// field's caption; the others arrive.
TEST_F(SigmaniImport, ATextItsNumberFieldRefusesLeavesItsRowOutNamingTheField) {
    std::vector<KonSPSor> m = Megfeleltetes();
    m.push_back({"Dolgozo", "DG_JSORSZADATSZ", "DOLGOZO", "MEGJ", ""});
    const SigmaniForras f = SigmaniForras::Beolvas(kSigmani, kCeg3, m, kMa);
    CegLetrehoz("001", f.CegRekord());
    const AtvitelEredmeny e = Adatatvitel(*db_, "001", f, ev_);
    const auto het = std::find_if(e.eldobott.begin(), e.eldobott.end(),
                                  [](const EldobottSor& s) { return s.mezo == "DG_JSORSZADATSZ"; });
    ASSERT_NE(het, e.eldobott.end()) << ZaroUzenet(e);
    EXPECT_EQ(het->forras, "DOLGOZO.DBF 4. rekord");
    EXPECT_EQ(het->ok, "hibás érték ('hét'): A(z) \"Adatsz. Jogv. sorsz.\" mezőbe nem számot írt: \"hét\"!");
    EXPECT_NE(ZaroUzenet(e).find("Adatsz. Jogv. sorsz.: hibás érték ('hét')"), std::string::npos)
        << ZaroUzenet(e);
    engine::Statement st(*db_, "SELECT DG_JSORSZADATSZ FROM Dolgozo_001 WHERE DG_TORZSSZAM = '00002'");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnInt(0), 7);
}

TEST_F(SigmaniImport, TargetTablesOfTheCompanyMustExist) {
    const SigmaniForras f = SigmaniForras::Beolvas(kSigmani, kCeg3, Megfeleltetes(), kMa);
    const std::string msg = HibaSzoveg([&] { Adatatvitel(*db_, "007", f, ev_); });
    EXPECT_EQ(msg, "Az átvétel céladatai nem léteznek az évben (Dolgozó, 007 cég).");
}

TEST_F(SigmaniImport, MappingRowsAreReadFromTheYearTable) {
    db_->Exec("DELETE FROM KonSP");
    engine::Table t(db_.get(), "KonSP");
    t.Open();
    for (const KonSPSor& s : {KonSPSor{"Dolgozo", "DG_NEV", "DOLGOZO", "NEV", ""},
                              KonSPSor{"Dolgozo", "DG_ALLAMP", "", "", "HUN"}}) {
        t.Append();
        t.FieldByName("KON_PELOTABLA").SetValue(s.pelotabla);
        t.FieldByName("KON_PELOMEZO").SetValue(s.pelomezo);
        t.FieldByName("KON_SIGMTABLA").SetValue(s.sigmtabla);
        t.FieldByName("KON_SIGMMEZO").SetValue(s.sigmmezo);
        t.FieldByName("KON_PELOALAPERT").SetValue(s.alapert);
        t.Post();
    }
    const std::vector<KonSPSor> m = KonSPBeolvas(*db_);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].pelomezo, "DG_ALLAMP"); // key order
    EXPECT_EQ(m[0].alapert, "HUN");
    EXPECT_EQ(m[1].sigmtabla, "DOLGOZO");
    EXPECT_EQ(m[1].sigmmezo, "NEV");
}

namespace {

using importtest::DbfMezo;

// A folder of the other program written by the test: company 5 in the company list, its parameters
// and its employee file with every source field the shipped mapping names and the four status fields.
class SigmaniMappa : public SigmaniImport {
  protected:
    using Adatok = importtest::SigmaniMappaIro::Adatok;

    void SetUp() override {
        SigmaniImport::SetUp();
        iro_.emplace(dir_ / "sigmani", KonSPBeolvas(*db_));
        mappa_ = iro_->Mappa();
    }
    static Adatok Alap(int i, const std::string& nev) { return importtest::SigmaniMappaIro::Alap(i, nev); }
    void DolgozokIr(const std::vector<Adatok>& dolgozok) { iro_->Dolgozok(dolgozok); }

    // Reads the folder through the shipped mapping, creates company 001 and imports into it.
    AtvitelEredmeny Import() {
        const SigmaniForras f = SigmaniForras::Beolvas(mappa_, {"00005", "Őrség"}, KonSPBeolvas(*db_), kMa);
        CegLetrehoz("001", f.CegRekord());
        return Adatatvitel(*db_, "001", f, ev_);
    }

    std::optional<importtest::SigmaniMappaIro> iro_;
    std::filesystem::path mappa_;
};

} // namespace

// The shipped mapping brings a realistic folder's employees whole: thirty names with Hungarian and
// other Central European letters, their data and their year-start rules.
TEST_F(SigmaniMappa, TheShippedMappingBringsThirtyEmployees) {
    ASSERT_GE(KonSPBeolvas(*db_).size(), 40u);
    const std::vector<std::string>& nevek = importtest::SigmaniMappaIro::HarmincNev();
    std::vector<Adatok> dolgozok;
    for (std::size_t i = 0; i < nevek.size(); ++i)
        dolgozok.push_back(Alap(static_cast<int>(i + 1), nevek[i]));
    // A few that differ: born 1990 (24 days of leave... at 25 in 2015: 21), a career starter, an
    // hourly wage of category 2 with extra leave, a leaver of this year, a minimum base to raise.
    dolgozok[1]["DG_SZULDAT"] = "19900615";
    dolgozok[2]["SZHAKTIP"] = "06";
    dolgozok[2]["SZHAKKEZD"] = "20140101";
    dolgozok[3]["DG_ALKMIN"] = "2";
    dolgozok[3]["DG_BERFORM"] = "2";
    dolgozok[3]["DG_ALAPBER"] = "1200";
    dolgozok[3]["DG_POTSZAB"] = "2";
    dolgozok[4]["DG_KILEPDAT"] = "20150331";
    dolgozok[4]["DG_MEGSZMOD"] = "Közös megegyezés";
    dolgozok[5]["DG_VALLALKMINBER"] = "101500";
    DolgozokIr(dolgozok);

    const AtvitelEredmeny e = Import();
    EXPECT_EQ(e.tarolt, 30u);
    EXPECT_TRUE(e.eldobott.empty()) << ZaroUzenet(e);
    EXPECT_EQ(ZaroUzenet(e).rfind(std::string(kUzenetSiker) + "\rLétrehozott kifizetőhely és munkahelyek", 0),
              0u)
        << ZaroUzenet(e);

    engine::Statement st(*db_, "SELECT DG_NEV FROM Dolgozo_001 ORDER BY DG_TORZSSZAM");
    std::vector<std::string> megjott;
    while (st.Step())
        megjott.push_back(st.Column(0).AsString());
    EXPECT_EQ(megjott, nevek);

    {
        const auto d = Dolgozo("00001");
        EXPECT_EQ(d->FieldByName("DG_VAROS").AsValue(), Value("Őriszentpéter"));
        EXPECT_EQ(d->FieldByName("DG_KOZTER").AsValue(), Value("Árpád"));
        EXPECT_EQ(d->FieldByName("DG_ALAPBER").AsValue(), Value(250000.0));
        EXPECT_EQ(d->FieldByName("DG_MHKOD").AsValue(), Value("000001"));
        EXPECT_EQ(d->FieldByName("DG_NYITMOD").AsValue(), Value("S"));
        EXPECT_EQ(d->FieldByName("DG_SZHA").AsValue(), Value("I"));
        // The file leaves the liabilities empty: those of category 1.
        for (const char* m : {"DG_NYUGJAR", "DG_EGBIZJARTERM", "DG_EGBIZJARPENZ", "DG_MPJDOLG"})
            EXPECT_EQ(d->FieldByName(m).AsValue(), Value("I")) << m;
        // Born 1980: 35 in 2015, 25 days; the daily average and sick leave from the record's defaults.
        EXPECT_EQ(d->FieldByName("DG_EVISZAB").AsValue(), Value(25.0));
        EXPECT_EQ(d->FieldByName("DG_SZABKER").AsValue(), Value(25.0));
        EXPECT_EQ(d->FieldByName("DG_BETEGSZABKER").AsValue(), Value(15.0));
        EXPECT_EQ(d->FieldByName("DG_NAPIATL").AsValue(), Value(0.0));
    }
    EXPECT_EQ(Dolgozo("00002")->FieldByName("DG_EVISZAB").AsValue(), Value(21.0)); // 25 in 2015
    EXPECT_EQ(Dolgozo("00003")->FieldByName("DG_PKEZDO").AsValue(), Value("I"));
    {
        const auto d = Dolgozo("00004");
        EXPECT_EQ(d->FieldByName("DG_BERFORM").AsValue(), Value("2"));
        EXPECT_EQ(d->FieldByName("DG_ALAPBER").AsValue(), Value(1200.0));
        EXPECT_EQ(d->FieldByName("DG_SZABKER").AsValue(), Value(27.0)); // 25 + 2
    }
    EXPECT_EQ(Dolgozo("00005")->FieldByName("DG_MEGSZMOD").AsValue(), Value("Közös megegyezés"));
    EXPECT_EQ(Dolgozo("00006")->FieldByName("DG_VALLALKMINBER").AsValue(), Value(105000.0));
}

// Each employee the import cannot store as read is reported by key, name and field and left out;
// the others arrive.
TEST_F(SigmaniMappa, RowsThatCannotBeStoredAsReadAreReportedByEmployeeAndField) {
    std::vector<Adatok> d = {Alap(1, "Jó János"),          Alap(2, "Hosszúnevű Bartholomeus Maximilián"),
                             Alap(3, "Vezérlő Viktor"),    Alap(4, "Kódlap Kornélia"),
                             Alap(5, "Milliárdos Miklós"), Alap(6, "Korán Kilépő"),
                             Alap(7, "Később Született"),  Alap(8, "Sokórás Sára")};
    d[2]["DG_LEANYKNEV"] = "Vezérlő\x01Viktor";
    // "É" written as Windows-1250 (0xC9) in a file of code page 852, where that byte is "╔".
    d[3]["DG_ANYJANEV"] = std::string("\x01raw:K\xC9ri Anna");
    d[4]["DG_ALAPBER"] = "1234567890";
    d[5]["DG_BELEPDAT"] = "20150601";
    d[5]["DG_KILEPDAT"] = "20150301";
    d[6]["DG_SZULDAT"] = "20110101";
    d[7]["DG_NAPIKOTORA"] = "1300";
    DolgozokIr(d);

    const AtvitelEredmeny e = Import();
    EXPECT_EQ(e.tarolt, 1u);
    struct Varas {
        const char* kulcs;
        const char* mezo;
        const char* ok;
    };
    const Varas varasok[] = {
        {"00002", "DG_NEV", "hosszabb a mező 30 karakterénél (34 karakter)"},
        {"00003", "DG_LEANYKNEV", "vezérlőkaraktert tartalmaz"},
        {"00004", "DG_ANYJANEV", "(╔)"},
        {"00005", "DG_ALAPBER",
         "hibás érték ('1234567890'): A(z) \"Alapbér\" mező értéke nem megengedett! 0 és "
         "99\u00a0999\u00a0999 közötti "
         "érték adható meg!"},
        {"00006", "DG_KILEPDAT", "a kilépés dátuma korábbi a belépés dátumánál"},
        {"00007", "DG_SZULDAT", "a születési dátum későbbi a belépés dátumánál"},
        {"00008", "DG_NAPIKOTORA",
         "('1300'): A(z) \"Napi kötelező óra\" mező értéke nem megengedett! 0 és 24"},
    };
    ASSERT_EQ(e.eldobott.size(), std::size(varasok)) << common::Join(EldobottSorok(e), "\n");
    for (std::size_t i = 0; i < std::size(varasok); ++i) {
        EXPECT_EQ(e.eldobott[i].kulcs, varasok[i].kulcs);
        EXPECT_EQ(e.eldobott[i].mezo, varasok[i].mezo) << varasok[i].kulcs;
        EXPECT_NE(e.eldobott[i].ok.find(varasok[i].ok), std::string::npos) << e.eldobott[i].ok;
        EXPECT_EQ(e.eldobott[i].forras, "DOLGOZO.DBF " + std::to_string(i + 2) + ". rekord");
    }
    // The name that does not fit is reported as read, not cut; the report names each employee.
    EXPECT_EQ(e.eldobott[0].nev, "");
    EXPECT_EQ(e.eldobott[1].nev, "Vezérlő Viktor");
    const std::string zaro = ZaroUzenet(e);
    EXPECT_NE(zaro.find("7 sor nem került át"), std::string::npos) << zaro;
    EXPECT_NE(zaro.find("Dolgozó, 001 cég [00006 Korán Kilépő] Kilépés dátuma: a kilépés"), std::string::npos)
        << zaro;
    EXPECT_EQ(Sorok("Dolgozo_001"), 1);
}

// An imported value follows the rule its field declares, the one the employee window follows: a
// negative leave brought forward is taken as the window takes it; a negative contribution base,
// family allowance or rehabilitation supplement, a TAJ number or tax id that fails its check is
// refused as the window refuses it (the window asks about a wrong TAJ; a file has nobody to ask), and
// the report names the row, the field and the value.
TEST_F(SigmaniMappa, AnImportedValueFollowsTheRuleItsFieldDeclares) {
    for (const char* m : {"DG_JARALAP", "DG_CSALKEDV", "DG_REHABKIEG"})
        db_->Exec(
            "INSERT INTO KonSP (KON_PELOTABLA, KON_PELOMEZO, KON_SIGMTABLA, KON_SIGMMEZO, KON_PELOALAPERT) "
            "VALUES ('Dolgozo', ?, 'DOLGOZO', ?, '')",
            {Value(m), Value(std::string(m).substr(3))});
    iro_.emplace(dir_ / "sigmani", KonSPBeolvas(*db_));
    struct Eset {
        const char* mezo;
        const char* szoveg;
        bool elutasitva;
    };
    const Eset esetek[] = {
        {"DG_ELOSZAB", "-3", false},      {"DG_JARALAP", "-3", true},       {"DG_CSALKEDV", "-3", true},
        {"DG_REHABKIEG", "-3", true},     {"DG_TAJSZ", "123456789", true},  {"DG_TAJSZ", "1234567", true},
        {"DG_TAJSZ", "123456788", false}, {"DG_ADOAZ", "8123456789", true}, {"DG_IRSZ", "12a4", true},
    };
    std::vector<Adatok> d;
    for (std::size_t i = 0; i < std::size(esetek); ++i) {
        d.push_back(Alap(static_cast<int>(i) + 1, "Dolgozó " + std::to_string(i + 1)));
        d.back()[esetek[i].mezo] = esetek[i].szoveg;
    }
    DolgozokIr(d);
    const AtvitelEredmeny e = Import();
    for (std::size_t i = 0; i < std::size(esetek); ++i) {
        const Eset& c = esetek[i];
        SCOPED_TRACE(std::string(c.mezo) + " '" + c.szoveg + "'");
        char kulcs[6];
        std::snprintf(kulcs, sizeof kulcs, "%05zu", i + 1);
        const auto it = std::find_if(e.eldobott.begin(), e.eldobott.end(),
                                     [&](const auto& h) { return h.kulcs == kulcs; });
        EXPECT_EQ(it != e.eldobott.end(), c.elutasitva) << common::Join(EldobottSorok(e), "\n");
        engine::Statement st(*db_, "SELECT COUNT(*) FROM Dolgozo_001 WHERE DG_TORZSSZAM = ?");
        st.Bind(1, Value(std::string(kulcs)));
        st.Step();
        EXPECT_EQ(st.ColumnInt(0), c.elutasitva ? 0 : 1);
        if (it == e.eldobott.end())
            continue;
        EXPECT_EQ(it->mezo, c.mezo);
        EXPECT_NE(it->ok.find(std::string("('") + c.szoveg + "')"), std::string::npos) << it->ok;
        EXPECT_EQ(it->forras, "DOLGOZO.DBF " + std::to_string(i + 1) + ". rekord");
    }
}

// A value the file itself cannot give (a number field holding "hét" in the fourth row) stops the
// import: with the caller's company in one transaction, nothing is left; alone, the company's tables
// stay as they were.
TEST_F(SigmaniMappa, AValueTheFileCannotGiveRollsTheWholeImportBackWithTheCallersCompany) {
    std::vector<Adatok> d;
    for (int i = 1; i <= 4; ++i)
        d.push_back(Alap(i, "Dolgozó " + std::to_string(i)));
    d[3]["DG_POTSZAB"] = "hét";
    DolgozokIr(d);
    const SigmaniForras f = SigmaniForras::Beolvas(mappa_, {"00005", "Őrség"}, KonSPBeolvas(*db_), kMa);
    std::string msg;
    try {
        engine::Database::Transaction tx(*db_);
        CegLetrehoz("001", f.CegRekord());
        Adatatvitel(*db_, "001", f, ev_);
        tx.Commit();
    } catch (const ImportHiba& e) {
        msg = e.what();
    }
    EXPECT_NE(msg.find("4. rekordjának POTSZAB mezője nem szám"), std::string::npos) << msg;
    EXPECT_EQ(Sorok("Cegek"), 0);
    EXPECT_FALSE(db_->TableExists("Dolgozo_001"));

    CegLetrehoz("001", f.CegRekord());
    EXPECT_THROW(Adatatvitel(*db_, "001", f, ev_), ImportHiba);
    EXPECT_EQ(Sorok("Dolgozo_001"), 0);
    EXPECT_EQ(Sorok("Cegek"), 1);
}

// A company text that does not fit its field stops the import before anything is written.
TEST_F(SigmaniMappa, ACompanyTextThatDoesNotFitStopsTheImport) {
    std::vector<DbfMezo> kparam;
    for (const char* f : {"CEG1", "ADOSZAM", "TBTORZS", "BANK", "KSH", "CIRSZ", "CCIM", "CUTCA", "ASZOLGNEV",
                          "ASZOLGTEL", "EVAZON", "TEAOR", "FOTEV"})
        kparam.push_back({f, 'C', 80});
    importtest::DbfIr(mappa_ / "5" / "KPARAM.DBF", kparam,
                      {{"Őrség Fűrészüzem Kft.", "13579241-2-18", "", "", "", "9941", "Őriszentpéter",
                        "Városszer utca 5.", "", "", "", "16.10",
                        "Fűrészárugyártás, fakitermelés, erdőgazdálkodás és tüzelőanyag-kereskedelem"}});
    DolgozokIr({Alap(1, "Jó János")});
    const std::string msg = HibaSzoveg([&] {
        SigmaniForras::Beolvas(mappa_, {"00005", "Őrség"}, KonSPBeolvas(*db_), kMa);
    });
    EXPECT_NE(msg.find("a(z) CG_FOTEV mező szövege hosszabb a mező 50 karakterénél (75 karakter)"),
              std::string::npos)
        << msg;
}

// An employee file of which no employee arrives is an error naming why, never a success; so is an
// employee file that the mapping does not read at all.
TEST_F(SigmaniMappa, AnImportThatBringsNoEmployeeFails) {
    std::vector<Adatok> d = {Alap(1, "Munkahely Nélküli"), Alap(2, "Bérforma Nélküli")};
    d[0].erase("DG_MHKOD");
    d[1]["DG_NEV"] = "Túlságosan Hosszú Nevű Dolgozó Úr";
    DolgozokIr(d);
    const std::string msg = HibaSzoveg([&] { Import(); });
    EXPECT_NE(msg.find("A(z) DOLGOZO.DBF 2 dolgozójából egy sem került át:"), std::string::npos) << msg;
    EXPECT_NE(msg.find("[00001 Munkahely Nélküli] Munkahely: Nem adott meg egy mezőt, ami kötelező!"),
              std::string::npos)
        << msg;
    EXPECT_NE(msg.find("[00002] Dolgozó neve: hosszabb"), std::string::npos) << msg;
    EXPECT_EQ(Sorok("Dolgozo_001"), 0);

    // The mapping without a row for the employees, over a folder that has them.
    DolgozokIr({Alap(1, "Jó János")});
    const SigmaniForras f = SigmaniForras::Beolvas(mappa_, {"00005", "Őrség"}, {}, kMa);
    const std::string nincs = HibaSzoveg([&] { Adatatvitel(*db_, "001", f, ev_); });
    EXPECT_NE(nincs.find("DOLGOZO.DBF fájlban 1 dolgozó van"), std::string::npos) << nincs;
    EXPECT_EQ(Sorok("Dolgozo_001"), 0);
}

// A file of another version of the other program: an employee file of 22 fields where the shipped
// mapping reads 53 and the four status fields. The missing fields are listed once each, before
// anything is stored, and read as empty; the employees arrive with the same checks as ever, the
// workplaces they name are made, and the leaver is named with the reason.
TEST_F(SigmaniMappa, AnEmployeeFileOfTwentyTwoFieldsArrivesListingWhatItLacks) {
    const std::vector<std::string> mezok = {
        "DG_TORZSSZAM", "DG_NEV",     "DG_ADOAZ",  "DG_BELEPDAT",  "DG_KILEPDAT",   "DG_SZULDAT",
        "DG_MHKOD",     "DG_BERFORM", "DG_ALKMIN", "DG_ALAPBER",   "DG_NAPIKOTORA", "DG_HETIKOTORA",
        "DG_MUNKAREND", "DG_VAROS",   "DG_KOZTER", "DG_KOZTERJEL", "DG_IRSZ",       "DG_TAJSZ"};
    std::vector<KonSPSor> konsp = KonSPBeolvas(*db_);
    importtest::SigmaniMappaIro iro(dir_ / "regi", konsp, mezok);
    std::vector<Adatok> d = {Alap(1, "Őri Győző"), Alap(2, "Szűcs Írisz"), Alap(3, "Korábban Kilépett"),
                             Alap(4, "Nem Kap Munkahelyet")};
    d[1]["DG_MHKOD"] = "000007";
    d[1]["DG_TAJSZ"] = "123456788";
    // Left in 2014, and before the entry date the file gives him.
    d[2]["DG_BELEPDAT"] = "20140601";
    d[2]["DG_KILEPDAT"] = "20140301";
    d[3].erase("DG_MHKOD");
    iro.Dolgozok(d);
    ASSERT_EQ(common::DBaseFile::Read(iro.Mappa() / "5" / "DOLGOZO.DBF").Fields().size(), 22u);

    // A second target read from a field the file lacks: still listed once; a default stands in.
    konsp.push_back({"Dolgozo", "DG_HRSZ", "DOLGOZO", "UTLEVELSZ", ""});
    for (KonSPSor& k : konsp)
        if (k.pelomezo == "DG_TITULUS")
            k.alapert = "dr.";
    const SigmaniForras f = SigmaniForras::Beolvas(iro.Mappa(), {"00005", "Őrség"}, konsp, kMa);
    const auto& hianyzo = f.HianyzoMezok();
    EXPECT_EQ(hianyzo.size(), 53u - 18u); // the shipped mapping reads 53 fields
    EXPECT_EQ(
        std::count(hianyzo.begin(), hianyzo.end(), SigmaniForras::HianyzoMezo{"DOLGOZO.DBF", "UTLEVELSZ"}),
        1);
    EXPECT_EQ(std::count_if(hianyzo.begin(), hianyzo.end(),
                            [](const SigmaniForras::HianyzoMezo& h) { return h.mezo == "NEV"; }),
              0);
    const std::string kerdes = HianyzoMezokKerdes(f);
    EXPECT_EQ(kerdes.rfind("A forrásfájlokból hiányzik 35 mező", 0), 0u) << kerdes;
    EXPECT_NE(kerdes.find("\rDOLGOZO.DBF: UTLEVELSZ, NEM, LEANYKNEV, "), std::string::npos) << kerdes;
    EXPECT_EQ(kerdes.find("UTLEVELSZ"), kerdes.rfind("UTLEVELSZ")) << kerdes;
    EXPECT_NE(kerdes.find("\rFolytatja az adatátvitelt?"), std::string::npos);
    EXPECT_EQ(Sorok("Cegek"), 0); // nothing written yet

    CegLetrehoz("001", f.CegRekord());
    const AtvitelEredmeny e = Adatatvitel(*db_, "001", f, ev_);
    EXPECT_EQ(e.tarolt, 2u);
    {
        const auto g = Dolgozo("00002");
        EXPECT_EQ(g->FieldByName("DG_NEV").AsValue(), Value("Szűcs Írisz"));
        EXPECT_EQ(g->FieldByName("DG_TAJSZ").AsValue(), Value("123456788"));
        EXPECT_EQ(g->FieldByName("DG_MHKOD").AsValue(), Value("000007"));
        EXPECT_TRUE(g->FieldByName("DG_UTLEVELSZ").IsNull());
        EXPECT_TRUE(g->FieldByName("DG_HRSZ").IsNull());
        EXPECT_EQ(g->FieldByName("DG_TITULUS").AsValue(), Value("dr."));
        EXPECT_EQ(g->FieldByName("DG_EVISZAB").AsValue(), Value(25.0)); // the rules as ever
    }
    // The employee without a workplace is refused as before, the leaver named with both reasons.
    ASSERT_EQ(e.eldobott.size(), 1u);
    EXPECT_EQ(e.eldobott[0].kulcs, "00004");
    EXPECT_EQ(e.eldobott[0].mezo, "DG_MHKOD");
    ASSERT_EQ(e.kihagyottak.size(), 1u);
    EXPECT_EQ(masterdata::KihagyottSor(e.kihagyottak[0]),
              "00003 Korábban Kilépett: kilépett az év előtt (2014.03.01), a belépése (2014.06.01) előtt");

    // The workplaces the employees name, under the payment place made for them.
    engine::Statement mh(*db_, "SELECT MH_KOD, MH_NEV, MH_KHKOD FROM MHely_001 ORDER BY MH_KOD");
    std::vector<std::string> helyek;
    while (mh.Step())
        helyek.push_back(mh.Column(0).AsString() + "|" + mh.Column(1).AsString() + "|" +
                         mh.Column(2).AsString());
    EXPECT_EQ(helyek,
              (std::vector<std::string>{"000001|Munkahely 000001|000001", "000007|Munkahely 000007|000001"}));
    engine::Statement kh(*db_, "SELECT KH_KOD || '|' || KH_NEV FROM KifHely_001");
    ASSERT_TRUE(kh.Step());
    EXPECT_EQ(kh.Column(0).AsString(), "000001|Kifizetőhely");
    EXPECT_FALSE(kh.Step());

    const std::string zaro = ZaroUzenet(e);
    EXPECT_NE(zaro.find("1 sor nem került át"), std::string::npos) << zaro;
    EXPECT_NE(zaro.find("\rNem került át 1 dolgozó:\r00003 Korábban Kilépett: kilépett az év előtt"),
              std::string::npos)
        << zaro;
    EXPECT_NE(
        zaro.find("\rKifizetőhely, 001 cég 000001 Kifizetőhely\rMunkahely, 001 cég 000001 Munkahely 000001\r"
                  "Munkahely, 001 cég 000007 Munkahely 000007"),
        std::string::npos)
        << zaro;
}

// A company that has workplaces keeps them: only those the employees name and it lacks are made,
// under its first payment place.
TEST_F(SigmaniMappa, OnlyTheWorkplacesTheCompanyLacksAreMade) {
    std::vector<Adatok> d = {Alap(1, "Jó János"), Alap(2, "Más Márta")};
    d[1]["DG_MHKOD"] = "000002";
    DolgozokIr(d);
    const SigmaniForras f = SigmaniForras::Beolvas(mappa_, {"00005", "Őrség"}, KonSPBeolvas(*db_), kMa);
    EXPECT_TRUE(f.HianyzoMezok().empty());
    EXPECT_EQ(HianyzoMezokKerdes(f), "");
    CegLetrehoz("001", f.CegRekord());
    db_->Exec("INSERT INTO KifHely_001 (KH_KOD, KH_NEV) VALUES ('000003', 'Telep'), ('000002', 'Iroda')");
    db_->Exec("INSERT INTO MHely_001 (MH_KOD, MH_NEV, MH_KHKOD) VALUES ('000001', 'Műhely', '000003')");
    const AtvitelEredmeny e = Adatatvitel(*db_, "001", f, ev_);
    ASSERT_EQ(e.helyek.size(), 1u);
    EXPECT_EQ(e.helyek[0].tabla, "MHely_001");
    EXPECT_EQ(e.helyek[0].kod, "000002");
    engine::Statement mh(*db_, "SELECT MH_NEV, MH_KHKOD FROM MHely_001 ORDER BY MH_KOD");
    ASSERT_TRUE(mh.Step());
    EXPECT_EQ(mh.Column(0).AsString(), "Műhely");
    ASSERT_TRUE(mh.Step());
    EXPECT_EQ(mh.Column(0).AsString(), "Munkahely 000002");
    EXPECT_EQ(mh.Column(1).AsString(), "000002");
    EXPECT_EQ(Sorok("KifHely_001"), 2);
}

namespace {

// Company 5's parameters with the bank account (and the name, the tax number, the TB number and the
// sole proprietor's tax id) given.
void KparamIr(const std::filesystem::path& mappa, const std::string& bank,
              const std::string& adoszam = "13579241-2-18", const std::string& nev = "Őrség Fűrészüzem Kft.",
              const std::string& tbtorzs = "", const std::string& evazon = "") {
    std::vector<DbfMezo> kparam;
    for (const char* f : {"CEG1", "ADOSZAM", "TBTORZS", "BANK", "KSH", "CIRSZ", "CCIM", "CUTCA", "ASZOLGNEV",
                          "ASZOLGTEL", "EVAZON", "TEAOR", "FOTEV"})
        kparam.push_back({f, 'C', 40});
    importtest::DbfIr(mappa / "5" / "KPARAM.DBF", kparam,
                      {{nev, adoszam, tbtorzs, bank, "", "9941", "Őriszentpéter", "Városszer utca 5.", "", "",
                        evazon, "16.10", "Fűrészárugyártás"}});
}

} // namespace

// The company's account goes into the bank and fund files: one that fails its check digits or has
// neither 16 nor 24 digits stops the import before anything is written, naming the field and the
// account as read; a right one arrives as it was typed.
TEST_F(SigmaniMappa, ACompanyAccountThatFailsItsCheckStopsTheImport) {
    DolgozokIr({Alap(1, "Jó János")});
    const struct {
        const char* bank;
        const char* hiba; // "" when the account is right
    } esetek[] = {
        {"11737007-20212345", "A bankszámlaszám ellenőrző számjegye hibás."},
        {"11737007-2021234", "A bankszámlaszám 15 számjegyű; 16 vagy 24 számjegy kell."},
        {"10200971-21508245-00000000", "A bankszámlaszám ellenőrző számjegye hibás."},
        {"11737007-20212344", ""},
        {"10200971-21508242-00000000", ""},
        {"", ""},
    };
    for (const auto& e : esetek) {
        KparamIr(mappa_, e.bank);
        std::optional<SigmaniForras> f;
        const std::string msg = HibaSzoveg([&] {
            f = SigmaniForras::Beolvas(mappa_, {"00005", "Őrség"}, KonSPBeolvas(*db_), kMa);
        });
        if (*e.hiba) {
            EXPECT_EQ(msg, std::string("A cég adatai nem vihetők át: a(z) Bankszámlaszám mezőben nem létező "
                                       "bankszámlaszám ('") +
                               e.bank + "'): " + e.hiba + " Javítsa a forrásprogram cégadatai között!");
        } else {
            ASSERT_EQ(msg, "") << e.bank;
            if (*e.bank) {
                EXPECT_EQ(Ertek(f->CegRekord(), "CG_BANKSZLA"), Value(std::string(e.bank)));
            }
        }
    }
    EXPECT_EQ(Sorok("Cegek"), 0);
}

// A mapping that brings recurring items with their accounts: an item whose account (the transfer's or
// the beneficiary's) fails the check is left out and reported by its key and field; the others and
// the employee arrive.
TEST_F(SigmaniMappa, AnImportedItemWhoseAccountFailsItsCheckIsLeftOutAndReported) {
    DolgozokIr({Alap(1, "Jó János")});
    importtest::DbfIr(mappa_ / "5" / "LETILT.DBF",
                      {{"TORZSSZAM", 'C', 11},
                       {"JCKOD", 'C', 4},
                       {"SORSZAM", 'N', 3},
                       {"NEV", 'C', 30},
                       {"SZAMLA", 'C', 26},
                       {"KEDVSZLA", 'C', 26}},
                      {{"00001", "0411", "1", "Jó János", "11737007-20212344", ""},
                       {"00001", "0411", "2", "Jó János", "11737007-20212345", ""},
                       {"00001", "0412", "1", "Jó János", "", "10200971-2150824"},
                       {"00001", "0412", "2", "Jó János", "", "10200971-21508242-00000000"}});
    std::vector<KonSPSor> konsp = KonSPBeolvas(*db_);
    for (const auto& [cel, forras] :
         std::vector<std::pair<const char*, const char*>>{{"RJ_DGTORZSSZAM", "TORZSSZAM"},
                                                          {"RJ_JCKOD", "JCKOD"},
                                                          {"RJ_SORSZAM", "SORSZAM"},
                                                          {"RJ_DGNEV", "NEV"},
                                                          {"RJ_SZAMLASZ", "SZAMLA"},
                                                          {"RJ_KEDVSZAMLASZ", "KEDVSZLA"}})
        konsp.push_back({"RJogcim", cel, "LETILT", forras, ""});
    const SigmaniForras f = SigmaniForras::Beolvas(mappa_, {"00005", "Őrség"}, konsp, kMa);
    CegLetrehoz("001", f.CegRekord());
    const AtvitelEredmeny e = Adatatvitel(*db_, "001", f, ev_);

    ASSERT_EQ(e.eldobott.size(), 2u) << common::Join(EldobottSorok(e), "\n");
    EXPECT_EQ(e.eldobott[0].tabla, "RJogcim_001");
    EXPECT_EQ(e.eldobott[0].kulcs, "00001 / 0411 / 2");
    EXPECT_EQ(e.eldobott[0].mezo, "RJ_SZAMLASZ");
    EXPECT_EQ(e.eldobott[0].ok,
              "nem létező bankszámlaszám ('11737007-20212345'): A bankszámlaszám ellenőrző számjegye hibás.");
    EXPECT_EQ(e.eldobott[0].forras, "LETILT.DBF 2. rekord");
    EXPECT_EQ(e.eldobott[1].kulcs, "00001 / 0412 / 1");
    EXPECT_EQ(e.eldobott[1].mezo, "RJ_KEDVSZAMLASZ");
    EXPECT_NE(e.eldobott[1].ok.find("15 számjegyű"), std::string::npos) << e.eldobott[1].ok;
    const std::string zaro = ZaroUzenet(e);
    EXPECT_NE(zaro.find("2 sor nem került át"), std::string::npos) << zaro;
    EXPECT_NE(zaro.find("Rendszeres jogcím, 001 cég [00001 / 0411 / 2] Számla: nem létező bankszámlaszám"),
              std::string::npos)
        << zaro;

    EXPECT_EQ(Sorok("Dolgozo_001"), 1);
    engine::Statement st(*db_, "SELECT RJ_JCKOD, RJ_SORSZAM, RJ_SZAMLASZ, RJ_KEDVSZAMLASZ FROM RJogcim_001 "
                               "ORDER BY RJ_JCKOD, RJ_SORSZAM");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Column(0).AsString() + "/" + st.Column(1).AsString() + " " + st.Column(2).AsString(),
              "0411/1 11737007-20212344");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Column(0).AsString() + "/" + st.Column(1).AsString() + " " + st.Column(3).AsString(),
              "0412/2 10200971-21508242-00000000");
    EXPECT_FALSE(st.Step());
}

// The company's identifiers are read as the clerk typed them in the other program: the marks between
// the groups left out as the field's mask leaves them out, nothing else. An empty tax number stays
// empty and is refused (the field is required), a letter is never dropped but refused with the value
// as read, and a number whose VAT or office code cannot exist is refused by the published rule; the
// import stops naming the field before anything is written. An empty name arrives as "Üres".
TEST_F(SigmaniMappa, TheCompanysIdentifiersAreReadAsTypedOrRefusedNamingTheField) {
    DolgozokIr({Alap(1, "Jó János")});
    const std::string vege = " Javítsa a forrásprogram cégadatai között!";
    const std::string hibas = "A cég adatai nem vihetők át: a(z) Adószám mezőben hibás érték ('";
    const struct {
        const char* adoszam;
        const char* tbtorzs;
        const char* evazon;
        std::string hiba; // "" when it arrives
        const char* tarolt;
    } esetek[] = {
        {"13579241-2-18", "", "", "", "13579241218"},
        {"13579241 2 18", "1234-567-890", "8-123-456-786", "", "13579241218"},
        {"", "", "", "A cég adatai nem vihetők át: a(z) Adószám mező nem maradhat üres!" + vege, ""},
        {"1357924I-2-18", "", "",
         hibas +
             "1357924I-2-18'): Hibás adószám! Formája 12345678-1-12, a nyolcadik "
             "számjegy az ellenőrző szám." +
             vege,
         ""},
        {"13579241-2-1B", "", "",
         hibas +
             "13579241-2-1B'): Hibás adószám! Formája 12345678-1-12, a nyolcadik "
             "számjegy az ellenőrző szám." +
             vege,
         ""},
        {"42767536-0-13", "", "",
         hibas +
             "42767536013'): Hibás adószám! A kilencedik számjegy (az áfakód) 1, "
             "2, 3, 4 vagy 5 lehet." +
             vege,
         ""},
        {"56532313-2-99", "", "",
         hibas +
             "56532313299'): Hibás adószám! Az utolsó két számjegy (a területi "
             "kód) 02-20, 22-44 vagy 51 lehet." +
             vege,
         ""},
        {"13579241-2-18", "12345678A", "",
         "A cég adatai nem vihetők át: a(z) TB törzsszám mezőben hibás érték "
         "('12345678A'): A(z) \"TB törzsszám\" mezőbe csak számjegy írható: "
         "\"12345678A\"!" +
             vege,
         ""},
        {"13579241-2-18", "", "8-123-456-78O",
         "A cég adatai nem vihetők át: a(z) EV adóazon. mezőben hibás "
         "érték ('8-123-456-78O'): A(z) \"EV adóazon.\" mezőbe csak "
         "számjegy írható: \"8-123-456-78O\"!" +
             vege,
         ""},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(std::string(e.adoszam) + " / " + e.tbtorzs + " / " + e.evazon);
        KparamIr(mappa_, "", e.adoszam, "", e.tbtorzs, e.evazon);
        std::optional<SigmaniForras> f;
        const std::string msg = HibaSzoveg([&] {
            f = SigmaniForras::Beolvas(mappa_, {"00005", "Őrség"}, KonSPBeolvas(*db_), kMa);
        });
        EXPECT_EQ(msg, e.hiba);
        if (e.hiba.empty() && f) {
            EXPECT_EQ(Ertek(f->CegRekord(), "CG_ADOSZAM"), Value(e.tarolt));
            EXPECT_EQ(Ertek(f->CegRekord(), "CG_NEV"), Value("Üres"));
            if (*e.tbtorzs) {
                EXPECT_EQ(Ertek(f->CegRekord(), "CG_TBTORZSSZAM"), Value("1234567890"));
                EXPECT_EQ(Ertek(f->CegRekord(), "CG_EVADOAZ"), Value("8123456786"));
                EXPECT_EQ(Ertek(f->CegRekord(), "CG_ALKMINADATSZ"), Value("21"));
            }
        }
    }
    EXPECT_EQ(Sorok("Cegek"), 0);
}

// A folder whose company has no employee file the mapping names stops before anything is written.
TEST_F(SigmaniMappa, AMissingEmployeeFileStopsTheImport) {
    const std::string msg = HibaSzoveg([&] {
        SigmaniForras::Beolvas(mappa_, {"00005", "Őrség"}, KonSPBeolvas(*db_), kMa);
    });
    EXPECT_NE(msg.find("DOLGOZO.dbf"), std::string::npos) << msg;
    EXPECT_EQ(Sorok("Cegek"), 0);
}

// A date in a character field, in the forms the other program's data has it ("2012.01.01",
// "20120101", "2012-01-01"), arrives as that day; a day that does not exist is refused as typed,
// naming the field, and its employee is left out.
TEST_F(SigmaniMappa, ADateInACharacterFieldIsReadInTheFormsTheDataHas) {
    iro_.emplace(dir_ / "sigmani", KonSPBeolvas(*db_), std::vector<std::string>{},
                 std::vector<std::string>{"DG_BELEPDAT"});
    const struct {
        const char* szoveg;
        bool jo;
    } esetek[] = {{"2012.01.01", true}, {"20120101", true},    {"2012-01-01", true},
                  {"20120230", false},  {"2012-02-30", false}, {"2012-1-1", false}};
    std::vector<Adatok> dolgozok;
    for (std::size_t i = 0; i < std::size(esetek); ++i) {
        Adatok d = Alap(static_cast<int>(i) + 1, "Dolgozó " + std::to_string(i + 1));
        d["DG_BELEPDAT"] = esetek[i].szoveg;
        dolgozok.push_back(d);
    }
    DolgozokIr(dolgozok);
    const AtvitelEredmeny e = Import();
    for (std::size_t i = 0; i < std::size(esetek); ++i) {
        SCOPED_TRACE(esetek[i].szoveg);
        char t[6];
        std::snprintf(t, sizeof t, "%05zu", i + 1);
        engine::Table d(db_.get(), "Dolgozo_001");
        d.Open();
        const bool van = d.Locate("DG_TORZSSZAM", {Value(std::string(t))});
        EXPECT_EQ(van, esetek[i].jo);
        if (van) {
            EXPECT_EQ(d.FieldByName("DG_BELEPDAT").AsValue(), Value(Date::FromYmd(2012, 1, 1)));
        }
        const auto h = std::find_if(e.eldobott.begin(), e.eldobott.end(),
                                    [&](const auto& x) { return x.kulcs == t && x.mezo == "DG_BELEPDAT"; });
        if (!esetek[i].jo) {
            ASSERT_NE(h, e.eldobott.end());
            EXPECT_NE(h->ok.find("Ilyen dátum nem létezik!"), std::string::npos) << h->ok;
        } else {
            EXPECT_EQ(h, e.eldobott.end()) << h->ok;
        }
    }
}
