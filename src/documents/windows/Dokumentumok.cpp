#include "documents/windows/Dokumentumok.h"

#include "documents/ElozoEviTablak.h"
#include "documents/windows/List_Berkarton.h"
#include "documents/windows/List_Berlap.h"
#include "documents/windows/List_Foglig.h"
#include "documents/windows/List_MunkidoKedv.h"
#include "documents/windows/List_MunkidoKedvOssz.h"
#include "documents/windows/List_Munkig.h"
#include "documents/windows/List_Szab.h"
#include "documents/windows/List_SzabKerFelh.h"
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

void List_SzabMegnyit() {
    ui::RunModal<TList_SzabForm>();
}

void List_SzabKerFelhMegnyit() {
    ui::RunModal<TList_SzabKerFelhForm>();
}

void List_MunkidoKedvMegnyit() {
    ui::RunModal<TList_MunkidoKedvForm>();
}

void List_MunkidoKedvOsszMegnyit() {
    ui::RunModal<TList_MunkidoKedvOsszForm>();
}

void List_MunkigMegnyit(const std::string& elozoEviAlias) {
    ui::RunModal<TList_MunkigForm>(ElozoEviAdatbazis(elozoEviAlias));
}

} // namespace documents
