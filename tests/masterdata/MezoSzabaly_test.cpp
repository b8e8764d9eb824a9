// One rule for each field wherever its value comes from: over every field of every table that
// declares a rule (a range, digits, an identifier, a value the program derives), the same text gives
// the same answer through the input rule every data-bound edit and grid cell of the windows reads
// (ui::BevitelOlvasas) and through the check of the import and the copy of last year's company
// (masterdata::BehozottHiba): refused by one, refused by the other.
#include "common/CodePage.h"
#include "common/MezoSzabaly.h"
#include "common/SzamOlvasas.h"
#include "common/Szoveg.h"
#include "data/TableDefs.h"
#include "engine/MemTable.h"
#include "masterdata/ErtekHatarok.h"
#include "ui/Bevitel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

bool VanSzabaly(const engine::FieldDef& d) {
    const engine::MezoSzabaly& sz = d.szabaly;
    return sz.hatarolt || sz.szamjegy || sz.azonosito != engine::Azonosito::Nincs || !sz.gepelheto ||
           sz.nemUres;
}

bool Szam(engine::FieldType t) {
    return t == engine::FieldType::SmallInt || t == engine::FieldType::Integer ||
           t == engine::FieldType::Float;
}

// The value a file brings for the text: a number field's number (an import reads numbers from number
// fields), any other field's text; nullopt when a file could not bring it at all.
std::optional<engine::Value> FajlErtek(const engine::FieldDef& d, const std::string& szoveg) {
    if (!Szam(d.type))
        return engine::Value(szoveg);
    const double inf = std::numeric_limits<double>::infinity();
    const common::SzamBevitel b = common::SzamOlvasas("", szoveg, {-inf, inf});
    if (!b.Rendben() || !b.ertek)
        return std::nullopt;
    return engine::Value(*b.ertek);
}

TEST(MezoSzabaly, EveryRuledFieldAnswersTheSameInAWindowAGridAndTheImport) {
    const char* const szovegek[] = {"0",
                                    "1",
                                    "3",
                                    "-3",
                                    "12",
                                    "13",
                                    "366",
                                    "1000",
                                    "31251",
                                    "-900000",
                                    "3000000000",
                                    "12,5",
                                    "12a",
                                    "1e1",
                                    "-90",
                                    "abc",
                                    "١٢",
                                    "123456788",
                                    "123456789",
                                    "8123456786",
                                    "8123456789",
                                    "12345676208",
                                    "12345678208",
                                    "11773016-11111111",
                                    "11773017-11111111"};
    int mezok = 0;
    for (const data::TableInfo& info : data::TablaLista()) {
        if (!info.defined)
            continue;
        for (const engine::FieldDef& d : data::TablaDefinicio(info.base).fields) {
            if (!VanSzabaly(d) || d.type == engine::FieldType::Date)
                continue;
            ++mezok;
            engine::MemTable t;
            t.SetFieldDefs({d});
            t.Open();
            t.Append();
            const engine::Field& f = t.Fields(0);
            for (const char* szoveg : szovegek) {
                // What no file could hold as it stands: a text longer than the field, a number field's
                // text that is no number (the import reads those from the file's number field).
                if (d.type == engine::FieldType::String && d.size > 0 &&
                    common::Utf8Length(szoveg) > static_cast<std::size_t>(d.size))
                    continue;
                const std::optional<engine::Value> v = FajlErtek(d, szoveg);
                if (!v)
                    continue;
                SCOPED_TRACE(info.base + "." + d.name + " \"" + szoveg + "\"");
                const bool ablak = !ui::BevitelOlvasas(f, d.displayLabel, szoveg).Rendben();
                const bool import = !masterdata::BehozottHiba(d, *v).empty();
                if (!d.szabaly.gepelheto) {
                    EXPECT_TRUE(ablak) << "a derived value is never typed";
                    continue;
                }
                // A wrong identifier a clerk confirms in the window is kept there; a file has nobody
                // to ask, and the totals name it.
                if (d.szabaly.megtarthato && import && !ablak) {
                    EXPECT_FALSE(common::AzonositoHiba(d.szabaly.azonosito, szoveg).empty());
                    continue;
                }
                EXPECT_EQ(ablak, import);
            }
        }
    }
    EXPECT_GT(mezok, 60);
}

} // namespace
