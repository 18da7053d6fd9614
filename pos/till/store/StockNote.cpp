/*
 * Composes the stock note's text from an item already looked up, and supplies the SQL that sums a
 * code's quantity on the bills of occupied tables. ItemEntry.cpp embeds that SQL as a column of
 * its own statement, while OpenBillQuantity runs it alone for a bare code.
 */
#include "pos/till/store/StockNote.h"

#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "pos/till/store/ItemEntry.h"

namespace till {

StockNote StockNote::Of(const ItemForEntry& item) {
    StockNote note;
    note.stock = item.stock;
    note.ordered = item.ordered;
    if (item.promotion) note.promotionCategory = item.promotion->category;
    return note;
}

std::string StockNote::Text() const {
    // A category that is not numeric counts as 0 and, like any number outside 1 to 3, adds no
    // promotion line.
    const int category = rt::IsNumeric(promotionCategory) ? rt::CInt(promotionCategory) : 0;
    const char* promotion = category == 1   ? " Promo Regular"
                            : category == 2 ? " Promo Extra Qty"
                            : category == 3 ? " Promo Range Qty"
                                            : nullptr;
    std::string text = "Sisa  Qty. " + rt::CStr(rt::Variant(stock));
    if (ordered > 0) text += "\nOrder Qty. " + rt::CStr(rt::Variant(ordered));
    // Can go below zero: stock 2 with 5 ordered shows -3.
    text += "\nCalc Qty.  " + rt::CStr(rt::Variant(static_cast<double>(stock) - ordered));
    if (promotion) text += std::string("\n") + promotion;
    return text;
}

std::string OpenBillQuantitySql(const std::string& itemNumber) {
    // The argument enters the SQL as it stands, so a literal must come already quoted. IN rather
    // than a join counts a bill once even when two occupied tables hold it.
    return "(SELECT Sum(l.[Quantity]) FROM [Invoice Lineitems] l WHERE l.[Item Number]=" + itemNumber +
           " AND l.[Invoice Number] IN (SELECT r.[Nota] FROM [FB Room] r WHERE r.[Status]=1))";
}

OpenBillQuantity::OpenBillQuantity(ado::ConnectionPtr conn)
    : conn_(std::move(conn)), statement_(*conn_, "SELECT " + OpenBillQuantitySql("[pKode]"), {"pKode"}) {}

double OpenBillQuantity::Of(const std::string& itemNumber) {
    const ado::RecordsetPtr rs = statement_.Open({rt::Variant(itemNumber)});
    if (!rs || rs->EOF_()) return 0;
    const rt::Variant v = rs->Fields(0).Value();
    return v.isNull() ? 0 : rt::CDbl(v);
}

}  // namespace till
