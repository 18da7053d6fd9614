/*
 * Condenses the bills and payments of a period into one printed page. Gather reads the database
 * into a Figures, Lines turns a Figures into text without reading anything more, and Preview runs
 * the two and draws the result. Within Gather the payments are loaded first, keyed by bill number,
 * because the walk over the paid bills looks them up there. A second walk adds the bills voided in
 * the period, and both walks share one set of void numbers.
 */
#include "pos/shell/reports/c_rpt_RangkumanPenjualan.h"

#include <algorithm>
#include <unordered_map>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/modSQL.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/reports/BillAmounts.h"
#include "pos/shell/reports/ReportFrame.h"
#include "pos/shell/reports/SalesData.h"
#include "pos/shell/startup/modGlobal.h"

namespace {

// Indexed by the line number that PaymentLine returns, so the order here and the numbers there
// must change together. Each label is ten characters long, bracket included, which keeps the
// amounts in one column.
const char* const kLabels[c_rpt_RangkumanPenjualan::kPaymentLines] = {
    "Cash     [", "Visa     [", "Master   [", "Debit    [", "Voucher  [", "OnAccount[",
    "Giro     [", "Complimt [", "Discount [", "Pembulat [", "Other    ["};

// The line is PaymentLine's answer and may be -1; such a payment is stored all the same and passed
// over when the bills are walked.
struct Payment {
    int line;
    rt::Currency amount;
};

// One day's sum of [Kas Kasir] amounts of one sign, over every till.
rt::Currency CashFloat(const rt::DateTime& day, const char* sign) {
    // The sign is pasted in as the comparison: ">" gives "jumlah>0", the money put in, and "<"
    // gives "jumlah<0", the money taken out. The day is formatted without its time, so tanggal is
    // compared with the bare date. SQL answers Null for a sum over no rows, hence the Variant.
    rt::Variant sum;
    modSQL::SQLINTO(std::string("select sum(jumlah) as SumAmount from [kas kasir] where jumlah") + sign +
                        "0 and tanggal=#" + rt::Format(rt::Variant(day), "dd-mmm-yyyy") + "#",
                    {{0, sum}});
    return rpt::AmountOf(sum);
}

// The places an amount takes in the page's number format.
long AmountWidth(rt::Currency v) {
    // Measured in 40 places, far more than the page uses, so that a large amount is not already
    // replaced by stars; trimming then leaves the printed text with its separators.
    return static_cast<long>(rt::Trim(modString::PadNumber(rt::Variant(v), 40)).size());
}
std::string C4(long v) { return modString::PadLeft(rt::Variant(static_cast<int32_t>(v)), 4); }

}  // namespace

c_rpt_RangkumanPenjualan::c_rpt_RangkumanPenjualan() { rpt_.oPreview = &preview_; }

int c_rpt_RangkumanPenjualan::PaymentLine(const rt::Variant& howPaid, const rt::Variant& cardType) {
    const std::string how = howPaid.isNull() ? "CASH" : rpt::TextOf(howPaid);
    const std::string card = cardType.isNull() ? "9 - OTHERS" : rt::UCase(rpt::TextOf(cardType));
    if (how == "CASH") return 0;
    if (how == "CREDITCARD") {
        if (card == "0 - VISA") return 1;
        if (card == "1 - MASTER") return 2;
        if (card == "A - DEBIT CARD") return 3;
        // A credit card of another type still counts, under Other, unlike an unknown method, which
        // gets -1.
        return 10;
    }
    static const char* const kOthers[] = {"DEBITCARD",  "VOUCHER",  "ONACCOUNT",  "GIRO",
                                          "COMPLIMENT", "DISCOUNT", "PEMBULATAN", "OTHERS"};
    static const int kLines[] = {3, 4, 5, 6, 7, 8, 9, 10};
    for (size_t i = 0; i < 8; ++i)
        if (how == kOthers[i]) return kLines[i];
    // A payment with this answer enters neither a count nor an amount, so it is absent from Total
    // Payment too.
    return -1;
}

