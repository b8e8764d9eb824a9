// A recurring item given as an amount (RJ_OSSZEG, its formula taking the item's own amount: kinds 0
// and 8, 6 and 7 without a percentage) is the month's: the month's payments together carry it once.
// What each payment of the month carries of it is read here, by one rule, for every path that shares
// the month: the calculation of a payment (Osszesen.h, what the month's other payments carried), the
// store's re-share of the month (SzamfejtesNyitas.h, what the payments it stores again after one still
// hold, and whether a store left part of a month's amount) and a payment's own rows (HaviMaradek,
// OsszegSzamitas.h), so that what the payroll window shows before the store is what the store writes.
//
// A payment's row of the code that came from a recurring item of the month (its SF_RJSORSZAM) is that
// item's taking. A row of a recurring item since deleted from the master data and entered again under
// another serial is the month's taking of the code's month's amounts all the same: first of those the
// payment carries no row of, in serial order, each up to its month's amount, then of the others up to
// what their rows left of theirs; what is left over counts on the first. A row the clerk added by hand
// is the month's taking only in a payment he deleted a recurring row of the code from (his way of
// typing another figure for it): of the items deleted, the same way. Beside the item's row, or where
// the month's amount left the payment none, it is his own item: it takes nothing of the month, and a
// negative one (a correction) gives nothing back to it.
// A row of a percentage is each payment's own and counts for no month's amount.
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace payroll {

// A recurring item (RJ_JCKOD, RJ_SORSZAM) and what the payments' rows carry of it.
using IsmetlodoKulcs = std::pair<std::string, int>;
using IsmetlodoOsszegek = std::map<IsmetlodoKulcs, double>;

// Whether the recurring item gives the month an amount the month's payments carry once: RJ_OSSZEG
// given, of a code whose formula takes the item's own amount (kinds 0, 8; 6 and 7 without RJ_SZAZ),
// applying in the payroll month.
bool HaviOsszegu(const Kornyezet& k, const Rekord& rj);

// One row of a payment as the month's amounts read it.
struct HaviSor {
    std::string_view kod;         // SF_JCKOD
    std::optional<int> rjSorszam; // SF_RJSORSZAM
    double osszeg = 0;            // SF_OSSZEG (empty: 0)
    bool szazalekos = false;      // SF_SZAZALEK other than 0
};

// Adds to `ide` what the rows of ONE payment carry of each of the employee's recurring items given as a
// month's amount (the rule above). A row of a recurring percentage, or of a code with no such item, adds
// nothing.
// `toroltek`: the recurring items the clerk deleted from the payment (TetelLista::ToroltIsmetlodok).
void KifizetesHaviReszei(const Kornyezet& k, std::span<const HaviSor> sorok,
                         const std::set<TetelLista::IsmetlodoKulcs>& toroltek, IsmetlodoOsszegek& ide);
// The same over a payment's list.
IsmetlodoOsszegek KifizetesHaviReszei(const Kornyezet& k, const TetelLista& l);

// What the payment's own rows other than the recurring item's carry of its month's amount (the rule
// above, over `l`): 0 when `l` holds a row of the item itself, whose figure is then the item's share.
double SajatSorokResze(const Kornyezet& k, const TetelLista& l, std::string_view kod, int rjSorszam);

// The notice of a recurring item given as a month's amount whose month's payments carry more of it than
// it gives now (lowered after a payment took it, or taken again by a row the clerk added): the other
// payments' (Osszesenek::OsszIsmetlodo) and this one's as `l` stands, with both figures and the
// difference, and the payment whose recalculation settles it: the month's latest carrying some of it,
// which keeps no more than the payments before it leave (HaviMaradek). Once while the payment is open
// unless the figure moves; "" when
// the month carries no more than the amount. `nev` is the code's name as the item shows it.
std::string HaviTobbletUzenet(Kornyezet& k, const TetelLista& l, const Rekord& rj, const std::string& nev);
// That notice, through k.Figyelmeztet, of the recurring item when it gives a month's amount
// (HaviOsszegu), `nev` the item's name ("": the code's): RJogcimFelvitel names each item so as it gives
// it, or passes one deleted from the payment.
void HaviTobbletNevezese(Kornyezet& k, const TetelLista& l, const Rekord& rj, const std::string& nev);
// The same of each of the employee's recurring items but one whose amount the clerk typed and of which
// the month's other payments carry nothing: a stored payment's opening and every recalculation name
// them.
void HaviTobbletek(Kornyezet& k, const TetelLista& l);

} // namespace payroll
