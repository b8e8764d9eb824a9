#include "engine/IdegenFajl.h"

#include <unistd.h>

namespace engine {

bool HasznalhatoFajl(const struct stat& mappa, const struct stat& f) {
    if (f.st_uid == ::geteuid())
        return true;
    const bool csoportMappa =
        (mappa.st_mode & S_IWGRP) && !((mappa.st_mode & S_IWOTH) && (mappa.st_mode & S_ISGID));
    return csoportMappa && f.st_gid == mappa.st_gid && !(f.st_mode & S_IRWXO);
}

} // namespace engine
