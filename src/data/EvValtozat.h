// The year's version: what the year's file says of the steps it has had, which the year's opening
// (data/YearDirectory.h), the record of payments (data/HatarKivonat.h) and the backups read. A header
// of its own, so that each of them reads it without including the others.
#pragma once

namespace data {

// The year's version: the number of steps of the upgrade (UpgradeYearDatabase) that this build
// knows, kept in the year's file as SQLite's user version. A new year is laid down with it.
inline constexpr int kEvValtozat = 8;
// The version from which a year has had the 108 pay code's step (KorabbiJogcimekJavitasa).
inline constexpr int kJogcim108Valtozat = 2;

} // namespace data
