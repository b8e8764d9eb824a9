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
// A field name as SQL text: in double quotes, a quote inside doubled (names can come from a file).
std::string QuoteIdentifier(const std::string& name);

} // namespace engine
