// TPrintPDF: a small writer of PDF 1.4 files whose pages carry raster images, one rendered report
// page each. Objects are written in number order straight into the file as they are finished (a
// temporary file beside the name, renamed over it by EndDoc); the image bodies, which the layout
// numbers after the page tree, wait in an unnamed temporary file until then. Memory holds one page
// at a time whatever the page count. Plain C++ over zlib and libjpeg.
#pragma once

#include "common/AtomicFile.h"
#include "common/Bitmap.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The font setting of the writer; nothing draws text, it is kept with its defaults.
struct TPDFFont {
    int Name = 4;
    int Size = 12;
};

enum class PdfImageKind {
    Palette, // 8 bits per pixel, indexed colours, deflated when Compress is on
    Jpeg,    // DCT-coded RGB
};

class TPrintPDF {
  public:
    std::string FileName;
    std::string TITLE;
    std::string Author, Creator, Keywords, Subject, Producer;
    int PageWidth = 612;
    int PageHeight = 792;
    int LineWidth = 1;
    TPDFFont Font;
    bool Compress = true;

    int PageNumber() const { return pageNumber_; }

    // Starts a document under FileName: the header, the information object and page 1's content
    // stream. Throws std::runtime_error naming the file when it cannot be created.
    void BeginDoc();
    // Places the bitmap on the current page at x points from the left and top points from the top,
    // at the physical size of the resolution it was drawn at (a page drawn at paper size fills a page
    // of that paper, without stretching).
    void DrawBitmap(const RgbBitmap& bmp, PdfImageKind kind, int x, int top);
    void DrawBitmap(const IndexedBitmap& bmp, double dpiX, double dpiY, int x, int top);
    // Closes the current page and opens the next one.
    void NewPage();
    // Writes the rest of the file and saves it under FileName. The file appears under that name
    // only when complete; throws std::runtime_error on any failure.
    void EndDoc();

  private:
    struct SpoolClose {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    struct ImageSpan {
        std::uint64_t offset, size; // in the spool
    };

    std::unique_ptr<AtomicFileWriter> file_;
    std::unique_ptr<std::FILE, SpoolClose> spool_; // the image bodies until EndDoc
    std::vector<std::uint64_t> offsets_;           // offsets_[k] = byte offset of object k + 1
    int objects_ = 0;
    int pageNumber_ = 0;
    bool open_ = false;
    std::string content_;             // drawing operators of the current page
    std::vector<int> contentObjects_; // content stream object of each page
    std::vector<ImageSpan> images_;   // image object bodies, up to and including the data
    std::vector<int> fontObjects_;
    // Buffers kept from page to page: the deflated stream, a reduced page, the copy of the images.
    std::string deflated_;
    IndexedBitmap reduced_;
    std::string copyBuffer_;

    void Line(const std::string& s);
    int BeginObject();
    void EndObject();
    void OpenContentStream();
    void CloseContentStream();
    void Write(std::string_view s);
    void CopyImage(const ImageSpan& image);
    void PlaceImage(int pixelWidth, int pixelHeight, double dpiX, double dpiY, int x, int top,
                    std::string body);
    std::string PaletteImageBody(const IndexedBitmap& bmp, int n);
    std::string JpegImageBody(const RgbBitmap& bmp, int n) const;
};

// A string value written as a PDF string: plain ASCII as a literal with ( ) \ and control
// characters escaped, anything else as UTF-16BE text in a hexadecimal string.
std::string PdfString(const std::string& utf8);

} // namespace common
