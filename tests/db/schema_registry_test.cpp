/*
 * Checks the schema registry in memory, without making a database: lookup by name, the order of
 * parts, and names used twice.
 */
#include <gtest/gtest.h>

#include "db/schema/Schema.h"

namespace {

TEST(SchemaRegistry, SystemTablesAreRegistered) {
    const db::Schema& s = db::Schema::Registered();
    for (const char* name : {"system variabel", "System Variabel", "SystemID", "Err Number", "SysLog"}) {
        const db::TableDef* t = s.FindTable(name);
        ASSERT_NE(t, nullptr) << name;
        // rfind with position 0 can match only at the start, making this a prefix test.
        EXPECT_EQ(t->ddl.rfind("CREATE TABLE [", 0), 0u) << name;
    }
    EXPECT_TRUE(s.DuplicateNames().empty());
}

TEST(SchemaRegistry, PartsRunByOrderThenName) {
    db::Schema s;
    s.AddTable({"b", "CREATE TABLE [b] ([x] LONG)", {}, 0});
    s.AddTable({"A", "CREATE TABLE [A] ([x] LONG)", {}, 0});
    s.AddTable({"first", "CREATE TABLE [first] ([x] LONG)", {}, -1});
    std::vector<std::string> names;
    for (const auto& t : s.Tables()) names.push_back(t.name);
    // Order -1 puts "first" ahead; the two parts of order 0 follow by name, not in the order they
    // were added.
    EXPECT_EQ(names, (std::vector<std::string>{"first", "A", "b"}));
}

TEST(SchemaRegistry, DuplicateNamesAcrossKinds) {
    db::Schema s;
    s.AddTable({"Items", "CREATE TABLE [Items] ([x] LONG)", {}, 0});
    s.AddView({"items", "SELECT 1", 0});
    s.AddQuery({"qry", {"p"}, "SELECT [p]", 0});
    // A table and a view share one set of names, compared without case; the clash is listed once.
    EXPECT_EQ(s.DuplicateNames(), (std::vector<std::string>{"items"}));
}

}  // namespace
