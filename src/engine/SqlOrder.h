// The key order of a query that names no order of its own.
//
// Callers write "SELECT ... FROM Table WHERE ..." and expect the rows in the table's key order, as
// the tables themselves deliver them; SQLite would give them in insertion order. Only the plain
// shape is recognised — one SELECT over one table of the connection, with at most WHERE and LIMIT —
// and every other statement is run as written, so a statement the scan does not understand keeps
// SQLite's own meaning.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct KeyOrderPlace {
    std::string table;     // the table's name, unquoted
    std::string qualifier; // SQL text naming the table inside the statement (the alias when given)
    size_t insertAt = 0;   // where the ORDER BY clause goes: after the WHERE clause, before LIMIT
};

// Where the statement takes its table's key order; nothing when it is to be left as written:
// not a single SELECT, or ORDER BY, GROUP BY, HAVING, WINDOW, DISTINCT, a compound operator, a
// join, a second table, a subquery or table function as source, or a schema-qualified table at its
// top level (parentheses, literals, quoted names and comments are looked through).
std::optional<KeyOrderPlace> FindKeyOrderPlace(const std::string& sql);

// The statement with "ORDER BY" the key columns (quoted, qualified) put in at the place. The
// columns compare by their declared collation: byte order for codes.
std::string WithKeyOrder(const std::string& sql, const KeyOrderPlace& place,
                         const std::vector<std::string>& keyColumns);

} // namespace engine
