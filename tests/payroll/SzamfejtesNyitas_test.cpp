// One employee's payment opened and stored the way the payroll window and the workplace calculation
// both do it: part months paid for the days of employment, the health service contribution by the
// day, master data that cannot be calculated, and brought-forward items that are no calculation.
//
// Figures by hand from the 2015 calendar of the shipped templates: March has 22 workdays and no paid
// holiday on a workday (15 March is a Sunday); from 10 March on 16 workdays (10-13, 16-20, 23-27,
// 30-31), up to 20 March 15 (2-6, 9-13, 16-20), 10 to 20 March 9. April has 21 workdays and Easter
// Monday (6 April) as paid holiday; from 10 April on 15 workdays and no holiday.
#include "../support/EvetNyit.h"
#include "SzamfejtesFixture.h"

#include "../support/Kifizetes.h"

#include "common/SzamSzoveg.h"
#include "data/HatarKivonat.h"
#include "data/Hatarok.h"
#include "data/YearDirectory.h"
#include "engine/Errors.h"
#include "engine/Names.h"

#include "data/TableDefs.h"
#include "payroll/BeirtErtek.h"
#include "payroll/KifizetesValtozas.h"
#include "payroll/MunkahelySzamfejtes.h"
#include "payroll/Szamf.h"
#include "payroll/SzamfejtesNyitas.h"
#include "payroll/TetelBevitel.h"
#include "payroll/TetelTarolas.h"
#include "payroll/Tetelfelvitel.h"
#include "payroll/UtaltTetelek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using payroll::NyitottSzamfejtes;
using payroll::Tetel;
using payroll::TetelLista;

