
#include "common/Datum.h"
#include "common/Dialogs.h"
#include "common/FileKezelesUnit.h"
#include "engine/MemTable.h"

#include <gtest/gtest.h>

using namespace common;
using engine::FieldDef;
using engine::FieldType;
using engine::MemTable;

namespace {

class MezoFormazTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dialogs = std::make_shared<ScriptedDialogs>();
        previous = SetDialogs(dialogs);
        table.SetFieldDefs({FieldDef{"NEV", FieldType::String, 30}, FieldDef{"JEL", FieldType::String, 1},
                            FieldDef{"DB", FieldType::SmallInt}, FieldDef{"SZAM", FieldType::Integer},
                            FieldDef{"OSSZEG", FieldType::Float}, FieldDef{"DATUM", FieldType::Date},
                            FieldDef{"LOGIKAI", FieldType::Boolean}});
        table.Open();
        table.Append();
    }
    void TearDown() override {
        table.Cancel();
        SetDialogs(previous);
    }
    void Set(const char* field, const engine::Value& v) { table.FieldByName(field).SetValue(v); }
    std::string Format(const char* field, uint16_t width, std::string_view pad = " ",
                       uint8_t flag = kPadRight) {
        return MezoFormaz(table.FieldByName(field), width, pad, flag);
    }

    MemTable table;
    std::shared_ptr<ScriptedDialogs> dialogs;
    std::shared_ptr<Dialogs> previous;
};

} // namespace

TEST_F(MezoFormazTest, StringFields) {
    Set("NEV", "  Árvíz ");
    EXPECT_EQ(Format("NEV", 8), std::string("\xB5rv\xA1z   ")); // trimmed, code page 852, padded
    EXPECT_EQ(Format("NEV", 8, " ", kPadLeft), std::string("   \xB5rv\xA1z"));
    EXPECT_EQ(Format("JEL", 3, "0", kPadLeft), "000"); // empty field: a run of the pad
    Set("JEL", "I");
    EXPECT_EQ(Format("JEL", 0), "X");
    Set("JEL", "N");
    EXPECT_EQ(Format("JEL", 0), " ");
    table.FieldByName("JEL").Clear();
    EXPECT_EQ(Format("JEL", 0), "");
}

TEST_F(MezoFormazTest, NumberFieldsAreRoundedAndZeroPadded) {
    EXPECT_EQ(Format("DB", 3), "000");
    EXPECT_EQ(Format("SZAM", 4), "0000");
    EXPECT_EQ(Format("OSSZEG", 6), "000000");
    Set("DB", 7);
    Set("SZAM", 12345);
    Set("OSSZEG", 1234.5);
    EXPECT_EQ(Format("DB", 3), "007");
    EXPECT_EQ(Format("SZAM", 3), "123");
    EXPECT_EQ(Format("OSSZEG", 10), "0000001235");
}

TEST_F(MezoFormazTest, DateFields) {
    EXPECT_EQ(Format("DATUM", 8, "0", kPadLeft), "00000000");
    EXPECT_EQ(Format("DATUM", 8, " ", kPadRight), "        ");
    Set("DATUM", *DateFromYmd(2015, 1, 31));
    EXPECT_EQ(Format("DATUM", 8), "20150131");
    EXPECT_EQ(Format("DATUM", 6), "150131");
}

TEST_F(MezoFormazTest, OtherTypesShowTheMessageAndGiveEmptyText) {
    Set("LOGIKAI", true);
    EXPECT_EQ(Format("LOGIKAI", 5), "");
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0], "Nem található a mező típusa: LOGIKAI");
}
