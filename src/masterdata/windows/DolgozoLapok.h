// Where the employee window keeps each field of `Dolgozo`: the head and the twelve tab pages, each
// with its fields in the order of the Enter and Tab keys. The window is built from this description,
// and the history view lists its columns in the same order.
//
// Captions, masks and sizes are the table definition's (src/data/tables/Dolgozo.cpp): a field's
// caption is its display label followed by " :". A date field gets a date edit, a yes/no field
// (masterdata::IgenNemMezok) a check box, every other field an edit.
#pragma once

#include "forms/KodMezo.h"

#include <string>
#include <vector>

namespace masterdata {

struct DolgozoMezo {
    const char* mezo;
    // A code that must exist in another table or in the value sets (kErtekkeszlet with tipus): checked
    // on leaving, picked with F2 or a click, named beside the edit.
    const forms::KodMezo* kod = nullptr;
    const char* tipus = "";        // the value-set type of a value-set code
    bool nevLabel = true;          // a code field shows its name beside the edit
    bool ellenorzes = true;        // false: a code that is not in the table is kept (the occupation)
    bool rejtett = false;          // kept in the record, never shown (nor edited) by the window
    const char* felirat = nullptr; // a caption other than the field's display label
};

struct DolgozoLap {
    const char* cim;
    std::vector<DolgozoMezo> mezok;
};

// The head: the key, the validity start, the name.
const std::vector<DolgozoMezo>& DolgozoFej();
// The twelve pages in their order.
const std::vector<DolgozoLap>& DolgozoLapok();

} // namespace masterdata
