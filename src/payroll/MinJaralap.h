// The monthly minimum contribution base of an entrepreneur member (DG_ALKMIN "6", DG_BERFORM "0"):
// the contribution base of the items entered by hand must reach it. The pay item entry dialog
// computes the values below when it opens and derives the edited item's contribution base from them.
//
// Both routines leave one item out of their sums: the item being modified (nullptr when a new item is
// being entered). Both read the year-to-date totals of the last OsszesenSzamol run (k.osszesen).
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"

#include <string_view>

namespace payroll {

// The value-set parameters (type "0") these routines read: the minimum wage, and the amount in its
// place in January.
inline constexpr std::string_view kMinJaralapParameterek[] = {"32", "43"};

// The employee is an entrepreneur member, whose hand-entered items have a minimum contribution base.
bool VallalkozoTag(const Kornyezet& k);

// The minimum contribution base of the payroll month, rounded to whole forints. With M the larger of
// DG_VALLALKMINBER and DG_PIACIERT and L the minimum wage (parameter "32"): the month's base is M when
// M > L, else L ("43" in January) less the insured-period days of the month (the list's items whose
// code's JC_JARULKOD is above "00", and k.osszesen.BiztNapHavi: the month's other payments', whatever
// their date), prorated over the calendar days of
// the month, less the days before the entry day (entry month) and after the exit day (exit month). A
// month before the entry month or after the exit month has 0. SzamfejtesHiba naming the month when the
// calendar does not hold every day of the payroll month, and naming the item for an item whose month
// lies outside 1..12; data::ParameterHiba for a missing "32" (or "43" in January).
double HaviMinJaralap(const Kornyezet& k, const TetelLista& l, const Tetel* kihagyott);

// Adds to eddigiJaralap the contribution bases of the list's income items (code type "1") and the
// year's (k.osszesen.OsszJovJaralap: the earlier payments' and the month's other payments', whatever
// their date), to eddigiNyjOsszeg the amounts of the list's items liable to pension contribution
// (JC_NYJKOT) and the year's (OsszNyjOsszeg, the same payments), and sets
// hianyzo := max(eddigiNyjOsszeg, hianyzo) - eddigiJaralap.
void JaralapHatar(const Kornyezet& k, const TetelLista& l, double& eddigiJaralap, double& eddigiNyjOsszeg,
                  double& hianyzo, const Tetel* kihagyott);

// The four values the entry dialog keeps for an entrepreneur member, computed as it does when it
// opens: MinAlap by HaviMinJaralap, then JaralapHatar from 0, 0 and MinAlap.
struct VallalkozoiMinAlap {
    double minAlap = 0;
    double eddigiJaralap = 0;
    double eddigiNyjOsszeg = 0;
    double hianyzoJaralap = 0;
};
VallalkozoiMinAlap VallalkozoiMinAlapSzamitas(const Kornyezet& k, const TetelLista& l,
                                              const Tetel* kihagyott);

} // namespace payroll
