/*
 * Gathers a bill's stored amounts into one record and finds its line sums by bill number.
 */
#include "pos/shell/reports/BillAmounts.h"

namespace rpt {

BillAmounts ChargedAmounts(const Bill& bill, const LineSums& lines) {
    BillAmounts a;
    a.gross = lines.gross;
    a.itemDiscount = lines.discount;
    a.billDiscount = bill.discount;
    a.tax = bill.tax;
    a.service = bill.tax2;
    return a;
}

const LineSums& LinesOf(const BillLines& lines, const std::string& number) {
    // Static, so the reference returned for an unknown number stays valid.
    static const LineSums none;
    const auto it = lines.find(number);
    return it == lines.end() ? none : it->second;
}

}  // namespace rpt
