// Captions drawn whole. A label is as tall as its font's line (ascent and descent), but in some fonts
// (DejaVu Sans, the usual one of a Linux desktop) the accented capitals reach above the ascent: "Ö",
// "Ő" and "Á" of a caption lost their accents' tops ("Összeg" read "Osszeg"). The application's
// filter gives every text label the room above its line that the tallest Hungarian capital of its
// font needs, whichever window made it; a font whose capitals stay within the line changes nothing.
#pragma once

class QFont;

namespace ui {

// The room a label of the font needs above its line: one pixel more than the tallest Hungarian
// capital reaches above the ascent; 0 when none reaches above it.
int EkezetTuleres(const QFont& font);

// Installs the filter on the running application; a second call does nothing. The program's
// application and the windows' tests call it at their start.
void FeliratokEgeszben();

} // namespace ui
