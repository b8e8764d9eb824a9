// The days of a year an employment covers, as every yearly certificate and data service reads the
// register's entry and leaving dates (DG_BELEPDAT, DG_KILEPDAT).
//
// An entry date inside the year moves the first day, a leaving date inside it the last; an empty date
// or one on the far side of the year is no bound. An entry after the year, a leaving before it, or a
// leaving before the entry leaves no day at all: an employee who left last year and is paid a bonus
// this year has no insured day in this year, and a leaving date mistyped into an earlier year does
// not turn into a whole insured year.
#pragma once

#include "engine/Value.h"

#include <optional>
#include <utility>

namespace common {

// The first and last day of the employment inside the year ev; nullopt when it covers none.
std::optional<std::pair<engine::Date, engine::Date>>
MunkaviszonyAzEvben(const std::optional<engine::Date>& belepes, const std::optional<engine::Date>& kilepes,
                    int ev);

// The same over the register's fields (an empty value is no date).
std::optional<std::pair<engine::Date, engine::Date>>
MunkaviszonyAzEvben(const engine::Value& belepes, const engine::Value& kilepes, int ev);

} // namespace common
