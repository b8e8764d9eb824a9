#include "documents/windows/Dokumentumok.h"

#include "documents/windows/List_Berkarton.h"
#include "documents/windows/List_Berlap.h"
#include "documents/windows/List_Foglig.h"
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

} // namespace documents
