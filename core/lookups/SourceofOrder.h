#pragma once
// SourceofOrder: one source an order can come from, a row of
// [Source of Order]; the name is the whole row. The till writes "POS" into
// the bills' own [Source of Order] column, not into this table.
#include "core/framework/TableRecord.h"

namespace tol {

#define SOURCEOFORDER_COLUMNS(X) X("Source Of Order", SourceofOrder_, Text)

class SourceofOrderList;
class TOL_API SourceofOrder : public TableRecord {
    TOL_RECORD(SourceofOrder, SOURCEOFORDER_COLUMNS)
};
TOL_LIST(SourceofOrder, SOURCEOFORDER_COLUMNS)

}  // namespace tol
