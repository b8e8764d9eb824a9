// One employee's payment as the payroll window and the workplace calculation (MunkahelySzamfejtes.h)
// open and store it: one path, so that what is loaded, what is calculated and what is stored are the
// same whether the clerk or the workplace run takes the employee.
//
// Opening reads the payment's stored items (employee, month, payment date). The brought-forward items
// (codes from "800", HozottAdatok.h) are not the payment's calculation: they never count as the
// payment having been calculated, they never enter the list the calculation works on, and storing the
// list leaves them as they are. When no other item is stored the employee is calculated (Szamf),
// unless the master data cannot be calculated (DolgozoAdatHiba).
#pragma once

#include "payroll/CegAdatok.h"
#include "payroll/KifizetesValtozas.h"
#include "payroll/Kornyezet.h"
#include "payroll/Szamf.h"
#include "payroll/TetelLista.h"
#include "payroll/TetelTarolas.h"
#include "payroll/Vegosszeg.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

// Why the employee's master data cannot be calculated, naming the field: an empty employment kind
// (DG_ALKMIN) or pay form (DG_BERFORM), or pay by the hour (DG_BERFORM "2") with daily hours
// (DG_NAPIKOTORA) of 0. nullopt when the data can be calculated.
std::optional<std::string> DolgozoAdatHiba(const Rekord& dolgozo);

// The stored items of one payment: the calculated ones in list order, the brought-forward ones apart.
struct TaroltKifizetes {
    TetelLista tetelek;
    std::vector<Tetel> hozott;
};
TaroltKifizetes KifizetesBetoltese(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs);

// An employee's payment, opened.
struct NyitottSzamfejtes {
    // The calculation's context; empty when the employee cannot be opened (`hiba` says why: an
    // unknown employee or workplace, master data that cannot be calculated).
    std::optional<Kornyezet> k;
    TetelLista lista;    // the stored calculated items, or the items calculated now
    bool tarolt = false; // the list is what was stored: nothing was calculated
    // The stored calculated items the list was built from (none for a calculation): what storing
    // expects to find.
    TaroltAllapot alap;
    // With `k`: the calculation failed (the list is empty, the clerk may still add items); without it:
    // why nothing was opened.
    std::optional<std::string> hiba;
    std::vector<std::string> figyelmeztetesek; // the run's warnings
    Vegosszegek vegosszegek;                   // the totals of the list
    bool munkaviszonyNelkul = false;           // SzamfejtesEredmeny::munkaviszonyNelkul of the run
};

// The notice of a payment of a month that already has one (k.honapbanVolt), calculated anew: each
// recurring item of the month not deleted from it, with what this payment takes of it: a percentage as
// its percentage (its base is the payment's last steps'), an amount given (kinds 0, 6, 7, 8 without a
// percentage) with the amount taken, and with what the month's other payments already took of it (one
// lowered below that is named by the run, HaviTobbletUzenet); any other with its amount. Then that an
// amount given is the month's (only when one is named) and a percentage the payment's own (only when
// one is), and how one not wanted here stays out (its delete); "" for the month's first payment or no
// recurring item. The opening gives it among the run's warnings.
std::string HonapIsmetlodoUzenet(const Kornyezet& k, const TetelLista& l);

// Opens the payment of employee `torzsszam` for the month and payment date of `fej`: the stored
// calculated items when there are any (the year-to-date totals of the context computed, as a
// calculation would see them), else the full calculation, reporting progress through `folyamat`.
// The engine's own errors (the database) are raised. A stored payment opened for the clerk
// (TaroltOsszevetes::Igen) is calculated anew once beside it, and what its recalculation would move is
// among the warnings (SzamitottMozdulasok.h); the workplace run, which leaves a stored payment alone,
// opens it without.
enum class TaroltOsszevetes { Igen, Nem };
NyitottSzamfejtes SzamfejtesNyitasa(const CegAdatok& ceg, const Fejadatok& fej, std::string_view torzsszam,
                                    const FolyamatJelzo& folyamat = {},
                                    TaroltOsszevetes osszevetes = TaroltOsszevetes::Igen);

// The state of a payment's calculated items (brought-forward ones left out, as storing keeps them).
TaroltAllapot SzamfejtettAllapot(const TetelLista& tetelek);

// The month-wide amounts of an employee (the entrepreneur's floors, the relief caps, 342, 351, the
// once-a-month rounding of the contributions) are each payment's share: the month's figure up to it
// less what the month's payments before it carry. When a payment is deleted, or one dated before
// others is stored, the payments after it were given shares of a month that no longer stands: this
// gives the employee's payments of month `honap` dated after `utan` (every one, without it) their
// shares again, in date order, as if stored one after the other, so the month's difference lands on
// its latest payment; of a recurring item's month's amount each keeps what it took (Kornyezet::Ujraosztas)
// and takes more only of what a deleted payment or row freed. Each is recalculated as the clerk's
// recalculation does (UjraSzamol over its stored items, the brought-forward items kept) and stored; those
// whose rows changed are returned, in date order. Runs inside the caller's transaction: any error (a step's
// LepesHiba, the database's) leaves the rollback to it, and nothing of the month changes.
std::vector<KifizetesValtozas> HonapKifizeteseinekUjraosztasa(const CegAdatok& ceg,
                                                              const std::string& torzsszam, int honap,
                                                              std::optional<engine::Date> utan);

