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

// The accounts besides `tulaj` whose primary group is `gid` (which the group's own list of members
// does not name), by name, read once from the account database.
std::vector<std::string> ElsodlegesTagok(gid_t gid, uid_t tulaj) {
    std::vector<std::string> fiokok;
    ::setpwent();
    while (const passwd* p = ::getpwent())
        if (p->pw_gid == gid && p->pw_uid != tulaj)
            fiokok.emplace_back(p->pw_name);
    ::endpwent();
    return fiokok;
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
    return !ElsodlegesTagok(gid, tulaj).empty();
}

// Whether the account `uid` is a member of the group `gid`: its primary group, or named in its list.
bool Tagja(uid_t uid, gid_t gid) {
    const passwd* p = ::getpwuid(uid);
    if (!p)
        return false;
    if (p->pw_gid == gid)
        return true;
    const std::string nev = p->pw_name;
    if (const group* g = ::getgrgid(gid))
        for (char** m = g->gr_mem; m && *m; ++m)
            if (nev == *m)
                return true;
    return false;
}

// The year's folder as the rule needs it: its owner, its group and whether the group may write in it
// (the office the year is shared with); for a folder not made yet, what the program's new folder
// would get: this account's, its parent's group and group bits where that has the setgid bit, this
// account's own group otherwise.
struct EvAdatai {
    uid_t tulaj = 0;
    gid_t csoport = 0;
    bool csoportIr = false;
};

EvAdatai EvMappaja(const fs::path& ev) {
    struct stat st {};
    if (::stat(ev.c_str(), &st) == 0)
        return {st.st_uid, st.st_gid, (st.st_mode & S_IWGRP) != 0};
    if (::stat(ev.parent_path().c_str(), &st) == 0 && (st.st_mode & S_ISGID))
        return {::geteuid(), st.st_gid, (st.st_mode & S_IWGRP) != 0};
    return {::geteuid(), ::getegid(), false};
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
    const EvAdatai evm = EvMappaja(valodi);
    const uid_t en = ::geteuid();
    for (const fs::path& m : mappak) {
        struct stat st {};
        // Followed where a link: the folder it names is the one the program would work in.
        if (::stat(m.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        const bool ev = m == irott || m == valodi;
        if ((st.st_mode & S_IWOTH) && (ev || !(st.st_mode & S_ISVTX)))
            return NyitottMappa{m.string(), ev};
        if (ev) {
            // The group the year is shared with is its office only where no account outside the
            // owner has it for its primary group: every account of such a group may write there.
            if ((st.st_mode & S_IWGRP) && !(st.st_mode & S_IWOTH)) {
                std::vector<std::string> fiokok = ElsodlegesTagok(st.st_gid, st.st_uid);
                if (!fiokok.empty()) {
                    NyitottMappa n{m.string(), true};
                    n.elsodleges = true;
                    n.csoportGid = st.st_gid;
                    n.fiokok = std::move(fiokok);
                    return n;
                }
            }
            continue;
        }
        // The year folder's own group is the office; above it, a group of other accounts may rename
        // the year's folder as the others could.
        if ((st.st_mode & S_IWGRP) && !(st.st_mode & S_ISVTX) && st.st_gid != evm.csoport &&
            MasTagjaIsVan(st.st_gid, st.st_uid))
            return NyitottMappa{m.string(), false, true, st.st_gid};
        // The owner of a folder may rename or replace whatever lies in it, whatever its mode: a
        // folder above the year's is root's or an account's of the office (this one, the year
        // folder's owner, a member of the group the year is shared with). Most are root's or this
        // account's own, and no account is looked up for them.
        if (st.st_uid != 0 && st.st_uid != en && st.st_uid != evm.tulaj &&
            !(evm.csoportIr && Tagja(st.st_uid, evm.csoport))) {
            NyitottMappa n{m.string()};
            n.idegenTulaj = true;
            n.tulaj = st.st_uid;
            return n;
        }
    }
    return std::nullopt;
}

} // namespace common
