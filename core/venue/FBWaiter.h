#pragma once
// FBWaiter: one waiter, a row of [FB Waiter]. A bill names its waiter by
// [Waiter Name], the name the till offers in its pick-list.
#include "core/framework/TableRecord.h"

namespace tol {

#define FBWAITER_COLUMNS(X)            \
    X("Waiter Code", WaiterCode, Text) \
    X("Waiter Name", WaiterName, Text)

class FBWaiterList;
class TOL_API FBWaiter : public TableRecord {
    TOL_RECORD(FBWaiter, FBWAITER_COLUMNS)
};
TOL_LIST(FBWaiter, FBWAITER_COLUMNS)

}  // namespace tol
