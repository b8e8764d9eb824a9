// The month's check's own rules (HaviModell.h) on fixed, crafted months: each finds the fault it is
// written for, and passes the month the rule gives. No database: the rows are as the check reads them
// back, the boxes as the program words them.
#include "HaviModell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace haviellenorzes;

const std::string kHenrik = kDolgozok[0].torzsszam;

Sor Sorban(const std::string& kifiz, const std::string& kod, double osszeg, long long rj = 0,
           const std::string& szamla = "") {
    Sor s;
    s.dolgozo = kHenrik;
    s.kifiz = kifiz;
    s.kod = kod;
    s.rj = rj;
    s.osszeg = osszeg;
    s.szamla = szamla;
    return s;
}

std::map<std::string, JogcimAdat> Jogcimek() {
    return {{"100", {"Havi alapbér", "1", "01", true, true}},
            {"130", {"Bérpótlék", "1", "08", true, true}},
            {"273", {"SZÉP kártya", "2", "08", false, false}},
            {"300", {"Nyugdíjjárulék", "9", "00", false, true}},
            {"320", {"Személyi jövedelemadó-előleg", "E", "00", false, true}},
            {"400", {"Letiltás", "3", "06", false, true}},
            {"420", {"Bankszámlára utalás", "4", "07", false, true}},
            {"750", {"Kifizetendő", "5", "00", false, false}}};
}

Honap Henrik(std::vector<IsmetlodoAllapot> ismetlodok, std::vector<Sor> sorok,
             std::vector<Doboz> dobozok = {}) {
    Honap h;
    h.dolgozok = 1;
    h.ismetlodok = std::move(ismetlodok);
    h.sorok = std::move(sorok);
    h.dobozok = std::move(dobozok);
    h.jogcimek = Jogcimek();
    return h;
}

IsmetlodoAllapot Letiltas(int osszeg) {
    Ismetlodo r{0, "400", 1, osszeg, std::nullopt, true};
    return {r, static_cast<double>(osszeg), -1};
}

// The court's 20 000 of March; on 04.10 the clerk deleted the recurring row and typed a negative row by
// hand in its place: it takes nothing and gives nothing back, so 04.20 carries the month's 20 000.
TEST(HaviModell, ANegativeHandRowInPlaceOfADeletedRecurringRowTakesNothingAndGivesNothingBack) {
    const std::string szamla = kSzamlak[1];
    auto honap = [&](double aprilis20) {
        Sor kezi = Sorban("2015.04.10", "400", -45500);
        kezi.torolt = "400/1";
        return Henrik({Letiltas(20000)}, {kezi, Sorban("2015.04.10", "750", 150000),
                                          Sorban("2015.04.20", "400", aprilis20, 1, szamla),
                                          Sorban("2015.04.20", "750", 100000)});
    };
    EXPECT_EQ(IsmetlodoHonap(honap(20000)), "");
    EXPECT_EQ(BankHonap(honap(20000)), "");
    // The month given back: the court is sent 65 500 for a month of 20 000.
    const std::string hiba = IsmetlodoHonap(honap(65500));
    EXPECT_NE(hiba.find("400/1"), std::string::npos) << hiba;
    EXPECT_NE(hiba.find(Ft(65500)), std::string::npos) << hiba;
}

// A row below 0 of a recurring item on its beneficiary's account is withheld and sent to nobody.
TEST(HaviModell, ARecurringRowBelowZeroOnABeneficiarysAccountIsFound) {
    Ismetlodo r{0, "400", 1, std::nullopt, 10, true};
    const Honap h = Henrik({{r, 0, -1}}, {Sorban("2015.04.10", "400", 19650, 1, kSzamlak[1]),
                                          Sorban("2015.04.20", "400", -2620, 1, kSzamlak[1])});
    EXPECT_NE(BankHonap(h).find("2015.04.20"), std::string::npos);
}

// Two items of one code, one of them taken beyond its amount after the amount was lowered: the program
// names that item with the amount as it stands and what the month carries of it; a box of the code's
// sums instead, or none, leaves it unnamed.
TEST(HaviModell, AnItemTakenBeyondItsAmountIsNamedItemByItemWithBothFigures) {
    Ismetlodo elso{0, "130", 1, 10000, std::nullopt, false}, masodik{0, "130", 2, 20000, std::nullopt, false};
    auto honap = [&](const std::string& doboz) {
        Honap h = Henrik({{elso, 10000, 2}, {masodik, 20000, -1}},
                         {Sorban("2015.04.10", "130", 15000, 1), Sorban("2015.04.10", "130", 20000, 2),
                          Sorban("2015.04.10", "750", 200000)},
                         {{3, doboz}});
        h.nyitva[0] = 3;
        return h;
    };
    EXPECT_EQ(
        IsmetlodoHonap(honap("Figyelem!\rA(z) 130 jogcím (Bérpótlék) ismétlődő tételének havi összege most " +
                             Ft(10000) + ", a hónap kifizetéseiben viszont " + Ft(15000) +
                             " van belőle: " + Ft(5000) + "-tal több.")),
        "");
    EXPECT_NE(IsmetlodoHonap(honap("")), "");
    // The figures of another item (its amount 20 000, the month's 30 000, 10 000 more) name nothing of
    // this one's 10 000 and 15 000 read out of order.
    EXPECT_NE(IsmetlodoHonap(honap("A(z) 130 jogcím havi összege most " + Ft(15000) +
                                   ", a hónapban viszont " + Ft(30000) + ": " + Ft(10000) + "-tal több.")),
              "");
    // Each figure in a notice of its own (what one payment would take, the items listed) names nothing.
    EXPECT_NE(
        IsmetlodoHonap(honap("Figyelem!\rA(z) 130 jogcím havi összegéből ebben a kifizetésben " + Ft(15000) +
                             " járna.\rA dolgozó ismétlődő tételei: 130 Bérpótlék " + Ft(10000))),
        "");
    EXPECT_NE(IsmetlodoHonap(honap("A(z) 130 jogcím havi összege " + Ft(30000) + ", a hónapban " + Ft(35000) +
                                   ": " + Ft(5000) + "-tal több.")),
              "");
}

