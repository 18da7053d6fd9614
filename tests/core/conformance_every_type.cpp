// A class with a column of every type and a number key, declared here only
// so that the conformance cases meet each type (the system tables have no
// Integer, Double, Currency or Variant column and no number or non-key date).
#include "core/framework/TableRecord.h"

namespace fwtest {

#define EVERYTYPE_COLUMNS(X)                 \
    X("Line ID", LineID, Long)               \
    X("Name Text", NameText, Text)           \
    X("Small", Small, Integer)               \
    X("Rate", Rate, Single)                  \
    X("Ratio", Ratio, Double)                \
    X("Amount", Amount, Currency)            \
    X("Flag", Flag, Boolean)                 \
    X("When", When, Date)                    \
    X("Picture", Picture, Variant)           \
    X("qty_awal", qty_awal, Double)

class EveryTypeList;
class TOL_API EveryType : public tol::TableRecord {
    TOL_RECORD(EveryType, EVERYTYPE_COLUMNS)
};
TOL_LIST(EveryType, EVERYTYPE_COLUMNS)

TOL_DEFINE_RECORD(EveryType, EVERYTYPE_COLUMNS, .table = "Test Every Type", .key = "Line ID")

}  // namespace fwtest

#include <gtest/gtest.h>

namespace {

using fwtest::EveryType;

TEST(EveryTypeColumns, AnUnderscoreInTheColumnNameHidesItsPropertyFromReads) {
    EveryType o;
    o.setqty_awal(2.5);
    EXPECT_TRUE(o.GetData(10).isEmpty());
    EXPECT_TRUE(o.GetDataByName("qty_awal").isEmpty());
    o.SetDataByName("qty_awal", rt::Variant(4.0));  // setting by property name reaches it
    EXPECT_EQ(o.qty_awal(), 4.0);
}

TEST(EveryTypeColumns, AVariantColumnTakesAnyValueUnchanged) {
    EveryType o;
    EXPECT_EQ(o.Picture().type(), rt::VarType::Integer);
    o.SetData(9, rt::Variant("bytes"));
    EXPECT_TRUE(o.Picture() == rt::Variant("bytes"));
    o.SetData(9, rt::Variant::Null());
    EXPECT_TRUE(o.Picture().isNull());
    o.SetData(3, rt::Variant("7"));
    EXPECT_EQ(o.Small(), 7);
    EXPECT_THROW(o.SetData(3, rt::Variant(int32_t(70000))), rt::Error);  // overflow of a 16-bit column
}

}  // namespace
