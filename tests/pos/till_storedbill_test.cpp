// A stored bill on the sale screen: reopened, it charges the rates and the
// lines it stores (what was printed is what is paid); its table box is
// closed to typing, and its payment frees the table it is booked on.
#include <filesystem>
#include <functional>

#include "platform/runtime/Format.h"
#include "platform/ui/AmountBox.h"
#include "tests/pos/SaleKeysFixture.h"

namespace {

class StoredBillTest : public SaleKeysFixture {
protected:
    void SetUp() override {
        SaleKeysFixture::SetUp();
        // No tax: the bill's total is its subtotal and its service charge.
        Ini("MAIN", "SetPB", "0");
        AddCustomer("C1", 100000000, 0);
    }
    static std::string Money(int64_t amount) {
        return rt::Format(rt::Variant(rt::Currency::fromInt(amount)), "#,##0.00");
    }
    // A rate typed into a rate box of the screen and left by Tab.
    void TypeRate(const char* box, const char* rate) {
        QLineEdit* b = Box(box);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, rate);
        QTest::keyClick(b, Qt::Key_Tab);
    }
    // The bill's stored service rate (as its column keeps it), service and total.
    struct Stored {
        std::string rate;
        rt::Currency service, total;
    };
    Stored StoredBill(const std::string& number) {
        auto rs = gAdoConnection->Execute(
            "SELECT [Sales Tax Percent 2],[Tax 2],[Inv Amount] FROM Invoice "
            "WHERE [Invoice Number]=" +
            tol::SqlQuote(number));
        if (rs->EOF_()) return {};
        return {rt::ExactOf(rs->Fields(0L).Value()).text(), rt::CCur(rs->Fields(1L).Value()),
                rt::CCur(rs->Fields(2L).Value())};
    }
    rt::Currency Paid(const std::string& number) {
        return rt::CCur(
            Value("SELECT SUM([Amount Paid]) FROM Payments WHERE [Invoice Number]=" + tol::SqlQuote(number)));
    }
    // F7: the open bills; Enter takes the first.
    void ReopenFromTheList() {
        FormDriver drive;
        drive.When("frmLov", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
        QTest::keyClick(Grid(), Qt::Key_F7);
        ASSERT_TRUE(drive.Done());
    }
};

// Service 7 % typed on a bill of 100,000 at a till set to 5 %, saved and
// printed at 107,000; reopened by F7, by Ctrl+P (which stores the tax and
// shows the bill again) or by its number, then paid; or left by F2, which
// saves it again: the bill keeps its 7 % and the guest pays what was printed.
TEST_F(StoredBillTest, AReopenedBillKeepsTheServiceRateItWasPrintedWith) {
    struct Way {
        const char* name;
        std::function<void(const std::string&)> reopen;
        bool pays;  // F5 after it; otherwise F2 leaves the bill for a new one
    };
    const Way ways[] = {
        {"F7", [this](const std::string&) { ReopenFromTheList(); }, true},
        {"Ctrl+P",
         [this](const std::string&) {
             rec_->QueueInput("0");  // the tax it has
             QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
         },
         true},
        {"its number", [this](const std::string& number) { Reopen(number); }, true},
        {"F2 after F7", [this](const std::string&) { ReopenFromTheList(); }, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        std::filesystem::remove(PrintFile());
        NewBill("T7", "C1", "Budi");
        Enter(1, frmPos::colKode, "A1");
        Enter(1, frmPos::colQty, "10");
        TypeRate("txtSrvPrc", "7");
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_.mSaved);
        const std::string number = pos_.GetNotaNo();
        QTest::keyClick(Grid(), Qt::Key_F4);
        modLPT::EndPrint();
        EXPECT_NE(Printed().find(Money(107000)), std::string::npos) << Printed();

        way.reopen(number);
        ASSERT_EQ(pos_.GetNotaNo(), number);
        EXPECT_EQ(Box("txtSrvPrc")->text().toStdString(), "7");
        EXPECT_EQ(ui::Find<ui::AmountBox>(&pos_, "txtTotal")->text().toStdString(), Money(107000));
        if (way.pays) {
            PayCash("200000");
            EXPECT_EQ(Paid(number), rt::Currency::fromInt(107000));
        } else {
            NewBill("T8", "C1", "Budi");
        }
        const Stored s = StoredBill(number);
        EXPECT_EQ(s.rate, "0.07");
        EXPECT_EQ(s.service, rt::Currency::fromInt(7000));
        EXPECT_EQ(s.total, rt::Currency::fromInt(107000));
        EXPECT_EQ(Told(), std::vector<std::string>{});
        rec_->Clear();
    }
}

// A stored bill without a service rate (written before the till kept one)
// takes the till's, as a new bill does; a stored 0 % stays 0 %.
TEST_F(StoredBillTest, AStoredBillWithoutAServiceRateTakesTheTills) {
    const struct {
        const char* stored;
        const char* shown;
        int64_t total;
    } cases[] = {{"NULL", "5", 105000}, {"0", "0", 100000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        NewBill("T7", "C1", "Budi");
        Enter(1, frmPos::colKode, "A1");
        Enter(1, frmPos::colQty, "10");
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_.mSaved);
        const std::string number = pos_.GetNotaNo();
        Exec(std::string("UPDATE Invoice SET [Sales Tax Percent 2]=") + c.stored +
             " WHERE [Invoice Number]=" + tol::SqlQuote(number));
        ReopenFromTheList();
        EXPECT_EQ(Box("txtSrvPrc")->text().toStdString(), c.shown);
        PayCash("200000");
        EXPECT_EQ(Paid(number), rt::Currency::fromInt(c.total));
        EXPECT_EQ(StoredBill(number).total, rt::Currency::fromInt(c.total));
    }
}

// A bill of three lines stored under an older rule (each line's discount a
// rupiah more than its rate gives), reopened: every line is worked out anew,
// not only the first and the last, and the bill is saved before it is paid.
TEST_F(StoredBillTest, EveryLineOfAReopenedBillIsWorkedOutAgain) {
    NewBill("T7", "C1", "Budi");
    const char* codes[] = {"A1", "A2", "B1"};
    for (int row = 1; row <= 3; ++row) Enter(row, frmPos::colKode, codes[row - 1]);
    gAllowChangeDiscItem = true;
    for (int row = 1; row <= 3; ++row) Enter(row, frmPos::colDiscPrc, "10");
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mSaved);
    const std::string number = pos_.GetNotaNo();
    // 1,000, 2,500 and 500 off; stored a rupiah more.
    Exec("UPDATE [Invoice Lineitems] SET [Discount Amount]=[Discount Amount]+1, Amount=Amount-1");
    ReopenFromTheList();
    EXPECT_TRUE(pos_.mBill.Changed());
    const int64_t amounts[] = {9000, 22500, 4500}, discounts[] = {1000, 2500, 500};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pos_.mBill.Line(i).amount, rt::Currency::fromInt(amounts[i])) << "line " << i + 1;
    PayCash("100000");
    auto lines =
        gAdoConnection->Execute("SELECT [Discount Amount], Amount FROM [Invoice Lineitems] ORDER BY [Line Number]");
    for (int i = 0; i < 3; ++i, lines->MoveNext()) {
        ASSERT_FALSE(lines->EOF_());
        EXPECT_EQ(rt::CCur(lines->Fields(0L).Value()), rt::Currency::fromInt(discounts[i])) << "line " << i + 1;
    }
    // 36,000 with 5 % service.
    EXPECT_EQ(StoredBill(number).total, rt::Currency::fromInt(37800));
    EXPECT_EQ(Paid(number), rt::Currency::fromInt(37800));
}

