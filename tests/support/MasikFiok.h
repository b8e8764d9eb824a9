// A test's work done by another account of the machine, as root can switch to one in a child
// process: the tests of the year's files, the journal and the start that a second clerk or an
// account outside the office's group must see.
#pragma once

#include "GyermekFolyamat.h"

#include <functional>
#include <string>
#include <vector>

#include <grp.h>
#include <unistd.h>

namespace testsupport {

// `munka` run as the user `uid` with the primary group `gid` and the further groups `tovabbi`; the
// text it returns comes back ("a fiók nem vehető fel" when the account could not be taken). `elotte`,
// where given, runs first, still as root (the test's own account database: SajatFiokok.h); its false
// comes back as "nem készíthető elő".
inline std::string MasikFiokkent(uid_t uid, gid_t gid, std::vector<gid_t> tovabbi,
                                 const std::function<std::string()>& munka,
                                 const std::function<bool()>& elotte = {}) {
    return GyermekbenFut(
        [&]() -> std::string {
            if (elotte && !elotte())
                return "nem készíthető elő";
            tovabbi.insert(tovabbi.begin(), gid);
            if (::setgroups(tovabbi.size(), tovabbi.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0)
                return munka();
            return "a fiók nem vehető fel";
        },
        0);
}

} // namespace testsupport
