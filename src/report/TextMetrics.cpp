#include "report/TextMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include <map>

namespace report {

namespace {
constexpr double kRefDpi = TextMetrics::kDpi;
// A width in millimetres as reference pixels, with a hair's slack for the floating point: a text
// measured exactly as wide as its box fits it.
double Limit(double widthMm) {
    return widthMm * kRefDpi / 25.4 + 0.01;
}
} // namespace

struct TextMetrics::Impl {
    QImage device{1, 1, QImage::Format_RGB32};
    std::vector<std::pair<FontSpec, std::unique_ptr<QFontMetricsF>>> cache;
    Impl() {
        int dpm = static_cast<int>(kRefDpi / 0.0254 + 0.5);
        device.setDotsPerMeterX(dpm);
        device.setDotsPerMeterY(dpm);
    }
    QFontMetricsF& Metrics(const FontSpec& f) {
        for (auto& [spec, m] : cache)
            if (spec == f)
                return *m;
        cache.emplace_back(f, std::make_unique<QFontMetricsF>(ToQFont(f), &device));
        return *cache.back().second;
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
    return d->Metrics(font).horizontalAdvance(QString::fromStdString(text)) * 25.4 / kRefDpi;
}

double TextMetrics::LineHeightMm(const FontSpec& font) {
    return d->Metrics(font).height() * 25.4 / kRefDpi;
}

bool TextMetrics::Fits(const std::string& text, const FontSpec& font, double widthMm) {
    return d->Metrics(font).horizontalAdvance(QString::fromStdString(text)) <= Limit(widthMm);
}

std::vector<std::string> TextMetrics::Wrap(const std::string& text, const FontSpec& font, double widthMm) {
    QFontMetricsF& m = d->Metrics(font);
    const double limit = Limit(widthMm);
    std::vector<std::string> out;
    QString all = QString::fromStdString(text);
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& para : all.split(QLatin1Char('\n'))) {
        QString line;
        const QStringList words = para.split(QLatin1Char(' '));
        for (int wi = 0; wi < words.size(); ++wi) {
            QString word = words[wi];
            QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (m.horizontalAdvance(candidate) <= limit) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty()) {
                out.push_back(line.toStdString());
                line.clear();
            }
            // A word longer than the width is cut between characters.
            while (m.horizontalAdvance(word) > limit && word.size() > 1) {
                int n = 1;
                while (n < word.size() && m.horizontalAdvance(word.left(n + 1)) <= limit)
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
