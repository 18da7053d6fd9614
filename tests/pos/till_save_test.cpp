// Saving a bill's values: header, number, booking, table status and lines in
// one transaction.
#include <gtest/gtest.h>

#include "platform/runtime/Clock.h"
#include "tests/pos/TillBillFixture.h"

using modNota::SaveFailed;
using modNota::SaveNota;

// Each test builds its arguments with NewBill, changes the few fields it is about, calls SaveNota
// and then reads the tables back by SQL. To save a stored bill again, a test has to carry the
// result of the earlier save back into the arguments (number, stamp and line numbers), because
// SaveNota knows the bill by what it is handed.
class TillSave : public TillBillFixture {};

// A first save has to leave its mark in every table that takes part: the header in Invoice, the
// booking, the room's status and bill number, the numbering, and the lines. The bill number drawn
// in the save ties them together, so the same POS-00001 is looked for in each place.
TEST_F(TillSave, NewBillStoresHeaderBookingTableAndLines) {
    auto a = NewBill({Row("KOPI", "1", "10000", "10000"), Row("TEH", "1", "5000", "5000")});
    auto r = SaveNota(gAdoConnection, a);
    EXPECT_EQ(r.number, "POS-00001");
    ASSERT_EQ(r.lineNumbers.size(), 2u);
    // A later save finds a stored line by this number, so the two must be real and distinct.
    EXPECT_NE(r.lineNumbers[0], 0);
    EXPECT_NE(r.lineNumbers[1], r.lineNumbers[0]);

    auto inv = gAdoConnection->Execute("SELECT * FROM Invoice");
    ASSERT_FALSE(inv->EOF_());
    EXPECT_EQ(rt::CStr((*inv)["Invoice Type"]), "I");
    EXPECT_EQ(rt::CStr((*inv)["Type of Invoice"]), "Simple");
    EXPECT_EQ(rt::CStr((*inv)["Source of Order"]), "POS");
    EXPECT_EQ(rt::CStr((*inv)["Payment Terms"]), "CASH");
    EXPECT_EQ(rt::CStr((*inv)["Sales Tax Code"]), "PPN");
    EXPECT_EQ(rt::CStr((*inv)["Sold to Customer"]), "TUNAI");
    EXPECT_EQ(rt::CStr((*inv)["Comments"]), "POS-1-ani");
    EXPECT_EQ(rt::CCur((*inv)["Inv Amount"]), rt::Currency::fromInt(15000));
    EXPECT_EQ(rt::CCur((*inv)["Tax"]), rt::Currency::fromInt(1500));
    EXPECT_FALSE(rt::CBool((*inv)["Paid"]));
    // The numbering holds the next number to try, not the last one used: after POS-00001 is drawn
    // it stands at 2.
    EXPECT_EQ(Value("SELECT VarValue FROM [system variabel] WHERE VarName='TEST Numbering'"), rt::Variant("2"));

    auto bk = gAdoConnection->Execute("SELECT * FROM [FB Room Reservation]");
    ASSERT_FALSE(bk->EOF_());
    EXPECT_EQ(rt::CStr((*bk)["Invoice Number"]), "POS-00001");
    EXPECT_EQ(rt::CStr((*bk)["Room Number"]), "M1");
    EXPECT_EQ(rt::CStr((*bk)["Waiter"]), "Budi");
    EXPECT_EQ(rt::CLng((*bk)["Total Person"]), 2);
    EXPECT_EQ(rt::CLng((*bk)["Total Hours"]), 1);
    EXPECT_FALSE((*bk)["Start Time"].isNull());
    // Count hands back the number in the first field, so here it reads the Status value itself and
    // not how many rooms match.
    EXPECT_EQ(Count("SELECT Status FROM [FB Room] WHERE [Room Code]='M1'"), 1);
    EXPECT_EQ(Value("SELECT Nota FROM [FB Room] WHERE [Room Code]='M1'"), rt::Variant("POS-00001"));

    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems] WHERE [Invoice Number]='POS-00001'"), 2);
    // Looking the line up by the first number handed back, and finding KOPI there, shows that the
    // numbers come back in the order of the bill's lines.
    auto ln = gAdoConnection->Execute("SELECT * FROM [Invoice Lineitems] WHERE [Line Number]=" +
                                      std::to_string(r.lineNumbers[0]));
    ASSERT_FALSE(ln->EOF_());
    EXPECT_EQ(rt::CStr((*ln)["Item Number"]), "KOPI");
    EXPECT_TRUE(rt::CBool((*ln)["Taxable"]));
    EXPECT_TRUE(rt::CBool((*ln)["Shipped"]));
    EXPECT_EQ(rt::CStr((*ln)["Warehouse Code"]), "GD1");
    // The bill's line does not carry this account; the save takes it from the preferences.
    EXPECT_EQ(rt::CLng((*ln)["Revenue Acct ID"]), 4100);
    EXPECT_EQ(rt::CStr((*ln)["Currency Code"]), "IDR");
    EXPECT_EQ(rt::CStr((*ln)["Multi Unit"]), "PCS");
    // A line without a promotion descriptor leaves the column Null, not an empty string.
    EXPECT_TRUE((*ln)["Comments"].isNull());
}

