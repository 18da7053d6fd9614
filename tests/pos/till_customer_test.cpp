// The customer of a bill on the sale screen: chosen in the new-bill dialog
// (typed there or picked from its list) or typed in the Pelanggan box, the
// customer's stored discount is charged and the check tells the same; a
// customer taken off takes its discount along, a No to the check leaves the
// bill the customer it had and stops the command that asked; a return note
// starts with the returned bill's customer and keeps that bill's rates; a
// stored bill whose header is changed is saved again before it is printed
// or paid.
#include <QLabel>
#include <QTableView>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/runtime/Format.h"
#include "platform/ui/AmountBox.h"
#include "tests/pos/SaleKeysFixture.h"

namespace {

class CustomerOnBillTest : public SaleKeysFixture {
protected:
    void SetUp() override {
        SaleKeysFixture::SetUp();
        // No tax and no service: the bill's total is what is left after its discount.
        Ini("MAIN", "SetPB", "0");
        Ini("MAIN", "SetServiceCharge", "0");
        Ini("POS", "SetDiscPrc", "0.02");
        // Each stored as the back office's single-precision column holds it.
        AddCustomerAt("C1", 0.02f);
        AddCustomerAt("K1", 0.1f);
    }

    // A customer whose [Discount Percent] holds the float, every digit of it.
    void AddCustomerAt(const std::string& code, float discount) {
        char held[40];
        std::snprintf(held, sizeof held, "%.17g", static_cast<double>(discount));
        Exec("INSERT INTO Customers ([Customer Number],Company,[Discount Percent],[Credit Balance]) VALUES (" +
             tol::SqlQuote(code) + ",'PT " + code + "'," + held + ",1000000)");
    }
    std::vector<std::string> Told() const {
        std::vector<std::string> told;
        for (const auto& box : rec_->Shown()) told.push_back(box.prompt);
        return told;
    }
    // F2: the new-bill dialog for table T7 and waiter Budi, its customer
    // given by `customer` in the dialog, then F5 there.
    void NewBillWith(const std::function<void(QWidget*)>& customer) {
        FormDriver drive;
        drive.When("frmTambahNota", [&](QWidget* w) {
            QTest::keyClicks(ui::Find<QLineEdit>(w, "txtTableCode"), "T7");
            customer(w);
            QTest::keyClicks(ui::Find<QLineEdit>(w, "txtWaiter"), "Budi");
            QTest::keyClick(w, Qt::Key_F5);
        });
        QTest::keyClick(Grid(), Qt::Key_F2);
        ASSERT_TRUE(drive.Done());
    }
    static void TypedInTheDialog(QWidget* w, const char* code) {
        QTest::keyClicks(ui::Find<QLineEdit>(w, "txtCustomer"), code);
    }
    // F3 in the dialog: its customer list; Down to the customer, Enter.
    static void PickedFromTheList(QWidget* w, const char* code) {
        FormDriver pick;
        pick.When("frmLov", [code](QWidget* lov) {
            QTableView* grid = ui::Find<QTableView>(lov, "grid");
            for (int r = 0; r < grid->model()->rowCount() && grid->currentIndex().data().toString() != code; ++r)
                QTest::keyClick(grid, Qt::Key_Down);
            QTest::keyClick(lov, Qt::Key_Return);
        });
        QTest::keyClick(w, Qt::Key_F3);
        ASSERT_TRUE(pick.Done()) << code;
        EXPECT_EQ(ui::Find<QLineEdit>(w, "txtCustomer")->text().toStdString(), code);
    }
    // The customer typed into the Pelanggan box of the bill on the screen, then Enter.
    void TypedInTheBox(const char* code) {
        QLineEdit* customer = Box("txtCustomer");
        customer->setFocus();
        customer->selectAll();
        QTest::keyClicks(customer, code);
        QTest::keyClick(customer, Qt::Key_Return);
    }
    // 10 of A1 (100,000).
    void TenOfA1() {
        Enter(1, frmPos::colKode, "A1");
        Enter(1, frmPos::colQty, "10");
    }
    // F2 for C1, 10 of A1 and F3: the number of the bill stored; "" when it was not.
    std::string StoredForC1() {
        NewBill("T7", "C1", "Budi");
        TenOfA1();
        QTest::keyClick(Grid(), Qt::Key_F3);
        return pos_.mNota.Saved() ? pos_.GetNotaNo() : "";
    }
    rt::Variant Stored(const char* column, const std::string& number) {
        return Value(std::string("SELECT ") + column + " FROM Invoice WHERE [Invoice Number]=" + tol::SqlQuote(number));
    }
    std::string Booked(const char* column, const std::string& number) {
        return rt::CStr(Value(std::string("SELECT [") + column +
                              "] FROM [FB Room Reservation] WHERE [Invoice Number]=" + tol::SqlQuote(number)));
    }
    rt::Currency Paid(const std::string& number) {
        return rt::CCur(
            Value("SELECT SUM([Amount Paid]) FROM Payments WHERE [Invoice Number]=" + tol::SqlQuote(number)));
    }
    // The customer the bill is stored for ("" when none).
    std::string SoldTo(const std::string& number) {
        const rt::Variant v = Stored("[Sold to Customer]", number);
        return v.isNull() ? "" : rt::CStr(v);
    }
    // The stored discount, service and tax rates, as their columns keep them.
    std::string Rates(const std::string& number) {
        std::string rates;
        for (const char* column : {"Discount", "[Sales Tax Percent 2]", "[Sales Tax Percent]"})
            rates += (rates.empty() ? "" : "/") + rt::ExactOf(Stored(column, number)).text();
        return rates;
    }
    std::string Label() { return ui::Find<QLabel>(&pos_, "lblCust")->text().toStdString(); }
    std::string Shown(const char* box) { return Box(box)->text().toStdString(); }
    // The Pelanggan box emptied and the code typed in it, the cursor left there.
    QLineEdit* TypeCustomer(const char* code) {
        QLineEdit* customer = Box("txtCustomer");
        customer->setFocus();
        customer->selectAll();
        QTest::keyClick(customer, Qt::Key_Delete);
        QTest::keyClicks(customer, code);
        return customer;
    }
    // F5 pressed on `keys` and 200,000 tendered; the change window closed.
    static void PayCashBy(QWidget* keys) {
        FormDriver drive;
        drive.When("frmBayar", [](QWidget* w) {
            QTest::keyClicks(ui::Find<QLineEdit>(w, "MaskEdBox1"), "200000");
            QTest::keyClick(ui::Find<QLineEdit>(w, "MaskEdBox1"), Qt::Key_Return);
        });
        drive.When("frmKembali", [](QWidget* w) { ui::Find<QPushButton>(w, "cmdClose")->click(); });
        QTest::keyClick(keys, Qt::Key_F5);
        ASSERT_TRUE(drive.Done());
    }
};

// K1 stored at 10 % (0.1 as a single holds it), at a till whose own
// discount is 2 %: chosen in the new-bill dialog, typed or picked from its
// list, the bill of 100,000 charges 90,000 on the screen, stored and paid,
// and nothing is asked.
TEST_F(CustomerOnBillTest, TheNewBillDialogsCustomerIsChargedItsStoredDiscount) {
    const struct {
        const char* name;
        void (*choose)(QWidget*, const char*);
    } ways[] = {{"typed", TypedInTheDialog}, {"picked", PickedFromTheList}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        rec_->Clear();
        NewBillWith([&](QWidget* w) { way.choose(w, "K1"); });
        EXPECT_EQ(Box("txtCustomer")->text().toStdString(), "K1");
        EXPECT_EQ(Box("txtDiscPrc")->text().toStdString(), "10");
        TenOfA1();
        EXPECT_EQ(OnScreen(), Money(90000));
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_.mNota.Saved());
        const std::string number = pos_.GetNotaNo();
        EXPECT_EQ(rt::CCur(Stored("[Inv Amount]", number)), rt::Currency::fromInt(90000));
        EXPECT_EQ(rt::CCur(Stored("Disc_Amount_1", number)), rt::Currency::fromInt(10000));
        PayCash("100000");
        EXPECT_EQ(Paid(number), rt::Currency::fromInt(90000));
        EXPECT_EQ(rt::CStr(Stored("[Sold to Customer]", number)), "K1");
        EXPECT_EQ(Told(), std::vector<std::string>{});
    }
}

