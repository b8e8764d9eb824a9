// What the PDF export needs of a prepared report: its page count, its orientation and each page
// drawn into an image. The report engine's pages (and tests' fakes) are offered through it.
#pragma once

#include <QImage>

namespace forms {

class ExportPageSource {
  public:
    virtual ~ExportPageSource() = default;
    virtual int PageCount() const = 0;
    virtual bool Landscape() const = 0;
    // Page index (0-based) drawn on white at dpi dots per inch, paper size. Throws on failure.
    virtual QImage RenderPage(int index, double dpi) const = 0;
    // The same into image, for an export that draws page after page: a source that can draws into
    // the pixels image has when its size fits, so that no page allocates its bitmap anew.
    virtual void RenderPageInto(int index, double dpi, QImage& image) const {
        image = RenderPage(index, dpi);
    }
};

} // namespace forms
