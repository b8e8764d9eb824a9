// Whether a page of a sheet carries anything, the test the removal of empty pages makes: which fields
// count and what counts as empty.
#include "monthlydecl/FejLapjai.h"
#include "monthlydecl/SzarmaztatottLapok.h"

#include "engine/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using monthlydecl::OlvasottSor;

// A page with a key, a text cell, a date cell, a number cell and a working date field of sheet 09.
OlvasottSor Lap(std::vector<std::pair<std::string, engine::Value>> ertekek) {
    auto mezok = std::make_shared<OlvasottSor::Mezok>();
    const std::pair<const char*, engine::FieldType> defs[] = {{"TORZSSZAM", engine::FieldType::String},
                                                              {"S526A", engine::FieldType::String},
                                                              {"S526B", engine::FieldType::Date},
                                                              {"S555C", engine::FieldType::Integer},
                                                              {"L09_BIZTOL", engine::FieldType::Date}};
    for (const auto& [nev, tipus] : defs) {
        mezok->index.emplace(nev, mezok->nevek.size());
        mezok->nevek.emplace_back(nev);
        mezok->tipusok.push_back(tipus);
    }
    OlvasottSor lap(mezok);
    lap.Beallit("TORZSSZAM", engine::Value(std::string("10000000001")));
    for (auto& [mezo, v] : ertekek)
        lap.Beallit(mezo, std::move(v));
    return lap;
}

TEST(LapKitoltott, CellsCountWhenTheyHoldSomethingWorkingFieldsOnlyByTheirFragment) {
    const engine::Value datum(engine::Date::FromYmd(2015, 4, 1));
    const struct {
        const char* eset;
        std::vector<std::pair<std::string, engine::Value>> ertekek;
        std::string toredek;
        bool vart;
    } esetek[] = {
        {"the key alone", {}, "", false},
        {"a blank text and a zero",
         {{"S526A", engine::Value(std::string("  "))}, {"S555C", engine::Value(0)}},
         "",
         false},
        {"a text", {{"S526A", engine::Value(std::string("10"))}}, "", true},
        {"a date", {{"S526B", datum}}, "", true},
        {"a negative number", {{"S555C", engine::Value(-5)}}, "", true},
        {"a working field is no cell", {{"L09_BIZTOL", datum}}, "", false},
        {"a working field named by its fragment", {{"L09_BIZTOL", datum}}, "BIZTOL", true},
        {"cells count beside the fragment", {{"S526A", engine::Value(std::string("10"))}}, "BIZTOL", true},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(monthlydecl::LapKitoltott(Lap(e.ertekek), e.toredek), e.vart) << e.eset;
}

} // namespace
