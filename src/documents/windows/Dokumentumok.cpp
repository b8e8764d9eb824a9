#include "documents/windows/Dokumentumok.h"

#include "documents/ElozoEviTablak.h"
#include "documents/windows/List_Berkarton.h"
#include "documents/windows/List_Berlap.h"
#include "documents/windows/List_Foglig.h"
#include "documents/windows/List_Munkig.h"
#include "ui/Modal.h"

namespace documents {

void List_BerlapMegnyit() {
    ui::RunModal<TList_BerlapForm>();
}

void List_BerkartonMegnyit() {
    ui::RunModal<TList_BerkartonForm>();
}

void List_FogligMegnyit() {
    ui::RunModal<TList_FogligForm>();
}

void List_MunkigMegnyit(const std::string& elozoEviAlias) {
    ui::RunModal<TList_MunkigForm>(ElozoEviAdatbazis(elozoEviAlias));
}

} // namespace documents
