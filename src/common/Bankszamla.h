// A Hungarian bank account number (pénzforgalmi jelzőszám): 16 or 24 digits, in groups of eight,
// typed with or without the hyphens (or blanks, or any other mark) between them. The first eight digits carry
// a check digit, and so do the rest (the next 8 or 16): in each part the digits weighted 9, 7, 3, 1, 9, 7, 3,
// 1, ... sum to a multiple of 10. A number that fails cannot exist, and no bank takes it.
#pragma once

#include <string>
#include <string_view>

namespace common {

// True for a number of the form above whose two parts pass their check.
bool BankszamlaHelyes(std::string_view szamla);

// What is wrong with a typed account, in the clerk's words, or "" when it is right or empty (no
// digit and no letter: no account was given): "A bankszámlaszám 15 számjegyű; 16 vagy 24 számjegy
// kell.", "A bankszámlaszám ellenőrző számjegye hibás." or, for a letter or a digit of another
// script ("abc", "١٢"), "A bankszámlaszám csak számjegyekből állhat (a csoportok között kötőjellel).".
std::string BankszamlaHiba(std::string_view szamla);

// The check of an account field as the clerk leaves or saves it: false after BankszamlaHiba's
// message has been shown; the window then returns the focus to the field.
bool BankszamlaElfogadhato(std::string_view szamla);

} // namespace common
