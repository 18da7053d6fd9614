#include "pos/shell/reports/c_rpt_Penjualan.h"

#include "pos/shell/reports/BillAmounts.h"
#include "pos/shell/reports/BillListLayout.h"
#include "pos/shell/reports/ReportFrame.h"

void c_rpt_Penjualan::Preview(const rt::DateTime& dateFrom, const rt::DateTime& dateTo) {
    rpt::HourGlass hourglass;
    try {
        rpt::BillListLayout page("LAPORAN PENJUALAN - PER NOTA", rpt::BillListLayout::BillHeads(), dateFrom, dateTo);
        const rpt::BillLines lines = rpt::ReadBillLines(rpt::PaidWithin(dateFrom, dateTo));
        page.PageHead();
        long row = 0;
        rpt::BillListLayout::Amounts total{};
        rpt::ForEachBill(rpt::PaidWithin(dateFrom, dateTo), " order by [Invoice Number]", [&](const rpt::Bill& bill) {
            if (!bill.paid || bill.voided) return;
            ++row;
            const rpt::BillListLayout::Amounts amounts =
                rpt::BillListLayout::BillRow(rpt::ChargedAmounts(bill, rpt::LinesOf(lines, bill.number)));
            if (page.lines >= rpt::BillListLayout::kLastLine) page.PageHead();
            ++page.lines;
            page.Row(row, bill.date, bill.number, amounts);
            rpt::BillListLayout::Add(total, amounts);
        });
        rpt::Bold(page.Preview(), true);
        page.DashRuler();
        page.LabelWithAmounts("GRAND TOTAL : ", total);
        page.ClosingRuler();
        rpt::Bold(page.Preview(), false);
        page.Preview().Show();
    } catch (...) {
        rpt::ReportError("Preview@c_rpt_Penjualan");
    }
}
