#include "common/EvMappaJogok.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include <sys/stat.h>

namespace common {

namespace fs = std::filesystem;

namespace {

// The folder and every folder above it, nearest first.
void Felfele(fs::path p, std::vector<fs::path>& mappak) {
    for (;;) {
        mappak.push_back(p);
        const fs::path fent = p.parent_path();
        if (fent.empty() || fent == p)
            return;
        p = fent;
    }
}

fs::path Tiszta(const fs::path& p) {
    fs::path t = p.lexically_normal();
    const std::string s = t.string();
    if (s.size() > 1 && s.back() == '/')
        t = s.substr(0, s.size() - 1);
    return t;
}

} // namespace

std::optional<NyitottMappa> EvMappaNyitott(const std::string& evKonyvtar) {
    std::error_code ec;
    const fs::path irott = Tiszta(fs::absolute(evKonyvtar.empty() ? "." : evKonyvtar, ec));
    if (ec)
        return std::nullopt;
    const fs::path valodi = Tiszta(fs::weakly_canonical(irott, ec));
    std::vector<fs::path> mappak;
    Felfele(irott, mappak);
    if (!ec && valodi != irott)
        Felfele(valodi, mappak);
    for (const fs::path& m : mappak) {
        struct stat st {};
        // Followed where a link: the folder it names is the one the program would work in.
        if (::stat(m.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        const bool ev = m == irott || m == valodi;
        if ((st.st_mode & S_IWOTH) && (ev || !(st.st_mode & S_ISVTX)))
            return NyitottMappa{m.string(), ev, static_cast<mode_t>(st.st_mode & 07777)};
    }
    return std::nullopt;
}

} // namespace common
