// The stock movement lists over the saved query qry_BarangInOut.
#include "pos/shell/reports/modLaporan.h"

#include <QLineEdit>
#include <QTest>

#include "platform/ui/FormKit.h"
#include "pos/shell/common/frmDateFromTo.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/ReportFixture.h"

namespace {

// Each test prints a stock list over the same seeded movements and reads the shown page back as
// text cells. The seeds are chosen so that a wrong filter shows in the total: 10, -3 and 4 belong
// to the list and net 11, while the 5 dated a day early and the 7 of type PO would raise it to 16
// or 18.
class StockListTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        Item("A01", "Kopi", "MNM");
        // This name has 33 characters, longer than the 25 of its column, so the page has to cut
        // it.
        Item("B01", "Teh Manis Hangat Dengan Gula Aren", "MNM");
        Move("ETC-I-261201", "A01", D(2026, 12, 1, 8), 10, "ETC");
        // Goods out are stored as a negative quantity, so a net movement is a plain sum.
        Move("ETC-O-261201", "A01", D(2026, 12, 1, 9), -3, "ETC");
        Move("ETC-I-261201", "B01", D(2026, 12, 1, 23, 59), 4, "ETC");  // the end of the range is included
        Move("ETC-I-261130", "B01", D(2026, 11, 30, 8), 5, "ETC");      // before the range
        Move("PO-1", "B01", D(2026, 12, 1, 10), 7, "PO");               // not a stock document of the till
    }
    // Puts date into the statement unquoted, so callers pass a finished SQL date such as D()
    // gives, while the texts go through Q().
    void Move(const std::string& doc, const std::string& item, const std::string& date, int qty,
              const std::string& type) {
        Exec(
            "INSERT INTO [Inventory Products] ([Shipment ID],[Item Number],[Date Received],[Quantity Received],"
            "[receipt_type]) VALUES (" +
            Q(doc) + "," + Q(item) + "," + date + "," + std::to_string(qty) + "," + Q(type) + ")");
    }
};

TEST_F(StockListTest, ByDateListsInAndOutWithTheNetMovement) {
    modLaporan::PrintStockList(modLaporan::StockList::ByDate, From(), To());
    ASSERT_EQ(ShownCount(), 1u);
    const auto& page = Shown().Page(0);
    EXPECT_NE(Find(page, "DAFTAR TERIMA BARANG - URUT TANGGAL"), nullptr);
    EXPECT_EQ(RowStarting(page, "A01").size(), 5u);
    const auto rows = Rows(page);
    std::vector<std::vector<std::string>> data;
    // Titles, column heads and totals are rows too, so the data rows are picked by their item
    // number; the empty test comes first because r[0] needs a cell.
    for (const auto& r : rows)
        if (!r.empty() && (r[0] == "A01" || r[0] == "B01")) data.push_back(r);
    // Stops here on a wrong count, since the lines below index data up to 2.
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0], (std::vector<std::string>{"A01", "12/01/26 08:00", "Kopi", "10 ", "ETC-I-261201"}));
    EXPECT_EQ(data[1][3], "-3 ");
    EXPECT_EQ(data[2][0], "B01");
    EXPECT_EQ(data[2][2], "Teh Manis Hangat Dengan ");  // cut to keep a blank before the next column
    EXPECT_NE(Find(page, "11 "), nullptr);              // 10 - 3 + 4
    // Columns 15, 15, 25 and 8 characters wide from the margin.
    EXPECT_NEAR(Find(page, "Kopi")->left, 0.5f + 30 * 0.075f, 1e-4);
    // 15 + 15 + 25 = 55 characters stand before the quantity, so it starts at 0.5 + 4.125 = 4.625.
    EXPECT_NEAR(Find(page, "10 ")->left, 0.5f + 55 * 0.075f, 1e-4);
    EXPECT_NEAR(Find(page, "10 ")->width, 8 * 0.075f, 1e-4);
}