namespace {

constexpr const char* kOrabere = "10000000003";      // hourly, 1 000 an hour, 8 hours a day, workplace "2"
constexpr const char* kBelepo = "10000000006";       // monthly, enters on 10 March, workplace "2"
constexpr const char* kKafeterias = "10000000013";   // monthly 150 000, workplace "2"
constexpr const char* kKetgyermekes = "10000000010"; // two children, family allowance 125 000

class SzamfejtesNyitasTest : public payrolltest::SzamfejtesTest {
  protected:
    NyitottSzamfejtes Nyit(const std::string& id, int honap = 3, const std::string& kifiz = "2015.04.10") {
        return payroll::SzamfejtesNyitasa(Ceg(), {2015, honap, Datum(kifiz)}, id);
    }
    TetelLista Tarolt(const std::string& id, int honap = 3, const std::string& kifiz = "2015.04.10") {
        return payroll::TetelekBetoltese(*db_, Tabla("Szamfejt"), {id, honap, Datum(kifiz)});
    }
    static std::optional<double> Osszeg(const TetelLista& l, const char* kod) {
        const Tetel* t = l.Elso(kod);
        return t ? t->SF_OSSZEG : std::nullopt;
    }
    void Munkaviszony(const std::string& id, const std::string& belep, const std::string& kilep) {
        DolgozoMezo(id, "DG_BELEPDAT", belep);
        DolgozoMezo(id, "DG_KILEPDAT", kilep);
    }
};

TEST_F(SzamfejtesNyitasTest, APartMonthPaysTheWorkdaysOfEmployment) {
    struct Eset {
        const char* id;
        const char* belep;
        const char* kilep;
        int honap;
        const char* kod;
        int nap;
        double ora;
        double osszeg;
        bool unnep; // a paid holiday item
    };
    // Monthly wage 220 000: 10 000 a workday of March (22 workdays); hourly 1 000 for 8 hours a day.
    for (const Eset& e : {
             Eset{kBelepo, "2015.03.10", "", 3, "100", 16, 128, 160000, false},
             Eset{kBelepo, "2011.06.01", "2015.03.20", 3, "100", 15, 120, 150000, false},
             Eset{kBelepo, "2015.03.10", "2015.03.20", 3, "100", 9, 72, 90000, false},
             Eset{kBelepo, "2011.06.01", "", 3, "100", 22, 176, 220000, false},
             Eset{kOrabere, "2015.03.10", "", 3, "101", 16, 128, 128000, false},
             Eset{kOrabere, "2014.05.01", "2015.03.20", 3, "101", 15, 120, 120000, false},
             Eset{kOrabere, "2015.03.10", "2015.03.20", 3, "101", 9, 72, 72000, false},
             // April: 21 workdays and Easter Monday; the wage of a day is 220 000 / 22.
             Eset{kBelepo, "2015.04.10", "", 4, "100", 15, 120, 150000, false},
             Eset{kBelepo, "2015.04.01", "", 4, "100", 21, 168, 210000, true},
         }) {
        const std::string eset =
            std::string(e.id) + " " + e.belep + "-" + e.kilep + " / " + std::to_string(e.honap);
        DolgozoMezo(kBelepo, "DG_ALAPBER", "220000");
        Munkaviszony(e.id, e.belep, e.kilep);
        const NyitottSzamfejtes n = Nyit(e.id, e.honap, e.honap == 3 ? "2015.03.20" : "2015.04.20");
        ASSERT_TRUE(n.k && !n.hiba) << eset << ": " << n.hiba.value_or("");
        const Tetel* alap = n.lista.Elso(e.kod);
        ASSERT_TRUE(alap) << eset;
        EXPECT_EQ(alap->SF_NAP, e.nap) << eset;
        EXPECT_EQ(alap->SF_ORA, e.ora) << eset;
        EXPECT_EQ(alap->SF_OSSZEG, e.osszeg) << eset;
        EXPECT_EQ(alap->SF_JARALAP, e.osszeg) << eset;
        EXPECT_EQ(n.lista.Elso(e.kod == std::string("100") ? "102" : "102F") != nullptr, e.unnep) << eset;
    }
}

TEST_F(SzamfejtesNyitasTest, AMonthOutsideEmploymentPaysNoBaseWage) {
    Munkaviszony(kBelepo, "2015.03.10", "");
    EXPECT_FALSE(Nyit(kBelepo, 2, "2015.03.10").lista.Elso("100")) << "February, before the entry";
    Munkaviszony(kBelepo, "2011.06.01", "2015.02.20");
    EXPECT_FALSE(Nyit(kBelepo, 3, "2015.02.20").lista.Elso("100")) << "March, after the leaving";
}

TEST_F(SzamfejtesNyitasTest, TheHealthServiceContributionIs231ADayOfAPartMonth) {
    // 6 930 a month, 231 a day of the insured relationship (6 930 / 30).
    struct Eset {
        const char* belep;
        const char* kilep;
        int honap;
        double osszeg;
    };
    DolgozoMezo(kKafeterias, "DG_BALJAR", "I");
    for (const Eset& e : {
             Eset{"2015.03.19", "", 3, 3003},           // 13 days
             Eset{"2013.04.01", "", 3, 6930},           // the whole month of 31 days
             Eset{"2015.03.10", "", 3, 5082},           // 22 days
             Eset{"2013.04.01", "2015.03.20", 3, 4620}, // 20 days
             Eset{"2015.03.02", "", 3, 6930},           // 30 days: 30 x 231
             Eset{"2013.04.01", "", 2, 6930},           // February, 28 days
             Eset{"2015.02.15", "", 2, 3234},           // 14 days
             Eset{"2015.03.10", "2015.03.20", 3, 2541}, // 11 days
         }) {
        const std::string eset = std::string(e.belep) + "-" + e.kilep + " / " + std::to_string(e.honap);
        Munkaviszony(kKafeterias, e.belep, e.kilep);
        const NyitottSzamfejtes n = Nyit(kKafeterias, e.honap, e.honap == 3 ? "2015.03.20" : "2015.02.20");
        ASSERT_TRUE(n.k && !n.hiba) << eset << ": " << n.hiba.value_or("");
        EXPECT_EQ(Osszeg(n.lista, "342"), e.osszeg) << eset;
    }
}

TEST_F(SzamfejtesNyitasTest, MasterDataThatCannotBeCalculatedIsNamedAndNothingIsCalculated) {
    struct Eset {
        const char* id;
        const char* mezo;
        const char* ertek;
        const char* regi;
        const char* uzenet;
    };
    for (const Eset& e : {
             Eset{kKafeterias, "DG_ALKMIN", "", "1", "alkalmazási minősége (Alkalm. min.) nincs megadva"},
             Eset{kKafeterias, "DG_BERFORM", "", "1", "bérformája (Bérforma) nincs megadva"},
             Eset{kOrabere, "DG_NAPIKOTORA", "0", "8",
                  "órabéres, de a napi kötelező óraszáma (Napi kötelező óra) 0"},
         }) {
        const std::string id = e.id;
        DolgozoMezo(id, e.mezo, e.ertek);
        const std::string vart =
            "A(z) " + id + " törzsszámú dolgozó " + e.uzenet + ": a dolgozó nem számfejthető!";

        const NyitottSzamfejtes n = Nyit(id);
        EXPECT_FALSE(n.k) << e.mezo;
        EXPECT_EQ(n.hiba, vart);
        EXPECT_TRUE(n.lista.Ures());

        // The workplace calculation says the same and stores nothing for the employee.
        const payroll::MunkahelyEredmeny m =
            payroll::MunkahelySzamfejtes(Ceg(), {2015, 3, Datum("2015.04.10")}, "2");
        for (const payroll::DolgozoSzamfejtes& d : m.dolgozok)
            if (d.torzsszam == id) {
                EXPECT_EQ(d.eredmeny, payroll::DolgozoSzamfejtes::Eredmeny::Hiba);
                EXPECT_EQ(d.uzenet, vart);
            }
        EXPECT_TRUE(Tarolt(id).Ures()) << e.mezo;
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        DolgozoMezo(id, e.mezo, e.regi);
    }
}

TEST_F(SzamfejtesNyitasTest, BroughtForwardItemsNeitherStopTheCalculationNorTakeTheBaseWage) {
    // Brought-forward amounts recorded on the payment date and earlier in the month (serials from 8001).
    Tetel a = TaroltTetel(kKafeterias, 3, "2015.04.10", "899", 40000);
    a.SF_SORSZAM = 8001;
    Tetel b = TaroltTetel(kKafeterias, 3, "2015.04.03", "899", 10000);
    b.SF_SORSZAM = 8001;
    payroll::TetelekBeszurasa(*db_, Tabla("Szamfejt"), {a, b});

    const payroll::MunkahelyEredmeny m =
        payroll::MunkahelySzamfejtes(Ceg(), {2015, 3, Datum("2015.04.10")}, "2");
    for (const payroll::DolgozoSzamfejtes& d : m.dolgozok) {
        if (d.torzsszam == kKafeterias) {
            EXPECT_EQ(d.eredmeny, payroll::DolgozoSzamfejtes::Eredmeny::Rogzitve) << d.uzenet;
        }
    }
    const TetelLista l = Tarolt(kKafeterias);
    EXPECT_EQ(Osszeg(l, "100"), 150000) << "the month's base wage";
    EXPECT_EQ(Osszeg(l, "750"), 98250) << "150 000 less 34.5 %: the brought-forward amount is not paid";
    const Tetel* hozott = l.Elso("899");
    ASSERT_TRUE(hozott) << "kept at the store";
    EXPECT_EQ(hozott->SF_SORSZAM, 8001);
    EXPECT_EQ(hozott->SF_OSSZEG, 40000);
    int n = 0;
    for (const Tetel& t : l) {
        if (t.SF_JCKOD != "899") {
            EXPECT_EQ(t.SF_SORSZAM, ++n);
        }
    }

    // Opened again, the payment is the calculation stored; the brought-forward item stays apart.
    const NyitottSzamfejtes ujra = Nyit(kKafeterias);
    EXPECT_TRUE(ujra.tarolt);
    EXPECT_FALSE(ujra.lista.Elso("899"));
    EXPECT_EQ(ujra.lista.Meret(), l.Meret() - 1);

    // Deleting the calculation (an empty list stored) leaves the brought-forward item.
    payroll::SzamfejtesRogzitese(Ceg(), {kKafeterias, 3, Datum("2015.04.10")}, TetelLista{}, ujra.alap);
    const TetelLista maradt = Tarolt(kKafeterias);
    ASSERT_EQ(maradt.Meret(), 1u);
    EXPECT_EQ(maradt[0].SF_JCKOD, "899");
    EXPECT_EQ(maradt[0].SF_SORSZAM, 8001);
}

TEST_F(SzamfejtesNyitasTest, ABroughtForwardItemWhoseSerialTheListTakesIsNumberedAfterIt) {
    // Stored by an earlier version among the calculation's serials.
    Tetel a = TaroltTetel(kKafeterias, 3, "2015.04.10", "899", 40000);
    a.SF_SORSZAM = 2;
    payroll::TetelekBeszurasa(*db_, Tabla("Szamfejt"), {a});
    const NyitottSzamfejtes n = Nyit(kKafeterias);
    ASSERT_FALSE(n.tarolt);
    payroll::SzamfejtesRogzitese(Ceg(), {kKafeterias, 3, Datum("2015.04.10")}, n.lista, n.alap);
    const TetelLista l = Tarolt(kKafeterias);
    ASSERT_TRUE(l.Elso("899"));
    EXPECT_EQ(l.Elso("899")->SF_SORSZAM, static_cast<int>(n.lista.Meret()) + 1);
    EXPECT_EQ(l.Meret(), n.lista.Meret() + 1);
}

// A store that fails because another workstation updated the year to a later build's meanwhile (here
// the record's table of marks of another make, the year's version above this build's) is told in words:
// another workstation updated the year, the program must be updated. Nothing is stored. The same
// failure in a year of this version is told as a failed operation of the database.
TEST_F(SzamfejtesNyitasTest, AStoreThatFailsBecauseAnotherWorkstationUpdatedTheYearSaysSo) {
    const NyitottSzamfejtes n = Nyit(kKafeterias);
    ASSERT_FALSE(n.lista.Ures());
    const std::string jelek = engine::QuoteTableName(data::ElavultNev(Tabla("Szamfejt")));
    db_->Exec("DROP TABLE " + jelek);
    db_->Exec("CREATE TABLE " + jelek + " (KIFIZETES INT)");
    const auto tarolas = [&] {
        try {
            payroll::SzamfejtesRogzitese(Ceg(), {kKafeterias, 3, Datum("2015.04.10")}, n.lista, n.alap);
        } catch (const engine::EngineError& e) {
            return std::string(e.what());
        }
        return std::string("<tárolva>");
    };
    EXPECT_EQ(tarolas(), "Az adatbázis a műveletet nem tudta végrehajtani: " + db_->Path());
    db_->Exec("PRAGMA user_version = " + std::to_string(data::kEvValtozat + 1));
    EXPECT_EQ(tarolas(), "Az év adatbázisát egy másik munkaállomás közben a program egy újabb változatára "
                         "frissítette: " +
                             db_->Path() +
                             "\rEzzel a változattal nem írható tovább. Frissítse a programot a legújabb "
                             "változatra!");
    EXPECT_TRUE(Tarolt(kKafeterias).Ures());
}

// Another program dropped a table of the payroll's record of payments, whose triggers then fail every
// write of the payroll table: a store makes the record anew of the rows, with "Várjon" and why, and
// stores; the record is again what the rows make, and the defaults read it. The payment's store and
// the brought-forward items' store alike.
TEST_F(SzamfejtesNyitasTest, AStoreAfterATableOfTheRecordWasDroppedMakesTheRecordAnew) {
    const std::string t = Tabla("Szamfejt");
    const NyitottSzamfejtes elso = Nyit(kOrabere);
    payroll::SzamfejtesRogzitese(Ceg(), {kOrabere, 3, Datum("2015.04.10")}, elso.lista, elso.alap);
    const NyitottSzamfejtes n = Nyit(kKafeterias);
    Tetel hozott = TaroltTetel(kKafeterias, 3, "2015.04.10", "899", 40000);
    hozott.SF_SORSZAM = 8001;
    const std::pair<const char*, std::function<void()>> irok[] = {
        {"the payment's store",
         [&] {
             payroll::SzamfejtesRogzitese(Ceg(), {kKafeterias, 3, Datum("2015.04.10")}, n.lista, n.alap);
         }},
        {"the brought-forward items' store", [&] { payroll::TetelekBeszurasa(*db_, t, {hozott}); }},
    };
    for (const std::string& tabla : {data::KivonatNev(t), data::ElavultNev(t), data::HonapokNev(t)})
        for (const auto& [mit, ir] : irok) {
            SCOPED_TRACE(tabla + ", " + mit);
            engine::Database::Transaction eset(*db_); // rolled back after the case
            dialogs_->varakozasok.clear();
            db_->DropTable(tabla);
            try {
                ir();
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            EXPECT_FALSE(Tarolt(kKafeterias).Ures());
            EXPECT_EQ(dialogs_->varakozasok,
                      std::vector<std::string>{
                          "A számfejtés kifizetéseinek kivonatából hiányzik egy tábla, a program most "
                          "elkészíti újra."});
            EXPECT_TRUE(data::KivonatHasznalhato(*db_, t));
            KivonatIgaz(t);
            eset.Rollback();
        }
}

// Another program takes rows of the payroll's record of payments (the sqlite3 program empties it, say),
// and a payment is stored before the next opening: the store, which adds the row of its own payment,
// the one the opening's check looks at, makes the record anew of the rows before it writes, with
// "Várjon" and why. The next opening finds the record whole, and the summary windows' defaults are
// those of a pass over the rows. The payment's store and the brought-forward items' store alike; each
// case follows the one before.
TEST_F(SzamfejtesNyitasTest, AStoreAfterAnotherProgramTookRowsOfTheRecordMakesItAnew) {
    const std::string t = Tabla("Szamfejt");
    const std::string k = engine::QuoteTableName(data::KivonatNev(t)),
                      j = engine::QuoteTableName(data::ElavultNev(t));
    const NyitottSzamfejtes elso = Nyit(kOrabere);
    payroll::SzamfejtesRogzitese(Ceg(), {kOrabere, 3, Datum("2015.04.10")}, elso.lista, elso.alap);
    const NyitottSzamfejtes masodik = Nyit(kBelepo, 2, "2015.03.10");
    payroll::SzamfejtesRogzitese(Ceg(), {kBelepo, 2, Datum("2015.03.10")}, masodik.lista, masodik.alap);
    // The defaults the summary windows propose, from the record and by a pass over the rows.
    using P = std::pair<std::string, std::string>;
    const auto alapertekek = [&] {
        return data::Hatarok(t,
                             {{"SF_HONAP"}, {"SF_KIFIZDAT"}, {"SF_DGTORZSSZAM"}, {"SF_JCKOD"}, {"SF_MHKOD"}});
    };
    const auto menet = [&] {
        db_->Exec("SAVEPOINT menet");
        db_->DropTable(data::KivonatNev(t));
        const std::vector<P> h = alapertekek();
        db_->Exec("ROLLBACK TO menet");
        db_->Exec("RELEASE menet");
        return h;
    };
    const auto fizetes = [&](const char* id, int honap, const char* kifiz) {
        const NyitottSzamfejtes n = Nyit(id, honap, kifiz);
        payroll::SzamfejtesRogzitese(Ceg(), {id, honap, Datum(kifiz)}, n.lista, n.alap);
    };
    struct Eset {
        const char* mit;
        std::vector<std::string> sql;
        std::function<void()> ir;
        P honap, kifizdat; // worked out from the payments
    };
    const Eset esetek[] = {
        {"the record emptied, then a payment's store",
         {"DELETE FROM " + k},
         [&] { fizetes(kKafeterias, 3, "2015.04.10"); },
         {"2", "3"},
         {"2015.03.10", "2015.04.10"}},
        {"the row of the payment written last deleted, then a store of brought-forward items",
         {"DELETE FROM " + k + " WHERE UTOLSO_SOR = (SELECT MAX(rowid) FROM " + engine::QuoteTableName(t) +
          ")"},
         [&] {
             Tetel hozott = TaroltTetel(kKetgyermekes, 3, "2015.04.10", "899", 40000);
             hozott.SF_SORSZAM = 8001;
             payroll::TetelekBeszurasa(*db_, t, {hozott});
         },
         {"2", "3"},
         {"2015.03.10", "2015.04.10"}},
        {"the marks emptied after a payment of April written past the store, then a payment's store",
         {"INSERT INTO " + engine::QuoteTableName(t) +
              " (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM) VALUES ('" + kBelepo +
              "', 4, '2015-05-08', '899', 8001)",
          "DELETE FROM " + j},
         [&] { fizetes(kOrabere, 3, "2015.04.20"); },
         {"2", "4"},
         {"2015.03.10", "2015.05.08"}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mit);
        for (const std::string& sql : e.sql)
            db_->Exec(sql);
        dialogs_->varakozasok.clear();
        e.ir();
        EXPECT_EQ(dialogs_->varakozasok,
                  std::vector<std::string>{"A számfejtés kifizetéseinek kivonata nem egyezik a számfejtés "
                                           "tételeivel, a program most elkészíti újra."});
        dialogs_->varakozasok.clear();
        testsupport::EvetNyit(dir_.string());
        EXPECT_EQ(dialogs_->varakozasok, std::vector<std::string>{}) << "the store left nothing to repair";
        const std::vector<P> a = alapertekek();
        EXPECT_EQ(a, menet());
        EXPECT_EQ(a[0], e.honap);
        EXPECT_EQ(a[1], e.kifizdat);
        EXPECT_TRUE(data::KivonatHasznalhato(*db_, t));
        KivonatIgaz(t);
    }
}

// A payment stored before one stored earlier gives that one its share of the month again, recalculated
// over its stored items: an amount the clerk typed there (a garnishment of 5 000 over its 10 %) is
// stored again as typed.
TEST_F(SzamfejtesNyitasTest, TheMonthsOtherPaymentsKeepAnAmountTypedWhenTheyAreSharedAgain) {
    constexpr const char* kHavibe = "10000000002";
    data::FillTable(
        *db_, Tabla("RJogcim"), {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG", "RJ_SZAZ"},
        {{std::string(kHavibe), std::string("400"), std::string("1"), std::string("0"), std::string("10")}});
    Ujratolt();
    // Each payment as the payroll window builds and stores it: an item typed through the entry
    // dialog's rules, the list recalculated for its code.
    const auto fizet = [&](const std::string& kifiz, const std::string& kod, double osszeg, bool modositas) {
        NyitottSzamfejtes n = Nyit(kHavibe, 3, kifiz);
        ASSERT_TRUE(n.k);
        payroll::TetelBevitel b = modositas ? payroll::TetelBevitel(*n.k, n.lista, *n.lista.Elso(kod))
                                            : payroll::TetelBevitel(*n.k, n.lista);
        if (!modositas)
            b.KodKilepes(kod);
        b.tetel.SF_OSSZEG = osszeg;
        b.OsszegKilepes();
        const TetelLista elozo = n.lista;
        if (modositas)
            *n.lista.Elso(kod) = b.tetel;
        else
            n.lista.Hozzaad(b.tetel);
        payroll::UjraSzamol(*n.k, n.lista, kod);
        payroll::SzamfejtesRogzitese(Ceg(), {kHavibe, 3, Datum(kifiz)}, n.lista, n.alap);
    };
    fizet("2015.04.10", "400", 5000, true);
    ASSERT_EQ(Osszeg(Tarolt(kHavibe, 3, "2015.04.10"), "400"), 5000);
    fizet("2015.04.05", "120", 20000, false);
    EXPECT_EQ(Osszeg(Tarolt(kHavibe, 3, "2015.04.10"), "400"), 5000);
}

// A month paid in several payments takes its tax, allowances and contributions as the month paid in
// one payment, however its payments are dated, stored or deleted. Kétgyermekes Kálmán earns 200 000 a
// month, has two children (a family allowance of 2 x 62 500 = 125 000 off the tax base, 20 000 of
// tax) and claims the family contribution allowance; March pays him 280 000: a 30 000 bonus ("120"),
// the wage ("100") and a 50 000 bonus.
//   The month in one payment: tax base 280 000, tax 16 % = 44 800 ("309"), which takes the whole
//   allowance's 20 000: the advance is 16 % of 155 000 = 24 800 ("320"); the contributions 10 % = 28 000
//   ("300"), 4 % = 11 200 ("306") and 3 % = 8 400 ("307"), none reduced.
//   Paid as 30 000 on 5 March first, the month up to it has a tax of 4 800: 61 875 of the allowance
//   goes against its base, and the 15 200 of tax value its tax cannot take against its 5 100 of
//   contributions (306, 307 and 300 all 0); the wage after it gives that back, its tax taking the rest
//   of the allowance. (Given per payment and never taken back, the month kept 31 875 of allowance
//   against 5 100 of contributions, and a tax of 29 900.)
TEST_F(SzamfejtesNyitasTest, AMonthOfSeveralPaymentsIsTaxedAsTheMonthInOnePayment) {
    DolgozoMezo(kKetgyermekes, "DG_ALAPBER", "200000");
    using testsupport::BeirtTetel;
    using Osszegek = std::array<double, 3>; // amount, tax base, contribution base
    const auto honap = [&] { return testsupport::HonapKodonkent(*db_, Tabla("Szamfejt"), kKetgyermekes, 3); };
    const auto kifizetes = [&](const char* kifiz, const std::vector<BeirtTetel>& tetelek) {
        testsupport::KifizetesRogzitese(Ceg(), kKetgyermekes, 3, Datum(kifiz), tetelek);
    };

    kifizetes("2015.03.10", {{"100", 200000}, {"120", 30000}, {"120", 50000}});
    const auto egyben = honap();
    EXPECT_EQ(egyben.at("309"), (Osszegek{44800, 280000, 0}));
    EXPECT_EQ(egyben.at("320"), (Osszegek{24800, 155000, 0}));
    EXPECT_EQ(egyben.at("314A"), (Osszegek{125000, 0, 0}));
    EXPECT_EQ(egyben.at("300"), (Osszegek{28000, 0, 280000}));
    EXPECT_EQ(egyben.at("306"), (Osszegek{11200, 0, 280000}));
    EXPECT_EQ(egyben.at("307"), (Osszegek{8400, 0, 280000}));

    struct Kifizetes {
        enum Mod { Ablak, Torles, Munkahely };
        const char* kifiz;
        std::vector<BeirtTetel> tetelek; // typed in the payroll window
        Mod mod = Ablak; // or the stored payment deleted, or the workplace run's calculation stored
    };
    struct Eset {
        const char* nev;
        std::vector<Kifizetes> kifizetesek; // in the order stored
    };
    const std::vector<BeirtTetel> ber = {{"100", 200000}};
    for (const Eset& e : {
             Eset{"stored in date order",
                  {{"2015.03.05", {{"120", 30000}}}, {"2015.03.10", ber}, {"2015.03.20", {{"120", 50000}}}}},
             // the bonus of the 5th stored last, before both: the month shared again from it
             Eset{"stored before the stored ones",
                  {{"2015.03.10", ber}, {"2015.03.20", {{"120", 50000}}}, {"2015.03.05", {{"120", 30000}}}}},
             // the wage the workplace run's calculation gives the month's first payment
             Eset{"the wage by the workplace run",
                  {{"2015.03.10", {}, Kifizetes::Munkahely},
                   {"2015.03.20", {{"120", 50000}}},
                   {"2015.03.05", {{"120", 30000}}}}},
             // the bonus of the 5th stored as 20 000 and raised by 10 000 after the later ones: they
             // are shared again from it
             Eset{"an earlier payment changed",
                  {{"2015.03.05", {{"120", 20000}}},
                   {"2015.03.10", ber},
                   {"2015.03.20", {{"120", 50000}}},
                   {"2015.03.05", {{"120", 10000}}}}},
             // a 40 000 bonus on the 2nd took the allowance first; deleted, the others share it again
             Eset{"the first payment deleted",
                  {{"2015.03.02", {{"120", 40000}}},
                   {"2015.03.05", {{"120", 30000}}},
                   {"2015.03.10", ber},
                   {"2015.03.20", {{"120", 50000}}},
                   {"2015.03.02", {}, Kifizetes::Torles}}},
             // 130 000 paid on the 5th, 50 000 of it taken back on the 20th: the tax withheld on it
             // (8 000) given back, the allowance the 5th took (125 000) kept
             Eset{
                 "a bonus taken back",
                 {{"2015.03.05", {{"120", 130000}}}, {"2015.03.10", ber}, {"2015.03.20", {{"120", -50000}}}}},
         }) {
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        for (const Kifizetes& k : e.kifizetesek) {
            if (k.mod == Kifizetes::Torles)
                testsupport::KifizetesTorlese(Ceg(), kKetgyermekes, 3, Datum(k.kifiz));
            else if (k.mod == Kifizetes::Munkahely)
                payroll::MunkahelySzamfejtes(Ceg(), {2015, 3, Datum(k.kifiz)}, "1");
            else
                kifizetes(k.kifiz, k.tetelek);
        }
        EXPECT_EQ(honap(), egyben) << e.nev;
    }
}

} // namespace

// What the program gave follows its rule when the master data moves; only a figure the clerk typed
// stays. Havibéres Henrik's March (300 000 for 22 workdays, 8 hours a day) is stored as calculated, or
// with 250 000 typed over the base wage; the master data then changes, the payment is reopened and 5
// days of paid leave ("111") are added, as the payroll window does: the base wage is given for 17 days
// by the master data as it stands (330 000 x 17 / 22 = 255 000; 6 hours a day: 102 hours, 300 000 x
// 17 / 22 = 231 818), with no word of a typed figure; a typed one stays, named beside the computed one.
TEST_F(SzamfejtesNyitasTest, ABaseWageTheProgramGaveFollowsTheMasterDataAndOnlyATypedOneStays) {
    constexpr const char* kHavibe = "10000000002";
    struct Eset {
        const char* mezo;
        const char* ertek;
        std::optional<double> beirt; // typed over the base wage before the store
        double osszeg;               // the base wage for 17 days
        double ora;
        const char* uzenet; // the figures the notice names ("": no notice of a typed figure)
    };
    const Eset esetek[] = {
        {"DG_ALAPBER", "330000", std::nullopt, 255000, 136, ""},
        {"DG_NAPIKOTORA", "6", std::nullopt, 231818, 102, ""},
        {"DG_ALAPBER", "330000", 250000.0, 250000, 136,
         "a beírt 250\u00A0000 maradt, a számított 255\u00A0000 helyett"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.mezo) + " " + e.ertek);
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        DolgozoMezo(kHavibe, "DG_ALAPBER", "300000");
        DolgozoMezo(kHavibe, "DG_NAPIKOTORA", "8");
        Ujratolt();
        {
            NyitottSzamfejtes n = Nyit(kHavibe);
            ASSERT_TRUE(n.k);
            ASSERT_EQ(Osszeg(n.lista, "100"), 300000);
            if (e.beirt) {
                payroll::TetelBevitel b(*n.k, n.lista, *n.lista.Elso("100"));
                b.tetel.SF_OSSZEG = *e.beirt;
                b.OsszegKilepes();
                b.Lezaras();
                *n.lista.Elso("100") = b.tetel;
                payroll::UjraSzamol(*n.k, n.lista, "100");
            }
            payroll::SzamfejtesRogzitese(Ceg(), {kHavibe, 3, Datum("2015.04.10")}, n.lista, n.alap);
        }
        DolgozoMezo(kHavibe, e.mezo, e.ertek);
        Ujratolt();

        NyitottSzamfejtes n = Nyit(kHavibe);
        ASSERT_TRUE(n.tarolt);
        payroll::TetelBevitel b(*n.k, n.lista);
        b.KodKilepes("111");
        b.tetel.SF_NAP = 5;
        b.NapKilepes();
        b.Lezaras();
        n.lista.Hozzaad(b.tetel);
        const payroll::SzamfejtesEredmeny r = payroll::UjraSzamol(*n.k, n.lista, "111");
        const Tetel& alap = *n.lista.Elso("100");
        EXPECT_EQ(alap.SF_NAP, 17);
        EXPECT_EQ(alap.SF_ORA, e.ora);
        EXPECT_EQ(alap.SF_OSSZEG, e.osszeg);
        EXPECT_EQ(alap.SF_ADOALAP, e.osszeg);
        const auto beirtSzo = std::count_if(r.figyelmeztetesek.begin(), r.figyelmeztetesek.end(),
                                            [](const std::string& u) { return u.find("beírt") != u.npos; });
        if (*e.uzenet) {
            ASSERT_EQ(beirtSzo, 1);
            EXPECT_NE(r.figyelmeztetesek.front().find(e.uzenet), std::string::npos)
                << r.figyelmeztetesek.front();
        } else {
            EXPECT_EQ(beirtSzo, 0) << r.figyelmeztetesek.front();
        }
        payroll::SzamfejtesRogzitese(Ceg(), {kHavibe, 3, Datum("2015.04.10")}, n.lista, n.alap);
        const TetelLista tarolt = Tarolt(kHavibe);
        EXPECT_EQ(Osszeg(tarolt, "100"), e.osszeg);
        EXPECT_EQ(tarolt.Elso("100")->SF_BEIRT, e.beirt ? "O" : "") << "the mark is stored with the item";
    }
}

// A stored payment keeps the wage it was paid on. Havibéres Henrik's January (300 000 a month; 21
// workdays and New Year's Day: 300 000 x 21 / 22 = 286 364 for "100" and 13 636 for "102") is stored
// as calculated (paid 02.10); his wage is then raised to 320 000 for March. A bonus of 10 000 added to
// January's payment, or a January payment of 10 000 dated 02.05 stored before it, leaves the base as
// paid (on the new wage it would be 305 455 + 14 545): its days did not change. The tax of the payment
// with the bonus is 16 % of 310 000 = 49 600; the re-shared 02.10 payment is not changed and not told.
TEST_F(SzamfejtesNyitasTest, AStoredPaymentKeepsTheWageItWasPaidOnWhenItIsRecalculated) {
    constexpr const char* kHavibe = "10000000002";
    for (const bool korabbiKifizetes : {false, true}) {
        SCOPED_TRACE(korabbiKifizetes ? "a payment dated before it" : "a bonus added");
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        DolgozoMezo(kHavibe, "DG_ALAPBER", "300000");
        Ujratolt();
        {
            NyitottSzamfejtes n = Nyit(kHavibe, 1, "2015.02.10");
            ASSERT_TRUE(n.k && !n.hiba);
            ASSERT_EQ(Osszeg(n.lista, "100"), 286364);
            ASSERT_EQ(Osszeg(n.lista, "102"), 13636);
            payroll::SzamfejtesRogzitese(Ceg(), {kHavibe, 1, Datum("2015.02.10")}, n.lista, n.alap);
        }
        DolgozoMezo(kHavibe, "DG_ALAPBER", "320000");
        Ujratolt();
        if (korabbiKifizetes) {
            const std::vector<payroll::KifizetesValtozas> v =
                testsupport::KifizetesRogzitese(Ceg(), kHavibe, 1, Datum("2015.02.05"), {{"120", 10000}});
            for (const payroll::KifizetesValtozas& k : v)
                EXPECT_NE(k.kifizDat, Datum("2015.02.10")) << "the re-shared payment did not change";
        } else {
            NyitottSzamfejtes n = Nyit(kHavibe, 1, "2015.02.10");
            ASSERT_TRUE(n.tarolt);
            payroll::TetelBevitel b(*n.k, n.lista);
            b.KodKilepes("120");
            b.tetel.SF_OSSZEG = 10000;
            b.OsszegKilepes();
            b.Lezaras();
            const TetelLista elozo = n.lista;
            n.lista.Hozzaad(b.tetel);
            const payroll::SzamfejtesEredmeny r = payroll::UjraSzamol(*n.k, n.lista, "120", {}, &elozo);
            EXPECT_TRUE(r.figyelmeztetesek.empty()) << r.figyelmeztetesek.front();
            EXPECT_EQ(Osszeg(n.lista, "309"), 49600);
            payroll::SzamfejtesRogzitese(Ceg(), {kHavibe, 1, Datum("2015.02.10")}, n.lista, n.alap);
        }
        const TetelLista tarolt = Tarolt(kHavibe, 1, "2015.02.10");
        EXPECT_EQ(Osszeg(tarolt, "100"), 286364);
        EXPECT_EQ(Osszeg(tarolt, "102"), 13636);
        EXPECT_EQ(tarolt.Elso("100")->SF_ORA, 168);
    }
}

// A transfer given as an amount by its recurring item ("420", 20 000) follows the recurring item: its
// amount raised to 30 000, the stored payment reopened and a bonus added gives 30 000. One typed above
// the net is told with both figures and the debt it leaves, before the store.
TEST_F(SzamfejtesNyitasTest, ATransferFollowsItsRecurringAmountAndOneTypedAboveTheNetIsTold) {
    constexpr const char* kHavibe = "10000000002";
    data::FillTable(*db_, Tabla("RJogcim"), {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG"},
                    {{std::string(kHavibe), std::string("420"), std::string("1"), std::string("20000")}});
    Ujratolt();
    {
        NyitottSzamfejtes n = Nyit(kHavibe);
        ASSERT_EQ(Osszeg(n.lista, "420"), 20000);
        payroll::SzamfejtesRogzitese(Ceg(), {kHavibe, 3, Datum("2015.04.10")}, n.lista, n.alap);
    }
    db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_OSSZEG = 30000");
    Ujratolt();
    NyitottSzamfejtes n = Nyit(kHavibe);
    ASSERT_TRUE(n.tarolt);
    payroll::TetelBevitel bonusz(*n.k, n.lista);
    bonusz.KodKilepes("120");
    bonusz.tetel.SF_OSSZEG = 10000;
    bonusz.OsszegKilepes();
    n.lista.Hozzaad(bonusz.tetel);
    payroll::UjraSzamol(*n.k, n.lista, "120");
    EXPECT_EQ(Osszeg(n.lista, "420"), 30000);

    const double netto = Osszeg(n.lista, "420").value_or(0) + Osszeg(n.lista, "750").value_or(0);
    payroll::TetelBevitel b(*n.k, n.lista, *n.lista.Elso("420"));
    b.tetel.SF_OSSZEG = 400000;
    b.OsszegKilepes();
    b.Lezaras();
    *n.lista.Elso("420") = b.tetel;
    const payroll::SzamfejtesEredmeny r = payroll::UjraSzamol(*n.k, n.lista, "420");
    EXPECT_EQ(Osszeg(n.lista, "420"), 400000) << "typed, kept";
    const std::string ft = common::ForintSzoveg(static_cast<int64_t>(netto));
    const auto told =
        std::find_if(r.figyelmeztetesek.begin(), r.figyelmeztetesek.end(), [&](const std::string& u) {
            return u.find("400\u00A0000\u00A0Ft") != u.npos && u.find(ft) != u.npos &&
                   u.find(common::ForintSzoveg(static_cast<int64_t>(400000 - netto)) + "-tal tartozik") !=
                       u.npos;
        });
    EXPECT_NE(told, r.figyelmeztetesek.end())
        << (r.figyelmeztetesek.empty() ? "no warning" : r.figyelmeztetesek.back());
}

// A recurring item given as an amount is the month's: a deduction of 20 000 a month ("410"), a payment
// of 10 000 a month ("130") are carried once by the month's payments together, by the one stored first
// whatever the dates; a percentage ("400", 10 % of the net before it) is each payment's own. The second
// payment names what it brought in; a recurring row the clerk deletes from it stays deleted through its
// recalculations, and the month's delete of a payment gives the amount to the one left.
TEST_F(SzamfejtesNyitasTest, ARecurringAmountIsTheMonthsAndADeletedRecurringRowStaysDeleted) {
    constexpr const char* kHavibe = "10000000002";
    data::FillTable(
        *db_, Tabla("RJogcim"), {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG", "RJ_SZAZ"},
        {{std::string(kHavibe), std::string("130"), std::string("1"), std::string("10000"), std::nullopt},
         {std::string(kHavibe), std::string("400"), std::string("1"), std::string("0"), std::string("10")},
         {std::string(kHavibe), std::string("410"), std::string("1"), std::string("20000"), std::nullopt}});
    Ujratolt();
    const auto honap = [&](const char* kod) {
        return testsupport::HonapKodonkent(*db_, Tabla("Szamfejt"), kHavibe, 3)[kod][0];
    };
    // The wage on 10 April; a 50 000 bonus ("120") on 20 April.
    const auto ber = [&] {
        NyitottSzamfejtes n = Nyit(kHavibe, 3, "2015.04.10");
        ASSERT_TRUE(n.k);
        payroll::SzamfejtesRogzitese(Ceg(), {kHavibe, 3, Datum("2015.04.10")}, n.lista, n.alap);
    };
    const auto bonusz = [&] {
        testsupport::KifizetesRogzitese(Ceg(), kHavibe, 3, Datum("2015.04.20"), {{"120", 50000}});
    };
    for (const bool berElobb : {true, false}) {
        SCOPED_TRACE(berElobb ? "the wage stored first" : "the bonus stored first");
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        if (berElobb) {
            ber();
            bonusz();
        } else {
            bonusz();
            ber();
        }
        EXPECT_EQ(honap("410"), 20000);
        EXPECT_EQ(honap("130"), 10000);
        // The payment stored first took them, and keeps them when the other one is stored.
        const char* elso = berElobb ? "2015.04.10" : "2015.04.20";
        const char* masik = berElobb ? "2015.04.20" : "2015.04.10";
        EXPECT_EQ(Osszeg(Tarolt(kHavibe, 3, elso), "410"), 20000) << "the payment stored first";
        EXPECT_EQ(Osszeg(Tarolt(kHavibe, 3, elso), "130"), 10000);
        EXPECT_EQ(Osszeg(Tarolt(kHavibe, 3, masik), "410"), std::nullopt);
        EXPECT_EQ(Osszeg(Tarolt(kHavibe, 3, masik), "130"), std::nullopt);
        // A percentage is each payment's own (the wage stored second is a further payment, without
        // the base wage, and nothing to take a percentage of).
        EXPECT_GT(Osszeg(Tarolt(kHavibe, 3, "2015.04.20"), "400").value_or(0), 0) << "a percentage: its own";
        if (berElobb) {
            EXPECT_GT(Osszeg(Tarolt(kHavibe, 3, "2015.04.10"), "400").value_or(0), 0);
        }
    }

    // The first payment deleted: the one left carries the month's amounts.
    testsupport::KifizetesTorlese(Ceg(), kHavibe, 3, Datum("2015.04.10"));
    EXPECT_EQ(Osszeg(Tarolt(kHavibe, 3, "2015.04.20"), "410"), 20000);
    EXPECT_EQ(honap("410"), 20000);
    EXPECT_EQ(honap("130"), 10000);
    ber();
    EXPECT_EQ(honap("410"), 20000) << "stored before it again: the payment that took it keeps it";
    EXPECT_EQ(Osszeg(Tarolt(kHavibe, 3, "2015.04.20"), "410"), 20000);
    EXPECT_EQ(Osszeg(Tarolt(kHavibe, 3, "2015.04.10"), "410"), std::nullopt);

    // A third payment is opened: it names the recurring items, what it takes and what the others took.
    {
        NyitottSzamfejtes n = Nyit(kHavibe, 3, "2015.04.25");
        ASSERT_TRUE(n.k);
        ASSERT_FALSE(n.figyelmeztetesek.empty());
        EXPECT_EQ(n.figyelmeztetesek.back().rfind("A hónap egy további kifizetése. A dolgozó ismétlődő "
                                                  "tételei ebben a kifizetésben:\n130 ",
                                                  0),
                  0u)
            << n.figyelmeztetesek.back();
    }

    // The bonus's "400" deleted by the clerk stays deleted through its recalculations and its store.
    NyitottSzamfejtes n = Nyit(kHavibe, 3, "2015.04.20");
    ASSERT_TRUE(n.tarolt);
    n.lista.KeziTorles(*n.lista.Elso("400"));
    payroll::UjraSzamol(*n.k, n.lista, "400");
    EXPECT_EQ(Osszeg(n.lista, "400"), std::nullopt);
    payroll::SzamfejtesRogzitese(Ceg(), {kHavibe, 3, Datum("2015.04.20")}, n.lista, n.alap);
    NyitottSzamfejtes ujra = Nyit(kHavibe, 3, "2015.04.20");
    payroll::UjraSzamol(*ujra.k, ujra.lista, "120");
    EXPECT_EQ(Osszeg(ujra.lista, "400"), std::nullopt) << "a recalculation brings it in no more";
    // The month's re-share (the wage stored again before it) neither.
    ber();
    EXPECT_EQ(Osszeg(Tarolt(kHavibe, 3, "2015.04.20"), "400"), std::nullopt);
    EXPECT_FALSE(Tarolt(kHavibe, 3, "2015.04.10").IsmetlodoTorolve("400", 1))
        << "deleted from one payment only";
}

namespace {

constexpr const char* kHonapos = "10000000002"; // monthly 300 000: 196 500 net a month

class HaviOsszegTest : public SzamfejtesNyitasTest {
  protected:
    void Ismetlodo(const char* kod, const std::optional<std::string>& osszeg,
                   const std::optional<std::string>& szazalek = std::nullopt) {
        data::FillTable(
            *db_, Tabla("RJogcim"),
            {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG", "RJ_SZAZ", "RJ_KEDVSZAMLASZ"},
            {{std::string(kHonapos), std::string(kod), std::string("1"), osszeg, szazalek,
              std::string("11773016-11111018")}});
        Ujratolt();
    }
    // The wage of 10 April sent the court 20 000 of its garnishment; the court's account then changed in
    // the master data.
    void UjSzamlaraIranyitott() {
        Ismetlodo("400", std::string("20000"));
        db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_KEDVNEV = 'Bírósági végrehajtó'");
        Ujratolt();
        Ber("2015.04.10");
        db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_KEDVSZAMLASZ = '11600006-00000000-12345676'");
        Ujratolt();
    }
    // The 10 April row re-pointed to the new account, and the store's box with both bank lines and what
    // the date's two files send together when the first has gone.
    void KetSzamlajaNevezve(const std::string& uzenet) {
        ASSERT_EQ(Tarolt(kHonapos, 3, "2015.04.10").Elso("400")->SF_SZAMLA, "11600006-00000000-12345676");
        EXPECT_NE(uzenet.find("Banki utalás: 400 Letiltás, Bírósági végrehajtó részére (11773016-11111018): "
                              "20\u00a0000\u00a0Ft helyett 0\u00a0Ft."),
                  std::string::npos)
            << uzenet;
        EXPECT_NE(
            uzenet.find("A(z) 2015.04.10. napi utalás fájlja újra elkészítve 20\u00a0000\u00a0Ft-ot küld "
                        "Bírósági végrehajtó részére a(z) 11600006-00000000-12345676 számlára (eddig "
                        "0\u00a0Ft-ot): ha a korábban elkészült fájl már elment, a két fájl együtt "
                        "40\u00a0000\u00a0Ft-ot küld."),
            std::string::npos)
            << uzenet;
    }
    // The month's wage on `kifiz`, as the window stores it.
    std::vector<payroll::KifizetesValtozas> Ber(const char* kifiz) {
        NyitottSzamfejtes n = Nyit(kHonapos, 3, kifiz);
        figyelmeztetesek = n.figyelmeztetesek;
        return payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum(kifiz)}, n.lista, n.alap);
    }
    std::vector<payroll::KifizetesValtozas> Bonusz(const char* kifiz, double osszeg) {
        return testsupport::KifizetesRogzitese(Ceg(), kHonapos, 3, Datum(kifiz), {{"120", osszeg}});
    }
    double Honap(const char* kod) {
        return testsupport::HonapKodonkent(*db_, Tabla("Szamfejt"), kHonapos, 3)[kod][0];
    }
    // An item of the code added by hand through the entry dialog's rules, and the recalculation after it:
    // its amount typed, or its percentage.
    static payroll::SzamfejtesEredmeny KezzelFelvesz(NyitottSzamfejtes& n, const char* kod, double ertek,
                                                     bool szazalek = false) {
        return testsupport::TetelFelvitele(
            n, kod, szazalek ? testsupport::Beiras{std::nullopt, ertek} : testsupport::Beiras{ertek});
    }
    std::vector<std::string> figyelmeztetesek;
};

} // namespace

// A transfer given as an amount (formula kind 07, 20 000 a month) is the month's as every amount given
// is: a month of three payments sends 20 000 in all, whatever their nets, and the delete of the payment
// that sent it gives the month's next payments what their nets bear of it.
TEST_F(HaviOsszegTest, ATransferGivenAsAnAmountIsTheMonths) {
    Ismetlodo("420", std::string("20000"));
    Ber("2015.04.10");
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "420"), 20000);
    Bonusz("2015.04.15", 50000);
    Bonusz("2015.04.20", 50000);
    EXPECT_EQ(Honap("420"), 20000) << "three payments together send the month's 20 000";
    // A transfer of 0 is no row: no bank item, no line of the payslip to be read as money.
    EXPECT_EQ(Tarolt(kHonapos, 3, "2015.04.15").Elso("420"), nullptr);
    EXPECT_EQ(Tarolt(kHonapos, 3, "2015.04.20").Elso("420"), nullptr);
    // A bonus of 50 000 nets 32 750 (18.5 % contributions, 16 % tax): the 20 000 fits in one of them.
    testsupport::KifizetesTorlese(Ceg(), kHonapos, 3, Datum("2015.04.10"));
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.15"), "420"), 20000);
    EXPECT_EQ(Tarolt(kHonapos, 3, "2015.04.20").Elso("420"), nullptr);
    EXPECT_EQ(Honap("420"), 20000);
}

