#include "pos/shell/reports/BillAmounts.h"

#include "platform/runtime/Conversions.h"

namespace rpt {

BillAmounts StoredTaxAmounts(const Bill& bill, const LineSums& lines) {
    BillAmounts a;
    const rt::Currency billDiscount = RatePart(bill.discountRate, lines.net(), 2);
    a.gross = lines.gross.toDouble();
    a.itemDiscount = lines.discount.toDouble();
    a.billDiscount = billDiscount.toDouble();
    a.tax = bill.tax.toDouble();
    a.netAmount = (lines.net() - billDiscount + bill.tax + bill.tax2).toDouble();
    return a;
}

const LineSums& LinesOf(const BillLines& lines, const std::string& number) {
    static const LineSums none;
    const auto it = lines.find(number);
    return it == lines.end() ? none : it->second;
}

}  // namespace rpt