// What the store (SzamfejtesRogzitese) writes of the open stored payment `lista` when it gives the
// month's payments dated before it their shares again (the list takes less of a month's amount than was
// stored of it, which those take up): their figures move, and this payment's month-wide figures (its
// tax, its contributions) with them. The store is run in a transaction rolled back, so that what the
// window shows before "Rögzítés" is what the store writes. nullopt when the store keeps the list as it
// stands, for a payment not stored, inside the re-share, and when the store cannot be tried now (the
// year read-only, another workstation's store holding it past the wait, another payment of the month
// that cannot be calculated): then k.elobbiekUtanElmaradt says why, and the run's notices tell the clerk
// once that the window shows the payment's own figures and that "Rögzítés" tries again first. While it
// is so, a recalculation tries without waiting for another workstation, so that no key of the window
// waits again; a trial run, or not needed, clears it.
std::optional<TetelLista> ElobbiekUtanTarolva(Kornyezet& k, const TetelLista& lista);

// What "Rögzítés" does first when the window's trial (ElobbiekUtanTarolva) was refused at the last
// recalculation (k.elobbiekUtanElmaradt): the trial again over the list the window shows (`mutatott`),
// with the connection's wait. Nothing to do (all empty) when it was not refused, when the store needs no
// trial now, or when the store writes what the window shows; else `tarolando`, what the store writes of
// the payment, and `kerdes`, the question naming each figure that differs from the window's, which the
// window shows before it asks; or `hiba`, refused again: why, in words, and nothing may be stored.
struct ElmaradtProba {
    std::optional<TetelLista> tarolando;
    std::string kerdes;
    std::optional<std::string> hiba;
};
ElmaradtProba ElmaradtProbatarolas(Kornyezet& k, const TetelLista& mutatott);

// The question the payroll window asks before storing a list that pays nothing (JuttatasNelkul): every
// pay item deleted leaves the month's contributions of an entrepreneur's minimum base, which storing
// would withhold with nothing to withhold them from. Names what the employee then owes, and how the
// payment is deleted instead. Empty for a list that pays something, and for an empty list (a delete).
std::optional<std::string> JuttatasNelkuliKerdes(const CegAdatok& ceg, const TetelLista& lista);

// Stores the list as the payment's calculated items (TetelekRogzitese) in one transaction, the
// payment's brought-forward items kept as stored (one whose serial the list would take is numbered
// after the others). The errors of TetelekRogzitese; on any error nothing is changed. `alap` is the
// state the list was built from (NyitottSzamfejtes::alap): calculated items stored by another
// workstation since then are engine::ecRecordChanged (kMasikMunkaallomasModositotta); brought-forward
// items stored meanwhile are kept, as ever. In the same transaction the month's payments follow
// (HonapKifizeteseinekUjraosztasa): every other one when an empty list deletes the payment; this one
// and those dated after it when a list is stored before others of the month (this one's figures then
// count only the payments before it, as the month stored in date order would); every one, this one
// among them, when the month's latest payment takes less than it took before of a recurring item's
// month's amount (its row deleted or lowered), which the others may then take. Returns the payments
// whose figures that changed; this one is told against what was stored of it before (nothing when
// it is new), not against the list the window showed, and only when the two differ. A deleted payment
// that handed the employee anything, or withheld what he owes, is told among them (`torolt`) whether
// or not others changed (the month's only payment too), so that the notice names what it paid or
// what he owed.
//
// `mutatott`, the list the caller showed the clerk (the payroll window's; a caller that shows nothing
// passes none): when the month's re-share writes this payment other than it, the month's other payments
// having changed since the window's calculation (another workstation's store), nothing is stored and
// TarolasEltert says what the store would write, for the window to show and ask about. Compared in
// memory with the rows the re-share reads back anyway: the store that gives no re-share reads nothing
// more.
std::vector<KifizetesValtozas> SzamfejtesRogzitese(const CegAdatok& ceg, const TetelKulcs& kulcs,
                                                   const TetelLista& lista, const TaroltAllapot& alap,
                                                   const TetelLista* mutatott = nullptr);

// The store's refusal when what it writes of the payment is not what the caller showed
// (SzamfejtesRogzitese's `mutatott`): rolled back, `tarolando` is what it would write, and `kerdes` the
// question naming each figure that differs from the one shown, which the window asks after it shows
// them; the list so shown, stored again, is compared again.
class TarolasEltert : public std::runtime_error {
  public:
    TarolasEltert(TetelLista tarolando, std::string kerdes);
    TetelLista tarolando;
    std::string kerdes;
};

} // namespace payroll