// Whatever the check of the Pelanggan box tells of a customer (a stored
// rate it refuses, a customer not registered), the dialog tells the same
// words, each once, and the bill takes the same discount: the till's own
// when the customer brings none of its own (refused, not registered, or
// stored without one), a stored 0 as none.
TEST_F(CustomerOnBillTest, TheNewBillDialogTellsWhatThePelangganBoxTells) {
    AddCustomerAt("R1", 48.458094f);  // no decimal of seven digits gives it
    AddCustomerAt("R2", -0.1f);
    AddCustomer("N1", 1000000, 0);  // its discount column empty
    AddCustomerAt("Z1", 0.0f);
    const struct {
        const char* code;
        size_t told;        // boxes
        const char* shown;  // the Discount box
    } cases[] = {{"R1", 1, "2"}, {"R2", 1, "2"}, {"X9", 2, "2"}, {"N1", 0, "2"}, {"Z1", 0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        NewBill("T7", "C1", "Budi");
        rec_->Clear();
        TypedInTheBox(c.code);
        const std::vector<std::string> byTheBox = Told();
        const std::string rateByTheBox = Box("txtDiscPrc")->text().toStdString();
        QTest::keyClick(Grid(), Qt::Key_D, Qt::ControlModifier);  // the bill is not kept

        rec_->Clear();
        NewBillWith([&](QWidget* w) { TypedInTheDialog(w, c.code); });
        EXPECT_EQ(Told().size(), c.told);
        EXPECT_EQ(Told(), byTheBox);
        EXPECT_EQ(Box("txtDiscPrc")->text().toStdString(), rateByTheBox);
        EXPECT_EQ(rateByTheBox, c.shown);
        QTest::keyClick(Grid(), Qt::Key_D, Qt::ControlModifier);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Invoice"), 0);
}

// A bill stored for C1 (2 %, 98,000); K1 (10 %) typed in its Pelanggan box,
// taken by Enter or by the command's key pressed in the box: F4 stores the
// new customer and 90,000 before it prints them, and F5 pays 90,000 of a
// bill stored for K1.
TEST_F(CustomerOnBillTest, ACustomerTypedOnAStoredBillIsStoredBeforeItIsPrintedOrPaid) {
    const struct {
        const char* name;
        bool enter;  // otherwise the command's key is pressed in the box
        bool print;  // F4 before F5
    } ways[] = {{"Enter, F4, F5", true, true},
                {"Enter, F5", true, false},
                {"F4 in the box, F5", false, true},
                {"F5 in the box", false, false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        std::filesystem::remove(PrintFile());
        const std::string number = StoredForC1();
        ASSERT_FALSE(number.empty());
        ASSERT_EQ(rt::CCur(Stored("[Inv Amount]", number)), rt::Currency::fromInt(98000));
        rec_->Clear();

        QLineEdit* customer = Box("txtCustomer");
        customer->setFocus();
        customer->selectAll();
        QTest::keyClicks(customer, "K1");
        if (way.enter) {
            QTest::keyClick(customer, Qt::Key_Return);
            EXPECT_EQ(OnScreen(), Money(90000));
        }
        QWidget* keys = way.enter ? static_cast<QWidget*>(Grid()) : customer;
        if (way.print) {
            QTest::keyClick(keys, Qt::Key_F4);
            modLPT::EndPrint();
            EXPECT_NE(Printed().find(Money(90000)), std::string::npos) << Printed();
            EXPECT_EQ(Printed().find(Money(98000)), std::string::npos) << Printed();
            EXPECT_EQ(rt::CStr(Stored("[Sold to Customer]", number)), "K1");
            EXPECT_EQ(rt::CCur(Stored("[Inv Amount]", number)), rt::Currency::fromInt(90000));
            keys = Grid();
        }
        PayCashBy(keys);
        EXPECT_EQ(Paid(number), rt::Currency::fromInt(90000));
        EXPECT_EQ(rt::CStr(Stored("[Sold to Customer]", number)), "K1");
        EXPECT_EQ(rt::CCur(Stored("[Inv Amount]", number)), rt::Currency::fromInt(90000));
        EXPECT_EQ(Booked("Customer Code", number), "K1");
        EXPECT_EQ(Told(), std::vector<std::string>{});
    }
}

// The waiter and the persons typed on a stored bill are stored by F4 or F5
// before it prints or pays; a bill reopened by its number, whose waiter box
// is closed to typing, has its persons stored so.
TEST_F(CustomerOnBillTest, TheWaiterAndPersonsTypedOnAStoredBillAreStoredFirst) {
    const struct {
        const char* name;
        bool reopen;
        bool print;          // F4 before F5
        const char* waiter;  // stored at the end
    } ways[] = {{"F4, F5", false, true, "Sari"}, {"F5", false, false, "Sari"}, {"reopened, F5", true, false, "Budi"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        NewBill("T7", "C1", "Budi");
        TenOfA1();
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_.mNota.Saved());
        const std::string number = pos_.GetNotaNo();
        if (way.reopen) Reopen(number);
        for (const auto& [box, text] : {std::pair{"txtWaiter", "Sari"}, {"txtTotalPerson", "4"}}) {
            if (!Box(box)->isEnabled()) continue;
            Box(box)->setFocus();
            Box(box)->selectAll();
            QTest::keyClicks(Box(box), text);
        }
        if (way.print) {
            QTest::keyClick(Grid(), Qt::Key_F4);
            EXPECT_EQ(Booked("Waiter", number), way.waiter);
            EXPECT_EQ(rt::Val(Booked("Total Person", number)), 4);
        }
        PayCash("100000");
        EXPECT_EQ(Booked("Waiter", number), way.waiter);
        EXPECT_EQ(rt::Val(Booked("Total Person", number)), 4);
        EXPECT_EQ(Paid(number), rt::Currency::fromInt(98000));
    }
}

// The guests typed in the Orang box of a stored bill, then F4 and F5: a
// whole number of 0 or more is stored as typed ("1,000" is a thousand; an
// empty box books one guest); anything else (letters, a sign, a fraction,
// "1,5", a number past the column) is refused in one box naming it, and
// neither F4 nor F5 goes on: nothing is stored or paid.
TEST_F(CustomerOnBillTest, TheGuestsTypedAreAWholeNumberOrRefused) {
    const struct {
        const char* typed;
        double stored;  // -1: refused
    } cases[] = {{"4", 4},   {"1,000", 1000}, {" 12 ", 12}, {"0", 0},   {"", 1},       {"abc", -1},
                 {"-1", -1}, {"1,5", -1},     {"1.5", -1},  {"3x", -1}, {"1e3", 1000}, {"99999999999", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        NewBill("T7", "C1", "Budi");
        TenOfA1();
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_.mNota.Saved());
        const std::string number = pos_.GetNotaNo();
        const std::string before = Booked("Total Person", number);
        QLineEdit* box = Box("txtTotalPerson");
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, c.typed);
        rec_->Clear();
        QTest::keyClick(box, Qt::Key_F4);
        if (c.stored >= 0) {
            EXPECT_EQ(Told(), std::vector<std::string>{});
            EXPECT_EQ(rt::Val(Booked("Total Person", number)), c.stored);
            PayCash("100000");
            EXPECT_EQ(Paid(number), rt::Currency::fromInt(98000));
            continue;
        }
        const std::vector<std::string> told = Told();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("Jumlah orang"), std::string::npos) << told[0];
        EXPECT_EQ(Booked("Total Person", number), before);
        rec_->Clear();
        QTest::keyClick(box, Qt::Key_F5);
        EXPECT_EQ(Told().size(), 1u);
        EXPECT_EQ(Booked("Total Person", number), before);
        EXPECT_EQ(Count("SELECT count(*) FROM Payments WHERE [Invoice Number]=" + tol::SqlQuote(number)), 0);
        box->setText("2");  // the next case's F2 saves this bill first
    }
}

// K1 (10 %) on a bill of 100,000 at a till whose own discount is 2 %, then
// the Pelanggan box emptied and left by Enter, or by F3 or F5 pressed in it:
// the bill has no customer, K1's name leaves the label, and the bill charges,
// stores and is paid 98,000, as a new bill without a customer.
TEST_F(CustomerOnBillTest, ACustomerTakenOffTakesItsDiscountAlong) {
    const struct {
        const char* name;
        bool enter;   // Enter in the box, then the key on the grid; otherwise the key in the box
        bool stored;  // the bill stored for K1 first
        Qt::Key key;
    } ways[] = {{"Enter, F3", true, false, Qt::Key_F3},
                {"F3 in the box", false, false, Qt::Key_F3},
                {"stored, Enter, F5", true, true, Qt::Key_F5},
                {"stored, F5 in the box", false, true, Qt::Key_F5}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        NewBill("T7", "K1", "Budi");
        TenOfA1();
        ASSERT_EQ(OnScreen(), Money(90000));
        ASSERT_NE(Label().find("PT K1"), std::string::npos) << Label();
        if (way.stored) {
            QTest::keyClick(Grid(), Qt::Key_F3);
            ASSERT_TRUE(pos_.mNota.Saved());
        }
        rec_->Clear();
        QLineEdit* customer = TypeCustomer("");
        if (way.enter) {
            QTest::keyClick(customer, Qt::Key_Return);
            EXPECT_EQ(Shown("txtDiscPrc"), "2");
            EXPECT_EQ(OnScreen(), Money(98000));
            EXPECT_EQ(Label(), "");
        }
        QWidget* keys = way.enter ? static_cast<QWidget*>(Grid()) : customer;
        const std::string number = pos_.GetNotaNo();
        if (way.key == Qt::Key_F5) {
            PayCashBy(keys);
            EXPECT_EQ(Paid(number), rt::Currency::fromInt(98000));
        } else {
            QTest::keyClick(keys, way.key);
            ASSERT_TRUE(pos_.mNota.Saved());
            EXPECT_EQ(Shown("txtDiscPrc"), "2");
            EXPECT_EQ(Label(), "");
        }
        EXPECT_EQ(SoldTo(number), "");
        EXPECT_EQ(rt::CCur(Stored("[Inv Amount]", number)), rt::Currency::fromInt(98000));
        EXPECT_EQ(rt::ExactOf(Stored("Discount", number)).text(), "0.02");
        EXPECT_EQ(Told(), std::vector<std::string>{});
    }
}

// K1 (10 %) on a bill of 100,000; a code typed over it and Enter, and a
// question of the check answered No (a code not registered, its balance
// after a Yes, or a registered customer whose credit balance is too low): the
// code is not taken. The box shows K1 again and keeps the cursor, the label
// K1's name, and the bill K1's 10 %: F3 stores it for K1 at 90,000.
TEST_F(CustomerOnBillTest, ACodeRefusedByNoLeavesTheBillItsCustomer) {
    AddCustomer("L1", 0, 0);  // no credit balance, its discount column empty
    BoxesTakeTheKeyboard();
    const struct {
        const char* code;
        std::vector<win::MsgBoxResult> answers;
    } cases[] = {{"X9", {win::vbNo}}, {"X9", {win::vbYes, win::vbNo}}, {"L1", {win::vbNo}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " after " + std::to_string(c.answers.size()) + " answers");
        NewBill("T7", "K1", "Budi");
        TenOfA1();
        rec_->Clear();
        for (win::MsgBoxResult answer : c.answers) rec_->QueueAnswer(answer);
        QLineEdit* customer = TypeCustomer(c.code);
        QTest::keyClick(customer, Qt::Key_Return);
        AfterTheBoxes();
        EXPECT_EQ(Told().size(), c.answers.size());
        EXPECT_EQ(Shown("txtCustomer"), "K1");
        EXPECT_EQ(pos_.focusWidget(), customer);
        EXPECT_NE(Label().find("PT K1"), std::string::npos) << Label();
        EXPECT_EQ(Shown("txtDiscPrc"), "10");
        EXPECT_EQ(OnScreen(), Money(90000));
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_.mNota.Saved());
        const std::string number = pos_.GetNotaNo();
        EXPECT_EQ(SoldTo(number), "K1");
        EXPECT_EQ(rt::CCur(Stored("[Inv Amount]", number)), rt::Currency::fromInt(90000));
        EXPECT_EQ(Told().size(), c.answers.size());
    }
}