// The row put in first takes POS-00001, so the draw has to move on to POS-00002. The booking and
// the line are checked under the new number too: a part written under the provisional number would
// hang on the other till's bill.
TEST_F(TillSave, TheNumberIsDrawnInsideTheSaveAndSkipsOneTakenMeanwhile) {
    // Another till stored the provisional number after this bill was opened.
    Exec("INSERT INTO Invoice ([Invoice Number], [Source of Order], Paid) VALUES ('POS-00001', 'POS', False)");
    auto r = SaveNota(gAdoConnection, NewBill({Row("KOPI", "1", "10000", "10000")}));
    EXPECT_EQ(r.number, "POS-00002");
    EXPECT_EQ(Value("SELECT [Room Number] FROM [FB Room Reservation] WHERE [Invoice Number]='POS-00002'"),
              rt::Variant("M1"));
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems] WHERE [Invoice Number]='POS-00002'"), 1);
}

// The bill's share of the discount, the tax and the net amount of each line.
struct LineCase {
    // Also becomes the test's name in the suite, so it may hold only letters, digits and
    // underscores and must not repeat.
    const char* name;
    TillBillFixture::Cells row;
    // Kept as text and parsed into an exact decimal, so that 0.1 reaches the header as a tenth and
    // not as the nearest binary fraction.
    const char* billDisc;
    // The line's own discount, its share of the bill discount, the tax, and the amount less that
    // share plus the tax. For the Taxable case: 10,000 less 1,000 is 9,000, the tax on that is
    // 900, and the net is 9,900.
    double discountAmount, addition, ppn, nett;
    // Expected in both Unit and Multi Unit; a line with an empty unit is stored as PCS.
    const char* unit;
};

// Cases show under their names.
inline void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class TillSaveLines : public TillBillFixture, public ::testing::WithParamInterface<LineCase> {};

TEST_P(TillSaveLines, StoredAmounts) {
    const LineCase& c = GetParam();
    auto a = NewBill({LineOf(c.row)});
    // The parse writes straight into the header's rate. It is asserted because a text that did not
    // parse would leave the case running with another rate.
    ASSERT_TRUE(rt::Exact::parse(c.billDisc, a.header.discPrc));
    SaveNota(gAdoConnection, a);
    auto ln = gAdoConnection->Execute("SELECT * FROM [Invoice Lineitems]");
    ASSERT_FALSE(ln->EOF_());
    // The expected doubles go through the same conversion to currency as the stored values, so
    // that 2345678.9 is compared as a four-place decimal and not as a binary fraction.
    EXPECT_EQ(rt::CCur((*ln)["Discount Amount"]), rt::CCur(rt::Variant(c.discountAmount)));
    EXPECT_EQ(rt::CCur((*ln)["Discount Addition"]), rt::CCur(rt::Variant(c.addition)));
    EXPECT_EQ(rt::CCur((*ln)["PPN Amount"]), rt::CCur(rt::Variant(c.ppn)));
    EXPECT_EQ(rt::CCur((*ln)["Nett Amount"]), rt::CCur(rt::Variant(c.nett)));
    EXPECT_EQ(rt::CStr((*ln)["Unit"]), c.unit);
    EXPECT_EQ(rt::CStr((*ln)["Multi Unit"]), c.unit);
}

