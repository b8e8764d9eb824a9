// What another account could do between the program's check of a file and its next step, done at
// the very moment: an action run the first time any process opens the file, before that open
// returns (the kernel's fanotify permission event, which only root may ask for). The open goes on
// with the file it had already found; the program's next open by the file's name finds what the
// action left there.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <unistd.h>

namespace testsupport {

class MegnyitasKor {
  public:
    // `tett` runs once, at the first opening of `fajl` (a file or a folder), or at its `hanyadik`-th.
    // Kesz() is false where the system does not let it be watched (not root, or no fanotify permission
    // events).
    MegnyitasKor(const std::filesystem::path& fajl, std::function<void()> tett, int hanyadik = 1)
        : tett_(std::move(tett)), hatra_(hanyadik) {
        fan_ = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
        allj_ = ::eventfd(0, EFD_CLOEXEC);
        std::error_code ec;
        const std::uint64_t mit =
            FAN_OPEN_PERM |
            (std::filesystem::is_directory(std::filesystem::symlink_status(fajl, ec)) ? FAN_ONDIR : 0);
        if (fan_ < 0 || allj_ < 0 || ::fanotify_mark(fan_, FAN_MARK_ADD, mit, AT_FDCWD, fajl.c_str()) != 0)
            return;
        kesz_ = true;
        szal_ = std::thread([this] { Figyel(); });
    }
    ~MegnyitasKor() {
        if (kesz_) {
            const std::uint64_t egy = 1;
            (void)!::write(allj_, &egy, sizeof egy);
            szal_.join();
        }
        if (fan_ >= 0)
            ::close(fan_);
        if (allj_ >= 0)
            ::close(allj_);
    }
    MegnyitasKor(const MegnyitasKor&) = delete;
    MegnyitasKor& operator=(const MegnyitasKor&) = delete;
    bool Kesz() const { return kesz_; }
    // Whether the file was opened (as many times as asked, and the action run).
    bool Megtortent() const { return megtortent_; }

  private:
    void Figyel() {
        for (;;) {
            pollfd p[2] = {{fan_, POLLIN, 0}, {allj_, POLLIN, 0}};
            if (::poll(p, 2, -1) < 0)
                continue;
            if (p[1].revents & POLLIN)
                return;
            alignas(fanotify_event_metadata) char buf[4096];
            ssize_t n = ::read(fan_, buf, sizeof buf);
            for (auto* e = reinterpret_cast<fanotify_event_metadata*>(buf); n > 0 && FAN_EVENT_OK(e, n);
                 e = FAN_EVENT_NEXT(e, n)) {
                if (!megtortent_ && (e->mask & FAN_OPEN_PERM) && --hatra_ == 0) {
                    megtortent_ = true;
                    tett_();
                }
                fanotify_response v{e->fd, FAN_ALLOW};
                (void)!::write(fan_, &v, sizeof v);
                if (e->fd >= 0)
                    ::close(e->fd);
            }
        }
    }
    std::function<void()> tett_;
    int hatra_;
    int fan_ = -1, allj_ = -1;
    bool kesz_ = false;
    std::atomic<bool> megtortent_{false};
    std::thread szal_;
};

} // namespace testsupport
