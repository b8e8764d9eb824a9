// The reading of a typed number as a Hungarian clerk writes it: the thousands grouped by a blank or
// ".", the decimal comma only where the field has decimals. A forint amount has none: a separator in
// it groups the thousands or the text is refused, never read as a decimal point.
#include "common/SzamOlvasas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using common::ErtekHatar;
using common::SzamBevitel;
using common::SzamOlvasas;

namespace {

// A base wage in forints and an item's percentage, as the program's ranges state them.
constexpr ErtekHatar kForint{0, 99'999'999, true};
constexpr ErtekHatar kSzazalek{-999, 999};

TEST(SzamOlvasas, AClerksNumberIsReadAsWrittenIntoForintsAndIntoAPercentage) {
    struct Eset {
        const char* szoveg;
        std::optional<double> forint;   // the forint amount read; nullopt: refused
        std::optional<double> szazalek; // the percentage read; nullopt: refused
    };
    const Eset esetek[] = {
        // the thousands grouped by "." or a blank: a hundred and five thousand, never 105
        {"105.000", 105000, std::nullopt},
        {"105 000", 105000, std::nullopt},
        {"1.050.000", 1050000, std::nullopt},
        {"1 050 000", 1050000, std::nullopt},
        {"105\xC2\xA0"
         "000",
         105000, std::nullopt}, // a no-break space, as a copied figure brings it
        {" 300000 ", 300000, std::nullopt},
        // "." is no decimal point, anywhere
        {"1.5", std::nullopt, std::nullopt},
        {"12.50", std::nullopt, std::nullopt},
        {"105.0000", std::nullopt, std::nullopt},
        // the decimal comma: a percentage has decimals, a forint amount none
        {"12,5", std::nullopt, 12.5},
        {"12,0", std::nullopt, 12},
        {"1,000", std::nullopt, 1},
        {",5", std::nullopt, 0.5},
        {"-0,75", std::nullopt, -0.75},
        {"1.000,5", std::nullopt, std::nullopt}, // in range only as forints, which take no comma
        {"999", 999, 999},
        {"-12", std::nullopt, -12},
        {"+12", 12, 12},
        // groups of three only, with one kind of separator
        {"12 34", std::nullopt, std::nullopt},
        {"1000.000", std::nullopt, std::nullopt},
        {"1.000 000", std::nullopt, std::nullopt},
        {"1..000", std::nullopt, std::nullopt},
        {".500", std::nullopt, std::nullopt},
        // a group of thousands never follows a leading 0: no five hundred, and no half either
        {"0.500", std::nullopt, std::nullopt},
        {"0 500", std::nullopt, std::nullopt},
        {"-0.500", std::nullopt, std::nullopt},
        {"00 500", std::nullopt, std::nullopt},
        {"0,5", std::nullopt, 0.5},
        {"0", 0, 0},
        {"10.500", 10500, std::nullopt},
        {"1 000 ,5", std::nullopt, std::nullopt},
        {"12,5,1", std::nullopt, std::nullopt},
        {"12,", std::nullopt, std::nullopt},
        // no number
        {"1e5", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"- 5", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szoveg);
        const SzamBevitel f = SzamOlvasas("Alapbér", e.szoveg, kForint);
        EXPECT_EQ(f.ertek, e.forint) << f.hiba;
        EXPECT_EQ(f.Rendben(), e.forint.has_value()) << f.hiba;
        const SzamBevitel sz = SzamOlvasas("Százalék", e.szoveg, kSzazalek);
        EXPECT_EQ(sz.ertek, e.szazalek) << sz.hiba;
        EXPECT_EQ(sz.Rendben(), e.szazalek.has_value()) << sz.hiba;
    }
}

TEST(SzamOlvasas, ARefusalNamesTheFieldAndSaysHowANumberIsWritten) {
    EXPECT_EQ(SzamOlvasas("Alapbér", "1.5", kForint).hiba,
              "A(z) \"Alapbér\" mezőbe nem számot írt: \"1.5\"! Egész számot írjon; az ezreseket szóköz vagy "
              "pont választja el, hármas csoportokban.");
    EXPECT_EQ(SzamOlvasas("Százalék", "1.5", kSzazalek).hiba,
              "A(z) \"Százalék\" mezőbe nem számot írt: \"1.5\"! A tizedesjel a vessző; az ezreseket szóköz "
              "vagy pont választja el, hármas csoportokban.");
    EXPECT_EQ(SzamOlvasas("Alapbér", "12,5", kForint).hiba,
              "A(z) \"Alapbér\" mező értéke csak egész szám lehet!");
    EXPECT_EQ(SzamOlvasas("Százalék", "105.000", kSzazalek).hiba,
              "A(z) \"Százalék\" mező értéke nem megengedett! -999 és 999 közötti érték adható meg!");
    // The limits grouped, the groups held together: a box never breaks "99 999 999" across lines.
    EXPECT_EQ(
        SzamOlvasas("Alapbér", "100 000 000", kForint).hiba,
        "A(z) \"Alapbér\" mező értéke nem megengedett! 0 és 99\u00A0999\u00A0999 közötti érték adható meg!");
    EXPECT_EQ(SzamOlvasas("Alapbér", "abc", kForint).hiba,
              "A(z) \"Alapbér\" mezőbe nem számot írt: \"abc\"!");
    EXPECT_TRUE(SzamOlvasas("Alapbér", "  ", kForint).Rendben());
    EXPECT_FALSE(SzamOlvasas("Alapbér", "  ", kForint).ertek);
}

} // namespace