c_rpt_RangkumanPenjualan::Figures c_rpt_RangkumanPenjualan::Gather(const rt::DateTime& dateFrom,
                                                                   const rt::DateTime& dateTo) {
    Figures f;
    // Every payment of the period's bills, whatever its date.
    rpt::ByBill<std::vector<Payment>> payments;
    {
        auto rs = ado::Recordset::Create();
        // The fields are read by position below, so the order of the select list matters.
        rs->Open(
            "select [invoice number],[how paid],[credit_card_type],[amount paid] from Payments "
            "where [invoice number]" +
                rpt::PaidWithin(dateFrom, dateTo),
            gAdoConnection, ado::adOpenForwardOnly, ado::adLockReadOnly);
        for (; !rs->EOF_(); rs->MoveNext())
            payments[rpt::TextOf(rs->Fields(0L).Value())].push_back(
                {PaymentLine(rs->Fields(1L).Value(), rs->Fields(2L).Value()), rpt::AmountOf(rs->Fields(3L).Value())});
    }
    // Both sums use the start date alone, however long the period is. The pick-ups come back
    // negative, and Lines relies on that when it adds them.
    f.openingFloat = CashFloat(dateFrom, ">");
    f.pickUps = CashFloat(dateFrom, "<");
    rpt::BillSet voids;
    auto countVoid = [&](const rpt::Bill& bill, const rpt::LineSums& lines) {
        // The insert fails for a number already in the set, so a bill met in both walks, paid and
        // voided within the same period, adds to the void count and amount once.
        if (!voids.insert(bill.number).second) return;
        ++f.voided;
        f.voidAmount += rpt::ChargedAmounts(bill, lines).netAmount();
    };
    const std::string paid = rpt::PaidWithin(dateFrom, dateTo);
    const rpt::BillLines lines = rpt::ReadBillLines(paid);
    rpt::ForEachBill(paid, "", [&](const rpt::Bill& bill) {
        if (!bill.paid) return;
        const rpt::LineSums& sums = rpt::LinesOf(lines, bill.number);
        if (bill.voided) {
            countVoid(bill, sums);
        } else {
            // The bill's discount is kept apart and comes off only in netSales: gross 100,000,
            // discount 10,000, tax 9,000 and service 4,500 give 103,500.
            const rpt::BillAmounts a = rpt::ChargedAmounts(bill, sums);
            ++f.bills;
            f.gross += a.net();  // the lines after their own discounts
            f.discount += a.billDiscount;
            f.tax += a.tax;
            f.service += a.service;
        }
        const auto paidWays = payments.find(bill.number);
        if (paidWays == payments.end()) return;
        for (const Payment& p : paidWays->second) {
            // Must stay ahead of the indexing: -1 cast to size_t would point far outside the
            // arrays.
            if (p.line < 0) continue;
            f.amounts[static_cast<size_t>(p.line)] += p.amount;
            ++f.counts[static_cast<size_t>(p.line)];
        }
    });
    // The bills voided within the period: they have no payment.
    const std::string voided = rpt::VoidedWithin(dateFrom, dateTo);
    // The void walk needs line sums of its own, since the first set was read for the paid bills
    // only.
    const rpt::BillLines voidedLines = rpt::ReadBillLines(voided);
    rpt::ForEachBill(voided, "",
                     [&](const rpt::Bill& bill) { countVoid(bill, rpt::LinesOf(voidedLines, bill.number)); });
    return f;
}