// A recurring deduction lowered between payments (20 000 to 15 000): the month's next payment takes
// none of it, lists what the month's other payment holds and says once that it is 5 000 more; the payment
// that took the 20 000 keeps it when a payment dated before it is stored, so the month's total does not hang
// on what is recalculated when.
TEST_F(HaviOsszegTest, ALoweredRecurringAmountIsToldAndThePaidOneStays) {
    Ismetlodo("410", std::string("20000"));
    Ber("2015.04.10");
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "410"), 20000);
    db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_OSSZEG = 15000");
    Ujratolt();
    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.20");
    ASSERT_FALSE(n.figyelmeztetesek.empty());
    EXPECT_NE(
        n.figyelmeztetesek.back().find("\n410 Egyéb levonás: 0\u00a0Ft (a havi 15\u00a0000\u00a0Ft "
                                       "összegből a hónap többi kifizetésében már 20\u00a0000\u00a0Ft van)"),
        std::string::npos)
        << n.figyelmeztetesek.back();
    // The 5 000 more is said once, in the run's notice.
    EXPECT_EQ(std::count_if(n.figyelmeztetesek.begin(), n.figyelmeztetesek.end(),
                            [](const std::string& u) { return u.find("-tal több") != std::string::npos; }),
              1)
        << testing::PrintToString(n.figyelmeztetesek);
    EXPECT_NE(
        std::find(
            n.figyelmeztetesek.begin(), n.figyelmeztetesek.end(),
            "Figyelem!\rA(z) 410 jogcím (Egyéb levonás) ismétlődő tételének havi összege most "
            "15\u00a0000\u00a0Ft, a hónap kifizetéseiben viszont 20\u00a0000\u00a0Ft van belőle: "
            "5\u00a0000\u00a0Ft-tal több.\rHa nem így kéri, a hónap 2015.04.10. napi kifizetésénél "
            "számolja újra vagy írja át a tételt: újraszámolva a kifizetés a tételből legfeljebb annyit "
            "vesz fel, amennyit a havi összegből a hónap előtte kelt kifizetései meghagynak."),
        n.figyelmeztetesek.end())
        << testing::PrintToString(n.figyelmeztetesek);
    EXPECT_EQ(Osszeg(n.lista, "410"), std::nullopt);
    Bonusz("2015.04.05", 50000);
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "410"), 20000) << "kept through the re-share";
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.05"), "410"), std::nullopt);
    EXPECT_EQ(Honap("410"), 20000);
}

