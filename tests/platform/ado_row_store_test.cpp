// The rows a recordset holds: many rows in few allocations, every row's
// values, identity and deletion kept wherever its block is.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/RowStore.h"
#include "tests/support/TempDatabase.h"

// Every allocation of this test program through operator new is counted, so
// that a test can see how many a piece of work makes.
namespace {
std::atomic<long> gRowStoreTestAllocations{0};
}  // namespace

void* operator new(std::size_t bytes) {
    gRowStoreTestAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(bytes ? bytes : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(AdoRowStore, RowsKeepTheirValuesIdentityAndDeletionAcrossBlocks) {
    struct Case {
        size_t width;
        size_t rows;
    };
    auto text = [](size_t i) { return "row " + std::to_string(i) + " of the test's store"; };
    for (const Case& c : {Case{0, 40}, Case{1, 70000}, Case{4, 100000}, Case{300, 5000}}) {
        SCOPED_TRACE(c.width);
        ado::RowStore store;
        store.reset(c.width);
        for (size_t i = 0; i < c.rows; ++i) {
            ASSERT_EQ(store.append(), i);
            for (size_t k = 0; k < c.width; ++k)
                store.setValue(i, k, k == 0 ? rt::Variant(text(i)) : rt::Variant(static_cast<int32_t>(i * 7 + k)));
            store.setRowId(i, static_cast<int64_t>(i) + 1000);
            if (i % 3 == 0) store.setDeleted(i);
        }
        ASSERT_EQ(store.size(), c.rows);
        std::vector<rt::Variant> row;
        for (size_t i = 0; i < c.rows; ++i) {
            store.read(i, row);
            ASSERT_EQ(row.size(), c.width);
            if (c.width > 0) {
                ASSERT_EQ(row[0], rt::Variant(text(i)));
            }
            if (c.width > 1) {
                ASSERT_EQ(store.value(i, c.width - 1), rt::Variant(static_cast<int32_t>(i * 7 + c.width - 1)));
            }
            ASSERT_EQ(store.rowId(i), static_cast<int64_t>(i) + 1000);
            ASSERT_EQ(store.deleted(i), i % 3 == 0);
        }
        // A block for every 64 KB of rows, a handful for a short list.
        EXPECT_LE(store.blocks(), 8 + c.rows * (16 * c.width + 9) / (32 << 10)) << c.rows;
    }
}

// Every kind of value comes back as it was written, its type included, and a
// value written again over another of any kind reads as the new one.
TEST(AdoRowStore, EveryKindOfValueComesBackWithItsType) {
    rt::Currency amount;
    amount.raw = -92233720368547758;
    const std::vector<rt::Variant> values = {
        rt::Variant(),
        rt::Variant::Null(),
        rt::Variant(int16_t(-32768)),
        rt::Variant(int32_t(2147483647)),
        rt::Variant(0.05f),
        rt::Variant(-1.0e300),
        rt::Variant(amount),
        rt::Variant(rt::DateTime(46000.75)),
        rt::Variant(true),
        rt::Variant(false),
        rt::Variant(""),
        rt::Variant("short"),
        rt::Variant(std::string(70000, 'x') + "end"),  // longer than a block of texts
        rt::Variant(std::string("nul\0inside", 11)),
        rt::Variant(rt::ErrorValue{448}),
    };
    ado::RowStore store;
    store.reset(values.size());
    store.append();
    store.append();
    for (size_t k = 0; k < values.size(); ++k) store.setValue(0, k, values[k]);
    for (size_t k = 0; k < values.size(); ++k) {
        SCOPED_TRACE(k);
        const rt::Variant back = store.value(0, k);
        EXPECT_EQ(back.type(), values[k].type());
        if (!values[k].isNull() && !values[k].isEmpty()) {
            EXPECT_EQ(back, values[k]);
        }
        EXPECT_TRUE(store.value(1, k).isEmpty());
    }
    // Written again, shorter and longer texts in turn, and other kinds over texts.
    for (int round = 0; round < 3; ++round)
        for (size_t k = 0; k < values.size(); ++k) {
            const rt::Variant& next = values[(k + 5 * round + 1) % values.size()];
            store.setValue(0, k, next);
            ASSERT_EQ(store.value(0, k).type(), next.type()) << round << " " << k;
            if (next.isString()) {
                ASSERT_EQ(store.value(0, k), next) << round << " " << k;
            }
        }
    for (size_t k = 0; k < values.size(); ++k) EXPECT_TRUE(store.value(1, k).isEmpty()) << "the row beside it";
}

TEST(AdoRowStore, FaultsBelongToTheirRowAndResetDropsEverything) {
    ado::RowStore store;
    store.reset(2);
    for (int i = 0; i < 50; ++i) store.append();
    store.setFaults(33, {{1, ado::Error(6, "Overflow", "test")}});
    EXPECT_EQ(store.faults(32), nullptr);
    ASSERT_NE(store.faults(33), nullptr);
    EXPECT_EQ(store.faults(33)->front().first, 1);
    store.setFaults(33, {});
    EXPECT_EQ(store.faults(33), nullptr);
    store.setFaults(3, {{0, ado::Error(6, "Overflow", "test")}});
    store.setValue(3, 1, rt::Variant("a text"));
    store.reset(5);
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(store.blocks(), 0u);
    EXPECT_EQ(store.append(), 0u);
    EXPECT_EQ(store.faults(3), nullptr);
    EXPECT_EQ(store.width(), 5u);
    EXPECT_TRUE(store.value(0, 4).isEmpty());
}

// A list of many rows is read into a few blocks, not an allocation (or
// more) for every row: a process's first list took each row's memory fresh
// from the system, a page at a time.
TEST(AdoRowStore, ARecordsetReadsManyRowsInFewAllocations) {
    testsupport::TempDatabase db;
    ado::ConnectionPtr conn = db.open();
    conn->Execute("CREATE TABLE [Digits] ([D] LONG)");
    for (int d = 0; d < 10; ++d) conn->Execute("INSERT INTO [Digits] VALUES (" + std::to_string(d) + ")");
    conn->Execute("CREATE TABLE [Items] ([ID] LONG PRIMARY KEY, [Code] TEXT(10), [Retail] CURRENCY, [Qty] LONG)");
    conn->Execute(
        "INSERT INTO [Items] SELECT a.[D] + 10 * b.[D] + 100 * c.[D] + 1000 * e.[D], 'K' & a.[D], "
        "1000 + b.[D], c.[D] FROM [Digits] AS a, [Digits] AS b, [Digits] AS c, [Digits] AS e");
    const long rows = 10000;
    for (ado::CursorTypeEnum cursor : {ado::adOpenKeyset, ado::adOpenStatic}) {
        ado::RecordsetPtr rs = ado::Recordset::Create();
        const long before = gRowStoreTestAllocations.load();
        rs->Open("SELECT [ID], [Code], [Retail], [Qty] FROM [Items] ORDER BY [ID]", conn, cursor,
                 ado::adLockOptimistic);
        const long made = gRowStoreTestAllocations.load() - before;
        ASSERT_EQ(rs->RecordCount(), rows);
        EXPECT_LT(made, rows / 10) << "allocations for " << rows << " rows";
        rs->MoveLast();
        EXPECT_EQ(rs->Fields("ID").Value(), rt::Variant(static_cast<int32_t>(rows - 1)));
        EXPECT_EQ(rs->Fields("Code").Value(), rt::Variant("K9"));
    }
}

}  // namespace
