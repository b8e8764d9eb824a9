// The totals at the end of every calculation of an employee's month: the six total items by pay item
// type, the net pay rounded to 5 forints, the income not paid out, and the totals panel of the
// payroll window.
//
// The pay item type (JC_TIPUS of the item's code, not the copy in the item) puts an item into a class:
//
//   income "1"; other benefits "2"; deductions "3" "4"; membership fees "F" "B" "M";
//   contributions "8" "9" "A" "D" "X" "Y"; taxes "E" "6";
//   employer's charges "C" "G" "H" "I" "J" "K" "L" "N" "T" "U" "V" (and every item coded "339").
//
// An item is payable when its code has JC_KIFIZ "I". An item whose code the company does not have
// belongs to no class. The total items 748-757 of an earlier run count in no sum (their shipped type
// "5" is outside every class anyway; a company that gives one of them another type changes nothing).
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"

#include <cstdint>
#include <string>
#include <vector>

namespace payroll {

// 752 contributions, 753 taxes, 754 membership fees, 755 payable income less taxes and contributions
// (from the unrounded sums), 756 employer's charges, 757 payable deductions; each rounded to forints
// and written in this order through JogcimFelvitel (amount only), also when 0.
void VegosszegTetelek(Kornyezet& k, TetelLista& l);

// 748 the net pay N (payable income less payable deductions, membership fees "F" "M" and
// contributions and taxes "6" "8" "9" "A" "B" "D" "E" "X" "Y", rounded to forints), 749 the rounding
// difference, 750 = N + difference, the amount paid out in cash; negative, what the employee owes
// (a deduction of formula kind 07 never takes a negative net, OsszegSzamitas.h).
void NettoSzamitas(Kornyezet& k, TetelLista& l);

// The rounding difference of a net pay to the amount paid out: a positive net pay goes to the nearest
// multiple of 5 (remainders 1, 2 down; 3, 4 up), a negative one to the multiple of 5 towards zero.
// 57 -> -2, 58 -> +2, -3 -> +3, -8 -> +3.
int64_t KifizetesiKerekites(int64_t netto);
// The amount paid out of a net pay in whole forints, the net with its rounding difference (750): below 0
// the employee's debt, as stored and as every notice of it says.
int64_t KifizetendoNettobol(int64_t netto);

// 751: the income items (types "1" and "2") whose code has JC_KIFIZ exactly "N" (an empty flag does not
// count), rounded to forints.
void NemKifizetendo(Kornyezet& k, TetelLista& l);

// The totals panel of the payroll window, each a whole number of forints; a total whose item is
// missing is 0.
struct Vegosszegek {
    int64_t jovedelem = 0;       // "Jövedelem :"       every item of type "1"
    int64_t egyebJuttatas = 0;   // "Egyéb juttat. :"   every item of type "2"
    int64_t levonasok = 0;       // "Levonások :"       item 757
    int64_t tagdijak = 0;        // "Tagdíjak :"        item 754
    int64_t jarulekok = 0;       // "Járulékok :"       item 752
    int64_t adok = 0;            // "Adók :"            item 753
    int64_t vallalatiTerhek = 0; // "Vállalati terhek :" item 756
    int64_t nemKifizetendo = 0;  // "Nem kifizetendő :" item 751
    int64_t kifizetendo = 0;     // "Kifizetendő :"     item 750
    bool operator==(const Vegosszegek&) const = default;
};

// The totals of the list as the payroll window shows them (its labels write each as a plain integer).
// Reads the list only: after a full or partial calculation, or a load of stored items.
Vegosszegek VegosszegKiir(const CegAdatok& ceg, const TetelLista& l);

// The pay item code of the amount paid out in cash, the net pay: the items the cash lists pay out,
// a negative one a debt.
inline constexpr const char* kNettoJogcim = "750";
// The payslip's caption of the amount paid out in cash (750), the last line of its totals.
inline constexpr const char* kKifizetendoFelirat = "Kifizetendő";
// Its caption when the cash line is negative: what the employee owes, shown as a positive figure
// wherever the cash line is shown (the payroll window, the payslip, the cash lists, the notices). A
// debt is never cash: no list pays it out or counts notes for it.
inline constexpr const char* kTartozasFelirat = "A dolgozó tartozása";

// A running total of net pay items (kNettoJogcim), each added on its own: the cash to pay out and,
// apart, what the employees owe. The one rule by which every total under "Kifizetendő" is made (the
// cash lists, the pay item totals, the listing by pay item, the wage card), so that none nets a debt
// against the cash.
struct KeszpenzOsszesito {
    double osszeg = 0;   // the cash
    double tartozas = 0; // the debts, as a positive figure
    // One item: true when it is cash, false when it is a debt (added to `tartozas`).
    bool Tetel(double tetel);
    // Another total (a band into the list's total).
    void Hozzaad(const KeszpenzOsszesito& masik);
};

// One way a payment reaches the employee, named as his payslip names it: the cash (750,
// kKifizetendoFelirat) or a payable deduction of formula kind 07 ("Nettó százaléka", his net or a
// share of it handed to him before the cash: the transfer to his account 420 "Bankszámlára utalás", a
// postal order) by its code's name (JC_NEV). A negative cash line is what the employee owes.
struct KifizetesiMod {
    std::string kod; // "750" or the deduction's code
    std::string nev;
    int64_t osszeg = 0; // whole forints
    bool operator==(const KifizetesiMod&) const = default;
};

// The ways of the list: each payable deduction of formula kind 07, its items summed, in the order of
// codes (the payslip's), then the cash when the list has a 750 item; each rounded to forints. A code
// whose formula kind no longer reads as a number hands over nothing.
std::vector<KifizetesiMod> KifizetesModjai(const CegAdatok& ceg, const TetelLista& l);

// What the employee receives of the payment, in whatever way it reaches him: the sum of its ways
// (KifizetesModjai). With the net sent to his account the cash is 0 and the transfer is the whole of
// it; a negative figure is what he owes (his contributions withheld with nothing to withhold them
// from), which stays in the cash line.
int64_t DolgozonakKifizetett(const CegAdatok& ceg, const TetelLista& l);

// True when no item of income or other benefit (types "1" "2") of the list carries an amount: the
// payment pays nothing, whatever contributions, taxes and deductions it holds.
bool JuttatasNelkul(const CegAdatok& ceg, const TetelLista& l);

} // namespace payroll
