// The pension insurance record sheet over the sample company, run from its window: a page per
// employee with a pension insurance legal-relation code.
#include "PenztarListaFixture.h"

#include "dataservices/NyenyiLap.h"
#include "dataservices/windows/List_NYENYI.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dataservicestest;

namespace {

class ListNYENYI : public PenztarListaTest {
  protected:
    const std::string reka = "10000000005", klara = "10000000007";
    void SetUp() override {
        PenztarListaTest::SetUp();
        // A monthly amount of 73 000 makes a day's 2 400 in a year of 365 days.
        Parameter32("73000");
        // Klára's sick leave is taken as an interruption of insurance.
        db_->Exec("UPDATE " + minta::Tabla("Jogcim") + " SET JC_JARULKOD = '21' WHERE JC_KOD = '103'");
        db_->Exec("UPDATE " + minta::Tabla("Jogcim") + " SET JC_JARULSOR = 2 WHERE JC_KOD = '120'");
        for (const std::string& dg : {reka, klara, std::string(minta::kPal)})
            Dolgozo(dg, "DG_NYENYIJOGVKOD = '01', DG_ALKMIN = '2', DG_NEM = '2'");
        // Réka's bases made 120 000 a month: 360 000 is 150 days' pay exactly; a bonus of 30 000.
        db_->Exec("UPDATE " + minta::Tabla("Szamfejt") + " SET SF_JARALAP = 120000 WHERE SF_DGTORZSSZAM = '" +
                  reka + "' AND SF_JCKOD = '300'");
        Tetel(reka, 3, "120", 30000);
        Dolgozo(reka,
                "DG_ELOZOMNYP = '0002', DG_ELOZOMNYPBEDAT = '2010-01-01', DG_ELOZOMNYPKIDAT = '2015-01-31', "
                "DG_MUNKAKOR = 'Takarító'");
        Dolgozo(klara, "DG_ELOZOMNYP = '0002', DG_ELOZOMNYPKIDAT = '2014-12-31'");
    }
    void Parameter32(const std::string& ertek) {
        db_->Exec("UPDATE " + minta::Tabla("Ertekkeszlet") + " SET EK_ERTEKNUM = " + ertek +
                  " WHERE EK_TIPUS = '0' AND EK_ERTEK = '32'");
    }
};

TEST_F(ListNYENYI, APagePerInsuredEmployee) {
    auto w = Nyit<dataservices::TList_NYENYIForm>();
    EXPECT_EQ(w->windowTitle(), "Eseti listák/NYENYI 2015");
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 3u) << Osszes(lapok); // Réka, Klára, Pál
    const auto r = Sorok(lapok[0]);
    const std::string rt = Osszes({lapok[0]});
    for (const char* sor :
         {"Nyugdíj- és Egészségbiztosítási Egyéni Nyilvántartó Lap 2015. évre | Lapszám : | 1",
          "A biztosított születési dátuma : | 1980.05.17", "TAJ : | 100001859", "Neve : | Részmunkaidős Réka",
          "Anyja neve : | Kiss Mária", "Születési helye : | Szeged | Neme : | N | Alkalmazás min. : | 01",
          "Lakcíme : | Szeged   Kárász utca 5       6720", "TB törzsszáma : | 987654321",
          "Neve : | Minta Kft.", "Címe : | 6720 Szeged Fő utca 1    ",
          "TB kifizetőhely : | N | Adószám : | 12345676213 | Adóazonosító :",
          // The previous fund left in this year.
          "Második Pénztár | 0002 | 2010.01.01 | 2015.01.31",
          // Entered in 2014: the whole year; 150 days' pay (not 151); 360 000 − 30 000.
          "01/01 | 12/31 | 150 | 330000 | 30000 | 18000 | 18000",
          "11. Munkaidő | Heti óra | Teljes rész | -tól | -ig", "20 | 01/01 | 12/31",
          "9111 | Takarító | 01/01 | 12/31",
          "Kijelentjük, hogy a fenti adatokat a valóságnak megfelelően közöltük.", "cégszerű aláírás"})
        EXPECT_TRUE(Van(r, sor)) << sor << "\n" << rt;
    const auto k = Sorok(lapok[1]);
    const std::string kt = Osszes({lapok[1]});
    // Left on 31 March: 90 days, 3 of them on sick leave; the pay covers more than the 87 days left.
    EXPECT_NE(kt.find("01/01 | 03/31 | 87 |"), std::string::npos) << kt;
    EXPECT_TRUE(Van(k, "103 | Betegszabadság (70%) | 21 | 2015.02.10 | 2015.02.12")) << kt;
    EXPECT_EQ(kt.find("Második Pénztár"), std::string::npos) << kt; // left the previous fund in 2014
    const std::string pt = Osszes({lapok[2]});
    EXPECT_NE(pt.find("Első Magánnyugdíjpénztár | 0001 | 2000.01.01"), std::string::npos) << pt;
    Ment(lapok, "list_nyenyi");

    // No entry date: an empty "-tól", the days counted from 1 January all the same.
    Dolgozo(reka, "DG_BELEPDAT = NULL");
    const std::string ures = Osszes({Futtat(w->BitBtn1).at(0)});
    EXPECT_NE(ures.find("\n12/31 | 150 | 330000"), std::string::npos) << ures;

