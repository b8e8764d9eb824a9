// The check before a calculation run: every value-set parameter that the steps will read must exist
// and hold a number. Without it a missing rate would stop the run in the middle, after half the
// items were rewritten, with the error of whichever step happened to read it first; with it the user
// learns at once every row to fix, in one message.
//
// Each family of steps lists the keys (type "0") it reads beside its declarations
// (kJarulekParameterek in Jarulekok.h, ...); the runner hands every family's list to one check:
//
//     ParameterekEllenorzese(ceg.parameterek, {kJarulekParameterek, kNyugdijParameterek, ...});
#pragma once

#include "data/EvParameterek.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

// The keys of the number parameters (type "0") one family of steps reads.
using ParameterKulcsok = std::span<const std::string_view>;

// Checks every key of the lists (a key named by several lists counts once, in its first place).
// data::ParameterHiba naming each parameter that is missing, empty or not a number, all in one
// message; nothing when every one can be read.
void ParameterekEllenorzese(const data::EvParameterek& p, std::initializer_list<ParameterKulcsok> csaladok);

// The keys of the lists, each once, in the place where it first comes.
std::vector<std::string> KulcsokEgyszer(std::initializer_list<ParameterKulcsok> csaladok);

} // namespace payroll
