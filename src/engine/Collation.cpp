/*
 * Implements the Hungarian collation. Each string is decoded from UTF-8, lowered and split into
 * units whose primary rank follows the Hungarian alphabet, with each double letter taken as one
 * unit. HuCompare compares the unit lists level by level, and the same comparison backs the SQLite
 * collation "HU". The UTF-8 helpers share Decode, so bytes that are not valid UTF-8 are kept and
 * counted one by one rather than rejected.
 */
#include "engine/Collation.h"

#include <algorithm>

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Decodes one code point at s[i] and advances i; an invalid byte stands for itself.
char32_t Decode(std::string_view s, size_t& i) {
    // The lead byte gives the length: 0xxxxxxx is 1 byte, 110xxxxx is 2, 1110xxxx is 3 and
    // 11110xxx is 4. Anything else, or a sequence running past the end, is invalid.
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
        ++i;
        // An invalid byte is always 0x80 or above here, so it maps into 0xDC80–0xDCFF, which
        // Encode turns back into that byte. Only one byte is consumed, so decoding picks up again
        // at the next byte.
        return 0xDC00 + c;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        // A byte that is not a continuation byte makes the sequence invalid, and the lead byte
        // alone is consumed.
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xDC00 + c;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<size_t>(len);
    return cp;
}

void Encode(char32_t cp, std::string& out) {
    if (cp >= 0xDC80 && cp <= 0xDCFF) { // an invalid byte kept as it was
        out += static_cast<char>(cp - 0xDC00);
    } else if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t LowerCp(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    // The Latin-1 capitals À–Þ lie 32 below their lower-case letters. 0xD7, the multiplication
    // sign, has no lower case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    // In these Latin Extended-A ranges the capitals are even and their lower case follows. In the
    // next ranges the capitals are odd.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c % 2 == 0) ? c + 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c % 2 == 1) ? c + 1 : c;
    return c;
}

// A lower-case letter's base letter and accent rank (0: none, 1: acute/double acute, 2: other).
struct Base {
    char32_t base;
    int accent;
};

Base BaseOf(char32_t c) {
    switch (c) {
    case 0xE1:
        return {'a', 1}; // á
    case 0xE9:
        return {'e', 1}; // é
    case 0xED:
        return {'i', 1}; // í
    case 0xF3:
        return {'o', 1}; // ó
    case 0xF6:
        return {0xF6, 0}; // ö: a letter of its own
    case 0x151:
        return {0xF6, 1}; // ő
    case 0xFA:
        return {'u', 1}; // ú
    case 0xFC:
        return {0xFC, 0}; // ü: a letter of its own
    case 0x171:
        return {0xFC, 1}; // ű
    case 0xE0:
    case 0xE2:
    case 0xE3:
    case 0xE4:
    case 0xE5:
        return {'a', 2};
    case 0xE8:
    case 0xEA:
    case 0xEB:
        return {'e', 2};
    case 0xEC:
    case 0xEE:
    case 0xEF:
        return {'i', 2};
    case 0xF2:
    case 0xF4:
    case 0xF5:
        return {'o', 2};
    case 0xF9:
    case 0xFB:
        return {'u', 2};
    case 0xE7:
        return {'c', 2};
    case 0xF1:
        return {'n', 2};
    default:
        return {c, 0};
    }
}

// Primary rank of a (base) letter in the Hungarian alphabet; multi-letter units have their own.
enum : int { kCs = 1, kDz, kDzs, kGy, kLy, kNy, kSz, kTy, kZs };

// Ranks: a b c cs d dz dzs e f g gy h i j k l ly m n ny o ö p q r s sz t ty u ü v w x y z zs
int LetterRank(char32_t base, int unit) {
    static const int unitRank[] = {-1, 3, 5, 6, 10, 16, 19, 26, 28, 36};
    if (unit)
        return unitRank[unit];
    static const int ascii[26] = {0,  1,  2,  4,  7,  8,  9,  11, 12, 13, 14, 15, 17,
                                  18, 20, 22, 23, 24, 25, 27, 29, 31, 32, 33, 34, 35};
    if (base >= 'a' && base <= 'z')
        return ascii[base - 'a'];
    if (base == 0xF6)
        return 21;
    if (base == 0xFC)
        return 30;
    return -1;
}

struct Unit {
    int32_t primary;
    int8_t accent;
    int8_t upper;
};

void Units(std::string_view s, std::vector<Unit>& out) {
    std::vector<char32_t> cps, low;
    for (size_t i = 0; i < s.size();)
        cps.push_back(Decode(s, i));
    low.reserve(cps.size());
    for (char32_t c : cps)
        low.push_back(LowerCp(c));
    out.clear();
    for (size_t i = 0; i < cps.size();) {
        char32_t c = low[i];
        int8_t upper = cps[i] != c ? 1 : 0;
        char32_t n1 = i + 1 < cps.size() ? low[i + 1] : 0;
        char32_t n2 = i + 2 < cps.size() ? low[i + 2] : 0;
        int unit = 0;
        size_t len = 1;
        // dzs is tested before dz, so "dzs" becomes one unit rather than dz followed by s.
        if (c == 'd' && n1 == 'z' && n2 == 's') {
            unit = kDzs;
            len = 3;
        } else if (c == 'c' && n1 == 's') {
            unit = kCs, len = 2;
        } else if (c == 'd' && n1 == 'z') {
            unit = kDz, len = 2;
        } else if (c == 'g' && n1 == 'y') {
            unit = kGy, len = 2;
        } else if (c == 'l' && n1 == 'y') {
            unit = kLy, len = 2;
        } else if (c == 'n' && n1 == 'y') {
            unit = kNy, len = 2;
        } else if (c == 's' && n1 == 'z') {
            unit = kSz, len = 2;
        } else if (c == 't' && n1 == 'y') {
            unit = kTy, len = 2;
        } else if (c == 'z' && n1 == 's') {
            unit = kZs, len = 2;
        }
        Unit u{0, 0, upper};
        if (unit) {
            // Letters rank as 1000 + 4·rank. cs (rank 3) is 1012, after c at 1008, so "Cz" sorts
            // before "Cs".
            u.primary = 1000 + LetterRank(0, unit) * 4;
        } else {
            Base b = BaseOf(c);
            int r = LetterRank(b.base, 0);
            if (r >= 0) {
                u.primary = 1000 + r * 4;
                // Accented letters share their base letter's primary, as á does with a. ö and ü
                // have primaries of their own (ranks 21 and 30), and ő and ű rank with them.
                u.accent = static_cast<int8_t>(b.accent);
            } else if (c >= '0' && c <= '9') {
                u.primary = 500 + static_cast<int32_t>(c - '0');
            } else if (c < 0x80) {
                // The primaries run in this order: ASCII blanks and punctuation (their own code,
                // below 128), then digits at 500–509, then letters from 1000, then every other
                // character at 100000 and above.
                u.primary = static_cast<int32_t>(c); // blanks and punctuation before digits
            } else {
                u.primary = 100000 + static_cast<int32_t>(c);
            }
        }
        out.push_back(u);
        // A multi-letter unit consumes all its characters, and its case is taken from its first
        // character only.
        i += len;
    }
}

int Sign(int64_t x) {
    return x < 0 ? -1 : (x > 0 ? 1 : 0);
}

int CollateCallback(void*, int la, const void* a, int lb, const void* b) {
    return HuCompare(std::string_view(static_cast<const char*>(a), static_cast<size_t>(la)),
                     std::string_view(static_cast<const char*>(b), static_cast<size_t>(lb)));
}

} // namespace

