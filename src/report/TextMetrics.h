// Text measurement for the layout: widths and line heights in millimetres, from unhinted font
// metrics at a high reference resolution (kDpi), the one the renderer draws text at, so that a page
// laid out once looks the same on the screen at any zoom, on the printer and in the PDF bitmaps.
// Whether a text fits is settled first by a quick bound from its characters' own advances (kept per
// font); Qt shapes and measures the text only when the bound does not show it fits, and the widths
// it measured are kept per font and text, since a page's labels repeat on every page. The answers
// are Qt's to the last hair. Needs a QGuiApplication.
#pragma once

#include "report/PageModel.h"

#include <memory>
#include <string>
#include <vector>

class QFont;

namespace report {

class TextMetrics {
  public:
    TextMetrics();
    ~TextMetrics();
    double WidthMm(const std::string& text, const FontSpec& font);
    double LineHeightMm(const FontSpec& font);
    // True when text stands on one line within widthMm, by the measure Wrap breaks lines at.
    bool Fits(const std::string& text, const FontSpec& font, double widthMm);
    // Breaks text into lines that fit widthMm (at blanks; a word longer than the width is cut
    // between characters). Explicit line breaks ("\n", "\r\n") are kept.
    std::vector<std::string> Wrap(const std::string& text, const FontSpec& font, double widthMm);

    // The QFont a FontSpec stands for (unhinted), shared with the renderer.
    static QFont ToQFont(const FontSpec& font);

    // The resolution text is measured at. The renderer lays text out at this resolution too and
    // scales it onto the device, so a text is as wide on every device as the layout measured it.
    static constexpr double kDpi = 1200.0;

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace report
