#include "report/TextMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace report {

namespace {
constexpr double kRefDpi = TextMetrics::kDpi;
// A width in millimetres as reference pixels, with a hair's slack for the floating point: a text
// measured exactly as wide as its box fits it.
double Limit(double widthMm) {
    return widthMm * kRefDpi / 25.4 + 0.01;
}

// The characters whose width on a line is their own advance, whatever stands beside them: Latin
// letters with their accents (precomposed, as the program stores them), digits, punctuation and the
// typographic quotes and dashes. Control characters, the soft hyphen, combining marks, the
// invisible and direction marks and every other script are left to Qt's shaping.
constexpr char32_t kLatinVege = 0x250;
constexpr char32_t kIrasjelElso = 0x2010, kIrasjelVege = 0x205F;
constexpr size_t kEgyszeruJelek = kLatinVege + (kIrasjelVege - kIrasjelElso);
// The slot of a code point in a font's table of advances, or -1 for a character left to the shaping.
int Hely(char32_t c) {
    if (c < kLatinVege)
        return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD ? -1 : static_cast<int>(c);
    if (c >= kIrasjelElso && c < kIrasjelVege && (c < 0x2028 || c > 0x202F))
        return static_cast<int>(kLatinVege + (c - kIrasjelElso));
    return -1;
}

// The next code point of UTF-8 text from i on. A malformed or overlong sequence gives U+FFFD, a
// character the quick bound leaves to Qt, which reads such bytes as that too.
char32_t Kovetkezo(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80)
        return b;
    const int tobb = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    if (b < 0xC2 || b > 0xF4 || i + tobb > s.size())
        return 0xFFFD;
    char32_t c = b & (0x3F >> tobb);
    for (int k = 0; k < tobb; ++k) {
        const auto folytatas = static_cast<unsigned char>(s[i++]);
        if ((folytatas & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (folytatas & 0x3F);
    }
    constexpr char32_t kLegkisebb[] = {0, 0x80, 0x800, 0x10000};
    return c < kLegkisebb[tobb] ? 0xFFFD : c;
}
// The next UTF-16 unit; a surrogate is no character the fast path knows.
char32_t Kovetkezo(QStringView s, qsizetype& i) {
    return s[i++].unicode();
}

struct FontSpecHash {
    size_t operator()(const FontSpec& f) const {
        size_t h = std::hash<std::string>()(f.family);
        h = h * 31 + std::hash<double>()(f.pointSize);
        return h * 8 + (f.bold ? 4 : 0) + (f.italic ? 2 : 0) + (f.underline ? 1 : 0);
    }
};

// Widths measured by Qt kept for a font; a list's labels and codes repeat on every page. Past this
// many texts the font's list starts again, so a long run's unique texts (names, amounts) do not pile
// up.
constexpr size_t kMertSzovegek = 20000;
} // namespace

struct TextMetrics::Impl {
    // A font's metrics at the reference resolution, its line's height, the advance of each
    // character the quick bound knows (NaN until first asked), and the widths of texts Qt measured.
    struct Font {
        QFontMetricsF m;
        double height;
        std::array<double, kEgyszeruJelek> advances;
        std::unordered_map<std::string, double> widths;
        Font(const QFont& q, QPaintDevice* dev) : m(q, dev), height(m.height()) {
            advances.fill(std::nan(""));
        }
    };

    QImage device{1, 1, QImage::Format_RGB32};
    std::unordered_map<FontSpec, std::unique_ptr<Font>, FontSpecHash> fonts;
    // The font asked for last: a band's texts mostly share one.
    const FontSpec* lastSpec = nullptr;
    Font* last = nullptr;

    Impl() {
        int dpm = static_cast<int>(kRefDpi / 0.0254 + 0.5);
        device.setDotsPerMeterX(dpm);
        device.setDotsPerMeterY(dpm);
    }
    Font& Get(const FontSpec& f) {
        if (last && *lastSpec == f)
            return *last;
        auto it = fonts.find(f);
        if (it == fonts.end())
            it = fonts.emplace(f, std::make_unique<Font>(ToQFont(f), &device)).first;
        lastSpec = &it->first;
        last = it->second.get();
        return *last;
    }

