// Year-to-date totals: what the employee has already been paid earlier in the year (selection A)
// and on the month's other payments (selections B and C), summed from the stored items, for the caps,
// ceilings and limits of the later steps.
//
//   selection A: SF_HONAP <= the month and SF_KIFIZDAT before the payment date;
//   selection B: SF_HONAP  = the month and any other SF_KIFIZDAT, before or after: the month's
//                allowances and relief caps are used once over all its payments, so a payment dated
//                before one already stored counts what that one used (counting only the earlier ones
//                gave the family allowance a second time);
//   selection C: the same rows as B, for the month's charges.
// With Kornyezet::datumSorrendben (the payroll window's and the workplace run's calculation) B and C
// take only the month's payments dated before this one: its share of the month in date order, which
// is what storing it gives it, the payments after it then given theirs again; only the recurring
// items' amounts (OsszIsmetlodo) count every other payment of the month, as a month's amount a stored
// payment took stays on it.
// Rows of the payment date being calculated never count. A row whose code is missing from the pay
// item codes counts nowhere, not even where only the code is tested.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

namespace payroll {

class Kornyezet;

struct Osszesenek {
    // selection A
    double Ossz108Osszeg = 0;   // SF_OSSZEG of the "108" items
    int OsszSzabNap1 = 0;       // SF_NAP of leave items (JC_SZABTIP "1"), 0..65535
    int OsszSzabNap2 = 0;       // SF_NAP of sick-leave items (JC_SZABTIP "2"), 0..65535
    double OsszNyjJaralap = 0;  // SF_JARALAP of items liable to pension contribution (JC_NYJKOT)
    double OsszMnypJaralap = 0; // SF_JARALAP of the "700A", "500" and "701A" items
    // The three below also count the month's payments dated after this one. No step reads them since
    // the entrepreneur's minimum became the contribution steps' alone (HaviVallalkozoiAlap); the
    // stored insured-period days are still checked for a month outside the year.
    double OsszJovJaralap = 0; // SF_JARALAP of income items (JC_TIPUS "1")
    double OsszNyjOsszeg = 0;  // SF_OSSZEG of items liable to pension contribution
    // Insured-period days by month (index 1..12; 0 unused): SF_IG - SF_TOL + 1 of the items whose
    // code's JC_JARULKOD is above "00". An item with an empty "Tól" or "Ig" adds no days.
    std::array<int, 13> BiztNapHavi{};
    // selection B (the month's other payments)
    double Ossz313A = 0, Ossz314A = 0, Ossz315 = 0; // SF_OSSZEG of those codes
    double OsszSzjaAdoalap = 0; // SF_ADOALAP of items liable to szja (JC_SZJAKOT) not taxed apart
    // What the tax step wrote on them: the tax and its bases (SF_OSSZEG and SF_ADOALAP of "309" and
    // "320") and the contributions withheld (SF_OSSZEG of "300", "301", "306", "307"), so that a payment
    // carries the month's tax, allowances and contributions less these, however the month is paid.
    double Ossz309 = 0, Ossz320 = 0, Ossz309Adoalap = 0, Ossz320Adoalap = 0;
    double Ossz300 = 0, Ossz301 = 0, Ossz306 = 0, Ossz307 = 0;
    // What every other payment of the month, dated before this one or after it, also with
    // Kornyezet::datumSorrendben, carried of each recurring item (code, RJ_SORSZAM), read by the one rule
    // of HaviOsszeg.h (a row the clerk added of the code counts as the month's taking of it): one given
    // as an amount is the month's, which its payments carry once together, and what a stored payment
    // took stays on it (RJogcimFelvitel.h).
    std::map<std::pair<std::string, int>, double> OsszIsmetlodo;
    // Of those, what the month's payments dated before this one carried: a stored payment recalculated
    // keeps what it took of an amount only up to what these leave of it as it stands (HaviMaradek), so
    // that an amount lowered since is given back by the month's latest payments, in date order.
    std::map<std::pair<std::string, int>, double> OsszIsmetlodoElotte;
    // The payment date (engine::Date::days) of the month's latest other payment carrying some of each
    // recurring item: where the month gives back what it carries beyond the amount (HaviTobbletUzenet).
    std::map<std::pair<std::string, int>, int> IsmetlodoUtolsoNap;
    // What each other payment of the month, before this one or after it, hands the employee ("750", by
    // its payment date's day number, engine::Date::days): one below 0 is a debt the month left him,
    // which this payment names (HonapTartozasok).
    std::map<int, double> HonapKifizetendo;
    // The reliefs' bases and reliefs (SF_OSSZEG of 327x and 328x), with the relief base they are
    // reckoned from (SF_JARALAP of the items liable to the social contribution tax, less that of the
    // sick-leave items, JC_SZABTIP "2") and the wage-type total (SF_OSSZEG of "270"): a relief is the
    // month's, and a payment that takes pay back gives back what the others were given beyond it.
    double Ossz327J = 0, Ossz327K = 0, Ossz327N = 0, Ossz327T = 0, Ossz327U = 0, Ossz327S = 0;
    double Ossz327V = 0, Ossz327W = 0, Ossz327X = 0, Ossz327Y = 0, Ossz3271 = 0, Ossz3272 = 0;
    double Ossz327R = 0;
    double Ossz328J = 0, Ossz328K = 0, Ossz328N = 0, Ossz328T = 0, Ossz328U = 0, Ossz328S = 0;
    double Ossz328V = 0, Ossz328W = 0, Ossz328X = 0, Ossz328Y = 0, Ossz3281 = 0, Ossz3282 = 0;
    double Ossz328R = 0;
    double OsszKedvezmenyAlap = 0;
    double Ossz270 = 0;
    // The amounts the month's contributions were charged on its other payments: each payment charges
    // the rate of the month's base, rounded once, less these, so that the month's charge is its base
    // times the rate to the forint however many payments share it.
    double Ossz304 = 0, Ossz330 = 0, Ossz351 = 0, Ossz700A = 0, Ossz701A = 0, Ossz706A = 0, Ossz707A = 0;
    // selection C: the month's charges on its other payments, so that each payment charges only what
    // the others have not, in whatever order the payments were dated, made or recalculated (a payment
    // dated before one already stored counts that one, and that one counts it when it is recalculated):
    // the health service contribution (SF_OSSZEG of "342"), the base the vocational training
    // contribution was charged on (SF_JARALAP of "351"), the base it is owed on (SF_JARALAP of items with
    // JC_SZAKKEPZES) and the relief bases that base leaves out (SF_OSSZEG of "327T", "327V", "327X",
    // "3271").
    double Ossz342 = 0;
    double Ossz351Jaralap = 0;
    double OsszSzakkepzesJaralap = 0;
    double OsszSzakkepzesKedvezmeny = 0;
    // An entrepreneur member's contributions are due once a month on at least the minimum base: the
    // month's other payments' bases liable to each (SF_JARALAP of the items with JC_MPJDOLGKOT,
    // JC_SZHAKOT, JC_EBJKOT, JC_NYJKOT), the bases their contribution items were charged on
    // (SF_JARALAP of "304", "330", "706A", "707A", and of "700A", "500", "701A" together) and their
    // insured-period days (SF_NAP of the items whose code's JC_JARULKOD is above "00"), 0..65535.
    double OsszHaviMpjJaralap = 0;
    double OsszHaviSzhaJaralap = 0;
    double OsszHaviEbjJaralap = 0;
    double OsszHaviNyjJaralap = 0;
    // Of these four and of OsszSzakkepzesJaralap, what the items of an insured-period absence (sick
    // pay: JC_JARULKOD above "00") carried: the floor is met by the income of the days worked only.
    double OsszHaviMpjTavollet = 0;
    double OsszHaviSzhaTavollet = 0;
    double OsszHaviEbjTavollet = 0;
    double OsszHaviNyjTavollet = 0;
    double OsszSzakkepzesTavollet = 0;
    double Ossz304Jaralap = 0;
    double Ossz330Jaralap = 0;
    double Ossz706AJaralap = 0;
    double Ossz707AJaralap = 0;
    double OsszHaviNyugdijJaralap = 0;
    int OsszHaviJarulekNap = 0;
};

// Recomputes k.osszesen from the employee's stored items of the company's `Szamfejt` table. The first
// step of every calculation run. SzamfejtesHiba naming the row for a counted row whose month lies
// outside 1..12; common::RangeError when a leave-day total leaves 0..65535.
void OsszesenSzamol(Kornyezet& k);

} // namespace payroll
