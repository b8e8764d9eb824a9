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

} // namespace common
