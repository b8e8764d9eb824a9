// What a printed page shows beyond a text's box: each text the layout placed into its box, drawn on
// its own without the box's clip, and any ink left or right of the box, or below the room the
// renderer leaves under it (report::kSzovegAlattiHely), looked for in the bitmap. Every text is
// drawn: one the layout let run wider than its box or lower than it (which the box would cut) and one
// measured otherwise than it is painted are named alike.
#pragma once

#include "report/PageModel.h"
#include "report/Render.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace testsupport {

// What draws a page into a painter's target: the program's renderer, or in a test a stand-in that
// draws as an earlier renderer did.
using Rajzolo = void (*)(QPainter&, const report::Page&, const QRectF&);

// The texts with ink beyond their box at dpi dots per inch, as "text: 0.4 mm over" (left or right)
// or "text: 0.4 mm below"; none when every text stays in its box. A pixel counts as ink from a third
// of full black (an anti-aliased fringe under that does not show on paper).
inline std::vector<std::string> TintaDobozonKivul(const report::Page& p, double dpi = 150,
                                                  Rajzolo rajzol = report::RenderPage) {
    std::vector<std::string> out;
    const double s = dpi / 254.0;   // pixels per unit
    const report::Unit rahagy = 60; // room drawn on each side of the box and below it
    for (const report::TextRun& t : p.texts) {
        if (t.text.empty() || t.w <= 0)
            continue;
        // The run alone, its box widened where its alignment keeps the text in place, and deepened.
        report::Page egy;
        egy.width = p.width;
        egy.height = p.height;
        egy.fonts = p.fonts;
        report::TextRun r = t;
        if (t.align != report::Align::Left)
            r.x -= rahagy;
        r.w += t.align == report::Align::Center ? 2 * rahagy : rahagy;
        r.h += rahagy;
        egy.texts.push_back(r);
        const double x0 = t.x - rahagy, y0 = t.y;
        const int w = static_cast<int>(std::ceil((t.w + 2 * rahagy) * s)) + 1;
        const int h = static_cast<int>(std::ceil((t.h + report::kSzovegAlattiHely + rahagy) * s)) + 1;
        QImage img(w, h, QImage::Format_RGB32);
        const int dpm = static_cast<int>(dpi / 0.0254 + 0.5);
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        img.fill(Qt::white);
        {
            QPainter painter(&img);
            rajzol(painter, egy, QRectF(-x0 * s, -y0 * s, p.width * s, p.height * s));
        }
        const int bal = static_cast<int>(std::floor(rahagy * s));         // columns before it are outside
        const int jobb = static_cast<int>(std::ceil((rahagy + t.w) * s)); // from it on, outside
        const int alja = static_cast<int>(std::ceil((t.h + report::kSzovegAlattiHely) * s)); // rows below
        int oldalt = 0, alatta = 0;
        for (int y = 0; y < h; ++y) {
            const QRgb* sor = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                if (qGray(sor[x]) >= 170)
                    continue;
                if (x < bal || x >= jobb)
                    oldalt = std::max(oldalt, x < bal ? bal - x : x - jobb + 1);
                if (y >= alja)
                    alatta = std::max(alatta, y - alja + 1);
            }
        }
        const auto nevez = [&](int keppont, const char* merre) {
            char mm[48];
            std::snprintf(mm, sizeof mm, "%.1f mm %s", keppont / s / 10, merre);
            out.push_back(t.text + ": " + mm);
        };
        if (oldalt > 0)
            nevez(oldalt, "over");
        if (alatta > 0)
            nevez(alatta, "below");
    }
    return out;
}

} // namespace testsupport
