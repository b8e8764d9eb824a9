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

void List_EKHOigazolasMegnyit(); // "Eseti listák" / "EKHO igazolás"
void List_EFOigazolasMegnyit();  // "Eseti listák" / "EFO igazolás"

// The employee window's printouts, about the employee it shows (the current row of TableDolgozo;
// the window keeps Cegek open read-only around them): previewed at once.
void List_NyilvTartVetNyomtat();     // "Nyilvántartásba vétel"
void List_EgysMunkugyNyilvNyomtat(); // "Egys. Munkaügyi Nyilvántart."
// The master sheets' window ("Törzslap"), modal; the employee window has closed its tables.
void List_TorzslapMegnyit();

} // namespace documents
