
#include "common/Datum.h"
#include "common/SegedUnit.h"
#include "engine/Errors.h"
#include "engine/MemTable.h"

#include <gtest/gtest.h>

using namespace common;
using engine::FieldDef;
using engine::FieldType;
using engine::MemTable;
using engine::Value;

namespace {

std::vector<FieldDef> Layout(const char* a, const char* b, const char* c, const char* d) {
    return {FieldDef{a, FieldType::String, 10}, FieldDef{b, FieldType::Float}, FieldDef{c, FieldType::Date},
            FieldDef{d, FieldType::Integer}};
}

class RekordMasolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        source.Name = "Forras";
        source.SetFieldDefs(Layout("SF_A", "SF_B", "SF_C", "SF_D"));
        source.Open();
        source.Append();
        source.Fields(0).SetValue("Kiss");
        source.Fields(1).SetValue(12.5);
        // SF_C stays empty.
        source.Fields(3).SetValue(7);
        source.Post();

        // Other names, same layout: the copy goes by position.
        target.Name = "Cel";
        target.SetFieldDefs(Layout("X", "Y", "Z", "W"));
        target.Open();
    }
    MemTable source;
    MemTable target;
};

} // namespace

TEST_F(RekordMasolTest, CopiesByPositionAndKeepsEmptyFieldsEmpty) {
    target.Append();
    target.Fields(2).SetValue(*DateFromYmd(2015, 1, 1)); // overwritten by the empty source field
    RekordMasol(source, target);
    target.Post();
    EXPECT_EQ(target.RecordCount(), 1);
    EXPECT_EQ(target.FieldByName("X").AsString(), "Kiss");
    EXPECT_EQ(target.FieldByName("Y").AsFloat(), 12.5);
    EXPECT_TRUE(target.FieldByName("Z").IsNull());
    EXPECT_EQ(target.FieldByName("W").AsInteger(), 7);
}

TEST_F(RekordMasolTest, TargetInBrowseStateIsRefusedAndUnchanged) {
    target.Append();
    target.Fields(0).SetValue("Nagy");
    target.Post();
    EXPECT_THROW(RekordMasol(source, target), engine::DatabaseError);
    EXPECT_EQ(target.FieldByName("X").AsString(), "Nagy");
    EXPECT_EQ(target.RecordCount(), 1);
}

TEST_F(RekordMasolTest, TargetWithFewerFieldsIsARangeErrorAndNothingIsWritten) {
    MemTable narrow;
    narrow.Name = "Szuk";
    narrow.SetFieldDefs({FieldDef{"X", FieldType::String, 10}, FieldDef{"Y", FieldType::Float}});
    narrow.Open();
    narrow.Append();
    EXPECT_THROW(RekordMasol(source, narrow), RangeError);
    EXPECT_TRUE(narrow.FieldByName("X").IsNull());
    narrow.Cancel();
    EXPECT_EQ(narrow.RecordCount(), 0);
}

TEST_F(RekordMasolTest, EditOfAnExistingRecord) {
    target.Append();
    target.Fields(0).SetValue("Régi");
    target.Post();
    target.Edit();
    RekordMasol(source, target);
    target.Post();
    EXPECT_EQ(target.RecordCount(), 1);
    EXPECT_EQ(target.FieldByName("X").AsString(), "Kiss");
}
