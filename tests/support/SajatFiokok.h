// The machine's accounts and groups as a test writes them, seen by a child process only: a mount
// namespace of its own, in which the test's files stand at /etc/passwd and /etc/group. Nothing of the
// machine is changed, and no account or group is added to it; a test of the rules that read the
// account database (whose primary group a group is, who is listed in it) reads only what it wrote.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <sched.h>
#include <sys/mount.h>

namespace testsupport {

// In the calling process (a child: tests/support/GyermekFolyamat.h), the lines `passwd` and `group`
// in place of the machine's account and group files; they are written into the folder `mappa`, which
// the accounts the test takes must be able to read. False where the system does not let a process
// have mounts of its own (a test run as root is needed).
inline bool SajatFiokok(const std::filesystem::path& mappa, const std::string& passwd,
                        const std::string& group) {
    std::ofstream(mappa / "passwd", std::ios::binary | std::ios::trunc) << passwd;
    std::ofstream(mappa / "group", std::ios::binary | std::ios::trunc) << group;
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount((mappa / "passwd").c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) == 0 &&
           ::mount((mappa / "group").c_str(), "/etc/group", nullptr, MS_BIND, nullptr) == 0;
}

// The same with root alone: an account or group the test takes by its number has no name, whatever the
// machine holds, and is told by its number.
inline bool CsakRoot(const std::filesystem::path& mappa) {
    return SajatFiokok(mappa, "root:x:0:0:root:/root:/bin/sh\n", "root:x:0:\n");
}

} // namespace testsupport
