// What the documents and summaries build on: work tables private to the run, conditions with bound
// values, the master/detail walk, the address joins and the current company's texts.
#include "../support/YearDataFixture.h"

#include "common/Szoveg.h"
#include "data/AktualisCeg.h"
#include "data/Cimek.h"
#include "data/Feltetelek.h"
#include "data/MunkaTabla.h"
#include "data/ReszletLekerdezes.h"
#include "engine/Names.h"

#include <fstream>
#include <iterator>

namespace {

class ListaSegedek : public testsupport::YearDataTest {
  protected:
    void SetUp() override {
        YearDataTest::SetUp();
        Ceg("001", "Minta Kft.");
    }
    void Tetel(const std::string& dg, int honap, const std::string& datum, int sorszam, const std::string& jc,
               const std::string& mh) {
        db_->Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, "
                  "SF_DGMHKOD) VALUES (?, ?, ?, ?, ?, ?)",
                  {engine::Value(dg), engine::Value(honap), engine::Value(engine::Date::FromIso(datum)),
                   engine::Value(sorszam), engine::Value(jc), engine::Value(mh)});
    }
    std::vector<std::string> Oszlop(engine::DataSet& ds, const std::string& mezo) {
        std::vector<std::string> out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out.push_back(ds.FieldByName(mezo).AsString());
        return out;
    }
    std::string AdatfajlTartalma() {
        std::ifstream f(engine::DatabasePathInFolder(dir_.string()), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    std::set<std::string> Fajlok() {
        std::set<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            out.insert(e.path().filename().string());
        return out;
    }
};

engine::FieldDef Szoveg(const char* nev, int meret) {
    engine::FieldDef f;
    f.name = nev;
    f.size = meret;
    return f;
}

TEST_F(ListaSegedek, AWorkTableLivesInTheConnectionOnlyAndGoesWithTheObject) {
    const auto fajlok = Fajlok();
    {
        auto t =
            data::MunkaTabla::Letrehoz(*db_, "List_Proba", {Szoveg("KOD", 11), Szoveg("NEV", 50)}, {"KOD"});
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Nev(), "temp.List_Proba");
        engine::Table w(db_.get(), t->Nev());
        w.Open();
        for (const char* kod : {"3", "1", "2"}) {
            w.Append();
            w.FieldByName("KOD").SetAsString(kod);
            w.FieldByName("NEV").SetAsString("Titkos Tamás 8123456789");
            w.Post();
        }
        EXPECT_EQ(Oszlop(w, "KOD"), (std::vector<std::string>{"1", "2", "3"})); // key order
        w.Close();

        // Another workstation's connection to the same data directory sees no such table, and the
        // data file holds nothing of the rows.
        engine::Database masik(engine::DatabasePathInFolder(dir_.string()));
        EXPECT_FALSE(masik.TableExists("List_Proba"));
        EXPECT_FALSE(masik.TableExists("temp.List_Proba"));
        EXPECT_EQ(AdatfajlTartalma().find("Titkos"), std::string::npos);
        EXPECT_EQ(Fajlok(), fajlok);

        // A second run replaces it, empty.
        auto u = data::MunkaTabla::Letrehoz(*db_, "List_Proba", {Szoveg("KOD", 11)}, {"KOD"});
        engine::Table x(db_.get(), u->Nev());
        x.Open();
        EXPECT_TRUE(x.IsEmpty());
    }
    EXPECT_FALSE(db_->TableExists("temp.List_Proba"));
    EXPECT_EQ(Fajlok(), fajlok);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ListaSegedek, AWorkTableThatCannotBeMadeIsShown) {
    EXPECT_FALSE(
        data::MunkaTabla::Letrehoz(*db_, "List_Proba", {Szoveg("KOD", 11), Szoveg("KOD", 11)}, {"KOD"}));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("HIBA történt a tábla létrehozásakor! \n", 0), 0u) << Messages()[0];
}

