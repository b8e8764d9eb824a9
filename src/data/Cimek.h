// The addresses printed on documents: fields of one row joined by single blanks, an empty field
// keeping its blank ("1111 Budapest Fő utca 1    " when the building, staircase, floor and door are
// empty), as the certificates have always printed them. Each reads the current row of a dataset
// of the table it names (Cegek, Dolgozo, NyugP); the employee's address also reads any row through a
// reader of its fields (a stored row, or a form's placeholders).
//
// Every address holds the staircase: a flat's address without it does not find the person.
#pragma once

#include "engine/Dataset.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <string>

namespace data {

// The company's street address, in the order joined.
inline constexpr std::array<const char*, 7> kCegUtcaMezok = {
    "CG_KOZTER", "CG_KOZTERJEL", "CG_HAZSZ", "CG_EPULET", "CG_LEPCSOHAZ", "CG_EMELET", "CG_AJTO"};
// The employee's street address, in the order joined.
inline constexpr std::array<const char*, 7> kDolgozoUtcaMezok = {
    "DG_KOZTER", "DG_KOZTERJEL", "DG_HAZSZ", "DG_EPULET", "DG_LEPCSOHAZ", "DG_EMELET", "DG_AJTO"};

// The fields' texts joined by one blank each.
std::string MezokOsszefuzve(const engine::DataSet& sor, std::initializer_list<const char*> mezok);

// The company's seat: CG_IRSZ, CG_VAROS, then the street address.
std::string CegCime(const engine::DataSet& ceg);
// The company's street address: kCegUtcaMezok.
std::string CegUtcaCime(const engine::DataSet& ceg);
// The company's mailing address (CG_LEVIRSZ .. CG_LEVAJTO, laid out as the seat) when any of its
// parts is filled, otherwise the seat: where the company's post goes.
std::string CegLevelezesiCime(const engine::DataSet& ceg);
// The employee's street address: kDolgozoUtcaMezok.
std::string DolgozoUtcaCime(const engine::DataSet& dolgozo);

// The text of a field of the employee's row, by name.
using MezoOlvaso = std::function<std::string(const char*)>;
// The employee's address as the certificates print it: DG_VAROS, three blanks, the street address,
// three blanks, DG_IRSZ.
std::string DolgozoLakcime(const MezoOlvaso& mezo);
std::string DolgozoLakcime(const engine::DataSet& dolgozo);

// A pension fund's address: NP_VAROS, NP_KOZTER, NP_KOZTERJEL, NP_HAZSZ, NP_EPULET, NP_LEPCSOHAZ,
// NP_EMELET, NP_AJTO.
std::string NyugpCime(const engine::DataSet& nyugp);

// The longest text of each address, its fields full to their size in the table definitions: a work
// table's field filled with an address is this wide, so that nothing of it is cut before it prints.
int CegCimeHossz();
int DolgozoLakcimeHossz();

// The size of a text field of a table definition ("Dolgozo", "DG_NEV"): the widest text it holds.
int MezoMeret(std::string_view tabla, std::string_view mezo);

} // namespace data
