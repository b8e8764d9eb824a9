// TPrintPDF: a small writer of PDF 1.4 files whose pages carry raster images, one rendered report
// page each. The whole file is built in memory, object for object in number order, and written in
// one piece by EndDoc. Plain C++ over zlib and libjpeg.
#pragma once

#include "common/Bitmap.h"

#include <stdexcept>
#include <string>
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

    // Starts a document: the header, the information object and page 1's content stream.
    void BeginDoc();
    // Places the bitmap on the current page at x points from the left and top points from the top,
    // sized from the resolution it was drawn at.
    void DrawBitmap(const RgbBitmap& bmp, PdfImageKind kind, int x, int top);
    void DrawBitmap(const IndexedBitmap& bmp, double dpiX, double dpiY, int x, int top);
    // Closes the current page and opens the next one.
    void NewPage();
    // Writes the rest of the file and saves it under FileName. The file appears under that name
    // only when complete; throws std::runtime_error on any failure.
    void EndDoc();

    // The finished file's bytes (after EndDoc), for tests.
    const std::string& Bytes() const { return file_; }

  private:
    std::string file_;
    std::vector<std::size_t> offsets_; // offsets_[k] = byte offset of object k + 1
    int objects_ = 0;
    int pageNumber_ = 0;
    bool open_ = false;
    std::string content_;             // drawing operators of the current page
    std::vector<int> contentObjects_; // content stream object of each page
    std::vector<std::string> images_; // image object bodies, up to and including the data
    std::vector<int> fontObjects_;

    void Line(const std::string& s);
    int BeginObject();
    void EndObject();
    void OpenContentStream();
    void CloseContentStream();
    void PlaceImage(int pixelWidth, int pixelHeight, double dpiX, double dpiY, int x, int top,
                    std::string body);
    std::string PaletteImageBody(const IndexedBitmap& bmp, int n) const;
    std::string JpegImageBody(const RgbBitmap& bmp, int n) const;
};

// A string value written as a PDF string: plain ASCII as a literal with ( ) \ and control
// characters escaped, anything else as UTF-16BE text in a hexadecimal string.
std::string PdfString(const std::string& utf8);

} // namespace common