// A payment recalculated and stored again with nothing typed: its tax moved by a forint, no box naming
// it nor an item of the payment that moved.
TEST(HaviModell, ATaxRowMovedUnnamedByARestoreIsFound) {
    const std::string d = "2015.04.10";
    const std::vector<Sor> elotte = {Sorban(d, "100", 300000), Sorban(d, "273", 5000, 1),
                                     Sorban(d, "320", 45000), Sorban(d, "750", 200000)};
    std::vector<Sor> adoja = elotte;
    adoja[2].osszeg = 45001;
    adoja[3].osszeg = 199999;
    const std::string hiba = UjraRogzitesNevezve(elotte, adoja, kHenrik, d, {}, Jogcimek());
    EXPECT_NE(hiba.find("320"), std::string::npos) << hiba;
    EXPECT_NE(hiba.find("750"), std::string::npos) << hiba;
    // A box naming another item of the payment that did not move excuses nothing.
    EXPECT_NE(UjraRogzitesNevezve(elotte, adoja, kHenrik, d,
                                  {"A(z) 273 jogcím (SZÉP kártya) " + Ft(5000) + " helyett " + Ft(7500)},
                                  Jogcimek()),
              "");
    // The recurring item moved and named with both figures: its tax and cash follow it.
    std::vector<Sor> szep = adoja;
    szep[1].osszeg = 7500;
    EXPECT_EQ(UjraRogzitesNevezve(elotte, szep, kHenrik, d,
                                  {"A(z) 273 jogcím (SZÉP kártya) " + Ft(5000) + " helyett " + Ft(7500)},
                                  Jogcimek()),
              "");
    // Moved without a word: found.
    EXPECT_NE(UjraRogzitesNevezve(elotte, szep, kHenrik, d, {}, Jogcimek()), "");
}

// A recurring garnishment's percentage set to 0 in the master data after its payment was stored: the
// re-stored row is the same row, now an amount of 0 (its typed base kept), and the cash follows it once
// the garnishment's move is named with both figures.
TEST(HaviModell, ARecurringPercentageSetToZeroIsTheSameRowAndItsCashFollowsItsNamedMove) {
    const std::string d = "2015.04.05";
    Sor volt = Sorban(d, "400", 9825, 1, kSzamlak[1]);
    volt.szazalek = 5;
    volt.jaralap = 5000;
    Sor lett = volt;
    lett.osszeg = 0;
    lett.szazalek = 0;
    const std::vector<Sor> elotte = {volt, Sorban(d, "750", 186675)};
    const std::vector<Sor> utana = {lett, Sorban(d, "750", 196500)};
    EXPECT_EQ(UjraRogzitesNevezve(elotte, utana, kHenrik, d,
                                  {"A(z) 400 jogcím (Letiltás) ismétlődő tételének adatai megváltoztak: "
                                   "\"Összeg\": " +
                                   Ft(9825) + " helyett " + Ft(0)},
                                  Jogcimek()),
              "");
    // Not named: the garnishment and the cash are found, the typed base is no move.
    const std::string hiba = UjraRogzitesNevezve(elotte, utana, kHenrik, d, {}, Jogcimek());
    EXPECT_NE(hiba.find("400#1 összeg"), std::string::npos) << hiba;
    EXPECT_NE(hiba.find("750 összeg"), std::string::npos) << hiba;
    EXPECT_EQ(hiba.find("járulékalap"), std::string::npos) << hiba;
}