// The table box of a bill stored by F3 is closed to typing, as on a reopened
// bill: the table changes only by the table list, which moves the booking.
// The payment frees the table the bill is booked on, whatever the box shows,
// and leaves another bill's table as it is.
TEST_F(StoredBillTest, AStoredBillsTableIsTheOneItsPaymentFrees) {
    NewBill("T7", "C1", "Budi");
    EXPECT_TRUE(Box("txtRoomCode")->isEnabled());
    Enter(1, frmPos::colKode, "A1");
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mSaved);
    const std::string number = pos_.GetNotaNo();
    EXPECT_FALSE(Box("txtRoomCode")->isEnabled());
    EXPECT_EQ(rt::CStr(Value("SELECT Nota FROM [FB Room] WHERE [Room Code]='T7'")), number);
    // T8 held by another bill; the box shows it (as it could once be typed).
    Exec("UPDATE [FB Room] SET Status=1, Nota='X-1' WHERE [Room Code]='T8'");
    Box("txtRoomCode")->setText("T8");
    PayCash("20000");
    EXPECT_EQ(Count("SELECT count(*) FROM [FB Room] WHERE [Room Code]='T7' AND Status=0 AND Nota=''"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM [FB Room] WHERE [Room Code]='T8' AND Status=1 AND Nota='X-1'"), 1);
    // A new bill's box takes typing again.
    NewBill("T7", "C1", "Budi");
    EXPECT_TRUE(Box("txtRoomCode")->isEnabled());
}

}  // namespace
