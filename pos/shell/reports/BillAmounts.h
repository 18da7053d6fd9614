#pragma once
// The amounts of one bill as the sales reports print them: what the bill
// charged, read from its stored lines and its stored discount, tax and
// service charge, never worked out again from its rates.
#include "pos/shell/reports/SalesData.h"

namespace rpt {

struct BillAmounts {
    rt::Currency gross;         // the lines before their discounts
    rt::Currency itemDiscount;  // the lines' discounts
    rt::Currency billDiscount;  // the bill's discount
    rt::Currency tax;
    rt::Currency service;
    rt::Currency net() const { return gross - itemDiscount; }  // the lines as charged
    // What the bill charged: the lines less the bill's discount, plus tax and service charge.
    rt::Currency netAmount() const { return net() - billDiscount + tax + service; }
};

BillAmounts ChargedAmounts(const Bill& bill, const LineSums& lines);

// The line sums of a bill (none when it has no lines).
const LineSums& LinesOf(const BillLines& lines, const std::string& number);

}  // namespace rpt
