/*
 * Checks which subtype a Variant takes from the C++ value that builds it.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Variant.h"

TEST(VariantBasics, SubtypeFollowsTheValue) {
    EXPECT_EQ(rt::Variant().type(), rt::VarType::Empty);
    EXPECT_EQ(rt::Variant::Null().type(), rt::VarType::Null);
    EXPECT_EQ(rt::Variant(int16_t(3)).type(), rt::VarType::Integer);
    EXPECT_EQ(rt::Variant(3).type(), rt::VarType::Long);
    // 2^40 lies past the range of a Long, so it becomes a Double.
    EXPECT_EQ(rt::Variant(int64_t(1) << 40).type(), rt::VarType::Double);
    EXPECT_EQ(rt::Variant("x").type(), rt::VarType::String);
    EXPECT_EQ(rt::Variant(true).type(), rt::VarType::Boolean);
}
