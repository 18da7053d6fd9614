// Booking a payment: the bill marked paid, its table freed, the payment rows,
// the stock and the customer's balances, whole or not at all, also with two
// tills at once.
#include <atomic>
#include <thread>

#include "core/receivables/Payments.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Provider.h"
#include "platform/runtime/Error.h"
#include "pos/till/store/DeductStock.h"
#include "pos/till/store/PaymentPosting.h"
#include "tests/pos/TillFixture.h"

namespace ado {
// The database layer's translation of a statement for the server (Translator.h,
// whose member named "slots" cannot follow Qt's headers in this target).
std::string JetToPostgres(std::string_view jet);
}  // namespace ado

namespace {

rt::Currency Rp(int64_t whole) { return rt::Currency::fromInt(whole); }

class PaymentTest : public TillFixture {
protected:
    void SetUp() override {
        TillFixture::SetUp();
        AddItem("K01", 10);
        AddItem("T01", 20);
        AddItem("PKT", 5, true);
        AddItem("A", 10);
        AddItem("B", 10);
        AddComponent("PKT", "A", 1);
        AddComponent("PKT", "B", 0.5);
        AddCustomer("C001", 100000, 5000);
    }

    // The payment of a bill as a sale screen on conn (the test's own when
    // none) has it loaded.
    PaymentRequest Request(PayKind kind, const std::string& bill = "A-001", ado::Connection* conn = nullptr) {
        PaymentRequest r;
        r.loaded = BillStamp::Of(conn ? *conn : *gAdoConnection, bill);
        r.billNo = bill;
        r.total = Rp(64206);
        r.discAmount = Rp(6150);
        r.ppnAmount = Rp(6088);
        r.kind = kind;
        r.tendered = Rp(100000);
        r.userId = "KASIR1";
        r.now = rt::Now();
        return r;
    }
    std::string Field(const std::string& column, const std::string& where) {
        return rt::CStr(rt::Nz(Value("select " + column + " from " + where), rt::Variant("")));
    }
    long PaymentRows(const std::string& bill = "A-001") {
        return Count("select count(*) from Payments where [Invoice Number]=" + tol::SqlQuote(bill));
    }
    // The bill A-001 at table M1 and the stock of K01 and T01 as before any payment.
    void ExpectNothingBooked() {
        EXPECT_EQ(gAdoConnection->TransactionLevel(), 0);
        EXPECT_EQ(Field("Paid", "Invoice"), "False");
        EXPECT_EQ(Field("[Payment Terms]", "Invoice"), "CASH");
        EXPECT_EQ(Field("Status", "[FB Room]"), "1");
        EXPECT_EQ(PaymentRows(), 0);
        EXPECT_DOUBLE_EQ(Stock("K01"), 10);
        EXPECT_DOUBLE_EQ(Stock("T01"), 20);
    }
};

TEST_F(PaymentTest, StockAfterSaleReturnAndPackage) {
    struct Case {
        const char* name;
        std::vector<Line> lines;
        std::vector<std::pair<const char*, double>> stock;
    } cases[] = {
        {"sale", {{"K01", 2}}, {{"K01", 8}, {"T01", 20}}},
        {"return note", {{"K01", -3}}, {{"K01", 13}}},
        {"package", {{"PKT", 2}}, {{"PKT", 5}, {"A", 8}, {"B", 9}}},
        {"returned package", {{"PKT", -2}}, {{"PKT", 5}, {"A", 12}, {"B", 11}}},
        {"same item twice, a fraction", {{"T01", 1.5}, {"T01", 2}}, {{"T01", 16.5}}},
        {"item no longer there", {{"GONE", 4}, {"K01", 1}}, {{"K01", 9}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        Exec("UPDATE Inventory SET [Quantity in Stock]=10 WHERE [Item Number] IN ('K01','A','B')");
        Exec("UPDATE Inventory SET [Quantity in Stock]=20 WHERE [Item Number]='T01'");
        const std::string bill = "S-" + std::to_string(++n);
        AddBill(bill, c.lines);
        DeductStock(*gAdoConnection, bill);
        for (const auto& [item, expected] : c.stock) EXPECT_DOUBLE_EQ(Stock(item), expected) << c.name << " " << item;
    }
    DeductStock(*gAdoConnection, "NO-LINES");  // a bill without lines changes nothing
    EXPECT_DOUBLE_EQ(Stock("K01"), 9);
}

// The items lowered by the same quantity share one statement: a bill of
// twenty items sold in twos takes one read and one write, and an item sold
// on several lines is lowered once per line, in the bill's order.
TEST_F(PaymentTest, StockOfABillIsTakenOutInOneStatementPerQuantity) {
    std::vector<Line> lines;
    for (int i = 0; i < 20; ++i) {
        AddItem("I" + std::to_string(i), 100);
        lines.push_back({"I" + std::to_string(i), 2});
    }
    AddBill("S-20", lines);
    ado::StatementCounts before = gAdoConnection->provider().counts();
    DeductStock(*gAdoConnection, "S-20");
    EXPECT_EQ((gAdoConnection->provider().counts() - before).statements, 2);
    for (int i = 0; i < 20; ++i) EXPECT_DOUBLE_EQ(Stock("I" + std::to_string(i)), 98) << i;

    AddBill("S-MIX", {{"K01", 1}, {"t01", 0.5}, {"T01", 1}, {"K01", 1}, {"PKT", 1}, {"A", 1}});
    before = gAdoConnection->provider().counts();
    DeductStock(*gAdoConnection, "S-MIX");
    // The lines and the package's parts read; then K01 and A by 1, T01 and B by 0.5; then T01, K01 and A by 1.
    EXPECT_EQ((gAdoConnection->provider().counts() - before).statements, 2 + 3);
    EXPECT_DOUBLE_EQ(Stock("K01"), 8);
    EXPECT_DOUBLE_EQ(Stock("T01"), 18.5);
    EXPECT_DOUBLE_EQ(Stock("A"), 8);
    EXPECT_DOUBLE_EQ(Stock("B"), 9.5);
}

// On the server the stock of a bill is lowered through the index on
// [Item Number], also where the whole inventory is small enough (a few
// thousand items) for the planner to think a scan of it as cheap: each item
// compared case-blind costs far more than it reckons.
TEST_F(PaymentTest, TheServerLowersTheStockThroughTheItemIndex) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "the query plan read here is the server's";
    server_.Exec(
        "INSERT INTO inventory (\"item number\", \"quantity in stock\") "
        "SELECT 'X' || g, 100 FROM generate_series(1, 3000) g; ANALYZE inventory");
    std::vector<Line> lines;
    for (int i = 0; i < 20; ++i) lines.push_back({"X" + std::to_string(i * 7 + 1), 1});
    AddBill("S-IDX", lines);
    std::vector<std::string> writes;
    ado::ObserveStatementsForTests([&](const std::string& sql) {
        if (rt::EqualsNoCase(sql.substr(0, 6), "update")) writes.push_back(sql);
    });
    DeductStock(*gAdoConnection, "S-IDX");
    ado::ObserveStatementsForTests(nullptr);
    ASSERT_EQ(writes.size(), 1u);
    const std::string sql = ado::JetToPostgres(writes[0]);
    // The plan is read on the server; a scan of the table fails with the plan as its message.
    EXPECT_NO_THROW(
        server_.Exec("DO $do$ DECLARE line text; plan text := ''; BEGIN "
                     "FOR line IN EXECUTE 'EXPLAIN ' || $q$" +
                     sql +
                     "$q$ LOOP plan := plan || line || E'\\n'; "
                     "END LOOP; IF plan LIKE '%Seq Scan%' OR plan NOT LIKE '%inventory item number%' THEN "
                     "RAISE EXCEPTION '%', plan; END IF; END $do$"));
    for (int i = 0; i < 20; ++i) EXPECT_DOUBLE_EQ(Stock("X" + std::to_string(i * 7 + 1)), 99) << i;
    EXPECT_DOUBLE_EQ(Stock("X2"), 100);
}

TEST_F(PaymentTest, CashPaymentBooksEverything) {
    AddTable("M1", "A-001");
    AddTable("M2", "B-001");
    AddBill("A-001", {{"K01", 2}, {"PKT", 1}});
    PostPayment(*gAdoConnection, [&] {
        auto r = Request(payCash);
        return r;
    }());
    EXPECT_EQ(Field("Paid", "Invoice"), "True");
    EXPECT_EQ(Field("[Payment Terms]", "Invoice"), "Cash");
    EXPECT_EQ(Field("[Inv Amount]", "Invoice"), "64206");
    EXPECT_EQ(Field("[Disc Amount]", "Invoice"), "6150");
    EXPECT_EQ(Field("[PPN Amount]", "Invoice"), "6088");
    EXPECT_EQ(Field("Status", "[FB Room] where [Room Code]='M1'"), "0");
    EXPECT_EQ(Field("Nota", "[FB Room] where [Room Code]='M1'"), "");
    EXPECT_EQ(Field("Status", "[FB Room] where [Room Code]='M2'"), "1");  // another table stays
    ASSERT_EQ(PaymentRows(), 1);
    tol::Payments row;
    auto list = row.LoadList(" where [Invoice Number]='A-001'");
    auto p = list->Item(1);
    EXPECT_EQ(p->HowPaid(), "CASH");
    EXPECT_EQ(p->AmountPaid(), Rp(64206));
    EXPECT_EQ(p->AmountAlloc(), Rp(100000));
    EXPECT_EQ(p->receipt_by(), "KASIR1");
    EXPECT_EQ(p->no_bukti(), "A-0011214");
    EXPECT_DOUBLE_EQ(Stock("K01"), 8);
    EXPECT_DOUBLE_EQ(Stock("A"), 9);
    EXPECT_DOUBLE_EQ(Stock("B"), 9.5);
}

TEST_F(PaymentTest, PaidBillIsRefusedAndNothingIsDeductedTwice) {
    AddBill("A-001", {{"K01", 2}});
    PostPayment(*gAdoConnection, Request(payCash));
    try {
        PostPayment(*gAdoConnection, Request(payCard));
        FAIL() << "a paid bill was paid again";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number, errNotaPaid);
        EXPECT_EQ(e.Description, "Nota A-001 sudah dibayar.");
    }
    EXPECT_DOUBLE_EQ(Stock("K01"), 8);
    EXPECT_EQ(PaymentRows(), 1);
    EXPECT_EQ(Field("[Payment Terms]", "Invoice"), "Cash");
    EXPECT_THROW(PostPayment(*gAdoConnection, Request(payCash, "NONE")), rt::Error);
}

TEST_F(PaymentTest, PaymentRowIsFoundByBillAndWay) {
    AddBill("A-001", {});
    Exec("INSERT INTO Payments ([Invoice Number],[How Paid],[Amount Paid]) VALUES ('A-001','CREDITCARD',1)");
    Exec("INSERT INTO Payments ([Invoice Number],[How Paid],[Amount Paid],receipt_by) VALUES ('A-001','CASH',2,'X')");
    PostPayment(*gAdoConnection, Request(payCash));
    EXPECT_EQ(PaymentRows(), 2);  // the CASH row is updated, not doubled
    EXPECT_EQ(Field("[Amount Paid]", "Payments where [How Paid]='CASH'"), "64206");
    EXPECT_EQ(Field("[Amount Alloc]", "Payments where [How Paid]='CASH'"), "100000");
    EXPECT_EQ(Field("receipt_by", "Payments where [How Paid]='CASH'"), "KASIR1");
    EXPECT_EQ(Field("[Amount Paid]", "Payments where [How Paid]='CREDITCARD'"), "1");

    AddBill("A-002", {});
    Exec("INSERT INTO Payments ([Invoice Number],[How Paid],[Amount Paid]) VALUES ('A-002','VOUCHER',1)");
    PostPayment(*gAdoConnection, Request(payCard, "A-002"));
    EXPECT_EQ(PaymentRows("A-002"), 2);  // a first row of another way still gets the card row beside it
}

TEST_F(PaymentTest, CardNumberIsStoredMaskedWithItsExpiry) {
    AddBill("A-001", {});
    auto r = Request(payCard);
    r.card = {"0 - VISA", "BUDI", "4111-1111-1111-1234", "12/31/2028"};
    PostPayment(*gAdoConnection, r);
    EXPECT_EQ(Field("[Payment Terms]", "Invoice"), "CreditCard");
    EXPECT_EQ(Field("[How Paid]", "Payments"), "CREDITCARD");
    EXPECT_EQ(Field("[Credit Card Number]", "Payments"), "************1234");
    EXPECT_EQ(Field("[Expiration Date]", "Payments"), "12/31/2028");
    EXPECT_EQ(Field("Authorization", "Payments"), "BUDI");
    EXPECT_EQ(Field("credit_card_type", "Payments"), "0 - VISA");
    EXPECT_EQ(Field("[Amount Alloc]", "Payments"), "64206");
}

TEST_F(PaymentTest, OnAccountChargesTheChosenCustomerAndWritesItIntoTheBill) {
    AddBill("A-001", {{"T01", 1}}, "TUNAI");
    auto r = Request(payOnAccount);
    r.customer = "C001";
    PostPayment(*gAdoConnection, r);
    EXPECT_EQ(Field("[Credit Balance]", "Customers"), "35794");
    EXPECT_EQ(Field("[Current Balance]", "Customers"), "69206");
    EXPECT_EQ(Field("[Sold to Customer]", "Invoice"), "C001");
    EXPECT_EQ(Field("[Payment Terms]", "Invoice"), "PO Net 30");
    EXPECT_EQ(Field("[How Paid]", "Payments"), "ONACCOUNT");

    AddBill("A-002", {{"T01", 1}});
    r = Request(payOnAccount, "A-002");
    r.customer = "NOBODY";
    EXPECT_THROW(PostPayment(*gAdoConnection, r), rt::Error);
    EXPECT_EQ(Field("Paid", "Invoice where [Invoice Number]='A-002'"), "False");
    EXPECT_DOUBLE_EQ(Stock("T01"), 19);
}

TEST_F(PaymentTest, SeveralWaysAddARowEach) {
    AddBill("A-001", {{"K01", 1}});
    Exec("INSERT INTO Payments ([Invoice Number],[How Paid],[Amount Paid]) VALUES ('A-001','CASH',1)");
    auto r = Request(paySplit);
    r.ways = {{"CASH", Rp(30000), {}},
              {"CASH", Rp(4206), {}},
              {"voucher", Rp(5000), {"V-9"}},
              {"CREDITCARD", Rp(10000), {"0 - VISA", "BUDI", "************1234", "12/31/2028"}},
              {"GIRO", Rp(10000), {"G-1", "BCA", "1/15/2027"}},
              {"ONACCOUNT", Rp(5000), {"C001"}}};
    PostPayment(*gAdoConnection, r);
    EXPECT_EQ(PaymentRows(), 7);
    EXPECT_EQ(Field("[Payment Terms]", "Invoice"), "CASH");
    EXPECT_EQ(Count("select count(*) from Payments where [How Paid]='CASH' and [Amount Alloc]=64206"), 2);
    EXPECT_EQ(Field("[Credit Card Number]", "Payments where [How Paid]='VOUCHER'"), "V-9");
    EXPECT_EQ(Field("[Credit Card Number]", "Payments where [How Paid]='CREDITCARD'"), "************1234");
    EXPECT_EQ(Field("[Expiration Date]", "Payments where [How Paid]='CREDITCARD'"), "12/31/2028");
    EXPECT_EQ(Field("Authorization", "Payments where [How Paid]='GIRO'"), "G-1");
    EXPECT_EQ(Field("credit_card_type", "Payments where [How Paid]='GIRO'"), "BCA");
    EXPECT_EQ(Field("[Expiration Date]", "Payments where [How Paid]='GIRO'"), "1/15/2027");
    EXPECT_EQ(Field("[Current Balance]", "Customers"), "10000");  // the on-account way is booked
    EXPECT_DOUBLE_EQ(Stock("K01"), 9);
}

// A step that fails part-way takes every earlier step back with it.
TEST_F(PaymentTest, AllOrNothingUnderAnInjectedFailure) {
    AddTable("M1", "A-001");
    AddBill("A-001", {{"K01", 2}, {"T01", 1}, {"PKT", 1}});
    Exec("DROP TABLE [Inventory Assembly]");  // the package's recipe can no longer be read
    auto r = Request(payOnAccount);
    r.customer = "C001";
    EXPECT_THROW(PostPayment(*gAdoConnection, r), std::exception);
    ExpectNothingBooked();
    EXPECT_EQ(Field("[Sold to Customer]", "Invoice"), "TUNAI");
    EXPECT_EQ(Field("[Credit Balance]", "Customers"), "100000");

    // A split whose giro due date is no date fails the same way.
    auto s = Request(paySplit);
    s.ways = {{"CASH", Rp(1), {}}, {"GIRO", Rp(1), {"G-1", "BCA", "kapan-kapan"}}};
    EXPECT_THROW(PostPayment(*gAdoConnection, s), std::exception);
    EXPECT_EQ(PaymentRows(), 0);
}

// Each write of a cash payment made to fail in turn: the payment is refused
// and leaves the bill, its table, the payment rows and the stock as they were,
// also where the write goes to the server with a later statement.
TEST_F(PaymentTest, AFailingWriteOfAnyStepUndoesThePayment) {
    AddTable("M1", "A-001");
    AddBill("A-001", {{"K01", 2}, {"T01", 1}});
    const std::vector<FailingWrite> steps{{"UPDATE", "Invoice", "NEW.Paid <> 0"},
                                          {"UPDATE", "FB Room", ""},
                                          {"INSERT", "Payments", ""},
                                          {"UPDATE", "Inventory", "NEW.[Item Number] = 'T01'"}};
    for (const FailingWrite& step : steps) {
        SCOPED_TRACE(step.when + " " + step.table);
        FailWrites({step});
        auto r = Request(payCash);
        EXPECT_THROW(PostPayment(*gAdoConnection, r), std::exception);
        AllowWrites();
        ExpectNothingBooked();
    }
    // The same payment then goes through whole.
    auto r = Request(payCash);
    PostPayment(*gAdoConnection, r);
    EXPECT_EQ(Field("Paid", "Invoice"), "True");
    EXPECT_EQ(Field("Status", "[FB Room]"), "0");
    EXPECT_EQ(PaymentRows(), 1);
    EXPECT_DOUBLE_EQ(Stock("T01"), 19);
}

// Two tills, each on its own connection and thread, charge one customer and
// race for the same bills: every charge counts and no bill is paid twice.
TEST_F(PaymentTest, TwoTillsPayingAtOnce) {
    constexpr int bills = 12;
    for (int i = 0; i < bills; ++i) AddBill("R-" + std::to_string(i), {{"K01", 1}});
    const std::string path = pos::Connect::BuildDefaultConnectionString();  // data.mdb or the server
    std::atomic<int> paid{0}, refused{0};
    const auto till = [&] {
        auto conn = ado::Connection::Create();
        conn->Open(path);
        tol::gobjConnection.replace(conn);
        for (int i = 0; i < bills; ++i) {
            PaymentRequest r = Request(payOnAccount, "R-" + std::to_string(i), conn.get());
            r.total = Rp(1000);
            r.customer = "C001";
            try {
                PostPayment(*conn, r);
                ++paid;
            } catch (const rt::Error& e) {
                if (e.Number == errNotaPaid) ++refused;
            }
        }
        tol::gobjConnection.reset();
        conn->Close();
    };
    std::thread a(till), b(till);
    a.join();
    b.join();
    EXPECT_EQ(paid.load(), bills);
    EXPECT_EQ(refused.load(), bills);
    EXPECT_EQ(Field("[Credit Balance]", "Customers"), std::to_string(100000 - 1000 * bills));
    EXPECT_EQ(Field("[Current Balance]", "Customers"), std::to_string(5000 + 1000 * bills));
    EXPECT_DOUBLE_EQ(Stock("K01"), 10 - bills);
    EXPECT_EQ(Count("select count(*) from Payments"), bills);

    // Separate bills of one customer from both tills: both charges count.
    for (int i = 0; i < bills; ++i) AddBill("S-" + std::to_string(i), {});
    std::atomic<int> next{0};
    const auto charge = [&] {
        auto conn = ado::Connection::Create();
        conn->Open(path);
        tol::gobjConnection.replace(conn);
        for (int i; (i = next++) < bills;) {
            PaymentRequest r = Request(payOnAccount, "S-" + std::to_string(i), conn.get());
            r.total = Rp(500);
            r.customer = "C001";
            PostPayment(*conn, r);
        }
        tol::gobjConnection.reset();
        conn->Close();
    };
    std::thread c(charge), d(charge);
    c.join();
    d.join();
    EXPECT_EQ(Field("[Current Balance]", "Customers"), std::to_string(5000 + 1500 * bills));
}

}  // namespace
