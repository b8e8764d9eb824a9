// The one entry of the grid search dialog: a read-only, searchable, filterable view of a table.
#pragma once

#include "engine/Database.h"
#include "engine/Dataset.h"

#include <string>
#include <vector>

namespace forms {

// Shows fieldNames of tableName (tags: -1 not selected, 0 hidden, 1 width from the display width,
// above 1 pixels; labels may be empty) with the where text (a "Where" clause, optionally after the
// marker "#NoAbout#"), language 'H' or 'E'. fields: the caller's dataset over the same table, whose
// display labels are used; start: a bookmark of that dataset to begin on. Returns a bookmark of
// fields' record that was chosen (an engine bookmark belongs to its dataset), or none. Errors are
// shown as "KVSearch Error" and give none.
engine::Bookmark KVSearchRecord(const std::vector<std::string>& fieldNames, const std::vector<int>& tags,
                                const std::vector<std::string>& labels, engine::Database* database,
                                const std::string& tableName, engine::DataSet* fields,
                                const engine::Bookmark& start, const std::string& where, char language);

} // namespace forms
