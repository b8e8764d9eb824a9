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
    // Font sizes: a point is 254/72 units; the device converts points with its own resolution.
    const double dpiY = p.device() ? p.device()->logicalDpiY() : 96.0;
    std::vector<QFont> fonts;
    fonts.reserve(page.fonts.size());
    for (const auto& f : page.fonts) {
        QFont q = TextMetrics::ToQFont(f);
        const double pixels = f.pointSize * 254.0 / 72.0 * s;
        q.setPointSizeF(std::max(0.5, pixels * 72.0 / dpiY));
        fonts.push_back(q);
    }
    p.setPen(Qt::black);
    int current = -1;
    for (const auto& t : page.texts) {
        if (t.font != current) {
            p.setFont(fonts.at(t.font));
            current = t.font;
        }
        int flags = Qt::AlignTop | Qt::TextSingleLine;
        flags |= t.align == Align::Left    ? Qt::AlignLeft
                 : t.align == Align::Right ? Qt::AlignRight
                                           : Qt::AlignHCenter;
        QRectF box(X(t.x), Y(t.y), t.w * s, t.h * s);
        p.save();
        p.setClipRect(box.adjusted(0, 0, 0, s * 5), Qt::IntersectClip); // room for descenders
        p.drawText(box.adjusted(0, 0, 0, s * 5), flags, QString::fromStdString(t.text));
        p.restore();
    }
    p.restore();
}

QImage RenderPageImage(const Page& page, double dpi, QImage::Format format) {
    const int w = std::max(1, static_cast<int>(page.width / 254.0 * dpi + 0.5));
    const int h = std::max(1, static_cast<int>(page.height / 254.0 * dpi + 0.5));
    QImage img(w, h, format);
    const int dpm = static_cast<int>(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    RenderPage(p, page, QRectF(0, 0, w, h));
    p.end();
    return img;
}

} // namespace report
