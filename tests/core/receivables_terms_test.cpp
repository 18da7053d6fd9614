// TypeofPayment: a payment term whose key property bears the class's name and
// whose two day counts are 16-bit integers.
#include "core/receivables/TypeofPayment.h"
#include "tests/core/FrameworkDb.h"
#include "tests/platform/ErrorOf.h"

namespace {

using tol::TypeofPayment;

using Terms = fwtest::FrameworkDb;

// Sets both day counts by number and by name, just inside and just outside the range -32768 to
// 32767, and checks the error, the stored value and the dirty flag.
TEST_F(Terms, DayCountsTakeTheSixteenBitRangeAndRefuseBeyondIt) {
    constexpr long kOverflow = rt::errOverflow;
    struct Case {
        int field;
        const char* name;
        rt::Variant value;
        long error;
        int16_t stored;
    };
    // In the refused cases the expected value is 7, the one put in beforehand. Text is converted
    // first, so "30" is stored as 30, and the range also applies to a Double such as -32769.0.
    const Case cases[] = {
        {3, "DiscountDays", rt::Variant(int32_t(32767)), 0, 32767},
        {4, "Days", rt::Variant(int32_t(-32768)), 0, -32768},
        {4, "Days", rt::Variant("30"), 0, 30},
        {3, "DiscountDays", rt::Variant(int32_t(32768)), kOverflow, 7},
        {4, "Days", rt::Variant(-32769.0), kOverflow, 7},
        {4, "Days", rt::Variant(int32_t(100000)), kOverflow, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + rt::CStr(c.value));
        for (bool byName : {false, true}) {
            TypeofPayment t;
            // Let takes a zero-based column, so field 3 is column 2. The starting 7 differs from
            // the values tried, which makes an unwanted write visible.
            t.Let(c.field - 1, rt::Variant(int16_t(7)));
            // Clearing the flag here means that a dirty record afterwards can only come from the
            // set under test.
            t.SetIsDirty(false);
            EXPECT_EQ(rt::test::errorOf([&] {
                          if (byName)
                              t.SetDataByName(c.name, c.value);
                          else
                              t.SetData(c.field, c.value);
                      }),
                      c.error);
            EXPECT_TRUE(t.Value(c.field - 1) == rt::Variant(c.stored));
            // A refused value must not mark the record as changed, or a later save would have
            // something to write.
            EXPECT_EQ(t.IsDirty(), c.error == 0);
        }
    }
}

// Takes the two extremes through the database and back, so a column too narrow or without a sign
// would show.
TEST_F(Terms, EdgesOfTheRangeAreStoredAndReadBack) {
    TypeofPayment t;
    t.setTypeofPayment_("Net 30");
    t.setDiscountPercent(2.5);
    t.setDiscountDays(-32768);
    t.setDays(32767);
    ASSERT_TRUE(t.Save());
    TypeofPayment back;
    ASSERT_TRUE(back.Load(rt::Variant("Net 30")));
    EXPECT_EQ(back.DiscountDays(), -32768);
    EXPECT_EQ(back.Days(), 32767);
    EXPECT_EQ(back.DiscountPercent(), 2.5);
}

// The key property is TypeofPayment by field access, as the column's cleaned name gives it.
TEST_F(Terms, TheKeyPropertyAnswersToTheClassName) {
    // In C++ a member function cannot bear its class's name, so the accessors end in an
    // underscore. Access by name or number still uses the plain name.
    TypeofPayment t;
    t.SetDataByName("TypeofPayment", rt::Variant("COD"));
    EXPECT_EQ(t.TypeofPayment_(), "COD");
    EXPECT_TRUE(t.GetDataByName("TypeofPayment") == rt::Variant("COD"));
    EXPECT_TRUE(t.GetData(1) == rt::Variant("COD"));
    // The list key is a colon followed by the key property's text.
    EXPECT_EQ(tol::TypeofPaymentList().Key(t), ":COD");
}

}  // namespace
