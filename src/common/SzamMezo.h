// A number typed into an edit that stands for a field but is bound to no data source (a dialog's
// edit, a work table's cell), read by the rule declared with the field (common/MezoSzabaly.h), so
// that the edit refuses what the field's data-bound edits, grid cells and the import refuse, in the
// same words. Plain C++.
#pragma once

#include "common/SzamOlvasas.h"
#include "engine/Dataset.h"

#include <string_view>

namespace common {

// The definition of field nev of table t; nullptr when the table has none.
const engine::FieldDef* MezoDef(const engine::TableDef& t, std::string_view nev);

// szoveg read for field d, the refusal naming felirat; an empty text is no value.
SzamBevitel SzamMezoOlvasas(const engine::FieldDef& d, std::string_view felirat, std::string_view szoveg);

} // namespace common
