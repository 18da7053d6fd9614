/*
 * Exercises the keyed collection and the event type. The collection is read by position and by key
 * while members are added and removed, to show that both ways of access stay in step; shared
 * objects are then reached through it and through a Variant. The event test changes the list of
 * handlers while a raise is running.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Collection.h"
#include "platform/runtime/Event.h"
#include "tests/platform/ErrorOf.h"

using namespace rt;
using rt::test::errorOf;

namespace {
// The field lets a change made through one pointer be seen through another.
struct Item : Object {
    int n = 0;
    std::string TypeName() const override { return "Item"; }
};
}  // namespace

TEST(Collection, KeysAreCaseInsensitiveAndPositionsOneBased) {
    Collection<> c;
    c.Add(Variant(10), "A1");
    c.Add(Variant(20));
    c.Add(Variant(30), "b2");
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(c.Item(1), Variant(10));
    EXPECT_EQ(c.Item("a1"), Variant(10));
    EXPECT_EQ(c.Item("B2"), Variant(30));
    EXPECT_TRUE(c.Exists("B2"));
    EXPECT_EQ(errorOf([&] { c.Add(Variant(1), "a1"); }), 457);
    // Positions run from 1 to 3 here; both sides of that range raise 5, as an unknown key does.
    EXPECT_EQ(errorOf([&] { c.Item(0L); }), 5);
    EXPECT_EQ(errorOf([&] { c.Item(4L); }), 5);
    EXPECT_EQ(errorOf([&] { c.Item("zz"); }), 5);

    c.Remove("A1");
    EXPECT_EQ(c.Count(), 2);
    // The members behind a removed one move up: 20 was second and is now first.
    EXPECT_EQ(c.Item(1), Variant(20));
    EXPECT_EQ(c.Item("b2"), Variant(30));  // keys follow their members after a removal
    EXPECT_FALSE(c.Exists("a1"));
    c.Add(Variant(40), "a1");  // a removed key can be used again
    std::vector<Variant> seen;
    for (const auto& v : c) seen.push_back(v);
    EXPECT_EQ(seen, (std::vector<Variant>{Variant(20), Variant(30), Variant(40)}));
    c.Clear();
    EXPECT_EQ(c.Count(), 0);
}

TEST(Collection, HoldsSharedObjects) {
    Collection<std::shared_ptr<Item>> c;
    auto it = std::make_shared<Item>();
    c.Add(it, "x");
    it->n = 5;
    EXPECT_EQ(c.Item("x")->n, 5);
    Variant v(it);
    EXPECT_EQ(v.asObjectOf<Item>()->n, 5);
    EXPECT_EQ(v.asObject()->TypeName(), "Item");
}

TEST(Event, RaisesHandlersInOrder) {
    Event<int> e;
    std::vector<int> calls;
    EXPECT_TRUE(e.empty());
    e.connect([&](int x) { calls.push_back(x); });
    e.connect([&](int x) {
        calls.push_back(x * 10);
        // connecting during a raise takes effect from the next raise
        e.connect([&](int y) { calls.push_back(y * 100); });
    });
    // The handler connected during this raise would have added 100; it must not run yet.
    e.raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 10}));
    e.disconnectAll();
    e.raise(2);
    EXPECT_EQ(calls.size(), 2u);
}
