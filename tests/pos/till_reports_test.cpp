// The till's analyses: best and worst sellers, profit, stock movement and
// the stock lists, over a small period whose figures are worked out by hand.
#include "pos/till/print/TillReports.h"

#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "tests/pos/ReportFixture.h"

namespace {

using TillReports::Sellers;

class TillReportsTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // Sold on 1 Dec: C01 6 for 70,000 and A01 6 for 60,000 (same quantity,
        // the larger amount ranks first), D01 3, B01 2; E01 never.
        Sale("B1", D(2026, 12, 1, 9), true, "NULL");
        SaleLine("B1", "A01", "Kopi", 5, 50000);
        SaleLine("B1", "B01", "Teh", 2, 20000);
        SaleLine("B1", "C01", "Roti", 6, 70000);
        Pay("B1", D(2026, 12, 1, 10), "CASH", "NULL", 140000);
        Sale("B2", D(2026, 12, 1, 23, 59), true, "NULL");  // the end of the range is included
        SaleLine("B2", "A01", "Kopi", 1, 10000);
        SaleLine("B2", "D01", "Susu", 3, 3000);
        Pay("B2", D(2026, 12, 1, 23, 59), "CASH", "NULL", 5000);  // paid on two days
        Pay("B2", D(2026, 12, 2, 8), "CASH", "NULL", 8000);
        Sale("B3", D(2026, 12, 1, 12), true, "CANCELED");  // replaced by a split
        SaleLine("B3", "B01", "Teh", 100, 1000000);
        Sale("B4", D(2026, 12, 1, 12), false, "NULL");  // not paid
        SaleLine("B4", "B01", "Teh", 50, 500000);
        Sale("B5", D(2026, 11, 30, 12), true, "NULL");  // before the range
        SaleLine("B5", "E01", "Air", 100, 100000);
        Pay("B5", D(2026, 11, 30, 12), "CASH", "NULL", 100000);

        Stock("A01", "Kopi", 4000, 20, 7);
        Stock("B01", "Teh", 3000, 0, 0);
        Stock("C01", "Roti", 5000, 0, 0);
        Stock("E01", "Air", 500, 0, 0);  // D01 is not in the item master

        Move("I-1", "A01", D(2026, 12, 1, 8), 10);
        Move("O-1", "A01", D(2026, 12, 1, 9, 30), -3);
        Move("I-2", "A01", D(2026, 12, 3, 8), 5);  // after the range
    }
    void Sale(const std::string& number, const std::string& date, bool paid, const std::string& terms) {
        Exec("INSERT INTO Invoice ([Invoice Number],[Invoice Date],[Paid],[Payment Terms]) VALUES (" + Q(number) +
             "," + date + "," + (paid ? "True" : "False") + "," + (terms == "NULL" ? "NULL" : Q(terms)) + ")");
    }
    void SaleLine(const std::string& number, const std::string& item, const std::string& description, double qty,
                  double amount) {
        Exec("INSERT INTO [Invoice Lineitems] ([Invoice Number],[Item Number],[Description],[Quantity],[Amount]) "
             "VALUES (" + Q(number) + "," + Q(item) + "," + Q(description) + "," + Num(qty) + "," + Num(amount) + ")");
    }
    void Stock(const std::string& item, const std::string& description, double cost, double inStock,
               double opening) {
        Exec("INSERT INTO Inventory ([Item Number],[Description],[Cost],[Retail],[Quantity In Stock],qty_awal) "
             "VALUES (" + Q(item) + "," + Q(description) + "," + Num(cost) + "," + Num(cost * 2) + "," +
             Num(inStock) + "," + Num(opening) + ")");
    }
    void Move(const std::string& doc, const std::string& item, const std::string& date, int qty) {
        Exec("INSERT INTO [Inventory Products] ([Shipment ID],[Item Number],[Date Received],[Quantity Received],"
             "[receipt_type]) VALUES (" + Q(doc) + "," + Q(item) + "," + date + "," + std::to_string(qty) +
             ",'ETC')");
    }
    // The rows of a statement, each field as text.
    static std::vector<std::vector<std::string>> Table(const std::string& sql) {
        auto rs = ado::Recordset::Create();
        rs->Open(sql, gAdoConnection);
        std::vector<std::vector<std::string>> rows;
        for (; !rs->EOF_(); rs->MoveNext()) {
            std::vector<std::string> row;
            for (long i = 0; i < rs->FieldCount(); ++i) row.push_back(rt::CStr(rs->Fields(i).Value()));
            rows.push_back(row);
        }
        return rows;
    }
    using Rows = std::vector<std::vector<std::string>>;
};

TEST_F(TillReportsTest, SellersAreRankedByQuantityThenAmount) {
    TillReports::FillSellers(Sellers::Best, From(), To());
    EXPECT_EQ(Table(TillReports::SellersSql()),
              (Rows{{"C01", "Roti", "6", "70000"}, {"A01", "Kopi", "6", "60000"}, {"D01", "Susu", "3", "3000"},
                    {"B01", "Teh", "2", "20000"}}));

    // A run over another period replaces the rows; the unsold items of the
    // master come first among the worst sellers.
    TillReports::FillSellers(Sellers::Worst, From(), To());
    EXPECT_EQ(Table(TillReports::SellersSql()),
              (Rows{{"E01", "Air", "0", "0"}, {"B01", "Teh", "2", "20000"}, {"A01", "Kopi", "6", "60000"},
                    {"C01", "Roti", "6", "70000"}}));
}

