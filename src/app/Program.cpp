#include "app/Program.h"

#include <cstdlib>
#include <filesystem>

namespace app {

std::string TargyEv, AliasNev, ElozoEviAliasNev, ProgramCim, AlapKonyvtar, KeszitoSor;

namespace {
// The Windows folder of the original has no meaning here: the base folder is ~/Pelonar, so
// nothing is ever written next to the installed program.
std::string AlapertelmezettAlapKonyvtar() {
    const char* home = std::getenv("HOME");
    std::filesystem::path base =
        (home && *home) ? std::filesystem::path(home) : std::filesystem::current_path();
    return (base / "Pelonar").string();
}
} // namespace

void InditasiAdatok() {
    TargyEv = "2015";
    AliasNev = "QX15";
    ElozoEviAliasNev = "QX14";
    ProgramCim = "Pelonar 2015";
    AlapKonyvtar = AlapertelmezettAlapKonyvtar();
    KeszitoSor = "Pelonar bérszámfejtő rendszer";
}

std::string KetjegyuEv() {
    return TargyEv.substr(2, 2);
}

std::string EvesKonyvtar() {
    return AlapKonyvtar + "/" + TargyEv;
}

} // namespace app
