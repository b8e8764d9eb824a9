// The locks of the writers: a folder's, while leftovers are looked for and a hidden file is made and
// locked; a hidden file's, held for as long as its write runs; a final name's, so that one file or
// set is written by one process at a time, whichever workstation runs it. Inside pel_files only.
#pragma once

#include "common/Dialogs.h"
#include "files/RejtettFajlok.h"

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace files::detail {

// The folder's lock, held while leftovers are looked for and a temporary file is made and locked.
// A file system without locks leaves it unheld; the write goes on without it.
class KonyvtarZar {
  public:
    explicit KonyvtarZar(const std::string& konyvtar)
        : fd_(::open(KonyvtarVagyPont(konyvtar).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    // The same for the folder whose descriptor `konyvtarFd` is: a lock of its own (flock goes with the
    // open), never through the folder's name.
    explicit KonyvtarZar(int konyvtarFd)
        : fd_(::openat(konyvtarFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~KonyvtarZar() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    KonyvtarZar(const KonyvtarZar&) = delete;
    KonyvtarZar& operator=(const KonyvtarZar&) = delete;

  private:
    int fd_;
};

// Locks the file for as long as the returned descriptor stays open; -1 when it cannot be opened.
int FajlZarolas(const std::string& utvonal);

// A descriptor of the file with its lock taken when no running write holds it; -1 otherwise.
int SzabadFajl(const std::string& ut);

// The locks of a set's final names: for each name the empty file ".<name>.pelonar-zar" beside it,
// taken in the order of the names and held until the set is over, so that one set is written by
// one process at a time, whichever workstation runs it. A name another writer holds is waited for:
// silently for a second, then with "Várjon" and the reason, and at most KeszletVarakozasMs in all;
// then the set is refused naming the file. The holder removes each lock file before it lets it go;
// a waiter that got the lock of a file removed meanwhile takes the new one. A file system without
// locks leaves them unheld and the write goes on.
class KeszletZar {
  public:
    explicit KeszletZar(std::vector<std::string> utvonalak);
    ~KeszletZar() { Elenged(); }
    KeszletZar(const KeszletZar&) = delete;
    KeszletZar& operator=(const KeszletZar&) = delete;

  private:
    void Zarol(const std::string& ut, std::chrono::steady_clock::time_point kezdet,
               std::optional<common::Varjon>& varj);
    void Elenged() noexcept;

    std::vector<std::pair<std::string, int>> zarak_;
};

} // namespace files::detail
