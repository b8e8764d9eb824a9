// The pay items that need more than the cell their placement names (the generic rule,
// AltalanosSzabaly.h): a second cell, a line of a block of repeating rows, a date instead of an
// amount, a working value the derived cells read later, a cap. Each rule is a line of the table
// below: a condition on the item and its employee, and what it writes. The totalling applies every
// rule to each payroll item, in the table's order, before the generic rule.
#pragma once

#include "monthlydecl/MabLapok.h"
#include "monthlydecl/MabTetel.h"

#include <functional>
#include <string>
#include <vector>

namespace monthlydecl {

// What a rule works with: the header's pages being built, the item, its employee, the group's
// new-page flag (raised by an item "136"/"138": later amounts of sheets 08 and 09 go to the first page
// whose cell is still empty), the value-set parameter "61" (read only when a rule asks for it) and the
// run's notices.
struct SzabalyKornyezet {
    MabLapok& lapok;
    const MabTetel& tetel;
    const MabDolgozo& dolgozo;
    bool& ujLap;
    const std::function<double()>& p61;
    std::vector<std::string>& uzenetek;
};

// Whether a rule's writing places the item. A rule that writes the item's amount (or the base of
// the tax it is) into the cell that stands for it places the item; a side rule writes something else
// that the item implies (the pension base of S574C, a line of the insured periods, a date, a flag)
// and leaves the item itself to its own cell. A rule that does not say is a side rule: an item it
// leaves unplaced is named rather than lost.
enum class Elhelyez { Mellek, Igen };

struct KulonSzabaly {
    const char* jogcimek; // the codes or the condition the rule is about, for the reader
    bool (*feltetel)(const SzabalyKornyezet&);
    void (*hatas)(SzabalyKornyezet&);
    Elhelyez elhelyez;
};

// The rules in the order they are tried.
const std::vector<KulonSzabaly>& KulonSzabalyok();

// Applies every rule whose condition holds to the item. Returns whether a rule that places the item
// wrote a cell.
bool KulonSzabalyokAlkalmazasa(SzabalyKornyezet& k);

// The item placed: the special rules, then the generic rule (AltalanosSzabaly.h). Returns whether its
// amount reached a cell of its own; an item that only a side rule wrote is not placed, and the
// totalling names it as any other item that reached no cell.
bool TetelElhelyezese(SzabalyKornyezet& k);

// The line of a block of repeating rows (526-538 of sheet 08, 700-715 of sheet 13) for the next item:
// on the sheet's first page, from the block's first row on, the first row whose test cell (column
// oszlop) is empty; the last row when all are filled; the first row when the sheet has no page yet.
int BlokkSor(const MabLapok& lapok, int elso, int utolso, char oszlop);

} // namespace monthlydecl