// A recurring deduction of 250 000 a month over a payment netting 196 500: the payment takes what its
// net bears and says so, leaving the employee no debt; the month's next payment (a 100 000 bonus,
// netting 65 500) takes the 53 500 left and pays him the rest, 12 000.
TEST_F(HaviOsszegTest, ADeductionBeyondTheNetIsToldAndCarriedByTheNextPayment) {
    Ismetlodo("410", std::string("250000"));
    Ber("2015.04.10");
    const TetelLista elso = Tarolt(kHonapos, 3, "2015.04.10");
    EXPECT_EQ(Osszeg(elso, "410"), 196500);
    EXPECT_EQ(Osszeg(elso, "750"), 0);
    EXPECT_NE(
        std::find(figyelmeztetesek.begin(), figyelmeztetesek.end(),
                  "Figyelem!\rA(z) 410 jogcím (Egyéb levonás) havi összegéből ebben a kifizetésben "
                  "250\u00a0000\u00a0Ft járna, de a dolgozó nettója e levonás előtt csak "
                  "196\u00a0500\u00a0Ft: a program most "
                  "196\u00a0500\u00a0Ft-ot von le. A maradék 53\u00a0500\u00a0Ft-ot levonja, amint a nettó "
                  "fedezi: ebben a kifizetésben, ha további tétel emeli a nettóját, különben a hónap további "
                  "kifizetésében."
                  "\rHa ebben a kifizetésben kéri az egészet, írja át a tételt: a különbözettel a dolgozó "
                  "tartozni fog."),
        figyelmeztetesek.end());
    Bonusz("2015.04.20", 100000);
    const TetelLista masodik = Tarolt(kHonapos, 3, "2015.04.20");
    EXPECT_EQ(Osszeg(masodik, "410"), 53500);
    EXPECT_EQ(Osszeg(masodik, "750"), 12000);
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "410"), 196500) << "the paid one stays";
    EXPECT_EQ(Honap("410"), 250000);
}

// A garnishment of 20 000 a month ("400", given as an amount) sent to a beneficiary's account, on a
// month of the wage (10 April, net 196 500) and a 100 000 bonus (20 April, net 65 500): the payment
// stored first took it. The clerk deletes its row from that payment, the earlier-dated or the latest
// one: either way the month's other payment takes the 20 000 (its net bears it), and the store's notice
// names both bank items with the beneficiary, what the first one's bank file may have sent already, and
// that the other one's file sends it again. What the notice then asks keeps the month's 20 000 once.
TEST_F(HaviOsszegTest, ARecurringRowDeletedFromAnyPaymentGivesItsAmountToTheMonthsOther) {
    struct Eset {
        const char* nev;
        bool berElobb;      // the wage stored first, so it took the garnishment
        const char* torolt; // the payment the row is deleted from: the one that took it
        const char* masik;
    };
    for (const Eset& e : {Eset{"deleted from the earlier payment", true, "2015.04.10", "2015.04.20"},
                          Eset{"deleted from the latest payment", false, "2015.04.20", "2015.04.10"}}) {
        SCOPED_TRACE(e.nev);
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        db_->Exec("DELETE FROM " + Tabla("RJogcim"));
        Ismetlodo("400", std::string("20000"));
        db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_KEDVNEV = 'Bírósági végrehajtó'");
        Ujratolt();
        // The wage typed, as the month's further payment gets none by itself.
        const auto ber = [&] {
            testsupport::KifizetesRogzitese(Ceg(), kHonapos, 3, Datum("2015.04.10"), {{"100", 300000}});
        };
        if (e.berElobb) {
            ber();
            Bonusz("2015.04.20", 100000);
        } else {
            Bonusz("2015.04.20", 100000);
            ber();
        }
        ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, e.torolt), "400"), 20000);
        ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, e.masik), "400"), std::nullopt);

        // As the window's delete of the row does: the row deleted, the payment recalculated and stored.
        NyitottSzamfejtes n = Nyit(kHonapos, 3, e.torolt);
        ASSERT_TRUE(n.tarolt);
        n.lista.KeziTorles(*n.lista.Elso("400"));
        payroll::UjraSzamol(*n.k, n.lista, "400");
        const std::string uzenet = payroll::KifizetesValtozasUzenet(
            payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum(e.torolt)}, n.lista, n.alap));

        EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, e.torolt), "400"), std::nullopt) << "deleted, stays deleted";
        EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, e.masik), "400"), 20000);
        EXPECT_EQ(Honap("400"), 20000);
        const std::string szamla = " (11773016-11111018): ";
        const std::string kinek = "Banki utalás: 400 Letiltás, Bírósági végrehajtó részére";
        EXPECT_NE(uzenet.find(kinek + szamla + "20\u00a0000\u00a0Ft helyett 0\u00a0Ft. Ha a(z) " +
                              std::string(e.torolt) +
                              ". napi utalás fájlja már elkészült, abban 20\u00a0000\u00a0Ft ment el "
                              "Bírósági végrehajtó részére."),
                  std::string::npos)
            << uzenet;
        EXPECT_NE(uzenet.find(kinek + szamla + "0\u00a0Ft helyett 20\u00a0000\u00a0Ft."), std::string::npos)
            << uzenet;
        // Each payment told by its date, in date order.
        EXPECT_LT(uzenet.find("A(z) 2015.04.10. napi kifizetés"),
                  uzenet.find("A(z) 2015.04.20. napi kifizetés"))
            << uzenet;
        // The file of the date that now takes it is named too: it sends the 20 000 again.
        EXPECT_NE(uzenet.find(" A(z) " + std::string(e.masik) +
                              ". napi utalás fájlja most 20\u00a0000\u00a0Ft-ot küld Bírósági végrehajtó "
                              "részére (eddig 0\u00a0Ft-ot): ha a(z) " +
                              e.torolt +
                              ". napi fájl már elment, a két fájl együtt 40\u00a0000\u00a0Ft-ot küld."),
                  std::string::npos)
            << uzenet;
        // The payment that takes it now is told as the month's share, with no step that would undo the
        // move the bank lines tell how to settle.
        EXPECT_EQ(uzenet.find("Ha a tárolt értéket kéri"), std::string::npos) << uzenet;
        EXPECT_NE(uzenet.find("\rA tétel havi összegét a hónap kifizetései együtt egyszer veszik fel: ez a "
                              "kifizetés a hónap többi kifizetése után rá jutó részt vette fel."),
                  std::string::npos)
            << uzenet;

        // What the notice asks for when the first file has gone keeps the month's 20 000 sent once: the
        // row typed back by hand on the payment that sent it, to the court's account, and deleted from
        // the other one.
        {
            NyitottSzamfejtes vissza = Nyit(kHonapos, 3, e.torolt);
            KezzelFelvesz(vissza, "400", 20000);
            EXPECT_EQ(vissza.lista.Elso("400")->SF_SZAMLA, "11773016-11111018");
            payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum(e.torolt)}, vissza.lista, vissza.alap);
        }
        {
            NyitottSzamfejtes masik = Nyit(kHonapos, 3, e.masik);
            ASSERT_NE(masik.lista.Elso("400"), nullptr);
            masik.lista.KeziTorles(*masik.lista.Elso("400"));
            payroll::UjraSzamol(*masik.k, masik.lista, "400");
            payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum(e.masik)}, masik.lista, masik.alap);
        }
        EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, e.torolt), "400"), 20000);
        EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, e.masik), "400"), std::nullopt);
        EXPECT_EQ(Honap("400"), 20000);
    }
}

// A deduction of 20 000 a month ("410") typed 250 000 on the wage's payment (10 April, net 196 500):
// the clerk's figure stays, beyond the net it is named once with the debt of 53 500 it leaves, and the
// month's next payment (a 100 000 bonus on 20 April, net 65 500) takes no more of the month's 410,
// pays its net and names the debt the month left, once while it is open. A payment stored before both
// (the month's re-share) keeps the typed figure.
TEST_F(HaviOsszegTest, ADeductionTypedBeyondTheNetIsKeptAndItsDebtNamedAtTheMonthsNextPayment) {
    Ismetlodo("410", std::string("20000"));
    {
        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
        ASSERT_EQ(Osszeg(n.lista, "410"), 20000);
        const payroll::SzamfejtesEredmeny r = testsupport::SorBeirasa(n, *n.lista.Elso("410"), {250000});
        EXPECT_EQ(Osszeg(n.lista, "410"), 250000);
        EXPECT_EQ(Osszeg(n.lista, "750"), -53500);
        const std::vector<std::string> nevezo = [&] {
            std::vector<std::string> v;
            std::copy_if(r.figyelmeztetesek.begin(), r.figyelmeztetesek.end(), std::back_inserter(v),
                         [](const std::string& u) { return u.find("410") != std::string::npos; });
            return v;
        }();
        ASSERT_EQ(nevezo.size(), 1u) << (nevezo.empty() ? "" : nevezo.back());
        EXPECT_EQ(nevezo.front(),
                  "Figyelem!\rA(z) 410 jogcím (Egyéb levonás) kézzel beírt összege 250\u00a0000\u00a0Ft (a "
                  "program szerint 20\u00a0000\u00a0Ft), a dolgozónak kifizethető nettó csak "
                  "196\u00a0500\u00a0Ft: a dolgozó 53\u00a0500\u00a0Ft-tal tartozik, amit készpénzben kell "
                  "visszakérni.\rHa nem így akarja, írja át a tételt!");
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.10")}, n.lista, n.alap);
    }
    const std::string tartozas = "Figyelem!\rA hónap 2015.04.10. napi kifizetésében a dolgozó tartozása "
                                 "53\u00a0500\u00a0Ft. Ez a kifizetés nem vonja le: a tartozást készpénzben "
                                 "kell visszakérni a dolgozótól.";
    {
        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.20");
        ASSERT_TRUE(n.k);
        EXPECT_EQ(std::count(n.figyelmeztetesek.begin(), n.figyelmeztetesek.end(), tartozas), 1);
        const payroll::SzamfejtesEredmeny r = KezzelFelvesz(n, "120", 100000);
        EXPECT_EQ(std::count(r.figyelmeztetesek.begin(), r.figyelmeztetesek.end(), tartozas), 0)
            << "named once while the payment is open";
        EXPECT_EQ(Osszeg(n.lista, "410"), std::nullopt) << "the month's 410 is taken";
        EXPECT_EQ(Osszeg(n.lista, "750"), 65500);
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.20")}, n.lista, n.alap);
    }
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.20"), "750"), 65500);
    {
        // Opened again as stored, with nothing recalculated: the debt is named all the same.
        const NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.20");
        ASSERT_TRUE(n.tarolt);
        EXPECT_EQ(std::count(n.figyelmeztetesek.begin(), n.figyelmeztetesek.end(), tartozas), 1);
    }
    Bonusz("2015.04.05", 50000);
    const TetelLista elso = Tarolt(kHonapos, 3, "2015.04.10");
    EXPECT_EQ(Osszeg(elso, "410"), 250000) << "typed, kept through the re-share";
    EXPECT_TRUE(payroll::Beirt(*elso.Elso("410"), payroll::BeirtMezo::Osszeg));
    EXPECT_EQ(Honap("410"), 250000);
}

