// The clerk's notice of the payments of a month whose stored figures a store or a delete changed (the
// month's re-share, SzamfejtesNyitas.h): for each, what the employee received or owed of it before and
// after, way by way in his payslip's words, and what is to be done about the difference.
#pragma once

#include "common/SzamSzoveg.h"
#include "engine/Value.h"
#include "payroll/Vegosszeg.h"

#include <cstdint>
#include <string>
#include <vector>

namespace payroll {

// A payment of the month whose stored figures a store or delete changed: its payment date, the ways it
// reached the employee as stored before (none when it is new) and after (none when it was deleted;
// KifizetesModjai: the cash and each transfer of formula kind 07), so that the clerk can pay the
// difference or take it back; and what its recalculation warned of (a relief left out for an empty date
// of the master data, say), which the clerk would have been told had the payment been recalculated in
// the window.
// An item of a payment that the bank file of its payment date sends (dataservices::UtalasiTetelek): an
// amount of a recurring item's code on an account (SF_SZAMLA), to the beneficiary (RJ_KEDVNEV) or,
// without one, to the employee.
struct BankiTetel {
    std::string kod;
    std::string nev;    // the code's name on the item
    std::string kinek;  // the beneficiary, or the employee's name
    std::string szamla; // the account, as stored
    int64_t osszeg = 0; // whole forints, above 0
    bool operator==(const BankiTetel&) const = default;
};

struct KifizetesValtozas {
    engine::Date kifizDat;
    std::vector<KifizetesiMod> elotte;
    std::vector<KifizetesiMod> utana;
    bool torolt = false; // the payment itself was deleted
    std::vector<std::string> figyelmeztetesek;
    // Its bank items as stored before and after: a garnishment sent to a beneficiary may have left
    // with the payment date's bank file already, and a month's amount that moves is told with it.
    std::vector<BankiTetel> bankElotte;
    std::vector<BankiTetel> bankUtana;
    // The payment the clerk stored, told by itself (a bank item of it changed, nothing re-shared).
    bool sajat = false;
    bool operator==(const KifizetesValtozas&) const = default;
};

// A sum of money as the notices write it: grouped by thousands, with "Ft" ("23 888 Ft"), held on one
// line by no-break spaces (common/SzamSzoveg.h).
using common::ForintSzoveg;

// The notice: the month's re-share said (not when the only payment told is a deleted one or the one
// stored itself), then each
// payment by its payment date. A payment that paid before and after tells each way whose figure
// changed by its payslip name with its figure before and after ("Bankszámlára utalás 50 400 Ft
// helyett 26 512 Ft"; a way that stayed is not told) and the difference to pay or to ask back from
// the employee; a negative figure is what the employee owes, told as his debt ("a dolgozó tartozása",
// Vegosszeg.h), never as money to pay, and a payment that paid nothing as "Kifizetendő 0 Ft", never
// as a debt of 0; a deleted payment is told as one changed to nothing. Then the payment's
// recalculation warnings. Each bank item whose amount changed is told with whom it goes to, its
// account and both figures; one lowered or gone also with what the payment date's bank file, if it was
// made already, sent, and the file that sends it again with the two files' total: another date's (the
// amount moved; the row to type back names its account), or the same date's remade to the beneficiary's
// other account (re-pointed). Empty when no payment changed.
std::string KifizetesValtozasUzenet(const std::vector<KifizetesValtozas>& valtozasok);

} // namespace payroll