    // A kind "1" employee prints 0 days, whatever the payroll holds.
    Dolgozo(reka, "DG_ALKMIN = '1'");
    const std::string nulla = Osszes({Futtat(w->BitBtn1).at(0)});
    EXPECT_NE(nulla.find("\n12/31 | 0 | 330000"), std::string::npos) << nulla;

    // Left in the year before and paid in this one: no insured period, not a whole year, and no day.
    Dolgozo(reka, "DG_ALKMIN = '2', DG_BELEPDAT = '2014-06-01', DG_KILEPDAT = '2014-12-15'");
    const std::string kilepett = Osszes({Futtat(w->BitBtn1).at(0)});
    EXPECT_EQ(kilepett.find("01/01"), std::string::npos) << kilepett;
    EXPECT_EQ(kilepett.find("12/31"), std::string::npos) << kilepett;
    EXPECT_NE(kilepett.find("\n0 | 330000"), std::string::npos) << kilepett;
}

TEST_F(ListNYENYI, EveryEmployeeLeftOutIsNamedAndNoEmptyPageShows) {
    // Klára's code "00", Pál's emptied: two of the three are left out, beside the eleven employees of
    // the company who never had a code.
    Dolgozo(klara, "DG_NYENYIJOGVKOD = '00'");
    Dolgozo(minta::kPal, "DG_NYENYIJOGVKOD = NULL");
    auto w = Nyit<dataservices::TList_NYENYIForm>();
    ASSERT_EQ(Futtat(w->BitBtn1).size(), 1u);
    ASSERT_FALSE(Messages().empty());
    const std::string m = Messages().back();
    EXPECT_EQ(m.rfind("13 dolgozó kimaradt:\r", 0), 0u) << m;
    EXPECT_NE(m.find("\r" + klara + " Kilépő Klára: az \"Adatsz. NYENYI jogv. kód.\" mezője \"00\""),
              std::string::npos)
        << m;
    EXPECT_NE(m.find("\r" + std::string(minta::kPal) +
                     " Pénztártag Pál: üres az \"Adatsz. NYENYI jogv. kód.\" mezője"),
              std::string::npos)
        << m;
    EXPECT_EQ(m.find(reka), std::string::npos) << m;

    // Nobody left to print: the names, and no title-only page.
    Dolgozo(reka, "DG_NYENYIJOGVKOD = NULL");
    const size_t elotte = previews.size();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(previews.size(), elotte);
    EXPECT_EQ(Messages().back().rfind("14 dolgozó kimaradt:\r", 0), 0u) << Messages().back();
}

// Réka without a TAJ number: her page still shows, with the TAJ empty, and the clerk is told whose.
TEST_F(ListNYENYI, AnEmployeeWithoutATajNumberIsNamedAndKeepsHerPage) {
    Dolgozo(reka, "DG_TAJSZ = NULL");
    auto w = Nyit<dataservices::TList_NYENYIForm>();
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 3u) << Osszes(lapok);
    EXPECT_NE(Osszes({lapok[0]}).find("Neve : | Részmunkaidős Réka"), std::string::npos);
    EXPECT_EQ(Osszes({lapok[0]}).find("100001859"), std::string::npos);
    const std::vector<std::string> m = Messages();
    EXPECT_NE(std::find(m.begin(), m.end(),
                        "1 dolgozó \"TAJ szám\" mezője nincs kitöltve, az adatai TAJ szám nélkül "
                        "szerepelnek:\r" +
                            reka + " Részmunkaidős Réka"),
              m.end());
}

TEST_F(ListNYENYI, ServiceDaysAreRoundedOnce) {
    struct Eset {
        double b;
        int64_t napok;
    };
    // 150.0 days' pay: 150 (the half added first would make it 151); 150.3: 150; 150.5: 151; the
    // days of the period cap it.
    for (const Eset& e : {Eset{360000, 150}, Eset{360720, 150}, Eset{361200, 151}, Eset{2400.0 * 400, 365}})
        EXPECT_EQ(dataservices::NyilvantartoLapNapok(365, 0, e.b, 73000, 365), e.napok) << e.b;
    // Absence of the whole period or more: no day of service, never a negative count.
    EXPECT_EQ(dataservices::NyilvantartoLapNapok(90, 90, 500000, 73000, 365), 0);
    EXPECT_EQ(dataservices::NyilvantartoLapNapok(90, 95, 500000, 73000, 365), 0);
}

TEST_F(ListNYENYI, AMissingOrZeroMonthlyAmountRefusesTheRunNamingIt) {
    for (const char* ertek : {"0", "NULL"}) {
        Parameter32(ertek);
        auto w = Nyit<dataservices::TList_NYENYIForm>();
        const size_t elotte = previews.size();
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(previews.size(), elotte) << ertek;
        ASSERT_FALSE(Messages().empty());
        EXPECT_NE(Messages().back().find("\"0\"/\"32\""), std::string::npos) << Messages().back();
        EXPECT_NE(Messages().back().find("A nyilvántartó lap nem készíthető el."), std::string::npos);
        EXPECT_TRUE(w->BitBtn1->isEnabled());
    }
}

} // namespace
