// The employee's own contributions before any allowance, written as the items due: the pension
// contribution (700A, or 701A for a member of a private pension fund), the 15 % item 300A of the
// 220A items, and the health-insurance contributions in kind (706A) and in cash (707A). The tax
// advance reads them, lowers them by the family contribution allowance and writes the withheld items.
//
// 700A/701A, 706A and 707A are due over the month as 304 is (Jarulekok.h): the rate of the month's base
// rounded once, less what the month's other payments charged.
//
// The runner calls them in the order 700A, 300A, 706A, after 304 and 360 (Jarulekok.h) and before the
// tax advance. "Removing" an item removes the first item of its code.
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/ParameterEllenorzes.h"
#include "payroll/TetelLista.h"

#include <string_view>

namespace payroll {

// Each contribution due and the item withheld for it (the tax advance's, AdoelolegSzamitas.h): the due
// less the withheld is the family contribution allowance ("családi járulékkedvezmény") a payment
// takes of that contribution; below 0, what it gives back of the month's allowance that an earlier
// payment of the month took.
struct JarulekLevonasa {
    std::string_view esedekes, levont;
};
inline constexpr JarulekLevonasa kJarulekLevonasok[] = {
    {"700A", "300"}, {"701A", "301"}, {"706A", "306"}, {"707A", "307"}};

// The value-set parameters these steps read.
inline constexpr std::string_view kNyugdijParameterek[] = {"17", "18", "19", "19p", "32"};

// 700A or 701A. The pension base is cumulative over the year: the liable bases (JC_NYJKOT) of this
// payment and of the year so far (for an employee liable, DG_NYUGJAR), less what earlier 700A, 500
// and 701A items carried; an EVA subject with a 360 item pays on 4 % (employment kind "7"), 10 % ("8")
// or nothing of the 360 base instead. An entrepreneur member's base is the month's instead: this
// payment's and the month's other payments' liable bases, at least the floor (the larger of his own
// minimum, a base undertaken, DG_PIACIERT, and the minimum wage, on the days without sick pay, met by
// the income of those days; sick pay's own base beside it), less what those payments' pension items
// carried (HaviVallalkozoiAlap, Jarulekok.h). A fund member (DG_MNYP)
// gets 701A at the rate "17" and never keeps a 700A; anyone else 700A at "17" + "18", leaving 701A
// alone. The item written is removed when its amount is 0.
void Jarulek700A(Kornyezet& k, TetelLista& l);

// 300A: 15 % of the amounts of the 220A items, with their sum as its base; removed when 0.
void Levonas300A(Kornyezet& k, TetelLista& l);

// 706A and 707A, for an employee liable to either (DG_EGBIZJARTERM, DG_EGBIZJARPENZ; otherwise
// both removed): the rates "19" and "19p" of the liable bases (JC_EBJKOT); an entrepreneur member's each on
// the month's base, at least the floor times 1.5 (HaviVallalkozoiAlap, Jarulekok.h); the item of a
// contribution the employee does not pay, or of amount 0, is removed.
void Jarulek706A(Kornyezet& k, TetelLista& l);

} // namespace payroll
