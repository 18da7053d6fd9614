#pragma once
// InventorySalesDisc: a timed sales discount, a row of [Inventory Sales Disc]:
// an item and a category, the date and the time from which it runs, and one
// value for each day of the week, Sunday first. Several rows may share one
// item number (rows that name only a category carry an empty one).
#include "core/framework/TableRecord.h"

namespace tol {

#define INVENTORYSALESDISC_COLUMNS(X)  \
    X("Item Number", ItemNumber, Text) \
    X("Category", Category, Text)      \
    X("DateFrom", DateFrom, Date)      \
    X("TimeFrom", TimeFrom, Date)      \
    X("Sunday", Sunday, Single)        \
    X("Monday", Monday, Single)        \
    X("Tuesday", Tuesday, Single)      \
    X("Wednesday", Wednesday, Single)  \
    X("Thursday", Thursday, Single)    \
    X("Friday", Friday, Single)        \
    X("Saturday", Saturday, Single)

class InventorySalesDiscList;
class TOL_API InventorySalesDisc : public TableRecord {
    TOL_RECORD(InventorySalesDisc, INVENTORYSALESDISC_COLUMNS)
};
TOL_LIST(InventorySalesDisc, INVENTORYSALESDISC_COLUMNS)

}  // namespace tol