int HuCompare(std::string_view a, std::string_view b) {
    // The unit buffers are kept per thread and reused across calls.
    thread_local std::vector<Unit> ua, ub;
    Units(a, ua);
    Units(b, ub);
    size_t n = std::min(ua.size(), ub.size());
    for (size_t i = 0; i < n; ++i)
        if (ua[i].primary != ub[i].primary)
            return Sign(ua[i].primary - ub[i].primary);
    // The unit count decides only after a shared prefix of equal primaries, shorter first: "Kis"
    // sorts before "Kiss".
    if (ua.size() != ub.size())
        return ua.size() < ub.size() ? -1 : 1;
    // Accent, then case, decide only between strings whose primaries all match. Unaccented comes
    // before acute, which comes before other accents, and lower case comes before upper.
    for (size_t i = 0; i < n; ++i)
        if (ua[i].accent != ub[i].accent)
            return Sign(ua[i].accent - ub[i].accent);
    for (size_t i = 0; i < n; ++i)
        if (ua[i].upper != ub[i].upper)
            return Sign(ua[i].upper - ub[i].upper);
    // When every level is equal, byte order decides, so only byte-identical strings compare equal.
    return Sign(a.compare(b));
}

std::string HuLower(std::string_view s) {
    // Codes and most names are ASCII: those need no decoding.
    if (std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out(s);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();)
        Encode(LowerCp(Decode(s, i)), out);
    return out;
}

void RegisterHuCollation(sqlite3* db) {
    // With SQLITE_UTF8, SQLite passes the text to CollateCallback as UTF-8 with explicit lengths.
    sqlite3_create_collation(db, "HU", SQLITE_UTF8, nullptr, &CollateCallback);
}

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        // Each code point counts as one, and so does each invalid byte.
        Decode(s, i);
        ++n;
    }
    return n;
}

std::string Utf8Left(std::string_view s, size_t chars) {
    size_t i = 0;
    for (size_t n = 0; n < chars && i < s.size(); ++n)
        Decode(s, i);
    // Returns the byte prefix covering the first `chars` code points, or all of s when it has
    // fewer.
    return std::string(s.substr(0, i));
}

} // namespace engine