// The row's cells are line number, code, name, quantity, unit, price, discount amount, discount
// rate, amount and promotion. The net is worked from the amount cell, not from quantity and price:
// in DiscountAmountExact 3 x 333.5 less 500.25 would be 500.25, but the cell says 500 and so does
// the net. EightDigitPrice uses 23,456,789 because a Single cannot hold that odd number, so an
// amount passed through one would come out changed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TillSaveLines,
    ::testing::Values(LineCase{"Taxable",
                               {"", "KOPI", "Kopi", "1", "PCS", "10000", "0", "0", "10000", ""},
                               "0.1",
                               0,
                               1000,
                               900,
                               9900,
                               "PCS"},
                      LineCase{"NotTaxable",
                               {"", "TEH", "Teh", "2", "GLS", "5000", "0", "0", "10000", ""},
                               "0.1",
                               0,
                               1000,
                               0,
                               9000,
                               "GLS"},
                      LineCase{"UnknownItemIsNotTaxable",
                               {"", "XYZ", "?", "1", "", "10000", "0", "0", "10000", ""},
                               "0",
                               0,
                               0,
                               0,
                               10000,
                               "PCS"},
                      // The line's discount amount is stored as the bill holds it, every digit.
                      LineCase{"DiscountAmountExact",
                               {"", "TEH", "Teh", "3", "PCS", "333.5", "500.25", "0.5", "500", ""},
                               "0",
                               500.25,
                               0,
                               0,
                               500,
                               "PCS"},
                      // Tax 0.1 (a Single setting) on 100,000 less a tenth: 9,000 and a net 99,000, not 9000.0001.
                      LineCase{"RatesAsTyped",
                               {"", "KOPI", "Kopi", "1", "PCS", "100000", "0", "0", "100000", ""},
                               "0.1",
                               0,
                               10000,
                               9000,
                               99000,
                               "PCS"},
                      LineCase{"EightDigitPrice",
                               {"", "KOPI", "Kopi", "1", "PCS", "23456789", "0", "0", "23456789", ""},
                               "0",
                               0,
                               0,
                               2345678.9,
                               25802467.9,
                               "PCS"},
                      LineCase{"PaddedAndGroupedCells",
                               {"", "KOPI", "Kopi", "1", "PCS", "10,000.00", "           1000", "0.1", "9,000.00", ""},
                               "0",
                               1000,
                               0,
                               900,
                               9900,
                               "PCS"}),
    [](const ::testing::TestParamInfo<LineCase>& i) { return std::string(i.param.name); });

// The first row without an item code ends the bill. Of these five rows the first three are stored,
// and the TEH after the gap is dropped although it has a code. The list of line numbers is then
// shorter than a.lines, so a caller copying the numbers back must loop over the result and not
// over its own rows.
TEST_F(TillSave, RowsEndAtTheFirstEmptyItemCode) {
    auto a = NewBill({Row("KOPI", "1", "10000", "10000"), Row("TEH", "1", "5000", "5000"),
                      Row("KOPI", "2", "10000", "20000"), Row("", "1", "1", "1"), Row("TEH", "9", "1", "9")});
    auto r = SaveNota(gAdoConnection, a);
    EXPECT_EQ(r.lineNumbers.size(), 3u);
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems]"), 3);
}

// "0" stands for no warehouse chosen. The save replaces it by a real location code on every line,
// so no line is stored under "0".
TEST_F(TillSave, WarehouseZeroTakesTheFirstShippingLocation) {
    auto a = NewBill({Row("KOPI", "1", "10000", "10000"), Row("TEH", "1", "5000", "5000")});
    a.warehouse = "0";
    SaveNota(gAdoConnection, a);
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems] WHERE [Warehouse Code]='GD-UTAMA'"), 2);
}

