#include "masterdata/windows/Torzskezeles.h"

#include "masterdata/windows/TorzskezKifhely.h"
#include "masterdata/windows/TorzskezMhely.h"
#include "ui/Modal.h"

namespace masterdata {

void TorzskezKifhelyMegnyit() {
    ui::RunModal<TTorzskezKifhelyForm>();
}
void TorzskezMhelyMegnyit() {
    ui::RunModal<TTorzskezMhelyForm>();
}

} // namespace masterdata
