#include "annualtax/EvNapjai.h"

#include "common/Munkaviszony.h"

#include <algorithm>

namespace annualtax {

EvNapjai::EvNapjai(int ev)
    : ev_(ev), elso_(engine::Date::FromYmd(ev, 1, 1)),
      jelek_(static_cast<size_t>(engine::Date::FromYmd(ev, 12, 31).days - elso_.days + 1), 'I') {}

bool EvNapjai::Jelol(engine::Date tol, engine::Date ig, char jel) {
    const int a = std::max(1, Napszam(tol));
    const int b = std::min(NapokSzama(), Napszam(ig));
    for (int n = a; n <= b; ++n)
        Jelol(n, jel);
    return a <= b;
}

std::optional<std::pair<int, int>> EvNapjai::Munkaviszony(const engine::Value& belepes,
                                                          const engine::Value& kilepes) {
    const auto napok = common::MunkaviszonyAzEvben(belepes, kilepes, ev_);
    const int elso = napok ? Napszam(napok->first) : NapokSzama() + 1;
    const int utolso = napok ? Napszam(napok->second) : 0;
    for (int n = 1; n <= NapokSzama(); ++n)
        if (n < elso || n > utolso)
            Jelol(n, 'X');
    if (!napok)
        return std::nullopt;
    return std::make_pair(elso, utolso);
}

std::vector<std::pair<int, int>> EvNapjai::Szakaszok(char jel) const {
    std::vector<std::pair<int, int>> v;
    int n = 1;
    while (n <= NapokSzama()) {
        if (Jel(n) != jel) {
            ++n;
            continue;
        }
        int vege = n;
        while (vege < NapokSzama() && Jel(vege + 1) == jel)
            ++vege;
        v.emplace_back(n, vege);
        n = vege + 1;
    }
    return v;
}

int EvNapjai::NapokBenne(engine::Date tol, engine::Date ig, int elso, int utolso) const {
    const int a = std::max({1, elso, Napszam(tol)});
    const int b = std::min({NapokSzama(), utolso, Napszam(ig)});
    return b >= a ? b - a + 1 : 0;
}

} // namespace annualtax
