// The till's line store and header reader on their own.
#include <gtest/gtest.h>

#include "pos/till/store/InvoiceEx.h"
#include "pos/till/store/InvoiceLineitemsEX.h"
#include "tests/pos/TillBillFixture.h"

// Runs the till's line store and header reader directly against the fixture's database, with no
// sale screen. Ins either adds a line or, given a line number, updates that line. Its return code
// tells success, while NewLineNumber tells whether a row was added, so the tests check the two
// together and then read the table back.
class TillLineStore : public TillBillFixture {
protected:
    // Leaves p_Line_Number and the revenue account unset, so Ins adds a row and takes the account
    // from the preferences.
    static InvoiceLineitemsEX::Line Line(const std::string& bill, const std::string& item) {
        InvoiceLineitemsEX::Line l;
        l.p_Invoice_Number = bill;
        l.p_Item_Number = item;
        l.p_Quantity = 1;
        l.p_Unit = "PCS";
        l.p_Price = rt::Currency::fromInt(100);
        l.p_Amount = rt::Currency::fromInt(100);
        l.p_Warehouse_Code = "GD1";
        l.p_Currency_Rate = rt::Currency::fromInt(1);
        return l;
    }
};

TEST_F(TillLineStore, InsHandsBackTheNewLineNumberAndUpdatesByIt) {
    InvoiceLineitemsEX ex;
    auto l = Line("B-1", "KOPI");
    ASSERT_EQ(ex.Ins(l), 0);
    const int32_t first = ex.NewLineNumber();
    ASSERT_NE(first, 0);
    ASSERT_EQ(ex.Ins(Line("B-1", "TEH")), 0);
    EXPECT_EQ(ex.NewLineNumber(), first + 1);

    // The number handed back by the first Ins turns the same call into an update: KOPI goes to 7
    // and the count stays at 2.
    l.p_Line_Number = first;
    l.p_Quantity = 7;
    ASSERT_EQ(ex.Ins(l), 0);
    EXPECT_EQ(ex.NewLineNumber(), 0);  // updated, nothing added
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems]"), 2);
    EXPECT_EQ(rt::CSng(Value("SELECT Quantity FROM [Invoice Lineitems] WHERE [Line Number]=" + std::to_string(first))),
              7.0f);
    // The preferences' revenue account when the caller gives none.
    EXPECT_EQ(Count("SELECT [Revenue Acct ID] FROM [Invoice Lineitems] WHERE [Line Number]=" + std::to_string(first)),
              4100);

    ado::RecordsetPtr rs;
    ASSERT_EQ(ex.sel(first, rs), 0);
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CStr((*rs)["Item Number"]), "KOPI");
    ASSERT_EQ(ex.LoadAll("B-1", rs), 0);
    EXPECT_EQ(rs, ex.m_RST);
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rt::CLng((*rs)["Line Number"]), first);
}

TEST_F(TillLineStore, EmptyBillNumberWritesNothing) {
    InvoiceLineitemsEX ex;
    // Success here doesn't mean a row was stored; only the zero line number and the count show
    // that.
    EXPECT_EQ(ex.Ins(Line("", "KOPI")), 0);
    EXPECT_EQ(ex.NewLineNumber(), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems]"), 0);
}

TEST_F(TillLineStore, AFailedInsertIsReportedAndHandsBackNoNumber) {
    WriteIniText("[Main]\nDisplayError=1\n");
    InvoiceLineitemsEX ex;
    // This insert must succeed before writes are made to fail: it leaves a nonzero number, so the
    // 0 below proves that a failed Ins clears it.
    ASSERT_EQ(ex.Ins(Line("B-1", "KOPI")), 0);
    FailWrites("INSERT", "Invoice Lineitems");
    EXPECT_NE(ex.Ins(Line("B-1", "TEH")), 0);
    EXPECT_EQ(ex.NewLineNumber(), 0);
    ASSERT_GE(rec_->Count(), 1u);
    EXPECT_NE(rec_->Last().prompt.find("Sub/Function: Ins"), std::string::npos);
    EXPECT_NE(rec_->Last().prompt.find("Module Name: Invoice Lineitems"), std::string::npos);
}

TEST_F(TillLineStore, InvoiceExOpensTheBillsRow) {
    Exec("INSERT INTO Invoice ([Invoice Number], Salesman) VALUES ('B-1', 'ANI')");
    InvoiceEx ex;
    ASSERT_EQ(ex.Load("B-1"), 0);
    ASSERT_FALSE(ex.m_RST->EOF_());
    EXPECT_EQ(rt::CStr((*ex.m_RST)["Salesman"]), "ANI");
    // An absent bill is no error: Load returns 0 and the caller must test EOF_. Reusing ex also
    // shows that B-1's row doesn't linger.
    ASSERT_EQ(ex.Load("B-2"), 0);
    EXPECT_TRUE(ex.m_RST->EOF_());
    // An apostrophe would end an SQL text literal early if it went in unquoted.
    ASSERT_EQ(ex.Load("it's"), 0);
    EXPECT_TRUE(ex.m_RST->EOF_());
}
