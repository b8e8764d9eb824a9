#include "common/EvMappaJogok.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Whether an account other than `tulaj` is a member of the group `gid`, by the group's list or as its
// primary group. A group of one account's own (a user private group) opens its folder to nobody else.
bool MasTagjaIsVan(gid_t gid, uid_t tulaj) {
    const passwd* t = ::getpwuid(tulaj);
    const std::string tulajNev = t ? t->pw_name : std::string();
    if (const group* g = ::getgrgid(gid))
        for (char** m = g->gr_mem; m && *m; ++m)
            if (*m != tulajNev)
                return true;
    bool van = false;
    ::setpwent();
    while (const passwd* p = ::getpwent())
        if (p->pw_gid == gid && p->pw_uid != tulaj) {
            van = true;
            break;
        }
    ::endpwent();
    return van;
}

// The group the year's folder has, or the one the program's new folder would get: its parent's where
// that has the setgid bit, the program's own otherwise.
gid_t EvCsoport(const fs::path& ev) {
    struct stat st {};
    if (::stat(ev.c_str(), &st) == 0)
        return st.st_gid;
    if (::stat(ev.parent_path().c_str(), &st) == 0 && (st.st_mode & S_ISGID))
        return st.st_gid;
    return ::getegid();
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
    const gid_t evCsoport = EvCsoport(valodi);
    for (const fs::path& m : mappak) {
        struct stat st {};
        // Followed where a link: the folder it names is the one the program would work in.
        if (::stat(m.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        const bool ev = m == irott || m == valodi;
        if ((st.st_mode & S_IWOTH) && (ev || !(st.st_mode & S_ISVTX)))
            return NyitottMappa{m.string(), ev};
        // The year folder's own group is the office; above it, a group of other accounts may rename
        // the year's folder as the others could.
        if (!ev && (st.st_mode & S_IWGRP) && !(st.st_mode & S_ISVTX) && st.st_gid != evCsoport &&
            MasTagjaIsVan(st.st_gid, st.st_uid))
            return NyitottMappa{m.string(), false, true, st.st_gid};
    }
    return std::nullopt;
}

} // namespace common
