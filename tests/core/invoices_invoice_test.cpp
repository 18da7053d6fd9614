// The bill header Invoice and its list: what the till relies on beyond the
// common pattern (the conformance suite covers that).
#include <gtest/gtest.h>

#include "core/invoices/Invoice.h"
#include "platform/com/Registry.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::Invoice;
using tol::InvoiceList;

class InvoiceTest : public fwtest::FrameworkDb {
protected:
    // A bill header as the till writes one.
    std::shared_ptr<Invoice> Bill(const std::string& number, bool paid = false) {
        auto inv = std::make_shared<Invoice>();
        inv->setInvoiceNumber(number);
        inv->setSoldtoCustomer("CASH");
        inv->setInvoiceDate(rt::DateTime::fromParts(2026, 12, 14, 19, 5, 0));
        inv->setSalesman("W01");
        inv->setTax(rt::Currency::fromInt(1500));
        inv->setDiscount(0.05f);
        inv->setPaid(paid);
        inv->setPrintCounter(2);
        inv->setInvAmount(rt::Currency::fromInt(16500));
        return inv;
    }
};

TEST_F(InvoiceTest, DeclarationGivesTheColumnsAndIdentifiers) {
    Invoice inv;
    ASSERT_EQ(inv.GetFieldCount(), 45);
    EXPECT_EQ(inv.GetFieldName(1), "Invoice Number");
    EXPECT_EQ(inv.GetFieldName(9), "Your Order #");
    EXPECT_EQ(inv.GetFieldName(45), "Disc_Amount_3");
    InvoiceList list;
    EXPECT_EQ(list.GetFieldCount(), 45);
    EXPECT_EQ(list.GetFieldName(45), "Disc_Amount_3");

    const com::ClassInfo* cls = com::FindClass("{74B05DC7-79AF-4490-993A-DA814D83D9B6}");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->progId, "TOL_BASE.Invoice");
    const com::ClassInfo* listCls = com::FindClass("TOL_BASE.InvoiceList");
    ASSERT_NE(listCls, nullptr);
    EXPECT_EQ(listCls->clsid, "{FCA7BFC5-F441-4589-92F9-E42ABF1C1144}");
    EXPECT_FALSE(listCls->creatable);
}

TEST_F(InvoiceTest, NewBillInsertsEveryColumnWithEmptyTextsNotNull) {
    auto inv = Bill("B-0001");
    int saved = 0;
    inv->OnRecordSaved.connect([&](tol::TableRecord&) { ++saved; });
    ASSERT_TRUE(inv->Save(true));
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(inv->IsNew());
    EXPECT_EQ(inv->InvoiceNumber(), "B-0001");
    EXPECT_EQ(inv->SoldtoCustomer(), "CASH");
    EXPECT_EQ(RowCount("Invoice"), 1);
    // Texts the till never set are stored as empty texts.
    EXPECT_EQ(rt::CLng(Scalar("Select Count(*) From [Invoice] Where [Comments]='' And [Posting GL ID]=''")), 1);

    Invoice back;
    ASSERT_TRUE(back.Load("B-0001"));
    EXPECT_EQ(back.InvoiceDate(), rt::DateTime::fromParts(2026, 12, 14, 19, 5, 0));
    EXPECT_EQ(back.Tax(), rt::Currency::fromInt(1500));
    EXPECT_EQ(back.Discount(), 0.05f);
    EXPECT_EQ(back.PrintCounter(), 2);
    EXPECT_EQ(back.InvAmount(), rt::Currency::fromInt(16500));
    EXPECT_FALSE(back.Paid());
}

