// The keys the pick dialogs' grids share: Enter chooses the row, Esc cancels, Backspace and the
// printable characters change the type-ahead text; every other key (arrows, pages) is the grid's.
#pragma once

#include <QString>

class QKeyEvent;

namespace forms {

enum class PickKey { Grid, Choose, Cancel, Text };

// Sorts out e; for PickKey::Text, text is the new type-ahead text (at most maxLength characters).
PickKey PickGridKey(const QKeyEvent& e, const QString& current, int maxLength, QString& text);

} // namespace forms
