// The annual tax tables: cell names, kinds among the cells, keys.
#include "data/AdoTablak.h"
#include "data/TableDefs.h"

#include "../support/YearDataFixture.h"

#include "engine/Errors.h"
#include "engine/Table.h"

#include <gtest/gtest.h>

namespace {
const engine::FieldDef* Mezo(const std::string& tabla, const std::string& nev) {
    for (const engine::FieldDef& f : data::TablaDefinicio(tabla).fields)
        if (f.name == nev)
            return &f;
    return nullptr;
}
} // namespace

TEST(AdoTablak, CellNamesInCapitalsWhateverTheCase) {
    EXPECT_EQ(data::AdoCellaNev("m30", 165, 'b'), "M30_S165B");
    EXPECT_EQ(data::AdoCellaNev("M29", 31, 'A'), "M29_S31A");
    EXPECT_EQ(data::AdoCellaNev("K30", 7, 'd'), "K30_S7D");
    EXPECT_NE(Mezo("M30", data::AdoCellaNev("m30", 165, 'e')), nullptr);
}

TEST(AdoTablak, TextAndDateCellsStandAmongTheIntegerCells) {
    const struct {
        const char* tabla;
        const char* mezo;
        engine::FieldType tipus;
        int meret;
    } esetek[] = {
        {"M30", "M30_S173E", engine::FieldType::Integer, 0},
        {"M30", "M30_S175M", engine::FieldType::String, 8},
        {"M30", "M30_S655B", engine::FieldType::String, 1},
        {"M29", "M29_S36C", engine::FieldType::Integer, 0},
        {"M29", "M29_SORSZAM", engine::FieldType::Integer, 0},
        {"K30", "K30_S28A", engine::FieldType::String, 30},
        {"K30", "K30_S36A", engine::FieldType::Date, 0},
        {"K30", "K30_S50A", engine::FieldType::Integer, 0},
        {"K30", "K30_S51LB", engine::FieldType::Date, 0},
        {"K32", "K32_KIESIG10", engine::FieldType::Date, 0},
        {"Nyilat", "NY_S656KOZTERSTB", engine::FieldType::String, 24},
        {"M292", "M292_AJTO", engine::FieldType::String, 4},
    };
    for (const auto& e : esetek) {
        const engine::FieldDef* f = Mezo(e.tabla, e.mezo);
        ASSERT_NE(f, nullptr) << e.mezo;
        EXPECT_EQ(f->type, e.tipus) << e.mezo;
        EXPECT_EQ(f->size, e.meret) << e.mezo;
    }
    // The cells in the forms' order: M30_S175M right before row 175's integers.
    const auto& m30 = data::TablaDefinicio("M30").fields;
    for (size_t i = 0; i + 1 < m30.size(); ++i)
        if (m30[i].name == "M30_S175M") {
            EXPECT_EQ(m30[i + 1].name, "M30_S175B");
        }
}

namespace {
class AdoTablakTest : public testsupport::YearDataTest {
  protected:
    void SetUp() override {
        YearDataTest::SetUp();
        Ceg("001", "Teszt Kft.");
        for (const char* n : {"Nyilat", "M29"}) {
            db_->CopyTable(n, data::CegTablaNev(n, "001"));
        }
        dm_->TableNyilat.SetTableName("Nyilat_001");
        dm_->TableM29.SetTableName("M29_001");
    }
};
} // namespace

TEST_F(AdoTablakTest, ASecondDeclarationOfAnEmployeeIsRefused) {
    engine::Table& t = dm_->TableNyilat;
    t.Open();
    for (int i = 0; i < 2; ++i) {
        t.Append();
        t.FieldByName("NY_DGTORZSSZAM").SetAsString("00000000001");
        t.FieldByName("NY_ONADOZO").SetAsString(i == 0 ? "I" : "N");
        if (i == 0)
            t.Post();
        else
            EXPECT_THROW(t.Post(), engine::AbortError);
    }
    EXPECT_EQ(LastMessage(), "Ez a rekord már szerepel a nyilvántartásban!");
    t.Cancel();
    t.Close();
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM Nyilat_001"), 1);
}

TEST_F(AdoTablakTest, OneAssessmentPerTaxIdAndKind) {
    engine::Table& t = dm_->TableM29;
    t.Open();
    const char* jellegek[] = {"E", "H1", "E"};
    for (const char* j : jellegek) {
        t.Append();
        t.FieldByName("M29_DGADOAZ").SetAsString("8123456789");
        t.FieldByName("M29_JELLEG").SetAsString(j);
        if (std::string(j) == "E" && SqlSzam("SELECT COUNT(*) FROM M29_001 WHERE M29_JELLEG = 'E'") == 1) {
            EXPECT_THROW(t.Post(), engine::AbortError);
            t.Cancel();
        } else {
            t.Post();
        }
    }
    t.Close();
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM M29_001"), 2);
}
