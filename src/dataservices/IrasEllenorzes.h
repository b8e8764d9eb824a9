// The check a file writer makes of each value it is about to write: the rule declared with the
// value's field in its table definition (common/MezoSzabaly.h), the one a grid cell reads when the
// clerk types, told naming the field by its caption. A file carries no identifier that fails its
// check and no figure its format does not take.
#pragma once

#include "engine/Dataset.h"
#include "engine/Value.h"

#include <string>

namespace dataservices {

// What is wrong with v for field d, naming the field by felirat (d's caption when empty): an
// identifier that fails its check, a figure below nothing where the field takes none, a number out
// of its range, a code with other than digits; "" when the rule takes it (an empty value included).
std::string IrasHiba(const engine::FieldDef& d, const engine::Value& v, const std::string& felirat = {});

} // namespace dataservices
