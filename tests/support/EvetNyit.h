// The year opened by a test as the start opens it: the program's folder of the year (`.pelonar`)
// opened once and checked, and the year's database, presences and lock reached through that
// descriptor, never by walking the year's path again.
#pragma once

#include "common/EvSajatFajlok.h"
#include "data/Jelenlet.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// data::OpenYearDatabase over the program's folder of the year `ev`, opened for the call.
inline std::unique_ptr<engine::Database> EvetNyit(const std::string& ev,
                                                  std::unique_ptr<data::EvJelenlet>* jelenlet = nullptr) {
    const common::EvSajatMappa sajat(ev);
    return data::OpenYearDatabase(sajat, jelenlet);
}

// data::EvetHasznalok of the year `ev`: its program's folder looked at, nothing made.
inline std::vector<std::string> EvetHasznalok(const std::string& ev,
                                              const std::filesystem::path& kiveve = {}) {
    return data::EvetHasznalok(common::EvSajatMappa(ev, false), kiveve);
}

} // namespace testsupport
