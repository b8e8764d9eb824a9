// The width of a pick list's column on this screen. The windows give their columns in pixels of
// the old platform's 8-point dialog font, whose digits were 6 pixels wide; in another font those
// widths cut codes and headings ("Kód" shown as "Kóc", a six-digit code as "123…"). So a given
// width grows with this font's digits (it never shrinks), and a column is always wide enough for
// its heading in bold (the searched column's heading is bold) and for the widest value its field's
// edit mask lets in.
#pragma once

#include "common/EditMask.h"

class QFontMetrics;

namespace engine {
class Field;
}

namespace ui {
class DBGrid;
}

namespace forms {

// The digit width of the font the given widths were measured in.
inline constexpr int kRegiSzamjegySzelesseg = 6;

// The column's width in `grid` for `mezo`, given as `szelesseg` old pixels; 0 or less (a hidden
// column) is returned as it is.
int OszlopSzelesseg(const ui::DBGrid& grid, const engine::Field& mezo, int szelesseg);

// The width of the widest text the mask lets in, in the font of `fm` (literals as they stand).
int MaszkSzelesseg(const QFontMetrics& fm, const common::EditMask& maszk);

} // namespace forms
