// Small text helpers for names of fields, tables and configuration entries.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Upper-cases the ASCII letters a-z only: names are compared that way, accented letters keep
// their case.
std::string AsciiUpper(std::string s);

// Splits a field list "A;B; C" into trimmed names ("A", "B", "C"); empty entries are dropped.
std::vector<std::string> SplitFieldList(const std::string& names);
// The one identifier quoting of the program: every name put into SQL text goes through one of these.
// A field (or schema) name as SQL text: in double quotes, a quote inside doubled (names can come
// from a file or a stored table).
std::string QuoteIdentifier(const std::string& name);
// Field names as a select list: each quoted, joined by sep ("\"A\", \"B\"").
std::string QuoteIdentifiers(const std::vector<std::string>& names, const std::string& sep);
// A table name as SQL text: "name" or "schema"."name"; a trailing ".DB" (the old file name of a
// table) names the table without it. EngineError ecInvalidStructure for an empty name or one with
// a quote or a NUL character in it (a table name is never made up of outside text).
std::string QuoteTableName(const std::string& name);

} // namespace engine
