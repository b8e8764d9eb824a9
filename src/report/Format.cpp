#include "report/Format.h"

#include "common/SzamSzoveg.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace report {

namespace {

// round(a * 10^places), half away from zero, computed on a's 15 significant digits; the digits
// of the result without leading zeros ("0" for zero). a >= 0.
std::string RoundedDigits(double a, int places) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    if (ec != std::errc())
        return "0";
    std::string all(buf, p); // d.ddddddddddddddde[+-]xx
    const auto e = all.find('e');
    std::string digits = all.substr(0, 1) + all.substr(2, e - 2);
    int exponent = 0;
    std::from_chars(all.data() + e + (all[e + 1] == '+' ? 2 : 1), all.data() + all.size(), exponent);
    const long keep = static_cast<long>(exponent) + 1 + places; // digits before the cut
    std::string out;
    if (keep < 0)
        return "0";
    if (keep >= static_cast<long>(digits.size())) {
        out = digits + std::string(keep - digits.size(), '0');
    } else {
        out = digits.substr(0, keep);
        if (digits[keep] >= '5') {
            int i = static_cast<int>(out.size()) - 1;
            for (; i >= 0 && out[i] == '9'; --i)
                out[i] = '0';
            if (i >= 0)
                ++out[i];
            else
                out.insert(out.begin(), '1');
        }
    }
    const auto nz = out.find_first_not_of('0');
    return nz == std::string::npos ? "0" : out.substr(nz);
}

} // namespace

std::string FormatGeneral(double v) {
    return common::SzamSzoveg(v);
}

std::string FormatDate(const CellDate& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", d.year, d.month, d.day);
    return buf;
}

