// Company codes and the transfer of a company from the previous year, without the window.
#include "../support/YearDataFixture.h"
#include "ElozoEvFixture.h"

#include "masterdata/Cegek.h"
#include "masterdata/ElozoEviCeg.h"

#include <filesystem>
#include <fstream>
#include <map>

using namespace masterdata;

namespace {

class CegKod : public testsupport::YearDataTest {
  protected:
    void Kodok(std::initializer_list<const char*> kodok) {
        for (const char* k : kodok)
            db_->Exec("INSERT INTO Cegek (CG_KOD, CG_NEV) VALUES (?, 'x')", {engine::Value(k)});
    }
};

TEST_F(CegKod, TheNextCodeFollowsTheLastOneInKeyOrder) {
    EXPECT_EQ(KovetkezoCegKod(*db_), "001");
    Kodok({"001", "002", "005"});
    EXPECT_EQ(KovetkezoCegKod(*db_), "006"); // the gap is not filled
    Kodok({"099"});
    EXPECT_EQ(KovetkezoCegKod(*db_), "100");
    Kodok({"998"});
    EXPECT_EQ(KovetkezoCegKod(*db_), "999");
    Kodok({"999"});
    EXPECT_THROW(KovetkezoCegKod(*db_), CegKodHiba); // a four-digit code would not fit
}

TEST(CegKodFormaz, LeadingZerosUpToThreeDigits) {
    EXPECT_EQ(CegKodFormaz(7), "007");
    EXPECT_EQ(CegKodFormaz(42), "042");
    EXPECT_EQ(CegKodFormaz(123), "123");
}

TEST_F(CegKod, ATaxNumberIsTakenOnceAnyCompanyHasItThePlaceholderNever) {
    db_->Exec("INSERT INTO Cegek (CG_KOD, CG_NEV, CG_ADOSZAM) VALUES ('001', 'x', '12345678112'), "
              "('002', 'y', '00000000000')");
    EXPECT_TRUE(AdoszamLetezik(*db_, "12345678112"));
    EXPECT_FALSE(AdoszamLetezik(*db_, "87654321112"));
    EXPECT_FALSE(AdoszamLetezik(*db_, "00000000000"));
    EXPECT_FALSE(AdoszamLetezik(*db_, ""));
}

// The new company "001" of this year made from last year's "003".
class ElozoEviAtvitel : public testsupport::YearDataTest {
  protected:
    void SetUp() override {
        YearDataTest::SetUp();
        elozo_ = std::make_unique<mdtest::ElozoEv>(dir_ / "elozo" / "2014");
        elozo_->Ceg("003", "Tavalyi Kft.", "12345676112");
        db_->Exec(
            "INSERT INTO Cegek (CG_KOD, CG_NEV, CG_RNEV, CG_ADOSZAM) VALUES ('001', 'Tavalyi Kft.', 'T', "
            "'12345676112')");
        data::CegTablakLetrehoz(*db_, "001");
    }
    ElozoEviAdatok Ev(ElozoEviCsatolas&) {
        return ElozoEviAdatokBetolt(*db_, 2015, engine::Date::FromYmd(2015, 1, 5));
    }
    // One employee's stored fields, by name.
    std::map<std::string, engine::Value> Dolgozo(const std::string& torzsszam) {
        engine::Table t(db_.get(), "Dolgozo_001");
        t.Open();
        std::map<std::string, engine::Value> out;
        if (t.Locate("DG_TORZSSZAM", {engine::Value(torzsszam)}))
            for (int i = 0; i < t.FieldCount(); ++i)
                out[t.Fields(i).FieldName()] = t.Fields(i).AsValue();
        return out;
    }
    int Sorok(const std::string& tabla) {
        engine::Statement st(*db_, "SELECT count(*) FROM " + tabla);
        st.Step();
        return static_cast<int>(st.ColumnInt(0));
    }
    std::unique_ptr<mdtest::ElozoEv> elozo_;
};

// Last year's database that cannot be read is named once, as last year's, with its cause.
TEST_F(ElozoEviAtvitel, LastYearsDatabaseThatCannotBeReadIsNamedOnceWithItsCause) {
    const std::filesystem::path hely = dir_ / "elozo" / "masik";
    std::filesystem::create_directories(hely);
    std::ofstream(hely / "szoveg.db") << "this is no database, only some text that is long enough to be read";
    std::filesystem::create_symlink(elozo_->Utvonal(), hely / "link.db");
    const struct {
        std::filesystem::path fajl;
        std::string uzenet;
    } esetek[] = {
        {hely / "nincs.db",
         "Az előző évi adatbázis nem nyitható meg: " + (hely / "nincs.db").string() + " (nincs ilyen fájl)"},
        {hely / "szoveg.db", "Az előző évi adatbázis sérült: " + (hely / "szoveg.db").string()},
        {hely / "link.db",
         "Az előző évi adatbázis nem nyitható meg: " + (hely / "link.db").string() +
             " (a helyén egy szimbolikus hivatkozás áll, amelyet a program biztonsági okból "
             "nem követ; törölje a hivatkozást, vagy kérje meg erre a rendszergazdát)"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.fajl.string());
        try {
            ElozoEviCsatolas cs(*db_, e.fajl.string());
            ADD_FAILURE() << "csatolva";
        } catch (const engine::EngineError& h) {
            EXPECT_EQ(std::string(h.what()), e.uzenet);
        }
    }
}

TEST_F(ElozoEviAtvitel, TheCompanyRecordComesWithoutItsCodeAndSpareFields) {
    ElozoEviCsatolas cs(*db_, elozo_->Utvonal());
    std::vector<KihagyottSzamla> szamlak;
    EXPECT_FALSE(
        ElozoEviCegMezok(*db_, cs.Sema(), "007", engine::Date::FromYmd(2015, 1, 5), szamlak).has_value());
    const auto m = ElozoEviCegMezok(*db_, cs.Sema(), "003", engine::Date::FromYmd(2015, 1, 5), szamlak);
    ASSERT_TRUE(m.has_value());
    EXPECT_TRUE(szamlak.empty());
    std::map<std::string, engine::Value> f(m->begin(), m->end());
    EXPECT_EQ(f.count("CG_KOD"), 0u);
    EXPECT_EQ(f.count("CG_TSTR1"), 0u);
    EXPECT_EQ(f.count("CG_TNUM1"), 0u);
    EXPECT_EQ(f["CG_NEV"].AsString(), "Tavalyi Kft.");
    EXPECT_EQ(f["CG_VAROS"].AsString(), "Szeged");
    EXPECT_EQ(f["CG_KIVA"].AsString(), "I");
    EXPECT_EQ(f["CG_NYITMOD"].AsString(), "E");
    EXPECT_EQ(f["CG_ELOZOEVIKOD"].AsString(), "003");
    EXPECT_EQ(f["CG_NYITDAT"].AsString(), "2015.01.05");
}

// The transfer and the import raise the same amounts: both read last year's minimum wage from the
// table of wage minimums, whatever a company's value set says.
TEST_F(ElozoEviAtvitel, TheUpliftsComeFromTheTableOfWageMinimumsForBothWaysIn) {
    elozo_->Db().Exec(
        "UPDATE Ertekkeszlet_003 SET EK_ERTEKNUM = 100000 WHERE EK_TIPUS = '0' AND EK_ERTEK = '32'");
    db_->Exec("UPDATE Ertekkeszlet SET EK_ERTEKNUM = 99000 WHERE EK_TIPUS = '0' AND EK_ERTEK = '32'");
    ElozoEviCsatolas cs(*db_, elozo_->Utvonal());
    EXPECT_EQ(Ev(cs).minberEmelesek,
              (std::vector<std::pair<double, double>>{{101500, 105000}, {118000, 122000}}));
    EXPECT_EQ(BerminimumEmelesek(*db_, 2015), Ev(cs).minberEmelesek);
    db_->Exec("DELETE FROM Berminimum WHERE BM_EV = '2014'");
    EXPECT_THROW(Ev(cs), ElozoEviHiba);
    try {
        BerminimumEmelesek(*db_, 2015);
        ADD_FAILURE() << "no error";
    } catch (const ElozoEviHiba& h) {
        // The data in words, not the table's name.
        EXPECT_STREQ(
            h.what(),
            "Az évenkénti minimálbérek és garantált bérminimumok közül hiányzik a(z) 2014. év minimálbére.");
    }
}

TEST_F(ElozoEviAtvitel, EmployeesStillEmployedArriveWithTheYearsValues) {
    using D = mdtest::ElozoEv::Dolgozo;
    for (const D& d : {
             D{"1", "2014-12-31", "1", "1982-03-01"},            // left last year: stays behind
             D{"2", "2015-01-01", "1", "1982-03-01", 101500, 3}, // leaves this year: comes
             D{"3", "", "3", "1970-01-01", 118000},
             D{"4", "", "2", "2016-02-01", 110000}, // a birth year after the program year: 20 days
             D{"5", "", "5", ""},                   // no birth date: 20 days
         })
        elozo_->AddDolgozo("003", d);
    elozo_->Db().Exec("INSERT INTO KifHely_003 (KH_KOD, KH_NEV) VALUES ('1', 'Központ'), ('2', 'Telep')");
    elozo_->Db().Exec("INSERT INTO MHely_003 (MH_KOD, MH_NEV, MH_KHKOD) VALUES ('10', 'Műhely', '1')");
    elozo_->Db().Exec("INSERT INTO DolgRegi_003 (DG_SORSZAM, DG_TORZSSZAM, DG_NEV, DG_EKHOVALTELJ) VALUES "
                      "(1, '1', 'Régi', 'I'), (2, '2', 'Régi', 'I')");

    ElozoEviCsatolas cs(*db_, elozo_->Utvonal());
    std::vector<std::string> lepesek;
    const ElozoEviEredmeny e = ElozoEviAdatokAtvitele(
        *db_, cs.Sema(), "003", "001", Ev(cs), [&](const std::string& l, size_t k, size_t) {
            if (k == 0 && (lepesek.empty() || lepesek.back() != l))
                lepesek.push_back(l);
        });
    EXPECT_EQ(lepesek, (std::vector<std::string>{"Kifizetőhely", "Munkahely", "Dolgozó",
                                                 "Dolgozó módosításai", "Rendszeres jogcím", ""}));
    EXPECT_EQ(e.kifhely, 2u);
    EXPECT_EQ(e.mhely, 1u);
    EXPECT_EQ(e.dolgozo, 4u);
    EXPECT_EQ(e.kilepett, 1u);
    EXPECT_EQ(e.dolgRegi, 2u); // the history comes whole
    EXPECT_TRUE(Dolgozo("1").empty());
    // The one left behind is named with the reason, for the closing message.
    ASSERT_EQ(e.kihagyottak.size(), 1u);
    EXPECT_EQ(KihagyottakSzovege(e.kihagyottak),
              "Nem került át 1 dolgozó:\r1 Dolgozó 1: kilépett az év előtt (2014.12.31)");
    EXPECT_EQ(Sorok("KifHely_001"), 2);
    EXPECT_EQ(Sorok("DolgRegi_001 WHERE DG_EKHOVALTELJ = 'N'"), 2);

    auto d2 = Dolgozo("2");
    EXPECT_EQ(d2["DG_NYITMOD"].AsString(), "E");
    EXPECT_EQ(d2["DG_NYITDAT"].AsString(), "2015.01.05");
    EXPECT_EQ(d2["DG_VALLALKMINBER"].AsFloat(), 105000);
    EXPECT_EQ(d2["DG_EVISZAB"].AsFloat(), 24); // born 1982: 33 years old in 2015
    EXPECT_TRUE(d2["DG_ELOSZAB"].IsNull());
    EXPECT_EQ(d2["DG_SZABKER"].AsFloat(), 27);
    EXPECT_EQ(d2["DG_BETEGSZABKER"].AsFloat(), 15);
    EXPECT_TRUE(d2["DG_CSALKEDV"].IsNull());
    EXPECT_EQ(d2["DG_EKHOVALTELJ"].AsString(), "N");
    EXPECT_EQ(d2["DG_STARTNORMAL"].AsString(), "N");
    EXPECT_EQ(d2["DG_KARRIERHID"].AsString(), "N");
    EXPECT_TRUE(d2["DG_VEGZDAT"].IsNull());
    EXPECT_EQ(d2["DG_MUNKAREND"].AsString(), "1");
    EXPECT_EQ(d2["DG_JSORSZADATSZ"].AsInteger(), 1);
    EXPECT_TRUE(d2["DG_TSTR1"].IsNull());
    EXPECT_EQ(d2["DG_KILEPDAT"].AsString(), "2015.01.01");

    auto d3 = Dolgozo("3"); // category 3: no leave of the year
    EXPECT_EQ(d3["DG_VALLALKMINBER"].AsFloat(), 122000);
    for (const char* f : {"DG_EVISZAB", "DG_ELOSZAB", "DG_SZABKER", "DG_POTSZAB", "DG_BETEGSZABKER"})
        EXPECT_TRUE(d3[f].IsNull()) << f;
    auto d4 = Dolgozo("4");
    EXPECT_EQ(d4["DG_VALLALKMINBER"].AsFloat(), 110000);
    EXPECT_EQ(d4["DG_EVISZAB"].AsFloat(), 20);
    EXPECT_EQ(Dolgozo("5")["DG_EVISZAB"].AsFloat(), 20);
}

TEST_F(ElozoEviAtvitel, RecurringItemsOfAMissingCodeWaitForRendszJogc) {
    using D = mdtest::ElozoEv::Dolgozo;
    elozo_->AddDolgozo("003", D{"2", "", "1", "1980-01-01"});
    elozo_->AddDolgozo("003", D{"9", "2014-05-31", "1", "1980-01-01"});
    elozo_->AddRJogcim("003", "2", "100", 1);
    elozo_->AddRJogcim("003", "2", "ZZ9", 1); // a code this year does not have
    elozo_->AddRJogcim("003", "9", "100", 1); // of an employee who left
    {
        ElozoEviCsatolas cs(*db_, elozo_->Utvonal());
        const ElozoEviEredmeny e = ElozoEviAdatokAtvitele(*db_, cs.Sema(), "003", "001", Ev(cs));
        EXPECT_EQ(e.rjogcim, 1u);
        EXPECT_EQ(e.rjogcimMaradt, 2u);
    }
    db_->Exec("INSERT INTO Jogcim_001 (JC_KOD, JC_NEV) VALUES ('ZZ9', 'Új kód')");
    ElozoEviCsatolas cs(*db_, elozo_->Utvonal());
    EXPECT_EQ(RendszeresJogcimekAtvitele(*db_, cs.Sema(), "003", "001", 2015).rjogcim, 1u);
    EXPECT_EQ(Sorok("RJogcim_001"), 2);
    EXPECT_EQ(RendszeresJogcimekAtvitele(*db_, cs.Sema(), "003", "001", 2015).rjogcim,
              0u); // twice adds nothing
    EXPECT_EQ(Sorok("RJogcim_001"), 2);
}

// An account no bank takes is not brought over: the row comes with the field empty, the report
// names the row, the field and the account as stored; a right account and every other field come,
// and last year's data stays as it was.
TEST_F(ElozoEviAtvitel, AnAccountThatCannotExistIsNamedAndLeftOutTheRestComes) {
    constexpr const char* kJo = "11773016-12345676";
    constexpr const char* kRossz = "11773016-12345678"; // the second group's check digit is wrong
    elozo_->Db().Exec("UPDATE Cegek SET CG_BANKSZLA = ? WHERE CG_KOD = '003'", {engine::Value(kRossz)});
    using D = mdtest::ElozoEv::Dolgozo;
    elozo_->AddDolgozo("003", D{"2", "", "1", "1980-01-01"});
    elozo_->AddRJogcim("003", "2", "100", 1);
    elozo_->AddRJogcim("003", "2", "100", 2);
    elozo_->AddRJogcim("003", "2", "ZZ9", 1);
    elozo_->Db().Exec(
        "UPDATE RJogcim_003 SET RJ_KEDVNEV = 'Végrehajtó', RJ_KEDVSZAMLASZ = ?, RJ_SZAMLASZ = ? "
        "WHERE RJ_SORSZAM = 1",
        {engine::Value(kRossz), engine::Value("1177301612345")});
    elozo_->Db().Exec("UPDATE RJogcim_003 SET RJ_KEDVSZAMLASZ = ? WHERE RJ_SORSZAM = 2",
                      {engine::Value(kJo)});

    ElozoEviCsatolas cs(*db_, elozo_->Utvonal());
    std::vector<KihagyottSzamla> cegSzamla;
    const auto m = ElozoEviCegMezok(*db_, cs.Sema(), "003", engine::Date::FromYmd(2015, 1, 5), cegSzamla);
    ASSERT_TRUE(m.has_value());
    std::map<std::string, engine::Value> f(m->begin(), m->end());
    EXPECT_EQ(f.count("CG_BANKSZLA"), 0u);
    EXPECT_EQ(f["CG_NEV"].AsString(), "Tavalyi Kft.");
    ASSERT_EQ(cegSzamla.size(), 1u);
    EXPECT_EQ(KihagyottSzamlaSor(cegSzamla[0]),
              "Cég 003 Tavalyi Kft., Bankszámlaszám: nem létező bankszámlaszám ('11773016-12345678'): A "
              "bankszámlaszám ellenőrző számjegye hibás.");

    ElozoEviEredmeny e = ElozoEviAdatokAtvitele(*db_, cs.Sema(), "003", "001", Ev(cs));
    EXPECT_EQ(e.rjogcim, 2u);
    engine::Statement st(*db_, "SELECT RJ_SORSZAM, RJ_OSSZEG, RJ_KEDVNEV, RJ_KEDVSZAMLASZ, RJ_SZAMLASZ "
                               "FROM RJogcim_001 ORDER BY RJ_SORSZAM");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnInt(1), 1000);
    EXPECT_EQ(st.Column(2).AsString(), "Végrehajtó");
    EXPECT_TRUE(st.ColumnIsNull(3));
    EXPECT_TRUE(st.ColumnIsNull(4));
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Column(3).AsString(), kJo);
    EXPECT_EQ(ElozoEviJelentes(e),
              "Nem került át 2 hibás bankszámlaszám, a mezője üresen maradt:"
              "\rRendszeres jogcím 2 / 100 / 1, Számla: nem létező bankszámlaszám ('1177301612345'): A "
              "bankszámlaszám 13 számjegyű; 16 vagy 24 számjegy kell."
              "\rRendszeres jogcím 2 / 100 / 1, Bankszámla száma: nem létező bankszámlaszám "
              "('11773016-12345678'): A bankszámlaszám ellenőrző számjegye hibás.");
    // With an employee left behind, both blocks.
    e.kihagyottak.push_back({"1", "Dolgozó 1", "kilépett az év előtt (2014.12.31)"});
    EXPECT_EQ(ElozoEviJelentes(e).rfind("Nem került át 1 dolgozó:\r1 Dolgozó 1: kilépett az év előtt "
                                        "(2014.12.31)\rNem került át 2 hibás bankszámlaszám",
                                        0),
              0u);

    // "Rendsz. Jogc." checks the same.
    db_->Exec("INSERT INTO Jogcim_001 (JC_KOD, JC_NEV) VALUES ('ZZ9', 'Új kód')");
    const ElozoEviEredmeny r = RendszeresJogcimekAtvitele(*db_, cs.Sema(), "003", "001", 2015);
    EXPECT_EQ(r.rjogcim, 1u);
    EXPECT_EQ(KihagyottSzamlakSzovege(r.szamlak),
              "Nem került át 2 hibás bankszámlaszám, a mezője üresen maradt:"
              "\rRendszeres jogcím 2 / ZZ9 / 1, Számla: nem létező bankszámlaszám ('1177301612345'): A "
              "bankszámlaszám 13 számjegyű; 16 vagy 24 számjegy kell."
              "\rRendszeres jogcím 2 / ZZ9 / 1, Bankszámla száma: nem létező bankszámlaszám "
              "('11773016-12345678'): A bankszámlaszám ellenőrző számjegye hibás.");
    EXPECT_EQ(
        Sorok("RJogcim_001 WHERE RJ_JCKOD = 'ZZ9' AND RJ_KEDVSZAMLASZ IS NULL AND RJ_KEDVNEV = 'Végrehajtó'"),
        1);

    // Last year's rows keep their accounts.
    engine::Statement regi(elozo_->Db(), "SELECT count(*) FROM RJogcim_003 WHERE RJ_KEDVSZAMLASZ = ?");
    regi.Bind(1, engine::Value(kRossz));
    ASSERT_TRUE(regi.Step());
    EXPECT_EQ(regi.ColumnInt(0), 2);
}

