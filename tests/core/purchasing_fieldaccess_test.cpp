// Setting a field by name on suppliers and purchase orders: the e-mail and
// the header's discount columns are known by the table's spelling, not by
// their properties' own.
#include "core/purchasing/PurchaseOrder.h"
#include "core/purchasing/Suppliers.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::PurchaseOrder;
using tol::Suppliers;

// Runs each name against a new record and checks both the dirty flag and the column, so a name
// that is meant to miss must leave no trace in either.
TEST(PurchasingFieldAccess, NamesThatSetAFieldByName) {
    struct Case {
        const tol::TableDef& def;
        const char* name;
        int column;
        rt::Variant value;
        bool sets;
    };
    // Names that differ only in case are paired, one that sets and one that does not. Currency raw
    // values count ten-thousandths, so fromRaw(123456) is 12.3456.
    const Case cases[] = {
        {Suppliers::Def(), "EMail", Suppliers::col_Email, rt::Variant("beli@maju.co.id"), true},
        {Suppliers::Def(), "Email", Suppliers::col_Email, rt::Variant("beli@maju.co.id"), false},
        {Suppliers::Def(), "email", Suppliers::col_Email, rt::Variant("beli@maju.co.id"), false},
        {PurchaseOrder::Def(), "disc_2", PurchaseOrder::col_Disc_2, rt::Variant(1.5f), true},
        {PurchaseOrder::Def(), "Disc_2", PurchaseOrder::col_Disc_2, rt::Variant(1.5f), false},
        {PurchaseOrder::Def(), "disc_amount_1", PurchaseOrder::col_Disc_Amount_1,
         rt::Variant(rt::Currency::fromRaw(123456)), true},
        {PurchaseOrder::Def(), "Disc_Amount_1", PurchaseOrder::col_Disc_Amount_1,
         rt::Variant(rt::Currency::fromRaw(123456)), false},
        {PurchaseOrder::Def(), "disc_amount_3", PurchaseOrder::col_Disc_Amount_3, rt::Variant(rt::Currency::fromRaw(5)),
         true},
        {PurchaseOrder::Def(), "account_id", PurchaseOrder::col_account_id, rt::Variant(int32_t(7)), true},
    };
    for (const Case& k : cases) {
        // A new object for each case keeps the dirty flag from carrying over from the case before.
        tol::TableRecordPtr o = k.def.create();
        o->SetDataByName(k.name, k.value);
        EXPECT_EQ(o->IsDirty(), k.sets) << k.name;
        // For a name that misses, the column must differ from the value. A value added to the
        // table must therefore not equal what a new record already holds, or the case would fail.
        EXPECT_EQ(o->Value(k.column) == k.value, k.sets) << k.name;
    }
}

// Reading by name ignores case, while setting by name does not: "Email" and "email" read the
// address here but set nothing in the test above.
TEST(PurchasingFieldAccess, TheEmailReadsUnderAnySpelling) {
    Suppliers s;
    s.setEmail("beli@maju.co.id");
    EXPECT_EQ(s.GetFieldName(19), "EMail");
    for (const char* name : {"EMail", "Email", "email"})
        EXPECT_TRUE(s.GetDataByName(name) == rt::Variant("beli@maju.co.id")) << name;
    EXPECT_TRUE(s.GetData(19) == rt::Variant("beli@maju.co.id"));
}

}  // namespace
