#include "common/Bankszamla.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Accounts as they are typed: with hyphens, bare, through the mask's blanks; each part's digits
// weighted 9, 7, 3, 1 sum to a multiple of 10.
TEST(Bankszamla, TheFormAndBothCheckDigits) {
    struct Eset {
        const char* szamla;
        const char* hiba; // "" when right
    };
    const char* kBetu = "A bankszámlaszám csak számjegyekből állhat (a csoportok között kötőjellel).";
    const Eset esetek[] = {
        {"11773016-11111111", ""},
        {"1177301611111111", ""},
        {"11600006-12345678-90123452", ""},
        {"11773016-11111111-        ", ""}, // the mask's empty third group
        {"11773016-11111111-00000000", ""},
        {"", ""},
        {"        -        -        ", ""},
        {"11773017-11111111", "A bankszámlaszám ellenőrző számjegye hibás."}, // first part
        {"11773016-11111112", "A bankszámlaszám ellenőrző számjegye hibás."}, // second part
        {"11600006-12345678-90123453", "A bankszámlaszám ellenőrző számjegye hibás."},
        {"1177301", "A bankszámlaszám 7 számjegyű; 16 vagy 24 számjegy kell."},
        {"11773016-1111111", "A bankszámlaszám 15 számjegyű; 16 vagy 24 számjegy kell."},
        {"11773016-11111111-1", "A bankszámlaszám 17 számjegyű; 16 vagy 24 számjegy kell."},
        {"11773016-11111111-111111111", "A bankszámlaszám 25 számjegyű; 16 vagy 24 számjegy kell."},
        {"11773016/1111 1111", ""},
        // A letter or a digit of another script is no part of an account, nor a text of them "no
        // account".
        {"HU42 1177 3016 1111 1111 0000 0000", kBetu},
        {"abc", kBetu},
        {"Árvíztűrő", kBetu},
        {"١٢      -        -", kBetu},
        {"11773016-1111111a", kBetu},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szamla);
        EXPECT_EQ(common::BankszamlaHiba(e.szamla), e.hiba);
        EXPECT_EQ(common::BankszamlaHelyes(e.szamla),
                  std::string(e.hiba).empty() &&
                      std::string(e.szamla).find_first_of("0123456789") != std::string::npos);
    }
}

} // namespace
