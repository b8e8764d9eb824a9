#include "common/FajlRendszer.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <sys/vfs.h>

namespace common {

namespace {

// The file systems' magic numbers (linux/magic.h), spelt out: the header is the kernel's.
constexpr long kMsdos = 0x4d44;     // MSDOS_SUPER_MAGIC: FAT, vfat
constexpr long kExfat = 0x2011BAB0; // EXFAT_SUPER_MAGIC
constexpr long kNtfs = 0x5346544e;  // NTFS_SB_MAGIC: ntfs, ntfs3
constexpr long kFuse = 0x65735546;  // FUSE_SUPER_MAGIC

// A field of the mount table with its blanks, tabs, new lines and backslashes as the kernel escapes
// them (\040, \011, \012, \134).
std::string Kibont(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size()) {
            const std::string okt = s.substr(i + 1, 3);
            if (okt.size() == 3 && okt.find_first_not_of("01234567") == std::string::npos) {
                out += static_cast<char>(std::strtol(okt.c_str(), nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// Whether the folder `hely` is `ut` or holds it.
bool Alatta(const std::string& ut, const std::string& hely) {
    if (hely == "/")
        return true;
    return ut.compare(0, hely.size(), hely) == 0 && (ut.size() == hely.size() || ut[hely.size()] == '/');
}

} // namespace

bool TulajdonosNelkuliTipus(long statfsTipus, const std::string& csatolasTipus) {
    switch (statfsTipus) {
    case kMsdos:
    case kExfat:
    case kNtfs:
        return true;
    case kFuse:
        return csatolasTipus == "fuseblk";
    default:
        return false;
    }
}

namespace {

// The mount the folder `ut` (a path without links) lies on: the last of the deepest mount points that
// hold it (a later mount on the same folder covers an earlier one). Empty where the system's mount
// table cannot be read.
TulajdonosNelkuliCsatolas Csatolasa(const std::string& ut) {
    TulajdonosNelkuliCsatolas talalt;
    std::ifstream tabla("/proc/self/mountinfo");
    for (std::string sor; std::getline(tabla, sor);) {
        std::istringstream in(sor);
        std::string id, szulo, eszkozSzam, gyoker, hely, mezo;
        in >> id >> szulo >> eszkozSzam >> gyoker >> hely;
        while (in >> mezo && mezo != "-") {
        }
        std::string tipus, eszkoz;
        in >> tipus >> eszkoz;
        hely = Kibont(hely);
        if (Alatta(ut, hely) && hely.size() >= talalt.hely.size())
            talalt = {tipus, Kibont(eszkoz), hely};
    }
    return talalt;
}

// The folder `mappa` without links, or the nearest folder above it that is there, without links, with
// the rest of the path after it; its statfs in `fs`. Empty where none can be looked at.
std::string ValodiUt(const std::string& mappa, struct statfs& fs) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(mappa, ec);
    if (ec)
        return {};
    p = p.lexically_normal();
    std::filesystem::path maradek;
    for (;;) {
        char valodi[PATH_MAX];
        if (::realpath(p.c_str(), valodi) && ::statfs(valodi, &fs) == 0) {
            std::filesystem::path ut = valodi;
            if (!maradek.empty())
                ut /= maradek;
            std::string s = ut.lexically_normal().string();
            if (s.size() > 1 && s.back() == '/')
                s.pop_back();
            return s;
        }
        if (!p.has_parent_path() || p.parent_path() == p)
            return {};
        maradek = maradek.empty() ? p.filename() : p.filename() / maradek;
        p = p.parent_path();
    }
}

UruloMappak& Urulok() {
    static UruloMappak m;
    return m;
}

constexpr long kTmpfs = 0x01021994; // TMPFS_MAGIC
constexpr long kRamfs = 0x858458f6; // RAMFS_MAGIC

} // namespace

std::optional<TulajdonosNelkuliCsatolas> TulajdonosNelkuliLemez(const std::string& mappa) {
    struct statfs fs {};
    if (::statfs(mappa.c_str(), &fs) != 0)
        return std::nullopt;
    char valodi[PATH_MAX];
    if (!::realpath(mappa.c_str(), valodi))
        return std::nullopt;
    const TulajdonosNelkuliCsatolas talalt = Csatolasa(valodi);
    // Without the mount table (no /proc) the magic alone tells FAT, exFAT and NTFS, not where mounted.
    if (!TulajdonosNelkuliTipus(static_cast<long>(fs.f_type), talalt.tipus))
        return std::nullopt;
    return talalt;
}

void UruloMappakBeallit(UruloMappak m) {
    Urulok() = std::move(m);
}

UrulesOka UrulesOkaSzerint(const std::string& valodiUt, long statfsTipus, const std::string& csatolas,
                           const UruloMappak& m) {
    if (m.memoria && (statfsTipus == kTmpfs || statfsTipus == kRamfs))
        return {UrulesModja::Memoria, csatolas};
    for (const std::string& u : m.ujrainditaskor)
        if (Alatta(valodiUt, u))
            return {UrulesModja::Ujrainditaskor, u};
    for (const std::string& u : m.regi)
        if (Alatta(valodiUt, u))
            return {UrulesModja::Regi, u};
    return {};
}

UrulesOka RendszerUriti(const std::string& mappa) {
    struct statfs fs {};
    const std::string ut = ValodiUt(mappa, fs);
    if (ut.empty())
        return {};
    const long tipus = static_cast<long>(fs.f_type);
    return UrulesOkaSzerint(
        ut, tipus, tipus == kTmpfs || tipus == kRamfs ? Csatolasa(ut).hely : std::string(), Urulok());
}

} // namespace common