// The store moved another payment's garnishment to the court: the box gives the payment's cash with
// both figures but not its bank line.
TEST(HaviModell, AStoresBoxWithoutTheBankLineOfAMovedItemIsFound) {
    const std::string d = "2015.04.10", szamla = kSzamlak[1];
    const std::vector<Sor> elotte = {Sorban(d, "400", 20000, 1, szamla), Sorban(d, "750", 200000)};
    const std::vector<Sor> utana = {Sorban(d, "400", 10000, 1, szamla), Sorban(d, "750", 210000)};
    const std::string fej = "Figyelem!\rA hónap kifizetéseinek havi összegei újraszámolódtak.\rA(z) " + d +
                            ". napi kifizetés tételei megváltoztak: Kifizetendő " + Ft(200000) + " helyett " +
                            Ft(210000) + ". A különbözetet (" + Ft(10000) + ") még ki kell fizetni.";
    const std::string hiba = MasKifizetesekNevezve(elotte, utana, kHenrik, "2015.04.20", fej, Jogcimek());
    EXPECT_NE(hiba.find("banki tétele"), std::string::npos) << hiba;
    const std::string bank = "\rBanki utalás: 400 Letiltás, Bírósági végrehajtó részére (" + szamla +
                             "): " + Ft(20000) + " helyett " + Ft(10000) + ".";
    EXPECT_EQ(MasKifizetesekNevezve(elotte, utana, kHenrik, "2015.04.20", fej + bank, Jogcimek()), "");
    // The bank line of another payment's date names nothing of this one.
    EXPECT_NE(MasKifizetesekNevezve(elotte, utana, kHenrik, "2015.04.20",
                                    fej + "\rA(z) 2015.04.15. napi kifizetés tételei megváltoztak." + bank,
                                    Jogcimek())
                  .find("banki tétele"),
              std::string::npos);
    // Not named at all.
    EXPECT_NE(MasKifizetesekNevezve(elotte, utana, kHenrik, "2015.04.20", "", Jogcimek()), "");

    // A hand garnishment typed with the court's account beside the recurring row that moved: the file
    // sends the court both, and the box gives the court's total with both figures.
    const std::vector<Sor> kezzel = {Sorban(d, "400", 30000, 0, szamla), Sorban(d, "400", 0, 1, szamla),
                                     Sorban(d, "750", 2750)};
    const std::vector<Sor> kezzelUtana = {Sorban(d, "400", 30000, 0, szamla),
                                          Sorban(d, "400", 2750, 1, szamla), Sorban(d, "750", 0)};
    const std::string fej2 = "A(z) " + d + ". napi kifizetés tételei megváltoztak: Kifizetendő " + Ft(2750) +
                             " helyett " + Ft(0) + ". A különbözetet (" + Ft(2750) +
                             ") vissza kell kérni a dolgozótól.";
    const auto banksor = [&](double a, double b) {
        return "\rBanki utalás: 400 Letiltás, Bírósági végrehajtó részére (" + szamla + "): " + Ft(a) +
               " helyett " + Ft(b) + ".";
    };
    EXPECT_EQ(MasKifizetesekNevezve(kezzel, kezzelUtana, kHenrik, "2015.04.20", fej2 + banksor(30000, 32750),
                                    Jogcimek()),
              "");
    // The recurring row's own figures are not what the file sends the court.
    EXPECT_NE(MasKifizetesekNevezve(kezzel, kezzelUtana, kHenrik, "2015.04.20", fej2 + banksor(0, 2750),
                                    Jogcimek()),
              "");
}

// A percentage of a garnishment and of a transfer: of the payment's garnishment base, of the net before
// it; never below 0.
TEST(HaviModell, PercentagesOfEveryKindAreCheckedAgainstTheirStoredBase) {
    const std::string d = "2015.04.10";
    auto honap = [&](double letiltas, double utalas, double bonusz) {
        Sor l = Sorban(d, "400", letiltas, 1), u = Sorban(d, "420", utalas, 1);
        l.szazalek = 10;
        u.szazalek = 20;
        return Henrik({}, {Sorban(d, "100", 300000), Sorban(d, "130", bonusz), Sorban(d, "300", 30000),
                           Sorban(d, "320", 40000), l, u});
    };
    // Base 300 000 - 30 000 - 40 000 = 230 000: 23 000; the net before the transfer 207 000: 41 400.
    EXPECT_EQ(SzazalekHonap(honap(23000, 41400, 0)), "");
    EXPECT_NE(SzazalekHonap(honap(23000, 46000, 0)).find("420"), std::string::npos);
    EXPECT_NE(SzazalekHonap(honap(26000, 41400, 0)).find("400"), std::string::npos);
    // A correction payment whose base is below 0: each is 0, never a negative deduction.
    EXPECT_EQ(SzazalekHonap(honap(0, 0, -300000)), "");
    EXPECT_NE(SzazalekHonap(honap(-7000, 0, -300000)), "");
}

// Days beyond the month are excused by a box naming the item and its days, not by any box of workdays.
TEST(HaviModell, DaysBeyondTheMonthAreExcusedOnlyByABoxNamingTheItemAndItsDays) {
    const std::string d = "2015.04.10";
    Sor alap = Sorban(d, "100", 300000), szabadsag = Sorban(d, "111", 50000);
    alap.nap = 22;
    szabadsag.nap = 5;
    Honap h = Henrik({}, {alap, szabadsag}, {{1, "A hónapnak 22 munkanapja van."}});
    h.munkanapok[kHenrik] = 22;
    EXPECT_NE(NapHonap(h), "");
    h.dobozok.push_back(
        {2, "Figyelem!\rA(z) 111 jogcím napjai (5) és a hónap többi napja több, mint 22 munkanap."});
    EXPECT_EQ(NapHonap(h), "");
}

} // namespace
