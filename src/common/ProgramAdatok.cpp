#include "common/ProgramAdatok.h"

namespace common {

namespace {
ProgramAdatok& Adatok() {
    static ProgramAdatok p;
    return p;
}
} // namespace

void SetProgramAdatok(ProgramAdatok p) {
    Adatok() = std::move(p);
}
const ProgramAdatok& GetProgramAdatok() {
    return Adatok();
}

std::string EvSajatKonyvtar(const std::string& evKonyvtar) {
    std::string k = evKonyvtar.empty() ? std::string(".") : evKonyvtar;
    if (k.back() != '/')
        k += '/';
    // No slash after the name: with one the system would follow a link laid at the folder's place.
    return k + ".pelonar";
}

} // namespace common