TEST_F(ListaSegedek, ConditionsBindCodesAsTextMonthsAsNumbersAndDatesAsDates) {
    Tetel("1000", 3, "2015-03-10", 1, "100", "1");
    Tetel("270", 3, "2015-03-10", 1, "100", "1");
    Tetel("300", 3, "2015-03-25", 1, "100", "1");
    Tetel("300", 4, "2015-04-10", 1, "100", "2");
    Tetel("x' OR '1'='1", 3, "2015-03-10", 1, "100", "1");
    auto futtat = [&](const data::Feltetelek& f) {
        engine::Query q(db_.get());
        q.SetSQL("SELECT SF_DGTORZSSZAM FROM Szamfejt_001" + f.Where() +
                 " ORDER BY SF_DGTORZSSZAM, SF_HONAP");
        f.Kot(q);
        q.Open();
        return Oszlop(q, "SF_DGTORZSSZAM");
    };
    using V = std::vector<std::string>;
    data::Feltetelek kodok;
    kodok.Tartomany("SF_DGTORZSSZAM", "1", "299"); // "1000" and "270", not "300"
    EXPECT_EQ(futtat(kodok), (V{"1000", "270"}));
    data::Feltetelek marcius10;
    marcius10.Egyenlo("SF_HONAP", 3).Egyenlo("SF_KIFIZDAT", engine::Date::FromYmd(2015, 3, 10));
    EXPECT_EQ(futtat(marcius10), (V{"1000", "270", "x' OR '1'='1"}));
    data::Feltetelek idezojel;
    idezojel.Egyenlo("SF_DGTORZSSZAM", "x' OR '1'='1");
    EXPECT_EQ(futtat(idezojel), (V{"x' OR '1'='1"}));
    data::Feltetelek lista;
    lista.Bennevan("SF_DGMHKOD", {"2", "9"});
    EXPECT_EQ(futtat(lista), (V{"300"}));
    data::Feltetelek ures;
    ures.Bennevan("SF_DGMHKOD", {});
    EXPECT_EQ(futtat(ures), V{});
    data::Feltetelek forditva;
    forditva.Tartomany("SF_DGTORZSSZAM", "9", "1");
    EXPECT_EQ(futtat(forditva), V{});
    EXPECT_EQ(futtat(data::Feltetelek()).size(), 5u);

    EXPECT_EQ(kodok.Where(), " WHERE \"SF_DGTORZSSZAM\" >= :f1 AND \"SF_DGTORZSSZAM\" <= :f2");
    EXPECT_EQ(data::Feltetelek("m").Egyenlo("t.SF_HONAP", 3).And(), " AND \"t\".\"SF_HONAP\" = :m1");
    EXPECT_EQ(data::Feltetelek().Where(), "");
}

// A fund range the clerk may leave blank, bound into a plain statement as the fund returns read it.
TEST_F(ListaSegedek, ABlankEndOfAFundRangeOpensItsSide) {
    int sorszam = 0;
    for (const char* mh : {"0001", "0002", "0003", ""})
        Tetel("1", 3, "2015-03-10", ++sorszam, "100", mh);
    db_->Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD) "
              "VALUES ('1', 3, ?, 9, '100')",
              {engine::Value(engine::Date::FromYmd(2015, 3, 10))});
    using V = std::vector<std::string>;
    const struct {
        data::KodTartomany t;
        V sorok;
    } esetek[] = {
        {{"0002", "0003"}, {"0002", "0003"}},
        {{"0002", ""}, {"0002", "0003"}},
        {{"", "0002"}, {"", "0001", "0002"}}, // a blank value lies below every code
        {{"", ""}, {"(null)", "", "0001", "0002", "0003"}},
        {{"0003", "0001"}, {}},
    };
    for (const auto& e : esetek) {
        data::Feltetelek f;
        f.Egyenlo("SF_HONAP", 3).ElhagyhatoTartomany("SF_DGMHKOD", e.t);
        engine::Statement st(*db_,
                             "SELECT SF_DGMHKOD FROM Szamfejt_001" + f.Where() + " ORDER BY SF_DGMHKOD");
        f.Kot(st);
        V sorok;
        while (st.Step())
            sorok.push_back(st.ColumnIsNull(0) ? "(null)" : st.Column(0).AsString());
        EXPECT_EQ(sorok, e.sorok) << e.t.tol << "|" << e.t.ig;
    }
}