namespace {

// The notice of a month carrying more of a recurring amount than it gives now, as the recalculation
// words it (HaviTobbletUzenet).
std::string Tobblet(const char* kod, const char* nev, const char* havi, const char* honapban,
                    const char* tobb) {
    return "Figyelem!\rA(z) " + std::string(kod) + " jogcím (" + nev +
           ") ismétlődő tételének havi összege most " + havi + "\u00a0Ft, a hónap kifizetéseiben viszont " +
           honapban + "\u00a0Ft van belőle: " + tobb + "\u00a0Ft-tal több.";
}

bool Nevezi(const std::vector<std::string>& uzenetek, const std::string& s) {
    return std::any_of(uzenetek.begin(), uzenetek.end(),
                       [&](const std::string& u) { return u.find(s) != std::string::npos; });
}

} // namespace

// A recurring garnishment or deduction of 20 000 taken by the wage of 10 April, lowered to 15 000 in the
// master data while the 20 April bonus, which took none, is stored. Either payment opened says that the
// month holds 20 000 of a 15 000 amount. Whichever is then recalculated and stored, the month carries
// 15 000, or the 5 000 more stays named: 10 April recalculated takes 15 000 (the store tells its bank
// item), 20 April recalculated has nothing to give back, and opened again says so again.
TEST_F(HaviOsszegTest, ALoweredAmountIsTheMonthsOrNamedWhicheverPaymentIsRecalculated) {
    struct Eset {
        const char* kod;
        const char* nev;
        const char* ujraszamolt;
        double honap;
        bool nevezve;
    };
    for (const Eset& e : {Eset{"410", "Egyéb levonás", "2015.04.10", 15000, false},
                          Eset{"410", "Egyéb levonás", "2015.04.20", 20000, true},
                          Eset{"400", "Letiltás", "2015.04.10", 15000, false},
                          Eset{"400", "Letiltás", "2015.04.20", 20000, true}}) {
        SCOPED_TRACE(std::string(e.kod) + ", " + e.ujraszamolt + " recalculated");
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        db_->Exec("DELETE FROM " + Tabla("RJogcim"));
        Ismetlodo(e.kod, std::string("20000"));
        Ber("2015.04.10");
        Bonusz("2015.04.20", 50000);
        ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), e.kod), 20000);
        ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.20"), e.kod), std::nullopt);
        db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_OSSZEG = 15000");
        Ujratolt();

        // Opened as stored, the month is named as it stands; the recalculation names what it leaves.
        NyitottSzamfejtes n = Nyit(kHonapos, 3, e.ujraszamolt);
        ASSERT_TRUE(n.tarolt);
        const std::string tobblet = Tobblet(e.kod, e.nev, "15\u00a0000", "20\u00a0000", "5\u00a0000");
        EXPECT_TRUE(Nevezi(n.figyelmeztetesek, tobblet)) << testing::PrintToString(n.figyelmeztetesek);
        const payroll::SzamfejtesEredmeny r = payroll::UjraSzamol(*n.k, n.lista, payroll::kHaviUjraszamolas);
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum(e.ujraszamolt)}, n.lista, n.alap);
        EXPECT_EQ(Honap(e.kod), e.honap);
        EXPECT_FALSE(Nevezi(r.figyelmeztetesek, tobblet)) << "named once while the payment is open";
        // Opened again, a month still beyond the amount is named again.
        EXPECT_EQ(Nevezi(Nyit(kHonapos, 3, e.ujraszamolt).figyelmeztetesek, tobblet), e.nevezve);
    }
}

// A garnishment of 20 000 a month to a court's account ("400") and a deduction of 20 000 ("410"), each
// taken 9 825 by a 15 000 bonus of 10 April (its whole net) and 10 175 by a 100 000 bonus of 20 April,
// then lowered to 15 000 in the master data. Either payment opened names the 5 000 more and the 20 April
// payment as the one to recalculate; the 10 April one recalculated keeps its 9 825, which no payment
// before it leaves short, and the month stays named; the 20 April one recalculated keeps only the
// 5 175 the 10 April one leaves, and the month, its bank items with it, is 15 000.
TEST_F(HaviOsszegTest, ALoweredAmountSharedByTwoPaymentsIsBroughtToItByThePaymentTheBoxNames) {
    const std::string teendo = "\rHa nem így kéri, a hónap 2015.04.20. napi kifizetésénél számolja újra";
    const std::string ennel = "\rHa nem így kéri, ennél a kifizetésnél számolja újra";
    struct Eset {
        const char* kod;
        const char* nev;
        const char* ujraszamolt;
        double tizedike, huszadika;
        const std::string& megnevezes; // how the box at the recalculated payment's opening names it
    };
    for (const Eset& e : {Eset{"400", "Letiltás", "2015.04.10", 9825, 10175, teendo},
                          Eset{"400", "Letiltás", "2015.04.20", 9825, 5175, ennel},
                          Eset{"410", "Egyéb levonás", "2015.04.10", 9825, 10175, teendo},
                          Eset{"410", "Egyéb levonás", "2015.04.20", 9825, 5175, ennel}}) {
        SCOPED_TRACE(std::string(e.kod) + ", " + e.ujraszamolt + " recalculated");
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        db_->Exec("DELETE FROM " + Tabla("RJogcim"));
        Ismetlodo(e.kod, std::string("20000"));
        Bonusz("2015.04.10", 15000);
        Bonusz("2015.04.20", 100000);
        ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), e.kod), 9825);
        ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.20"), e.kod), 10175);
        db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_OSSZEG = 15000");
        Ujratolt();

        const std::string tobblet = Tobblet(e.kod, e.nev, "15\u00a0000", "20\u00a0000", "5\u00a0000");
        EXPECT_TRUE(Nevezi(Nyit(kHonapos, 3, "2015.04.10").figyelmeztetesek, tobblet + teendo))
            << testing::PrintToString(Nyit(kHonapos, 3, "2015.04.10").figyelmeztetesek);
        NyitottSzamfejtes n = Nyit(kHonapos, 3, e.ujraszamolt);
        ASSERT_TRUE(n.tarolt);
        EXPECT_TRUE(Nevezi(n.figyelmeztetesek, tobblet + e.megnevezes))
            << testing::PrintToString(n.figyelmeztetesek);
        payroll::UjraSzamol(*n.k, n.lista, "120"); // the bonus's row opened and closed (F2, Enter)
        const double mutatott = Osszeg(n.lista, e.kod).value_or(0);
        const std::string uzenet = payroll::KifizetesValtozasUzenet(
            payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum(e.ujraszamolt)}, n.lista, n.alap));
        // The court's bank item of the month's latest payment follows: the month sends 15 000.
        EXPECT_EQ(uzenet.find(std::string(e.kod) + " " + e.nev + ", ") != std::string::npos &&
                      uzenet.find("10\u00a0175\u00a0Ft helyett 5\u00a0175\u00a0Ft.") != std::string::npos,
                  e.huszadika == 5175)
            << uzenet;
        EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), e.kod), e.tizedike);
        EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.20"), e.kod), e.huszadika);
        EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, e.ujraszamolt), e.kod), mutatott) << "stored as shown";
        EXPECT_EQ(Honap(e.kod), e.tizedike + e.huszadika);
        // The month beyond its amount is named at its next opening, with the step that settles it.
        EXPECT_EQ(Nevezi(Nyit(kHonapos, 3, "2015.04.10").figyelmeztetesek, tobblet + teendo),
                  e.tizedike + e.huszadika > 15000);
    }
}

// A recurring item changed in the master data after the wage of 10 April took it: a deduction raised
// (10 000 to 15 000), a payment lowered (40 000 to 15 000), a garnishment at 5 % set to 0 %, and one whose
// amount the clerk typed (3 000), which stays his while its percentage, the program's, moves. Opened as
// stored, the payment names the item with its stored figures and those its recalculation gives; the
// recalculation (F2 and Enter through a row, nothing typed) gives them and does not name them again.
TEST_F(HaviOsszegTest, ARecurringItemChangedSinceAPaymentIsNamedWithBothFiguresAtItsOpening) {
    struct Eset {
        const char* kod;
        const char* mezo;
        std::optional<std::string> osszeg, szazalek;
        const char* uj;
        double elotte, utana;
        std::vector<std::string> sorok; // the notice's lines, "a tárolt " before the stored figure
        std::optional<double> beirt = std::nullopt; // the amount the clerk typed on the wage
    };
    const Eset esetek[] = {
        {"410",
         "RJ_OSSZEG",
         std::string("10000"),
         std::nullopt,
         "15000",
         10000,
         15000,
         {"\n\"Összeg\": a tárolt 10\u00a0000\u00a0Ft helyett 15\u00a0000\u00a0Ft"}},
        {"130",
         "RJ_OSSZEG",
         std::string("40000"),
         std::nullopt,
         "15000",
         40000,
         15000,
         {"\n\"Összeg\": a tárolt 40\u00a0000\u00a0Ft helyett 15\u00a0000\u00a0Ft"}},
        {"400",
         "RJ_SZAZ",
         std::nullopt,
         std::string("5"),
         "0",
         9825,
         0,
         {"\n\"Összeg\": a tárolt 9\u00a0825\u00a0Ft helyett 0\u00a0Ft",
          "\n\"Százalék\": a tárolt 5 % helyett 0 %"}},
        {"400",
         "RJ_SZAZ",
         std::nullopt,
         std::string("5"),
         "0",
         3000,
         3000,
         {"\n\"Százalék\": a tárolt 5 % helyett 0 %"},
         3000},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.kod) + " " + e.mezo + " := " + e.uj);
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        db_->Exec("DELETE FROM " + Tabla("RJogcim"));
        Ismetlodo(e.kod, e.osszeg, e.szazalek);
        if (e.beirt) {
            NyitottSzamfejtes b = Nyit(kHonapos, 3, "2015.04.10");
            testsupport::SorBeirasa(b, *b.lista.Elso(e.kod), {e.beirt});
            payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.10")}, b.lista, b.alap);
        } else {
            Ber("2015.04.10");
        }
        ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), e.kod), e.elotte);
        db_->Exec("UPDATE " + Tabla("RJogcim") + " SET " + e.mezo + " = " + e.uj);
        Ujratolt();

        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
        ASSERT_TRUE(n.tarolt);
        EXPECT_EQ(Osszeg(n.lista, e.kod), e.elotte) << "opened as stored";
        for (const std::string& sor : e.sorok)
            EXPECT_TRUE(Nevezi(n.figyelmeztetesek, sor)) << testing::PrintToString(n.figyelmeztetesek);
        const payroll::SzamfejtesEredmeny r = payroll::UjraSzamol(*n.k, n.lista, "100");
        EXPECT_EQ(Osszeg(n.lista, e.kod), e.utana);
        EXPECT_FALSE(Nevezi(r.figyelmeztetesek, "tárolása óta")) << "named once while the payment is open";
    }
}

// The same garnishment at 5 % set to 0 %, the payment of 10 April then given its share of the month again
// by the store of a bonus dated before it: the re-share gives it 0 and its notice, which the store's box
// shows, names the 9 825 it held.
TEST_F(HaviOsszegTest, TheMonthsReShareNamesAFigureTheMasterDataMovedSinceThePaymentWasStored) {
    Ismetlodo("400", std::nullopt, std::string("5"));
    Ber("2015.04.10");
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "400"), 9825);
    db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_SZAZ = 0");
    Ujratolt();
    const std::vector<payroll::KifizetesValtozas> v = Bonusz("2015.04.05", 50000);
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "400"), 0);
    const auto tizedike = std::find_if(v.begin(), v.end(), [&](const payroll::KifizetesValtozas& x) {
        return x.kifizDat == Datum("2015.04.10");
    });
    ASSERT_NE(tizedike, v.end());
    EXPECT_TRUE(
        Nevezi(tizedike->figyelmeztetesek,
               "Figyelem!\rA(z) 400 jogcím (Letiltás) ismétlődő tételének adatai a kifizetés tárolása "
               "óta megváltoztak (az ismétlődő tétel a törzsadatokban, vagy a hónap többi "
               "kifizetése): a program a tételt a mostani adatokból számolta:\n\"Összeg\": "
               "9\u00a0825\u00a0Ft helyett 0\u00a0Ft (9\u00a0825\u00a0Ft-tal kevesebb)\n\"Százalék\": 5 % "
               "helyett 0 %"))
        << testing::PrintToString(tizedike->figyelmeztetesek);
}

// A recurring payment of 5 000 taken by the wage of 10 April, none left to the bonus of 5 April stored
// after it; the item raised to 15 000. The bonus opened and stored as it was shown is stored so: its
// figures stand until it is recalculated. The payment after it, given its share again, takes the 10 000
// more, and the store's box names it with both figures.
TEST_F(HaviOsszegTest, APaymentStoredAsShownAfterItsRecurringItemChangedIsStoredAsShown) {
    Ismetlodo("130", std::string("5000"));
    Ber("2015.04.10");
    Bonusz("2015.04.05", 50000);
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.05"), "130"), std::nullopt);
    db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_OSSZEG = 15000");
    Ujratolt();
    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.05");
    ASSERT_TRUE(n.tarolt);
    const std::vector<payroll::KifizetesValtozas> v =
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.05")}, n.lista, n.alap);
    EXPECT_TRUE(payroll::SzamfejtettAllapot(Tarolt(kHonapos, 3, "2015.04.05")) == n.alap)
        << "what the window showed is stored";
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "130"), 15000);
    EXPECT_EQ(Honap("130"), 15000);
    const auto tizedike = std::find_if(v.begin(), v.end(), [&](const payroll::KifizetesValtozas& x) {
        return x.kifizDat == Datum("2015.04.10");
    });
    ASSERT_NE(tizedike, v.end());
    EXPECT_TRUE(
        Nevezi(tizedike->figyelmeztetesek, "\n\"Összeg\": 5\u00a0000\u00a0Ft helyett 15\u00a0000\u00a0Ft"))
        << testing::PrintToString(tizedike->figyelmeztetesek);
}

// A garnishment of two recurring items of one code ("400": #1 20 000 to the court, #2 10 000): on the
// wage of 10 April the clerk deletes #1's row and enters 20 000 by hand. The hand row is the month's
// taking of #1, the item the payment lacks: a bonus of 20 April takes neither, and a bonus of 5 April
// stored after both (the month shared again) neither; the month's 400 is 30 000.
TEST_F(HaviOsszegTest, TwoRecurringItemsOfOneCodeAreEachTakenOnce) {
    data::FillTable(
        *db_, Tabla("RJogcim"),
        {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG", "RJ_KEDVNEV", "RJ_KEDVSZAMLASZ"},
        {{std::string(kHonapos), std::string("400"), std::string("1"), std::string("20000"),
          std::string("Bírósági végrehajtó"), std::string("11773016-11111018")},
         {std::string(kHonapos), std::string("400"), std::string("2"), std::string("10000"), std::nullopt,
          std::nullopt}});
    Ujratolt();
    {
        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
        ASSERT_TRUE(n.k);
        ASSERT_NE(n.lista.Keres("400", 1), nullptr);
        ASSERT_NE(n.lista.Keres("400", 2), nullptr);
        n.lista.KeziTorles(*n.lista.Keres("400", 1));
        payroll::UjraSzamol(*n.k, n.lista, "400");
        KezzelFelvesz(n, "400", 20000);
        EXPECT_EQ(payroll::KodOsszeg(n.lista, "400"), 30000);
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.10")}, n.lista, n.alap);
    }
    Bonusz("2015.04.20", 100000);
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.20"), "400"), std::nullopt);
    EXPECT_EQ(Honap("400"), 30000);
    Bonusz("2015.04.05", 100000);
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.05"), "400"), std::nullopt);
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.20"), "400"), std::nullopt);
    EXPECT_EQ(Honap("400"), 30000);
}

// A deduction of 40 000 a month taken by the wage of 10 April, then deleted from the master data and
// entered again under another serial: the row of the item gone is the month's taking of the one entered
// again. A bonus of 20 April takes none of it, nor one of 5 April stored after both, which shares the
// month again (10 April recalculated among them takes no second 40 000 beside its row).
TEST_F(HaviOsszegTest, ARecurringItemEnteredAgainUnderAnotherSerialIsTakenOnce) {
    Ismetlodo("410", std::string("40000"));
    Ber("2015.04.10");
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "410"), 40000);
    db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_SORSZAM = 2");
    Ujratolt();
    Bonusz("2015.04.20", 100000);
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.20"), "410"), std::nullopt);
    EXPECT_EQ(Honap("410"), 40000);
    Bonusz("2015.04.05", 100000);
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.05"), "410"), std::nullopt);
    EXPECT_EQ(payroll::KodOsszeg(Tarolt(kHonapos, 3, "2015.04.10"), "410"), 40000);
    EXPECT_EQ(Honap("410"), 40000);
}

