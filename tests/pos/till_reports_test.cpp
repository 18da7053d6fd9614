// The till's analyses: best and worst sellers, profit, stock movement and
// the stock lists, over a small period whose figures are worked out by hand.
#include "pos/till/print/TillReports.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "pos/shell/startup/Connect.h"
#include "tests/pos/ForkedTill.h"
#include "tests/pos/ReportFixture.h"

namespace {

using TillReports::Sellers;

// Checks the SQL and the printed pages of the till's analyses against figures that can be added up
// by hand from a few bills, items and stock movements. SetUp lets the base fixture prepare first
// and then stores those rows through the small insert helpers, so a changed quantity or amount
// there moves the expected figures of several tests. The tests read a report in two ways: Table
// runs the report's statement on gAdoConnection and gives its rows as text, and the Preview
// functions produce pages whose cells are looked up. The last test runs the same statements from
// several processes at once and compares them with results taken beforehand.
class TillReportsTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // Sold on 1 Dec: C01 6 for 70,000 and A01 6 for 60,000 (same quantity,
        // the larger amount ranks first), D01 3, B01 2; E01 never.
        Sale("B1", D(2026, 12, 1, 9), true, "NULL");
        // A01 is split over two bills, 5 for 50,000 here and 1 for 10,000 on B2, so its total of 6
        // for 60,000 only comes out when lines are added up per item across bills.
        SaleLine("B1", "A01", "Kopi", 5, 50000);
        SaleLine("B1", "B01", "Teh", 2, 20000);
        SaleLine("B1", "C01", "Roti", 6, 70000);
        Pay("B1", D(2026, 12, 1, 10), "CASH", "NULL", 140000);
        Sale("B2", D(2026, 12, 1, 23, 59), true, "NULL");  // the end of the range is included
        SaleLine("B2", "A01", "Kopi", 1, 10000);
        SaleLine("B2", "D01", "Susu", 3, 3000);
        // The two payments, 5,000 and 8,000, make up B2's 13,000 (10,000 + 3,000). The profit test
        // relies on the second falling on 2 Dec.
        Pay("B2", D(2026, 12, 1, 23, 59), "CASH", "NULL", 5000);  // paid on two days
        Pay("B2", D(2026, 12, 2, 8), "CASH", "NULL", 8000);
        // Paid but cancelled, so its lines must not count: with these 100 added, B01 would have
        // 102 and lead the best sellers.
        Sale("B3", D(2026, 12, 1, 12), true, "CANCELED");  // replaced by a split
        SaleLine("B3", "B01", "Teh", 100, 1000000);
        Sale("B4", D(2026, 12, 1, 12), false, "NULL");  // not paid
        SaleLine("B4", "B01", "Teh", 50, 500000);
        // If this bill leaked into the period, E01 would top the best sellers with 100 instead of
        // opening the worst sellers with 0.
        Sale("B5", D(2026, 11, 30, 12), true, "NULL");  // before the range
        SaleLine("B5", "E01", "Air", 100, 100000);
        Pay("B5", D(2026, 11, 30, 12), "CASH", "NULL", 100000);

        Stock("A01", "Kopi", 4000, 20, 7);
        Stock("B01", "Teh", 3000, 0, 0);
        Stock("C01", "Roti", 5000, 0, 0);
        // An item that is sold but missing from the master shows where a report starts from: D01
        // appears among the best sellers and in the profit, but not among the worst sellers or in
        // the stock movement.
        Stock("E01", "Air", 500, 0, 0);  // D01 is not in the item master

