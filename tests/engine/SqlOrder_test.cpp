// Which statements take their table's key order, and where the ORDER BY goes.
#include "engine/SqlOrder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// One row of the table below: the statement as given and the text expected after the key order is
// put in. A null expected means FindKeyOrderPlace finds no place, and Ordered then returns an
// empty string.
struct Case {
    const char* sql;
    const char* expected; // nullptr: left as written
};

// Runs both steps in the order a caller does: FindKeyOrderPlace decides whether the statement may
// take a key order at all, and only then does WithKeyOrder insert an ORDER BY over the two key
// columns K1 and K2. An empty string stands for "no place", which is what the nullptr cases
// compare against.
std::string Ordered(const std::string& sql) {
    auto place = FindKeyOrderPlace(sql);
    return place ? WithKeyOrder(sql, *place, {"K1", "K2"}) : std::string();
}

// Quoted strings, comments and parenthesised subselects are skipped when looking for ORDER BY or
// GROUP BY. The ORDER BY goes before LIMIT, a trailing semicolon or a line comment. Columns are
// qualified by the alias if there is one, else by the table name, always in double quotes, so
// [Items] becomes "Items". Grouping, set operations, joins, schema-qualified or derived sources,
// DISTINCT, WITH, non-SELECTs, a second statement and unbalanced text are all left alone.
TEST(SqlOrder, PutsTheKeyOrderOnlyIntoPlainOneTableSelects) {
    const Case cases[] = {
        {"SELECT * FROM Items", R"(SELECT * FROM Items ORDER BY "Items"."K1", "Items"."K2")"},
        {"select a, b from Items where a = :x;\n",
         "select a, b from Items where a = :x ORDER BY \"Items\".\"K1\", \"Items\".\"K2\";\n"},
        {"SELECT * FROM Items WHERE A = 'x order by y' OR B = 'it''s group by'",
         R"(SELECT * FROM Items WHERE A = 'x order by y' OR B = 'it''s group by' ORDER BY "Items"."K1", "Items"."K2")"},
        {"SELECT * FROM Items WHERE A IN (SELECT A FROM Other ORDER BY A LIMIT 3)",
         R"(SELECT * FROM Items WHERE A IN (SELECT A FROM Other ORDER BY A LIMIT 3) ORDER BY "Items"."K1", "Items"."K2")"},
        {"SELECT i.A FROM Items i WHERE i.A > 0",
         R"(SELECT i.A FROM Items i WHERE i.A > 0 ORDER BY i."K1", i."K2")"},
        {"SELECT * FROM Items AS \"x y\"", R"(SELECT * FROM Items AS "x y" ORDER BY "x y"."K1", "x y"."K2")"},
        {"SELECT * FROM \"Dolgozó \"\"A\"\"\" WHERE 1",
         R"(SELECT * FROM "Dolgozó ""A""" WHERE 1 ORDER BY "Dolgozó ""A"""."K1", "Dolgozó ""A"""."K2")"},
        {"SELECT * FROM [Items]", R"(SELECT * FROM [Items] ORDER BY "Items"."K1", "Items"."K2")"},
        {"SELECT * FROM Items WHERE A = 1 LIMIT 10 OFFSET 5",
         R"(SELECT * FROM Items WHERE A = 1 ORDER BY "Items"."K1", "Items"."K2" LIMIT 10 OFFSET 5)"},
        {"SELECT * FROM Items LIMIT 5, 10",
         R"(SELECT * FROM Items ORDER BY "Items"."K1", "Items"."K2" LIMIT 5, 10)"},
        {"SELECT * FROM Items -- every row\n",
         "SELECT * FROM Items ORDER BY \"Items\".\"K1\", \"Items\".\"K2\" -- every row\n"},
        {"SELECT * /* order by */ FROM Items",
         R"(SELECT * /* order by */ FROM Items ORDER BY "Items"."K1", "Items"."K2")"},
        {"SELECT * FROM Items WHERE A=(1)LIMIT 1",
         R"(SELECT * FROM Items WHERE A=(1) ORDER BY "Items"."K1", "Items"."K2" LIMIT 1)"},
        {"SELECT count(*) FROM Items", R"(SELECT count(*) FROM Items ORDER BY "Items"."K1", "Items"."K2")"},
        // Left as written.
        {"SELECT * FROM Items ORDER BY A", nullptr},
        {"SELECT * FROM Items\nwhere A = 1\n  Order  By A", nullptr},
        {"SELECT A, count(*) FROM Items GROUP BY A", nullptr},
        {"SELECT count(*) FROM Items HAVING count(*) > 1", nullptr},
        {"SELECT A FROM Items UNION SELECT A FROM Other", nullptr},
        {"SELECT A FROM Items EXCEPT SELECT A FROM Other", nullptr},
        {"SELECT * FROM Items JOIN Other ON Items.A = Other.A", nullptr},
        {"SELECT * FROM Items i LEFT OUTER JOIN Other o USING (A)", nullptr},
        {"SELECT * FROM Items, Other WHERE Items.A = Other.A", nullptr},
        {"SELECT * FROM Items i NATURAL JOIN Other", nullptr},
        {"SELECT * FROM elozo.Items WHERE A = 1", nullptr},
        {"SELECT * FROM \"elozo\".\"Items\"", nullptr},
        {"SELECT * FROM (SELECT * FROM Items)", nullptr},
        {"SELECT * FROM pragma_table_info('Items')", nullptr},
        {"SELECT * FROM Items INDEXED BY ix WHERE A = 1", nullptr},
        {"SELECT DISTINCT A FROM Items", nullptr},
        {"SELECT 1", nullptr},
        {"WITH x AS (SELECT * FROM Items) SELECT * FROM x", nullptr},
        {"UPDATE Items SET A = 1", nullptr},
        {"SELECT * FROM Items; SELECT * FROM Other", nullptr},
        {"SELECT * FROM Items WHERE A = 'open", nullptr},
        {"SELECT * FROM Items WHERE (A = 1", nullptr},
    };
    // SCOPED_TRACE tags each failure with its input, since every case goes through the same
    // expectation.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(Ordered(c.sql), c.expected ? std::string(c.expected) : std::string());
    }
}

// A place is found, yet an empty key list gives back the text unchanged rather than an empty ORDER
// BY.
TEST(SqlOrder, NoKeyColumnsLeavesTheTextAlone) {
    auto place = FindKeyOrderPlace("SELECT * FROM Items");
    ASSERT_TRUE(place);
    EXPECT_EQ(WithKeyOrder("SELECT * FROM Items", *place, {}), "SELECT * FROM Items");
}

} // namespace
