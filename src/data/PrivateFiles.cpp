#include "data/PrivateFiles.h"

#include "common/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <fcntl.h>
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

} // namespace

bool IsWorkFolderName(const std::string& name, const std::string& prefix) {
    // The prefix and the six characters mkdtemp puts in place of "XXXXXX": nothing else of the
    // folder, which may be any folder of the user, is ever taken for a work folder.
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

WorkFolder::WorkFolder(const fs::path& parent, const std::string& prefix) {
    std::string tmpl = (parent / (prefix + "XXXXXX")).string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) // mode 0700
        throw std::runtime_error("Az ideiglenes könyvtár nem hozható létre: " + parent.string() + " (" +
                                 common::FajlHibaOka(errno) + ")");
    path_ = buf.data();
    lockFd_ = ::open((path_ / kLockFile).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // Where the file system has no locks the folder works all the same; only a run that cleans up
    // after crashes cannot tell it from a leftover then, as SQLite could not share the database there
    // either.
    if (lockFd_ >= 0)
        TryLock(lockFd_);
}

WorkFolder::~WorkFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

bool WorkFolderInUse(const fs::path& folder) {
    int fd = ::open((folder / kLockFile).c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno != ENOENT; // no lock file: a run killed before it took the lock, or an older build
    bool inUse = TryLock(fd) != 0 && (errno == EAGAIN || errno == EACCES);
    ::close(fd);
    return inUse;
}

void RemoveStaleWorkFolders(const fs::path& parent, const std::string& prefix) {
    std::error_code ec;
    fs::directory_iterator it(parent, ec);
    if (ec)
        return;
    std::vector<fs::path> stale;
    for (const auto& de : it) {
        if (!IsWorkFolderName(de.path().filename().string(), prefix))
            continue;
        if (!fs::is_directory(de.symlink_status(ec)) || WorkFolderInUse(de.path()))
            continue;
        stale.push_back(de.path());
    }
    for (const auto& p : stale)
        fs::remove_all(p, ec);
}

void CreatePrivateFile(const fs::path& p) {
    // O_EXCL: never a file that stands there, nor through a link.
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("A fájl nem hozható létre: " + p.string() + " (" +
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
