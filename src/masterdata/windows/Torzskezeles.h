// The menu's entry points to the master-data windows of this folder: each creates its window,
// shows it modally and frees it.
#pragma once

namespace masterdata {

void TorzskezKifhelyMegnyit();     // "Törzskezelés" / payment places
void TorzskezMhelyMegnyit();       // "Törzskezelés" / workplaces
void TorzskezDolgozoMegnyit();     // "Törzskezelés" / employees (and the tool bar), through the dispatcher
void TorzskezJogcimMegnyit();      // "Törzskezelés" / pay item codes
void TorzskezRJogcimMegnyit();     // "Törzskezelés" / recurring pay items
void TorzskezKifhelyMegnyit();     // "Törzskezelés" / payment places
void TorzskezMhelyMegnyit();       // "Törzskezelés" / workplaces
void TorzskezJogcimMegnyit();      // "Törzskezelés" / pay item codes
void TorzskezRJogcimMegnyit();     // "Törzskezelés" / recurring pay items
void SzervizNaptarMegnyit();       // "Szerviz" / calendar
void SzervizErtekkeszletMegnyit(); // "Szerviz" / value sets
void NyugPModMegnyit();            // "Szerviz" / pension funds (a hidden item)

} // namespace masterdata
