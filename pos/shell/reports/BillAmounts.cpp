#include "pos/shell/reports/BillAmounts.h"

#include "pos/shell/reports/ReportNumbers.h"

namespace rpt {

BillAmounts StoredTaxAmounts(const Bill& bill, const LineSums& lines) {
    BillAmounts a;
    a.gross = lines.gross;
    a.itemDiscount = lines.discount;
    a.billDiscount = RoundAmount(bill.discountRate * lines.net(), 2);
    a.tax = bill.tax;
    a.netAmount = lines.net() - a.billDiscount + bill.tax + bill.tax2;
    return a;
}

BillAmounts RecomputedAmounts(const Bill& bill, const LineSums& lines) {
    BillAmounts a;
    a.gross = lines.gross;
    a.itemDiscount = lines.discount;
    a.billDiscount = RoundAmount(bill.discountRate * lines.net(), 2);
    a.tax = RoundAmount(bill.taxRate * (lines.net() - a.billDiscount), 2);
    const double beforeService = lines.net() - a.billDiscount + a.tax;
    a.netAmount = beforeService + RoundAmount(bill.serviceRate * beforeService, 0);
    return a;
}

const LineSums& LinesOf(const BillLines& lines, const std::string& number) {
    static const LineSums none;
    const auto it = lines.find(number);
    return it == lines.end() ? none : it->second;
}

}  // namespace rpt
