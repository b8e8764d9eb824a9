#include "common/Munkaviszony.h"

#include <algorithm>

namespace common {

std::optional<std::pair<engine::Date, engine::Date>>
MunkaviszonyAzEvben(const std::optional<engine::Date>& belepes, const std::optional<engine::Date>& kilepes,
                    int ev) {
    const engine::Date evEleje = engine::Date::FromYmd(ev, 1, 1);
    const engine::Date evVege = engine::Date::FromYmd(ev, 12, 31);
    const engine::Date elso = belepes ? std::max(*belepes, evEleje) : evEleje;
    const engine::Date utolso = kilepes ? std::min(*kilepes, evVege) : evVege;
    if (utolso < elso)
        return std::nullopt;
    return std::make_pair(elso, utolso);
}

std::optional<std::pair<engine::Date, engine::Date>>
MunkaviszonyAzEvben(const engine::Value& belepes, const engine::Value& kilepes, int ev) {
    const auto datum = [](const engine::Value& v) {
        return v.IsNull() ? std::nullopt : std::optional<engine::Date>(v.AsDate());
    };
    return MunkaviszonyAzEvben(datum(belepes), datum(kilepes), ev);
}

} // namespace common
