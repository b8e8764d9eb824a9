// Drawing of prepared pages with QPainter: on the screen at any zoom, on a printer, and onto the
// bitmaps of the PDF export.
#pragma once

#include "report/PageModel.h"

#include <QImage>
#include <QRectF>

class QPainter;

namespace report {

// Draws page into target (device coordinates of the painter), scaled to target's width; the
// page's aspect ratio is kept (target's height is not used for scaling).
void RenderPage(QPainter& painter, const Page& page, const QRectF& target);

// The page as a bitmap at dpi dots per inch, white paper.
QImage RenderPageImage(const Page& page, double dpi, QImage::Format format = QImage::Format_RGB32);
// The same into image, whose pixels are reused when it has the page's size and format already
// (an export draws page after page into one image).
void RenderPageImage(const Page& page, double dpi, QImage& image,
                     QImage::Format format = QImage::Format_RGB32);

} // namespace report