        Move("I-1", "A01", D(2026, 12, 1, 8), 10);
        Move("O-1", "A01", D(2026, 12, 1, 9, 30), -3);
        Move("I-2", "A01", D(2026, 12, 3, 8), 5);  // after the range
    }
    // The date goes into the statement unquoted, so it must already be an SQL literal, as D()
    // gives it. The word "NULL" as terms stores a real Null; other terms are quoted as text.
    void Sale(const std::string& number, const std::string& date, bool paid, const std::string& terms) {
        Exec("INSERT INTO Invoice ([Invoice Number],[Invoice Date],[Paid],[Payment Terms]) VALUES (" + Q(number) + "," +
             date + "," + (paid ? "True" : "False") + "," + (terms == "NULL" ? "NULL" : Q(terms)) + ")");
    }
    // The amount is the total of the line, not a unit price, and is stored without being checked
    // against the quantity.
    void SaleLine(const std::string& number, const std::string& item, const std::string& description, double qty,
                  double amount) {
        Exec(
            "INSERT INTO [Invoice Lineitems] ([Invoice Number],[Item Number],[Description],[Quantity],[Amount]) "
            "VALUES (" +
            Q(number) + "," + Q(item) + "," + Q(description) + "," + Num(qty) + "," + Num(amount) + ")");
    }
    // Retail is set to twice the cost, which differs from the sold prices. A profit worked out
    // from Retail instead of the line amounts would therefore show up: A01 sold for 60,000, while
    // 6 at retail would be 48,000.
    void Stock(const std::string& item, const std::string& description, double cost, double inStock, double opening) {
        Exec(
            "INSERT INTO Inventory ([Item Number],[Description],[Cost],[Retail],[Quantity In Stock],qty_awal) "
            "VALUES (" +
            Q(item) + "," + Q(description) + "," + Num(cost) + "," + Num(cost * 2) + "," + Num(inStock) + "," +
            Num(opening) + ")");
    }
    // The sign of the quantity gives the direction: 10 is goods coming in, -3 goods going out.
    void Move(const std::string& doc, const std::string& item, const std::string& date, int qty) {
        Exec(
            "INSERT INTO [Inventory Products] ([Shipment ID],[Item Number],[Date Received],[Quantity Received],"
            "[receipt_type]) VALUES (" +
            Q(doc) + "," + Q(item) + "," + date + "," + std::to_string(qty) + ",'ETC')");
    }
    // The rows of a statement, each field as text.
    static std::vector<std::vector<std::string>> Table(const std::string& sql) {
        auto rs = ado::Recordset::Create();
        rs->Open(sql, gAdoConnection);
        std::vector<std::vector<std::string>> rows;
        for (; !rs->EOF_(); rs->MoveNext()) {
            std::vector<std::string> row;
            // Fields are taken by position, so the expected rows also fix the order of the
            // columns, and comparing the vectors fixes the order of the rows.
            for (long i = 0; i < rs->FieldCount(); ++i) row.push_back(rt::CStr(rs->Fields(i).Value()));
            rows.push_back(row);
        }
        return rows;
    }
    using Rows = std::vector<std::vector<std::string>>;
};

// C01 and A01 both sold 6, so the amount decides: the larger comes first among the best, the
// smaller first among the worst.
TEST_F(TillReportsTest, SellersAreRankedByQuantityThenAmount) {
    EXPECT_EQ(Table(TillReports::SellersSql(Sellers::Best, From(), To())), (Rows{{"C01", "Roti", "6", "70000"},
                                                                                 {"A01", "Kopi", "6", "60000"},
                                                                                 {"D01", "Susu", "3", "3000"},
                                                                                 {"B01", "Teh", "2", "20000"}}));

    // The unsold items of the master come first among the worst sellers.
    EXPECT_EQ(Table(TillReports::SellersSql(Sellers::Worst, From(), To())), (Rows{{"E01", "Air", "0", "0"},
                                                                                  {"B01", "Teh", "2", "20000"},
                                                                                  {"A01", "Kopi", "6", "60000"},
                                                                                  {"C01", "Roti", "6", "70000"}}));
}

TEST_F(TillReportsTest, SellersKeepTheTopTen) {
    // X10 to X21 get quantities 100 to 111, all above the 6 of the fixture's best item. The top
    // ten then run from X21 (111) down to X12 (102); X11, X10 and the four older items drop out.
    for (int i = 0; i < 12; ++i) {
        const std::string item = "X" + std::to_string(10 + i);
        SaleLine("B1", item, "Item " + item, 100 + i, 1000);
    }
    const Rows rows = Table(TillReports::SellersSql(Sellers::Best, From(), To()));
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front()[0], "X21");
    EXPECT_EQ(rows.back()[0], "X12");
}