// The second save must update in place: one header, one booking and two lines remain, under the
// same numbers. The start time, the room's status and the numbering belong to the first save and
// must not move again.
TEST_F(TillSave, SecondSaveRewritesTheSameRowsAndKeepsTheTableAndStartTime) {
    auto a = NewBill({Row("KOPI", "1", "10000", "10000", "0", "0", "Category=1;Tipe=1;Qty=1;Nilai=0"),
                      Row("TEH", "1", "5000", "5000")});
    // An empty guest count becomes 1, both in the booking and in the result, so that the caller
    // can show what was stored.
    a.booking.totalPerson = "";
    // The clock is fixed at 12:00 for the first save and at 13:00 for the second, so the two
    // booking times can be told apart below.
    rt::SetClock(rt::DateTime::fromParts(2026, 3, 14, 12, 0, 0));
    auto first = SaveNota(gAdoConnection, a);
    EXPECT_EQ(first.totalPerson, "1");
    EXPECT_EQ(Count("SELECT [Total Person] FROM [FB Room Reservation]"), 1);
    // The table is freed by someone else meanwhile: a later save does not occupy it again.
    Exec("UPDATE [FB Room] SET Status=0, Nota=''");

    // What makes this a save of the stored bill: its number, the stamp of the last save, the
    // booking no longer marked as a first save, and the line numbers copied back. A line left
    // without its number would be added as a new row.
    a.header.state = 3;
    a.header.number = first.number;
    a.loaded = first.stamp;
    a.booking.firstSave = false;
    a.header.total = rt::Currency::fromInt(35000);
    for (size_t i = 0; i < first.lineNumbers.size(); ++i) a.lines[i].lineNumber = first.lineNumbers[i];
    a.lines[1].qty = rt::Exact::fromInt(5);
    a.lines[1].amount = rt::Currency::fromInt(25000);
    a.lines[0].promo = "";  // an emptied descriptor leaves the stored one
    rt::SetClock(rt::DateTime::fromParts(2026, 3, 14, 13, 0, 0));
    auto second = SaveNota(gAdoConnection, a);
    // Gives the real time back, so that the fixed hour does not reach into other tests.
    rt::SetClock(std::nullopt);
    EXPECT_EQ(second.number, first.number);
    EXPECT_EQ(second.lineNumbers, first.lineNumbers);

    EXPECT_EQ(Count("SELECT count(*) FROM Invoice"), 1);
    EXPECT_EQ(rt::CCur(Value("SELECT [Inv Amount] FROM Invoice")), rt::Currency::fromInt(35000));
    EXPECT_EQ(Count("SELECT count(*) FROM [FB Room Reservation]"), 1);
    // Still 0, as it was set by hand above: a repeated save does not mark the table again.
    EXPECT_EQ(Count("SELECT Status FROM [FB Room] WHERE [Room Code]='M1'"), 0);
    // The start stays at the first save's 12:00 while the end moves to the second save's 13:00.
    EXPECT_EQ(rt::CDate(Value("SELECT [Start Time] FROM [FB Room Reservation]")),
              rt::DateTime::fromParts(2026, 3, 14, 12, 0, 0));
    EXPECT_EQ(rt::CDate(Value("SELECT [End Time] FROM [FB Room Reservation]")),
              rt::DateTime::fromParts(2026, 3, 14, 13, 0, 0));
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems]"), 2);
    EXPECT_EQ(rt::CSng(Value("SELECT Quantity FROM [Invoice Lineitems] WHERE [Item Number]='TEH'")), 5.0f);
    EXPECT_EQ(Value("SELECT Comments FROM [Invoice Lineitems] WHERE [Item Number]='KOPI'"),
              rt::Variant("Category=1;Tipe=1;Qty=1;Nilai=0"));
    // Numbering moved on once, at the first save.
    EXPECT_EQ(Value("SELECT VarValue FROM [system variabel] WHERE VarName='TEST Numbering'"), rt::Variant("2"));
}

