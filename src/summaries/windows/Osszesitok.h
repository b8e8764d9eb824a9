// The menu's entry points to the payroll summaries: each creates its window, shows it modally and
// frees it.
#pragma once

namespace summaries {

void List_JogcimOsszMegnyit();   // "Összesítő listák" / "Jogcím összesítő"
void List_JogcimMegnyit();       // "Kifizetési listák" / "Listázás jogcímenként"
void List_CimletjegyzMegnyit();  // "Kifizetési listák" / "Címletjegyzék"
void List_KifizMegnyit();        // "Kifizetési listák" / "Kifizetési lista"
void List_JarulOsszMegnyit();    // "Összesítő listák" / "Járulék összesítő"
void List_BevalSegMegnyit();     // "Összesítő listák" / "Bevallás <year>. segédlet"
void List_FokfelMegnyit();       // "Összesítő listák" / "Főkönyvi feladás"
void List_KoltsFelosztMegnyit(); // "Összesítő listák" / "Költségfelosztás" (hidden in the menu)
void List_BevEllMegnyit();       // "Összesítő listák" / "Bevallás ellenőrző - Utalandó tételek"
void List_StatMegnyit();         // "Összesítő listák" / "Munkaügyi adatok"

} // namespace summaries
