#include "masterdata/windows/Torzskezeles.h"

#include "masterdata/windows/NyugPMod.h"
#include "masterdata/windows/SzervizErtekkeszlet.h"
#include "masterdata/windows/SzervizNaptar.h"
#include "masterdata/windows/TorzskezDolgozo.h"
#include "masterdata/windows/TorzskezJogcim.h"
#include "masterdata/windows/TorzskezKifhely.h"
#include "masterdata/windows/TorzskezMhely.h"
#include "masterdata/windows/TorzskezRJogcim.h"
#include "ui/Modal.h"

namespace masterdata {

void TorzskezKifhelyMegnyit() {
    ui::RunModal<TTorzskezKifhelyForm>();
}
void TorzskezMhelyMegnyit() {
    ui::RunModal<TTorzskezMhelyForm>();
}
void TorzskezDolgozoMegnyit() {
    ui::RunModal<TTorzskezDolgozoForm>();
}
void TorzskezJogcimMegnyit() {
    ui::RunModal<TTorzskezJogcimForm>();
}
void TorzskezRJogcimMegnyit() {
    ui::RunModal<TTorzskezRJogcimForm>();
}
void SzervizNaptarMegnyit() {
    ui::RunModal<TSzervizNaptarForm>();
}
void SzervizErtekkeszletMegnyit() {
    ui::RunModal<TSzervizErtekkeszletForm>();
}
void NyugPModMegnyit() {
    ui::RunModal<TNyugPModForm>();
}

} // namespace masterdata