std::vector<std::string> c_rpt_RangkumanPenjualan::Lines(const Figures& f, const rt::DateTime& dateFrom,
                                                         const rt::DateTime& dateTo) {
    rt::Currency totalPayment;
    for (const rt::Currency& a : f.amounts) totalPayment += a;
    const rt::Currency cash = f.amounts[0];
    const rt::Currency closing = f.openingFloat + cash + f.pickUps;
    // The amounts stand in 15 places; a month's takings run to more, and
    // would print as a row of stars: then every amount of the page gets the
    // room of the widest, so that they still line up under each other.
    long width = 15;
    // An amount newly added to the page has to be measured here as well, or it may not fit the
    // common width.
    for (const rt::Currency& a : {f.gross, f.discount, f.tax, f.service, f.netSales(), totalPayment, f.voidAmount,
                                  f.openingFloat, f.pickUps, closing})
        width = std::max(width, AmountWidth(a));
    for (const rt::Currency& a : f.amounts) width = std::max(width, AmountWidth(a));
    auto n = [width](const rt::Currency& v) { return modString::PadNumber(rt::Variant(v), width); };
    // 38 dashes at the usual width of 15, and one more for each extra place: width 18 gives 41.
    const std::string rule(static_cast<size_t>(38 + width - 15), '-');
    std::vector<std::string> out{
        "Dari Tanggal: " + rt::Format(rt::Variant(dateFrom), "dd-mmm-yy hh:nn:ss"),
        "s/d Tanggal : " + rt::Format(rt::Variant(dateTo), "dd-mmm-yy hh:nn:ss"),
        rule,
        "Jumlah Nota     : " + modString::PadNumber(rt::Variant(static_cast<double>(f.bills)), width),
        "Gross Sales     : " + n(f.gross),
        "- Discount      : " + n(f.discount),
        "+ Tax           : " + n(f.tax),
        "+ Service Charge: " + n(f.service),
        rule,
        "Net Sales       : " + n(f.netSales()),
        " ",
        "Payment Info ",
        rule};
    // Ten characters of label, four of count and four of "] : " make 18, the length of the
    // captions above, such as "Gross Sales     : ".
    for (int i = 0; i < kPaymentLines; ++i)
        out.push_back(std::string(kLabels[i]) + C4(f.counts[static_cast<size_t>(i)]) +
                      "] : " + n(f.amounts[static_cast<size_t>(i)]));
    // The void caption is 17 characters long, one short of the others, so its amount is padded to
    // width + 1 to end in the same column.
    out.insert(
        out.end(),
        {rule, "Total Payment   : " + n(totalPayment), " ",
         "Void Nota [" + C4(f.voided) + "]:" + modString::PadNumber(rt::Variant(f.voidAmount), width + 1), " ",
         "Kas Awal        : " + n(f.openingFloat), "Pengambilan     : " + n(f.pickUps), "Bayar Cash      : " + n(cash),
         std::string(17, ' ') + std::string(static_cast<size_t>(width + 3), '-'), "Kas Akhir       : " + n(closing)});
    return out;
}

void c_rpt_RangkumanPenjualan::Preview(const rt::DateTime& dateFrom, const rt::DateTime& dateTo) {
    rpt::HourGlass hourglass;
    try {
        rpt_.oPreview = &preview_;
        rpt_.SetXY(rpt::kLeft, 0);
        // Figures and text are complete before the document is started, so a failing query goes to
        // the error report with no page begun.
        const Figures f = Gather(dateFrom, dateTo);
        const std::vector<std::string> lines = Lines(f, dateFrom, dateTo);
        preview_.StartDoc();
        rpt::SetUpDocument(preview_, false);
        preview_.Printer().NewPage();
        rpt::Bold(preview_, true);
        preview_.Printer().CurrentPage().TextBox("Rangkuman Penjualan Harian", 0.5f, 0.5f, 6.0f, 2.0f, 0xFF0000, true,
                                                 ui::TextAlign::Left, 0);
        rpt::Bold(preview_, false);
        rpt_.SetXY(rpt::kLeft, 1.0f);
        for (const std::string& line : lines) rpt_.PrintLN(line);
        preview_.Show();
    } catch (...) {
        rpt::ReportError("Preview@c_rpt_RangkumanPenjualan");
    }
}