TEST_F(TillReportsTest, SellersReportPrintsTheRanking) {
    TillReports::PreviewSellers(Sellers::Best, From(), To());
    ASSERT_EQ(ShownCount(), 1u);
    const auto& page = Shown().Page(0);
    EXPECT_NE(Find(page, "DAFTAR 10 ITEM PALING LAKU"), nullptr);
    std::vector<std::string> order;
    // The base's Rows function needs its class name here, because the alias Rows in this fixture
    // hides it. The filter keeps cells shaped like the item codes, three characters with a 0 in
    // the middle, and so passes over titles and headings.
    for (const auto& r : ReportFixture::Rows(page))
        if (!r.empty() && r[0].size() == 3 && r[0][1] == '0') order.push_back(r[0]);
    EXPECT_EQ(order, (std::vector<std::string>{"C01", "A01", "D01", "B01"}));
    EXPECT_EQ(RowStarting(page, "C01"), (std::vector<std::string>{"C01", "Roti", "6 ", "70,000 "}));
}

// Bills are picked by the date of their payments here. For A01 the cost is 6 x 4,000 = 24,000,
// which leaves 36,000 of the 60,000.
TEST_F(TillReportsTest, ProfitCountsEveryBillPaidWithinThePeriod) {
    EXPECT_EQ(Table(TillReports::ProfitSql(From(), To())),
              (Rows{{"A01", "Kopi", "6", "24000", "60000", "36000"},
                    {"B01", "Teh", "2", "6000", "20000", "14000"},
                    {"C01", "Roti", "6", "30000", "70000", "40000"},
                    {"D01", "Susu", "3", "0", "3000", "0"}}));  // not in the item master: no cost, no profit

    // The next day holds the second part of B2's payment.
    const auto day2 = rt::DateTime::fromParts(2026, 12, 2, 0, 0, 0);
    // B2 appears with its whole lines, not with the share of 8,000 out of 13,000 paid that day:
    // A01 costs 4,000 and leaves 6,000 of 10,000.
    EXPECT_EQ(Table(TillReports::ProfitSql(day2, rt::DateTime::fromParts(2026, 12, 2, 23, 59, 0))),
              (Rows{{"A01", "Kopi", "1", "4000", "10000", "6000"}, {"D01", "Susu", "3", "0", "3000", "0"}}));

    TillReports::PreviewProfit(From(), To());
    ASSERT_EQ(ShownCount(), 1u);
    EXPECT_NE(Find(Shown().Page(0), "LAPORAN RUGI-LABA PENJUALAN"), nullptr);
    EXPECT_EQ(RowStarting(Shown().Page(0), "B01"),
              (std::vector<std::string>{"B01", "Teh", "2 ", "6,000 ", "20,000 ", "14,000 "}));
}

// An item of the master without a cost, in the first row too, shows no cost
// and no profit, printed as numbers.
TEST_F(TillReportsTest, ProfitOfAnItemWithoutCostIsNone) {
    Exec("UPDATE Inventory SET Cost=Null WHERE [Item Number]='A01'");
    TillReports::PreviewProfit(From(), To());
    ASSERT_EQ(ShownCount(), 1u);
    // An unknown cost gives a profit of 0, not the full 60,000 that taking away a cost of zero
    // would give.
    EXPECT_EQ(RowStarting(Shown().Page(0), "A01"),
              (std::vector<std::string>{"A01", "Kopi", "6 ", "0 ", "60,000 ", "0 "}));
    EXPECT_EQ(RowStarting(Shown().Page(0), "B01"),
              (std::vector<std::string>{"B01", "Teh", "2 ", "6,000 ", "20,000 ", "14,000 "}));
}

