// The two records of the private pension fund's monthly data service, field by field: the member
// movement record (one a member, 163 characters) and the employer summary record (778 characters).
// One list says each field's width, grid caption, whether only digits belong in it, and how the
// file lays it out; the in-memory tables of the window, their grids and the file writer all read it.
#pragma once

#include "engine/Dataset.h"
#include "files/FixRekord.h"

#include <string>
#include <vector>

namespace dataservices {

struct MnypMezo {
    const char* nev;     // HF_TAJSZ
    int szelesseg;       // characters, in the table and in the file
    const char* felirat; // the grid caption, also the field's name in a refusal
    bool szamjegyek;     // only digits may be entered (and written)
    files::Igazitas igazitas;
    char kitolto;            // ' ' or '0'
    bool bankszamla = false; // a bank account's digits: written only when they pass its check
};

// The member movement record (mdHaviForg), in file order.
const std::vector<MnypMezo>& MnypHaviForgMezok();
// The employer summary record (mdFoglOssz), in file order.
const std::vector<MnypMezo>& MnypFoglOsszMezok();

// The in-memory table's fields: every field text of its width, with its caption; a digits-only
// field carries the mask that admits as many digits as its width.
std::vector<engine::FieldDef> MnypMezoDefek(const std::vector<MnypMezo>& mezok);

// The record from the current row of a table of those fields: each value trimmed and laid out as
// its field says. A digits-only field holding anything but digits (a minus sign, a letter) and a
// number wider than its field are refused (files::RekordHiba naming the record and the field's
// caption), and so is a bank account that fails its check (common/Bankszamla.h; an empty one is
// left blank); a rate text ("01.500") is laid out as text.
std::string MnypRekord(const std::string& rekordNev, const std::vector<MnypMezo>& mezok,
                       const engine::DataSet& tabla, files::Ertesitesek& ertesitesek);

} // namespace dataservices
