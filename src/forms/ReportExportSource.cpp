#include "forms/ReportExportSource.h"

#include "report/Render.h"

namespace forms {

bool PreparedPagesSource::Landscape() const {
    return pages_ && pages_->PageOrientation() == report::Orientation::Landscape;
}

QImage PreparedPagesSource::RenderPage(int index, double dpi) const {
    return report::RenderPageImage(pages_->GetPage(index), dpi, QImage::Format_RGB32);
}

void PreparedPagesSource::RenderPageInto(int index, double dpi, QImage& image) const {
    report::RenderPageImage(pages_->GetPage(index), dpi, image, QImage::Format_RGB32);
}

} // namespace forms