// Every declared rule, not only the accounts' check: a value last year's row holds that its field
// now refuses (a postcode with a letter, a negative allowance, a share over 100 %) is not brought
// over; the row comes with the field empty and the report names the row, the field and the value,
// after the accounts' block. A wrong identifier the clerk kept on purpose in last year's window (a
// tax number, a TAJ number) comes as it was, named for mending as every file writer refuses it; last
// year's data stays as it was.
TEST_F(ElozoEviAtvitel, AValueItsFieldRefusesIsNamedAndLeftOutLikeAnAccount) {
    elozo_->Db().Exec("UPDATE Cegek SET CG_IRSZ = '67a0', CG_BANKSZLA = '11773016-12345678', CG_ADOSZAM = "
                      "'12345678112' WHERE CG_KOD = '003'");
    using D = mdtest::ElozoEv::Dolgozo;
    elozo_->AddDolgozo("003", D{"2", "", "1", "1980-01-01"});
    elozo_->Db().Exec("UPDATE Dolgozo_003 SET DG_CSALKEDV = -3, DG_TAJSZ = '123456789'");
    elozo_->AddRJogcim("003", "2", "100", 1);
    elozo_->Db().Exec("UPDATE RJogcim_003 SET RJ_SZAZ = 150");

    ElozoEviCsatolas cs(*db_, elozo_->Utvonal());
    std::vector<KihagyottSzamla> ceg;
    const auto m = ElozoEviCegMezok(*db_, cs.Sema(), "003", engine::Date::FromYmd(2015, 1, 5), ceg);
    ASSERT_TRUE(m.has_value());
    std::map<std::string, engine::Value> f(m->begin(), m->end());
    EXPECT_EQ(f.count("CG_IRSZ"), 0u);
    EXPECT_EQ(f["CG_ADOSZAM"].AsString(), "12345678112") << "a tax number the clerk kept comes";
    EXPECT_EQ(KihagyottSzamlakSzovege(ceg),
              "Nem került át 1 hibás bankszámlaszám, a mezője üresen maradt:"
              "\rCég 003 Tavalyi Kft., Bankszámlaszám: nem létező bankszámlaszám ('11773016-12345678'): A "
              "bankszámlaszám ellenőrző számjegye hibás."
              "\rNem került át 1 hibás érték, a mezője üresen maradt:"
              "\rCég 003 Tavalyi Kft., IRSZ: hibás érték ('67a0'): A(z) \"IRSZ\" mezőbe csak számjegy "
              "írható: \"67a0\"!"
              "\rÁtkerült 1 hibás érték; javítsa:"
              "\rCég 003 Tavalyi Kft., Adószám: hibás érték ('12345678112'): Hibás adószám! Formája "
              "12345678-1-12, a nyolcadik számjegy az ellenőrző szám.");

    const ElozoEviEredmeny e = ElozoEviAdatokAtvitele(*db_, cs.Sema(), "003", "001", Ev(cs));
    EXPECT_EQ(e.dolgozo, 1u);
    EXPECT_EQ(e.rjogcim, 1u);
    std::map<std::string, engine::Value> d = Dolgozo("2");
    EXPECT_TRUE(d["DG_CSALKEDV"].IsNull());
    EXPECT_EQ(d["DG_TAJSZ"].AsString(), "123456789");
    EXPECT_EQ(d["DG_NEV"].AsString(), "Dolgozó 2");
    EXPECT_EQ(Sorok("RJogcim_001 WHERE RJ_SZAZ IS NULL AND RJ_OSSZEG = 1000"), 1);
    EXPECT_EQ(
        ElozoEviJelentes(e),
        "Nem került át 2 hibás érték, a mezője üresen maradt:"
        "\rDolgozó 2, Családi kedvezmény: hibás érték ('-3'): A(z) \"Családi kedvezmény\" mező értéke nem "
        "megengedett! 0 és 99\u00A0999\u00A0999 közötti érték adható meg!"
        "\rRendszeres jogcím 2 / 100 / 1, Százalék: hibás érték ('150'): A(z) \"Százalék\" mező értéke nem "
        "megengedett! 0 és 100 közötti érték adható meg!"
        "\rÁtkerült 1 hibás érték; javítsa:"
        "\rDolgozó 2, TAJ szám: hibás érték ('123456789'): Hibás TAJ szám! Kilenc számjegy, az utolsó az "
        "ellenőrző szám.");

    // Last year's rows keep their values.
    engine::Statement regi(elozo_->Db(), "SELECT DG_CSALKEDV FROM Dolgozo_003");
    ASSERT_TRUE(regi.Step());
    EXPECT_EQ(regi.Column(0, engine::FieldType::Float).AsFloat(), -3);
}

