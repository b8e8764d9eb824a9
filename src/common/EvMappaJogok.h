// Whether a year's folder is one the program may work in: no account outside the folder's owner and
// its group may write in it, nor in a folder above it without that folder's sticky bit, and every
// folder above it is root's or an account's of the office (the owner of a folder may always rename
// what lies in it, whatever its mode). Any other
// account could otherwise lay a file of its own beside the year's (a journal SQLite would play back
// into the database), replace the year's files, or rename the year's folder away and put one of its
// own in its place. The rule is the one OpenSSH (StrictModes) and PostgreSQL (its data directory)
// hold a folder of secrets to. Plain C++: no Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace common {

// A folder that lies open to every account of the machine: the year's folder itself (`ev` true),
// whose others' write bit opens it with or without the sticky bit, or a folder above it whose others'
// write bit has no sticky bit beside it (/tmp, 1777, is no such folder: only a file's owner may
// rename or remove it there).
// A folder above the year's is open to the accounts outside the office as well where its group may
// write in it without the sticky bit, its group not the year folder's and with a member besides the
// folder's owner (`csoport` true, `csoportGid` that group), or where it is owned by an account
// outside the office (`idegenTulaj` true, `tulaj` that account): neither root, nor this account, nor
// the year folder's owner, nor a member of the group the year's folder is shared with.
// The year's folder is open to them where its group may write in it and that group is the primary
// group of an account besides the folder's owner (`elsodleges` true with `ev`, `csoportGid` the group,
// `fiokok` those accounts): `users`, which `useradd -N` gives every account, is no office.
struct NyitottMappa {
    std::string mappa;
    bool ev = false;
    bool csoport = false;
    gid_t csoportGid = 0;
    bool idegenTulaj = false;
    uid_t tulaj = 0;
    bool elsodleges = false;
    std::vector<std::string> fiokok;
};

// The first such folder of the year's folder `evKonyvtar`, looked at from the year's folder upwards,
// both along the path as written (each folder that holds a link of it) and along the folders it
// really lies in; nothing where there is none. A year's folder that is not there yet is judged by the
// folders above it (the program makes it its owner's alone).
std::optional<NyitottMappa> EvMappaNyitott(const std::string& evKonyvtar);

} // namespace common