// A deduction of 20 000 a month taken by a bonus of 20 April, stored first; a bonus of 10 April then
// takes none. On the 20 April payment the clerk deletes the recurring row and types 25 000 of the code
// by hand: the month then holds 25 000 of a 20 000 amount, which the payment's recalculation names,
// though the recurring item itself is not brought in again.
TEST_F(HaviOsszegTest, ARowTypedInPlaceOfADeletedOneBeyondTheMonthsAmountIsNamed) {
    Ismetlodo("410", std::string("20000"));
    Bonusz("2015.04.20", 100000);
    Bonusz("2015.04.10", 100000);
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.20"), "410"), 20000);
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "410"), std::nullopt);
    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.20");
    ASSERT_TRUE(n.tarolt);
    n.lista.KeziTorles(*n.lista.Elso("410"));
    payroll::UjraSzamol(*n.k, n.lista, "410");
    n.k->figyelmeztetesek.clear();
    KezzelFelvesz(n, "410", 25000);
    EXPECT_TRUE(Nevezi(n.k->figyelmeztetesek,
                       Tobblet("410", "Egyéb levonás", "20\u00a0000", "25\u00a0000", "5\u00a0000")))
        << testing::PrintToString(n.k->figyelmeztetesek);
}

namespace {

// What the month's rows of the recurring item (serial 1) carry, over the stored payments of the dates.
double IsmetlodoHonapja(const std::vector<TetelLista>& kifizetesek, const char* kod) {
    double s = 0;
    for (const TetelLista& l : kifizetesek)
        if (const Tetel* t = l.Keres(kod, 1))
            s += t->SF_OSSZEG.value_or(0);
    return s;
}

} // namespace

// A row the clerk adds by hand beside the recurring row of its code (here a correction of -50 000 of
// an earning) is an item of his own: it takes nothing of the month's amount and gives nothing back to
// it. The month's next payment (20 April) and one dated before both, stored last (the month shared
// again), take none of the amount the wage's payment carries; the beneficiary's bank items send the
// month's amount once. A deduction's hand row of -50 000 (a deduction, a transfer) would pay the
// employee: the dialog refuses it in words, nothing taken, and the month carries its amount alone.
TEST_F(HaviOsszegTest, AHandRowBesideTheRecurringRowIsTheClerksOwn) {
    struct Eset {
        const char* kod;
        double havi;
        const char* elutasitas; // the dialog's refusal of the -50 000; nullptr: taken
    };
    for (const Eset& e :
         {Eset{"130", 5000, nullptr},
          Eset{"410", 10000,
               "A(z) 410 jogcím (Egyéb levonás) összege (-50\u00A0000 Ft) nem lehet negatív: a levonás nem "
               "fizethet a dolgozónak!"},
          Eset{"420", 40000,
               "A(z) 420 jogcím (Bankszámlára utalás) összege (-50\u00A0000 Ft) nem lehet negatív: a levonás "
               "nem fizethet a dolgozónak!"}}) {
        SCOPED_TRACE(e.kod);
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        db_->Exec("DELETE FROM " + Tabla("RJogcim"));
        Ismetlodo(e.kod, std::to_string(static_cast<int>(e.havi)));
        {
            NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
            ASSERT_NE(n.lista.Keres(e.kod, 1), nullptr);
            const size_t meret = n.lista.Meret();
            if (e.elutasitas) {
                try {
                    KezzelFelvesz(n, e.kod, -50000);
                    ADD_FAILURE() << "a deduction of -50 000 taken";
                } catch (const testsupport::BevitelElutasitva& h) {
                    EXPECT_EQ(std::string(h.what()), e.elutasitas);
                }
                EXPECT_EQ(n.lista.Meret(), meret);
            } else {
                KezzelFelvesz(n, e.kod, -50000);
            }
            ASSERT_EQ(n.lista.Keres(e.kod, 1)->SF_OSSZEG, e.havi);
            payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.10")}, n.lista, n.alap);
        }
        Bonusz("2015.04.20", 100000);
        EXPECT_EQ(Tarolt(kHonapos, 3, "2015.04.20").Elso(e.kod), nullptr);
        Bonusz("2015.04.05", 100000);
        const std::vector<TetelLista> honap = {Tarolt(kHonapos, 3, "2015.04.05"),
                                               Tarolt(kHonapos, 3, "2015.04.10"),
                                               Tarolt(kHonapos, 3, "2015.04.20")};
        EXPECT_EQ(IsmetlodoHonapja(honap, e.kod), e.havi);
        EXPECT_EQ(Honap(e.kod), e.elutasitas ? e.havi : e.havi - 50000);
    }
}

// The wage of 10 April took a recurring 10 000 ("130"); a payment of 5 April, which the month's amount
// left none of it, gets 20 000 of the code by hand. The 10 April payment recalculated and stored
// again keeps its 10 000: the clerk's row is his own item, and what a stored payment took stays on it;
// the month carries the amount once beside the clerk's 20 000.
TEST_F(HaviOsszegTest, AStoredPaymentKeepsItsShareBesideAHandRowOfAnotherPayment) {
    Ismetlodo("130", std::string("10000"));
    Ber("2015.04.10");
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "130"), 10000);
    testsupport::KifizetesRogzitese(Ceg(), kHonapos, 3, Datum("2015.04.05"),
                                    {{"120", 50000}, {"130", 20000}});
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "130"), 10000);
    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
    ASSERT_TRUE(n.tarolt);
    payroll::UjraSzamol(*n.k, n.lista, "100"); // the wage's row opened and closed (F2, Enter)
    EXPECT_EQ(Osszeg(n.lista, "130"), 10000) << "the window's recalculation";
    payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.10")}, n.lista, n.alap);
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "130"), 10000);
    EXPECT_EQ(Honap("130"), 30000);
}

// A "273" of 10 000 a month: the clerk deletes its row from the wage of 10 April, so a bonus of 5 April
// stored next takes the 10 000; he then enters 10 000 of the code by hand on 10 April, in place of the
// deleted row, and is told that the month carries 20 000. The 5 April payment recalculated in the window
// and stored again keeps its 10 000, as the month's re-share keeps it: what a stored payment took moves
// only when its row or the payment is deleted.
TEST_F(HaviOsszegTest, ARowEnteredInPlaceOfADeletedOneLeavesAnotherPaymentsShare) {
    Ismetlodo("273", std::string("10000"));
    {
        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
        n.lista.KeziTorles(*n.lista.Elso("273"));
        payroll::UjraSzamol(*n.k, n.lista, "273");
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.10")}, n.lista, n.alap);
    }
    Bonusz("2015.04.05", 50000);
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.05"), "273"), 10000);
    {
        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
        KezzelFelvesz(n, "273", 10000);
        EXPECT_TRUE(Nevezi(n.k->figyelmeztetesek,
                           Tobblet("273", "SZÉP kártya", "10\u00a0000", "20\u00a0000", "10\u00a0000")))
            << testing::PrintToString(n.k->figyelmeztetesek);
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.10")}, n.lista, n.alap);
    }
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.05"), "273"), 10000);
    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.05");
    payroll::UjraSzamol(*n.k, n.lista, "120"); // the bonus's row opened and closed (F2, Enter)
    EXPECT_EQ(Osszeg(n.lista, "273"), 10000) << "the window's recalculation";
    payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.05")}, n.lista, n.alap);
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.05"), "273"), 10000);
    EXPECT_EQ(Honap("273"), 20000);
}

// The wage of 15 April, stored first, took a deduction of 5 000 a month; bonuses of 5 and 20 April took
// none. The clerk deletes the wage's row from 15 April: its net no longer bears the 5 000, which the
// month's other payments are given again whatever their dates, the one dated before it too, and the
// store's notice names the payment that now takes it.
TEST_F(HaviOsszegTest, AnAmountAPaymentLeavesGoesToTheMonthsEarlierPaymentToo) {
    Ismetlodo("410", std::string("5000"));
    Ber("2015.04.15");
    Bonusz("2015.04.05", 100000);
    Bonusz("2015.04.20", 100000);
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.15"), "410"), 5000);
    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.15");
    n.lista.KeziTorles(*n.lista.Elso("100"));
    payroll::UjraSzamol(*n.k, n.lista, "100");
    ASSERT_EQ(Osszeg(n.lista, "410"), std::nullopt);
    const std::vector<payroll::KifizetesValtozas> v =
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.15")}, n.lista, n.alap);
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.05"), "410"), 5000);
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.20"), "410"), std::nullopt);
    EXPECT_EQ(Honap("410"), 5000);
    EXPECT_TRUE(
        std::any_of(v.begin(), v.end(), [&](const auto& x) { return x.kifizDat == Datum("2015.04.05"); }));
}

// A "130" of 40 000 a month taken by the wage of 15 April (300 000), stored first; a payment of 5 April
// then holds only a correction of -50 000 the clerk entered (its tax base below 0, no tax). The clerk
// types 0 over the 15 April row, or deletes it: the 5 April payment takes the 40 000 when it is stored,
// its base becomes -10 000, and the 15 April tax is 16 % of the month's 290 000, 46 400, not the 40 000
// of a month whose 5 April base stayed at -50 000. The window shows before "Rögzítés" what the store
// writes, and nothing is stored until then.
TEST_F(HaviOsszegTest, AShareLeftToAnEarlierPaymentIsShownWithTheFiguresItMoves) {
    for (const bool torles : {false, true}) {
        SCOPED_TRACE(torles ? "the row deleted" : "0 typed over the row");
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        db_->Exec("DELETE FROM " + Tabla("RJogcim"));
        Ismetlodo("130", std::string("40000"));
        Ber("2015.04.15");
        ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.15"), "130"), 40000);
        {
            NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.05");
            KezzelFelvesz(n, "130", -50000);
            payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.05")}, n.lista, n.alap);
        }
        ASSERT_EQ(Tarolt(kHonapos, 3, "2015.04.05").Keres("130", 1), nullptr);
        const TetelLista otodikeElotte = Tarolt(kHonapos, 3, "2015.04.05");

        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.15");
        if (torles) {
            const TetelLista elozo = n.lista;
            n.lista.KeziTorles(*n.lista.Keres("130", 1));
            payroll::UjraSzamol(*n.k, n.lista, "130", {}, &elozo);
        } else {
            testsupport::SorBeirasa(n, *n.lista.Keres("130", 1), {0.0});
        }
        EXPECT_EQ(Osszeg(n.lista, "320"), 46400) << "the window";
        EXPECT_TRUE(payroll::SzamfejtettAllapot(Tarolt(kHonapos, 3, "2015.04.05")) ==
                    payroll::SzamfejtettAllapot(otodikeElotte))
            << "nothing stored before \"Rögzítés\"";

        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.15")}, n.lista, n.alap);
        EXPECT_TRUE(payroll::SzamfejtettAllapot(Tarolt(kHonapos, 3, "2015.04.15")) ==
                    payroll::SzamfejtettAllapot(n.lista))
            << "stored as shown";
        const TetelLista otodike = Tarolt(kHonapos, 3, "2015.04.05");
        ASSERT_NE(otodike.Keres("130", 1), nullptr);
        EXPECT_EQ(otodike.Keres("130", 1)->SF_OSSZEG, 40000);
    }
}

// A transfer of 10 000 a month ("420", given as an amount) of which a 10 000 bonus of 5 April sends what
// its net of 6 550 bears. On a 100 000 bonus of 10 April the clerk types 12 000 over it, stored. Opened
// again, the program's figure named beside his is the 3 450 the month leaves, not the 10 000 his stored
// figure would keep of the month; typing the days over the row, which the transfer's amount does not
// follow, leaves his 12 000 as it is; typing the 3 450 gives the row back to the program.
TEST_F(HaviOsszegTest, AnAmountTypedOverAShareIsNoShareTheProgramKeeps) {
    Ismetlodo("420", std::string("10000"));
    Bonusz("2015.04.05", 10000);
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.05"), "420"), 6550);
    // The entry dialog over the row, and the recalculation after it: its box, and the run's notices.
    const auto beir = [&](NyitottSzamfejtes& n, const testsupport::Beiras& m) {
        std::vector<std::string> uzenetek(1);
        const payroll::SzamfejtesEredmeny e =
            testsupport::SorBeirasa(n, *n.lista.Keres("420", 1), m, &uzenetek[0]);
        uzenetek.insert(uzenetek.end(), e.figyelmeztetesek.begin(), e.figyelmeztetesek.end());
        return uzenetek;
    };
    const auto tarol = [&](NyitottSzamfejtes& n) {
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.10")}, n.lista, n.alap);
    };
    {
        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
        KezzelFelvesz(n, "120", 100000);
        ASSERT_EQ(Osszeg(n.lista, "420"), 3450);
        beir(n, {12000});
        tarol(n);
    }
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "420"), 12000);
    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
    const std::vector<std::string> u = beir(n, {.nap = 22});
    EXPECT_EQ(u.front(), "") << "the days move no figure of a transfer";
    EXPECT_EQ(Osszeg(n.lista, "420"), 12000);
    EXPECT_TRUE(Nevezi(u, "A(z) 420 jogcím ismétlődő tételének képlet szerinti összege 3\u00a0450."))
        << testing::PrintToString(u);
    beir(n, {3450});
    EXPECT_FALSE(payroll::Beirt(*n.lista.Keres("420", 1), payroll::BeirtMezo::Osszeg))
        << "the program's figure typed is the program's";
    tarol(n);
    EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "420"), 3450);
    EXPECT_EQ(Honap("420"), 10000);
}

// A "130" of 20 000 a month typed 12 000 on the wage of 5 April; a bonus of 10 April takes the 8 000
// left. The clerk then types 100 000 over the 5 April row: his figure stays, and the recalculation
// names the month's 108 000 of the 20 000 amount, the 10 April payment's 8 000 among them, which the
// figure he typed alone does not show.
TEST_F(HaviOsszegTest, AnAmountTypedOverAShareOthersCarryPartOfNamesTheMonth) {
    Ismetlodo("130", std::string("20000"));
    const auto beir = [&](NyitottSzamfejtes& n, double osszeg) {
        return testsupport::SorBeirasa(n, *n.lista.Elso("130"), {osszeg});
    };
    {
        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.05");
        beir(n, 12000);
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.05")}, n.lista, n.alap);
    }
    Bonusz("2015.04.10", 50000);
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "130"), 8000);
    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.05");
    const payroll::SzamfejtesEredmeny r = beir(n, 100000);
    EXPECT_EQ(Osszeg(n.lista, "130"), 100000);
    EXPECT_TRUE(
        Nevezi(r.figyelmeztetesek, Tobblet("130", "Bérpótlék", "20\u00a0000", "108\u00a0000", "88\u00a0000")))
        << testing::PrintToString(r.figyelmeztetesek);
}