// The till writes the bill's discount and tax totals with its own statement;
// a later Save of the header through the class leaves them as they are.
TEST_F(InvoiceTest, TableHoldsTheTillsOwnColumnsAndSaveLeavesThem) {
    ASSERT_TRUE(Bill("B-0002")->Save());
    Exec(
        "update Invoice set paid=-1,[Inv Amount]='16500',[Disc Amount]='825',[PPN Amount]='1500' "
        "where [invoice number] = 'B-0002'");
    Invoice inv;
    ASSERT_TRUE(inv.Load("B-0002"));
    EXPECT_TRUE(inv.Paid());
    inv.setComments("meja 4");
    ASSERT_TRUE(inv.Save(true));
    EXPECT_EQ(rt::CDbl(Scalar("Select [Disc Amount] From [Invoice]")), 825.0);
    EXPECT_EQ(rt::CDbl(Scalar("Select [PPN Amount] From [Invoice]")), 1500.0);
    EXPECT_EQ(rt::CStr(Scalar("Select [Comments] From [Invoice]")), "meja 4");
}

TEST_F(InvoiceTest, EditedBillUpdatesTheRowItWasLoadedFrom) {
    ASSERT_TRUE(Bill("B-0003")->Save());
    Invoice inv;
    ASSERT_TRUE(inv.Load("B-0003"));
    inv.setInvoiceNumber("B-9999");  // the key column is never rewritten
    inv.setShiptoCustomer("C-17");
    ASSERT_TRUE(inv.Save(true));
    EXPECT_EQ(inv.InvoiceNumber(), "B-0003");
    EXPECT_EQ(RowCount("Invoice"), 1);
    EXPECT_EQ(rt::CStr(Scalar("Select [Ship to Customer] From [Invoice] Where [Invoice Number]='B-0003'")), "C-17");
}

// Bill numbers come from the numbering pattern and may hold an apostrophe:
// the number is quoted into the statements, never pasted.
TEST_F(InvoiceTest, NumberWithAnApostropheLoadsAndSaves) {
    ASSERT_TRUE(Bill("O'NEIL-1")->Save());
    Invoice inv;
    ASSERT_TRUE(inv.Load("O'NEIL-1"));
    inv.setComments("x");
    ASSERT_TRUE(inv.Save());
    EXPECT_EQ(RowCount("Invoice"), 1);
    EXPECT_FALSE(inv.Load("' OR ''='"));
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(InvoiceTest, MissingBillLoadsFalseAndStaysCleared) {
    ASSERT_TRUE(Bill("B-0004")->Save());
    Invoice inv;
    ASSERT_TRUE(inv.Load("B-0004"));
    int loaded = 0;
    inv.OnRecordLoad.connect([&](tol::TableRecord&) { ++loaded; });
    EXPECT_FALSE(inv.Load("B-0005"));
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(inv.IsNew());
    EXPECT_EQ(inv.InvoiceNumber(), "");
    EXPECT_EQ(inv.InvoiceDate(), rt::Date());
}

// Joining bills: the till lists the unpaid ones with its own clause and
// walks the list in the order the rows came.
TEST_F(InvoiceTest, UnpaidBillsListInRowOrderWithTheTillsClause) {
    const char* numbers[] = {"B-0010", "B-0011", "B-0012", "B-0013"};
    const bool paid[] = {false, true, false, false};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Bill(numbers[i], paid[i])->Save());

    auto list = Invoice().LoadList(" where paid=false");
    ASSERT_TRUE(list);
    std::vector<std::string> walked;
    for (auto inv : *list) walked.push_back(inv->InvoiceNumber());
    EXPECT_EQ(walked, (std::vector<std::string>{"B-0010", "B-0012", "B-0013"}));
    for (auto inv : list->NewEnum()) {
        EXPECT_FALSE(inv->IsNew());
        EXPECT_FALSE(inv->IsDirty());
    }
    ASSERT_TRUE(list->Item(":b-0012"));  // keys compare without regard to case
    EXPECT_EQ(list->Key(*list->Item(2)), ":B-0012");
    EXPECT_FALSE(list->Item(0));
    EXPECT_FALSE(list->Item(4));

    auto none = Invoice().LoadList(" where paid=true and [Invoice Number]='B-0010'");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(InvoiceTest, NumbersDifferingOnlyInCaseAreOneBill) {
    // Bill numbers compare without regard to case, as Jet's do: the unique
    // index refuses the second, and the list holds the first.
    ASSERT_TRUE(Bill("b-0020")->Save());
    EXPECT_FALSE(Bill("B-0020")->Save());
    EXPECT_EQ(Boxes().Count(), 1u);
    auto list = Invoice().LoadList("");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(1)->InvoiceNumber(), "b-0020");
}

