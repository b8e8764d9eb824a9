/*
 * Page helpers: FontIndex keeps each distinct font once so text runs refer to it by index, and
 * Dump and Texts turn the page into text for tests, sorted by y, then x. Equal keys keep the order
 * of the page's vectors, because both use a stable sort.
 */
#include "report/PageModel.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace report {

// Linear search by value: returns the index of an equal spec, or appends f and returns its new
// index.
uint16_t Page::FontIndex(const FontSpec& f) {
    for (size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i] == f)
            return static_cast<uint16_t>(i);
    fonts.push_back(f);
    return static_cast<uint16_t>(fonts.size() - 1);
}

namespace {
struct DumpLine {
    Unit y, x;
    // Tie-breaker at an equal position: 0 box, 1 line, 2 image, 3 text.
    int kind;
    std::string text;
};
const char* AlignName(Align a) {
    switch (a) {
    case Align::Left:
        return "L";
    case Align::Center:
        return "C";
    case Align::Right:
        return "R";
    }
    return "?";
}
} // namespace

std::string Page::Dump() const {
    std::vector<DumpLine> out;
    char buf[160];
    for (const auto& b : boxes) {
        std::snprintf(buf, sizeof buf, "box  %5d %5d %5dx%d", b.x, b.y, b.w, b.h);
        out.push_back({b.y, b.x, 0, buf});
    }
    for (const auto& l : lines) {
        std::snprintf(buf, sizeof buf, "line %5d %5d -> %d %d", l.x1, l.y1, l.x2, l.y2);
        out.push_back({l.y1, l.x1, 1, buf});
    }
    for (const auto& im : images) {
        std::snprintf(buf, sizeof buf, "img  %5d %5d %5dx%d", im.x, im.y, im.w, im.h);
        out.push_back({im.y, im.x, 2, buf});
    }
    for (const auto& t : texts) {
        // at() throws std::out_of_range when a run's font index is not in fonts.
        const FontSpec& f = fonts.at(t.font);
        std::snprintf(buf, sizeof buf, "text %5d %5d %5d %s%s ", t.x, t.y, t.w, AlignName(t.align),
                      f.bold ? "B" : "");
        // The text is appended after snprintf, so it is not cut to buf's 160 bytes.
        out.push_back({t.y, t.x, 3, std::string(buf) + "\"" + t.text + "\""});
    }
    // Example: a text and a box both at y=100, x=50 print the box first (kind 0 before 3).
    std::stable_sort(out.begin(), out.end(), [](const DumpLine& a, const DumpLine& b) {
        return std::tie(a.y, a.x, a.kind) < std::tie(b.y, b.x, b.kind);
    });
    std::snprintf(buf, sizeof buf, "page %d %dx%d\n", number, width, height);
    std::string s = buf;
    for (const auto& l : out)
        s += l.text + "\n";
    return s;
}

std::vector<std::string> Page::Texts() const {
    std::vector<const TextRun*> runs;
    for (const auto& t : texts)
        runs.push_back(&t);
    // Sorts pointers, so the const texts vector is left in its own order.
    std::stable_sort(runs.begin(), runs.end(), [](const TextRun* a, const TextRun* b) {
        return std::tie(a->y, a->x) < std::tie(b->y, b->x);
    });
    std::vector<std::string> out;
    for (const auto* t : runs)
        out.push_back(t->text);
    return out;
}

bool Page::HasText(const std::string& text) const {
    return std::any_of(texts.begin(), texts.end(), [&](const TextRun& t) { return t.text == text; });
}

} // namespace report
