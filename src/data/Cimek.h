// The addresses printed on documents: fields of one row joined by single blanks, an empty field
// keeping its blank ("1111 Budapest Fő utca 1    " when the building, staircase, floor and door are
// empty), as the certificates have always printed them. Each reads the current row of a dataset
// of the table it names (Cegek, Dolgozo, NyugP).
#pragma once

#include "engine/Dataset.h"

#include <initializer_list>
#include <string>

namespace data {

// The fields' texts joined by one blank each.
std::string MezokOsszefuzve(const engine::DataSet& sor, std::initializer_list<const char*> mezok);

// The company's seat: CG_IRSZ, CG_VAROS, then the street address.
std::string CegCime(const engine::DataSet& ceg);
// The company's street address: CG_KOZTER, CG_KOZTERJEL, CG_HAZSZ, CG_EPULET, CG_LEPCSOHAZ,
// CG_EMELET, CG_AJTO.
std::string CegUtcaCime(const engine::DataSet& ceg);
// The company's mailing address (CG_LEVIRSZ .. CG_LEVAJTO, laid out as the seat) when any of its
// parts is filled, otherwise the seat: where the company's post goes.
std::string CegLevelezesiCime(const engine::DataSet& ceg);
// The employee's street address: DG_KOZTER, DG_KOZTERJEL, DG_HAZSZ, DG_EPULET, DG_EMELET, DG_AJTO.
std::string DolgozoUtcaCime(const engine::DataSet& dolgozo);
// A pension fund's address: NP_VAROS, NP_KOZTER, NP_KOZTERJEL, NP_HAZSZ, NP_EPULET, NP_LEPCSOHAZ,
// NP_EMELET, NP_AJTO.
std::string NyugpCime(const engine::DataSet& nyugp);

} // namespace data
