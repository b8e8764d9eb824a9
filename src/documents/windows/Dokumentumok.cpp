#include "documents/windows/Dokumentumok.h"

#include "documents/windows/List_Berlap.h"
#include "ui/Modal.h"

namespace documents {

void List_BerlapMegnyit() {
    ui::RunModal<TList_BerlapForm>();
}

} // namespace documents
