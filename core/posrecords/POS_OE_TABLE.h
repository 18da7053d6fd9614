#pragma once
// POS_OE_TABLE: one table used by a restaurant order, a row of [POS_OE_TABLE]
// with its own number [ID] (written by Save when it adds the row): the order,
// the table's code, when its use began and ended, the persons and the waiter.
#include "core/framework/TableRecord.h"

namespace tol {

#define POS_OE_TABLE_COLUMNS(X)     \
    X("ID", ID, Long)               \
    X("COrderID", COrderID, Text)   \
    X("TableCode", TableCode, Text) \
    X("TimeStart", TimeStart, Date) \
    X("TimeEnd", TimeEnd, Date)     \
    X("TtlPerson", TtlPerson, Long) \
    X("Waiter", Waiter, Text)

class POS_OE_TABLEList;
class TOL_API POS_OE_TABLE : public TableRecord {
    TOL_RECORD(POS_OE_TABLE, POS_OE_TABLE_COLUMNS)
};
TOL_LIST(POS_OE_TABLE, POS_OE_TABLE_COLUMNS)

}  // namespace tol