// A bill stored for C1 (98,000); a code typed in its Pelanggan box, F3, F4
// or F5 pressed there, and the question of the check answered No: the
// command does not go on (nothing is stored, printed or paid), the cursor
// stays in the box, which shows C1 again, and the stored bill keeps C1.
// The command pressed again then goes on, for C1.
TEST_F(CustomerOnBillTest, NoToTheCheckOfACommandsKeyStopsTheCommand) {
    AddCustomer("L1", 0, 0);
    BoxesTakeTheKeyboard();
    const struct {
        Qt::Key key;
        const char* code;
    } cases[] = {{Qt::Key_F3, "X9"}, {Qt::Key_F4, "X9"}, {Qt::Key_F5, "X9"},
                 {Qt::Key_F3, "L1"}, {Qt::Key_F4, "L1"}, {Qt::Key_F5, "L1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("F") + std::to_string(c.key - Qt::Key_F1 + 1) + ", " + c.code);
        std::filesystem::remove(PrintFile());
        const std::string number = StoredForC1();
        ASSERT_FALSE(number.empty());
        const BillStamp::Stamp stamp = pos_.mNota.Loaded();
        rec_->Clear();
        rec_->QueueAnswer(win::vbNo);
        QLineEdit* customer = TypeCustomer(c.code);
        {
            FormDriver payment;  // a payment the command would take goes no further
            payment.When("frmBayar", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
            QTest::keyClick(customer, c.key);
            AfterTheBoxes();
            EXPECT_EQ(payment.Seen(), std::vector<std::string>{});
        }
        EXPECT_EQ(Told().size(), 1u);
        EXPECT_EQ(Shown("txtCustomer"), "C1");
        EXPECT_EQ(pos_.focusWidget(), customer);
        EXPECT_EQ(Shown("txtDiscPrc"), "2");
        EXPECT_FALSE(std::filesystem::exists(PrintFile()));
        EXPECT_TRUE(pos_.mNota.Loaded() == stamp);
        EXPECT_EQ(SoldTo(number), "C1");
        EXPECT_EQ(rt::CCur(Stored("[Inv Amount]", number)), rt::Currency::fromInt(98000));
        EXPECT_EQ(Count("SELECT count(*) FROM Payments WHERE [Invoice Number]=" + tol::SqlQuote(number)), 0);

        if (c.key == Qt::Key_F5) {
            PayCashBy(customer);
            EXPECT_EQ(Paid(number), rt::Currency::fromInt(98000));
        } else {
            QTest::keyClick(customer, c.key);
            EXPECT_EQ(std::filesystem::exists(PrintFile()), c.key == Qt::Key_F4);
        }
        EXPECT_EQ(SoldTo(number), "C1");
        EXPECT_EQ(Told().size(), 1u);
    }
}

// A bill of 100,000 sold to K1 at its 10 %, with service 7 % and tax 10 %,
// and paid; since then the till charges none of these (discount 2 %, no
// service, no tax) and K1's discount is 5 %. Its return note (Shift+F4)
// starts with K1 and the bill's rates; whoever it is made out to then (K1
// again, another customer, one stored at 0 or without a discount, a code not
// registered, nobody), by Enter or by F3 in the box, before the note is
// stored or after, it refunds what was paid and is stored at the bill's rates.
TEST_F(CustomerOnBillTest, AReturnNoteKeepsTheReturnedBillsCustomerAndRates) {
    AddCustomer("N1", 1000000, 0);  // its discount column empty
    AddCustomerAt("Z1", 0.0f);
    Ini("MAIN", "SetServiceCharge", "0.07");
    Ini("MAIN", "SetPB", "0.1");
    NewBill("T7", "K1", "Budi");
    TenOfA1();
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mNota.Saved());
    const std::string sold = pos_.GetNotaNo();
    PayCashBy(Grid());
    const rt::Currency paid = Paid(sold);
    ASSERT_EQ(Rates(sold), "0.1/0.07/0.1");
    Ini("MAIN", "SetServiceCharge", "0");
    Ini("MAIN", "SetPB", "0");
    char held[40];
    std::snprintf(held, sizeof held, "%.17g", static_cast<double>(0.05f));
    Exec(std::string("UPDATE Customers SET [Discount Percent]=") + held + " WHERE [Customer Number]='K1'");

    const struct {
        const char* name;
        const char* code;  // none: the note keeps the customer it starts with
        bool enter;        // otherwise F3 in the box
        bool afterSave;    // typed once the note is stored, then F3 again
        size_t told;
    } ways[] = {{"as it starts", nullptr, true, false, 0},
                {"K1 again", "K1", true, false, 0},
                {"C1", "C1", true, false, 0},
                {"Z1, stored at 0", "Z1", true, false, 0},
                {"N1, stored without", "N1", true, false, 0},
                {"X9, not registered", "X9", true, false, 2},
                {"nobody", "", true, false, 0},
                {"C1, F3 in the box", "C1", false, false, 0},
                {"C1 once stored", "C1", true, true, 0}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        rec_->Clear();
        rec_->QueueInput(sold);
        QTest::keyClick(Grid(), Qt::Key_F4, Qt::ShiftModifier);
        ASSERT_TRUE(pos_.mRetur);
        rec_->Clear();  // the bill's number asked
        EXPECT_EQ(Shown("txtCustomer"), "K1");
        EXPECT_NE(Label().find("PT K1"), std::string::npos) << Label();
        Box("txtRoomCode")->setText("T8");
        TenOfA1();
        EXPECT_EQ(Shown("txtDiscPrc") + "/" + Shown("txtSrvPrc") + "/" + Shown("txtPpnPrc"), "10/7/10");
        if (way.afterSave) {
            QTest::keyClick(Grid(), Qt::Key_F3);
            ASSERT_TRUE(pos_.mNota.Saved());
        }
        if (way.code) {
            QLineEdit* customer = TypeCustomer(way.code);
            QTest::keyClick(customer, way.enter ? Qt::Key_Return : Qt::Key_F3);
        }
        EXPECT_EQ(Shown("txtDiscPrc") + "/" + Shown("txtSrvPrc") + "/" + Shown("txtPpnPrc"), "10/7/10");
        EXPECT_EQ(OnScreen(), rt::Format(rt::Variant(-paid), "#,##0.00"));
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_.mNota.Saved());
        const std::string note = pos_.GetNotaNo();
        ASSERT_NE(note, sold);
        EXPECT_EQ(SoldTo(note), way.code ? way.code : "K1");
        EXPECT_EQ(rt::CCur(Stored("[Inv Amount]", note)), -paid);
        EXPECT_EQ(Rates(note), Rates(sold));
        EXPECT_EQ(Told().size(), way.told);
    }

    // A bill stored without a customer (a Null, written by another program):
    // its note starts with none, at the bill's rates.
    Exec("UPDATE Invoice SET [Sold to Customer]=Null WHERE [Invoice Number]=" + tol::SqlQuote(sold));
    rec_->QueueInput(sold);
    QTest::keyClick(Grid(), Qt::Key_F4, Qt::ShiftModifier);
    ASSERT_TRUE(pos_.mRetur);
    EXPECT_EQ(Shown("txtCustomer"), "");
    EXPECT_EQ(Label(), "");
    EXPECT_EQ(Shown("txtDiscPrc") + "/" + Shown("txtSrvPrc") + "/" + Shown("txtPpnPrc"), "10/7/10");
}

}  // namespace
