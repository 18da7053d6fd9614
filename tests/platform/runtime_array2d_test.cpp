/*
 * Exercises a two-dimensional array of Variants as it grows, shrinks, gains and loses rows, and
 * sits inside a Variant. Two helpers carry several of the tests: one fills an array with numbers
 * that tell their row and column, the other reads a column back, so a moved or lost row shows at
 * once. Failing calls run through errorOf, which gives the number raised; an index outside the
 * bounds is 9.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime/Array2D.h"
#include "tests/platform/ErrorOf.h"

using namespace rt;
using rt::test::errorOf;

namespace {

// An array of `rows` rows whose cell (r, c) holds r * 10 + c.
Array2D Numbered(long rows, long cols) {
    // The constructor takes upper bounds, not counts, and indexes start at 0: three rows mean a
    // bound of 2.
    Array2D a(rows - 1, cols - 1);
    for (long r = 0; r < rows; ++r)
        for (long c = 0; c < cols; ++c) a.SetValue(r, c, Variant(int32_t(r * 10 + c)));
    return a;
}

std::vector<Variant> Column(const Array2D& a, long col) {
    std::vector<Variant> out;
    // With no rows the upper bound is -1, so the loop does not run and the column is empty.
    for (long r = 0; r <= a.UpperBound(1); ++r) out.push_back(a.Value(r, col));
    return out;
}

}  // namespace

TEST(Array2D, StartsEmptyAndGrowsOneWayAtATime) {
    // The split payment's ways: rows 0 to -1 of eight columns, one row added per way.
    Array2D ways;
    ways.ReDim(-1, 7);
    EXPECT_EQ(ways.UpperBound(1), -1);
    EXPECT_EQ(ways.UpperBound(2), 7);
    EXPECT_EQ(ways.LowerBound(1), 0);
    for (int n = 1; n <= 3; ++n) {
        // Rows written in earlier passes must survive this: without a third argument ReDim keeps
        // the cells.
        ways.ReDim(n - 1, 7);
        ways.SetValue(n - 1, 0, Variant(int16_t(n)));
        ways.SetValue(n - 1, 1, Variant("CASH"));
        ways.SetValue(n - 1, 2, Variant(1000.0 * n));
    }
    EXPECT_EQ(ways.UpperBound(1), 2);
    EXPECT_EQ(ways.Count(1), 3);
    EXPECT_EQ(Column(ways, 0), (std::vector<Variant>{Variant(int16_t(1)), Variant(int16_t(2)), Variant(int16_t(3))}));
    EXPECT_EQ(ways.Value(1, 2), Variant(2000.0));
    EXPECT_TRUE(ways.Value(2, 7).isEmpty());
}

TEST(Array2D, ReDimKeepsOrClears) {
    Array2D a = Numbered(3, 3);
    a.ReDim(1, 4);  // fewer rows, more columns
    EXPECT_EQ(a.Value(1, 2), Variant(int32_t(12)));
    EXPECT_TRUE(a.Value(1, 4).isEmpty());
    EXPECT_EQ(errorOf([&] { a.Value(2, 0); }), 9);

    a.ReDim(1, 4, false);
    EXPECT_TRUE(a.Value(0, 0).isEmpty());
    EXPECT_EQ(a.Count(1), 2);

    a.Clear();
    EXPECT_EQ(a.UpperBound(1), -1);
    // Clear drops the rows but keeps the width.
    EXPECT_EQ(a.UpperBound(2), 4);
    // A bound of -1 means no rows; anything lower is refused.
    EXPECT_EQ(errorOf([&] { a.ReDim(-2, 0); }), 9);
}

TEST(Array2D, InsertAndDeleteRowsMoveTheRowsBelow) {
    Array2D a = Numbered(3, 2);
    a.InsertRows(1);
    EXPECT_EQ(Column(a, 0),
              (std::vector<Variant>{Variant(int32_t(0)), Variant(), Variant(int32_t(10)), Variant(int32_t(20))}));
    a.InsertRows(4, 2);  // at the row count: appends
    EXPECT_EQ(a.Count(1), 6);
    EXPECT_TRUE(a.Value(5, 1).isEmpty());

    // Column 0 now reads 0, Empty, 10, 20, Empty, Empty; without its first two rows, the row of 10
    // and 11 comes to the top.
    a.DeleteRows(0, 2);
    EXPECT_EQ(a.Value(0, 1), Variant(int32_t(11)));
    EXPECT_EQ(a.Count(1), 4);
    a.DeleteRows(0, 4);
    EXPECT_EQ(a.UpperBound(1), -1);
    EXPECT_EQ(a.UpperBound(2), 1);
}

TEST(Array2D, OutsideTheBoundsRaisesSubscriptOutOfRange) {
    Array2D a = Numbered(2, 2);
    // With two rows, InsertRows accepts 2 as the append position but not 3, and DeleteRows(1, 2)
    // would need a row 2.
    const std::vector<std::function<void()>> calls = {
        [&] { a.Value(-1, 0); },  [&] { a.Value(0, 2); },      [&] { a.SetValue(2, 0, 1); }, [&] { a.UpperBound(3); },
        [&] { a.InsertRows(3); }, [&] { a.DeleteRows(1, 2); }, [&] { a.DeleteRows(-1); },
    };
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(errorOf(calls[i]), 9) << "call " << i;
    EXPECT_EQ(a.Count(1), 2);  // nothing changed
}

TEST(Array2D, SitsInAVariantAsTheSharedObject) {
    auto ways = std::make_shared<Array2D>(0, 7);
    ways->SetValue(0, 1, Variant("VOUCHER"));
    Variant shared(ways);
    EXPECT_EQ(shared.asObjectOf<Array2D>()->Value(0, 1), Variant("VOUCHER"));
    EXPECT_EQ(shared.asObject()->TypeName(), "XArrayDB");
}
