// Hungarian alphabetical order of names: "Ábel" sorts with "A", "Cs" after "C", the double letters
// cs dz dzs gy ly ny sz ty zs are letters of their own, accents and case decide only between names
// that are otherwise equal. The same order is registered with SQLite as the collation "HU"
// (ORDER BY DG_NEV COLLATE HU) and used for in-memory sorts.
#pragma once

#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

int HuCompare(std::string_view a, std::string_view b); // <0, 0, >0
inline bool HuLess(std::string_view a, std::string_view b) {
    return HuCompare(a, b) < 0;
}
// Lower case of Hungarian (and all Latin-1) letters in UTF-8; other characters unchanged.
std::string HuLower(std::string_view s);
void RegisterHuCollation(sqlite3* db);

// UTF-8 helpers used by the text rules.
size_t Utf8Length(std::string_view s);
std::string Utf8Left(std::string_view s, size_t chars);

} // namespace engine
