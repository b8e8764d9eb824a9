// A test's work run in a child process, its text read back: what would hang (a pipe waited on) or
// must run as another account (tests/support/MasikFiok.h) is kept out of the test's own process.
#pragma once

#include <functional>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// `munka` run in a child process, the text it returns. With `ebreszto` (seconds) an alarm ends a
// child that is still running long after any work returns: the text then says so, with the signal.
inline std::string GyermekbenFut(const std::function<std::string()>& munka, unsigned ebreszto = 30) {
    int cso[2];
    if (::pipe(cso) != 0)
        return "nincs cső";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(cso[0]);
        if (ebreszto > 0)
            ::alarm(ebreszto);
        const std::string s = munka();
        (void)!::write(cso[1], s.data(), s.size());
        ::_exit(0);
    }
    ::close(cso[1]);
    std::string s;
    char c;
    while (::read(cso[0], &c, 1) == 1)
        s += c;
    ::close(cso[0]);
    int allapot = 0;
    ::waitpid(pid, &allapot, 0);
    if (WIFSIGNALED(allapot))
        s += "nem tért vissza (jelzés: " + std::to_string(WTERMSIG(allapot)) + ")";
    return s;
}

} // namespace testsupport
