// The plausible ranges of typed money, days and hours: a text is a plain number of its range, read
// whole, or it is refused with a message naming the field.
#include "masterdata/ErtekHatarok.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace masterdata;

namespace {

TEST(ErtekHatarok, ATextIsReadWholeOrRefusedNamingTheField) {
    struct Eset {
        const char* szoveg;
        ErtekHatar hatar;
        std::optional<double> ertek; // when accepted
        const char* hiba;            // when refused
    };
    const char* kNemSzam = "A(z) \"Mező\" mezőbe nem számot írt: \"%s\"!";
    const std::string kAlapberKivul =
        "A(z) \"Mező\" mező értéke nem megengedett! 0 és 99\u00A0999\u00A0999 közötti érték adható meg!";
    const std::string kOsszegKivul = "A(z) \"Mező\" mező értéke nem megengedett! -99\u00A0999\u00A0999 és "
                                     "99\u00A0999\u00A0999 közötti érték adható meg!";
    const Eset esetek[] = {
        {"", kAlapberHatar, std::nullopt, ""},
        {"   ", kAlapberHatar, std::nullopt, ""},
        {" 300000 ", kAlapberHatar, 300000, ""},
        {"99999999", kAlapberHatar, 99999999, ""},
        {"0", kAlapberHatar, 0, ""},
        {"105.000", kAlapberHatar, 105000, ""},
        {"105 000", kAlapberHatar, 105000, ""},
        {"+12", kAlapberHatar, 12, ""},
        {"-99999999", kOsszegHatar, -99999999, ""},
        {"-99.999.999", kOsszegHatar, -99999999, ""},
        {"12,5", kSzazalekHatar, 12.5, ""},
        {"24", kNapiOraHatar, 24, ""},
        {"-31", kTetelNapHatar, -31, ""},
        // out of range
        {"-5000", kAlapberHatar, std::nullopt, "kAlapberKivul"},
        {"-1", kAlapberHatar, std::nullopt, "kAlapberKivul"},
        {"100000000", kAlapberHatar, std::nullopt, "kAlapberKivul"},
        {"1234567890", kAlapberHatar, std::nullopt, "kAlapberKivul"},
        {"-100000000", kOsszegHatar, std::nullopt, "kOsszegKivul"},
        {"1000000000000000000000000000000000000000", kOsszegHatar, std::nullopt, "kOsszegKivul"},
        // no plain number
        {"1e15", kOsszegHatar, std::nullopt, "nem szam"},
        {"12a", kOsszegHatar, std::nullopt, "nem szam"},
        {"1234.5", kOsszegHatar, std::nullopt, "csoport"},
        {"30 00", kOsszegHatar, std::nullopt, "csoport"},
        // forints have no decimals
        {"1234,5", kAlapberHatar, std::nullopt, "egesz"},
        {"1,000", kOsszegHatar, std::nullopt, "egesz"},
        {"5-", kOsszegHatar, std::nullopt, "nem szam"},
        {"-", kOsszegHatar, std::nullopt, "nem szam"},
        {"0x10", kOsszegHatar, std::nullopt, "nem szam"},
        {"inf", kOsszegHatar, std::nullopt, "nem szam"},
        {"nan", kOsszegHatar, std::nullopt, "nem szam"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szoveg);
        const SzamBevitel b = SzamOlvasas("Mező", e.szoveg, e.hatar);
        const std::string hiba = e.hiba;
        if (hiba.empty()) {
            EXPECT_TRUE(b.Rendben()) << b.hiba;
            EXPECT_EQ(b.ertek, e.ertek);
        } else {
            EXPECT_FALSE(b.ertek.has_value());
            if (hiba == "kAlapberKivul")
                EXPECT_EQ(b.hiba, kAlapberKivul);
            else if (hiba == "kOsszegKivul")
                EXPECT_EQ(b.hiba, kOsszegKivul);
            else if (hiba == "egesz")
                EXPECT_EQ(b.hiba, "A(z) \"Mező\" mező értéke csak egész szám lehet!");
            else if (hiba == "csoport")
                EXPECT_EQ(b.hiba.rfind(
                              "A(z) \"Mező\" mezőbe nem számot írt: \"" + std::string(e.szoveg) + "\"! ", 0),
                          0u)
                    << b.hiba;
            else {
                char vart[200];
                std::snprintf(vart, sizeof vart, kNemSzam, e.szoveg);
                EXPECT_EQ(b.hiba, vart);
            }
        }
    }
}

TEST(ErtekHatarok, WholeNumbersAndFractionalLimitsAreToldAsTheClerkReadsThem) {
    EXPECT_EQ(HatarHiba("Nap", 2.5, kTetelNapHatar), "A(z) \"Nap\" mező értéke csak egész szám lehet!");
    EXPECT_EQ(HatarHiba("Nap", 31, kTetelNapHatar), "");
    EXPECT_EQ(HatarHiba("Óra", 1300, kNapiOraHatar),
              "A(z) \"Óra\" mező értéke nem megengedett! 0 és 24 közötti érték adható meg!");
    EXPECT_EQ(HatarHiba("X", 1, {0.5, 1234.25}), "");
    EXPECT_EQ(HatarHiba("X", 2000, {0.5, 1234.25}),
              "A(z) \"X\" mező értéke nem megengedett! 0,5 és 1\u00A0234,25 közötti érték adható meg!");
}

} // namespace
