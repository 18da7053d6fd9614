#pragma once
// Invoice_Serialized_Items: one serial number sold on an invoice, with its
// guarantee months and activation and expiry dates; a row of
// [Invoice_Serialized_Items] keyed by the number [ID], which Save writes when
// it adds the row. Only clients of the library's class interface use it.
#include "core/framework/TableRecord.h"

namespace tol {

#define INVOICE_SERIALIZED_ITEMS_COLUMNS(X)     \
    X("ID", ID, Long)                           \
    X("invoice_number", invoice_number, Text)   \
    X("item_number", item_number, Text)         \
    X("serial_number", serial_number, Text)     \
    X("month_guaranted", month_guaranted, Long) \
    X("date_activated", date_activated, Date)   \
    X("date_expired", date_expired, Date)       \
    X("comments", Comments, Text)

class Invoice_Serialized_ItemsList;
class TOL_API Invoice_Serialized_Items : public TableRecord {
    TOL_RECORD(Invoice_Serialized_Items, INVOICE_SERIALIZED_ITEMS_COLUMNS)
};
TOL_LIST(Invoice_Serialized_Items, INVOICE_SERIALIZED_ITEMS_COLUMNS)

}  // namespace tol
