/*
 * Lists the period's payments grouped by payment method, with subtotals and a grand total. Preview
 * drives it: load_payment opens the payments sorted by method and card type, the bills are read
 * into a map by number, and one pass over the payments looks up each bill and starts a new group
 * when the method changes. Only the payments are streamed, and the whole document is laid out
 * before it is shown. The print methods draw on page_, so they can run only once Preview has
 * created it.
 */
#include "pos/shell/reports/c_rpt_JualJenisBayar.h"

#include "platform/runtime/Strings.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/reports/BillAmounts.h"
#include "pos/shell/reports/ReportFrame.h"
#include "pos/shell/startup/modGlobal.h"

namespace {

using Amounts = rpt::BillListLayout::Amounts;

// Three heads for the row number, date and bill, then five for the amounts, in the order Preview
// fills them: gross, discount, tax, net and paid.
rpt::BillListLayout::Heads Heads() {
    using modString::PadLeft;
    using modString::PadRight;
    return {PadRight("No", 3),       PadRight("Tanggal", 11),   PadRight("Nota", 15),      PadLeft("Gross Amount", 15),
            PadLeft("Disc Amt", 10), PadLeft("Tax Amount", 10), PadLeft("Net Amount", 11), PadLeft("Pay Amount", 13)};
}

}  // namespace

c_rpt_JualJenisBayar::c_rpt_JualJenisBayar() {}

// Only card payments are split further. The first four characters of the card type, a digit and "
// - ", are cut off, so a NULL type, read as "9 - OTHERS", becomes OTHERS. A payment with no [how
// paid] falls into method "0".
std::string c_rpt_JualJenisBayar::payment_method(const rt::Variant& howPaid, const rt::Variant& cardType) {
    const std::string how = howPaid.isNull() || howPaid.isEmpty() ? "0" : rpt::TextOf(howPaid);
    if (how != "CREDITCARD") return how;
    const std::string card = cardType.isNull() ? "9 - OTHERS" : rpt::TextOf(cardType);
    return rt::Mid(card, 5);
}

// Returns true only with rs standing on a first row, which Preview counts on when it reads the
// method before its loop. The sort keeps payments of one method together; without it a method
// would be headed and totalled more than once.
bool c_rpt_JualJenisBayar::load_payment(ado::RecordsetPtr& rs, const rt::DateTime& dateFrom,
                                        const rt::DateTime& dateTo) {
    try {
        rs = ado::Recordset::Create();
        rs->Open(
            "select [Invoice Number],[how paid],[credit_card_type],[amount paid] from Payments  "
            " where [date paid]>= " +
                modString::SqlDateTime(rt::Variant(dateFrom)) + " and [date paid]<=" +
                modString::SqlDateTime(rt::Variant(dateTo)) + " order by [how paid],credit_card_type ",
            gAdoConnection, ado::adOpenForwardOnly, ado::adLockReadOnly);
        if (rs->EOF_()) {
            rpt::NoDataFound();
            return false;
        }
        return true;
    } catch (...) {
        rpt::ReportError("load_payment");
        return false;
    }
}

void c_rpt_JualJenisBayar::print_method_head(const std::string& method) {
    c_Rpt& w = page_->Writer();
    rpt::Bold(page_->Preview(), true);
    w.PrintXY(rpt::kLeft, page_->NextLine(), " ");
    w.PrintXY(rpt::kLeft, page_->NextLine(), "JENIS BAYAR: " + method);
    page_->DashRuler();
    rpt::Bold(page_->Preview(), false);
    // Counts the blank line, the heading and the ruler, so that the page break test in Preview
    // sees the room they take.
    page_->lines += 3;
}

void c_rpt_JualJenisBayar::print_sub_total(const Amounts& sums) {
    rpt::Bold(page_->Preview(), true);
    page_->DashRuler();
    page_->LabelWithAmounts("SUB TOTAL : ", sums);
    rpt::Bold(page_->Preview(), false);
    page_->lines += 3;
}

void c_rpt_JualJenisBayar::print_grand_total(const Amounts& sums) {
    rpt::Bold(page_->Preview(), true);
    page_->DashRuler();
    page_->LabelWithAmounts("GRAND TOTAL : ", sums);
    page_->ClosingRuler();
    rpt::Bold(page_->Preview(), false);
}

void c_rpt_JualJenisBayar::Preview(const rt::DateTime& dateFrom, const rt::DateTime& dateTo) {
    rpt::HourGlass hourglass;
    ado::RecordsetPtr rs;
    if (!load_payment(rs, dateFrom, dateTo)) return;
    try {
        page_ = std::make_unique<rpt::BillListLayout>("LAPORAN PENJUALAN - PER JENIS PEMBAYARAN", Heads(), dateFrom,
                                                      dateTo);
        rpt::SetUpDocument(page_->Preview(), true);
        const auto bills = rpt::ReadBillsWithLines(rpt::PaidWithin(dateFrom, dateTo));
        // A bill paid in several ways shows its amounts at its first payment
        // only: the later ones show the amount paid, and every total counts
        // the bill once.
        rpt::BillSet shown;
        page_->PageHead();
        long row = 0;
        Amounts total{};
        // Reads the row rs stands on, so after each MoveNext it may be called only when the end
        // has not been reached.
        auto methodOf = [&] { return payment_method(rs->Fields(1L).Value(), rs->Fields(2L).Value()); };
        std::string method = methodOf();
        while (!rs->EOF_()) {
            // A copy, because method already holds the next payment's method while the current row
            // is still being handled.
            const std::string groupMethod = method;
            print_method_head(groupMethod);
            Amounts group{};
            while (!rs->EOF_() && method == groupMethod) {
                const std::string number = rpt::TextOf(rs->Fields(0L).Value());
                const rt::Currency paidAmount = rpt::AmountOf(rs->Fields(3L).Value());
                ++row;
                const auto found = bills.find(number);
                // A payment left out here must still move on and refresh method, or the loop would
                // stay on the same row or miss the start of the next group.
                if (found == bills.end() || !found->second.bill.paid || found->second.bill.voided) {
                    rs->MoveNext();
                    if (!rs->EOF_()) method = methodOf();
                    continue;
                }
                const rpt::Bill& bill = found->second.bill;
                // The set lives across all groups. A bill of 100 paid 60 in one method and 40 in a
                // later one puts gross 100 and paid 60 in the first group, and gross 0 and paid 40
                // in the second, so the grand total has gross 100 and paid 100.
                const bool first = shown.insert(number).second;
                Amounts amounts{};
                if (first) {
                    const rpt::BillAmounts a = rpt::ChargedAmounts(bill, found->second.lines);
                    amounts = {a.gross, a.itemDiscount + a.billDiscount, a.tax, a.netAmount(), {}};
                }
                amounts[4] = paidAmount;
                // 4 is the index of the amount paid in amounts, the one value a repeated bill's
                // row carries.
                page_->Row(row, bill.date, number, amounts, first ? 0 : 4);
                ++page_->lines;
                rs->MoveNext();
                if (!rs->EOF_()) method = methodOf();
                rpt::BillListLayout::Add(group, amounts);
                if (page_->lines > rpt::BillListLayout::kLastLine) page_->PageHead();
            }
            print_sub_total(group);
            // The grand total is built from the subtotals, so the two cannot disagree.
            rpt::BillListLayout::Add(total, group);
        }
        print_grand_total(total);
        rs.reset();
        page_->Preview().Show();
    } catch (...) {
        rpt::ReportError("Preview@c_rpt_JualJenisBayar");
    }
}
