#include "masterdata/import/ImportEllenorzes.h"

#include "common/CodePage.h"

namespace masterdata::import {

namespace {

// The code point at s[i] of a UTF-8 text read by the program (well formed), advancing i.
char32_t Kovetkezo(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : 4;
    char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len && i + k < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<std::size_t>(len);
    return cp;
}

// A letter of the Latin alphabets that the files' code pages hold (Latin-1 and Latin Extended-A
// letters; × and ÷ are signs), or a dash or quotation mark a company's name may hold („Kovács” Kft.).
// The signs that a text of the other code page turns into ("˘", "ˇ", "§", "÷", "‚", a no-break
// space, box-drawing characters) are none of these.
bool SzovegbeValo(char32_t c) {
    switch (c) {
    case 0x2013: // –
    case 0x2014: // —
    case 0x2019: // ’
    case 0x201C: // “
    case 0x201D: // ”
    case 0x201E: // „
    case 0xAB:   // «
    case 0xBB:   // »
        return true;
    default:
        return c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7;
    }
}

} // namespace

std::string SzovegHiba(std::string_view szoveg, int meret) {
    const std::size_t hossz = common::Utf8Length(szoveg);
    if (meret > 0 && hossz > static_cast<std::size_t>(meret))
        return "hosszabb a mező " + std::to_string(meret) + " karakterénél (" + std::to_string(hossz) +
               " karakter)";
    for (std::size_t i = 0; i < szoveg.size();) {
        const std::size_t kezd = i;
        const char32_t c = Kovetkezo(szoveg, i);
        if (c < 0x20 || c == 0x7F)
            return "vezérlőkaraktert tartalmaz";
        if (c >= 0x80 && !SzovegbeValo(c))
            return "olyan jelet tartalmaz (" + std::string(szoveg.substr(kezd, i - kezd)) +
                   "), amely a fájl kódlapja szerint nem betű: a kódlap nem illik a szöveghez";
    }
    return "";
}

std::vector<MezoHiba> DatumSorrendHibak(const engine::DataSet& d) {
    std::vector<MezoHiba> out;
    const engine::Field& belep = d.FieldByName("DG_BELEPDAT");
    if (belep.IsNull())
        return out;
    const engine::Field& kilep = d.FieldByName("DG_KILEPDAT");
    if (!kilep.IsNull() && kilep.AsDate() < belep.AsDate())
        out.push_back({"DG_KILEPDAT", "a kilépés dátuma korábbi a belépés dátumánál"});
    const engine::Field& szul = d.FieldByName("DG_SZULDAT");
    if (!szul.IsNull() && szul.AsDate() > belep.AsDate())
        out.push_back({"DG_SZULDAT", "a születési dátum későbbi a belépés dátumánál"});
    return out;
}

} // namespace masterdata::import
