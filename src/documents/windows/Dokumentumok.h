// The menu's entry points to the employee documents: each creates its window, shows it modally and
// frees it.
#pragma once

#include <string>

namespace documents {

void List_BerlapMegnyit();          // "Kifizetési listák" / "Bérlap"
void List_BerkartonMegnyit();       // "Eseti listák" / "Bérkarton"
void List_FogligMegnyit();          // "Eseti listák" / "Foglalkoztatói igazolás"
void List_SzabMegnyit();            // "Eseti listák" / "Szabadság lista"
void List_SzabKerFelhMegnyit();     // "Eseti listák" / "Szabadság keret felhasználás"
void List_MunkidoKedvMegnyit();     // "Eseti listák" / "Munkaidő kedvezmény"
void List_MunkidoKedvOsszMegnyit(); // "Összesítő listák" / "Munkaidő kedvezmény összesítő"
// "Eseti listák" / "Munkáltatói igazolás"; elozoEviAlias: the previous year's alias ("QX14"), whose
// database the job-seeker's and the income certificate read.
void List_MunkigMegnyit(const std::string& elozoEviAlias);

} // namespace documents
