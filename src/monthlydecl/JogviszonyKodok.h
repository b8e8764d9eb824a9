// The legal relation codes of the return (the employee's "Adatsz. Alk. min.", DG_ALKMINADATSZ) that
// the totalling and the derived cells treat apart, kept in one place so that both read the same list.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

namespace monthlydecl {

// Relations whose contribution sheet 09 gets a page from the start and shows the pension contribution
// base even when no item carries an amount.
inline constexpr std::string_view kNullasJarulekLapKodok[] = {"30", "34", "35", "37", "39", "53"};

inline bool NullasJarulekLap(std::string_view alkmin) {
    return std::find(std::begin(kNullasJarulekLapKodok), std::end(kNullasJarulekLapKodok), alkmin) !=
           std::end(kNullasJarulekLapKodok);
}

} // namespace monthlydecl