namespace {

std::vector<std::string> SplitSections(const std::string& mask) {
    std::vector<std::string> out(1);
    bool quoted = false;
    char q = 0;
    for (char c : mask) {
        if (quoted) {
            if (c == q)
                quoted = false;
            out.back() += c;
        } else if (c == '"' || c == '\'') {
            quoted = true;
            q = c;
            out.back() += c;
        } else if (c == ';') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

struct Token {
    bool digit;
    char ch;
    std::string literal;
};

std::string ApplyPicture(double v, const std::string& pic) {
    // Split the picture into integer part, fraction part; note grouping.
    std::vector<Token> intPart, fracPart;
    std::string prefix; // literals before the first digit place are kept as prefix
    bool grouping = false, inFrac = false, seenDigit = false;
    for (size_t i = 0; i < pic.size(); ++i) {
        char c = pic[i];
        if (c == '"' || c == '\'') {
            size_t j = pic.find(c, i + 1);
            std::string lit = pic.substr(i + 1, (j == std::string::npos ? pic.size() : j) - i - 1);
            i = j == std::string::npos ? pic.size() : j;
            (inFrac ? fracPart : intPart).push_back({false, 0, lit});
            continue;
        }
        if (c == '0' || c == '#') {
            seenDigit = true;
            (inFrac ? fracPart : intPart).push_back({true, c, {}});
        } else if (c == '.' && !inFrac) {
            inFrac = true;
        } else if (c == ',' && !inFrac) {
            grouping = true;
        } else if (!seenDigit && !inFrac) {
            prefix += c;
        } else {
            (inFrac ? fracPart : intPart).push_back({false, 0, std::string(1, c)});
        }
    }
    int fracDigits = 0, fracRequired = 0;
    for (const auto& t : fracPart)
        if (t.digit) {
            ++fracDigits;
            if (t.ch == '0')
                fracRequired = fracDigits;
        }
    std::string all = RoundedDigits(std::fabs(v), fracDigits);
    if (static_cast<int>(all.size()) <= fracDigits)
        all = std::string(fracDigits - all.size() + 1, '0') + all;
    std::string intDigits = all.substr(0, all.size() - fracDigits);
    std::string fracStr = all.substr(all.size() - fracDigits);
    if (intDigits == "0")
        intDigits.clear();

    // Integer part from the right.
    std::string out;
    int placesLeft = 0, zerosLeftMost = -1;
    for (size_t i = 0; i < intPart.size(); ++i)
        if (intPart[i].digit) {
            ++placesLeft;
            if (intPart[i].ch == '0' && zerosLeftMost < 0)
                zerosLeftMost = static_cast<int>(i);
        }
    int di = static_cast<int>(intDigits.size()) - 1;
    int written = 0;
    for (int i = static_cast<int>(intPart.size()) - 1; i >= 0; --i) {
        const Token& t = intPart[i];
        if (t.digit) {
            --placesLeft;
            bool required = zerosLeftMost >= 0 && i >= zerosLeftMost;
            if (placesLeft == 0) {
                // The leftmost place takes every remaining digit.
                std::string rest = di >= 0 ? intDigits.substr(0, di + 1) : (required ? "0" : "");
                for (int k = static_cast<int>(rest.size()) - 1; k >= 0; --k) {
                    if (grouping && written > 0 && written % 3 == 0)
                        out.insert(out.begin(), kThousandSeparator);
                    out.insert(out.begin(), rest[k]);
                    ++written;
                }
                di = -1;
            } else if (di >= 0 || required) {
                if (grouping && written > 0 && written % 3 == 0)
                    out.insert(out.begin(), kThousandSeparator);
                out.insert(out.begin(), di >= 0 ? intDigits[di--] : '0');
                ++written;
            }
        } else {
            // A literal between places prints only when digits stand to its left.
            bool digitsLeft = di >= 0;
            if (!digitsLeft && zerosLeftMost >= 0 && i > zerosLeftMost)
                digitsLeft = true;
            if (digitsLeft)
                out.insert(0, t.literal);
        }
    }
    std::string frac;
    int fi = 0;
    for (const auto& t : fracPart) {
        if (t.digit)
            frac += fracStr[fi++];
        else
            frac += t.literal;
    }
    // Trailing optional digits that are zero are dropped.
    while (fracDigits > fracRequired && !frac.empty() && frac.back() == '0') {
        frac.pop_back();
        --fracDigits;
    }
    std::string result = prefix + out;
    if (!frac.empty())
        result += kDecimalSeparator + frac;
    return result;
}

} // namespace

std::string FormatNumberMask(double v, const std::string& mask) {
    auto sections = SplitSections(mask);
    if (v == 0 && sections.size() >= 3 && !sections[2].empty())
        return ApplyPicture(0, sections[2]);
    if (v < 0 && sections.size() >= 2 && !sections[1].empty())
        return ApplyPicture(v, sections[1]);
    std::string s = ApplyPicture(v, sections[0]);
    if (v < 0 && s.find_first_not_of("0 ,") != std::string::npos)
        s = "-" + s;
    return s;
}

std::string FormatCell(const Cell& c, CellFormat fmt, const std::string& mask) {
    if (c.IsNull())
        return {};
    double num = 0;
    switch (fmt) {
    case CellFormat::AsStored:
        if (c.IsText())
            return c.Text();
        if (c.IsInteger())
            return std::to_string(c.Integer());
        if (c.IsFloat())
            return FormatGeneral(c.Float());
        return FormatDate(c.Date());
    case CellFormat::Date:
        if (c.IsDate())
            return FormatDate(c.Date());
        return c.IsText() ? c.Text() : std::string();
    case CellFormat::Integer:
        if (c.AsNumber(num))
            return std::to_string(std::llround(num));
        return c.IsText() ? c.Text() : std::string();
    case CellFormat::General:
        if (c.IsInteger())
            return std::to_string(c.Integer());
        if (c.AsNumber(num))
            return FormatGeneral(num);
        return c.IsText() ? c.Text() : std::string();
    case CellFormat::Mask:
        if (c.AsNumber(num))
            return FormatNumberMask(num, mask);
        return FormatCell(c, CellFormat::AsStored);
    }
    return {};
}

} // namespace report
