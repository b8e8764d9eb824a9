// Page bitmaps as the PDF writer takes them: plain pixel buffers, so that the writer and the colour
// reduction need no drawing library. The report export fills an RgbBitmap from its rendered page.
#pragma once

#include <cstdint>
#include <vector>

namespace common {

// 24 bits per pixel, rows from the top row down, no row padding: rgb.size() == width * height * 3.
struct RgbBitmap {
    int width = 0;
    int height = 0;
    // The resolution the page was drawn at; the writer sizes the image on the PDF page from it.
    double dpiX = 96;
    double dpiY = 96;
    std::vector<std::uint8_t> rgb;

    RgbBitmap() = default;
    RgbBitmap(int w, int h, std::uint8_t fill = 255)
        : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3, fill) {}
    std::uint8_t* Pixel(int x, int y) { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
    const std::uint8_t* Pixel(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    }
};

// 8 bits per pixel: 256 palette entries (red, green, blue; unused entries black) and one index a pixel,
// rows from the top down, exactly width bytes a row.
struct IndexedBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> palette; // 768 bytes
    std::vector<std::uint8_t> pixels;  // width * height
};

// Reduces a page to 256 colours without dithering, so that text keeps sharp edges. A page with at
// most 256 distinct colours (text, rules and boxes, also antialiased in grey) is kept exactly; a
// page with more (a photo, a colour gradient) goes through a median cut, each pixel taking its
// nearest palette colour.
IndexedBitmap ReduceTo8Bit(const RgbBitmap& src);
// The same into out, whose pixel buffer is kept when it has the size already (an export reduces
// page after page of one size into one bitmap).
void ReduceTo8Bit(const RgbBitmap& src, IndexedBitmap& out);
// Back to 24 bits per pixel (for a JPEG of a reduced page).
RgbBitmap ExpandTo24Bit(const IndexedBitmap& src, double dpiX, double dpiY);

} // namespace common
