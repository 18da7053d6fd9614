#pragma once
// The amounts of one bill as the sales reports print them, worked out from
// its line sums and the bill's own rates.
#include "pos/shell/reports/SalesData.h"

namespace rpt {

struct BillAmounts {
    double gross = 0;         // the lines' price times quantity
    double itemDiscount = 0;  // the lines' discounts
    double billDiscount = 0;  // the bill's rate on the net after item discounts
    double tax = 0;
    double netAmount = 0;
};

// The lists per bill, per cashier and per payment method: the bill discount
// rounded to 2 decimals, the tax as stored (the tax amount the bill charged),
// the net amount with the stored tax and service charge.
BillAmounts StoredTaxAmounts(const Bill& bill, const LineSums& lines);

// The line sums of a bill (none when it has no lines).
const LineSums& LinesOf(const BillLines& lines, const std::string& number);

}  // namespace rpt
