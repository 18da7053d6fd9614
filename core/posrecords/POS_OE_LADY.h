#pragma once
// POS_OE_LADY: one stretch of a companion's time charged to a restaurant
// order, a row of [POS_OE_LADY] with its own number [ID] (written by Save
// when it adds the row): the day, the companion, start and end, session,
// cashier, the further person Mamih, hours, price and total. Two rows of one
// companion on one order are two charges; nothing merges or works them out.
#include "core/framework/TableRecord.h"

namespace tol {

#define POS_OE_LADY_COLUMNS(X)      \
    X("ID", ID, Long)               \
    X("DateTrn", DateTrn, Date)     \
    X("COrderID", COrderID, Text)   \
    X("LadyCode", LadyCode, Text)   \
    X("TimeStart", TimeStart, Date) \
    X("TimeEnd", TimeEnd, Date)     \
    X("SessionID", SessionID, Text) \
    X("Kasir", Kasir, Text)         \
    X("Mamih", Mamih, Text)         \
    X("TtlHours", TtlHours, Single) \
    X("Price", Price, Currency)     \
    X("TtlAmt", TtlAmt, Currency)

class POS_OE_LADYList;
class TOL_API POS_OE_LADY : public TableRecord {
    TOL_RECORD(POS_OE_LADY, POS_OE_LADY_COLUMNS)
};
TOL_LIST(POS_OE_LADY, POS_OE_LADY_COLUMNS)

}  // namespace tol
