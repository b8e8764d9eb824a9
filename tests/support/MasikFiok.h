// A test's work done by another account of the machine, as root can switch to one in a child
// process: the tests of the year's files, the journal and the start that a second clerk or an
// account outside the office's group must see.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// `munka` run as the user `uid` with the primary group `gid` and the further groups `tovabbi`; the
// text it returns comes back ("a fiók nem vehető fel" when the account could not be taken).
inline std::string MasikFiokkent(uid_t uid, gid_t gid, std::vector<gid_t> tovabbi,
                                 const std::function<std::string()>& munka) {
    int cso[2];
    if (::pipe(cso) != 0)
        return "nincs cső";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(cso[0]);
        tovabbi.insert(tovabbi.begin(), gid);
        std::string s = "a fiók nem vehető fel";
        if (::setgroups(tovabbi.size(), tovabbi.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0)
            s = munka();
        (void)!::write(cso[1], s.data(), s.size());
        ::_exit(0);
    }
    ::close(cso[1]);
    std::string s;
    char c;
    while (::read(cso[0], &c, 1) == 1)
        s += c;
    ::close(cso[0]);
    ::waitpid(pid, nullptr, 0);
    return s;
}

} // namespace testsupport
