/*
 * Lists the paid bills of the period by cashier, with subtotals and a grand total. The line sums
 * are read into a map first, then the bills stream past in order of salesman, and the callback in
 * Preview compares each bill's cashier with the one before to decide when to close a group and
 * head the next. The running sums, row number and current cashier live outside the callback, which
 * is why the last group is closed after the pass.
 */
#include "pos/shell/reports/c_rpt_PenjualanKasir.h"

#include "platform/runtime/Strings.h"
#include "pos/shell/reports/BillAmounts.h"
#include "pos/shell/reports/BillListLayout.h"
#include "pos/shell/reports/ReportFrame.h"

namespace {

using Amounts = rpt::BillListLayout::Amounts;

// The code arrives in lower case, as the groups are compared, and is put in capitals only for
// print.
void SubTotal(rpt::BillListLayout& page, const std::string& code, const Amounts& sums) {
    page.lines += 3;
    rpt::Bold(page.Preview(), true);
    page.DashRuler();
    page.LabelWithAmounts("SUBTOTAL : " + rt::UCase(code), sums);
    page.DashRuler();
    rpt::Bold(page.Preview(), false);
}

void CashierHead(rpt::BillListLayout& page, const std::string& code) {
    page.lines += 3;
    c_Rpt& w = page.Writer();
    rpt::Bold(page.Preview(), true);
    w.SetXY(rpt::kLeft, page.NextLine());
    w.PrintLN(" ");
    w.PrintLN("KODE KASIR : " + rt::UCase(code));
    // PrintLN has already moved the pen below the heading, so the ruler's height is taken from the
    // pen and not from NextLine.
    w.PrLN(w.row() + w.Sp(), rpt::BillListLayout::Ruler('-'));
    rpt::Bold(page.Preview(), false);
}

}  // namespace

void c_rpt_PenjualanKasir::Preview(const rt::DateTime& dateFrom, const rt::DateTime& dateTo) {
    rpt::HourGlass hourglass;
    try {
        rpt::BillListLayout page("LAPORAN PENJUALAN - PER KASIR", rpt::BillListLayout::BillHeads(), dateFrom, dateTo);
        const rpt::BillLines lines = rpt::ReadBillLines(rpt::PaidWithin(dateFrom, dateTo));
        page.PageHead();
        long row = 0;
        bool anyRow = false;
        std::string cashier;
        Amounts group{}, total{};
        rpt::ForEachBill(
            rpt::PaidWithin(dateFrom, dateTo), " order by Salesman,[Invoice Number]", [&](const rpt::Bill& bill) {
                // Set ahead of the tests below, so a period with nothing but voided bills still
                // ends in a grand total, of zeros.
                anyRow = true;
                if (!bill.paid) return;
                ++row;
                if (bill.voided) return;
                const Amounts amounts =
                    rpt::BillListLayout::BillRow(rpt::ChargedAmounts(bill, rpt::LinesOf(lines, bill.number)));
                if (page.lines >= rpt::BillListLayout::kLastLine) page.PageHead();
                // Folding the case keeps "ANI" and "ani" in one group.
                const std::string code = rt::LCase(bill.salesman);
                if (code != cashier) {
                    // Before the first cashier the group is still zero, so no subtotal is drawn
                    // above the first heading.
                    if (group[0] > rt::Currency()) SubTotal(page, cashier, group);
                    group = {};
                    CashierHead(page, code);
                    cashier = code;
                    // The row was counted before the change of cashier was seen, so it restarts at
                    // 1 for this bill, not 0.
                    row = 1;
                }
                ++page.lines;
                page.Row(row, bill.date, bill.number, amounts);
                rpt::BillListLayout::Add(group, amounts);
                rpt::BillListLayout::Add(total, amounts);
            });
        // No further bill comes to close the last cashier's group, so it is closed here.
        if (group[0] > rt::Currency()) SubTotal(page, cashier, group);
        if (anyRow) {
            rpt::Bold(page.Preview(), true);
            page.LabelWithAmounts("GRAND TOTAL : ", total);
            page.ClosingRuler();
            rpt::Bold(page.Preview(), false);
        }
        page.Preview().Show();
    } catch (...) {
        rpt::ReportError("Preview@c_rpt_PenjualanKasir");
    }
}
