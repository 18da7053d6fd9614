#pragma once
// The one-page daily sales summary of a period: the number of bills, gross
// sales, discount, tax, service charge and net sales; the payments by method
// with their number and amount; the voided bills; and the cash float of the
// start date (opening float, pick-ups, cash payments, closing cash). It
// covers the bills of every till and only reads: every amount is what the
// bills charged (their stored lines, discount, tax and service charge), so
// that net sales agree with the payments of the bills. A bill counts once;
// a void counts as a void, by the time it was voided.
#include <array>
#include <string>
#include <vector>

#include "platform/runtime/Currency.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Variant.h"
#include "platform/ui/PrintPreview.h"
#include "pos/shell/reports/c_Rpt.h"

class c_rpt_RangkumanPenjualan {
public:
    c_rpt_RangkumanPenjualan();
    void Preview(const rt::DateTime& dateFrom, const rt::DateTime& dateTo);

    // The eleven payment lines in print order; a payment's line, or -1 when
    // it is counted on none.
    static constexpr int kPaymentLines = 11;
    static int PaymentLine(const rt::Variant& howPaid, const rt::Variant& cardType);

    // What the page shows, gathered before it is drawn.
    struct Figures {
        long bills = 0, voided = 0;
        rt::Currency gross, discount, tax, service, voidAmount;
        std::array<long, kPaymentLines> counts{};
        std::array<rt::Currency, kPaymentLines> amounts{};
        rt::Currency openingFloat, pickUps;
        rt::Currency netSales() const { return gross - discount + tax + service; }
    };
    static Figures Gather(const rt::DateTime& dateFrom, const rt::DateTime& dateTo);
    // The 34 lines of the page.
    static std::vector<std::string> Lines(const Figures& f, const rt::DateTime& dateFrom, const rt::DateTime& dateTo);

private:
    ui::PrintPreview preview_;
    c_Rpt rpt_;
};
