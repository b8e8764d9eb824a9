#include "report/Render.h"

#include "report/TextMetrics.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QString>

namespace report {

void RenderPage(QPainter& p, const Page& page, const QRectF& target) {
    if (page.width <= 0)
        return;
    const double s = target.width() / page.width; // device pixels per unit
    const double ox = target.left(), oy = target.top();
    auto X = [&](Unit u) { return ox + u * s; };
    auto Y = [&](Unit u) { return oy + u * s; };

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setBrush(Qt::NoBrush);
    auto penOf = [&](Unit w) {
        QPen pen(Qt::black);
        pen.setWidthF(std::max(1.0, w * s));
        pen.setCapStyle(Qt::FlatCap);
        return pen;
    };
    for (const auto& b : page.boxes) {
        p.setPen(penOf(b.pen));
        p.drawRect(QRectF(X(b.x), Y(b.y), b.w * s, b.h * s));
    }
    for (const auto& l : page.lines) {
        p.setPen(penOf(l.pen));
        p.drawLine(QPointF(X(l.x1), Y(l.y1)), QPointF(X(l.x2), Y(l.y2)));
    }
    for (const auto& im : page.images) {
        if (im.image)
            p.drawImage(QRectF(X(im.x), Y(im.y), im.w * s, im.h * s), *im.image);
    }
    // Text is laid out at the resolution it was measured at (TextMetrics::kDpi) and scaled onto
    // the device: glyph advances, and so where a line ends, are the layout's at every zoom and on
    // every device. Laid out at the device's own pixel size, small type runs a few per cent wider
    // or narrower than measured and a text that fills its box is cut at the box's edge.
    constexpr double kRef = TextMetrics::kDpi / 254.0; // reference pixels per unit
    const double k = s / kRef;
    const double dpiY = p.device() ? p.device()->logicalDpiY() : 96.0;
    std::vector<QFont> fonts;
    fonts.reserve(page.fonts.size());
    for (const auto& f : page.fonts) {
        QFont q = TextMetrics::ToQFont(f);
        // The painter turns points into pixels with the device's resolution: this many points
        // give the font's pixel size at the reference resolution.
        q.setPointSizeF(std::max(0.5, q.pointSizeF() * TextMetrics::kDpi / dpiY));
        fonts.push_back(q);
    }
    p.setPen(Qt::black);
    for (const auto& t : page.texts) {
        int flags = Qt::AlignTop | Qt::TextSingleLine;
        flags |= t.align == Align::Left    ? Qt::AlignLeft
                 : t.align == Align::Right ? Qt::AlignRight
                                           : Qt::AlignHCenter;
        p.save();
        // The box clips the text, with room below for descenders.
        p.setClipRect(QRectF(X(t.x), Y(t.y), t.w * s, (t.h + kSzovegAlattiHely) * s), Qt::IntersectClip);
        p.translate(X(t.x), Y(t.y));
        p.scale(k, k);
        p.setFont(fonts.at(t.font));
        p.drawText(QRectF(0, 0, t.w * kRef, (t.h + kSzovegAlattiHely) * kRef), flags,
                   QString::fromStdString(t.text));
        p.restore();
    }
    p.restore();
}

QImage RenderPageImage(const Page& page, double dpi, QImage::Format format) {
    QImage img;
    RenderPageImage(page, dpi, img, format);
    return img;
}

void RenderPageImage(const Page& page, double dpi, QImage& img, QImage::Format format) {
    const int w = std::max(1, static_cast<int>(page.width / 254.0 * dpi + 0.5));
    const int h = std::max(1, static_cast<int>(page.height / 254.0 * dpi + 0.5));
    // A new image only for a new size or format; one shared with a copy is detached by fill.
    if (img.width() != w || img.height() != h || img.format() != format)
        img = QImage(w, h, format);
    const int dpm = static_cast<int>(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    RenderPage(p, page, QRectF(0, 0, w, h));
    p.end();
}

} // namespace report
