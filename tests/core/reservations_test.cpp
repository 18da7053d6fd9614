// The three advance-reservation classes: one column list, the code column of
// each kind in second place, and the customer's property spelt `customer`.
#include <gtest/gtest.h>

#include "core/reservations/POS_RESV_LADY.h"
#include "core/reservations/POS_RESV_ROOM.h"
#include "core/reservations/POS_RESV_TABLE.h"

namespace {

using tol::TableRecord;

// Pairs a way to make a record with the name of its code column, so one test can run over the
// three classes through their common base.
struct Kind {
    std::shared_ptr<TableRecord> (*create)();
    const char* codeColumn;
};

// The lambdas capture nothing, which lets them convert to the plain function pointer that Kind
// holds.
const Kind kKinds[] = {
    {[] { return std::shared_ptr<TableRecord>(std::make_shared<tol::POS_RESV_LADY>()); }, "LadyCode"},
    {[] { return std::shared_ptr<TableRecord>(std::make_shared<tol::POS_RESV_ROOM>()); }, "RoomCode"},
    {[] { return std::shared_ptr<TableRecord>(std::make_shared<tol::POS_RESV_TABLE>()); }, "TableCode"},
};

TEST(Reservations, EachKindNamesItsCodeSecondAndTheCustomerNinth) {
    for (const Kind& k : kKinds) {
        auto o = k.create();
        // Adds the class's type name to a failure message, since the checks are the same for each
        // kind.
        SCOPED_TRACE(o->TypeName());
        EXPECT_EQ(o->GetFieldCount(), 14);
        EXPECT_EQ(o->GetFieldName(1), "ID");
        EXPECT_EQ(o->GetFieldName(2), k.codeColumn);
        EXPECT_EQ(o->GetFieldName(9), "Customer");
        EXPECT_EQ(o->GetFieldName(14), "DateUsed");
        o->SetDataByName(k.codeColumn, rt::Variant("K1"));
        // Setting by column name and reading by number 2 must reach the same property.
        EXPECT_TRUE(o->GetData(2) == rt::Variant("K1"));
    }
}

// Setting needs the column's spelling "Customer", although the property itself is spelt customer.
// Reading accepts both.
TEST(Reservations, TheCustomerIsSetByItsColumnNameAndReadByEither) {
    tol::POS_RESV_ROOM r;
    r.SetDataByName("customer", rt::Variant("Budi"));
    // The lower-case name is ignored without an error, so a wrong spelling shows only in the
    // unchanged record.
    EXPECT_FALSE(r.IsDirty());
    EXPECT_EQ(r.customer(), "");
    r.SetDataByName("Customer", rt::Variant("Budi"));
    EXPECT_TRUE(r.IsDirty());
    EXPECT_EQ(r.customer(), "Budi");
    EXPECT_TRUE(r.GetDataByName("Customer") == rt::Variant("Budi"));
    EXPECT_TRUE(r.GetDataByName("customer") == rt::Variant("Budi"));
    EXPECT_TRUE(r.GetData(9) == rt::Variant("Budi"));
}

}  // namespace
