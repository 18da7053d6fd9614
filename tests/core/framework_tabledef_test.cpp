// What a declaration gives: the table's definition for db/, names, flags.
#include <gtest/gtest.h>

#include "core/framework/ErrNumber.h"
#include "core/framework/SysLog.h"
#include "core/framework/SystemVariabel.h"
#include "db/schema/Schema.h"

namespace {

// Compares what a table declaration turns into with the statements and names that the rest of the
// program relies on. CreateStatements gives the CREATE TABLE first and the key index after it, and
// the schema used to make databases must carry that same first statement. One test fills in a
// TableDef by hand to show how column flags steer the table, the full field list and the list's
// field list separately. The others read the definitions of real classes.
TEST(TableDefinition, DeclarationGivesTheTableAndItsKeyIndex) {
    EXPECT_EQ(tol::SysLog::Def().CreateStatements(),
              (std::vector<std::string>{
                  "CREATE TABLE [SysLog] ([TglJam] DATETIME, [Computer] TEXT(255), [UserID] TEXT(255), [LogText] MEMO)",
                  "CREATE INDEX [SysLog TglJam] ON [SysLog] ([TglJam])"}));
    EXPECT_EQ(tol::SystemVariabel::Def().CreateStatements()[1],
              "CREATE UNIQUE INDEX [System Variabel VarName] ON [System Variabel] ([VarName])");
}

TEST(TableDefinition, DbCreatesEveryDeclaredTableOnceWithTheScriptedWorkTablesAndView) {
    const db::Schema& s = db::Schema::Registered();
    for (const tol::TableDef* d : tol::AllTableDefs()) {
        // Definitions not marked for the schema are passed over, since the schema need not hold a
        // table for them.
        if (!d->decl.inSchema) continue;
        const db::TableDef* t = s.FindTable(d->table);
        ASSERT_NE(t, nullptr) << d->table;
        EXPECT_EQ(t->ddl, d->CreateStatements()[0]);
    }
    for (const char* work : {"TMP_RECV_STOCK", "TMP_KARTU_HUTANG", "TMP_KARTU_PIUTANG", "TMP_RPT_PO", "TMP_COA"})
        EXPECT_NE(s.FindTable(work), nullptr) << work;
    bool view = false;
    for (const auto& v : s.Views()) view = view || v.name == "InvLine Detail";
    EXPECT_TRUE(view);
    EXPECT_TRUE(s.DuplicateNames().empty());
}

TEST(TableDefinition, ExtraColumnsAndFlagsShapeTheDefinitionAndFieldNames) {
    tol::TableDef d;
    d.className = "T";
    d.table = "T x";
    auto column = [](const char* name, const char* property, tol::ColType type, unsigned flags) {
        tol::ColumnDef c;
        c.name = name;
        c.property = property;
        c.type = type;
        c.flags = flags;
        return c;
    };
    // The flags act on different outputs. C, not listed, keeps its place in the table and in
    // fieldNames but leaves listFieldNames; D, not in the table, leaves the CREATE statement but
    // keeps both name lists.
    d.columns = {column("A b", "Ab", tol::ColType::Text, 0), column("C", "C", tol::ColType::Long, tol::colNotListed),
                 column("D", "D", tol::ColType::Boolean, tol::colNotInTable)};
    d.extraSchemaColumns = {"[Extra] CURRENCY"};
    // Call finish() once the columns are complete. The helper above leaves setName unset, and it
    // reads "Ab" afterwards.
    d.finish();
    EXPECT_EQ(d.CreateStatements()[0], "CREATE TABLE [T x] ([A b] TEXT(255), [C] LONG, [Extra] CURRENCY)");
    EXPECT_EQ(d.fieldNames, (std::vector<std::string>{"A b", "C", "D"}));
    EXPECT_EQ(d.listFieldNames, (std::vector<std::string>{"A b", "D"}));
    EXPECT_EQ(d.columns[0].setName, "Ab");
    // The second argument asks for a match without regard to letter case. A miss gives -1, as 0 is
    // a valid index.
    EXPECT_EQ(d.indexOfProperty("ab", true), 0);
    EXPECT_EQ(d.indexOfProperty("ab", false), -1);
    // A departure naming a column the class lacks is noted, not applied.
    EXPECT_TRUE(d.problems.empty());
    // col() gives back something that can be written to even for an unknown name, so the
    // assignment runs normally. The flag reaches no real column, and the name is kept in problems.
    d.col("Nope").flags |= tol::colNoSave;
    ASSERT_EQ(d.problems.size(), 1u);
    EXPECT_NE(d.problems[0].find("Nope"), std::string::npos);
    EXPECT_FALSE(d.columns[0].has(tol::colNoSave));
}

TEST(TableDefinition, ATextColumnsWidthComesFromItsDeclarationLine) {
    // The width matters for text alone: none gives 255, the memo mark in its place gives MEMO, and
    // a Long ignores it.
    EXPECT_EQ(tol::JetTypeWord(tol::ColType::Text), "TEXT(255)");
    EXPECT_EQ(tol::JetTypeWord(tol::ColType::Text, 50), "TEXT(50)");
    EXPECT_EQ(tol::JetTypeWord(tol::ColType::Text, tol::memo), "MEMO");
    EXPECT_EQ(tol::JetTypeWord(tol::ColType::Long, 50), "LONG");
    const tol::TableDef& log = tol::SysLog::Def();
    EXPECT_NE(log.CreateStatements()[0].find("[LogText] MEMO"), std::string::npos);
}

// The class is itself called ErrNumber, and C++ does not let an ordinary member function bear its
// class's name, so the accessor ends in an underscore. The definition drops it so that lookups by
// name use the plain word.
TEST(TableDefinition, ATrailingUnderscoreIsNotPartOfThePropertyName) {
    const tol::TableDef& d = tol::ErrNumber::Def();
    EXPECT_EQ(d.columns[0].property, "ErrNumber");
    EXPECT_EQ(d.columns[0].setName, "ErrNumber");
    EXPECT_EQ(d.keyColumn().name, "ErrNumber");
}

}  // namespace
