#include "forms/ReportPrinting.h"

#include "report/Render.h"

#include <QPainter>
#include <QPrinter>

namespace forms {

int PrintPages(QPrinter& printer, const report::PreparedPages& pages) {
    const int count = pages.PageCount();
    if (count == 0)
        return 0;
    int from = printer.fromPage(), to = printer.toPage();
    if (from <= 0 || to <= 0) {
        from = 1;
        to = count;
    }
    from = std::clamp(from, 1, count);
    to = std::clamp(to, from, count);
    // The print engine repeats the pages itself when it can; otherwise we send them again.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // The page model is placed on the paper (its margins are its own); without full-page mode
    // the painter's origin is the printable area, so it is moved back to the paper's corner.
    int sent = 0;
    for (int c = 0; c < copies; ++c) {
        for (int i = from; i <= to; ++i) {
            if (sent > 0)
                printer.newPage();
            const report::Page& p = pages.GetPage(i - 1);
            // Fit the page into the paper keeping its proportions (orientation may differ).
            const double s = std::min(paper.width() / p.width, paper.height() / p.height);
            painter.save();
            if (!printer.fullPage())
                painter.translate(-page.left(), -page.top());
            report::RenderPage(painter, p, QRectF(QPointF(0, 0), QSizeF(p.width * s, p.height * s)));
            painter.restore();
            ++sent;
        }
    }
    painter.end();
    return sent;
}

} // namespace forms
