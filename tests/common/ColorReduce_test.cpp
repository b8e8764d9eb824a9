#include "common/Bitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using common::RgbBitmap;

namespace {

// A report-like page: white paper, black text strokes with antialiased grey edges, coloured boxes
// and, optionally, a colour gradient that pushes it past 256 colours.
RgbBitmap ReportLikePage(bool gradient) {
    RgbBitmap b(300, 200);
    auto set = [&](int x, int y, int r, int g, int bl) {
        auto* p = b.Pixel(x, y);
        p[0] = r;
        p[1] = g;
        p[2] = bl;
    };
    for (int line = 0; line < 8; ++line)
        for (int x = 10; x < 290; ++x) {
            int y = 10 + line * 12;
            set(x, y, 0, 0, 0);
            set(x, y + 1, 0, 0, 0);
            int edge = (x * 37) % 255 / 4 * 4; // antialiasing greys
            set(x, y + 2, edge, edge, edge);
        }
    for (int y = 110; y < 130; ++y)
        for (int x = 10; x < 100; ++x)
            set(x, y, 220, 230, 255); // a tinted band
    if (gradient)
        for (int y = 140; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                set(x, y, x * 255 / 299, (y - 140) * 4, 128);
    return b;
}

} // namespace

TEST(ColorReduce, PageOfFewColoursIsKeptExactly) {
    RgbBitmap page = ReportLikePage(false);
    auto reduced = common::ReduceTo8Bit(page);
    ASSERT_EQ(reduced.pixels.size(), 300u * 200);
    ASSERT_EQ(reduced.palette.size(), 768u);
    EXPECT_EQ(common::ExpandTo24Bit(reduced, 96, 96).rgb, page.rgb);
}

TEST(ColorReduce, ManyColoursKeepPaperAndInkExactAndGreysClose) {
    RgbBitmap page = ReportLikePage(true);
    auto reduced = common::ReduceTo8Bit(page);
    RgbBitmap back = common::ExpandTo24Bit(reduced, 96, 96);
    int worstGrey = 0;
    std::set<int> bandIndices;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            const auto* a = page.Pixel(x, y);
            const auto* b = back.Pixel(x, y);
            const bool white = a[0] == 255 && a[1] == 255 && a[2] == 255;
            const bool black = a[0] == 0 && a[1] == 0 && a[2] == 0;
            if (white || black) {
                ASSERT_TRUE(a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) << x << "," << y;
            } else if (a[0] == a[1] && a[1] == a[2] && y < 110) {
                for (int c = 0; c < 3; ++c)
                    worstGrey = std::max(worstGrey, std::abs(a[c] - b[c]));
            }
            if (y >= 110 && y < 130 && x >= 10 && x < 100)
                bandIndices.insert(reduced.pixels[y * 300 + x]);
        }
    EXPECT_LE(worstGrey, 24);
    // No dithering: a flat area stays one colour.
    EXPECT_EQ(bandIndices.size(), 1u);
}

TEST(ColorReduce, RejectsInconsistentBitmap) {
    RgbBitmap bad(10, 10);
    bad.rgb.pop_back();
    EXPECT_THROW(common::ReduceTo8Bit(bad), std::invalid_argument);
    EXPECT_THROW(common::ReduceTo8Bit(RgbBitmap{}), std::invalid_argument);
}
