// The employee's recurring items (`RJogcim`) in the calculation: each recurring item of a code range
// becomes an item of the list, or refreshes the item that came from it earlier (the item whose
// SF_JCKOD and SF_RJSORSZAM equal the recurring item's RJ_JCKOD and RJ_SORSZAM).
//
//   mode 0: codes below "270" (payments); with a code, only those above it as well
//   mode 1: codes from "270" to below "300" (other benefits)
//   mode 2: codes from "300" (deductions)
// The calculation runs the three ranges in this order, so that every percentage base sees the items
// of the lower ranges in place. A recurring item whose end (RJ_VEG) lies before the payroll month or
// whose start (RJ_KEZD) lies after it is not applied; an empty date does not limit.
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"

#include <optional>
#include <string>
#include <string_view>

namespace payroll {

enum class RJogcimMod { Kifizetes = 0, Egyeb = 1, Levonas = 2 };

// Does the recurring item belong to the range of the mode (and, for mode 0 with a code, lie above it)?
bool RJogcimTartomanyban(RJogcimMod mod, std::string_view kod, std::string_view rjKod);
// Does the recurring item apply to the payroll month by its start and end dates?
bool RJogcimHonapban(const Kornyezet& k, const Rekord& rj);

// A recurring item as the notices name it: "400 jogcím (Letiltás)", `nev` the name the item shows (""
// gives "400 jogcím"); where the employee has more than one item of the code in the month, each by its
// beneficiary (RJ_KEDVNEV: "400 jogcím (Letiltás, Bírósági végrehajtó részére)"), or, without one, by
// its serial ("400 jogcím (Letiltás, 2. ismétlődő tétel)").
std::string IsmetlodoMegnevezes(const Kornyezet& k, std::string_view kod, int sorszam,
                                const std::string& nev);
std::string IsmetlodoMegnevezes(const Kornyezet& k, const Rekord& rj, const std::string& nev);

// Brings the employee's recurring items of the range into the list, in their key order (code, serial),
// each made anew from its recurring item or refreshing the item that came from it: head, the
// employee's workplace, job number and cost collector (an existing item keeps its own), SF_RJSORSZAM,
// the code's fields, SF_SZAZALEK = RJ_SZAZ, SF_OSSZEG = the formula over RJ_OSSZEG, SF_SZAMLA =
// RJ_KEDVSZAMLASZ, then RJogcimAlapok. A percentage or an amount the clerk typed (its mark,
// BeirtErtek.h) stays, whatever the formula kind: the typed amount with its bases, and a warning names
// each beside the recurring item's figure (its percentage; the formula's amount, for one given as an
// amount the month's share the program would take) when they differ, once while the payment is open
// unless that figure moves. One given as an amount (RJ_OSSZEG, its formula taking the item's own amount:
// kinds 0, 8, 6 without a percentage; and a transfer of kind 7, OsszegSzamitas.h) is the month's: this
// payment carries what the month's other payments, whatever their dates, did not carry
// (k.osszesen.OsszIsmetlodo, HaviMaradek), and none when they carried it all, so that what a stored
// payment took stays on it when another payment of the month is stored; in the month's re-share a
// payment keeps what it took (Kornyezet::Ujraosztas) and takes more only of what a deleted payment or
// row freed. A deduction so given takes no more than the net before it: the rest is left to the
// month's next payment, and told. One the clerk deleted from the payment (TetelLista::IsmetlodoTorolve)
// is not brought in again.
// IsmeretlenJogcim for a recurring item of a code the company does not have; the formula's errors.
// Items written before an error stay in the list.
void RJogcimFelvitel(Kornyezet& k, TetelLista& l, RJogcimMod mod, std::string_view kod = {});

// A stored payment's opening (Kornyezet::tarolt, the payment as stored): each item of a recurring item
// whose figures in the payment are not what the data as they stand give it over the payment as stored
// (the recurring item changed in the master data since, or the month's other payments: an amount raised
// or lowered, a percentage changed, an item now given none or given one) is named, through
// k.Figyelmeztet, with its stored figures and those its recalculation will give; an amount the clerk
// typed is named beside the program's by the recalculation instead. The recalculation that moves an
// item's figures so (RJogcimFelvitel) names them with both figures too, once while the payment is open
// unless they move again (Kornyezet::nevezettMozdulasok), and so does the month's re-share of a payment.
void TaroltMozdulasok(Kornyezet& k);

// Whether the figure `szamitott` a typed figure (`jel`) of the item `t` stands beside is to be named: the
// first time while the payment is open, and again only when it moved since (Kornyezet::beirtMellettNevezett).
bool UjraNevezendo(Kornyezet& k, const Tetel& t, BeirtMezo jel, double szamitott);

// The figures the recurring item that made the item `t` gives it in this payment when the clerk types
// none: its amount, by the formula over the item as it stands (with its percentage), from the month's
// share of an amount (as RJogcimFelvitel gives it), and its percentage (RJ_SZAZ; 0 for a code of kind
// "08" below a hundred percent). nullopt for an item of no recurring item the payment brings in. The
// entry dialog reads it as the program's figures of such an item (TetelBevitel.h).
struct IsmetlodoErtekek {
    double osszeg;
    std::optional<double> szazalek;
};
std::optional<IsmetlodoErtekek> IsmetlodoSzerint(const Kornyezet& k, const TetelLista& l, const Tetel& t);

// The step after the net: every payable deduction (types "3" and "4", a transfer of formula kind 7
// among them) beyond the net before it (NettoElotte), which only a typed amount or a formula over
// another base can be, is named in a warning with its amount, the net and the debt it leaves the
// employee, before the payment is stored; a typed amount also with the program's figure when that
// differs (the one notice of it: RJogcimFelvitel does not name it again). A deduction's percentage that
// takes 0 because its base in the payment is below 0 (OsszegSzamitas.h) is named with the base.
void LevonasNettoFelett(Kornyezet& k, const TetelLista& l);

// The debt another payment of the month, dated before this one or after it, left the employee (its
// "750" below 0, Osszesenek::HonapKifizetendo: a deduction the clerk typed beyond its net, say) is
// named at this payment, which does not take it: the employee pays it back in cash, as the payment
// that left it told. Once while the payment is open (Kornyezet::nevezettTartozasok), again when it
// moved. LevonasNettoFelett's step runs it.
void HonapTartozasok(Kornyezet& k, const TetelLista& l);

// The bases of an item written from a recurring item, in this order: SF_ADOALAP = SF_JARALAP =
// SF_OSSZEG when the code is liable to income tax (JC_SZJAKOT) or the mode is 0 (otherwise they stay);
// SF_EHOSZAZLEV = parameter "52" when the code has JC_EHOLEV; for a code of formula kind "08" with
// JC_SZAZ below 100, SF_SZAZALEK = 0 and both bases become JC_SZAZ % of themselves, rounded.
void RJogcimAlapok(const Kornyezet& k, Tetel& t, RJogcimMod mod);

} // namespace payroll
