#include "forms/ReportExportSource.h"

#include "report/Render.h"

namespace forms {

bool PreparedPagesSource::Landscape() const {
    return pages_ && pages_->PageOrientation() == report::Orientation::Landscape;
}

QImage PreparedPagesSource::RenderPage(int index, double dpi) const {
    return report::RenderPageImage(pages_->GetPage(index), dpi, QImage::Format_RGB32);
}

} // namespace forms