// Everything in the header is changed, but only part of it may arrive. The customer (in three
// columns over two tables) and the discount are rewritten; the salesman, the comments, the invoice
// type, the returned bill's number and the room keep what the first save stored. In particular, a
// sale cannot be turned into a return by a later save.
TEST_F(TillSave, ASavedBillRewritesOnlyItsChangeableHeaderColumns) {
    auto a = NewBill({Row("KOPI", "1", "10000", "10000")});
    auto first = SaveNota(gAdoConnection, a);
    a.header.state = 2;
    a.header.number = first.number;
    a.loaded = first.stamp;
    a.header.customer = "C001";
    a.header.salesman = "OTHER";
    a.header.comments = "POS-2-budi";
    a.header.retur = true;
    a.header.returNo = "X";
    a.header.discPrc = rt::Exact::fromRaw(50000);  // 0.05
    a.booking.roomCode = "M2";                     // the table is moved only by the move command
    a.booking.firstSave = false;
    SaveNota(gAdoConnection, a);
    auto inv = gAdoConnection->Execute("SELECT * FROM Invoice");
    EXPECT_EQ(rt::CStr((*inv)["Sold to Customer"]), "C001");
    EXPECT_EQ(rt::CStr((*inv)["Ship to Customer"]), "C001");
    EXPECT_EQ(rt::CSng((*inv)["Discount"]), 0.05f);
    EXPECT_EQ(rt::CStr((*inv)["Salesman"]), "ANI");
    EXPECT_EQ(rt::CStr((*inv)["Comments"]), "POS-1-ani");
    EXPECT_EQ(rt::CStr((*inv)["Invoice Type"]), "I");
    EXPECT_EQ(rt::CStr((*inv)["Your Order #"]), "");
    EXPECT_EQ(Value("SELECT [Room Number] FROM [FB Room Reservation]"), rt::Variant("M1"));
    EXPECT_EQ(Value("SELECT [Customer Code] FROM [FB Room Reservation]"), rt::Variant("C001"));
}

// The retur flag decides the type, and returNo goes into [Your Order #]. The quantity and amount
// come in already negative.
TEST_F(TillSave, AReturnNoteIsTypeRWithTheReturnedBillsNumber) {
    auto a = NewBill({Row("KOPI", "-1", "10000", "-10000")});
    a.header.retur = true;
    a.header.returNo = "POS-00077";
    SaveNota(gAdoConnection, a);
    EXPECT_EQ(Value("SELECT [Invoice Type] FROM Invoice"), rt::Variant("R"));
    EXPECT_EQ(Value("SELECT [Your Order #] FROM Invoice"), rt::Variant("POS-00077"));
}

TEST_F(TillSave, ANewBillBelongsToNoAccount) {
    Exec("UPDATE Invoice SET [Account ID]=0");
    auto a = NewBill({Row("KOPI", "1", "10000", "10000")});
    SaveNota(gAdoConnection, a);
    EXPECT_EQ(Count("SELECT [Account ID] FROM Invoice"), 0);
}

// The header is inserted by hand, so it has no booking yet. The save adds the missing booking row,
// but with firstSave off it leaves the room's status at 0, where a new bill would set it to 1.
TEST_F(TillSave, AReopenedBillWithoutBookingGetsOneButTheTableIsNotMarked) {
    Exec(
        "INSERT INTO Invoice ([Invoice Number], [Source of Order], [Invoice Type], Paid) VALUES ('B-1', 'POS', 'I', "
        "False)");
    auto a = NewBill({Row("KOPI", "1", "10000", "10000")});
    a.header.state = 2;
    a.header.number = "B-1";
    // No earlier save handed back a stamp here, so it is read from the stored bill.
    a.loaded = BillStamp::Of(*gAdoConnection, "B-1");
    a.booking.firstSave = false;
    SaveNota(gAdoConnection, a);
    EXPECT_EQ(Value("SELECT [Room Number] FROM [FB Room Reservation] WHERE [Invoice Number]='B-1'"), rt::Variant("M1"));
    EXPECT_EQ(Count("SELECT Status FROM [FB Room] WHERE [Room Code]='M1'"), 0);
}