// A transfer of 250 000 a month ("420", given as an amount: what the net before it bears) beside a
// garnishment the clerk entered at 10 %, on the wage of 10 April. A bonus added raises the garnishment
// with its base, and the transfer takes the net left after the garnishment as it now stands: nothing
// is left in cash, and the window's figures are the ones the store writes.
TEST_F(HaviOsszegTest, ARecurringDeductionTakesTheNetLeftByAHandPercentageAsItNowStands) {
    Ismetlodo("420", std::string("250000"));
    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
    KezzelFelvesz(n, "400", 10, true);
    ASSERT_EQ(Osszeg(n.lista, "400"), 19650);
    ASSERT_EQ(Osszeg(n.lista, "750"), 0);
    KezzelFelvesz(n, "120", 100000);
    ASSERT_NE(Osszeg(n.lista, "400"), 19650);
    EXPECT_EQ(Osszeg(n.lista, "750"), 0) << "the transfer takes the net the garnishment leaves";
    const TetelLista mutatott = n.lista;
    payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.10")}, n.lista, n.alap);
    const TetelLista tarolt = Tarolt(kHonapos, 3, "2015.04.10");
    for (const char* kod : {"400", "420", "750"})
        EXPECT_EQ(Osszeg(tarolt, kod), Osszeg(mutatott, kod)) << kod;
}

// A payment stored by the first build that marked typed figures, which wrote an empty mark as NULL on
// every row (a row of this build carries "-" when nothing was typed). A SZÉP card ("273") given as
// 5 000 a month, raised to 7 500 in the master data since, is the program's figure of its day, not a
// typed one: opened, the payment names it with the stored figure and the one its recalculation gives,
// and recalculated it takes the 7 500, stored unmarked. A row whose 3 000 typed by the clerk that build
// put back to 5 000, leaving the bases at 3 000, is named with both figures.
TEST_F(HaviOsszegTest, RowsOfTheFirstMarkingBuildAreReadAsItMeantThem) {
    Ismetlodo("273", std::string("5000"));
    Ber("2015.04.10");
    ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "273"), 5000);
    db_->Exec("UPDATE " + Tabla("Szamfejt") + " SET SF_BEIRT = NULL");
    {
        db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_OSSZEG = 7500");
        Ujratolt();
        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
        ASSERT_TRUE(n.tarolt);
        EXPECT_FALSE(Nevezi(n.figyelmeztetesek, "kézzel beírt"))
            << testing::PrintToString(n.figyelmeztetesek);
        EXPECT_TRUE(Nevezi(n.figyelmeztetesek,
                           "\n\"Összeg\": a tárolt 5\u00a0000\u00a0Ft helyett 7\u00a0500\u00a0Ft"))
            << testing::PrintToString(n.figyelmeztetesek);
        const payroll::SzamfejtesEredmeny r = payroll::UjraSzamol(*n.k, n.lista, "100");
        EXPECT_FALSE(Nevezi(r.figyelmeztetesek, "kézzel beírt"))
            << testing::PrintToString(r.figyelmeztetesek);
        EXPECT_EQ(Osszeg(n.lista, "273"), 7500);
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.10")}, n.lista, n.alap);
        const TetelLista tarolt = Tarolt(kHonapos, 3, "2015.04.10");
        EXPECT_EQ(Osszeg(tarolt, "273"), 7500);
        EXPECT_FALSE(payroll::Beirt(*tarolt.Elso("273"), payroll::BeirtMezo::Osszeg));
    }
    db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
    db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_OSSZEG = 5000");
    Ujratolt();
    Ber("2015.04.10");
    db_->Exec("UPDATE " + Tabla("Szamfejt") + " SET SF_BEIRT = NULL");
    db_->Exec("UPDATE " + Tabla("Szamfejt") +
              " SET SF_ADOALAP = 3000, SF_JARALAP = 3000 WHERE SF_JCKOD = '273'");
    const NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
    EXPECT_TRUE(
        Nevezi(n.figyelmeztetesek,
               "Figyelem!\rA(z) 273 jogcím (SZÉP kártya) tételét a program előző változata tárolta: "
               "összege 5\u00a0000\u00a0Ft, alapjai viszont más összeghez tartoznak:\n\"Adóalap\": "
               "3\u00a0000\u00a0Ft (az összegből 5\u00a0000\u00a0Ft)\n\"Járulék alap\": 3\u00a0000\u00a0Ft "
               "(az összegből 5\u00a0000\u00a0Ft)\rHa az összeg a helyes, írja át a tétel alapjait; ha az "
               "alapok, írja át a tétel összegét!"))
        << testing::PrintToString(n.figyelmeztetesek);
}

// A "130" of 40 000 a month taken by the wage of 15 April, stored first; a correction of -50 000 on
// 5 April. The clerk types 0 over the 15 April row while another workstation holds the year: the
// window's trial of the store waits its limit (telling the wait's end), is refused, and the window keeps
// its own figures (320 40 000), told so once; a further change tries again without waiting. At
// "Rögzítés", the other workstation still writing, the trial is refused in words and nothing may be
// stored; once it has finished, the trial runs: the store writes 320 46 400 (5 April then takes the
// 40 000), which is shown and asked for with both figures, and stored as shown.
TEST_F(HaviOsszegTest, ATrialOfTheStoreAnotherWorkstationRefusedIsRunAgainBeforeTheStore) {
    Ismetlodo("130", std::string("40000"));
    Ber("2015.04.15");
    {
        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.05");
        KezzelFelvesz(n, "130", -50000);
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.05")}, n.lista, n.alap);
    }
    const TetelLista otodike = Tarolt(kHonapos, 3, "2015.04.05");
    int kezdet = 0, vege = 0;
    db_->SetBusyWaitNotifier({[&] { ++kezdet; }, {}, [&] { ++vege; }});
    // Past the second after which a wait is told; the lock is held throughout, so it is refused.
    db_->SetBusyTimeout(1300);
    engine::Database masik(db_->Path());
    masik.Exec("BEGIN IMMEDIATE");

    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.15");
    ASSERT_TRUE(n.tarolt);
    const std::string nemProbalt = "de a program ezt most nem tudta kipróbálni: Az adatbázist egy másik "
                                   "munkaállomás foglalja!";
    const payroll::SzamfejtesEredmeny r = testsupport::SorBeirasa(n, *n.lista.Keres("130", 1), {0.0});
    EXPECT_TRUE(Nevezi(r.figyelmeztetesek, nemProbalt)) << testing::PrintToString(r.figyelmeztetesek);
    EXPECT_EQ(kezdet, 1);
    EXPECT_EQ(vege, 1) << "the wait's end told when it gives up";
    EXPECT_EQ(Osszeg(n.lista, "320"), 40000) << "the window's own figures";
    ASSERT_TRUE(n.k->elobbiekUtanElmaradt);
    // Another key while the year is held: no wait, no second notice.
    const payroll::SzamfejtesEredmeny r2 = payroll::UjraSzamol(*n.k, n.lista, "100");
    EXPECT_FALSE(Nevezi(r2.figyelmeztetesek, nemProbalt));
    EXPECT_EQ(kezdet, 1) << "no second wait";
    const TetelLista mutatott = n.lista;

    db_->SetBusyTimeout(200);
    payroll::ElmaradtProba p = payroll::ElmaradtProbatarolas(*n.k, mutatott);
    ASSERT_TRUE(p.hiba);
    EXPECT_EQ(p.hiba->rfind("Az adatbázist egy másik munkaállomás foglalja!", 0), 0u) << *p.hiba;
    EXPECT_FALSE(p.tarolando);

    masik.Exec("ROLLBACK");
    p = payroll::ElmaradtProbatarolas(*n.k, mutatott);
    EXPECT_FALSE(p.hiba);
    ASSERT_TRUE(p.tarolando);
    EXPECT_EQ(Osszeg(*p.tarolando, "320"), 46400);
    EXPECT_TRUE(Nevezi({p.kerdes},
                       "\n320 Személyi jövedelemadó-előleg: 40\u00a0000\u00a0Ft helyett 46\u00a0400\u00a0Ft"))
        << p.kerdes;
    EXPECT_TRUE(Nevezi({p.kerdes}, "\nKifizetendő "));
    EXPECT_TRUE(payroll::SzamfejtettAllapot(Tarolt(kHonapos, 3, "2015.04.05")) ==
                payroll::SzamfejtettAllapot(otodike))
        << "nothing stored before the clerk's answer";
    EXPECT_FALSE(n.k->elobbiekUtanElmaradt);
    payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.15")}, *p.tarolando, n.alap);
    EXPECT_TRUE(payroll::SzamfejtettAllapot(Tarolt(kHonapos, 3, "2015.04.15")) ==
                payroll::SzamfejtettAllapot(*p.tarolando))
        << "stored as shown";
    db_->SetBusyWaitNotifier({});
}

// The same month: the clerk types 0 over the 15 April "130" and the window's trial runs, showing what
// the store writes (5 April then takes the 40 000: 320 46 400). Before "Rögzítés", another workstation
// makes the 5 April correction -60 000 (its bases too). The store, given the list shown, recalculates the
// month over it and would write other figures of 15 April: it stores nothing and says what it would write,
// naming the figures with both amounts; that list, stored as the one shown, is stored so.
TEST_F(HaviOsszegTest, AStoreOtherThanTheWindowShowedSinceAnotherWorkstationWroteIsRefusedAndShown) {
    Ismetlodo("130", std::string("40000"));
    Ber("2015.04.15");
    {
        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.05");
        KezzelFelvesz(n, "130", -50000);
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.05")}, n.lista, n.alap);
    }
    const TetelLista tizenotodike = Tarolt(kHonapos, 3, "2015.04.15");
    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.15");
    ASSERT_TRUE(n.tarolt);
    testsupport::SorBeirasa(n, *n.lista.Keres("130", 1), {0.0});
    ASSERT_FALSE(n.k->elobbiekUtanElmaradt);
    ASSERT_EQ(Osszeg(n.lista, "320"), 46400) << "the trial's figures";
    const TetelLista mutatott = n.lista;
    {
        engine::Database masik(db_->Path());
        masik.Exec("UPDATE " + Tabla("Szamfejt") +
                   " SET SF_OSSZEG = -60000, SF_ADOALAP = -60000, SF_JARALAP = -60000 WHERE SF_JCKOD = '130' "
                   "AND SF_OSSZEG = -50000");
    }
    const TetelLista otodike = Tarolt(kHonapos, 3, "2015.04.05");
    const payroll::TetelKulcs kulcs{kHonapos, 3, Datum("2015.04.15")};
    std::optional<payroll::TarolasEltert> eltert;
    try {
        payroll::SzamfejtesRogzitese(Ceg(), kulcs, n.lista, n.alap, &mutatott);
    } catch (const payroll::TarolasEltert& e) {
        eltert = e;
    }
    ASSERT_TRUE(eltert) << "stored other than shown, silently";
    EXPECT_TRUE(payroll::SzamfejtettAllapot(Tarolt(kHonapos, 3, "2015.04.15")) ==
                payroll::SzamfejtettAllapot(tizenotodike))
        << "nothing stored";
    EXPECT_TRUE(payroll::SzamfejtettAllapot(Tarolt(kHonapos, 3, "2015.04.05")) ==
                payroll::SzamfejtettAllapot(otodike));
    // The month's tax: 16 % of 300 000 + 40 000 - 60 000, none of it on the correction's payment; the
    // cash 1 600 more.
    EXPECT_EQ(Osszeg(eltert->tarolando, "320"), 44800);
    EXPECT_TRUE(Nevezi({eltert->kerdes}, "\n320 Személyi jövedelemadó-előleg: 46\u00a0400\u00a0Ft helyett "
                                         "44\u00a0800\u00a0Ft"))
        << eltert->kerdes;
    EXPECT_TRUE(Nevezi({eltert->kerdes}, "\nKifizetendő 198\u00a0100\u00a0Ft helyett Kifizetendő "
                                         "199\u00a0700\u00a0Ft"))
        << eltert->kerdes;
    EXPECT_TRUE(Nevezi({eltert->kerdes}, "Így rögzíti?"));
    // The clerk, shown those, says yes.
    payroll::SzamfejtesRogzitese(Ceg(), kulcs, eltert->tarolando, n.alap, &eltert->tarolando);
    EXPECT_TRUE(payroll::SzamfejtettAllapot(Tarolt(kHonapos, 3, "2015.04.15")) ==
                payroll::SzamfejtettAllapot(eltert->tarolando))
        << "stored as shown";
}

// A bonus ("130", a payment's recurring item given as 10 000 a month) stored, raised to 12 000 in the
// master data since. Opened, the payment names both figures and the step that gives the new one: F2
// and "OK" over the bonus's own row leave the stored 10 000, as it says; F2 and "OK" over the base wage
// (100, a code below it) give it the 12 000.
TEST_F(HaviOsszegTest, APaymentItemsNoticeNamesTheStepThatGivesItAgain) {
    Ismetlodo("130", std::string("10000"));
    Ber("2015.04.10");
    db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_OSSZEG = 12000");
    Ujratolt();
    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
    ASSERT_TRUE(n.tarolt);
    EXPECT_TRUE(
        Nevezi(n.figyelmeztetesek,
               "a program a tételt a mostani adatokból számolja, amint a kifizetés egy nála kisebb kódú "
               "tételét felviszi, módosítja (F2, OK) vagy törli; a tétel saját sorának módosítása a "
               "tárolt értékét hagyja:\n\"Összeg\": a tárolt 10\u00a0000\u00a0Ft helyett "
               "12\u00a0000\u00a0Ft"))
        << testing::PrintToString(n.figyelmeztetesek);
    testsupport::SorBeirasa(n, *n.lista.Keres("130", 1), {});
    EXPECT_EQ(Osszeg(n.lista, "130"), 10000) << "its own row: as stored";
    testsupport::SorBeirasa(n, *n.lista.Elso("100"), {});
    EXPECT_EQ(Osszeg(n.lista, "130"), 12000) << "a code below it: the data as they stand";
}

// A deduction of 250 000 a month ("410") on the wage of 10 April, netting 196 500: the payment takes what
// its net bears and says that it takes the rest as soon as the net bears it. A bonus of 100 000 typed into
// the same payment raises its net to 262 000: the recalculation takes the whole 250 000 there, as said.
TEST_F(HaviOsszegTest, TheRestOfADeductionShortOfTheNetIsTakenAsSoonAsTheNetBearsIt) {
    Ismetlodo("410", std::string("250000"));
    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
    ASSERT_EQ(Osszeg(n.lista, "410"), 196500);
    EXPECT_NE(
        std::find(n.figyelmeztetesek.begin(), n.figyelmeztetesek.end(),
                  "Figyelem!\rA(z) 410 jogcím (Egyéb levonás) havi összegéből ebben a kifizetésben "
                  "250\u00a0000\u00a0Ft járna, de a dolgozó nettója e levonás előtt csak "
                  "196\u00a0500\u00a0Ft: a program most 196\u00a0500\u00a0Ft-ot von le. A maradék "
                  "53\u00a0500\u00a0Ft-ot levonja, amint a nettó fedezi: ebben a kifizetésben, ha további "
                  "tétel emeli a nettóját, különben a hónap további kifizetésében.\rHa ebben a "
                  "kifizetésben kéri az egészet, írja át a tételt: a különbözettel a dolgozó tartozni "
                  "fog."),
        n.figyelmeztetesek.end())
        << testing::PrintToString(n.figyelmeztetesek);
    KezzelFelvesz(n, "120", 100000);
    EXPECT_EQ(Osszeg(n.lista, "410"), 250000) << "taken once the net bears it";
    EXPECT_EQ(Osszeg(n.lista, "750"), 12000);
}

