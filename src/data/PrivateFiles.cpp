#include "data/PrivateFiles.h"

#include "common/AtomicFile.h"
#include "common/EvSajatFajlok.h"
#include "engine/MutatottUt.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLockFile = "zar";

// A write lock on the whole file, owned by the open file description: it conflicts with a lock
// taken through any other open of the file, also in this process, and goes when the file is closed
// (also when the process is killed).
int TryLock(int fd) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl);
}

void RemoveTreeAt(int dfd, const std::string& name);

// Removes everything in the open folder `fd`, walked from the descriptors: a link in it is removed,
// never followed.
void RemoveContents(int fd) {
    const int lista = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = lista >= 0 ? ::fdopendir(lista) : nullptr;
    if (!d) {
        if (lista >= 0)
            ::close(lista);
        return;
    }
    std::vector<std::pair<std::string, bool>> bent;
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        struct stat st {};
        const bool mappa = ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        bent.emplace_back(e->d_name, mappa);
    }
    ::closedir(d);
    for (const auto& [n, mappa] : bent)
        if (mappa)
            RemoveTreeAt(fd, n);
        else
            ::unlinkat(fd, n.c_str(), 0);
}

// Removes the folder `name` of the folder `dfd` with everything in it, as RemoveContents.
void RemoveTreeAt(int dfd, const std::string& name) {
    const int fd = ::openat(dfd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    RemoveContents(fd);
    ::close(fd);
    ::unlinkat(dfd, name.c_str(), AT_REMOVEDIR);
}

} // namespace

bool IsWorkFolderName(const std::string& name, const std::string& prefix) {
    // The prefix and the six random characters of the work folder's name: nothing else of the
    // folder, which may be any folder of the user, is ever taken for a work folder.
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

fs::path DescriptorPath(int fd, const fs::path& byName) {
    static const bool procVan = ::access("/proc/self/fd", X_OK) == 0;
    return procVan ? fs::path("/proc/self/fd") / std::to_string(fd) : byName;
}

WorkFolder::WorkFolder(int parentFd, const fs::path& parent, const std::string& prefix) {
    Make(parentFd, parent, prefix);
}

WorkFolder::WorkFolder(const fs::path& parent, const std::string& prefix) {
    const int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("Az ideiglenes könyvtár nem hozható létre: " + parent.string() + " (" +
                                 common::FajlHibaOka(errno) + ")");
    try {
        Make(fd, parent, prefix);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

void WorkFolder::Make(int parentFd, const fs::path& parent, const std::string& prefix) {
    const auto hiba = [&](int h) {
        return std::runtime_error("Az ideiglenes könyvtár nem hozható létre: " + parent.string() + " (" +
                                  common::FajlHibaOka(h) + ")");
    };
    parentFd_ = ::fcntl(parentFd, F_DUPFD_CLOEXEC, 0);
    if (parentFd_ < 0)
        throw hiba(errno);
    int h = EEXIST;
    for (int probal = 0; probal < 100 && h == EEXIST; ++probal) {
        name_ = common::VeletlenNev(prefix);
        h = ::mkdirat(parentFd_, name_.c_str(), 0700) == 0 ? 0 : errno;
    }
    if (h == 0) {
        // Made just now at a name nothing stood at; opened without following a link all the same.
        fd_ = ::openat(parentFd_, name_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd_ < 0) {
            h = errno;
            ::unlinkat(parentFd_, name_.c_str(), AT_REMOVEDIR);
        }
    }
    if (h != 0) {
        ::close(parentFd_);
        parentFd_ = -1;
        throw hiba(h);
    }
    path_ = DescriptorPath(fd_, parent / name_);
    // What is told of a file in it names the folder as made, never the descriptor's path.
    engine::MutatottNev(fd_, (parent / name_).string());
    lockFd_ = ::openat(fd_, kLockFile, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Where the file system has no locks the folder works all the same; only a run that cleans up
    // after crashes cannot tell it from a leftover then, as SQLite could not share the database there
    // either.
    if (lockFd_ >= 0)
        TryLock(lockFd_);
}

WorkFolder::~WorkFolder() {
    if (fd_ >= 0) {
        // Emptied through its own descriptor; its name goes only while it still names this folder
        // (another clerk of a shared backup folder may have renamed it and put another there).
        RemoveContents(fd_);
        struct stat sajat {
        }, most{};
        if (::fstat(fd_, &sajat) == 0 &&
            ::fstatat(parentFd_, name_.c_str(), &most, AT_SYMLINK_NOFOLLOW) == 0 &&
            sajat.st_dev == most.st_dev && sajat.st_ino == most.st_ino)
            ::unlinkat(parentFd_, name_.c_str(), AT_REMOVEDIR);
        engine::MutatottNevVege(fd_);
        ::close(fd_);
    }
    if (parentFd_ >= 0)
        ::close(parentFd_);
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

bool WorkFolderInUse(int folderFd) {
    int fd = ::openat(folderFd, kLockFile, O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return errno != ENOENT; // no lock file: a run killed before it took the lock, or an older build
    bool inUse = TryLock(fd) != 0 && (errno == EAGAIN || errno == EACCES);
    ::close(fd);
    return inUse;
}

bool WorkFolderInUse(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno != ENOENT;
    const bool inUse = WorkFolderInUse(fd);
    ::close(fd);
    return inUse;
}

void RemoveStaleWorkFolders(int parentFd, const std::string& prefix) {
    const int dfd = ::openat(parentFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = dfd < 0 ? nullptr : ::fdopendir(dfd);
    if (!d) {
        if (dfd >= 0)
            ::close(dfd);
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(d)) {
        if (!IsWorkFolderName(e->d_name, prefix))
            continue;
        // A link or anything else at a work folder's name is no work folder of the program's.
        const int fd = ::openat(parentFd, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (!WorkFolderInUse(fd))
            stale.emplace_back(e->d_name);
        ::close(fd);
    }
    ::closedir(d);
    for (const std::string& n : stale)
        RemoveTreeAt(parentFd, n);
}

void RemoveStaleWorkFolders(const fs::path& parent, const std::string& prefix) {
    const int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    RemoveStaleWorkFolders(fd, prefix);
    ::close(fd);
}

void CreatePrivateFile(const fs::path& p) {
    // O_EXCL: never a file that stands there, nor through a link.
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("A fájl nem hozható létre: " + engine::MutatottUt(p.string()) + " (" +
                                 common::FajlHibaOka(errno) + ")");
    ::close(fd);
}

void SyncToDisk(const fs::path& p) {
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace data