TEST_F(StockListTest, GoodsOutOnlyWithTheirStoredSign) {
    modLaporan::PrintStockList(modLaporan::StockList::IssuesByDocument, From(), To());
    ASSERT_EQ(ShownCount(), 1u);
    const auto& page = Shown().Page(0);
    // In this layout the document number leads the row, so RowStarting looks rows up by document
    // and not by item.
    EXPECT_EQ(RowStarting(page, "NoBukti"),
              (std::vector<std::string>{"NoBukti", "Tanggal", "QtyOut ", "Item Number", "Description"}));
    const auto row = RowStarting(page, "ETC-O-261201");
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(row[2], "-3 ");
    EXPECT_TRUE(RowStarting(page, "ETC-I-261201").empty());
}

TEST_F(StockListTest, ByDocumentAndByItemOrders) {
    modLaporan::PrintStockList(modLaporan::StockList::ByDocument, From(), To());
    modLaporan::PrintStockList(modLaporan::StockList::ByItem, From(), To());
    ASSERT_EQ(ShownCount(), 2u);
    EXPECT_NE(Find(Shown().Page(0), "DAFTAR TERIMA BARANG - URUT ITEM"), nullptr);
    // Shown() holds the by-item list by now, so the document order is checked on the SQL text
    // instead.
    EXPECT_NE(
        modLaporan::StockListSql(modLaporan::StockList::ByDocument, From(), To()).find("order by [NoBukti],[Tanggal]"),
        std::string::npos);
}

TEST_F(StockListTest, AnEmptyRangeSaysNoDataFound) {
    modLaporan::PrintStockList(modLaporan::StockList::ByDate, rt::DateTime::fromParts(2025, 1, 1),
                               rt::DateTime::fromParts(2025, 1, 2));
    EXPECT_EQ(ShownCount(), 0u);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "NO DATA FOUND !");
}

TEST_F(StockListTest, TheMenuRoutinesAskForThePasswordAndThePeriodFirst) {
    auto password = [](const char* typed) { return FormDriver::TypeAndEnter("txtPassword", typed); };
    {  // a wrong password: only the password prompt's own message
        FormDriver drive;
        // No step is given for frmDateFromTo, because a wrong password has to end the routine
        // before the period is asked.
        drive.When("frmPassword", password("salah"));
        modLaporan::ReceiptsByDate();
        EXPECT_TRUE(drive.Done());
    }
    EXPECT_EQ(ShownCount(), 0u);
    {  // the period prompt cancelled
        FormDriver drive;
        drive.When("frmPassword", password("Supervisor"));
        // The cast holds as long as the window named frmDateFromTo is of that class; cmdExit_Click
        // stands for the user leaving without a period.
        drive.When("frmDateFromTo", [](QWidget* w) { static_cast<frmDateFromTo*>(w)->cmdExit_Click(); });
        modLaporan::IssuesByDocument();
        EXPECT_TRUE(drive.Done());
    }
    EXPECT_EQ(ShownCount(), 0u);
    {  // the period given: the list of that period
        FormDriver drive;
        drive.When("frmPassword", password("Supervisor"));
        drive.When("frmDateFromTo", [](QWidget* w) {
            auto* f = static_cast<frmDateFromTo*>(w);
            frmDateFromTo::SetValue(f->dtpFrom, From());
            frmDateFromTo::SetValue(f->dtpTo, To());
            f->cmdPrint_Click();
        });
        modLaporan::ReceiptsByItem();
        EXPECT_TRUE(drive.Done());
    }
    // One report in total, as the two runs above opened none.
    ASSERT_EQ(ShownCount(), 1u);
    EXPECT_NE(Find(Shown().Page(0), "DAFTAR TERIMA BARANG - URUT ITEM"), nullptr);
    EXPECT_NE(Find(Shown().Page(0), "11 "), nullptr);
}

}  // namespace
