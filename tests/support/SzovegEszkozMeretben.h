// A page's texts drawn as the renderer drew them before it laid text out at the layout's resolution:
// each font sized to the device's own pixels and the text laid out there, where small type runs a
// per cent or two wider than the layout measured it. The tests draw with it to show that the ink
// check (TintaKivul.h) sees a text cut at its box; the program never draws this way.
#pragma once

#include "TintaKivul.h"

#include "report/PageModel.h"
#include "report/TextMetrics.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

inline void SzovegEszkozMeretben(QPainter& p, const report::Page& page, const QRectF& target) {
    if (page.width <= 0)
        return;
    const double s = target.width() / page.width; // device pixels per unit
    const double dpiY = p.device() ? p.device()->logicalDpiY() : 96.0;
    std::vector<QFont> fonts;
    for (const report::FontSpec& f : page.fonts) {
        QFont q = report::TextMetrics::ToQFont(f);
        q.setPointSizeF(std::max(0.5, f.pointSize * 254.0 / 72.0 * s * 72.0 / dpiY));
        fonts.push_back(q);
    }
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::black);
    for (const report::TextRun& t : page.texts) {
        int flags = Qt::AlignTop | Qt::TextSingleLine;
        flags |= t.align == report::Align::Left    ? Qt::AlignLeft
                 : t.align == report::Align::Right ? Qt::AlignRight
                                                   : Qt::AlignHCenter;
        const QRectF box(target.left() + t.x * s, target.top() + t.y * s, t.w * s,
                         (t.h + report::kSzovegAlattiHely) * s);
        p.setFont(fonts.at(t.font));
        p.save();
        p.setClipRect(box, Qt::IntersectClip);
        p.drawText(box, flags, QString::fromStdString(t.text));
        p.restore();
    }
    p.restore();
}

// The texts the ink check names on the page drawn that way at the PDF's 150 dpi, without how far
// their ink runs over.
inline std::vector<std::string> KivulEszkozMeretben(const report::Page& page) {
    std::vector<std::string> szovegek;
    for (std::string s : TintaDobozonKivul(page, 150, SzovegEszkozMeretben))
        szovegek.push_back(s.substr(0, s.rfind(": ")));
    return szovegek;
}

} // namespace testsupport