TEST_F(TillReportsTest, SellersKeepTheTopTen) {
    for (int i = 0; i < 12; ++i) {
        const std::string item = "X" + std::to_string(10 + i);
        SaleLine("B1", item, "Item " + item, 100 + i, 1000);
    }
    TillReports::FillSellers(Sellers::Best, From(), To());
    const Rows rows = Table(TillReports::SellersSql());
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front()[0], "X21");
    EXPECT_EQ(rows.back()[0], "X12");
}

TEST_F(TillReportsTest, SellersReportPrintsTheRanking) {
    TillReports::FillSellers(Sellers::Best, From(), To());
    TillReports::PreviewSellers(Sellers::Best);
    ASSERT_EQ(ShownCount(), 1u);
    const auto& page = Shown().Page(0);
    EXPECT_NE(Find(page, "DAFTAR 10 ITEM PALING LAKU"), nullptr);
    std::vector<std::string> order;
    for (const auto& r : ReportFixture::Rows(page))
        if (!r.empty() && r[0].size() == 3 && r[0][1] == '0') order.push_back(r[0]);
    EXPECT_EQ(order, (std::vector<std::string>{"C01", "A01", "D01", "B01"}));
    EXPECT_EQ(RowStarting(page, "C01"), (std::vector<std::string>{"C01", "Roti", "6 ", "70,000 "}));
}

TEST_F(TillReportsTest, ProfitCountsEveryBillPaidWithinThePeriod) {
    TillReports::FillProfit(From(), To());
    EXPECT_EQ(Table("select [Item Number],TotalQty,[H Beli],[H Jual],Profit from TMP_RL_JUAL order by [Item Number]"),
              (Rows{{"A01", "6", "24000", "60000", "36000"},
                    {"B01", "2", "6000", "20000", "14000"},
                    {"C01", "6", "30000", "70000", "40000"},
                    {"D01", "3", "0", "3000", "0"}}));  // not in the item master: no cost, no profit

    // The next day holds the second part of B2's payment.
    TillReports::FillProfit(rt::DateTime::fromParts(2026, 12, 2, 0, 0, 0), rt::DateTime::fromParts(2026, 12, 2, 23, 59, 0));
    EXPECT_EQ(Table("select [Item Number],TotalQty,[H Jual] from TMP_RL_JUAL order by [Item Number]"),
              (Rows{{"A01", "1", "10000"}, {"D01", "3", "3000"}}));

    TillReports::PreviewProfit();
    ASSERT_EQ(ShownCount(), 1u);
    EXPECT_NE(Find(Shown().Page(0), "LAPORAN RUGI-LABA PENJUALAN"), nullptr);
}

TEST_F(TillReportsTest, StockMovementAddsUpFromStartToEnd) {
    TillReports::FillStockTrans(From(), To());
    TillReports::FillStockTrans(From(), To());  // made again over the last run
    EXPECT_EQ(Table("select [item number],qty_awal,qty_akhir,qty_jual,qty_terima,qty_keluar from tmp_stock_trans "
                    "where [item number] in ('A01','E01') order by [item number]"),
              (Rows{{"A01", "14", "15", "6", "10", "3"}, {"E01", "0", "0", "0", "0", "0"}}));
    TillReports::PreviewStockTrans();
    ASSERT_EQ(ShownCount(), 1u);
    EXPECT_NE(Find(Shown().Page(0), "DAFTAR KELUAR MASUK BARANG"), nullptr);
}

TEST_F(TillReportsTest, StockListsOrderByCodeOrDescription) {
    struct Case {
        TillReports::StockOrder order;
        const char* title;
        std::vector<std::string> firstColumn;
    };
    const Case cases[] = {
        {TillReports::StockOrder::ByCode, "DAFTAR STOCK - URUT ITEM NUMBER", {"A01", "B01", "C01", "E01"}},
        {TillReports::StockOrder::ByDescription, "DAFTAR STOCK - URUT ITEM DESCRIPTION", {"Air", "Kopi", "Roti", "Teh"}},
    };
    for (const Case& c : cases) {
        TillReports::PreviewStock(c.order);
        const auto& page = Shown().Page(0);
        EXPECT_NE(Find(page, c.title), nullptr);
        std::vector<std::string> first;
        for (const auto& r : ReportFixture::Rows(page))
            for (const std::string& want : c.firstColumn)
                if (!r.empty() && r[0] == want) first.push_back(r[0]);
        EXPECT_EQ(first, c.firstColumn) << c.title;
    }
    // Kopi: opening 7, 20 in stock, so -13 moved.
    TillReports::PreviewStock(TillReports::StockOrder::ByCode);
    const auto kopi = RowStarting(Shown().Page(0), "A01");
    ASSERT_GE(kopi.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(kopi.end() - 3, kopi.end()), (std::vector<std::string>{"7 ", "-13 ", "20 "}));
}

}  // namespace