TEST_F(TillReportsTest, StockMovementAddsUpFromStartToEnd) {
    // After the description come the stock at the start, at the end, sold, in and out. For A01, 14
    // - 6 + 10 - 3 = 15, and the 15 agrees with the 20 now in stock less the 5 received on 3 Dec.
    EXPECT_EQ(Table(TillReports::StockTransSql(From(), To())), (Rows{{"A01", "Kopi", "14", "15", "6", "10", "3"},
                                                                     {"B01", "Teh", "2", "0", "2", "0", "0"},
                                                                     {"C01", "Roti", "6", "0", "6", "0", "0"},
                                                                     {"E01", "Air", "0", "0", "0", "0", "0"}}));
    TillReports::PreviewStockTrans(From(), To());
    ASSERT_EQ(ShownCount(), 1u);
    EXPECT_NE(Find(Shown().Page(0), "DAFTAR KELUAR MASUK BARANG"), nullptr);
}

// The saved queries stay in the database for the programs that call them:
// they fill their tables with the figures the till shows.
TEST_F(TillReportsTest, SavedQueriesFillTheirTablesWithTheTillsFigures) {
    const std::string period = "#2026-12-01 00:00:00#,#2026-12-01 23:59:00#";
    for (const auto& [which, query] :
         {std::pair{Sellers::Best, "qry_itempalinglaku"}, std::pair{Sellers::Worst, "qry_ItemPalingTdkLaku"}}) {
        // Both queries fill this one table, so it is emptied before each, leaving only the rows of
        // the query under test to be compared.
        Exec("delete * from TMP_ITEM_PALING_LAKU");
        Exec(std::string("exec ") + query + " " + period);
        EXPECT_EQ(Table("select [Item Number],[Description],TotalQty,TotalAmount from TMP_ITEM_PALING_LAKU "
                        "order by [Urut]"),
                  Table(TillReports::SellersSql(which, From(), To())))
            << query;
    }
    Exec("sp_stock_trans " + period);
    // With "select *" the columns of the table must stand in the same order as those of the
    // report's statement.
    EXPECT_EQ(Table("select * from tmp_stock_trans order by [item number]"),
              Table(TillReports::StockTransSql(From(), To())));
}

TEST_F(TillReportsTest, StockListsOrderByCodeOrDescription) {
    struct Case {
        TillReports::StockOrder order;
        const char* title;
        std::vector<std::string> firstColumn;
    };
    const Case cases[] = {
        {TillReports::StockOrder::ByCode, "DAFTAR STOCK - URUT ITEM NUMBER", {"A01", "B01", "C01", "E01"}},
        {TillReports::StockOrder::ByDescription,
         "DAFTAR STOCK - URUT ITEM DESCRIPTION",
         {"Air", "Kopi", "Roti", "Teh"}},
    };
    for (const Case& c : cases) {
        TillReports::PreviewStock(c.order);
        const auto& page = Shown().Page(0);
        EXPECT_NE(Find(page, c.title), nullptr);
        std::vector<std::string> first;
        // Matches are collected in page order, so a missing, repeated or misplaced item makes the
        // list differ.
        for (const auto& r : ReportFixture::Rows(page))
            for (const std::string& want : c.firstColumn)
                if (!r.empty() && r[0] == want) first.push_back(r[0]);
        EXPECT_EQ(first, c.firstColumn) << c.title;
    }
    // Kopi: opening 7, 20 in stock, so -13 moved.
    TillReports::PreviewStock(TillReports::StockOrder::ByCode);
    const auto kopi = RowStarting(Shown().Page(0), "A01");
    // Checked before the iterators are moved, since end() - 3 is undefined on a row with fewer
    // than three cells.
    ASSERT_GE(kopi.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(kopi.end() - 3, kopi.end()), (std::vector<std::string>{"7 ", "-13 ", "20 "}));
}

