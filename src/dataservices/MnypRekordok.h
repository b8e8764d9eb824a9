// The two records of the private pension fund's monthly data service, field by field: the member
// movement record (one a member, 163 characters) and the employer summary record (778 characters).
// The in-memory tables' fields, their captions and rules are declared in data/tables
// (data::tables::MnypHaviForgDef, MnypFoglOsszDef): the window's grids and the file writer read the
// same rule. The lists here say how the file lays each field out.
#pragma once

#include "engine/Dataset.h"
#include "files/FixRekord.h"

#include <string>
#include <vector>

namespace dataservices {

struct MnypMezo {
    const char* nev; // HF_TAJSZ
    int szelesseg;   // characters in the file (and in the table for a text)
    files::Igazitas igazitas;
    char kitolto;                // ' ' or '0'
    const engine::FieldDef* def; // the field's declaration: its caption and its rule
    std::string felirat;         // the grid caption, also the field's name in a refusal
    // The employer's identifier: a tax number, or a private employer's tax identification number
    // of ten digits, checked as the one its length says.
    bool adoszam = false;
};

// The member movement record (mdHaviForg), in file order.
const std::vector<MnypMezo>& MnypHaviForgMezok();
// The employer summary record (mdFoglOssz), in file order.
const std::vector<MnypMezo>& MnypFoglOsszMezok();

// The in-memory table's fields, as data/tables declares them.
std::vector<engine::FieldDef> MnypMezoDefek(const std::vector<MnypMezo>& mezok);

// The record from the current row of a table of those fields, each value laid out as its field
// says: a text trimmed, a figure as its digits, a rate as its rate text ("01.500"). A value its
// field's rule refuses (an identifier that fails its check, a bank account that cannot exist, a
// figure below nothing, a code with other than digits), a rate of more than three decimals and a
// figure wider than its place are refused (files::RekordHiba naming the record and the field's
// caption).
std::string MnypRekord(const std::string& rekordNev, const std::vector<MnypMezo>& mezok,
                       const engine::DataSet& tabla, files::Ertesitesek& ertesitesek);

} // namespace dataservices
