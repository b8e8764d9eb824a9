#include "engine/MutatottUt.h"

#include <climits>
#include <cstddef>
#include <map>
#include <mutex>

#include <unistd.h>

namespace engine {

namespace {

constexpr const char kLeiroElotag[] = "/proc/self/fd/";

std::mutex& Zar() {
    static std::mutex z;
    return z;
}

std::map<int, std::string>& Nevek() {
    static std::map<int, std::string> n;
    return n;
}

} // namespace

void MutatottNev(int fd, std::string nev) {
    const std::lock_guard<std::mutex> z(Zar());
    Nevek()[fd] = std::move(nev);
}

void MutatottNevVege(int fd) {
    const std::lock_guard<std::mutex> z(Zar());
    Nevek().erase(fd);
}

std::string MutatottUt(const std::string& ut) {
    constexpr std::size_t n = sizeof kLeiroElotag - 1;
    if (ut.compare(0, n, kLeiroElotag) != 0)
        return ut;
    std::size_t vege = n;
    while (vege < ut.size() && ut[vege] >= '0' && ut[vege] <= '9')
        ++vege;
    if (vege == n || vege - n > 9 || (vege < ut.size() && ut[vege] != '/'))
        return ut;
    const std::string maradek = ut.substr(vege);
    {
        const std::lock_guard<std::mutex> z(Zar());
        if (const auto it = Nevek().find(std::stoi(ut.substr(n, vege - n))); it != Nevek().end())
            return it->second + maradek;
    }
    // A descriptor the program recorded no name for: the place the system shows for the folder.
    char hely[PATH_MAX];
    const ssize_t h = ::readlink(ut.substr(0, vege).c_str(), hely, sizeof hely - 1);
    return h > 0 && hely[0] == '/' ? std::string(hely, static_cast<std::size_t>(h)) + maradek : ut;
}

} // namespace engine
