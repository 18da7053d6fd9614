// Checks on the declarations themselves, over every declared class: a slip in
// one line of a class (a misspelt departure, a key that is not a column, a
// class identifier pasted twice) fails here with the class's name.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/framework/TableRecord.h"
#include "platform/runtime/Strings.h"

namespace {

using tol::TableDef;

std::string Upper(std::string s) { return rt::UCase(s); }

TEST(Declarations, HaveNoProblems) {
    // A departure that names a column the class lacks, or a key that is not
    // one of the class's columns, is noted on the definition.
    for (const TableDef* d : tol::AllTableDefs())
        for (const std::string& p : d->problems) ADD_FAILURE() << d->className << ": " << p;
}

TEST(Declarations, ClassNamesAndIdentifiersAreUnique) {
    std::map<std::string, std::string> seen;  // identifier -> where it was declared
    auto claim = [&](const std::string& id, const std::string& where) {
        if (id.empty()) return;
        auto [at, added] = seen.emplace(Upper(id), where);
        EXPECT_TRUE(added) << id << " is declared by " << at->second << " and by " << where;
    };
    for (const TableDef* d : tol::AllTableDefs()) {
        const tol::ClassDecl& c = d->decl;
        claim("TOL_BASE." + d->className, d->className);
        for (const char* id : {c.clsid, c.iid, c.eventsIid, c.listClsid, c.listIid, c.listEventsIid})
            claim(id, d->className);
    }
}

TEST(Declarations, NoTwoColumnsOrPropertiesOfAClassShareAName) {
    // Properties are matched without regard to case by the data-source
    // interface, so two that differ only in case would hide one another.
    for (const TableDef* d : tol::AllTableDefs()) {
        std::set<std::string> columns, properties;
        for (const tol::ColumnDef& c : d->columns) {
            EXPECT_TRUE(columns.insert(Upper(c.name)).second) << d->className << ": column " << c.name;
            EXPECT_TRUE(properties.insert(Upper(c.property)).second) << d->className << ": property " << c.property;
        }
    }
}

TEST(Declarations, OnlyTextColumnsCarryAWidth) {
    for (const TableDef* d : tol::AllTableDefs())
        for (const tol::ColumnDef& c : d->columns) {
            if (c.type != tol::ColType::Text) {
                EXPECT_EQ(c.width, 0) << d->className << ": " << c.name;
            } else {
                EXPECT_TRUE(c.width == 0 || c.width == tol::memo || (c.width > 0 && c.width <= 255))
                    << d->className << ": " << c.name;
            }
        }
}

}  // namespace
