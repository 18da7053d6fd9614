// Pictures of the first page of every sales and stock report over the small
// day of sales, and of the preview window with its PDF, for a person to look
// at: run with --gtest_also_run_disabled_tests; the files go to /tmp
// (report_*.png, report_window.png, report_per_bill.pdf), and every report
// saved as PDF by its preview window over a day with a month's amounts among
// its bills (report_*.pdf; look at them with pdftoppm).
#include <QApplication>
#include <QString>
#include <functional>

#include "platform/ui/PageRenderer.h"
#include "platform/ui/PreviewWindow.h"
#include "pos/shell/reports/ItemSalesReport.h"
#include "pos/shell/reports/c_rpt_JualJenisBayar.h"
#include "pos/shell/reports/c_rpt_Penjualan.h"
#include "pos/shell/reports/c_rpt_PenjualanKasir.h"
#include "pos/shell/reports/c_rpt_RangkumanPenjualan.h"
#include "pos/shell/reports/modLaporan.h"
#include "tests/pos/ReportFixture.h"

namespace {

class ReportShots : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        MakeDay();
        Exec(
            "INSERT INTO [Inventory Products] ([Shipment ID],[Item Number],[Date Received],[Quantity Received],"
            "[receipt_type]) VALUES ('ETC-I-261201','A01'," +
            D(2026, 12, 1, 8) + ",10,'ETC')");
        Exec(
            "INSERT INTO [Inventory Products] ([Shipment ID],[Item Number],[Date Received],[Quantity Received],"
            "[receipt_type]) VALUES ('ETC-O-261201','B01'," +
            D(2026, 12, 1, 9) + ",-3,'ETC')");
    }
    void Shot(const char* name) {
        ASSERT_GE(ShownCount(), 1u);
        ui::RenderPage(Shown(), 0, 110).save(QString("/tmp/report_%1.png").arg(name));
    }
};

TEST_F(ReportShots, DISABLED_FirstPages) {
    c_rpt_Penjualan().Preview(From(), To());
    Shot("per_bill");
    c_rpt_PenjualanKasir().Preview(From(), To());
    Shot("per_cashier");
    c_rpt_JualJenisBayar().Preview(From(), To());
    Shot("per_payment");
    c_rpt_JualItem().Preview(From(), To());
    Shot("per_item");
    c_rpt_JualItemCat().Preview(From(), To());
    Shot("per_category");
    c_rpt_RangkumanPenjualan().Preview(From(), To());
    Shot("daily_summary");
    modLaporan::PrintStockList(modLaporan::StockList::ByDate, From(), To());
    Shot("stock_by_date");
    modLaporan::PrintStockList(modLaporan::StockList::ByDocument, From(), To());
    Shot("stock_by_document");
}

TEST_F(ReportShots, DISABLED_EveryReportAsPdf) {
    // Bills of a busy month's size beside the small ones: the widest amounts.
    for (int i = 0; i < 30; ++i) {
        const std::string n = "W" + std::to_string(100 + i);
        Bill(n, true, "NULL", i % 2 ? "ani" : "BUDI", 0.05, 90000000, 4500000, 0.1, 0.05);
        Line(n, "A01", "Kopi", 300, 987654.5, 0.1);
        Pay(n, D(2026, 12, 1, 10), i % 3 ? "CASH" : "CREDITCARD", i % 3 ? "NULL" : "0 - VISA", 350000000);
    }
    const std::vector<std::pair<const char*, std::function<void()>>> reports{
        {"per_bill", [] { c_rpt_Penjualan().Preview(From(), To()); }},
        {"per_cashier", [] { c_rpt_PenjualanKasir().Preview(From(), To()); }},
        {"per_payment", [] { c_rpt_JualJenisBayar().Preview(From(), To()); }},
        {"per_item", [] { c_rpt_JualItem().Preview(From(), To()); }},
        {"per_category", [] { c_rpt_JualItemCat().Preview(From(), To()); }},
        {"daily_summary", [] { c_rpt_RangkumanPenjualan().Preview(From(), To()); }},
        {"stock_by_date", [] { modLaporan::PrintStockList(modLaporan::StockList::ByDate, From(), To()); }},
        {"stock_by_document", [] { modLaporan::PrintStockList(modLaporan::StockList::ByDocument, From(), To()); }},
    };
    for (const auto& [name, preview] : reports) {
        const size_t before = ShownCount();
        preview();
        ASSERT_EQ(ShownCount(), before + 1) << name;
        ui::PreviewWindow window(preview_->LastShared());
        EXPECT_TRUE(window.SavePdf(QString("/tmp/report_%1.pdf").arg(name))) << name;
    }
}

TEST_F(ReportShots, DISABLED_PreviewWindowAndPdf) {
    c_rpt_Penjualan().Preview(From(), To());
    ASSERT_GE(ShownCount(), 1u);
    ui::PreviewWindow window(preview_->LastShared());
    window.resize(1024, 768);
    window.show();
    QApplication::processEvents();
    window.grab().save("/tmp/report_window.png");
    EXPECT_TRUE(window.SavePdf("/tmp/report_per_bill.pdf"));
}

}  // namespace
