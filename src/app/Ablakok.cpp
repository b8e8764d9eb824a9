#include "app/Ablakok.h"

#include "app/Fomenu.h"

namespace app {

void AblakokBekotese(TFomenuForm& w) {
    (void)w; // no window of another subsystem is wired yet
}

} // namespace app
