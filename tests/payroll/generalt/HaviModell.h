// The month's rules as the generated check (HaviEllenorzes_test.cpp) asserts them, written from what
// each rule must give in the payroll's own words, never by calling the calculation: they read the
// month's stored rows (as the check's own SQL reads them back), the master data's recurring items as
// they stand, the pay codes' marks, and the text of every box the clerk was shown. Each check returns
// what failed, in the clerk's words, "" when it holds. They are plain functions over that state, so
// that a fixed, crafted state can prove each of them finds the fault it is written for
// (HaviModell_test.cpp).
//
// The rules, as the payroll states them:
//   - a recurring item given as an amount is the month's: the month's payments carry it once, each
//     item its amount as it stands; a row the clerk typed over the item's row takes that item's share,
//     and rows he entered by hand in a payment in place of recurring rows of the code he deleted from
//     it take those items' amounts (in serial order, each up to its amount, what is left over on the
//     first), never below 0: a negative row takes nothing and gives nothing back; a row by hand beside
//     the item's row, or at a percentage, is an item of its own;
//   - less than the amount only where the clerk's delete or own figure left it so, or the net was too
//     small (told); more only by the clerk's own figure, or, when the amount was changed after a
//     payment took it, told item by item with the amount as it stands and the month's figure;
//   - each beneficiary's bank items are the month's rows to its account: every row above 0 is sent, a
//     row below 0 is sent as nothing and so may not stand on a beneficiary's account, and an item's
//     rows to its account are the month's figure of the item;
//   - a garnishment ("400", kind 6) at a percentage is that percentage of its payment's garnishment base
//     (the items marked for it less the contributions and taxes), a transfer ("420", kind 7) at a
//     percentage that of the net before it; neither below 0, for a deduction never pays the employee;
//     a transfer by hand at a percentage has no net of its own: 0;
//   - the days and hours of the base wages and of the absences fit the month, unless a box names the
//     item and its days;
//   - a stored payment recalculated and stored again moves no figure, unless a box names the figure
//     with both values (a consequence of the payment's named item, as its tax, follows it), and every
//     other payment of the month a store moved is named in its box: its line, its cash with both
//     figures, and each bank item that moved with its line and both figures.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace haviellenorzes {

// The company's employees the runs pay: monthly 300 000, monthly 200 000, hourly 1 000.
struct Dolgozo {
    const char* torzsszam;
    const char* nev;
    const char* alapber;
};
inline constexpr Dolgozo kDolgozok[] = {{"10000000002", "Henrik", "300000"},
                                        {"10000000004", "Zsófia", "200000"},
                                        {"10000000003", "Ödön", "1000"}};
inline constexpr int kOrabere = 2; // the hourly paid one
// The March payments' dates; any of them in any order.
inline constexpr const char* kDatumok[] = {"2015.04.05", "2015.04.10", "2015.04.15", "2015.04.20"};
inline constexpr int kHonap = 3;
inline constexpr const char* kKedvezmenyezett = "Bírósági végrehajtó";
inline constexpr const char* kSzamlak[] = {"11773016-11111018", "11773016-11111025"};

// A recurring item of the master data: given as an amount or a percentage, to a beneficiary's account
// or not.
struct Ismetlodo {
    int dolgozo = 0;
    std::string kod;
    int sorszam = 1;
    std::optional<int> osszeg;
    std::optional<int> szazalek;
    bool szamla = false;
    std::string Szamla() const { return szamla ? kSzamlak[sorszam % 2] : ""; }
};

// One stored row, as the checks read it.
struct Sor {
    std::string dolgozo, kifiz, kod; // kifiz "2015.04.10"
    long long rj = 0;
    double osszeg = 0, nap = 0, ora = 0, szazalek = 0, adoalap = 0, jaralap = 0;
    std::string szamla, beirt;
    std::string torolt; // the recurring items the clerk deleted from the payment ("400/1 410/2")
    auto Kulcs() const {
        return std::tie(dolgozo, kifiz, kod, rj, osszeg, nap, ora, szazalek, adoalap, jaralap, szamla);
    }
    bool operator<(const Sor& o) const { return Kulcs() < o.Kulcs(); }
    bool operator==(const Sor& o) const { return Kulcs() == o.Kulcs(); }
    bool Beirt(char jel) const { return beirt.find(jel) != std::string::npos; }
};
std::ostream& operator<<(std::ostream& os, const Sor& s);

// A recurring item as the run left it: the master amount as it stands and the step that last changed
// it (-1: as the run began).
struct IsmetlodoAllapot {
    Ismetlodo r;
    double osszeg = 0;
    int valtozott = -1;
};

// A box the clerk was shown, with the step it came at.
struct Doboz {
    int lepes = 0;
    std::string szoveg;
};

// The marks of a pay code the rules read.
struct JogcimAdat {
    std::string nev, tipus, szamkep;
    bool letilt = false, kifiz = false;
};

// What the checks read of a run.
struct Honap {
    std::vector<Sor> sorok; // the month's stored rows: every item, the cash 750, no other total
    std::vector<IsmetlodoAllapot> ismetlodok;
    std::vector<Doboz> dobozok;
    std::map<int, int> nyitva; // employee -> the last step that opened a payment of his month
    std::map<std::string, JogcimAdat> jogcimek;
    int dolgozok = 2;
    std::map<std::string, int> munkanapok; // employee -> workdays of his month
};

// A sum of money as the boxes write it ("20 000 Ft", grouped by no-break spaces), of whole forints
// rounded half away from zero.
std::string Ft(double osszeg);

std::string IsmetlodoHonap(const Honap& h);
std::string BankHonap(const Honap& h);
std::string SzazalekHonap(const Honap& h);
std::string NapHonap(const Honap& h);

// The payments of the employee's month other than `sajat` (a payment date as the rows read it; "" for
// none) whose rows moved between `elotte` and `utana` are named in `doboz`, the store's box, as the
// rules above say.
std::string MasKifizetesekNevezve(const std::vector<Sor>& elotte, const std::vector<Sor>& utana,
                                  const std::string& dolgozo, const std::string& sajat,
                                  const std::string& doboz,
                                  const std::map<std::string, JogcimAdat>& jogcimek);

// A stored payment (`kifiz` of `dolgozo`) opened, recalculated and stored again with nothing typed:
// every figure of its own rows that moved is named in one of `dobozok` (the boxes from its opening to
// its store) with both values, or follows a named item of it (a row of no recurring item and no
// hand-entered amount: its tax, contributions, cash, a percentage); the month's other payments that
// moved are named in the store's box (the last of `dobozok`).
std::string UjraRogzitesNevezve(const std::vector<Sor>& elotte, const std::vector<Sor>& utana,
                                const std::string& dolgozo, const std::string& kifiz,
                                const std::vector<std::string>& dobozok,
                                const std::map<std::string, JogcimAdat>& jogcimek);

} // namespace haviellenorzes
