// A stored bill on the sale screen: reopened, it charges the rates and the
// lines it stores (what was printed is what is paid); its table box is
// closed to typing, and its payment frees the table it is booked on.
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "platform/runtime/Format.h"
#include "platform/ui/AmountBox.h"
#include "pos/till/store/BillStamp.h"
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
    // The bill's stored discount, service and tax rates, as their columns keep them.
    std::string StoredRates(const std::string& number) {
        auto rs = gAdoConnection->Execute(
            "SELECT Discount,[Sales Tax Percent 2],[Sales Tax Percent] FROM Invoice WHERE [Invoice Number]=" +
            tol::SqlQuote(number));
        if (rs->EOF_()) return {};
        return rt::ExactOf(rs->Fields(0L).Value()).text() + "/" + rt::ExactOf(rs->Fields(1L).Value()).text() + "/" +
               rt::ExactOf(rs->Fields(2L).Value()).text();
    }
    // The setting "Gabung item sama" on while it lives: equal items merged at each save.
    struct MergingEqualItems {
        bool was = std::exchange(gGabungQtyItemSama, true);
        ~MergingEqualItems() { gGabungQtyItemSama = was; }
    };
    // F2: a new bill on T7; its number.
    std::string NewBillNumber() {
        NewBill("T7", "C1", "Budi");
        return Box("txtNo")->text().toStdString();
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
        ASSERT_TRUE(pos_.mNota.Saved());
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

// A bill's stored service rate read one way by every command that works the
// bill out: reopened by F7 and printed by F4, its tax changed by Ctrl+P, or
// joined with another such bill. A bill stored without one (by an older version or
// another program) takes the till's 5 %, as a new bill does; a stored 0 %
// stays 0 %; a rate is a fraction up to 1 and a percent above it.
TEST_F(StoredBillTest, AStoredBillsServiceRateIsReadOneWayByEveryCommand) {
    const struct {
        const char* stored;
        const char* shown;
        int64_t total;  // of a bill of 100,000
    } cases[] = {{"NULL", "5", 105000}, {"0", "0", 100000}, {"0.07", "7", 107000}, {"7", "7", 107000}};
    enum Way { F7, CtrlP, Join };
    const char* names[] = {"F7 and F4", "Ctrl+P", "the join"};
    for (const auto& c : cases) {
        for (Way way : {F7, CtrlP, Join}) {
            SCOPED_TRACE(std::string(c.stored) + " by " + names[way]);
            std::filesystem::remove(PrintFile());
            std::vector<std::string> bills;
            for (const char* table : {"T7", "T8"}) {
                if (way != Join && !bills.empty()) break;
                NewBill(table, "C1", "Budi");
                Enter(1, frmPos::colKode, "A1");
                Enter(1, frmPos::colQty, "10");
                QTest::keyClick(Grid(), Qt::Key_F3);
                ASSERT_TRUE(pos_.mNota.Saved());
                bills.push_back(pos_.GetNotaNo());
                Exec(std::string("UPDATE Invoice SET [Sales Tax Percent 2]=") + c.stored +
                     " WHERE [Invoice Number]=" + tol::SqlQuote(bills.back()));
            }
            const int64_t total = c.total * static_cast<int64_t>(bills.size());
            if (way == Join) {
                JoinFromTheWindow(bills);
                EXPECT_EQ(Told().size(), 1u);  // the join is done
                rec_->Clear();
            } else {
                ReopenFromTheList();
                if (way == F7) {
                    QTest::keyClick(Grid(), Qt::Key_F4);
                    modLPT::EndPrint();
                    EXPECT_NE(Printed().find(Money(total)), std::string::npos) << Printed();
                    EXPECT_EQ(StoredBill(bills[0]).total, rt::Currency::fromInt(total));
                } else {
                    rec_->QueueInput("0");  // the tax it has
                    QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
                }
            }
            const std::string number = pos_.GetNotaNo();
            EXPECT_EQ(Box("txtSrvPrc")->text().toStdString(), c.shown);
            EXPECT_EQ(ui::Find<ui::AmountBox>(&pos_, "txtTotal")->text().toStdString(), Money(total));
            PayCash("300000");
            EXPECT_EQ(Paid(number), rt::Currency::fromInt(total));
            EXPECT_EQ(StoredBill(number).total, rt::Currency::fromInt(total));
            EXPECT_EQ(Told(), std::vector<std::string>{});
            rec_->Clear();
        }
    }
}

// A stored rate that no bill charges (below 0: a row written by hand or by
// another program) is told. Reopened, the bill charges 0 for it until the
// cashier types one; the tax change and the join, which store the bill's
// figures anew, are refused in one box and write nothing.
TEST_F(StoredBillTest, AStoredRateNoBillChargesIsTold) {
    std::vector<std::string> bills;
    for (const char* table : {"T7", "T8"}) {
        NewBill(table, "C1", "Budi");
        Enter(1, frmPos::colKode, "A1");
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_.mNota.Saved());
        bills.push_back(pos_.GetNotaNo());
    }
    Exec("UPDATE Invoice SET [Sales Tax Percent 2]=-0.05 WHERE [Invoice Number]=" + tol::SqlQuote(bills[0]));
    const std::string refusal = "Nota " + bills[0] + ": Service Charge tidak boleh kurang dari 0.";
    rec_->Clear();
    Reopen(bills[0]);
    EXPECT_EQ(Told(), std::vector<std::string>{refusal + "\nTarif itu dihitung 0; ketik tarif nota ini."});
    EXPECT_EQ(Box("txtSrvPrc")->text().toStdString(), "0");

    rec_->Clear();
    rec_->QueueInput("10");
    QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Told(), std::vector<std::string>{refusal + "\nPPN tidak diubah."});
    EXPECT_EQ(StoredRates(bills[0]), "0/-0.05/0");

    rec_->Clear();
    JoinFromTheWindow(bills);
    EXPECT_EQ(Told(), std::vector<std::string>{"Gabung bill gagal, tidak ada data yang diubah.\n" + refusal});
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice WHERE Paid<>0"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice"), 2);

    // The rate typed: the bill is paid and stored at it.
    TypeRate("txtSrvPrc", "5");
    PayCash("20000");
    EXPECT_EQ(Paid(bills[0]), rt::Currency::fromInt(10500));
    EXPECT_EQ(StoredRates(bills[0]), "0/0.05/0");
}

