// The menu's entry points to the payroll summaries: each creates its window, shows it modally and
// frees it.
#pragma once

namespace summaries {

void List_JogcimOsszMegnyit();  // "Összesítő listák" / "Jogcím összesítő"
void List_JogcimMegnyit();      // "Kifizetési listák" / "Listázás jogcímenként"
void List_CimletjegyzMegnyit(); // "Kifizetési listák" / "Címletjegyzék"
void List_KifizMegnyit();       // "Kifizetési listák" / "Kifizetési lista"
void List_JarulOsszMegnyit();   // "Összesítő listák" / "Járulék összesítő"
void List_BevalSegMegnyit();    // "Összesítő listák" / "Bevallás <year>. segédlet"

} // namespace summaries
