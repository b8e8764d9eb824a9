// Qt's own Hungarian texts for everything the toolkit draws itself: the buttons of message boxes
// (Igen/Nem/Mégse), the input box, the file and print dialogs, the context menus of edits.
// The catalogues come with the system's Qt (Debian: qt6-translations-l10n, installed by
// scripts/setup.sh); without them those texts stay in English and nothing else changes.
#pragma once

#include <QString>

class QCoreApplication;

namespace ui {

// Loads the Hungarian catalogue of Qt's base module from the folder (empty: Qt's translations
// folder) and installs it on the running application. True when it was found and installed; the
// translator lives as long as the application.
bool MagyarForditasBetolt(const QString& mappa = {});

} // namespace ui
