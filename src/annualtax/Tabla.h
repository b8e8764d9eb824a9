// The stored name of one of the data module's tables, quoted as a statement takes it: the annual
// totallings, lists and the M29 file name the current company's copies in their SQL through it.
#pragma once

#include "engine/Names.h"
#include "engine/Table.h"

#include <string>

namespace annualtax {

inline std::string Tabla(const engine::Table& t) {
    return engine::QuoteTableName(t.TableName());
}

} // namespace annualtax