// Two garnishments of one code ("400": 20 000 to a court, 10 000 to a bailiff's office) taken by the
// wage of 10 April; the court's lowered to 6 000 since. The month's next payment names the one lowered by
// its beneficiary, not by the code alone; an item of a code the employee has only one of keeps its name.
TEST_F(HaviOsszegTest, TwoItemsOfOneCodeAreNamedByTheirBeneficiaries) {
    data::FillTable(
        *db_, Tabla("RJogcim"),
        {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG", "RJ_KEDVNEV", "RJ_KEDVSZAMLASZ"},
        {{std::string(kHonapos), std::string("400"), std::string("1"), std::string("20000"),
          std::string("Bírósági végrehajtó"), std::string("11773016-11111018")},
         {std::string(kHonapos), std::string("400"), std::string("2"), std::string("10000"),
          std::string("Végrehajtó Iroda"), std::string("11600006-00000000-12345676")},
         {std::string(kHonapos), std::string("410"), std::string("1"), std::string("5000"), std::nullopt,
          std::nullopt}});
    Ujratolt();
    Ber("2015.04.10");
    ASSERT_EQ(payroll::KodOsszeg(Tarolt(kHonapos, 3, "2015.04.10"), "400"), 30000);
    db_->Exec("UPDATE " + Tabla("RJogcim") +
              " SET RJ_OSSZEG = 6000 WHERE RJ_JCKOD = '400' AND RJ_SORSZAM = 1");
    db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_OSSZEG = 3000 WHERE RJ_JCKOD = '410'");
    Ujratolt();
    const NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.20");
    const auto nevezi = [&](const std::string& eleje) {
        return std::any_of(n.figyelmeztetesek.begin(), n.figyelmeztetesek.end(),
                           [&](const std::string& u) { return u.starts_with(eleje); });
    };
    EXPECT_TRUE(nevezi("Figyelem!\rA(z) 400 jogcím (Letiltás, Bírósági végrehajtó részére) ismétlődő "
                       "tételének havi összege most 6\u00a0000\u00a0Ft, a hónap kifizetéseiben viszont "
                       "20\u00a0000\u00a0Ft van belőle"))
        << testing::PrintToString(n.figyelmeztetesek);
    EXPECT_TRUE(nevezi("Figyelem!\rA(z) 410 jogcím (Egyéb levonás) ismétlődő tételének havi összege most "
                       "3\u00a0000\u00a0Ft"))
        << testing::PrintToString(n.figyelmeztetesek);

    // Typed beyond the net on the wage's payment: named by its beneficiary too.
    NyitottSzamfejtes ber = Nyit(kHonapos, 3, "2015.04.10");
    const payroll::SzamfejtesEredmeny r = testsupport::SorBeirasa(ber, *ber.lista.Keres("400", 2), {250000});
    EXPECT_TRUE(std::any_of(r.figyelmeztetesek.begin(), r.figyelmeztetesek.end(), [](const std::string& u) {
        return u.starts_with("Figyelem!\rA(z) 400 jogcím (Letiltás, Végrehajtó Iroda részére) kézzel beírt "
                             "összege 250\u00a0000\u00a0Ft");
    })) << testing::PrintToString(r.figyelmeztetesek);
}

// A deduction typed beyond the net: the debt the box names is the one the payment stores (its "750",
// the net left rounded as cash is paid out), whatever the net's last digit. The wage of 10 April (net
// 196 500) with a bonus of 1 001 (net 655.655 more: 197 156) and a "410" typed over it.
TEST_F(HaviOsszegTest, TheDebtADeductionBeyondTheNetIsToldWithIsTheOneStored) {
    Ismetlodo("410", std::string("20000"));
    for (const double beirt : {250000.0, 250001.0, 250003.0, 250004.0}) {
        SCOPED_TRACE(beirt);
        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
        KezzelFelvesz(n, "120", 1001);
        const payroll::SzamfejtesEredmeny r = testsupport::SorBeirasa(n, *n.lista.Elso("410"), {beirt});
        const double tartozas = -*Osszeg(n.lista, "750");
        ASSERT_GT(tartozas, 0);
        const std::string mondja = "a dolgozó " + common::ForintSzoveg(static_cast<int64_t>(tartozas)) +
                                   "-tal tartozik, amit készpénzben kell visszakérni.";
        EXPECT_TRUE(std::any_of(r.figyelmeztetesek.begin(), r.figyelmeztetesek.end(),
                                [&](const std::string& u) { return u.find(mondja) != std::string::npos; }))
            << mondja << "\n"
            << testing::PrintToString(r.figyelmeztetesek);
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.10")}, n.lista, n.alap);
        EXPECT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), "750"), -tartozas) << "as stored";
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
    }
}

// A master-data field that moves an item of a stored payment the program computes (a liability set or
// cleared, a contribution the employee no longer owes) is named when the payment is opened, before the
// clerk types anything, with both figures and the field; the stored figure stays on the screen until
// the recalculation, which takes the one named, and an item no longer owed leaves the month (the step
// that no longer writes it removes the row an earlier calculation left). Figures by hand over the wage
// of 300 000: 342 6 930 for a whole month, 304 1.5 % = 4 500, 301 (a private pension fund's member)
// 10 % = 30 000, 307 3 % = 9 000.
TEST_F(HaviOsszegTest, AMasterDataFieldThatMovesAStoredItemIsNamedAtTheOpening) {
    struct Eset {
        const char* mezo;
        const char* elotte;
        const char* utana;
        const char* kod;
        int64_t volt, lett;
    };
    const Eset esetek[] = {
        {"DG_BALJAR", "N", "I", "342", 0, 6930},       {"DG_BALJAR", "I", "N", "342", 6930, 0},
        {"DG_MPJDOLG", "I", "N", "304", 4500, 0},      {"DG_NYUGJAR", "I", "N", "301", 30000, 0},
        {"DG_EGBIZJARPENZ", "I", "N", "307", 9000, 0},
    };
    const auto ft = [](int64_t v) { return common::ForintSzoveg(v); };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.mezo) + " " + e.utana);
        DolgozoMezo(kHonapos, e.mezo, e.elotte);
        Ber("2015.04.10");
        ASSERT_EQ(Osszeg(Tarolt(kHonapos, 3, "2015.04.10"), e.kod).value_or(0), e.volt);
        DolgozoMezo(kHonapos, e.mezo, e.utana);
        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
        const std::string sor = "\n" + std::string(e.kod) + " jogcím (" +
                                payroll::UjTetel(*n.k, e.kod).SF_JCNEV + "): a tárolt " + ft(e.volt) +
                                " helyett " + ft(e.lett) + " (" + ft(std::abs(e.lett - e.volt)) + "-tal " +
                                (e.lett > e.volt ? "több" : "kevesebb") + "; a dolgozó törzsadataiban \"" +
                                data::MezoFelirat("Dolgozo", e.mezo) + "\" most \"" +
                                (std::string(e.utana) == "I" ? "Igen" : "Nem") + "\")";
        EXPECT_EQ(std::count_if(n.figyelmeztetesek.begin(), n.figyelmeztetesek.end(),
                                [&](const std::string& f) { return f.find(sor) != std::string::npos; }),
                  1)
            << sor << "\n"
            << testing::PrintToString(n.figyelmeztetesek);
        EXPECT_EQ(Osszeg(n.lista, e.kod).value_or(0), e.volt) << "the screen shows the stored payment";
        const payroll::SzamfejtesEredmeny r = payroll::Szamf(*n.k, n.lista);
        EXPECT_EQ(Osszeg(n.lista, e.kod).value_or(0), e.lett);
        if (e.lett == 0) {
            EXPECT_EQ(n.lista.Elso(e.kod), nullptr) << "no row of 0 left from the earlier calculation";
        }
        EXPECT_TRUE(std::none_of(r.figyelmeztetesek.begin(), r.figyelmeztetesek.end(),
                                 [&](const std::string& f) { return f.find(sor) != std::string::npos; }))
            << "named once, at the opening";
        testsupport::KifizetesTorlese(Ceg(), kHonapos, 3, Datum("2015.04.10"));
        DolgozoMezo(kHonapos, e.mezo, e.elotte);
    }

    // The company set to the small business tax (KIVA) since: the social contribution tax (27 % =
    // 81 000) and the vocational training contribution (1.5 % = 4 500) are owed no more, and the notice
    // names the company's field beside the employee's.
    Ber("2015.04.10");
    Frissit("Cegek", "CG_KOD", kCeg, "CG_KIVA", "I");
    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
    const std::string kiva = "; a cég adataiban \"KIVA alany\" most \"Igen\")";
    std::string osszes;
    for (const std::string& f : n.figyelmeztetesek)
        osszes += f + "\n";
    for (const std::string& sor :
         {"\n330 jogcím (" + payroll::UjTetel(*n.k, "330").SF_JCNEV + "): a tárolt " + ft(81000) +
              " helyett " + ft(0) + " (" + ft(81000) + "-tal kevesebb; a dolgozó törzsadataiban \"" +
              data::MezoFelirat("Dolgozo", "DG_SZHA") + "\" most \"Igen\"" + kiva,
          "\n351 jogcím (" + payroll::UjTetel(*n.k, "351").SF_JCNEV + "): a tárolt " + ft(4500) +
              " helyett " + ft(0) + " (" + ft(4500) + "-tal kevesebb" + kiva,
          std::string("javítsa a dolgozó vagy a cég törzsadatait")})
        EXPECT_NE(osszes.find(sor), std::string::npos) << sor << "\n" << osszes;
}

// A row that sends money (a garnishment the employee's recurring item sends to a court, a transfer of
// the net) without an account is withheld and reaches nobody: the store's question names each, and a row
// typed in place of the recurring one the clerk deleted takes the item's account instead.
TEST_F(HaviOsszegTest, ARowThatSendsMoneyWithoutAnAccountIsAskedAtTheStore) {
    struct Eset {
        const char* nev;
        std::function<void(NyitottSzamfejtes&)> beir;
        const char* kerdezi; // the row the question names, none when nothing is asked
    };
    const std::vector<Eset> esetek = {
        {"a garnishment beside the recurring row",
         [](NyitottSzamfejtes& n) { KezzelFelvesz(n, "400", 15000); },
         "A(z) 400 jogcím (Letiltás) 15\u00a0000\u00a0Ft-os tételének nincs bankszámlaszáma"},
        {"a garnishment in place of the recurring row",
         [](NyitottSzamfejtes& n) {
             n.lista.KeziTorles(*n.lista.Elso("400"));
             payroll::UjraSzamol(*n.k, n.lista, "400");
             KezzelFelvesz(n, "400", 15000);
             EXPECT_EQ(n.lista.Elso("400")->SF_SZAMLA, "11773016-11111018");
         },
         nullptr},
        {"a deduction no beneficiary is given", [](NyitottSzamfejtes& n) { KezzelFelvesz(n, "410", 15000); },
         nullptr},
        {"a transfer of the net", [](NyitottSzamfejtes& n) { KezzelFelvesz(n, "420", 50000); },
         "A(z) 420 jogcím (Bankszámlára utalás) 50\u00a0000\u00a0Ft-os tételének nincs bankszámlaszáma"},
    };
    Ismetlodo("400", std::string("20000"));
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
        ASSERT_EQ(payroll::SzamlaNelkuliKerdes(*n.k, n.lista), std::nullopt) << "the recurring row has one";
        e.beir(n);
        const std::optional<std::string> kerdes = payroll::SzamlaNelkuliKerdes(*n.k, n.lista);
        if (!e.kerdezi) {
            EXPECT_EQ(kerdes, std::nullopt);
            continue;
        }
        ASSERT_TRUE(kerdes);
        EXPECT_NE(kerdes->find(e.kerdezi), std::string::npos) << *kerdes;
        EXPECT_NE(kerdes->find("a(z) 2015.04.10. napi utalás fájlja nem küldi el"), std::string::npos)
            << *kerdes;
        EXPECT_TRUE(kerdes->ends_with("\rValóban így rögzíti a kifizetést?")) << *kerdes;
    }
}

// Two recurring garnishments of one code, both deleted from the payment, and 15 000 typed by hand in
// their place: which of them the row is, is the clerk's to say where they send to different accounts
// (the row is left without one and the question lists both); where they send to one, the row takes it.
TEST_F(HaviOsszegTest, ARowInPlaceOfDeletedItemsOfDifferentAccountsIsLeftToTheClerk) {
    struct Eset {
        const char* nev;
        const char* masodikSzamla;
        const char* szamla; // the row's account after the entry
    };
    const Eset esetek[] = {
        {"different accounts", "11773016-22222227", ""},
        {"one account", "11773016-11111018", "11773016-11111018"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        data::FillTable(
            *db_, Tabla("RJogcim"),
            {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG", "RJ_KEDVNEV", "RJ_KEDVSZAMLASZ"},
            {{std::string(kHonapos), std::string("400"), std::string("1"), std::string("10000"),
              std::string("Bíróság"), std::string("11773016-11111018")},
             {std::string(kHonapos), std::string("400"), std::string("2"), std::string("5000"),
              std::string("Végrehajtó"), std::string(e.masodikSzamla)}});
        Ujratolt();
        NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
        ASSERT_EQ(n.lista.Mind("400").size(), 2U);
        n.lista.KeziTorles(*n.lista.Keres("400", 1));
        n.lista.KeziTorles(*n.lista.Keres("400", 2));
        payroll::UjraSzamol(*n.k, n.lista, "400");
        KezzelFelvesz(n, "400", 15000);
        ASSERT_NE(n.lista.Elso("400"), nullptr);
        EXPECT_EQ(n.lista.Elso("400")->SF_SZAMLA, e.szamla);
        const std::optional<std::string> kerdes = payroll::SzamlaNelkuliKerdes(*n.k, n.lista);
        if (*e.szamla) {
            EXPECT_EQ(kerdes, std::nullopt);
        } else {
            ASSERT_TRUE(kerdes);
            EXPECT_NE(kerdes->find("számlái: 11773016-11111018 (Bíróság részére), 11773016-22222227 "
                                   "(Végrehajtó részére): írja be a \"Számla\" mezőbe azt, amelyikre ez a "
                                   "tétel megy."),
                      std::string::npos)
                << *kerdes;
        }
        db_->Exec("DELETE FROM " + Tabla("RJogcim"));
    }
}

// The court's account changed in the master data after the wage of 10 April sent it 20 000; a bonus dated
// 5 April stored then gives the month's payments their shares again, and the 10 April payment, its row
// re-pointed to the new account, is told with both bank lines and what the date's two files send
// together when the first has gone.
TEST_F(HaviOsszegTest, AGarnishmentRePointedToTheCourtsNewAccountIsToldWithTheTwoFilesTotal) {
    UjSzamlaraIranyitott();
    const std::string uzenet = payroll::KifizetesValtozasUzenet(Bonusz("2015.04.05", 50000));
    KetSzamlajaNevezve(uzenet);
}

// The month's only payment, its garnishment re-pointed to the court's new account in the master data and
// the payment recalculated and stored: no re-share runs, and the store tells the two bank lines and the
// two files' total as the re-share does. Stored again unchanged, it tells nothing.
TEST_F(HaviOsszegTest, AGarnishmentRePointedOnTheMonthsOnlyPaymentIsToldAtItsStore) {
    UjSzamlaraIranyitott();
    NyitottSzamfejtes n = Nyit(kHonapos, 3, "2015.04.10");
    payroll::Szamf(*n.k, n.lista);
    const std::string uzenet = payroll::KifizetesValtozasUzenet(
        payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.10")}, n.lista, n.alap));
    KetSzamlajaNevezve(uzenet);
    EXPECT_EQ(uzenet.find("újraszámolódtak"), std::string::npos) << "nothing was re-shared";
    NyitottSzamfejtes ujra = Nyit(kHonapos, 3, "2015.04.10");
    payroll::Szamf(*ujra.k, ujra.lista);
    EXPECT_TRUE(payroll::SzamfejtesRogzitese(Ceg(), {kHonapos, 3, Datum("2015.04.10")}, ujra.lista, ujra.alap)
                    .empty());
}
