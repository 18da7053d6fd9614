// The quotation line's own types: [Currency Rate], [Disc_2] and [Disc_3] are
// whole numbers (a stored or given fraction rounds half to even, a value past
// the range of a Long fails) and [MU Qty] is text.
#include "core/orders/QuotationLineitems.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::QuotationLineitems;
using tol::QuotationLineitemsList;

TEST(QuotationLines, WholeNumberColumnsTakeAFractionRoundedHalfToEven) {
    struct Case {
        double given;
        int32_t held;
    };
    // The ties 2.5 and 3.5 go to 2 and 4, the even neighbours, where rounding half up would give 3
    // and 4. 2.4999 is no tie and simply goes to the nearest number.
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {7.0, 7}};
    for (const Case& c : cases) {
        QuotationLineitems line;
        line.SetData(24, rt::Variant(c.given));  // Currency Rate
        line.SetDataByName("Disc_2", rt::Variant(c.given));
        // std::to_string gives "2.500000" for 2.5, so this checks that a fraction given as text
        // rounds by the same rule as a number.
        line.SetDataByName("Disc_3", rt::Variant(std::to_string(c.given)));
        EXPECT_EQ(line.CurrencyRate(), c.held) << c.given;
        EXPECT_EQ(line.Disc_2(), c.held) << c.given;
        EXPECT_EQ(line.Disc_3(), c.held) << c.given;
    }
    QuotationLineitems line;
    // 3e9 is above 2147483647, the largest Long. The setter throws before it touches the field,
    // which still holds its zero.
    EXPECT_THROW(line.SetData(24, rt::Variant(3e9)), rt::Error);
    EXPECT_EQ(line.CurrencyRate(), 0);
}

TEST(QuotationLines, TheListsAddKeepsWholeNumbersAndTheTextQuantity) {
    QuotationLineitemsList list;
    // The values follow the column order, so the 24th, 15000, is the Currency Rate and the 29th,
    // 3, is Disc_2. The last argument is no column but the key the line is filed under.
    auto line = list.Add("Q1", 9, "ITM", 1.5f, "PCS", "", rt::Currency::fromInt(100), 0, true,
                         rt::DateTime::fromParts(2026, 1, 2), 0, "", "", "", "", "", "", rt::Currency(), rt::Currency(),
                         rt::Currency(), rt::Currency(), 0, "USD", 15000, "BOX", "12 x 2", rt::Currency(),
                         rt::Currency(), 3, rt::Currency(), 4, rt::Currency(), rt::Currency(), ":5");
    EXPECT_EQ(line->CurrencyRate(), 15000);
    EXPECT_EQ(line->MUQty(), "12 x 2");
    EXPECT_EQ(line->Disc_2(), 3);
    EXPECT_EQ(line->Disc_3(), 4);
    EXPECT_TRUE(line->IsNew());
    EXPECT_TRUE(list.Item(":5") == line);
    // Key is worked out from the line's own number, 9, and not from the ":5" it was filed under. A
    // caller of Add must pass a matching key if Key is to find the line again.
    EXPECT_EQ(list.Key(*line), ":9");
    EXPECT_EQ(list.GetFieldCount(), 33);
    EXPECT_EQ(list.GetFieldName(24), "Currency Rate");
    // Read by the cleaned name, the discount columns are out of reach.
    EXPECT_TRUE(line->GetDataByName("Disc_2").isEmpty());
    // Field 29 holds 3, as Disc_2 showed above, yet reading it by number comes back empty too.
    EXPECT_TRUE(list.GetData(29, 1).isEmpty());
}

using QuotationLinesDb = fwtest::FrameworkDb;

TEST_F(QuotationLinesDb, StoredFractionsLoadRoundedAndAreWrittenBackSo) {
    // Plain SQL can store fractions and a Null that the class itself would not hold, which is what
    // Load and LoadList have to cope with.
    Exec(
        "INSERT INTO [Quotation Lineitems] ([Sales Order Number], [Line Number], [Currency Rate], [Disc_2], [Disc_3], "
        "[MU Qty]) VALUES ('Q1', 1, 2.5, 3.5, -2.5, Null)");
    QuotationLineitems line;
    ASSERT_TRUE(line.Load(rt::Variant(int32_t(1))));
    EXPECT_EQ(line.CurrencyRate(), 2);
    EXPECT_EQ(line.Disc_2(), 4);
    EXPECT_EQ(line.Disc_3(), -2);
    EXPECT_EQ(line.MUQty(), "");
    auto list = line.LoadList(" WHERE a.[Sales Order Number]='Q1'");
    ASSERT_TRUE(list);
    auto listed = list->Item(":1");
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->CurrencyRate(), 2);
    EXPECT_EQ(listed->Disc_2(), 4);
    EXPECT_EQ(listed->Disc_3(), -2);

    // Changing one unrelated field is enough for Save to write the rounded values over the stored
    // fractions: 2.5 becomes 2, 3.5 becomes 4, and the Null text becomes an empty string.
    line.setComments("dibulatkan");
    ASSERT_TRUE(line.Save());
    EXPECT_EQ(rt::CDbl(Scalar("SELECT [Currency Rate] FROM [Quotation Lineitems]")), 2.0);
    EXPECT_EQ(rt::CDbl(Scalar("SELECT [Disc_2] FROM [Quotation Lineitems]")), 4.0);
    EXPECT_TRUE(Scalar("SELECT [MU Qty] FROM [Quotation Lineitems]") == rt::Variant(""));
}

TEST_F(QuotationLinesDb, ARateBeyondALongIsLeftAtZeroByLoadAndFailsLoadList) {
    // as another program writes it, in a file whose columns carry no range check
    Exec("PRAGMA ignore_check_constraints=ON");
    Exec(
        "INSERT INTO [Quotation Lineitems] ([Line Number], [Currency Rate], [Disc_2], [Item Number]) "
        "VALUES (1, 3000000000 + 0, 6, 'ITM')");
    // The checks are back on before the class reads, so the insert alone gets past them.
    Exec("PRAGMA ignore_check_constraints=OFF");
    QuotationLineitems line;
    ASSERT_TRUE(line.Load(rt::Variant(int32_t(1))));
    EXPECT_EQ(line.CurrencyRate(), 0);
    // The rate that does not fit is passed over without stopping the load: the columns after it
    // are still filled and no box is shown.
    EXPECT_EQ(line.Disc_2(), 6);
    EXPECT_EQ(line.ItemNumber(), "ITM");
    EXPECT_EQ(Boxes().Count(), 0u);

    // LoadList gives up on the same row, returning null and showing one box, so callers must test
    // its result.
    EXPECT_EQ(line.LoadList(""), nullptr);
    ASSERT_EQ(Boxes().Count(), 1u);
    EXPECT_NE(Boxes().Shown()[0].prompt.find(fwtest::ErrorBoxTail("QuotationLineitems", "LoadList")),
              std::string::npos);
}

}  // namespace
