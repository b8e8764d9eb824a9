// The page model: what a prepared report page is made of. Every primitive is positioned in tenths
// of a millimetre from the paper's top-left corner, so the same page draws on the screen at any
// zoom, on a printer and onto the bitmaps of the PDF export, and tests read it as text.
#pragma once

#include "report/Units.h"

#include <memory>
#include <string>
#include <vector>

class QImage;

namespace report {

enum class Align { Left, Center, Right };
enum class Orientation { Portrait, Landscape };

struct FontSpec {
    std::string family = "Arial";
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

// One line of text inside its box. The box clips the text, as a fixed-width label does on paper.
// Below the box the renderer leaves kSzovegAlattiHely for descenders: a line of text stands whole in
// a box of its line's height less that much.
inline constexpr Unit kSzovegAlattiHely = 5; // 0.5 mm
struct TextRun {
    Unit x = 0, y = 0, w = 0, h = 0;
    std::string text;  // UTF-8
    uint16_t font = 0; // index into Page::fonts
    Align align = Align::Left;
    bool operator==(const TextRun&) const = default;
};

struct LineRun {
    Unit x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Unit pen = 2; // 0.2 mm
    bool operator==(const LineRun&) const = default;
};

struct BoxRun {
    Unit x = 0, y = 0, w = 0, h = 0;
    Unit pen = 2;
    bool operator==(const BoxRun&) const = default;
};

struct ImageRun {
    Unit x = 0, y = 0, w = 0, h = 0;
    std::shared_ptr<const QImage> image;
    bool operator==(const ImageRun&) const = default; // the same picture, not an equal one
};

struct Page {
    int number = 0; // 1-based
    Unit width = 2100, height = 2970;
    Orientation orientation = Orientation::Portrait;
    std::vector<FontSpec> fonts;
    std::vector<BoxRun> boxes;
    std::vector<LineRun> lines;
    std::vector<ImageRun> images;
    std::vector<TextRun> texts;

    uint16_t FontIndex(const FontSpec& f); // adds f when new
    bool operator==(const Page&) const = default;

    // Readable dump for tests: one primitive per line, ordered top to bottom, left to right.
    std::string Dump() const;
    // The texts of the page in reading order (top to bottom, left to right).
    std::vector<std::string> Texts() const;
    // True when some text run of the page equals text.
    bool HasText(const std::string& text) const;
};

} // namespace report
