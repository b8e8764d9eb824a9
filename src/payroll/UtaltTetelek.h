// The rows of a payment whose money leaves through the bank file of its payment date (the transfer run,
// dataservices/BankiUtalas.h): a garnishment or another deduction sent to a beneficiary's account, and a
// transfer of the net. The file sends a row to the account the row carries (SF_SZAMLA); a row without
// one stops the whole file of its code and date, so the money withheld from the employee would reach
// nobody. A row the clerk entered by hand in place of a recurring item he deleted from the payment (his
// way of typing another figure for it) is that item's taking of the month (HaviOsszeg.h), and goes where
// the item goes: the calculation gives it the item's account when he left "Számla" empty, and the bank
// file names the item's beneficiary for it. Every other row that sends money without an account is
// told to the clerk before it is stored, at the entry dialog's "OK" and at the payroll window's
// "Rögzítés".
#pragma once

#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"

#include <optional>
#include <string>
#include <vector>

namespace payroll {

// The recurring items of the employee in whose place the row `t`, one the clerk entered by hand, may
// stand: those of its code, applying in the month, that the clerk deleted from the payment `l`, in serial
// order. Empty for a row of a recurring item, or of a code none of whose items the payment deleted.
std::vector<const Rekord*> HelyetteIsmetlodok(const Kornyezet& k, const TetelLista& l, const Tetel& t);
// The one it stands for: the first of them when they all send to one account (one item, or several to
// the same beneficiary's account). nullptr when they send to different accounts: which one the row is,
// is the clerk's to say by the account he types (the question at "OK" lists them).
const Rekord* HelyetteIsmetlodo(const Kornyezet& k, const TetelLista& l, const Tetel& t);

// Gives the row `t` the clerk enters by hand in place of a recurring item of the payment `l`
// (HelyetteIsmetlodo), when it has no account, the item's beneficiary's account (RJ_KEDVSZAMLASZ): the
// entry dialog as the code is given, so that "Számla" shows it. An account he typed stays.
void HelyettesSzamla(const Kornyezet& k, const TetelLista& l, Tetel& t);
// The same over every row of the list: each calculation, whatever path added the row.
void HelyettesSzamlak(const Kornyezet& k, TetelLista& l);

// Whether the row `t` sends money through its payment date's bank file: a payable deduction (types "3"
// and "4") of a forint or more, of formula kind 7 (a transfer) or of a code the employee's recurring
// items send to a beneficiary's account.
bool UtalandoTetel(const Kornyezet& k, const Tetel& t);

// The notice of a row that sends money (UtalandoTetel) but has no account and will get none from a
// recurring item (HelyetteIsmetlodo): what is withheld and that the bank file will not send it, and, in
// place of deleted items of different accounts, those accounts to choose from. "" for any other row.
std::string SzamlaNelkuliUzenet(const Kornyezet& k, const TetelLista& l, const Tetel& t);

// The entry dialog's question at "OK" over the row it hands back: SzamlaNelkuliUzenet and whether to
// store it so. nullopt when there is nothing to ask.
std::optional<std::string> SzamlaNelkuliTetelKerdes(const Kornyezet& k, const TetelLista& l, const Tetel& t);

// The payroll window's question at "Rögzítés": each row of the list that sends money without an account,
// and whether to store the payment so. nullopt when there is none.
std::optional<std::string> SzamlaNelkuliKerdes(const Kornyezet& k, const TetelLista& l);

} // namespace payroll