    // The text's width in reference pixels as Qt lays it out, shaping included.
    static double Measured(Font& font, const std::string& text) {
        if (auto it = font.widths.find(text); it != font.widths.end())
            return it->second;
        const double w = font.m.horizontalAdvance(QString::fromStdString(text));
        if (font.widths.size() >= kMertSzovegek)
            font.widths.clear();
        font.widths.emplace(text, w);
        return w;
    }

    // A width the text's laid-out width never exceeds, in reference pixels, from its characters'
    // own advances: with the font's kerning off, a line of these characters is at most its advances
    // side by side (a ligature only narrows it; tests/report checks every such character of the
    // program's type against Qt's own measure). Half a pixel a character more covers an engine that
    // rounds each advance to whole pixels on the line. Infinity when a character is left to the
    // shaping.
    template <class Text> static double UpperBound(Font& font, Text text) {
        double sum = 0;
        size_t n = 0;
        for (decltype(text.size()) i = 0; i < text.size(); ++n) {
            const char32_t c = Kovetkezo(text, i);
            const int k = Hely(c);
            if (k < 0)
                return std::numeric_limits<double>::infinity();
            double& a = font.advances[k];
            if (std::isnan(a))
                a = font.m.horizontalAdvance(QChar(static_cast<char16_t>(c)));
            sum += a;
        }
        return sum + 0.5 * static_cast<double>(n);
    }

    // Whether the text stands on one line within limit reference pixels: Qt measures it only when
    // its bound does not settle it.
    static bool Fits(Font& font, const std::string& text, double limit) {
        return UpperBound(font, std::string_view(text)) <= limit || Measured(font, text) <= limit;
    }
    static bool Fits(Font& font, const QString& text, double limit) {
        if (UpperBound(font, QStringView(text)) <= limit)
            return true;
        // A word cut inside a surrogate pair has no UTF-8 form to keep its width under.
        if (!QStringView(text).isValidUtf16())
            return font.m.horizontalAdvance(text) <= limit;
        return Measured(font, text.toStdString()) <= limit;
    }
};

TextMetrics::TextMetrics() : d(std::make_unique<Impl>()) {}
TextMetrics::~TextMetrics() = default;

QFont TextMetrics::ToQFont(const FontSpec& f) {
    QFont q(QString::fromStdString(f.family));
    q.setPointSizeF(f.pointSize > 0 ? f.pointSize : 10);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setKerning(false);
    return q;
}

double TextMetrics::WidthMm(const std::string& text, const FontSpec& font) {
    return Impl::Measured(d->Get(font), text) * 25.4 / kRefDpi;
}

double TextMetrics::LineHeightMm(const FontSpec& font) {
    return d->Get(font).height * 25.4 / kRefDpi;
}

bool TextMetrics::Fits(const std::string& text, const FontSpec& font, double widthMm) {
    return Impl::Fits(d->Get(font), text, Limit(widthMm));
}

std::vector<std::string> TextMetrics::Wrap(const std::string& text, const FontSpec& font, double widthMm) {
    Impl::Font& m = d->Get(font);
    const double limit = Limit(widthMm);
    const auto fits = [&](const QString& s) { return Impl::Fits(m, s, limit); };
    std::vector<std::string> out;
    QString all = QString::fromStdString(text);
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& para : all.split(QLatin1Char('\n'))) {
        QString line;
        const QStringList words = para.split(QLatin1Char(' '));
        for (int wi = 0; wi < words.size(); ++wi) {
            QString word = words[wi];
            QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (fits(candidate)) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty()) {
                out.push_back(line.toStdString());
                line.clear();
            }
            // A word longer than the width is cut between characters.
            while (!fits(word) && word.size() > 1) {
                int n = 1;
                while (n < word.size() && fits(word.left(n + 1)))
                    ++n;
                out.push_back(word.left(n).toStdString());
                word = word.mid(n);
            }
            line = word;
        }
        out.push_back(line.toStdString());
    }
    return out;
}

} // namespace report
