// The list pattern on SystemIDList: positions, keys, events and enumeration.
#include <gtest/gtest.h>

#include "core/framework/SystemID.h"

namespace {

using tol::SystemID;
using tol::SystemIDList;

// Drives a SystemIDList without a database, through members built in memory by Id and an
// OnRecordInsert handler that logs the code of each inserted member. Tests add members with or
// without a key, then compare what Item finds by position and by key, what Count says and what the
// log holds. Comparing the log with the count tells the ways of adding apart: a refused add
// changes neither, while a member appended through SetData raises the count alone.
std::shared_ptr<SystemID> Id(const std::string& code, int32_t next = 0) {
    auto o = std::make_shared<SystemID>();
    o->setCode(code);
    o->setNextNumber(next);
    return o;
}

class ListPattern : public ::testing::Test {
protected:
    void SetUp() override {
        list.OnRecordInsert.connect([this](const std::shared_ptr<SystemID>& o) { inserted.push_back(o->Code()); });
    }
    SystemIDList list;
    std::vector<std::string> inserted;
};

TEST_F(ListPattern, LookupsThatMissGiveNoObject) {
    list.AddExisting(Id("a"), ":a");
    list.AddExisting(Id("b"), ":b");
    // Positions run from 1 to Count, so with two members 0, 3 and -1 all miss. A miss gives a null
    // pointer, not an error.
    EXPECT_EQ(list.Item(0), nullptr);
    EXPECT_EQ(list.Item(3), nullptr);
    EXPECT_EQ(list.Item(-1), nullptr);
    EXPECT_EQ(list.Item(":c"), nullptr);
    EXPECT_EQ(list.Item("1"), nullptr);  // text looks for a key, not a position
    EXPECT_EQ(list.Item(rt::Variant(true)), nullptr);
    EXPECT_EQ(list.Item(1)->Code(), "a");
    // A whole number held as a double still counts as a position.
    EXPECT_EQ(list.Item(rt::Variant(2.0))->Code(), "b");
}

TEST_F(ListPattern, KeysIgnoreLetterCase) {
    EXPECT_TRUE(list.AddExisting(Id("abc"), ":abc"));
    EXPECT_EQ(list.Item(":ABC")->Code(), "abc");
    // AddExisting reports a key in use by returning false. Add, which would have to hand back a
    // new object, throws for the same clash.
    EXPECT_FALSE(list.AddExisting(Id("ABC"), ":ABC"));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(inserted, std::vector<std::string>{"abc"});
}

TEST_F(ListPattern, MembersWithoutKeyAreReachedByPosition) {
    EXPECT_TRUE(list.AddExisting(Id("x")));
    EXPECT_TRUE(list.AddExisting(Id("y"), ""));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(2)->Code(), "y");
}

TEST_F(ListPattern, AddWithAKeyPresentFailsWithoutEvent) {
    auto o = list.Add("A1", 7, ":A1");
    EXPECT_TRUE(o->IsNew());
    EXPECT_TRUE(o->IsDirty());
    EXPECT_EQ(o->NextNumber(), 7);
    EXPECT_THROW(list.Add("A1", 8, ":a1"), rt::Error);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(inserted, std::vector<std::string>{"A1"});
}

TEST_F(ListPattern, KeyReadsTheCurrentKeyProperty) {
    auto o = Id("old");
    // The key is fixed at the moment of insertion. Changing the code afterwards changes what Key
    // works out, but the member stays filed under ":old".
    list.AddExisting(o, list.Key(*o));
    o->setCode("new");
    EXPECT_EQ(list.Key(*o), ":new");
    EXPECT_EQ(list.Item(":old"), o);
    EXPECT_EQ(list.Item(":new"), nullptr);
}

TEST_F(ListPattern, ClearLetsEveryKeyBeUsedAgain) {
    list.AddExisting(Id("a"), ":a");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.AddExisting(Id("a"), ":a"));
    EXPECT_EQ(list.GetFieldCount(), 2);  // the field names stay
}

TEST_F(ListPattern, RemoveOfAMissingMemberFailsAndKeepsTheList) {
    list.AddExisting(Id("a"), ":a");
    list.AddExisting(Id("b"), ":b");
    // Unlike Item, Remove throws when nothing matches, for a position as well as for a key.
    EXPECT_THROW(list.Remove(3), rt::Error);
    EXPECT_THROW(list.Remove(":z"), rt::Error);
    EXPECT_EQ(list.Count(), 2);
    list.Remove(1);
    // Removing position 1 moves "b" from 2 to 1, and its key must still lead to it after the
    // shift.
    EXPECT_EQ(list.Item(1)->Code(), "b");
    EXPECT_EQ(list.Item(":b")->Code(), "b");
}

TEST_F(ListPattern, ForEachVisitsMembersInPositionOrder) {
    for (const char* c : {"c", "a", "b"}) list.AddExisting(Id(c), std::string(":") + c);
    std::string order;
    for (auto o : list) order += o->Code();
    EXPECT_EQ(order, "cab");
    EXPECT_EQ(list.NewEnum().size(), 3u);
}

TEST_F(ListPattern, DataSourceAppendsWithoutKeyAndWithoutEvent) {
    list.AddExisting(Id("a"), ":a");
    // Row 2 is one past the single member, so the write appends a new one. Column 2 is the next
    // number, and the text "5" is converted to 5.
    list.SetData(2, 2, rt::Variant("5"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(2)->NextNumber(), 5);
    EXPECT_TRUE(list.Item(2)->IsNew());
    EXPECT_EQ(inserted, std::vector<std::string>{"a"});
    EXPECT_THROW(list.SetData(2, 3, rt::Variant("x")), rt::Error);  // the failing member is not appended
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.GetData(2, 1) == rt::Variant(int32_t(0)));
    EXPECT_EQ(list.GetFieldName(2), "Next Number");
}

TEST_F(ListPattern, HoldsTheCallersObjectNotACopy) {
    auto o = Id("a");
    list.AddExisting(o, ":a");
    // List and caller share one object through the shared pointer, so a later change by the caller
    // shows in the list.
    o->setNextNumber(99);
    EXPECT_EQ(list.Item(1)->NextNumber(), 99);
}

}  // namespace