// Four tills run the analyses over and over at once, each over a day of
// its own whose sales differ from the others': every run shows the figures
// that the same analysis shows when it runs alone.
TEST_F(TillReportsTest, TillsRunningTheAnalysesAtOnceEachSeeTheirOwnPeriod) {
    constexpr int tills = 4, rounds = 15;
    auto day = [](int till, int hour) { return rt::DateTime::fromParts(2026, 12, 10 + till, hour, 0, 0); };
    // Till 0 sells 1 Kopi and 10 Roti, till 1 sells 2 Kopi and 9 Teh, and so on. The E01 receipts
    // of 5, 10, 15 and 20 make the stock movement differ by day as well.
    for (int t = 0; t < tills; ++t) {
        const std::string bill = "P" + std::to_string(t);
        const std::string date = D(2026, 12, 10 + t, 12);
        Sale(bill, date, true, "NULL");
        SaleLine(bill, "A01", "Kopi", t + 1, 10000.0 * (t + 1));
        SaleLine(bill, t % 2 ? "B01" : "C01", t % 2 ? "Teh" : "Roti", 10 - t, 1000.0 * (10 - t));
        Pay(bill, date, "CASH", "NULL", 10000.0 * (t + 1) + 1000.0 * (10 - t));
        Move("R" + std::to_string(t), "E01", date, 5 * (t + 1));
    }
    // Each analysis as the statement its report reads.
    struct Analysis {
        const char* name;
        std::function<std::string(const rt::DateTime&, const rt::DateTime&)> sql;
    };
    const Analysis analyses[] = {
        {"best sellers", [](auto& from, auto& to) { return TillReports::SellersSql(Sellers::Best, from, to); }},
        {"worst sellers", [](auto& from, auto& to) { return TillReports::SellersSql(Sellers::Worst, from, to); }},
        {"profit", TillReports::ProfitSql},
        {"stock movement", TillReports::StockTransSql},
    };
    constexpr size_t kinds = std::size(analyses);
    // What each analysis shows for each till's day when it runs alone.
    std::vector<std::vector<Rows>> alone(tills);
    for (int t = 0; t < tills; ++t)
        for (const Analysis& a : analyses) {
            alone[t].push_back(Table(a.sql(day(t, 0), day(t, 23))));
            // An empty result would equal another empty result, and the comparison later on would
            // prove nothing.
            ASSERT_FALSE(alone[t].back().empty()) << a.name;
        }
    ASSERT_NE(alone[0], alone[1]);

    const std::string connection = pos::Connect::BuildDefaultConnectionString();
    std::vector<pid_t> pids;
    // The results in alone are complete before the first process starts. The till number is
    // captured by value because the loop goes on changing t.
    for (int t = 0; t < tills; ++t)
        pids.push_back(forkedtill::Start(connection, [&, t] {
            int wrong = 0;
            for (int r = 0; r < rounds; ++r)
                for (size_t i = 0; i < kinds; ++i) {
                    // Till 2, for example, runs the analyses in the order 2, 3, 0, 1, so different
                    // statements overlap while each round still covers all of them.
                    const size_t k = (i + t) % kinds;  // the tills start with different analyses
                    try {
                        // A match skips the count below; a mismatch and an exception both reach
                        // it, so one failed run does not end the remaining rounds.
                        if (Table(analyses[k].sql(day(t, 0), day(t, 23))) == alone[t][k]) continue;
                        std::fprintf(stderr, "till %d: %s shows another day's figures\n", t, analyses[k].name);
                    } catch (const std::exception& e) {
                        std::fprintf(stderr, "till %d: %s: %s\n", t, analyses[k].name, e.what());
                    }
                    ++wrong;
                }
            // The count becomes the exit code, which keeps only 8 bits: 256 failures would read as
            // 0, a success. At present 15 rounds of 4 analyses give at most 60, and the cap keeps
            // this true if the rounds are raised.
            return std::min(wrong, 99);
        }));
    for (int t = 0; t < tills; ++t) EXPECT_EQ(forkedtill::ExitCode(pids[t]), 0) << "till " << t;
}

}  // namespace
