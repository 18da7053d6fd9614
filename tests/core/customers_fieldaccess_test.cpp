// Field access on a customer and on the customer list: 44 fields by number,
// by column name and by property name; the customer import table's four.
#include "core/customers/Customers.h"
#include "core/customers/CustomersImport.h"
#include "tests/core/FrameworkDb.h"
#include "tests/platform/ErrorOf.h"

namespace {

using tol::Customers;
using tol::CustomersImport;
using tol::CustomersList;

TEST(CustomersFieldAccess, FieldNamesByNumberOnTheObjectAndTheList) {
    Customers c;
    CustomersList list;
    CustomersImport row;
    tol::CustomersImportList rows;
    EXPECT_EQ(c.GetFieldCount(), 44);
    EXPECT_EQ(list.GetFieldCount(), 44);
    EXPECT_EQ(row.GetFieldCount(), 4);
    EXPECT_EQ(rows.GetFieldCount(), 4);
    struct Case {
        int field;
        const char* name;
        const char* importName;
    };
    const Case cases[] = {
        {0, "", ""},
        {1, "Customer Number", "Customer Number"},
        {4, "Type of Customer", "Current Balance"},
        {5, "Region", ""},
        {15, "Zip/Postal Code", ""},
        {32, "CreditHold", ""},
        {44, "NPWP", ""},
        {45, "", ""},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(c.GetFieldName(k.field), k.name) << k.field;
        EXPECT_EQ(list.GetFieldName(k.field), k.name) << k.field;
        EXPECT_EQ(row.GetFieldName(k.field), k.importName) << k.field;
        EXPECT_EQ(rows.GetFieldName(k.field), k.importName) << k.field;
    }
}

// Setting by name knows the property names exactly as written; reading by
// name knows the column name and the property name alike.
TEST(CustomersFieldAccess, SetByPropertyNameReadByEitherName) {
    struct Case {
        const char* name;
        bool sets;
    };
    const Case sets[] = {
        {"ZipPostalCode", true},
        {"Zip/Postal Code", false},
        {"zippostalcode", false},
    };
    for (const Case& k : sets) {
        Customers c;
        c.SetDataByName(k.name, rt::Variant("40115"));
        EXPECT_EQ(c.ZipPostalCode(), k.sets ? "40115" : "") << k.name;
        EXPECT_EQ(c.IsDirty(), k.sets) << k.name;
    }
    Customers c;
    c.SetData(15, rt::Variant("40115"));
    EXPECT_EQ(c.ZipPostalCode(), "40115");
    for (const char* name : {"Zip/Postal Code", "ZipPostalCode"})
        EXPECT_TRUE(c.GetDataByName(name) == rt::Variant("40115")) << name;

    for (const char* name : {"Credit Limit", "creditlimit"}) {
        Customers other;
        other.SetDataByName(name, rt::Variant(int32_t(5000000)));
        EXPECT_FALSE(other.IsDirty()) << name;
        EXPECT_EQ(other.CreditLimit(), rt::Currency()) << name;
    }
    c.SetDataByName("CreditLimit", rt::Variant(int32_t(5000000)));
    EXPECT_EQ(c.CreditLimit(), rt::Currency::fromInt(5000000));
    c.setTypeofCustomer("RETAIL");
    EXPECT_TRUE(c.GetDataByName("Type of Customer") == rt::Variant("RETAIL"));
    EXPECT_TRUE(c.GetDataByName("TypeofCustomer") == rt::Variant("RETAIL"));

    CustomersImport row;
    row.SetDataByName("Credit Limit", rt::Variant(int32_t(7)));
    EXPECT_FALSE(row.IsDirty());
    row.SetDataByName("CreditLimit", rt::Variant(int32_t(7)));
    EXPECT_EQ(row.CreditLimit(), rt::Currency::fromInt(7));
}

// [Route Delivery Sequence] is 16-bit: a text number converts, a number
// beyond the range fails with an overflow to the caller and sets nothing.
TEST(CustomersFieldAccess, RouteDeliverySequenceIsSixteenBit) {
    Customers c;
    c.SetData(36, rt::Variant("7"));
    EXPECT_TRUE(c.RouteDeliverySequence() == 7);
    EXPECT_TRUE(c.Value(Customers::col_RouteDeliverySequence).type() == rt::VarType::Integer);
    c.SetIsDirty(false);
    EXPECT_EQ(rt::test::errorOf([&] { c.SetData(36, rt::Variant(int32_t(40000))); }), rt::errOverflow);
    EXPECT_EQ(rt::test::errorOf([&] { c.SetDataByName("RouteDeliverySequence", rt::Variant(-32769.0)); }),
              rt::errOverflow);
    EXPECT_EQ(c.RouteDeliverySequence(), 7);
    EXPECT_FALSE(c.IsDirty());
    EXPECT_EQ(rt::test::errorOf([&] { c.SetData(39, rt::Variant("no date")); }), rt::errTypeMismatch);
}

// A customer added without a key is reached by position only; so is one the
// list's field setting appends one past the end.
TEST(CustomersFieldAccess, MembersAddedWithoutAKeyAreReachedByPosition) {
    CustomersList list;
    auto a =
        list.Add("C001", true, "", "", "", "", "", "", "", "PT Maju", "", "", "", "", "", "", "", "", "", "", false, "",
                 "", rt::Currency::fromInt(1000), 0.0f, 0.0f, rt::Currency(), "", "", "", "", false, "", "", "",
                 int16_t(3), "", false, rt::DateTime(), 0, 0.0, "", rt::Currency(), "01.234.567.8-901.000");
    EXPECT_TRUE(a->IsNew());
    EXPECT_TRUE(a->IsDirty());
    EXPECT_EQ(a->NPWP(), "01.234.567.8-901.000");
    EXPECT_EQ(list.Item(1), a);
    EXPECT_EQ(list.Item(":C001"), nullptr);
    EXPECT_EQ(list.Key(*a), ":C001");

    list.SetData(1, 2, rt::Variant("C002"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(2)->CustomerNumber(), "C002");
    EXPECT_TRUE(list.Item(2)->IsDirty());
    EXPECT_EQ(list.Item(":C002"), nullptr);
    EXPECT_TRUE(list.GetData(10, 1) == rt::Variant("PT Maju"));
    EXPECT_TRUE(list.GetData(43, 2) == rt::Variant(rt::Currency()));
}

}  // namespace
