#include "pos/shell/reports/BillAmounts.h"

#include "platform/runtime/Conversions.h"

namespace rpt {

BillAmounts StoredTaxAmounts(const Bill& bill, const LineSums& lines) {
    BillAmounts a;
    a.gross = lines.gross;
    a.itemDiscount = lines.discount;
    a.billDiscount = rt::Round(bill.discountRate * lines.net(), 2);
    a.tax = bill.tax;
    a.netAmount = lines.net() - a.billDiscount + bill.tax + bill.tax2;
    return a;
}

BillAmounts RecomputedAmounts(const Bill& bill, const LineSums& lines) {
    BillAmounts a;
    a.gross = lines.gross;
    a.itemDiscount = lines.discount;
    a.billDiscount = rt::Round(bill.discountRate * lines.net(), 2);
    a.tax = rt::Round(bill.taxRate * (lines.net() - a.billDiscount), 2);
    const double beforeService = lines.net() - a.billDiscount + a.tax;
    a.netAmount = beforeService + rt::Round(bill.serviceRate * beforeService, 0);
    return a;
}

const LineSums& LinesOf(const BillLines& lines, const std::string& number) {
    static const LineSums none;
    const auto it = lines.find(number);
    return it == lines.end() ? none : it->second;
}

}  // namespace rpt
