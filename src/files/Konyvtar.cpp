#include "files/Konyvtar.h"

#include "common/EvSajatFajlok.h"
#include "common/ProgramAdatok.h"

#include <filesystem>
#include <system_error>

namespace files {

namespace fs = std::filesystem;

void KonyvtarLetrehoz(const std::string& konyvtar) {
    std::error_code ec;
    if (fs::is_directory(konyvtar, ec))
        return;
    // Made as the program's own: the files in it carry personal data.
    if (common::MappaKeszit(konyvtar) != 0)
        throw KonyvtarHiba(konyvtar + " mappa nem hozható létre.");
}

std::string AdatszolgKonyvtar(const std::vector<std::string>& szintek) {
    const common::ProgramAdatok& p = common::GetProgramAdatok();
    if (p.AlapKonyvtar.empty())
        throw KonyvtarHiba("ADATSZLG mappa nem hozható létre.");
    std::string konyvtar = (fs::path(p.AlapKonyvtar) / "ADATSZLG").string();
    KonyvtarLetrehoz(konyvtar);
    std::vector<std::string> mind{std::to_string(p.TargyEv)};
    mind.insert(mind.end(), szintek.begin(), szintek.end());
    for (const std::string& szint : mind) {
        const std::string kovetkezo = konyvtar + "/" + szint;
        if (szint.empty() || szint == "." || szint == ".." || szint.find('/') != std::string::npos ||
            szint.find('\0') != std::string::npos)
            throw KonyvtarHiba(kovetkezo + " mappa nem hozható létre.");
        konyvtar = kovetkezo;
        KonyvtarLetrehoz(konyvtar);
    }
    return konyvtar + "/";
}

std::string KonyvtarResz(const std::string& utvonal) {
    const auto pos = utvonal.rfind('/');
    return pos == std::string::npos ? std::string() : utvonal.substr(0, pos + 1);
}

std::string NevResz(const std::string& utvonal) {
    const auto pos = utvonal.rfind('/');
    return pos == std::string::npos ? utvonal : utvonal.substr(pos + 1);
}

} // namespace files