// A return note charges every rate of the bill it returns, not the till's:
// a bill of 100,000 stored at discount 1 %, service 7 % and tax 10 % (the
// till's are 0 %, 5 % and 0 %) returned whole refunds what it was paid, and
// the note is stored at the bill's rates.
TEST_F(StoredBillTest, AReturnNoteChargesTheRatesOfTheBillItReturns) {
    NewBill("T7", "C1", "Budi");
    Enter(1, frmPos::colKode, "A1");
    Enter(1, frmPos::colQty, "10");
    TypeRate("txtDiscPrc", "1");
    TypeRate("txtSrvPrc", "7");
    TypeRate("txtPpnPrc", "10");
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mNota.Saved());
    const std::string sold = pos_.GetNotaNo();
    PayCash("200000");
    const rt::Currency paid = Paid(sold);
    ASSERT_GT(paid, rt::Currency::fromInt(100000));

    rec_->QueueInput(sold);
    QTest::keyClick(Grid(), Qt::Key_F4, Qt::ShiftModifier);
    ASSERT_TRUE(pos_.mRetur);
    EXPECT_EQ(Box("txtDiscPrc")->text().toStdString(), "1");
    EXPECT_EQ(Box("txtSrvPrc")->text().toStdString(), "7");
    EXPECT_EQ(Box("txtPpnPrc")->text().toStdString(), "10");
    Box("txtRoomCode")->setText("T8");
    Enter(1, frmPos::colKode, "A1");
    Enter(1, frmPos::colQty, "10");
    EXPECT_EQ(ui::Find<ui::AmountBox>(&pos_, "txtTotal")->text().toStdString(),
              rt::Format(rt::Variant(-paid), "#,##0.00"));
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mNota.Saved());
    const std::string note = pos_.GetNotaNo();
    EXPECT_EQ(StoredBill(note).total, -paid);
    EXPECT_EQ(StoredRates(note), StoredRates(sold));
    EXPECT_EQ(StoredRates(note), "0.01/0.07/0.1");
    EXPECT_EQ(Told(), std::vector<std::string>{});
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
    ASSERT_TRUE(pos_.mNota.Saved());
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

