#include "forms/ExportPack.h"

#include "common/Bitmap.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/PrintPDF.h"
#include "forms/Prgrs.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace forms {

common::RgbBitmap ToRgbBitmap(const QImage& image, double dpi) {
    common::RgbBitmap bmp;
    ToRgbBitmap(image, dpi, bmp);
    return bmp;
}

void ToRgbBitmap(const QImage& image, double dpi, common::RgbBitmap& bmp) {
    if (image.isNull())
        throw std::runtime_error("A lista oldala nem rajzolható meg.");
    // Every pixel is written below: a buffer of the right size is reused as it stands.
    bmp.width = image.width();
    bmp.height = image.height();
    bmp.rgb.resize(static_cast<std::size_t>(image.width()) * image.height() * 3);
    bmp.dpiX = dpi;
    bmp.dpiY = dpi;
    if (image.format() == QImage::Format_RGB32) {
        // The renderer's usual format: copied straight, without an intermediate image.
        for (int y = 0; y < image.height(); ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            std::uint8_t* dst = bmp.Pixel(0, y);
            for (int x = 0; x < image.width(); ++x, dst += 3) {
                dst[0] = static_cast<std::uint8_t>(qRed(src[x]));
                dst[1] = static_cast<std::uint8_t>(qGreen(src[x]));
                dst[2] = static_cast<std::uint8_t>(qBlue(src[x]));
            }
        }
        return;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const std::size_t row = static_cast<std::size_t>(rgb.width()) * 3;
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(bmp.Pixel(0, y), rgb.constScanLine(y), row);
}

namespace {

void ExportHiba(const std::string& ok) {
    common::Dlg().Message({"Hiba",
                           "Hiba történt a lista exportálásakor!" + ok,
                           common::MsgIcon::Error,
                           {common::MsgButton::Ok},
                           common::MsgButton::Ok});
}

} // namespace

bool TExportQR::ExportToPDF(const std::string& fileName, bool palette, int source) {
    try {
        const ExportPageSource* pages = source == 0 ? Report : Preview;
        if (!pages)
            throw std::logic_error("Nincs exportálható lista.");
        const int count = pages->PageCount();

        auto progress = std::make_unique<TFPrgrs>(parent_);
        progress->setWindowTitle(QStringLiteral("Exportálás..."));
        progress->PB->setMinimum(0);
        progress->PB->setMaximum(std::max(0, count - 1));
        progress->PB->setValue(0);
        progress->Accion->setText(QStringLiteral("1. oldal / %1").arg(count));
        progress->show();

        common::TPrintPDF pdf;
        pdf.FileName = fileName + ".PDF";
        pdf.BeginDoc();
        // The page's buffers, made once for the export and drawn into page after page: a fresh
        // bitmap a page (some 20 MB at 150 dpi) came from the system as new memory to be cleared.
        QImage page;
        common::RgbBitmap bmp;
        common::IndexedBitmap reduced;
        for (int i = 1; i <= count; ++i) {
            progress->Accion->setText(QStringLiteral("%1. oldal / %2").arg(i).arg(count));
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            pages->RenderPageInto(i - 1, Dpi, page);
            if (i == 1) {
                // The report's own paper in either orientation (A4: 595 x 842 points), from the page
                // drawn at paper size; each page image then fills its page at its own proportions.
                pdf.PageWidth = static_cast<int>(std::lround(page.width() * 72.0 / Dpi));
                pdf.PageHeight = static_cast<int>(std::lround(page.height() * 72.0 / Dpi));
            }
            ToRgbBitmap(page, Dpi, bmp);
            if (source == 0) {
                // The report's pages go in as 8-bit images (a JPEG is made from the reduced page).
                common::ReduceTo8Bit(bmp, reduced);
                if (palette)
                    pdf.DrawBitmap(reduced, Dpi, Dpi, 0, 0);
                else
                    pdf.DrawBitmap(common::ExpandTo24Bit(reduced, Dpi, Dpi), common::PdfImageKind::Jpeg, 0,
                                   0);
            } else {
                pdf.DrawBitmap(bmp, palette ? common::PdfImageKind::Palette : common::PdfImageKind::Jpeg, 0,
                               0);
            }
            if (i < count)
                pdf.NewPage();
            progress->PB->setValue(progress->PB->value() + 1);
        }
        pdf.EndDoc();
        return true;
    } catch (const std::exception& e) {
        // The cause (a full disk, a folder gone) is what the clerk can mend: it is told.
        ExportHiba("\n" + common::HibaSzoveg(e));
        return false;
    } catch (...) {
        ExportHiba({});
        return false;
    }
}

} // namespace forms
