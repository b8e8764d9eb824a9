#include "masterdata/Torzskezeles.h"

#include "masterdata/TorzskezKifhely.h"
#include "masterdata/TorzskezMhely.h"
#include "ui/Modal.h"

namespace masterdata {

void TorzskezKifhelyMegnyit() { ui::RunModal<TTorzskezKifhelyForm>(); }
void TorzskezMhelyMegnyit() { ui::RunModal<TTorzskezMhelyForm>(); }

} // namespace masterdata
