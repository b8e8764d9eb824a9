// The one entry of the grid search dialog: a read-only, searchable, filterable view of a table.
#pragma once

#include "engine/Database.h"
#include "engine/Dataset.h"

#include <string>
#include <utility>
#include <vector>

namespace forms {

// The record chosen in the dialog: its values in every field of the dialog's query. An engine
// bookmark belongs to its dataset, so the choice comes back as the values that find the record in
// any dataset over the same table.
struct KVTalalat {
    std::vector<std::string> mezok;
    std::vector<engine::Value> ertekek;
    explicit operator bool() const { return !mezok.empty(); }
    // Puts ds on the chosen record (exact match on every field); false when it is not there, and ds
    // stays where it was.
    bool Raall(engine::DataSet& ds) const;
};

// Shows fieldNames of tableName (tags: -1 not selected, 0 hidden, 1 width from the display width,
// above 1 pixels; labels may be empty; the columns and the sort order follow fieldNames) with the
// where text (a "Where" clause, optionally after the marker "#NoAbout#"), language 'H' or 'E'. An
// empty table name lets the user pick a table file: its folder's year database, the file's name as
// the table. fields: a dataset whose display labels are used (nullptr: the table's own); start: a
// bookmark of fields to begin on. whereParams: the values of the where text's ":name" parameters,
// bound, never pasted into the statement. Returns the chosen record, or none. Errors are shown under
// "Táblakereső hiba" ("KVSearch Error" in English) and give none.
using KVParameterek = std::vector<std::pair<std::string, engine::Value>>;
KVTalalat KVSearchRecord(const std::vector<std::string>& fieldNames, const std::vector<int>& tags,
                         const std::vector<std::string>& labels, engine::Database* database,
                         const std::string& tableName, engine::DataSet* fields, const engine::Bookmark& start,
                         const std::string& where, char language, const KVParameterek& whereParams = {});

} // namespace forms
