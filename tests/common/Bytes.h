// Byte strings written as their byte values, for the tests of code pages and file fields.
#pragma once

#include <initializer_list>
#include <string>

inline std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int c : b)
        s += static_cast<char>(c);
    return s;
}
