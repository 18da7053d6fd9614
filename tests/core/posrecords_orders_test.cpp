// Order entry: the two properties spelled apart from their columns (customer
// of "Customer", qty of "Qty"), and an order's item lines, each under its own
// number beside the lines of other orders.
#include <gtest/gtest.h>

#include "core/posrecords/POS_OE.h"
#include "core/posrecords/POS_OE_ITEM.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::POS_OE;
using tol::POS_OE_ITEM;

TEST(OrderFields, SettingByNameTakesTheColumnsSpellingReadingIgnoresCase) {
    struct Case {
        const char* name;
        bool sets;
    };
    // The property is spelled customer, but setting by name goes by the column's spelling,
    // Customer. A refused name leaves the order clean and the field empty.
    for (const Case& c : {Case{"Customer", true}, Case{"customer", false}, Case{"CUSTOMER", false}}) {
        POS_OE order;
        order.SetDataByName(c.name, rt::Variant("C-001"));
        EXPECT_EQ(order.IsDirty(), c.sets) << c.name;
        EXPECT_EQ(order.customer(), c.sets ? "C-001" : "") << c.name;
    }
    for (const Case& c : {Case{"Qty", true}, Case{"qty", false}, Case{"QTY", false}}) {
        POS_OE_ITEM line;
        // The quantity is given as text and converted. 2.5 has an exact binary form, so comparing
        // floats for equality is sound here.
        line.SetDataByName(c.name, rt::Variant("2.5"));
        EXPECT_EQ(line.IsDirty(), c.sets) << c.name;
        EXPECT_EQ(line.qty(), c.sets ? 2.5f : 0.0f) << c.name;
    }

    POS_OE order;
    order.setcustomer("C-002");
    EXPECT_EQ(order.GetFieldName(7), "Customer");
    EXPECT_TRUE(order.GetData(7) == rt::Variant("C-002"));
    // Reading accepts either spelling, so a name that reads a field may still fail to set it.
    EXPECT_TRUE(order.GetDataByName("customer") == rt::Variant("C-002"));
    EXPECT_TRUE(order.GetDataByName("Customer") == rt::Variant("C-002"));
    POS_OE_ITEM line;
    line.setqty(3.0f);
    EXPECT_EQ(line.GetFieldName(6), "Qty");
    EXPECT_TRUE(line.GetData(6) == rt::Variant(3.0f));
}

class OrderLines : public fwtest::FrameworkDb {
protected:
    // Builds a line without saving it, under a number the caller picks. The total is a raw count
    // of ten-thousandths, 12345.6789, which no sum of the other fields gives: 2.5 at 18810 less
    // 12.5 percent would be 41146.875.
    static std::shared_ptr<POS_OE_ITEM> Line(int32_t id, const std::string& order, const std::string& item, float qty) {
        auto l = std::make_shared<POS_OE_ITEM>();
        l->setID(id);
        l->setCOrderID(order);
        l->setItemNumber(item);
        l->setqty(qty);
        l->setPrice(rt::Currency::fromInt(18810));
        l->setDiscPrc(12.5f);
        // Stored as given, not worked out from the price and quantity.
        l->setTotalAmt(rt::Currency::fromRaw(123456789));
        return l;
    }
};

TEST_F(OrderLines, AnOrdersLinesAreListedUnderTheirOwnNumbers) {
    ASSERT_TRUE(Line(1, "COE-1", "NG01", 2.5f)->Save());
    ASSERT_TRUE(Line(2, "COE-2", "NG01", 1.0f)->Save());
    // A negative number is a valid one, and its sign becomes part of the key, ":-7".
    ASSERT_TRUE(Line(-7, "COE-1", "ES02", 0.1f)->Save());
    EXPECT_EQ(Boxes().Count(), 0u);

    auto lines = POS_OE_ITEM().LoadList("WHERE a.[COrderID]='COE-1'");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->Count(), 2);
    EXPECT_EQ(lines->Item(":1")->qty(), 2.5f);
    EXPECT_EQ(lines->Item(":-7")->qty(), 0.1f);  // the nearest single
    EXPECT_EQ(lines->Key(*lines->Item(":-7")), ":-7");
    EXPECT_EQ(lines->Item(":2"), nullptr);

    POS_OE_ITEM line;
    // Load needs the line number alone, without the order, so numbers have to be unique across
    // orders.
    ASSERT_TRUE(line.Load(rt::Variant(int32_t(-7))));
    EXPECT_EQ(line.ItemNumber(), "ES02");
    EXPECT_EQ(line.DiscPrc(), 12.5f);
    EXPECT_EQ(line.TotalAmt(), rt::Currency::fromRaw(123456789));
    // Without a clause the lines of both orders are listed.
    EXPECT_EQ(POS_OE_ITEM().LoadList()->Count(), 3);
}

}  // namespace
