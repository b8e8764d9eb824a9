// The report engine's prepared pages as the PDF export reads them.
#pragma once

#include "forms/ExportPageSource.h"
#include "report/Report.h"

#include <memory>

namespace forms {

class PreparedPagesSource : public ExportPageSource {
  public:
    explicit PreparedPagesSource(std::shared_ptr<const report::PreparedPages> pages)
        : pages_(std::move(pages)) {}

    int PageCount() const override { return pages_ ? pages_->PageCount() : 0; }
    bool Landscape() const override;
    QImage RenderPage(int index, double dpi) const override;
    void RenderPageInto(int index, double dpi, QImage& image) const override;

  private:
    std::shared_ptr<const report::PreparedPages> pages_;
};

} // namespace forms
