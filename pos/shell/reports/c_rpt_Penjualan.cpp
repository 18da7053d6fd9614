#include "pos/shell/reports/c_rpt_Penjualan.h"

#include <memory>

#include "pos/shell/reports/BillAmounts.h"
#include "pos/shell/reports/BillListLayout.h"
#include "pos/shell/reports/ReportFrame.h"

namespace {

// The report laid out a page at a time: the first page before the preview
// shows, the rest as the preview asks for it, the bills read on from where
// the page before ended, each with its lines.
class PerBillPages {
public:
    PerBillPages(const rt::DateTime& from, const rt::DateTime& to)
        : layout_("LAPORAN PENJUALAN - PER NOTA", rpt::BillListLayout::BillHeads(), from, to),
          bills_(rpt::PaidWithin(from, to), " order by [Invoice Number]"),
          lines_(rpt::PaidWithin(from, to)) {
        layout_.PageHead();
    }

    ui::PrintPreview& Preview() { return layout_.Preview(); }

    // Lays out the rows up to the start of the next page, or the rest and
    // the grand total; false once the grand total is drawn.
    bool LayOutPage() {
        const long page = layout_.page;
        while (layout_.page == page) {
            if (!bills_.Next(bill_)) {
                lines_.End();
                GrandTotal();
                return false;
            }
            const rpt::LineSums lines = lines_.SumsOf(bill_.number);
            if (!bill_.paid || bill_.voided) continue;
            ++row_;
            const rpt::BillListLayout::Amounts amounts =
                rpt::BillListLayout::BillRow(rpt::ChargedAmounts(bill_, lines));
            if (layout_.lines >= rpt::BillListLayout::kLastLine) layout_.PageHead();
            ++layout_.lines;
            layout_.Row(row_, bill_.date, bill_.number, amounts);
            rpt::BillListLayout::Add(total_, amounts);
        }
        return true;
    }

private:
    void GrandTotal() {
        rpt::Bold(Preview(), true);
        layout_.DashRuler();
        layout_.LabelWithAmounts("GRAND TOTAL : ", total_);
        layout_.ClosingRuler();
        rpt::Bold(Preview(), false);
    }

    rpt::BillListLayout layout_;
    rpt::BillCursor bills_;
    rpt::BillLineCursor lines_;  // read alongside the bills
    rpt::Bill bill_;
    long row_ = 0;
    rpt::BillListLayout::Amounts total_{};
};

}  // namespace

void c_rpt_Penjualan::Preview(const rt::DateTime& dateFrom, const rt::DateTime& dateTo) {
    rpt::HourGlass hourglass;
    try {
        auto pages = std::make_shared<PerBillPages>(dateFrom, dateTo);
        if (!pages->LayOutPage()) {
            pages->Preview().Show();
            return;
        }
        // A failure further on ends the report where it stopped, and is reported.
        pages->Preview().ShowOnDemand([pages] {
            try {
                return pages->LayOutPage();
            } catch (...) {
                rpt::ReportError("Preview@c_rpt_Penjualan");
                return false;
            }
        });
    } catch (...) {
        rpt::ReportError("Preview@c_rpt_Penjualan");
    }
}