TEST_F(ListaSegedek, TheDetailFollowsTheMastersCurrentRow) {
    Tetel("1", 3, "2015-03-10", 2, "110", "1");
    Tetel("1", 3, "2015-03-10", 1, "100", "1");
    Tetel("1", 4, "2015-04-10", 1, "100", "1");
    Tetel("2", 3, "2015-03-10", 1, "300", "1");
    Tetel("3", 4, "2015-04-10", 1, "100", "1");
    engine::Query dolgozok(db_.get());
    dolgozok.SetSQL("SELECT DISTINCT SF_DGTORZSSZAM FROM Szamfejt_001 ORDER BY SF_DGTORZSSZAM");
    dolgozok.Open();
    data::Feltetelek f;
    f.Egyenlo("SF_HONAP", 3);
    data::ReszletLekerdezes tetelek(
        *db_, dolgozok, data::DolgozoSzamfejtSorai("Szamfejt_001", f, "SF_JCKOD") + " ORDER BY SF_SORSZAM");
    f.Kot(tetelek.Sorok());
    std::vector<std::string> bejart;
    for (dolgozok.First(); !dolgozok.Eof(); dolgozok.Next()) {
        tetelek.Frissit();
        bejart.push_back(dolgozok.FieldByName("SF_DGTORZSSZAM").AsString() + ":" +
                         common::Join(Oszlop(tetelek.Sorok(), "SF_JCKOD"), ","));
    }
    EXPECT_EQ(bejart, (std::vector<std::string>{"1:100,110", "2:300", "3:"}));
    EXPECT_EQ(data::DolgozoSzamfejtSorai("Szamfejt_001"),
              "SELECT * FROM \"Szamfejt_001\" WHERE SF_DGTORZSSZAM = :SF_DGTORZSSZAM");
}

TEST_F(ListaSegedek, AddressesJoinTheirPartsWithOneBlankEach) {
    db_->Exec(
        "UPDATE Cegek SET CG_IRSZ = '1111', CG_VAROS = 'Budapest', CG_KOZTER = 'Fő', CG_KOZTERJEL = 'utca', "
        "CG_HAZSZ = '1', CG_EMELET = '2' WHERE CG_KOD = '001'");
    db_->Exec(
        "INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_VAROS, DG_KOZTER, DG_KOZTERJEL, DG_HAZSZ, "
        "DG_LEPCSOHAZ, DG_AJTO, DG_IRSZ) VALUES ('1', 'Szeged', 'Kossuth', 'tér', '3', 'A', '4', '6720')");
    db_->Exec("INSERT INTO NyugP (NP_KOD, NP_NEV, NP_VAROS, NP_KOZTER, NP_KOZTERJEL, NP_HAZSZ) "
              "VALUES ('0001', 'Pénztár', 'Pécs', 'Rákóczi', 'út', '5')");
    auto& ceg = dm_->TableCegek;
    ceg.Open();
    ASSERT_TRUE(ceg.Locate("CG_KOD", {engine::Value("001")}));
    // seat: IRSZ VAROS KOZTER KOZTERJEL HAZSZ EPULET LEPCSOHAZ EMELET AJTO
    EXPECT_EQ(data::CegCime(ceg), "1111 Budapest Fő utca 1   2 ");
    EXPECT_EQ(data::CegUtcaCime(ceg), "Fő utca 1   2 ");
    auto& dg = dm_->TableDolgozo;
    dg.Open();
    // street: KOZTER KOZTERJEL HAZSZ EPULET LEPCSOHAZ EMELET AJTO, the staircase as the company's
    EXPECT_EQ(data::DolgozoUtcaCime(dg), "Kossuth tér 3  A  4");
    EXPECT_EQ(data::DolgozoLakcime(dg), "Szeged   Kossuth tér 3  A  4   6720");
    auto& np = dm_->TableNyugP;
    np.Open();
    EXPECT_EQ(data::NyugpCime(np), "Pécs Rákóczi út 5    ");
}

TEST_F(ListaSegedek, TheCurrentCompanysFieldsAndYearText) {
    db_->Exec("UPDATE Cegek SET CG_RNEV = 'Minta' WHERE CG_KOD = '001'");
    EXPECT_EQ(data::AktualisCegAdat("CG_RNEV"), ""); // Cegek closed
    dm_->TableCegek.Open();
    EXPECT_EQ(data::AktualisCegAdat("CG_RNEV"), "Minta");
    EXPECT_EQ(data::AktualisCegNev(), "Minta Kft.");
    data::EvParameterek p = data::AktualisEvParameterek();
    EXPECT_EQ(p.EvSzoveg(), "2015");
    EXPECT_EQ(p.KodNev("N", "1").value_or("?"), "Férfi");
    EXPECT_EQ(data::EvParameterek().EvSzoveg(), ""); // no year text: the date lines print empty
}

} // namespace