TEST_F(TillSave, EmptyWaiterIsStoredAsNil) {
    auto a = NewBill({Row("KOPI", "1", "10000", "10000")});
    a.booking.waiter = "";
    SaveNota(gAdoConnection, a);
    EXPECT_EQ(Value("SELECT Waiter FROM [FB Room Reservation]"), rt::Variant("NIL"));
}

// A line number is honoured only together with its bill's number. Matching on the line number
// alone would turn the other bill's TEH into this bill's KOPI; instead the line is stored as a new
// row.
TEST_F(TillSave, ALineIsRewrittenOnlyUnderItsOwnBill) {
    auto other = NewBill({Row("TEH", "1", "5000", "5000")});
    auto stored = SaveNota(gAdoConnection, other);
    // This bill's grid names the other bill's line: that line is left alone.
    Exec("UPDATE [FB Room] SET Status=0, Nota=''");
    auto a = NewBill({Row("KOPI", "1", "10000", "10000")});
    a.lines[0].lineNumber = stored.lineNumbers[0];
    auto r = SaveNota(gAdoConnection, a);
    // The caller gets the new row's number in place of the foreign one, so its next save finds the
    // right line.
    EXPECT_NE(r.lineNumbers[0], stored.lineNumbers[0]);
    EXPECT_EQ(Value("SELECT [Item Number] FROM [Invoice Lineitems] WHERE [Line Number]=" +
                    std::to_string(stored.lineNumbers[0])),
              rt::Variant("TEH"));
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems] WHERE [Invoice Number]=" + tol::SqlQuote(r.number)), 1);
}

// ---- refusals: nothing is written ----------------------------------------------

TEST_F(TillSave, APaidBillIsNotSavedAgain) {
    auto a = NewBill({Row("KOPI", "1", "10000", "10000")});
    auto first = SaveNota(gAdoConnection, a);
    // The payment arrives after the bill was saved, so the arguments below still describe it as an
    // open bill.
    Exec("UPDATE Invoice SET Paid=True");
    // The whole database is compared before and after, so a write to any table would show, not
    // just one to Invoice.
    const std::string before = Dump();
    a.header.state = 3;
    a.header.number = first.number;
    // A changed total makes sure that a header written by mistake would differ from the stored
    // one.
    a.header.total = rt::Currency::fromInt(1);
    try {
        SaveNota(gAdoConnection, a);
        FAIL() << "saved a paid bill";
    } catch (const SaveFailed& e) {
        // The stamp is not carried over here, and the refusal still has to be the one about the
        // paid bill.
        EXPECT_EQ(e.Description, modNota::kPaidBillMessage);
        EXPECT_FALSE(e.Shown);
    }
    EXPECT_EQ(Dump(), before);
}

// The state says the bill is stored, but no row has that number. The save must refuse rather than
// insert the bill afresh under GONE-1.
TEST_F(TillSave, AStoredBillThatIsGoneIsNotWritten) {
    auto a = NewBill({Row("KOPI", "1", "10000", "10000")});
    a.header.state = 2;
    a.header.number = "GONE-1";
    const std::string before = Dump();
    EXPECT_THROW(SaveNota(gAdoConnection, a), SaveFailed);
    EXPECT_EQ(Dump(), before);
}

// Only the second line fails; the first can be worked out. The save must still leave nothing
// behind, neither the header nor the good line.
TEST_F(TillSave, ALineThatCannotBeWorkedOutUndoesTheWholeBill) {
    auto a = NewBill({Row("KOPI", "1", "10000", "10000"), Row("TEH", "1", "5000", "10000")});
    // The second line's share of a bill discount of 200 % lies past the largest amount.
    a.lines[1].amount = rt::Currency::fromRaw(INT64_MAX / 2 + 1);
    // The raw amount above is 2^62, and twice that is 2^63, one more than a signed 64-bit integer
    // holds. The first line's share is only 20,000.
    a.header.discPrc = rt::Exact::fromInt(2);
    ExpectSaveUndone(a, "SaveNotaDetail");
}