// A stored bill whose second line cannot be read (a quantity no line holds,
// written by another program) is not shown from its first line only: the
// cashier is told the bill cannot be read, the screen keeps none of it, and
// F5 pays nothing of it.
TEST_F(StoredBillTest, ABillWhoseLinesCannotAllBeReadIsNotShownInPart) {
    const std::string number = NewBillNumber();
    EnterAndSave({{"A1", "1"}, {"A2", "1"}, {"B1", "1"}});
    Exec("UPDATE [Invoice Lineitems] SET Quantity=1e30 WHERE [Item Number]='A2'");
    rec_->Clear();
    Box("txtNo")->setText(QString::fromStdString(number));
    QTest::mouseDClick(Box("txtNo"), Qt::LeftButton);
    const std::vector<std::string> told = Told();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Nota tidak bisa dibaca."), std::string::npos) << told[0];
    EXPECT_EQ(pos_.mBill.Count(), 0);
    EXPECT_EQ(Grid()->TextMatrix(1, frmPos::colKode).toStdString(), "");
    EXPECT_EQ(Box("txtNo")->text().toStdString(), "");
    QTest::keyClick(Grid(), Qt::Key_F5);
    EXPECT_EQ(Count("SELECT count(*) FROM Payments WHERE [Invoice Number]=" + tol::SqlQuote(number)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice WHERE Paid<>0 AND [Invoice Number]=" + tol::SqlQuote(number)), 0);
}

// With equal items merged at each save (the setting "Gabung item sama"),
// F3 stores a bill's equal lines as one and, the bill read back for the
// merged line's number, shows it as stored: its lines with their stored
// numbers, held as this screen's stored bill, so that an item typed on it
// next is stored by F3 as on any stored bill, nothing told.
TEST_F(StoredBillTest, ASaveThatMergesEqualItemsShowsTheBillAsStored) {
    const MergingEqualItems merging;
    const std::string number = NewBillNumber();
    const std::string lines =
        "SELECT count(*) FROM [Invoice Lineitems] WHERE [Invoice Number]=" + tol::SqlQuote(number);
    Enter(1, frmPos::colKode, "A1");
    Enter(2, frmPos::colKode, "B1");
    Enter(3, frmPos::colKode, "A1");
    rec_->Clear();
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
    ASSERT_TRUE(pos_.mNota.Saved());
    EXPECT_EQ(pos_.mNota.State(), frmPos::StateViewed);
    EXPECT_EQ(pos_.GetNotaNo(), number);
    EXPECT_EQ(Count(lines), 2);
    EXPECT_EQ(Count(lines + " AND [Item Number]='A1' AND Quantity=2"), 1);
    ASSERT_EQ(pos_.mBill.Count(), 2);
    for (int i = 0; i < pos_.mBill.Count(); ++i) EXPECT_NE(pos_.mBill.Line(i).lineNumber, 0) << i;
    Enter(3, frmPos::colKode, "A2");
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
    EXPECT_TRUE(pos_.mNota.Saved());
    EXPECT_EQ(Count(lines), 3);
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice"), 1);
}

// A save whose commit stood but whose bill the screen could not show as
// stored: equal items merged at the save, and the merged line stored with a
// quantity no bill line holds (another program's trigger writes it so). The
// cashier is told that the bill cannot be read. F3 there stores nothing
// over the stored bill: it is refused as a bill changed since it was
// opened, and the bill is loaded again (which tells again that it cannot be
// read, and leaves the screen). Once the line is mended, F7 shows the bill
// as stored and F3 stores nothing new over it, nothing told.
TEST_F(StoredBillTest, AScreenThatCouldNotShowTheBillItsSaveStoredNeverStoresItsLinesOverIt) {
    const MergingEqualItems merging;
    const std::string number = NewBillNumber();
    EnterAndSave({{"A1", "1"}, {"A2", "1"}, {"B1", "1"}});
    // Each stored line of the bill: its item, quantity and amount (a save
    // that merges gives every line a new number), in their order.
    const auto lines = [&] {
        auto rs = gAdoConnection->Execute(
            "SELECT [Item Number],Quantity,Amount FROM [Invoice Lineitems] WHERE [Invoice Number]=" +
            tol::SqlQuote(number) + " ORDER BY [Line Number]");
        std::vector<std::string> stored;
        for (; !rs->EOF_(); rs->MoveNext()) {
            std::string line;
            for (long i = 0; i < 3; ++i) line += rt::CStr(rs->Fields(i).Value()) + "/";
            stored.push_back(line);
        }
        return stored;
    };
    Native(
        "CREATE TRIGGER unreadable_quantity AFTER INSERT ON [Invoice Lineitems] "
        "WHEN NEW.[Item Number]='A1' AND NEW.Quantity=2 BEGIN "
        "UPDATE [Invoice Lineitems] SET Quantity=1e30 WHERE [Line Number]=NEW.[Line Number]; END;",
        "CREATE FUNCTION unreadable_quantity() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN "
        "UPDATE \"invoice lineitems\" SET quantity=1e30 WHERE \"line number\"=NEW.\"line number\"; RETURN NULL; "
        "END$$; CREATE TRIGGER unreadable_quantity AFTER INSERT ON \"invoice lineitems\" FOR EACH ROW WHEN "
        "(NEW.\"item number\"='A1' AND NEW.quantity=2) EXECUTE FUNCTION unreadable_quantity()");
    const std::string unreadable = "Nota tidak bisa dibaca.\nNota " + number +
                                   " menyimpan baris yang tidak bisa dibaca (angkanya di luar batas yang bisa "
                                   "dihitung nota).";
    Enter(4, frmPos::colKode, "A1");
    rec_->Clear();
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_EQ(Told(), std::vector<std::string>{unreadable});
    const std::vector<std::string> merged = lines();
    ASSERT_EQ(merged.size(), 3u);
    const std::string a1 = "SELECT count(*) FROM [Invoice Lineitems] WHERE [Item Number]='A1' AND [Invoice Number]=" +
                           tol::SqlQuote(number);
    ASSERT_EQ(Count(a1 + " AND Quantity>1000"), 1);
    const rt::Currency total = StoredTotal(number);
    EXPECT_EQ(total, rt::Currency::fromInt(52500));  // 50,000 with 5 % service

    rec_->Clear();
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_EQ(Told(), (std::vector<std::string>{BillStamp::kChangedMessage, unreadable}));
    EXPECT_EQ(lines(), merged);
    EXPECT_EQ(StoredTotal(number), total);
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice"), 1);
    EXPECT_EQ(Box("txtNo")->text().toStdString(), "");

    Native("DROP TRIGGER unreadable_quantity", "DROP TRIGGER unreadable_quantity ON \"invoice lineitems\"");
    Exec("UPDATE [Invoice Lineitems] SET Quantity=2 WHERE [Item Number]='A1' AND [Invoice Number]=" +
         tol::SqlQuote(number));
    const std::vector<std::string> mended = lines();
    rec_->Clear();
    ReopenFromTheList();
    ASSERT_EQ(pos_.GetNotaNo(), number);
    EXPECT_EQ(pos_.mBill.Count(), 3);
    EXPECT_EQ(OnScreen(), Money(52500));
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_EQ(Told(), std::vector<std::string>{});
    EXPECT_EQ(lines(), mended);
    EXPECT_EQ(StoredTotal(number), total);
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
    ASSERT_TRUE(pos_.mNota.Saved());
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