// A field the employee never has empty (the base wage, the daily and the weekly hours) whose value
// of last year this year's rule refuses comes as it was, never empty: the month would read an empty
// one as 0 and pay nothing. The report names the row, the field and the value for mending; a field
// that may stay empty is still left out.
TEST_F(ElozoEviAtvitel, ANeverBlankFieldItsRuleRefusesComesAsItWasAndIsNamedForMending) {
    using D = mdtest::ElozoEv::Dolgozo;
    elozo_->AddDolgozo("003", D{"2", "", "1", "1980-01-01"});
    elozo_->Db().Exec(
        "UPDATE Dolgozo_003 SET DG_ALAPBER = 123456789, DG_NAPIKOTORA = 25, DG_HETIKOTORA = -1, "
        "DG_CSALKEDV = -3");

    ElozoEviCsatolas cs(*db_, elozo_->Utvonal());
    const ElozoEviEredmeny e = ElozoEviAdatokAtvitele(*db_, cs.Sema(), "003", "001", Ev(cs));
    ASSERT_EQ(e.dolgozo, 1u);
    std::map<std::string, engine::Value> d = Dolgozo("2");
    EXPECT_EQ(d["DG_ALAPBER"].AsFloat(), 123456789);
    EXPECT_EQ(d["DG_NAPIKOTORA"].AsFloat(), 25);
    EXPECT_EQ(d["DG_HETIKOTORA"].AsFloat(), -1);
    EXPECT_TRUE(d["DG_CSALKEDV"].IsNull());
    EXPECT_EQ(
        ElozoEviJelentes(e),
        "Nem került át 1 hibás érték, a mezője üresen maradt:"
        "\rDolgozó 2, Családi kedvezmény: hibás érték ('-3'): A(z) \"Családi kedvezmény\" mező értéke "
        "nem megengedett! 0 és 99\u00A0999\u00A0999 közötti érték adható meg!"
        "\rÁtkerült 3 hibás érték; javítsa:"
        "\rDolgozó 2, Alapbér: hibás érték ('123456789'): A(z) \"Alapbér\" mező értéke nem megengedett! "
        "0 és 99\u00A0999\u00A0999 közötti érték adható meg!"
        "\rDolgozó 2, Napi kötelező óra: hibás érték ('25'): A(z) \"Napi kötelező óra\" mező értéke nem "
        "megengedett! 0 és 24 közötti érték adható meg!"
        "\rDolgozó 2, Heti kötelező óra: hibás érték ('-1'): A(z) \"Heti kötelező óra\" mező értéke nem "
        "megengedett! 0 és 168 közötti érték adható meg!");
}

TEST_F(ElozoEviAtvitel, AFailureHalfWayLeavesTheNewTablesEmpty) {
    elozo_->AddDolgozo("003", {"2", "", "1", "1980-01-01"});
    elozo_->Db().Exec("INSERT INTO KifHely_003 (KH_KOD, KH_NEV) VALUES ('1', 'Központ')");
    elozo_->Db().DropTable("DolgRegi_003"); // a company of last year without a change history
    ElozoEviCsatolas cs(*db_, elozo_->Utvonal());
    EXPECT_THROW(ElozoEviAdatokAtvitele(*db_, cs.Sema(), "003", "001", Ev(cs)), engine::DatabaseError);
    EXPECT_EQ(Sorok("KifHely_001"), 0);
    EXPECT_EQ(Sorok("Dolgozo_001"), 0);
}

} // namespace
