// The check digits of the identifiers, worked by hand in the comments.
#include "common/MezoSzabaly.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

struct Eset {
    const char* ertek;
    bool helyes;
    const char* miert;
};

} // namespace

TEST(Azonositok, TaxIdentificationNumbers) {
    const Eset esetek[] = {
        // 8·1 + 1·2 + 2·3 + 3·4 + 4·5 + 5·6 + 6·7 + 7·8 + 8·9 = 248 = 22·11 + 6
        {"8123456786", true, "check digit 6"},
        {"8123456789", false, "check digit should be 6"},
        // 8·1 + 3·2 + 9·3 + 0 + 1·5 + 2·6 + 3·7 + 4·8 + 5·9 = 156 = 14·11 + 2
        {"8390123452", true, "check digit 2"},
        {"8000000008", true, "8·1 = 8"},
        // 8·1 + 1·2 = 10: a remainder of 10 makes no valid number, whatever the last digit
        {"8100000000", false, "remainder 10"},
        {"7123456786", false, "does not begin with 8"},
        {"812345678", false, "nine digits"},
        {"81234567860", false, "eleven digits"},
        {"81234567a6", false, "a letter"},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(AdoazonositoJelHelyes(e.ertek), e.helyes) << e.ertek << ": " << e.miert;
}

TEST(Azonositok, TajNumbers) {
    const Eset esetek[] = {
        // 1·3 + 2·7 + 3·3 + 4·7 + 5·3 + 6·7 + 7·3 + 8·7 = 188: last digit 8
        {"123456788", true, "check digit 8"},
        {"123456789", false, "check digit should be 8"},
        // (1·3 + 1·7) · 4 = 40: last digit 0
        {"111111110", true, "check digit 0"},
        {"000000000", true, "all zeros"},
        {"12345678", false, "eight digits"},
        {"1234567880", false, "ten digits"},
        {"12345678X", false, "a letter"},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(TajSzamHelyes(e.ertek), e.helyes) << e.ertek << ": " << e.miert;
}

TEST(Azonositok, CompanyTaxNumbers) {
    const Eset esetek[] = {
        // 1·9 + 2·7 + 3·3 + 4·1 + 5·9 + 6·7 + 7·3 = 144: 10 - 4 = 6
        {"12345676112", true, "check digit 6, as stored"},
        {"12345676-1-12", true, "check digit 6, as typed"},
        {"12345678112", false, "check digit should be 6"},
        // 1·9 + 0 + 7·3 + 7·1 + 3·9 + 3·7 + 8·3 = 109: 10 - 9 = 1
        {"10773381-2-44", true, "check digit 1"},
        // a sum ending in 0 gives 0, not 10
        {"00000000000", true, "the import's placeholder"},
        {"1234567-1-12", false, "seven digits first"},
        {"12345676-1-1", false, "one digit last"},
        {"123456761123", false, "twelve digits"},
        {"12345676/1/12", false, "not hyphens"},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(CegAdoszamHelyes(e.ertek), e.helyes) << e.ertek << ": " << e.miert;
}

TEST(Azonositok, MessagesByKind) {
    using engine::Azonosito;
    EXPECT_EQ(AzonositoHiba(Azonosito::Adoazonosito, "8123456786"), "");
    EXPECT_NE(AzonositoHiba(Azonosito::Adoazonosito, "8123456789"), "");
    EXPECT_NE(AzonositoHiba(Azonosito::Taj, "123456789"), "");
    EXPECT_NE(AzonositoHiba(Azonosito::Adoszam, "12345678112"), "");
    EXPECT_NE(AzonositoHiba(Azonosito::Bankszamla, "12345678"), "");
    // An empty field is the required check's business; a field with no identifier has no check.
    EXPECT_EQ(AzonositoHiba(Azonosito::Adoazonosito, "  "), "");
    EXPECT_EQ(AzonositoHiba(Azonosito::Nincs, "123"), "");
}
