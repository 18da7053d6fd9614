#pragma once
// POS_OE: the header of one restaurant order, a row of [POS_OE] keyed by the
// order's identifier [COrderID]: its date, total, cashier, a status number, a
// yes/no flag IsEOD and the customer. The order's item lines, tables, rooms,
// companions, bill totals and payment carry the same COrderID; nothing joins
// or enforces the tie. The property of the column "Customer" is spelled
// `customer`; setting a field by name takes the column's spelling.
#include "core/framework/TableRecord.h"

namespace tol {

#define POS_OE_COLUMNS(X)               \
    X("COrderID", COrderID, Text)       \
    X("DateOrder", DateOrder, Date)     \
    X("TtlAmount", TtlAmount, Currency) \
    X("Kasir", Kasir, Text)             \
    X("Status", Status, Long)           \
    X("IsEOD", IsEOD, Boolean)          \
    X("Customer", customer, Text)

class POS_OEList;
class TOL_API POS_OE : public TableRecord {
    TOL_RECORD(POS_OE, POS_OE_COLUMNS)
};
TOL_LIST(POS_OE, POS_OE_COLUMNS)

}  // namespace tol