TEST_F(InvoiceTest, ListAddFillsANewDirtyObject) {
    InvoiceList list;
    int inserted = 0;
    list.OnRecordInsert.connect([&](const std::shared_ptr<Invoice>&) { ++inserted; });
    const rt::DateTime day = rt::DateTime::fromParts(2026, 1, 2);
    auto inv = list.Add("A1", "T", "SO1", "R", 7, "C1", "C2", day, "PO#1", "web", "COD", "S1", "FOB", "truck",
                        rt::Currency::fromInt(1), rt::Currency::fromInt(2), rt::Currency::fromInt(3), 0.1f,
                        rt::Currency::fromInt(4), true, "c", "PPN", 10.0f, "PPH", 2.0f, true, "GL", true, true, "D",
                        "TR", "CAP", true, "PAY", "INS", "PK", 0.2f, 0.3f, 5, rt::Currency::fromInt(6),
                        rt::Currency::fromInt(7), rt::Currency::fromInt(8), rt::Currency::fromInt(9),
                        rt::Currency::fromInt(10), rt::Currency::fromInt(11), ":A1");
    ASSERT_TRUE(inv);
    EXPECT_TRUE(inv->IsNew());
    EXPECT_TRUE(inv->IsDirty());
    EXPECT_EQ(inv->YourOrder(), "PO#1");
    EXPECT_EQ(inv->SalesTaxPercent2(), 2.0f);
    EXPECT_EQ(inv->Disc_Amount_3(), rt::Currency::fromInt(11));
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(list.Item(":A1"), inv);
    EXPECT_ANY_THROW(list.Add("A2", "", "", "", 0, "", "", day, "", "", "", "", "", "", {}, {}, {}, 0.f, {}, false, "",
                              "", 0.f, "", 0.f, false, "", false, false, "", "", "", false, "", "", "", 0.f, 0.f, 0, {},
                              {}, {}, {}, {}, {}, ":a1"));
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace

namespace {

TEST_F(InvoiceTest, ABillNeedsANumberOfItsOwn) {
    // Without a number: the broken-rules box names the column, nothing is written.
    auto none = Bill("");
    EXPECT_FALSE(none->Save());
    ASSERT_EQ(Boxes().Count(), 1u);
    EXPECT_NE(Boxes().Shown()[0].prompt.find("Invoice Number"), std::string::npos);
    EXPECT_EQ(RowCount("Invoice"), 0);
    // Given one afterwards, the same object saves.
    none->setInvoiceNumber("B-1");
    EXPECT_TRUE(none->Save());
    // A second bill under that number is refused by the table's unique index.
    Boxes().Clear();
    EXPECT_FALSE(Bill("B-1")->Save());
    EXPECT_EQ(Boxes().Count(), 1u);
    EXPECT_EQ(RowCount("Invoice"), 1);
}

}  // namespace

namespace {

// The till saves a bill's rows inside a transaction of its own (Save False):
// a row the database refuses undoes only itself, on either engine, and the
// rows saved before it stand at the commit.
using InvoiceInCallersTransaction = InvoiceTest;

TEST_F(InvoiceInCallersTransaction, ARefusedBillLeavesTheRowsSavedBeforeIt) {
    Exec("DELETE * FROM [Invoice]");  // the server's database is the test program's, shared by its tests
    conn->BeginTrans();
    ASSERT_TRUE(Bill("KEEP")->Save(false));
    auto refused = Bill("LONG");
    refused->setComments(std::string(300, 'x'));
    EXPECT_FALSE(refused->Save(false));
    EXPECT_EQ(Boxes().Count(), 1u);
    ASSERT_TRUE(Bill("AFTER")->Save(false));
    EXPECT_NO_THROW(conn->CommitTrans());
    EXPECT_EQ(RowCount("Invoice"), 2);
    EXPECT_EQ(rt::CStr(Scalar("SELECT [Invoice Number] FROM [Invoice] WHERE [Invoice Number] = 'KEEP'")), "KEEP");
}

}  // namespace
