// The quotation and sales-order headers: fields set by name take the column's
// name without blanks and "#" (so "Shippedvia", not the property ShippedVia),
// and each header keeps its own types for [Discount] and [Delivered].
#include "core/orders/Quotation.h"
#include "core/orders/SalesOrder.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::Quotation;
using tol::SalesOrder;

struct NameCase {
    const char* name;
    bool sets;
};

// The same names on both headers.
const NameCase kNames[] = {
    {"Shippedvia", true},       {"ShippedVia", false},      {"SourceofOrder", true},     {"disc_amount_1", true},
    {"Disc_Amount_1", false},   {"disc_2", true},           {"Disc_2", false},           {"YourOrder", true},
    {"SalesTaxPercent2", true}, {"SalesOrderNumber", true}, {"salesordernumber", false},
};

template <class Header>
void CheckNames() {
    for (const NameCase& c : kNames) {
        Header h;
        h.SetDataByName(c.name, rt::Variant(int32_t(7)));
        EXPECT_EQ(h.IsDirty(), c.sets) << h.TypeName() << " " << c.name;
    }
}

TEST(OrderHeaders, FieldsAreSetByTheColumnNameWithoutBlanksAndNumberSign) {
    CheckNames<Quotation>();
    CheckNames<SalesOrder>();
    Quotation q;
    q.SetDataByName("Shippedvia", rt::Variant("KAPAL"));
    q.SetDataByName("disc_amount_1", rt::Variant(int32_t(25)));
    EXPECT_EQ(q.ShippedVia(), "KAPAL");
    EXPECT_EQ(q.Disc_Amount_1(), rt::Currency::fromInt(25));
    // Read by the cleaned name: the underscores of the discount columns are
    // lost, so those properties are not reached.
    EXPECT_TRUE(q.GetDataByName("Shipped via") == rt::Variant("KAPAL"));
    EXPECT_TRUE(q.GetDataByName("disc_amount_1").isEmpty());
    EXPECT_TRUE(q.GetData(22).isEmpty());
}

TEST(OrderHeaders, EachHeaderKeepsItsOwnDiscountAndDeliveredTypes) {
    Quotation q;
    q.SetDataByName("Discount", rt::Variant(1.23456));
    EXPECT_EQ(q.Discount(), rt::Currency::fromRaw(12346));
    q.SetDataByName("Delivered", rt::Variant(int32_t(5)));
    EXPECT_TRUE(q.Delivered());

    SalesOrder o;
    o.SetDataByName("Discount", rt::Variant(1.23456789));
    EXPECT_EQ(o.Discount(), 1.23456789f);
    o.SetData(29, rt::Variant(0.1));
    EXPECT_EQ(o.Delivered(), 0.1f);
    EXPECT_EQ(o.GetFieldName(29), "Delivered");
}

using OrderHeadersDb = fwtest::FrameworkDb;

TEST_F(OrderHeadersDb, AQuotationReadsItsDiscountToFourPlacesAndAnyNonZeroFlagAsTrue) {
    Exec(
        "INSERT INTO [Quotation] ([Sales Order Number], [Discount], [Delivered], [Create Invoice]) "
        "VALUES ('Q1', 1.23456, 5, 0)");
    Quotation q;
    ASSERT_TRUE(q.Load(rt::Variant("Q1")));
    EXPECT_EQ(q.Discount(), rt::Currency::fromRaw(12346));
    EXPECT_TRUE(q.Delivered());
    EXPECT_FALSE(q.CreateInvoice());
    auto listed = q.LoadList("")->Item(":Q1");
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->Discount(), rt::Currency::fromRaw(12346));
    EXPECT_TRUE(listed->Delivered());
    // Written back as a flag.
    q.setComments("x");
    ASSERT_TRUE(q.Save());
    EXPECT_EQ(rt::CLng(Scalar("SELECT [Delivered] FROM [Quotation] WHERE [Sales Order Number]='Q1'")), -1);
}

}  // namespace
